// Importing songs: 5,000 OpenLyrics files generated here (Turkish text,
// chords in half of them, a verse order that repeats the chorus) into an
// empty song folder, from one folder and from 100 folders of 50 (the
// target: at most 2 s); the walk of 100,000 empty files in 1,000 folders
// and of a folder of 10,000 empty folders; and the memory peak of
// importing one song file of the largest size the import reads.

#include "import/song/song_import.h"
#include "memory_peak.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray openlyrics_song(int n)
{
    const bool chords = n % 2 == 0;
    const auto line = [&](const QString& words) {
        if (!chords)
            return words;
        return QStringLiteral("<chord root=\"G\"/>") + words.left(6) +
               QStringLiteral("<chord root=\"D\" structure=\"min\"/>") + words.mid(6);
    };
    QString verses;
    for (int v = 1; v <= 3; ++v) {
        verses += QStringLiteral("<verse name=\"v%1\"><lines>").arg(v);
        for (int l = 0; l < 4; ++l)
            verses += line(QStringLiteral("Kıta %1 satır %2: Rab çobanımdır, eksiğim olmaz %3")
                               .arg(v)
                               .arg(l)
                               .arg(n)) +
                      (l < 3 ? QStringLiteral("<br/>\n") : QString());
        verses += QStringLiteral("</lines></verse>\n");
    }
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.9\">\n"
               "<properties><titles><title>Şükürler Olsun %1</title></titles>\n"
               "<authors><author>Yazar %2</author></authors><ccliNo>%3</ccliNo>\n"
               "<verseOrder>v1 c v2 c v3 c</verseOrder></properties>\n<lyrics>\n%4"
               "<verse name=\"c\"><lines>Övgüler olsun, övgüler %1<br/>Yüce "
               "İsa'ya</lines></verse>\n"
               "</lyrics></song>\n")
        .arg(n)
        .arg(n % 97)
        .arg(1000000 + n)
        .arg(verses)
        .toUtf8();
}

const QString& input_folder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        for (int n = 0; n < 5000; ++n) {
            QFile file(dir.filePath(QStringLiteral("song-%1.xml").arg(n)));
            if (!file.open(QIODevice::WriteOnly) || file.write(openlyrics_song(n)) < 0)
                std::abort();
        }
        return dir.path();
    }();
    return folder;
}

// The same 5,000 songs, 50 in each of 100 folders of one folder.
const QString& nested_input_folder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        for (int n = 0; n < 5000; ++n) {
            const QString sub =
                dir.filePath(QStringLiteral("%1").arg(n / 50, 3, 10, QLatin1Char('0')));
            if (n % 50 == 0 && !QDir().mkpath(sub))
                std::abort();
            QFile file(sub + QStringLiteral("/song-%1.xml").arg(n));
            if (!file.open(QIODevice::WriteOnly) || file.write(openlyrics_song(n)) < 0)
                std::abort();
        }
        return dir.path();
    }();
    return folder;
}

void import_5000(benchmark::State& state, const QString& inputs)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        state.ResumeTiming();
        const SongImportSummary summary = import_songs({inputs}, {data.path(), false, false}, {});
        state.PauseTiming();
        if (summary.imported != 5000)
            state.SkipWithError("not every song was imported");
        data.remove();
        state.ResumeTiming();
    }
    state.counters["songs"] = 5000;
}

void BM_Import5000OpenLyricsSongs(benchmark::State& state)
{
    import_5000(state, input_folder());
}
BENCHMARK(BM_Import5000OpenLyricsSongs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import5000OpenLyricsSongsIn100Folders(benchmark::State& state)
{
    import_5000(state, nested_input_folder());
}
BENCHMARK(BM_Import5000OpenLyricsSongsIn100Folders)->Unit(benchmark::kMillisecond)->Iterations(3);

// Walking folders that hold no song: every file empty (each a failed
// line), or only folders.
void walk(benchmark::State& state, const QString& inputs, int lines)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        state.ResumeTiming();
        const MemoryPeak peak;
        int reported = 0;
        import_songs({inputs}, {data.path(), true, false},
                     [&](const SongFileResult&) { ++reported; });
        state.counters["peak_above_start_MB"] = double(peak.aboveStartKb()) / 1024.0;
        if (reported != lines)
            state.SkipWithError("a file was not reported");
    }
}

void BM_Walk100000FilesIn1000Folders(benchmark::State& state)
{
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int f = 0; f < 1000; ++f) {
            const QString sub = dir.filePath(QString::number(f));
            if (!QDir().mkpath(sub))
                return false;
            for (int n = 0; n < 100; ++n)
                if (!QFile(sub + QStringLiteral("/%1.txt").arg(n)).open(QIODevice::WriteOnly))
                    return false;
        }
        return true;
    }();
    if (!made)
        std::abort();
    walk(state, dir.path(), 100000);
}
BENCHMARK(BM_Walk100000FilesIn1000Folders)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Walk10000EmptyFolders(benchmark::State& state)
{
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int f = 0; f < 10000; ++f)
            if (!QDir().mkdir(dir.filePath(QString::number(f))))
                return false;
        return true;
    }();
    if (!made)
        std::abort();
    walk(state, dir.path(), 0);
}
BENCHMARK(BM_Walk10000EmptyFolders)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peak of one file of kMaxSongFileBytes: a ChordPro text of short lines
// in sections of eight, which makes many lines and sections per byte and
// still stays within the length of sung lyrics that is written.
void BM_PeakMemory_LargestSongFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.cho"));
    {
        QByteArray text = "{title: En Büyük}\n";
        while (text.size() + 120 < kMaxSongFileBytes)
            text += QByteArray("Söz satırı\n").repeated(8) + "\n";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
            std::abort();
    }
    for (auto _ : state) {
        QTemporaryDir data;
        const MemoryPeak peak;
        const SongImportSummary summary = import_songs({path}, {data.path(), false, false}, {});
        state.counters["peak_above_start_MB"] = double(peak.aboveStartKb()) / 1024.0;
        state.counters["file_MB"] = double(kMaxSongFileBytes) / (1024.0 * 1024.0);
        state.counters["imported"] = summary.imported;
    }
}
BENCHMARK(BM_PeakMemory_LargestSongFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
