// Importing a whole Bible (the KJV of the shared folder, 31,102 verses)
// from Zefania and from OSIS: reading, building the verse file's bytes
// (the verses go straight into them) and writing it, as `korivel-import
// bible` does; once more from Zefania as a dry run, which writes nothing.
// The peak memory of one whole import is reported once, as a multiple of
// the file's size.

#include "bible_files.h"
#include "memory_peak.h"

#include "import/bible_import.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kKjv = QStringLiteral(KORIVEL_SHARED_DIR "/data/kjv.json");

struct Fixture {
    QTemporaryDir dir;
    QString zefania;
    QString osis;
    bool ready = false;
};

Fixture& fixture()
{
    static Fixture f = [] {
        Fixture made;
        const std::vector<AyetKaydi> verses = load_verse_file(kKjv);
        made.zefania = made.dir.filePath(QStringLiteral("kjv.zefania.xml"));
        made.osis = made.dir.filePath(QStringLiteral("kjv.osis.xml"));
        made.ready = verses.size() == 31102 && write_zefania(verses, made.zefania) &&
                     write_osis(verses, made.osis);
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
        const double bytes = double(QFileInfo(file).size());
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

void BM_ImportZefaniaKjvDryRun(benchmark::State& state)
{
    import_whole_bible(state, fixture().zefania, true);
}
BENCHMARK(BM_ImportZefaniaKjvDryRun)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
