/*
 * Turns Bible sources (a file, a folder of USFM books or an installed SWORD module) into one verse
 * file in the data folder, and reports how each source fared. import_bibles() takes the sources in
 * order: read_source() gives the texts, each is mended, checked by TranslationCheck against the
 * earlier ones, and its verses go straight into one shared VerseFileBuilder. Writing comes last,
 * and only when no two sources gave the same verse, the size bound held and at least one verse was
 * added. Failures travel as a BibleText with failed set and the reason among its problems, so one
 * bad source does not stop the rest.
 */
#include "import/bible_import.h"

#include "import/bible_checks.h"
#include "import/bible_format.h"
#include "import/book_namer.h"
#include "import/osis_reader.h"
#include "import/osis_repair.h"
#include "import/usfm_reader.h"
#include "import/verse_file_writer.h"
#include "import/zefania_reader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "sword:KJV" asks for the module "KJV". A file whose own name begins this way can still be given
// as "./sword:KJV".
const QString kSwordPrefix = QStringLiteral("sword:");

// A text that holds nothing but its failure, with an empty place. read_usfm_folder() takes
// problems.front() of such a text, so a failure must have its reason there.
BibleText failed_text(const QString& key, const QStringList& args = {})
{
    BibleText text;
    text.fail({}, key, args);
    return text;
}

// Opens path for reading when it is a regular file; a named pipe is opened
// without waiting for a writer and then refused.
BibleText open_regular(const QString& path, QFile& file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file has a message of its own; other faults carry the system's words. errno is
        // read before another call can change it.
        if (errno == ENOENT)
            return failed_text(QStringLiteral("ice_aktar_sorun_dosya_yok"));
        return failed_text(QStringLiteral("ice_aktar_sorun_okunamadi"),
                           {QString::fromLocal8Bit(std::strerror(errno))});
    }
    // The kind is checked on the open descriptor, not on the path, so the file that was checked is
    // the one that gets read, even if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed_text(QStringLiteral("ice_aktar_sorun_dosya_degil"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds, file owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed_text(QStringLiteral("ice_aktar_sorun_okunamadi"), {file.errorString()});
    }
    // An empty text that has not failed means "opened"; nothing has been read from the file yet.
    return {};
}

// Repairs the verse markup first, then parses the repaired copy from memory. Each repaired verse
// is listed as a problem, so the user can compare it with the source.
BibleText read_osis_mended(const QByteArray& bytes, const BibleReadLimits& limits)
{
    const OsisRepair repair = repair_osis_verses(bytes);
    QBuffer buffer;
    buffer.setData(repair.text);
    buffer.open(QIODevice::ReadOnly);
    BibleText text = read_osis(buffer, limits);
    if (text.failed)
        return text;
    for (const QString& id : repair.verses) {
        const QStringList parts = id.section(QLatin1Char(':'), -1).split(QLatin1Char('.'));
        ImportPlace place;
        if (parts.size() >= 3)
            place = {parts.mid(0, parts.size() - 2).join(QLatin1Char('.')), parts.at(parts.size() - 2),
                     parts.last(), 0};
        else
            place.book = id;
        text.problem(place, QStringLiteral("ice_aktar_sorun_onarildi"));
    }
    return text;
}

// Reads the opened file, whose beginning was found to be format, from its
// start.
BibleText read_opened_file(QFile& file, BibleFormat format, const BibleReadLimits& limits)
{
    // Detecting the format has moved the read position, and the readers need the text from its
    // first byte.
    if (!file.seek(0))
        return failed_text(QStringLiteral("ice_aktar_sorun_okunamadi"), {file.errorString()});
    switch (format) {
    case BibleFormat::Empty:
        return failed_text(QStringLiteral("ice_aktar_sorun_bos"));
    case BibleFormat::Unknown:
        return failed_text(QStringLiteral("ice_aktar_sorun_bicim_bilinmiyor"));
    case BibleFormat::Zefania:
        return read_zefania(file, limits);
    case BibleFormat::Osis: {
        // The repair needs the whole file in memory, so a file over kMaxRepairBytes keeps its
        // first failure. The first read has used up the file, hence the second seek.
        BibleText text = read_osis(file, limits);
        // Broken OSIS (as mod2osis writes it) is read once more, mended;
        // when that fails too, the first fault is the one reported.
        if (!text.failed || file.size() > kMaxRepairBytes || !file.seek(0))
            return text;
        BibleText mended = read_osis_mended(file.readAll(), limits);
        return mended.failed ? text : mended;
    }
    case BibleFormat::Usfm: {
        if (file.size() > kMaxUsfmFileBytes)
            return failed_text(QStringLiteral("ice_aktar_sorun_usfm_buyuk"),
                               {QString::number(kMaxUsfmFileBytes / (1024 * 1024))});
        // Asks for one byte more than the bound: a file that grew after size() was taken, or whose
        // size() is reported too small, is then refused instead of being cut short.
        const QByteArray bytes = file.read(kMaxUsfmFileBytes + 1);
        if (bytes.size() > kMaxUsfmFileBytes)
            return failed_text(QStringLiteral("ice_aktar_sorun_usfm_buyuk"),
                               {QString::number(kMaxUsfmFileBytes / (1024 * 1024))});
        return read_usfm(bytes, limits);
    }
    }
    // A new BibleFormat needs a case above; without one it would end here as an empty text that
    // does not count as failed.
    return {};
}

} // namespace

