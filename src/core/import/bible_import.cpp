#include "import/bible_import.h"

#include "import/bible_format.h"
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

const QString kSwordPrefix = QStringLiteral("sword:");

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
        if (errno == ENOENT)
            return failed_text(QStringLiteral("ice_aktar_sorun_dosya_yok"));
        return failed_text(QStringLiteral("ice_aktar_sorun_okunamadi"),
                           {QString::fromLocal8Bit(std::strerror(errno))});
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed_text(QStringLiteral("ice_aktar_sorun_dosya_degil"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed_text(QStringLiteral("ice_aktar_sorun_okunamadi"), {file.errorString()});
    }
    return {};
}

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
        const QByteArray bytes = file.read(kMaxUsfmFileBytes + 1);
        if (bytes.size() > kMaxUsfmFileBytes)
            return failed_text(QStringLiteral("ice_aktar_sorun_usfm_buyuk"),
                               {QString::number(kMaxUsfmFileBytes / (1024 * 1024))});
        return read_usfm(bytes, limits);
    }
    }
    return {};
}

// Names the verses of one text in turn: consecutive verses of one book
// share one name, looked up once.
class BookNamer final {
public:
    explicit BookNamer(BookNames names) : m_names(names) {}

    const QString& name_of(const ImportedVerse& verse)
    {
        if (verse.book != m_lastBook || verse.bookName != m_lastSource) {
            m_lastBook = verse.book;
            m_lastSource = verse.bookName;
            m_name = book_name_for(verse.book, verse.bookName, m_names);
        }
        return m_name;
    }

private:
    BookNames m_names;
    QString m_lastSource;
    int m_lastBook = -2;
    QString m_name;
};

} // namespace

BibleText read_bible_file(const QString& path, const BibleReadLimits& limits)
{
    QFile file;
    if (BibleText opened = open_regular(path, file); opened.failed)
        return opened;
    const BibleFormat format = detect_bible_format(file.read(kFormatDetectionBytes));
    return read_opened_file(file, format, limits);
}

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

struct SourceResult {
    QString label;
    BibleText text;
};

ImportMessage counts_of(const BibleText& text)
{
    if (text.failed)
        return {QStringLiteral("ice_aktar_alinmadi"), {}};
    return {QStringLiteral("ice_aktar_sayilar"),
            {QString::number(text.books), QString::number(text.chapters),
             QString::number(text.verses.size())}};
}

std::vector<SourceResult> read_usfm_folder(const QString& folder, const BibleReadLimits& limits,
                                           std::vector<ImportProblem>& problems)
{
    std::vector<SourceResult> results;
    const QDir dir(folder);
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
    if (results.empty())
        problems.push_back({folder, {}, {QStringLiteral("ice_aktar_sorun_klasor_bos"), {}}});
    // Books in canonical order; books outside the 66 after them, by file.
    std::stable_sort(results.begin(), results.end(), [](const SourceResult& a, const SourceResult& b) {
        const auto rank = [](const SourceResult& r) {
            return r.text.verses.empty() || r.text.verses.front().book < 0 ? 1000
                                                                          : r.text.verses.front().book;
        };
        return rank(a) < rank(b);
    });
    return results;
}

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
    BibleText text = read_osis_mended(exported.osis, options.limits);
    text.format = QStringLiteral("SWORD (mod2osis)");
    return text;
}

std::vector<SourceResult> read_source(const QString& source, const BibleImportOptions& options,
                                      std::vector<ImportProblem>& problems)
{
    // (Built by moving: a braced list would copy the whole text.)
    std::vector<SourceResult> results;
    if (source.startsWith(kSwordPrefix)) {
        QString language;
        BibleText text = read_sword_module(source.mid(kSwordPrefix.size()), options, language);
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
// each verse's memory given back as soon as it is written.
void add_verses(VerseFileBuilder& file, BibleText& text, std::optional<BookNames> names)
{
    const BookNames chosen = names.value_or(book_names_for_language(text.language));
    qsizetype size = 0;
    BookNamer sizing(chosen);
    for (const ImportedVerse& verse : text.verses)
        size += VerseFileBuilder::json_line_size(sizing.name_of(verse), QByteArrayView(verse.text));
    file.reserve(size);
    BookNamer namer(chosen);
    for (ImportedVerse& verse : text.verses) {
        file.add(namer.name_of(verse), verse.chapter, verse.verse, QByteArrayView(verse.text));
        verse.text = QByteArray();
    }
    text.verses = {};
}

QString write_problem_text(const VerseFileWrite& write)
{
    switch (write.problem) {
    case VerseFileWrite::Problem::DiskFull:
        return QStringLiteral("ice_aktar_disk_dolu");
    case VerseFileWrite::Problem::ReadOnlyDisk:
        return QStringLiteral("ice_aktar_salt_okunur");
    default:
        return {};
    }
}

} // namespace

ImportReport import_bibles(const QStringList& sources, const BibleImportOptions& options)
{
    ImportReport report;
    const QString target = QDir(options.dataFolder).filePath(QLatin1String(kVerseFileName));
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
    for (const QString& source : sources) {
        std::vector<ImportProblem> folderProblems;
        std::vector<SourceResult> results = read_source(source, options, folderProblems);
        for (SourceResult& result : results) {
            report.sources << ImportSourceLine{result.label, result.text.format, counts_of(result.text)};
            for (ImportProblem& problem : result.text.problems) {
                problem.source = result.label;
                report.problems << problem;
            }
            if (result.text.problemsNotKept > 0) {
                notKept += result.text.problemsNotKept - 1; // this line is one
                report.problems << ImportProblem{
                    result.label, {}, {QStringLiteral("ice_aktar_daha_fazla_sorun"),
                                       {QString::number(result.text.problemsNotKept)}}};
            }
            if (!result.text.failed) {
                add_verses(file, result.text, options.names);
            }
            result.text = {}; // the next source should not wait on this one's memory
        }
        if (results.empty())
            report.sources << ImportSourceLine{source, {}, {QStringLiteral("ice_aktar_alinmadi"), {}}};
        for (const ImportProblem& problem : folderProblems)
            report.problems << problem;
    }
    const qint64 problemCount = report.problems.size() + notKept;
    if (problemCount > 0)
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_sorunlar"),
                                        {QString::number(problemCount)}};
    const QString count = QString::number(file.count());
    if (file.count() == 0) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_hicbiri"), {target}};
        report.exit = ImportExit::NothingImported;
        return report;
    }
    const QByteArray bytes = file.finish();
    if (options.dryRun) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_deneme"), {count, target}};
        report.exit = ImportExit::Written;
        return report;
    }
    const VerseFileWrite write = write_verse_file(options.dataFolder, bytes);
    if (write.problem != VerseFileWrite::Problem::None) {
        const QString reason = write_problem_text(write);
        report.summary << ImportMessage{reason.isEmpty() ? QStringLiteral("ice_aktar_ozet_yazilamadi")
                                                         : reason,
                                        {target, write.system}};
        report.exit = ImportExit::NothingImported;
        return report;
    }
    report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_yazildi"), {count, target}};
    if (write.backedUp)
        report.summary << ImportMessage{
            QStringLiteral("ice_aktar_ozet_yedek"),
            {QDir(options.dataFolder).filePath(QLatin1String(kVerseBackupName))}};
    report.exit = ImportExit::Written;
    return report;
}
