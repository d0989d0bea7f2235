// Reading a Bible reference typed into the verse field and finding it in the
// full KJV, as each key release does; and building the index once after the
// store is loaded.

#include "library/passage_index.h"
#include "library/verse_store.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

const QString kKjv = QStringLiteral(KORIVEL_SHARED_DIR "/data/kjv.json");

const std::vector<AyetKaydi>& kjv()
{
    static const std::vector<AyetKaydi> verses = load_verse_file(kKjv);
    return verses;
}

void BM_BuildPassageIndexKjv(benchmark::State& state)
{
    for (auto _ : state) {
        const PassageIndex index(kjv());
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_BuildPassageIndexKjv)->Unit(benchmark::kMillisecond);

struct Case {
    const char* text;
    Passage::Status status;
};

// From one verse to the longest passage that is still taken, plus the ways
// a text can fail to be one.
const Case kCases[] = {
    {"Yuhanna 3:16", Passage::Status::Found},
    {"Yuhanna 3:16-18", Passage::Status::Found},
    {"Romalılar 8:28,31-39", Passage::Status::Found},
    {"yasanin tekrari 6:4-9", Passage::Status::Found},
    {"Mezmur 119", Passage::Status::Found},
    {"Yaratılış 1:1-8:16", Passage::Status::Found}, // 200 verses
    {"Mezmur 1-150", Passage::Status::TooLong},
    {"Yuhanna 30:1", Passage::Status::NotFound},
    {"Ye 1:1", Passage::Status::NotAReference},
    {"sevgi sabırlıdır", Passage::Status::NotAReference},
};

void BM_FindPassageKjv(benchmark::State& state)
{
    static const PassageIndex index(kjv());
    const Case& c = kCases[state.range(0)];
    const QString text = QString::fromUtf8(c.text);
    state.SetLabel(c.text);
    std::size_t verses = 0;
    for (auto _ : state) {
        const Passage passage = index.find(text);
        if (passage.status != c.status)
            state.SkipWithError("the reference did not give the expected outcome");
        verses = passage.verses.size();
        benchmark::DoNotOptimize(passage.verses.data());
    }
    state.counters["verses"] = double(verses);
}
BENCHMARK(BM_FindPassageKjv)
    ->DenseRange(0, int(std::size(kCases)) - 1)
    ->Unit(benchmark::kMicrosecond);

// The longest lists that still read: 200 items, each repeating one chapter
// (176 verses walked again per item) or one verse.
void BM_FindPassageLongListKjv(benchmark::State& state)
{
    static const PassageIndex index(kjv());
    const QString text = state.range(0) == 0
                             ? QStringLiteral("Mezmur 119") + QStringLiteral(",119").repeated(199)
                             : QStringLiteral("Yuhanna 3:16") + QStringLiteral(",16").repeated(199);
    state.SetLabel(state.range(0) == 0 ? "Mezmur 119,119,... (200 items)"
                                       : "Yuhanna 3:16,16,... (200 items)");
    for (auto _ : state) {
        const Passage passage = index.find(text);
        if (passage.status != Passage::Status::Found)
            state.SkipWithError("the list was meant to be found");
        benchmark::DoNotOptimize(passage.verses.data());
    }
}
BENCHMARK(BM_FindPassageLongListKjv)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// 10,000 characters pasted into the field: read up to the 201st item only.
void BM_FindPassage10000CharactersKjv(benchmark::State& state)
{
    static const PassageIndex index(kjv());
    const QString text = QStringLiteral("Mezmur 119") + QStringLiteral(",119").repeated(2497);
    for (auto _ : state) {
        const Passage passage = index.find(text);
        if (passage.status != Passage::Status::NotAReference)
            state.SkipWithError("so long a list was meant not to read");
        benchmark::DoNotOptimize(passage.verses.data());
    }
}
BENCHMARK(BM_FindPassage10000CharactersKjv)->Unit(benchmark::kMicrosecond);

// What Enter adds on top: the passage's text, 200 verses joined.
void BM_PassageText200Kjv(benchmark::State& state)
{
    static const PassageIndex index(kjv());
    const Passage passage = index.find(u"Yaratılış 1:1-8:16");
    for (auto _ : state) {
        const QString text = index.text(passage);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_PassageText200Kjv)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