// The reader is chosen by the first kFormatDetectionBytes of the content; the file's extension
// plays no part.
BibleText read_bible_file(const QString& path, const BibleReadLimits& limits)
{
    QFile file;
    if (BibleText opened = open_regular(path, file); opened.failed)
        return opened;
    const BibleFormat format = detect_bible_format(file.read(kFormatDetectionBytes));
    return read_opened_file(file, format, limits);
}

// Copies the verses into separate records, with the text decoded from UTF-8, and leaves text
// whole, unlike add_verses(), which empties it. Without names, the book names follow the language
// of text.
std::vector<AyetKaydi> verse_records(const BibleText& text, std::optional<BookNames> names)
{
    BookNamer namer(names.value_or(book_names_for_language(text.language)));
    std::vector<AyetKaydi> records;
    records.reserve(text.verses.size());
    for (const ImportedVerse& verse : text.verses)
        records.push_back(
            {namer.name_of(verse), verse.chapter, verse.verse, QString::fromUtf8(verse.text)});
    return records;
}

namespace {

// A text with the name it is reported under: the source as given or, for a folder, the path of the
// single file.
struct SourceResult {
    QString label;
    BibleText text;
};

// A failed text gets "not imported" instead of numbers, even if some verses were read before the
// failure. Call this before add_verses(), which takes the verses away.
ImportMessage counts_of(const BibleText& text)
{
    if (text.failed)
        return {QStringLiteral("ice_aktar_alinmadi"), {}};
    return {QStringLiteral("ice_aktar_sayilar"),
            {QString::number(text.books), QString::number(text.chapters),
             QString::number(text.verses.size())}};
}

// Reads the files directly in the folder; subfolders are not entered. A file that cannot be opened
// or is not USFM goes into problems under its own path and the others are still read, while a USFM
// file that fails in its reader is returned as a failed result.
std::vector<SourceResult> read_usfm_folder(const QString& folder, const BibleReadLimits& limits,
                                           std::vector<ImportProblem>& problems)
{
    std::vector<SourceResult> results;
    const QDir dir(folder);
    // QDir::System brings in pipes, sockets and broken links too, so that they are reported by
    // open_regular() instead of being missed without a word.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString label = dir.filePath(entry.fileName());
        QFile file;
        if (BibleText opened = open_regular(entry.filePath(), file); opened.failed) {
            problems.push_back({label, {}, opened.problems.front().message});
            continue;
        }
        const BibleFormat format = detect_bible_format(file.read(kFormatDetectionBytes));
        if (format != BibleFormat::Usfm) {
            problems.push_back({label, {}, {QStringLiteral("ice_aktar_sorun_usfm_degil"), {}}});
            continue;
        }
        results.push_back({label, read_opened_file(file, format, limits)});
    }
    // Also the case when the folder has files but none could be taken as USFM; their own problems
    // are already in the list.
    if (results.empty())
        problems.push_back({folder, {}, {QStringLiteral("ice_aktar_sorun_klasor_bos"), {}}});
    // Books in canonical order; books outside the 66 after them, by file.
    std::stable_sort(results.begin(), results.end(), [](const SourceResult& a, const SourceResult& b) {
        // Files are ranked by the book of their first verse. First books 39, -1 and 0 rank 39,
        // 1000 and 0, so the third file comes first and the second last. A file without verses
        // also ranks 1000, and equal ranks keep the order by name.
        const auto rank = [](const SourceResult& r) {
            return r.text.verses.empty() || r.text.verses.front().book < 0 ? 1000
                                                                          : r.text.verses.front().book;
        };
        return rank(a) < rank(b);
    });
    return results;
}

