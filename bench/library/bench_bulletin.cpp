// A pasted service list of 200 lines looked up in a library of 20,000
// songs with hymn numbers and the KJV, and the number search of one key
// release, in the core (no widgets).

#include "bench_song_folder.h"
#include "library/hymn_numbers.h"
#include "library/passage_index.h"
#include "library/song_index.h"
#include "library/song_library.h"
#include "library/verse_store.h"
#include "session/pasted_bulletin.h"

#include <benchmark/benchmark.h>

namespace {

struct Library {
    std::vector<IlahiKaydi> songs;
    std::vector<AyetKaydi> verses;
    std::optional<SongIndex> songIndex;
    std::optional<HymnNumberIndex> numbers;
    std::optional<PassageIndex> passages;

    Library()
    {
        songs = load_song_folder(bench_song_folder(20000));
        // Every song a number in the main hymnal, every tenth one in a second.
        for (std::size_t i = 0; i < songs.size(); ++i) {
            songs[i].hymnNumbers.push_back({QStringLiteral("Yeni"), QString::number(i + 1)});
            if (i % 10 == 0)
                songs[i].hymnNumbers.push_back({QStringLiteral("Eski"), QString::number(i / 10)});
        }
        verses = load_verse_file(QStringLiteral(KORIVEL_SHARED_DIR "/data/kjv.json"));
        songIndex.emplace(songs);
        numbers.emplace(songs, main_hymnal(songs, std::nullopt));
        passages.emplace(verses);
    }
};

const Library& library()
{
    static const Library loaded;
    return loaded;
}

// 200 lines: titles, numbers, references and lines that name nothing.
QString service_list()
{
    const Library& l = library();
    QString text;
    for (int i = 0; i < 200; ++i) {
        switch (i % 4) {
        case 0:
            text += l.songs[std::size_t(i * 97) % l.songs.size()].title;
            break;
        case 1:
            text += QString::number(i * 53 + 1);
            break;
        case 2:
            text += QStringLiteral("John 3:%1-%2").arg(i % 20 + 1).arg(i % 20 + 3);
            break;
        default:
            text += QStringLiteral("Duyurular %1").arg(i);
            break;
        }
        text += u'\n';
    }
    return text;
}

void BM_PastedList_200Lines_20000Songs(benchmark::State& state)
{
    const Library& l = library();
    const QString text = service_list();
    const BulletinSources sources{l.songs, *l.numbers, *l.passages};
    for (auto _ : state) {
        const PastedBulletin bulletin = read_bulletin(text, sources);
        benchmark::DoNotOptimize(bulletin.entries.data());
        state.counters["found"] = double(bulletin.entries.size());
    }
}
BENCHMARK(BM_PastedList_200Lines_20000Songs)->Unit(benchmark::kMillisecond);

void BM_NumberSearch_20000Songs(benchmark::State& state)
{
    const Library& l = library();
    const QString query = QStringLiteral("317");
    for (auto _ : state) {
        const auto found = numbers_first(l.numbers->find(query), l.songIndex->find(query));
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_NumberSearch_20000Songs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
