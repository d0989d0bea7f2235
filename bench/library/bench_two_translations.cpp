// Start-up with a second translation beside the first, and a search that
// goes through both texts.
//
// The second translation is the KJV with every verse's words in reverse
// order: as long as a real second Bible, pairing verse for verse, and
// sharing no verse's text with the first (so it is no copy of it).

#include "bench_song_folder.h"
#include "library/song_index.h"
#include "library/song_library.h"
#include "library/two_translations.h"
#include "library/verse_store.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>

namespace {

const QString kKjv = QStringLiteral(KORIVEL_SHARED_DIR "/data/kjv.json");

std::vector<AyetKaydi> second_translation(std::vector<AyetKaydi> verses)
{
    for (AyetKaydi& verse : verses) {
        QStringList words = verse.metin.split(QLatin1Char(' '));
        std::reverse(words.begin(), words.end());
        verse.metin = words.join(QLatin1Char(' ')) + QStringLiteral(" (2)");
    }
    return verses;
}

// What the window does with the stores at start: load them, then index
// the songs and the first's verses. The second's indexes and the pairing
// wait for the first search (TwoTranslations); BM_PairTwoBibles and the
// search below time them.
void run_startup(benchmark::State& state, bool second)
{
    const QString songFolder = bench_song_folder(5000);
    const std::vector<AyetKaydi> secondSource =
        second ? second_translation(load_verse_file(kKjv)) : std::vector<AyetKaydi>();
    for (auto _ : state) {
        const auto first = load_verse_file(kKjv);
        // The second is read from memory here, so add its parse by hand:
        // a file read would cost what load_verse_file(kKjv) costs again.
        std::vector<AyetKaydi> other;
        if (second) {
            benchmark::DoNotOptimize(load_verse_file(kKjv).data());
            other = secondSource;
        }
        const auto songs = load_song_folder(songFolder);
        const SongIndex songIndex(songs);
        const TwoTranslations verses(first, other);
        benchmark::DoNotOptimize(&songIndex);
        benchmark::DoNotOptimize(&verses);
    }
}

void BM_StartupOneBible5000Songs(benchmark::State& state)
{
    run_startup(state, false);
}
BENCHMARK(BM_StartupOneBible5000Songs)->Unit(benchmark::kMillisecond);

void BM_StartupTwoBibles5000Songs(benchmark::State& state)
{
    run_startup(state, true);
}
BENCHMARK(BM_StartupTwoBibles5000Songs)->Unit(benchmark::kMillisecond);

void BM_PairTwoBibles(benchmark::State& state)
{
    const auto first = load_verse_file(kKjv);
    const auto second = second_translation(first);
    for (auto _ : state) {
        const TranslationMatch match(first, second);
        benchmark::DoNotOptimize(&match);
    }
}
BENCHMARK(BM_PairTwoBibles)->Unit(benchmark::kMillisecond);

const char* const kNoMatchQueries[] = {"qx", "ezzz", "İsa'nın qqq sözü"};

void BM_NoMatchSearchBothBibles(benchmark::State& state)
{
    const auto first = load_verse_file(kKjv);
    const auto second = second_translation(first);
    const TwoTranslations both(first, second);
    const QString query = QString::fromUtf8(kNoMatchQueries[state.range(0)]);
    state.SetLabel(query.toStdString());
    for (auto _ : state) {
        const auto found = both.find(query);
        if (!found.empty())
            state.SkipWithError("the query was meant to match nothing");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_NoMatchSearchBothBibles)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
