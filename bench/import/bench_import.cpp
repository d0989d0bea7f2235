// Importing a whole Bible (the KJV of the shared folder, 31,102 verses)
// from Zefania, from OSIS and from a folder of USFM books: reading, the
// checks after reading (bridges, lone digits, completeness, two
// translations), building the verse file's bytes (the verses go straight
// into them) and writing it, as `korivel-import bible` does; once more
// from Zefania as a dry run, which writes nothing. Then sources of a
// hostile shape, whose reading speed is given in bytes per second.
// The peak memory of one whole import is reported once, as a multiple of
// the file's size.

#include "bible_files.h"
#include "memory_peak.h"

#include "import/bible/bible_import.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kKjv = QStringLiteral(KORIVEL_SHARED_DIR "/data/kjv.json");

struct Fixture {
    QTemporaryDir dir;
    QString zefania;
    QString osis;
    QString usfm;
    bool ready = false;
};

Fixture& fixture()
{
    static Fixture f = [] {
        Fixture made;
        const std::vector<AyetKaydi> verses = load_verse_file(kKjv);
        made.zefania = made.dir.filePath(QStringLiteral("kjv.zefania.xml"));
        made.osis = made.dir.filePath(QStringLiteral("kjv.osis.xml"));
        made.usfm = made.dir.filePath(QStringLiteral("kjv-usfm"));
        made.ready = verses.size() == 31102 && write_zefania(verses, made.zefania) &&
                     write_osis(verses, made.osis) && QDir().mkpath(made.usfm) &&
                     write_usfm_folder(verses, made.usfm);
        return made;
    }();
    return f;
}

void import_whole_bible(benchmark::State& state, const QString& file, bool dryRun)
{
    if (!fixture().ready) {
        state.SkipWithError("needs data/kjv.json from the shared folder");
        return;
    }
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.dryRun = dryRun;
    {
        const MemoryPeak peak;
        const ImportReport report = import_bibles({file}, options);
        if (report.exit != ImportExit::Written) {
            state.SkipWithError("the import failed");
            return;
        }
        double bytes = 0;
        if (QFileInfo(file).isDir()) {
            for (const QFileInfo& book : QDir(file).entryInfoList(QDir::Files))
                bytes += double(book.size());
        } else {
            bytes = double(QFileInfo(file).size());
        }
        state.counters["file_MB"] = bytes / 1e6;
        state.counters["peak_MB"] = double(peak.aboveStartKb()) * 1024 / 1e6;
        state.counters["peak_per_file_size"] = double(peak.aboveStartKb()) * 1024 / bytes;
    }
    for (auto _ : state) {
        const ImportReport report = import_bibles({file}, options);
        benchmark::DoNotOptimize(&report);
    }
}

void BM_ImportZefaniaKjv(benchmark::State& state)
{
    import_whole_bible(state, fixture().zefania, false);
}
BENCHMARK(BM_ImportZefaniaKjv)->Unit(benchmark::kMillisecond);

void BM_ImportOsisKjv(benchmark::State& state)
{
    import_whole_bible(state, fixture().osis, false);
}
BENCHMARK(BM_ImportOsisKjv)->Unit(benchmark::kMillisecond);

void BM_ImportUsfmFolderKjv(benchmark::State& state)
{
    import_whole_bible(state, fixture().usfm, false);
}
BENCHMARK(BM_ImportUsfmFolderKjv)->Unit(benchmark::kMillisecond);

void BM_ImportZefaniaKjvDryRun(benchmark::State& state)
{
    import_whole_bible(state, fixture().zefania, true);
}
BENCHMARK(BM_ImportZefaniaKjvDryRun)->Unit(benchmark::kMillisecond);

// A source of an odd shape, read as a dry run: state.range(0) selects it.
// 0: 100,000 empty books of an unknown name (each name looked up, each a
// problem); 1: 100,000 verses of one chapter, every one beginning "-N "
// (each a bridge to check); 2: 100,000 verses holding a lone digit before
// a capital.
void BM_ReadOddShapes(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.xml"));
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<XMLBIBLE>\n";
    constexpr int kCount = 100000;
    if (state.range(0) == 0) {
        for (int i = 0; i < kCount; ++i)
            bytes += "<BIBLEBOOK bname=\"Qz\"/>\n";
    } else {
        bytes += "<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">\n";
        for (int i = 1; i <= kCount; ++i)
            bytes += state.range(0) == 1
                         ? "<VERS vnumber=\"" + QByteArray::number(i * 2) + "\">-" +
                               QByteArray::number(i * 2 + 1) + " In the beginning.</VERS>\n"
                         : "<VERS vnumber=\"" + QByteArray::number(i) +
                               "\">The LORD is my shepherd; 2 I shall not want.</VERS>\n";
        bytes += "</CHAPTER></BIBLEBOOK>\n";
    }
    bytes += "</XMLBIBLE>\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        state.SkipWithError("the source could not be written");
        return;
    }
    file.close();
    BibleImportOptions options;
    options.dataFolder = dir.path();
    options.dryRun = true;
    for (auto _ : state) {
        const ImportReport report = import_bibles({path}, options);
        benchmark::DoNotOptimize(&report);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadOddShapes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
