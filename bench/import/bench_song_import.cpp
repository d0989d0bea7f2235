// Importing songs: 5,000 OpenLyrics files generated here (Turkish text,
// chords in half of them, a verse order that repeats the chorus) into an
// empty song folder, and the memory peak of importing one song file of the
// largest size the import reads.

#include "import/song_import.h"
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

void BM_Import5000OpenLyricsSongs(benchmark::State& state)
{
    const QString inputs = input_folder();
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
BENCHMARK(BM_Import5000OpenLyricsSongs)->Unit(benchmark::kMillisecond)->Iterations(3);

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