// Looks the module up before exporting it, so that an unknown name and a module that is no Bible
// each get a clear message. language is set as soon as the module is accepted, even if the export
// then fails.
BibleText read_sword_module(const QString& name, const BibleImportOptions& options,
                            QString& language)
{
    const SwordModuleList list = list_sword_modules(options.swordFolders.value_or(sword_folders()));
    const auto found = std::find_if(list.modules.begin(), list.modules.end(),
                                    [&](const SwordModule& m) { return m.name == name; });
    if (found == list.modules.end())
        return failed_text(QStringLiteral("ice_aktar_sorun_sword_modul_yok"), {name});
    if (!found->isBible())
        return failed_text(QStringLiteral("ice_aktar_sorun_sword_incil_degil"), {name, found->driver});
    language = found->language;
    const SwordExport exported = export_sword_module(name, options.sword);
    if (!exported.error.key.isEmpty())
        return failed_text(exported.error.key, exported.error.args);
    // Exported text goes through the repair at once, without the plain first read that an OSIS
    // file gets.
    BibleText text = read_osis_mended(exported.osis, options.limits);
    // Set on a failed text too, so the report line still tells where it came from.
    text.format = QStringLiteral("SWORD (mod2osis)");
    return text;
}

// A module or a single file gives exactly one result, failed or not. A folder gives one for each
// USFM file it could open, possibly none, and then problems holds the reasons.
std::vector<SourceResult> read_source(const QString& source, const BibleImportOptions& options,
                                      std::vector<ImportProblem>& problems)
{
    // (Built by moving: a braced list would copy the whole text.)
    std::vector<SourceResult> results;
    if (source.startsWith(kSwordPrefix)) {
        QString language;
        BibleText text = read_sword_module(source.mid(kSwordPrefix.size()), options, language);
        // A language stated in the text itself wins over the module's. It matters because the book
        // names are chosen by it when the options name none.
        if (text.language.isEmpty())
            text.language = language;
        results.push_back({source, std::move(text)});
        return results;
    }
    const QFileInfo info(source);
    if (info.isDir())
        return read_usfm_folder(source, options.limits, problems);
    results.push_back({source, read_bible_file(source, options.limits)});
    return results;
}

// The verses of text into the file, named as verse_records() names them,
// each verse's memory given back as soon as it is written. False, with
// nothing added, when the file would grow past maxBytes.
bool add_verses(VerseFileBuilder& file, BibleText& text, BookNames chosen, qint64 maxBytes)
{
    // The first pass only adds up sizes, so the bound is checked before a single verse is added
    // and a refused text leaves the file as it was. Each pass has a fresh namer that meets the
    // verses in the same order, so the sizes are counted with the names that are written.
    qsizetype size = 0;
    BookNamer sizing(chosen);
    for (const ImportedVerse& verse : text.verses)
        size += VerseFileBuilder::json_line_size(sizing.name_of(verse), QByteArrayView(verse.text));
    // The file already holds the earlier sources, so the bound is on their sum. A sum equal to
    // maxBytes still fits.
    if (qint64(file.size()) + size > maxBytes)
        return false;
    file.reserve(size);
    BookNamer namer(chosen);
    for (ImportedVerse& verse : text.verses) {
        file.add(namer.name_of(verse), verse.chapter, verse.verse, QByteArrayView(verse.text));
        verse.text = QByteArray();
    }
    // Whatever needs the verses (counts, coverage, book names) must be taken before this call.
    text.verses = {};
    return true;
}

