// Bible sources of the shapes that once cost time with the square of their
// size or memory many times their size, through the import as
// `korivel-import bible --dry-run` runs it: a zip of 10,000 one-book USFM
// members (each book a source of its own for the translation check), and
// 60 MB of broken OSIS (verses that need mending: leftover USFM markers,
// bare &, footnotes), once as a SWORD export would break it and once full
// of bare & (a mend past twice the size, not done). Each is timed, and its
// peak memory reported once, as a multiple of the source's size.

#include "memory_peak.h"

#include "import/bible/bible_import.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

namespace {

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// members one-book USFM files, each an unknown book of its own name.
bool write_book_zip(const QString& path, int members)
{
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    std::vector<QByteArray> books;
    books.reserve(std::size_t(members));
    for (int i = 0; i < members; ++i) {
        books.push_back("\\id X" + QByteArray::number(i) + "\n\\h Book " + QByteArray::number(i) +
                        "\n\\c 1\n\\v 1 In the beginning was the Word.\n\\v 2 And the Word.\n");
        zip_source_t* source = zip_source_buffer(archive, books.back().constData(),
                                                 zip_uint64_t(books.back().size()), 0);
        const QByteArray name = "book-" + QByteArray::number(i) + ".usfm";
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// About size bytes of OSIS whose every verse needs mending.
QByteArray broken_osis(qint64 size, bool ampersandsOnly)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText "
                     "osisIDWork=\"Bench\" xml:lang=\"en\">\n";
    out.reserve(size + 4096);
    const QByteArray books[] = {"Gen", "Exod", "Lev", "Num", "Deut", "Josh", "Judg", "Ruth"};
    int verse = 0;
    for (qint64 b = 0; out.size() < size; ++b) {
        const QByteArray book = books[b % 8] + (b >= 8 ? QByteArray::number(b / 8) : QByteArray());
        out += "<div type=\"book\" osisID=\"" + book + "\">\n";
        for (int chapter = 1; chapter <= 50 && out.size() < size; ++chapter) {
            out += "<chapter osisID=\"" + book + "." + QByteArray::number(chapter) + "\">\n";
            for (int v = 1; v <= 40 && out.size() < size; ++v, ++verse) {
                out += "<verse osisID=\"" + book + "." + QByteArray::number(chapter) + "." +
                       QByteArray::number(v) + "\">";
                if (ampersandsOnly)
                    out += QByteArray(240, '&');
                else
                    out += "In the beginning <divineName>God\\+nd* created the heaven & the "
                           "earth.<note type=\"x\">Or, the heavens and the earth, as the Hebrew "
                           "word is plural in form; see the note on the second verse, and the "
                           "one on the fourth, where the same word comes once more.</note>";
                out += "</verse>\n";
            }
            out += "</chapter>\n";
        }
        out += "</div>\n";
    }
    out += "</osisText></osis>\n";
    return out;
}

void dry_run(benchmark::State& state, const QString& source, const QTemporaryDir& data)
{
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.dryRun = true;
    options.names = BookNames::English;
    const double bytes = double(QFileInfo(source).size());
    {
        const MemoryPeak peak;
        const ImportReport report = import_bibles({source}, options);
        benchmark::DoNotOptimize(&report);
        state.counters["file_MB"] = bytes / 1e6;
        state.counters["peak_MB"] = double(peak.aboveStartKb()) * 1024 / 1e6;
        state.counters["peak_per_file_size"] = double(peak.aboveStartKb()) * 1024 / bytes;
        state.counters["written"] = report.exit == ImportExit::Written ? 1 : 0;
    }
    for (auto _ : state) {
        const ImportReport report = import_bibles({source}, options);
        benchmark::DoNotOptimize(&report);
    }
}

void BM_ZipOfOneBookMembers(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("books.zip"));
    if (!write_book_zip(zip, int(state.range(0)))) {
        state.SkipWithError("the zip could not be written");
        return;
    }
    dry_run(state, zip, dir);
}
BENCHMARK(BM_ZipOfOneBookMembers)
    ->Arg(2500)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// state.range(0): 0 a SWORD export's faults, 1 bare & throughout.
void BM_BrokenOsis60MB(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString osis = dir.filePath(QStringLiteral("broken.osis.xml"));
    if (!write_file(osis, broken_osis(60LL * 1000 * 1000, state.range(0) == 1))) {
        state.SkipWithError("the source could not be written");
        return;
    }
    dry_run(state, osis, dir);
}
BENCHMARK(BM_BrokenOsis60MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
