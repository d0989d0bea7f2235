// Load and search times of the verse store and the song library, and the
// memory that a loaded Bible and song library hold.
//
// Song libraries are made by the shared generator into
// $TMPDIR/korivel-bench-songs-<N> on the first run and reused afterwards.

#include "bench_song_folder.h"
#include "library/song_index.h"
#include "library/song_library.h"
#include "library/verse_index.h"
#include "library/verse_store.h"
#include "memory_peak.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

const QString kKjv = QStringLiteral(KORIVEL_SHARED_DIR "/data/kjv.json");

// Resident set size from /proc, in bytes.
double resident_bytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096.0;
}

double heap_in_use()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// Registered first so that it runs in a fresh process: the resident size
// is not yet inflated by the other benchmarks' freed memory.
void BM_Memory_KjvAnd5000Songs(benchmark::State& state)
{
    const QString folder = bench_song_folder(5000);
    for (auto _ : state) {
        const double rssBefore = resident_bytes();
        const double heapBefore = heap_in_use();
        const auto verses = load_verse_file(kKjv);
        const auto songs = load_song_folder(folder);
        const VerseIndex verseIndex(verses);
        const SongIndex songIndex(songs);
        state.counters["rss_delta_MB"] = (resident_bytes() - rssBefore) / 1e6;
        state.counters["heap_delta_MB"] = (heap_in_use() - heapBefore) / 1e6;
        state.counters["verses"] = double(verses.size());
        state.counters["songs"] = double(songs.size());
    }
}
BENCHMARK(BM_Memory_KjvAnd5000Songs)->Iterations(1)->Unit(benchmark::kMillisecond);

// The high-water mark of the whole start-up's library work: the Bible and
// 20,000 songs loaded and indexed, as the main window holds them.
void BM_PeakMemory_KjvAnd20000Songs(benchmark::State& state)
{
    const QString folder = bench_song_folder(20000);
    for (auto _ : state) {
        const MemoryPeak peak;
        const auto verses = load_verse_file(kKjv);
        const auto songs = load_song_folder(folder);
        const VerseIndex verseIndex(verses);
        const SongIndex songIndex(songs);
        state.counters["peak_above_start_MB"] = double(peak.aboveStartKb()) / 1024.0;
        state.counters["songs"] = double(songs.size());
    }
}
BENCHMARK(BM_PeakMemory_KjvAnd20000Songs)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the folded search text adds: the bytes of the lower-cased and the
// folded texts of the Bible and of 20,000 songs, and the heap that building
// both indexes takes (each index holds both texts and an offset per record).
void BM_SearchTextMemory_KjvAnd20000Songs(benchmark::State& state)
{
    const auto verses = load_verse_file(kKjv);
    const auto songs = load_song_folder(bench_song_folder(20000));
    for (auto _ : state) {
        const double heapBefore = heap_in_use();
        const VerseIndex verseIndex(verses);
        const SongIndex songIndex(songs);
        state.counters["index_heap_MB"] = (heap_in_use() - heapBefore) / 1e6;
        state.counters["verse_lowered_MB"] = double(verseIndex.search().loweredBytes()) / 1e6;
        state.counters["verse_folded_MB"] = double(verseIndex.search().foldedBytes()) / 1e6;
        state.counters["song_lowered_MB"] = double(songIndex.search().loweredBytes()) / 1e6;
        state.counters["song_folded_MB"] = double(songIndex.search().foldedBytes()) / 1e6;
        state.counters["records"] = double(verses.size() + songs.size());
    }
}
BENCHMARK(BM_SearchTextMemory_KjvAnd20000Songs)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LoadKjv(benchmark::State& state)
{
    std::size_t count = 0;
    for (auto _ : state) {
        const auto verses = load_verse_file(kKjv);
        count = verses.size();
        benchmark::DoNotOptimize(verses.data());
    }
    state.counters["verses"] = double(count);
}
BENCHMARK(BM_LoadKjv)->Unit(benchmark::kMillisecond);

void BM_BuildVerseIndexKjv(benchmark::State& state)
{
    const auto verses = load_verse_file(kKjv);
    for (auto _ : state) {
        const VerseIndex index(verses);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_BuildVerseIndexKjv)->Unit(benchmark::kMillisecond);

void BM_LoadSongs(benchmark::State& state)
{
    const QString folder = bench_song_folder(int(state.range(0)));
    std::size_t count = 0;
    for (auto _ : state) {
        const auto songs = load_song_folder(folder);
        count = songs.size();
        benchmark::DoNotOptimize(songs.data());
    }
    state.counters["songs"] = double(count);
}
BENCHMARK(BM_LoadSongs)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_BuildSongIndex(benchmark::State& state)
{
    const auto songs = load_song_folder(bench_song_folder(int(state.range(0))));
    for (auto _ : state) {
        const SongIndex index(songs);
        benchmark::DoNotOptimize(&index);
    }
}
BENCHMARK(BM_BuildSongIndex)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Queries that occur nowhere, so the whole store is scanned: a short one,
// one that starts with a very common letter, and a longer Turkish one.
const char* const kNoMatchQueries[] = {"qx", "ezzz", "İsa'nın qqq sözü"};

// Times index.find over a query that must match nothing.
template <typename Index> void run_no_match_query(benchmark::State& state, const Index& index)
{
    const QString query = QString::fromUtf8(kNoMatchQueries[state.range(0)]);
    state.SetLabel(query.toStdString());
    for (auto _ : state) {
        const auto found = index.find(query);
        if (!found.empty())
            state.SkipWithError("the query was meant to match nothing");
        benchmark::DoNotOptimize(found.data());
    }
}

void BM_VerseQueryNoMatch(benchmark::State& state)
{
    const auto verses = load_verse_file(kKjv);
    run_no_match_query(state, VerseIndex(verses));
}
BENCHMARK(BM_VerseQueryNoMatch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SongQueryNoMatch20000(benchmark::State& state)
{
    const auto songs = load_song_folder(bench_song_folder(20000));
    run_no_match_query(state, SongIndex(songs));
}
BENCHMARK(BM_SongQueryNoMatch20000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A typical key press: a short query with many matches, cut at 50.
void BM_SongQueryCommon20000(benchmark::State& state)
{
    const auto songs = load_song_folder(bench_song_folder(20000));
    const SongIndex index(songs);
    const QString query = QStringLiteral("rab");
    for (auto _ : state) {
        const auto found = index.find(query);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SongQueryCommon20000)->Unit(benchmark::kMicrosecond);

// Queries typed without Turkish letters, which the folded rule answers
// (and the plain one hardly): the whole store is searched for the plain
// matches that would keep their place.
void BM_SongQueryFolded20000(benchmark::State& state, const char* query)
{
    const auto songs = load_song_folder(bench_song_folder(20000));
    const SongIndex index(songs);
    const QString typed = QString::fromUtf8(query);
    std::size_t count = 0;
    for (auto _ : state) {
        const auto found = index.find(typed);
        count = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["results"] = double(count);
}
BENCHMARK_CAPTURE(BM_SongQueryFolded20000, isa, "isa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SongQueryFolded20000, coban, "coban")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SongQueryFolded20000, ISIK, "ISIK")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