// Picks the text for a failed write. A failure while making the backup has its own set of texts,
// and a problem without one there, such as NoFolder, gets the general backup text. import_bibles()
// fills each of them with the target and write.system, in that order.
QString write_problem_text(const VerseFileWrite& write)
{
    using Problem = VerseFileWrite::Problem;
    if (write.atBackup) {
        switch (write.problem) {
        case Problem::DiskFull:
            return QStringLiteral("ice_aktar_yedek_disk_dolu");
        case Problem::ReadOnlyDisk:
            return QStringLiteral("ice_aktar_yedek_salt_okunur");
        case Problem::NoPermission:
            return QStringLiteral("ice_aktar_yedek_izin_yok");
        default:
            return QStringLiteral("ice_aktar_yedek_yapilamadi");
        }
    }
    switch (write.problem) {
    case Problem::DiskFull:
        return QStringLiteral("ice_aktar_disk_dolu");
    case Problem::ReadOnlyDisk:
        return QStringLiteral("ice_aktar_salt_okunur");
    case Problem::NotAFile:
        return QStringLiteral("ice_aktar_hedef_klasor");
    case Problem::NoPermission:
        return QStringLiteral("ice_aktar_izin_yok");
    case Problem::NoFolder:
        return QStringLiteral("ice_aktar_hedef_klasor_yok");
    default:
        return QStringLiteral("ice_aktar_ozet_yazilamadi");
    }
}

// What the sources read so far cover, and the first place two of them
// give the same verse.
class TranslationCheck final {
public:
    // Adds one source's coverage; false when it meets an earlier source's.
    bool add(const QString& source, VerseCoverage coverage)
    {
        // Compared with each earlier source and not with m_all, so that the message can name the
        // source it meets.
        bool met = false;
        for (const auto& [label, earlier] : m_sources) {
            const CoverageOverlap overlap = earlier.overlap(coverage);
            if (overlap.verses == 0)
                continue;
            met = true;
            // The first clash is kept for the message while the count runs on over all pairs:
            // three sources that share one verse give 1 for the second and 2 for the third, 3 in
            // all.
            if (m_clashes == 0) {
                m_first = overlap;
                m_firstSource = label;
                m_secondSource = source;
            }
            m_clashes += overlap.verses;
        }
        // A source that clashed is kept as well, so later ones are compared with it. The merge
        // must come before coverage is moved away.
        m_all.merge(coverage);
        m_sources.emplace_back(source, std::move(coverage));
        return !met;
    }

    long long clashes() const { return m_clashes; }
    const VerseCoverage& all() const { return m_all; }

    // Has meaning only when clashes() is above 0; until then the first clash is not filled in.
    ImportMessage clash_message(const std::function<QString(int)>& bookName,
                                const QString& target) const
    {
        // A negative book is one outside the 66, which has no number to look up and goes by its
        // own name.
        const QString book =
            m_first.chapter.book >= 0 ? bookName(m_first.chapter.book) : m_first.chapter.bookName;
        return {QStringLiteral("ice_aktar_ozet_cakisma"),
                {m_firstSource, m_secondSource,
                 reference_text(book, m_first.chapter.chapter, QString::number(m_first.firstVerse)),
                 QString::number(m_clashes), target}};
    }

private:
    std::vector<std::pair<QString, VerseCoverage>> m_sources;
    VerseCoverage m_all;
    long long m_clashes = 0;
    CoverageOverlap m_first;
    QString m_firstSource;
    QString m_secondSource;
};

} // namespace

