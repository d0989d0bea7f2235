// Importing the songs of old decks: fifty Sunday decks of 40 slides each,
// written by Korivel's own deck writer (seven songs of five slides, a
// reading of four, the closing slide), in a folder each as the operator
// keeps them, into an empty song folder (the target: at most 3 s). The
// decks share their songs as Sundays do, so most songs are duplicates and
// each is written once. The peak memory of the whole import is reported.

#include "memory_peak.h"

#include "deck/service_deck.h"
#include "import/song/song_import.h"
#include "session/workspace_entry.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kDecks = 50;
constexpr int kSongsPerDeck = 7;
constexpr int kSongPool = 60;

QString song_lyrics(int n)
{
    QStringList lines;
    for (int line = 1; line <= 20; ++line)
        lines << QStringLiteral("İlahi %1, satır %2: Rab'be şükürler olsun, sevgisi sonsuzdur")
                     .arg(n)
                     .arg(line);
    return lines.join(QLatin1Char('\n'));
}

QString reading_text()
{
    QStringList lines;
    for (int line = 1; line <= 13; ++line)
        lines << QStringLiteral("Okuma satırı %1: Rab benim çobanımdır, eksiğim olmaz.").arg(line);
    return lines.join(QLatin1Char('\n'));
}

const QString& deck_folder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        for (int d = 0; d < kDecks; ++d) {
            std::vector<WorkspaceEntry> entries;
            for (int i = 0; i < kSongsPerDeck; ++i) {
                const int n = (d * 3 + i) % kSongPool;
                entries.push_back(make_workspace_entry(
                    EntryKind::Song, QStringLiteral("İlahi %1").arg(n), song_lyrics(n)));
                if (i == 2)
                    entries.push_back(make_workspace_entry(
                        EntryKind::Verse, QStringLiteral("Mezmur 23:1-6"), reading_text()));
            }
            const QString sunday =
                dir.filePath(QStringLiteral("pazar-%1").arg(d, 2, 10, QLatin1Char('0')));
            if (!QDir().mkpath(sunday))
                std::abort();
            write_service_deck(entries, dir.filePath(QStringLiteral("no-data")),
                               QDir(sunday).filePath(QStringLiteral("Pazar_Sunumu.pptx")));
        }
        return dir.path();
    }();
    return folder;
}

void BM_Import50DecksOf40Slides(benchmark::State& state)
{
    const QString& decks = deck_folder();
    int slides = 0;
    int songs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        state.ResumeTiming();
        slides = 0;
        const SongImportSummary summary =
            import_songs({decks}, {data.path(), false, false},
                         [&](const SongFileResult& result) { slides += result.deckSlides; });
        songs = summary.imported;
        state.PauseTiming();
        if (summary.failed != 0 || summary.imported + summary.duplicates != kDecks * kSongsPerDeck)
            state.SkipWithError("a song of a deck was not imported");
        data.remove();
        state.ResumeTiming();
    }
    {
        QTemporaryDir data;
        const MemoryPeak peak; // once, untimed: giving memory back slows the run after it
        import_songs({decks}, {data.path(), false, false}, {});
        state.counters["peak_above_start_MB"] = double(peak.aboveStartKb()) / 1024.0;
    }
    state.counters["decks"] = kDecks;
    state.counters["slides"] = slides;
    state.counters["songs_written"] = songs;
}
BENCHMARK(BM_Import50DecksOf40Slides)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