// The exit is Written for a finished write, an unchanged file and a dry run alike, and
// NothingImported for the rest. Failed sources do not change it as long as another one gave
// verses.
ImportReport import_bibles(const QStringList& sources, const BibleImportOptions& options)
{
    ImportReport report;
    const QString target = QDir(options.dataFolder).filePath(QLatin1String(kVerseFileName));
    // Checked before any source is read, so that a wrong folder does not cost a long read first.
    if (!QFileInfo(options.dataFolder).isDir()) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_veri_klasoru_yok"),
                                        {options.dataFolder}};
        report.exit = ImportExit::NothingImported;
        return report;
    }
    // Each source's verses go into the file's bytes at once; no source's
    // records are kept beside them.
    VerseFileBuilder file;
    qint64 notKept = 0;
    QList<ImportMessage> damage;
    // add() runs for each text that did not fail, also after the first clash, and takes its
    // coverage before add_verses() empties the text.
    TranslationCheck translations;
    // The names used in the summary: those asked for or, without them, those of the first source
    // that could be read.
    std::optional<BookNames> reportNames = options.names;
    QHash<int, QString> bookNames; // as the file names them
    QString overBound;             // the source that would pass the bound
    for (const QString& source : sources) {
        // Past the bound nothing will be written, so the remaining sources are not read.
        if (!overBound.isEmpty())
            break;
        std::vector<ImportProblem> folderProblems;
        std::vector<SourceResult> results = read_source(source, options, folderProblems);
        for (SourceResult& result : results) {
            report.sources << ImportSourceLine{result.label, result.text.format,
                                               counts_of(result.text)};
            const BookNames chosen =
                options.names.value_or(book_names_for_language(result.text.language));
            if (!result.text.failed) {
                // Mending comes before the coverage and the writing, so both work on the mended
                // verses. The counts above are still those of the text as it was read.
                damage << damage_lines(
                    result.label, mend_source_damage(result.text, chosen, options.dropVerseDigits));
                if (!reportNames)
                    reportNames = chosen;
                for (const ImportedVerse& verse : result.text.verses)
                    if (verse.book >= 0 && !bookNames.contains(verse.book))
                        bookNames.insert(verse.book,
                                         book_name_for(verse.book, verse.bookName, chosen));
            }
            for (ImportProblem& problem : result.text.problems) {
                problem.source = result.label;
                report.problems << problem;
            }
            if (result.text.problemsNotKept > 0) {
                notKept += result.text.problemsNotKept - 1; // this line is one
                report.problems << ImportProblem{result.label,
                                                 {},
                                                 {QStringLiteral("ice_aktar_daha_fazla_sorun"),
                                                  {QString::number(result.text.problemsNotKept)}}};
            }
            // After a clash nothing is written: the rest are read only to
            // count the clashes.
            if (!result.text.failed && translations.add(result.label, coverage_of(result.text)) &&
                translations.clashes() == 0 && overBound.isEmpty() &&
                !add_verses(file, result.text, chosen, options.maxVerseFileBytes))
                overBound = result.label;
            result.text = {}; // the next source should not wait on this one's memory
        }
        if (results.empty())
            report.sources << ImportSourceLine{
                source, {}, {QStringLiteral("ice_aktar_alinmadi"), {}}};
        for (const ImportProblem& problem : folderProblems)
            report.problems << problem;
    }
    // A book that no source has, as when it is reported missing, has no entry in bookNames and is
    // named by language. BookNames::Source has no source to take such a name from, so English
    // stands in.
    const auto bookName = [&](int book) {
        const BookNames names = reportNames.value_or(BookNames::English);
        return bookNames.value(
            book, book_name_for(book, {}, names == BookNames::Source ? BookNames::English : names));
    };
    report.summary << damage;
    const bool refused = translations.clashes() > 0 || !overBound.isEmpty();
    if (!refused && file.count() > 0)
        report.summary << completeness_lines(translations.all(), bookName);
    // A text with 100 problems listed and 30 not kept adds 101 lines to the report and 29 to
    // notKept, which makes the true 130.
    const qint64 problemCount = report.problems.size() + notKept;
    if (problemCount > 0)
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_sorunlar"),
                                        {QString::number(problemCount)}};
    // Both refusals can hold at once, when a later file of a folder clashes after an earlier one
    // passed the bound; the clash is the one told.
    if (translations.clashes() > 0) {
        report.summary << translations.clash_message(bookName, target);
        report.exit = ImportExit::NothingImported;
        return report;
    }
    if (!overBound.isEmpty()) {
        report.summary << ImportMessage{
            QStringLiteral("ice_aktar_ozet_sinir"),
            {QString::number(options.maxVerseFileBytes / (1024 * 1024)), overBound, target}};
        report.exit = ImportExit::NothingImported;
        return report;
    }
    const QString count = QString::number(file.count());
    // Reached when every source failed or was empty, and also when no source was given.
    if (file.count() == 0) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_hicbiri"), {target}};
        report.exit = ImportExit::NothingImported;
        return report;
    }
    const QByteArray bytes = file.finish();
    // A dry run differs only in leaving out the write, so it shows the same problems and refusals,
    // but not a fault of the disk.
    if (options.dryRun) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_deneme"), {count, target}};
        report.exit = ImportExit::Written;
        return report;
    }
    const VerseFileWrite write = write_verse_file(options.dataFolder, bytes);
    if (write.problem != VerseFileWrite::Problem::None) {
        report.summary << ImportMessage{write_problem_text(write), {target, write.system}};
        report.exit = ImportExit::NothingImported;
        return report;
    }
    report.exit = ImportExit::Written;
    // The order of the arguments belongs to the text: here the target is %1 and the count %2,
    // below it is the other way round.
    if (write.unchanged) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_ayni"), {target, count}};
        return report;
    }
    report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_yazildi"), {count, target}};
    if (!write.backup.isEmpty())
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_yedek"), {write.backup}};
    return report;
}
