#include "import/bible/bible_import.h"

#include "common/regular_file.h"
#include "common/shown_name.h"
#include "import/bible/bible_checks.h"
#include "import/bible/bible_format.h"
#include "import/bible/book_namer.h"
#include "import/bible/deuterocanon.h"
#include "import/bible/verse_file_writer.h"
#include "import/bible/zip_archive.h"
#include "library/translation_match.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string_view>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Tested before the source is looked at as a path, so a file whose own name begins this way is
// reached only by a path such as "./sword:x".
const QString kSwordPrefix = QStringLiteral("sword:");

// Opens path for reading when it is a regular file; a named pipe is opened
// without waiting for a writer and then refused.
BibleText open_regular(const QString& path, QFile& file)
{
    FileReadFailure failure;
    const int fd = open_regular_file_at(AT_FDCWD, QFile::encodeName(path).constData(), failure);
    if (failure.kind == FileReadFailure::Kind::NotRegular)
        return failed_text(QStringLiteral("ice_aktar_sorun_dosya_degil"));
    if (fd < 0) {
        if (failure.systemError == ENOENT)
            return failed_text(QStringLiteral("ice_aktar_sorun_dosya_yok"));
        BibleText text = failed_text(QStringLiteral("ice_aktar_sorun_okunamadi"));
        text.problems.back().message.systemError = failure.systemError;
        return text;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed_text(QStringLiteral("ice_aktar_sorun_okunamadi"), {file.errorString()});
    }
    return {};
}

} // namespace

BibleText read_bible_file(const QString& path, const BibleReadLimits& limits)
{
    QFile file;
    if (BibleText opened = open_regular(path, file); opened.failed)
        return opened;
    return read_bible(file, limits);
}

std::vector<AyetKaydi> mended_verse_records(const QString& path, BookNames names)
{
    BibleText text = read_bible_file(path);
    mend_source_damage(text, names);
    return verse_records(text, names);
}

// Gives one record per verse, in the same order, and leaves text as it was. add_verses() names
// verses the same way but empties the text as it goes.
std::vector<AyetKaydi> verse_records(const BibleText& text, std::optional<BookNames> names)
{
    // An explicit choice of names wins; without one the text's language tag decides. One namer
    // serves the whole text.
    BookNamer namer(names.value_or(book_names_for_language(text.language)));
    std::vector<AyetKaydi> records;
    records.reserve(text.verses.size());
    for (const ImportedVerse& verse : text.verses)
        records.push_back(
            {namer.name_of(verse), verse.chapter, verse.verse, QString::fromUtf8(verse.text)});
    return records;
}

namespace {

// One text that was read or refused. The label is what the report shows as its source: a path,
// "sword:" and a module name, or an archive's path with "/" and the member's name.
struct SourceResult {
    QString label;
    BibleText text;
};

// Takes the verse count from the verses themselves, so it must run before add_verses() empties
// them.
ImportMessage counts_of(const BibleText& text)
{
    if (text.failed)
        return {QStringLiteral("ice_aktar_alinmadi"), {}};
    return {QStringLiteral("ice_aktar_sayilar"),
            {QString::number(text.books), QString::number(text.chapters),
             QString::number(text.verses.size())}};
}

// Which book names a source's verses get, and why.
ImportMessage names_note(const BibleText& text, std::optional<BookNames> names)
{
    // A message with an empty key stands for "no note": without verses there are no names to
    // explain.
    if (text.failed || text.verses.empty())
        return {};
    if (names) {
        const char* value = *names == BookNames::Turkish   ? "tr"
                            : *names == BookNames::English ? "en"
                                                           : "source";
        return {QStringLiteral("ice_aktar_adlar_secenek"), {QString::fromLatin1(value)}};
    }
    // The note distinguishes an absent tag from one that was used, though
    // book_names_for_language() picks the names in both cases.
    const QString tag = text.language.trimmed();
    if (tag.isEmpty())
        return {QStringLiteral("ice_aktar_adlar_etiketsiz"), {}};
    // The tag comes from the source, so it is cut to 40 characters and its control characters are
    // escaped before it is shown. Any tag that does not lead to Turkish names gets the "_en" note.
    return {book_names_for_language(tag) == BookNames::Turkish
                ? QStringLiteral("ice_aktar_adlar_etiket_tr")
                : QStringLiteral("ice_aktar_adlar_etiket_en"),
            {escape_control_characters(tag.left(40))}};
}

// Books in canonical order; books outside the 66 after them, as they came.
void sort_books(std::vector<SourceResult>& results)
{
    // The sort must be stable: books outside the 66 share one rank and keep the order they came in
    // only because of it.
    std::stable_sort(results.begin(), results.end(),
                     [](const SourceResult& a, const SourceResult& b) {
                         // A result is ranked by its first verse alone. Results without verses,
                         // failed ones among them, rank 1000 as unknown books do: ranks 39, 1000,
                         // 0 become 0, 39, 1000.
                         const auto rank = [](const SourceResult& r) {
                             return r.text.verses.empty() || r.text.verses.front().book < 0
                                        ? 1000
                                        : r.text.verses.front().book;
                         };
                         return rank(a) < rank(b);
                     });
}

// The files of a folder or an archive that hold a Bible: USFM books (one
// Bible together) or one XML Bible. Several Bibles in one place are not
// guessed between: the place is refused, naming them.
struct BibleFiles {
    QStringList xml;
    QStringList usfm;

    // All USFM files together count as one Bible, each XML file as one of its own. Three USFM
    // files give 0 + 1, which is accepted; one XML file beside one USFM file gives 1 + 1 and two
    // XML files give 2, which are both refused.
    bool several() const { return xml.size() + (usfm.isEmpty() ? 0 : 1) > 1; }
    bool none() const { return xml.isEmpty() && usfm.isEmpty(); }
    QString names() const { return (xml + usfm).join(QStringLiteral(", ")); }
    // Whatever is not USFM lands in xml, so only formats that passed is_bible_format() may be
    // given here.
    void add(const QString& name, BibleFormat format)
    {
        (format == BibleFormat::Usfm ? usfm : xml) << name;
    }
};

// Wraps a refusal as a result like any other, so import_bibles() reports it on the path that files
// take.
SourceResult refused(const QString& label, const QString& key, const QStringList& args = {})
{
    return {label, failed_text(key, args)};
}

// Works in two passes: the first looks only at the beginning of each file to decide whether the
// folder holds exactly one Bible, the second reads that Bible in full. Remarks about single files
// go to problems, the Bible or its refusal to the result.
std::vector<SourceResult> read_folder(const QString& folder, const BibleReadLimits& limits,
                                      std::vector<ImportProblem>& problems)
{
    std::vector<SourceResult> results;
    const QDir dir(folder);
    // QDir::System makes pipes, sockets and devices appear in the list, so open_regular() can
    // refuse them with a message instead of their being left out silently. Subfolders and hidden
    // files are not listed.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    BibleFiles bibles;
    QStringList others;
    for (const QFileInfo& entry : entries) {
        const QString label = dir.filePath(entry.fileName());
        QFile file;
        // A file that cannot be opened costs only itself; the rest of the folder is still looked
        // at. front() relies on a failed text carrying at least one problem.
        if (BibleText opened = open_regular(entry.filePath(), file); opened.failed) {
            problems.push_back({label, {}, opened.problems.front().message});
            continue;
        }
        // The descriptor used here closes at the end of the turn; read_bible_file() opens the path
        // anew for the full reading.
        const BibleFormat format = bible_format_of_head(file.read(kFormatDetectionBytes));
        if (is_bible_format(format))
            bibles.add(label, format);
        else
            others << label;
    }
    // A file beside a Bible is passed over with a word, as a readme is.
    const QString other = bibles.usfm.isEmpty()
                              ? QStringLiteral("ice_aktar_sorun_kutsal_kitap_degil")
                              : QStringLiteral("ice_aktar_sorun_usfm_degil");
    // Reported only after the loop, because the wording depends on whether any USFM book was
    // found, which may be the last entry.
    for (const QString& label : others)
        problems.push_back({label, {}, {other, {}}});
    // The one case that returns no result at all. import_bibles() sees the empty list and adds a
    // "not taken" line for the folder itself.
    if (bibles.none()) {
        problems.push_back({folder, {}, {QStringLiteral("ice_aktar_sorun_klasor_bos"), {}}});
        return results;
    }
    if (bibles.several()) {
        results.push_back(
            refused(folder, QStringLiteral("ice_aktar_sorun_birden_cok"), {bibles.names()}));
        return results;
    }
    // The limits hold for the folder as a whole, not for each file: every file is read with what
    // limits_after() leaves of them after the files before it.
    BibleReadLimits left = limits;
    // Only one of the two lists has entries here, since none() and several() were ruled out:
    // either one XML file or some number of USFM books.
    for (const QString& path : bibles.xml + bibles.usfm) {
        results.push_back({path, read_bible_file(path, left)});
        left = limits_after(left, results.back().text);
    }
    // File names need not follow the order of the books, and the book of a file is known only once
    // it has been read, so sorting comes last.
    sort_books(results);
    return results;
}

// A zip archive of at most this size is read; it is held whole while its
// Bible is unpacked.
constexpr qint64 kMaxZipBytes = 256LL * 1024 * 1024;

// Follows the same steps as read_folder(), with archive members in place of files. The archive's
// bytes stay in memory until it returns.
std::vector<SourceResult> read_zip(const QString& source, QFile& file,
                                   const BibleReadLimits& limits,
                                   std::vector<ImportProblem>& problems)
{
    std::vector<SourceResult> results;
    if (!file.seek(0)) {
        results.push_back(
            refused(source, QStringLiteral("ice_aktar_sorun_okunamadi"), {file.errorString()}));
        return results;
    }
    // Asking for one byte past the bound shows whether the archive is too large without relying on
    // a reported size: 268435457 bytes read means more than 256 MB, and no more than that is ever
    // held.
    const QByteArray bytes = file.read(kMaxZipBytes + 1);
    if (bytes.size() > kMaxZipBytes) {
        results.push_back(refused(source, QStringLiteral("ice_aktar_zip_arsiv_buyuk"),
                                  {QString::number(kMaxZipBytes / (1024 * 1024))}));
        return results;
    }
    // The callback judges a member by its first bytes, with the same test that read_folder()
    // applies to files.
    ZipContents zip = read_zip_archive(bytes, ZipLimits{}, [](const QByteArray& head) {
        return is_bible_format(bible_format_of_head(head));
    });
    const auto member = [&](const QString& name) { return source + QLatin1Char('/') + name; };
    // Members passed over and other files are reported before the error is tested, so the report
    // names them even when the archive is refused.
    for (const ZipPassedOver& passed : zip.passedOver)
        problems.push_back({member(passed.name), {}, passed.reason});
    if (zip.otherFiles > 0)
        problems.push_back(
            {source,
             {},
             {QStringLiteral("ice_aktar_zip_diger"), {QString::number(zip.otherFiles)}}});
    if (zip.error) {
        results.push_back(refused(source, zip.error->key, zip.error->args));
        return results;
    }
    BibleFiles bibles;
    // The format is worked out again because the callback gave only yes or no, and several() needs
    // to tell USFM from XML.
    for (const ZipMember& entry : zip.members)
        bibles.add(entry.name, bible_format_of_head(entry.bytes.left(kFormatDetectionBytes)));
    // The "empty" message is kept for an archive in which nothing at all was met. If something was
    // passed over or counted as another file, the message says that no Bible was among it.
    if (bibles.none()) {
        results.push_back(refused(source, zip.passedOver.empty() && zip.otherFiles == 0
                                              ? QStringLiteral("ice_aktar_zip_bos")
                                              : QStringLiteral("ice_aktar_zip_kutsal_kitap_yok")));
        return results;
    }
    if (bibles.several()) {
        results.push_back(
            refused(source, QStringLiteral("ice_aktar_sorun_birden_cok"), {bibles.names()}));
        return results;
    }
    // As in a folder, the members share one set of limits.
    BibleReadLimits left = limits;
    for (ZipMember& entry : zip.members) {
        results.push_back({member(entry.name), read_bible_bytes(entry.bytes, left)});
        // The member's unpacked bytes are given up once read, so they do not pile up beside the
        // texts of the later members.
        entry.bytes = QByteArray();
        left = limits_after(left, results.back().text);
    }
    sort_books(results);
    return results;
}

// language is set only once the module is found and is a Bible; on an earlier failure it stays as
// the caller gave it.
BibleText read_sword_module(const QString& name, const BibleImportOptions& options,
                            QString& language)
{
    const SwordModuleList list = list_sword_modules(options.swordFolders.value_or(sword_folders()));
    const auto found = std::find_if(list.modules.begin(), list.modules.end(),
                                    [&](const SwordModule& m) { return m.name == name; });
    if (found == list.modules.end())
        return failed_text(QStringLiteral("ice_aktar_sorun_sword_modul_yok"), {name});
    if (!found->isBible())
        return failed_text(QStringLiteral("ice_aktar_sorun_sword_incil_degil"),
                           {name, found->driver});
    language = found->language;
    if (options.progress)
        options.progress({QStringLiteral("ice_aktar_sword_okunuyor"), {name}});
    const SwordExport exported = export_sword_module(name, options.sword);
    // An empty error key is the sign of success; the export is used only then.
    if (!exported.error.key.isEmpty())
        return failed_text(exported.error.key, exported.error.args);
    // The export goes straight to the mending reader, without the plain attempt that read_bible()
    // makes first. Each mended verse adds a problem, which sum_up_repairs() later joins into one
    // line.
    BibleText text = read_osis_mended(exported.osis, options.limits);
    text.format = QStringLiteral("SWORD (mod2osis)");
    return text;
}

// Paragraph signs that some sources set before a verse's first word, in
// UTF-8: the pilcrow, the reversed pilcrow, the capitulum and the curved
// stem paragraph sign ornament.
constexpr std::array<std::string_view, 4> kParagraphSigns{"\xC2\xB6", "\xE2\x81\x8B",
                                                          "\xE2\xB8\xBF", "\xE2\x9D\xA1"};

void drop_leading_paragraph_signs(BibleText& text)
{
    for (ImportedVerse& verse : text.verses) {
        // Verse text is trimmed, so a sign would be its very start.
        qsizetype at = 0;
        // Goes round until a pass finds no sign, so mixed runs are taken off in any order. For a
        // pilcrow, a space, a reversed pilcrow, a space and a word, at moves 2 + 1, then 3 + 1
        // bytes, and the word begins at 7.
        for (bool more = true; more;) {
            more = false;
            for (const std::string_view sign : kParagraphSigns) {
                // sliced() needs at to be no more than the size. That holds because at moves only
                // over bytes that were matched.
                if (QByteArrayView(verse.text)
                        .sliced(at)
                        .startsWith(QByteArrayView(sign.data(), qsizetype(sign.size())))) {
                    at += qsizetype(sign.size());
                    while (at < verse.text.size() && verse.text[at] == ' ')
                        ++at; // white space is collapsed to single spaces
                    more = true;
                }
            }
        }
        // A verse made of nothing but signs keeps them, as at then equals the size and removing
        // them would leave an empty verse.
        if (at > 0 && at < verse.text.size())
            verse.text.remove(0, at);
    }
}

// The books of problem places, as a reader names them (an OSIS id, a USFM
// code, the file's own name), become the names the verse file gets.
void name_problem_books(BibleText& text, BookNames names)
{
    // With source names the verse file keeps what the source wrote, so the places already agree
    // with it.
    if (names == BookNames::Source)
        return;
    // Remembers the last book looked up, so a run of problems in one book costs one lookup.
    // lastBook holds the name before the change, since that is what the next problem still
    // carries.
    QString lastBook;
    QString lastName;
    for (ImportProblem& problem : text.problems) {
        QString& book = problem.place.book;
        if (book.isEmpty())
            continue;
        if (book != lastBook) {
            lastBook = book;
            // The forms are tried from OSIS id to USFM code to written name, and the first that
            // matches decides.
            int index = book_by_osis_id(book);
            if (index < 0)
                index = book_by_usfm_code(book);
            if (index < 0)
                index = book_by_name(book);
            // A book known only to the deuterocanon table has index -1 and still gets a name; one
            // that no table knows keeps the name it has.
            lastName =
                index >= 0 || deuterocanon_book(book) ? book_name_for(index, book, names) : book;
        }
        book = lastName;
    }
}

// Bounds the places listed, not the count: 15 repairs show 12 places, then "...", with 15 as the
// number.
constexpr int kMaxListedRepairs = 12;

// The verses whose markup was mended, in one line when there are several.
void sum_up_repairs(BibleText& text)
{
    const QString repaired = QStringLiteral("ice_aktar_sorun_onarildi");
    const auto isRepair = [&](const ImportProblem& p) { return p.message.key == repaired; };
    const auto count = std::count_if(text.problems.begin(), text.problems.end(), isRepair);
    // A single repair keeps its own line, which carries its place.
    if (count < 2)
        return;
    QStringList places;
    // The places are gathered before the first repair is overwritten below, or that one would be
    // missing from the list.
    for (const ImportProblem& problem : text.problems) {
        if (isRepair(problem) && places.size() < kMaxListedRepairs)
            places << problem.place.book + QLatin1Char(' ') + problem.place.chapter +
                          QLatin1Char(':') + problem.place.verse;
    }
    if (count > kMaxListedRepairs)
        places << QStringLiteral("...");
    // The line stands where the first repair stood.
    const auto first = std::find_if(text.problems.begin(), text.problems.end(), isRepair);
    *first = {{},
              {},
              {QStringLiteral("ice_aktar_sorun_onarilanlar"),
               {QString::number(count), places.join(QStringLiteral(", "))}}};
    // The new line stands at first, so removal starts after it. Other problems keep their order.
    text.problems.erase(std::remove_if(first + 1, text.problems.end(), isRepair),
                        text.problems.end());
}

// The books of the deuterocanon that the table knows are no unknown books:
// they are named in one line, as the verse file will name them.
void sum_up_deuterocanon(BibleText& text, BookNames names)
{
    // The book is taken from the message's first argument, not from the place, so naming the
    // places does not affect the match.
    const QString unknown = QStringLiteral("ice_aktar_sorun_kitap_bilinmiyor");
    const auto isKnown = [&](const ImportProblem& p) {
        return p.message.key == unknown && deuterocanon_book(p.message.args.value(0));
    };
    const auto first = std::find_if(text.problems.begin(), text.problems.end(), isKnown);
    if (first == text.problems.end())
        return;
    QStringList books;
    for (const ImportProblem& problem : text.problems)
        if (isKnown(problem))
            books << book_name_for(-1, problem.message.args.value(0), names);
    *first = {
        {}, {}, {QStringLiteral("ice_aktar_deuterokanon"), {books.join(QStringLiteral(", "))}}};
    // The first match has become the joined line; the other matches are already named in it and
    // go.
    text.problems.erase(std::remove_if(first + 1, text.problems.end(), isKnown),
                        text.problems.end());
}

// What every source gets once read, whatever its kind.
void finish_source(BibleText& text, const BibleImportOptions& options)
{
    // A failed text keeps its problems just as the reader gave them.
    if (text.failed)
        return;
    drop_leading_paragraph_signs(text);
    // Needs the final language tag, which is why read_source_kind() fills in a module's language
    // before returning. import_bibles() chooses by the same rule, so report and file agree.
    const BookNames names = options.names.value_or(book_names_for_language(text.language));
    sum_up_deuterocanon(text, names);
    // Must come before sum_up_repairs(), which copies the place names into one line of text where
    // they can no longer be replaced.
    name_problem_books(text, names);
    sum_up_repairs(text);
}

std::vector<SourceResult> read_source_kind(const QString& source, const BibleImportOptions& options,
                                           std::vector<ImportProblem>& problems);

// Kept apart from read_source_kind() so that every result passes finish_source(), whichever of its
// many returns it came from.
std::vector<SourceResult> read_source(const QString& source, const BibleImportOptions& options,
                                      std::vector<ImportProblem>& problems)
{
    std::vector<SourceResult> results = read_source_kind(source, options, problems);
    for (SourceResult& result : results)
        finish_source(result.text, options);
    return results;
}

std::vector<SourceResult> read_source_kind(const QString& source, const BibleImportOptions& options,
                                           std::vector<ImportProblem>& problems)
{
    // (Built by moving: a braced list would copy the whole text.)
    std::vector<SourceResult> results;
    if (source.startsWith(kSwordPrefix)) {
        QString language;
        BibleText text = read_sword_module(source.mid(kSwordPrefix.size()), options, language);
        // A tag found in the text itself wins over the one the module list gives.
        if (text.language.isEmpty())
            text.language = language;
        results.push_back({source, std::move(text)});
        return results;
    }
    const QFileInfo info(source);
    if (info.isDir())
        return read_folder(source, options.limits, problems);
    QFile file;
    if (BibleText opened = open_regular(source, file); opened.failed) {
        results.push_back({source, std::move(opened)});
        return results;
    }
    // peek() leaves the position at the start. With read() the reader chosen next would miss the
    // first four bytes when the format is detected.
    if (looks_like_zip(file.peek(4)))
        return read_zip(source, file, options.limits, problems);
    results.push_back({source, read_bible(file, options.limits)});
    return results;
}

// The verses of text into the file, named as verse_records() names them,
// each verse's memory given back as soon as it is written. False, with
// nothing added, when the file would grow past maxBytes.
bool add_verses(VerseFileBuilder& file, BibleText& text, BookNames chosen, qint64 maxBytes)
{
    // The exact size is summed first and the verses are written in a second pass, so a source that
    // does not fit leaves both file and text untouched.
    qsizetype size = 0;
    BookNamer sizing(chosen);
    for (const ImportedVerse& verse : text.verses)
        size += VerseFileBuilder::json_line_size(sizing.name_of(verse), QByteArrayView(verse.text));
    // A file of exactly maxBytes still fits; one byte more is refused.
    if (qint64(file.size()) + size > maxBytes)
        return false;
    file.reserve(size);
    // A fresh namer makes the writing pass start from the same state as the sizing pass, so the
    // names match the lengths that were summed.
    BookNamer namer(chosen);
    for (ImportedVerse& verse : text.verses) {
        file.add(namer.name_of(verse), verse.chapter, verse.verse, QByteArrayView(verse.text));
        verse.text = QByteArray();
    }
    // From here on the text has no verses, so anything that reads them must have run before.
    text.verses = {};
    return true;
}

// The words of a failed write of target: what could not be done, with
// the words of its errno.
ImportMessage write_problem(const VerseFileWrite& write, const QString& target)
{
    using Problem = VerseFileWrite::Problem;
    // No verse file stood there when the name is a folder's or its folder
    // is gone: nothing of the old one to keep.
    const bool noOldFile = write.problem == Problem::NotAFile || write.problem == Problem::NoFolder;
    const QString key = write.atBackup ? QStringLiteral("ice_aktar_yedek_yapilamadi")
                        : noOldFile    ? QStringLiteral("ice_aktar_hedef_yazilamadi")
                                       : QStringLiteral("ice_aktar_ozet_yazilamadi");
    return ImportMessage{key, {target}, write.systemError};
}

// The book a verse is written under, as the clash check knows it: the
// standard book its written name names (in either language: "John",
// "Yuhanna"), else that written name. However a source or two sources name
// one book (USFM "\id JHN" and "\id John", an unknown code headed "Ruth"
// and "\id RUT"), the verse file would hold one reference twice exactly
// when two verses get the same key.
ChapterRef written_book(const ImportedVerse& verse, BookNames names)
{
    const QString written = book_name_for(verse.book, verse.bookName, names);
    const int standard = book_by_name(written);
    if (standard >= 0)
        return {standard, {}, 0};
    if (verse.book >= 0 && names != BookNames::Source)
        return {verse.book, {}, 0};
    return {-1, written, 0};
}

// One source's verses by the book they are written under, one coverage
// for each way the source names a book: two namings of one book meet in
// the clash check as two sources would.
std::vector<VerseCoverage> written_coverages(const BibleText& text, BookNames names)
{
    std::vector<VerseCoverage> coverages;
    QHash<QString, std::size_t> byNaming; // "book\nname" as the source gives it
    int lastBook = -2;
    QString lastName;
    VerseCoverage* current = nullptr;
    ChapterRef book;
    for (const ImportedVerse& verse : text.verses) {
        if (!current || verse.book != lastBook || verse.bookName != lastName) {
            lastBook = verse.book;
            lastName = verse.bookName;
            const QString naming = QString::number(verse.book) + QLatin1Char('\n') + verse.bookName;
            auto found = byNaming.constFind(naming);
            if (found == byNaming.constEnd()) {
                found = byNaming.insert(naming, coverages.size());
                coverages.emplace_back();
            }
            current = &coverages[found.value()];
            book = written_book(verse, names);
        }
        current->add(book.book, book.bookName, verse.chapter, verse.verse);
    }
    for (VerseCoverage& coverage : coverages)
        coverage.join();
    return coverages;
}

// What the sources read so far cover, and the first place two of them
// (or two namings of one book in one source) give the same verse. Each
// part is checked against all earlier ones together, so the check grows
// with the verses, not with the square of the sources.
class TranslationCheck final {
public:
    // Adds one part of a source, keyed by written book; false when it
    // meets an earlier part.
    // Parts of one source share its number (the same file given twice is
    // two sources).
    bool add(int number, const QString& source, const VerseCoverage& written)
    {
        const CoverageOverlap overlap = m_written.overlap(written);
        if (overlap.verses > 0) {
            if (m_clashes == 0) {
                m_first = overlap;
                const Owner owner = m_owners.value(owner_key(overlap.chapter));
                m_firstSource = owner.label;
                m_secondSource = source;
                m_oneSource = owner.number == number;
            }
            m_clashes += overlap.verses;
        }
        for (const VerseCoverage::Chapter& chapter : written.chapters()) {
            const QString key = owner_key(chapter.ref);
            if (!m_owners.contains(key))
                m_owners.insert(key, {number, source});
        }
        m_written.merge(written);
        return overlap.verses == 0;
    }

    // What a source holds, by its books as read, for the completeness report.
    void cover(const VerseCoverage& coverage) { m_all.merge(coverage); }

    long long clashes() const { return m_clashes; }
    const VerseCoverage& all() const { return m_all; }

    ImportMessage clash_message(const std::function<QString(int)>& bookName,
                                const QString& target) const
    {
        const QString book =
            m_first.chapter.book >= 0 ? bookName(m_first.chapter.book) : m_first.chapter.bookName;
        const QString first =
            reference_text(book, m_first.chapter.chapter, QString::number(m_first.firstVerse));
        if (m_oneSource)
            return {QStringLiteral("ice_aktar_ozet_cakisma_kaynak"),
                    {m_firstSource, first, QString::number(m_clashes), target}};
        return {QStringLiteral("ice_aktar_ozet_cakisma"),
                {m_firstSource, m_secondSource, first, QString::number(m_clashes), target}};
    }

private:
    static QString owner_key(const ChapterRef& chapter)
    {
        return (chapter.book >= 0 ? QString::number(chapter.book)
                                  : QLatin1Char('~') + chapter.bookName) +
               QLatin1Char('\n') + QString::number(chapter.chapter);
    }

    struct Owner {
        int number = -1;
        QString label;
    };

    VerseCoverage m_written;
    QHash<QString, Owner> m_owners; // the first part to hold each chapter
    VerseCoverage m_all;
    long long m_clashes = 0;
    CoverageOverlap m_first;
    QString m_firstSource;
    QString m_secondSource;
    bool m_oneSource = false; // the first clash is within one source
};

// The second translation's verses paired with the first's: the agreement
// into the summary, or, for the same translation given again, the refusal
// (false, the report's exit set).
bool compare_with_first(std::vector<AyetKaydi>& first, const QByteArray& secondBytes,
                        const QString& target, ImportReport& report)
{
    const TranslationMatch match(first, parse_verse_json(secondBytes));
    first = {};
    const TranslationAgreement& agreement = match.agreement();
    if (match.same_translation()) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ayni_ceviri"),
                                        {QString::number(agreement.both), target}};
        report.exit = ImportExit::NothingImported;
        return false;
    }
    report.summary << ImportMessage{QStringLiteral("ice_aktar_iki_ceviri_uyum"),
                                    {QString::number(agreement.both),
                                     QString::number(agreement.onlyFirst),
                                     QString::number(agreement.onlySecond)}};
    if (agreement.titledPsalms > 0)
        report.summary << ImportMessage{QStringLiteral("ice_aktar_iki_ceviri_mezmur"),
                                        {QString::number(agreement.titledPsalms),
                                         escape_control_characters(agreement.firstTitledPsalm)}};
    if (agreement.joinedOrSplit > 0)
        report.summary << ImportMessage{
            QStringLiteral("ice_aktar_iki_ceviri_birlesik"),
            {QString::number(agreement.joinedOrSplit),
             escape_control_characters(agreement.firstJoinedOrSplit)}};
    return true;
}

} // namespace

ImportReport import_bibles(const QStringList& sources, const BibleImportOptions& options)
{
    ImportReport report;
    const QString fileName =
        QLatin1String(options.second ? kSecondVerseFileName : kVerseFileName);
    const QString target = QDir(options.dataFolder).filePath(fileName);
    if (const QFileInfo folder(options.dataFolder); !folder.isDir()) {
        report.summary << ImportMessage{folder.exists()
                                            ? QStringLiteral("ice_aktar_veri_klasoru_dosya")
                                            : QStringLiteral("ice_aktar_veri_klasoru_yok"),
                                        {escape_control_characters(options.dataFolder)}};
        report.exit = ImportExit::NothingImported;
        return report;
    }
    std::vector<AyetKaydi> firstTranslation;
    if (options.second) {
        const QString first = QDir(options.dataFolder).filePath(QLatin1String(kVerseFileName));
        firstTranslation = load_verse_file(first);
        if (firstTranslation.empty()) {
            report.summary << ImportMessage{QStringLiteral("ice_aktar_ikinci_ilk_yok"), {first}};
            report.exit = ImportExit::NothingImported;
            return report;
        }
    }
    // Each source's verses go into the file's bytes at once; no source's
    // records are kept beside them.
    VerseFileBuilder file;
    qint64 notKept = 0;
    QList<ImportMessage> damage;
    TranslationCheck translations;
    int sourceNumber = 0;
    std::optional<BookNames> reportNames = options.names;
    QHash<int, QString> bookNames; // as the file names them
    QString overBound;             // the source that would pass the bound
    for (const QString& source : sources) {
        if (!overBound.isEmpty())
            break;
        std::vector<ImportProblem> folderProblems;
        std::vector<SourceResult> results = read_source(source, options, folderProblems);
        for (SourceResult& result : results) {
            report.sources << ImportSourceLine{result.label, result.text.format,
                                               counts_of(result.text),
                                               names_note(result.text, options.names)};
            const BookNames chosen =
                options.names.value_or(book_names_for_language(result.text.language));
            if (!result.text.failed) {
                const SourceDamage found =
                    mend_source_damage(result.text, chosen, options.verseDigits);
                if (ImportEntry changes = slide_changes(result.label, found);
                    !changes.line.key.isEmpty())
                    report.entries << changes;
                damage << damage_lines(result.label, found);
                // The checks name places by the source's ids, as the readers do.
                name_problem_books(result.text, chosen);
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
            bool meets = false;
            if (!result.text.failed) {
                ++sourceNumber;
                for (const VerseCoverage& part : written_coverages(result.text, chosen))
                    meets = !translations.add(sourceNumber, result.label, part) || meets;
                translations.cover(coverage_of(result.text));
            }
            if (!result.text.failed && !meets && translations.clashes() == 0 &&
                overBound.isEmpty() &&
                !add_verses(file, result.text, chosen, options.maxVerseFileBytes))
                overBound = result.label;
            result.text = {}; // the next source should not wait on this one's memory
        }
        if (results.empty())
            report.sources << ImportSourceLine{
                source, {}, {QStringLiteral("ice_aktar_alinmadi"), {}}, {}};
        for (const ImportProblem& problem : folderProblems)
            report.problems << problem;
    }
    const auto bookName = [&](int book) {
        const BookNames names = reportNames.value_or(BookNames::English);
        return bookNames.value(
            book, book_name_for(book, {}, names == BookNames::Source ? BookNames::English : names));
    };
    report.summary << damage;
    const bool refused = translations.clashes() > 0 || !overBound.isEmpty();
    if (!refused && file.count() > 0)
        report.summary << completeness_lines(translations.all(), bookName, [&](const QString& id) {
            return book_name_for(-1, id, reportNames.value_or(BookNames::English));
        });
    const qint64 problemCount = report.problems.size() + notKept;
    if (problemCount > 0)
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_sorunlar"),
                                        {QString::number(problemCount)}};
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
    if (file.count() == 0) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_hicbiri"), {target}};
        report.exit = ImportExit::NothingImported;
        return report;
    }
    const QByteArray bytes = file.finish();
    if (options.second && !compare_with_first(firstTranslation, bytes, target, report))
        return report;
    if (options.dryRun) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_deneme"), {count, target}};
        report.exit = ImportExit::Written;
        return report;
    }
    const VerseFileWrite write = write_verse_file(options.dataFolder, fileName, bytes);
    if (write.problem != VerseFileWrite::Problem::None) {
        report.summary << write_problem(write, target);
        report.exit = ImportExit::NothingImported;
        return report;
    }
    report.exit = ImportExit::Written;
    if (write.unchanged) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_ayni"), {target, count}};
        return report;
    }
    report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_yazildi"), {count, target}};
    if (!write.backup.isEmpty())
        report.summary << ImportMessage{QStringLiteral("ice_aktar_ozet_yedek"), {write.backup}};
    return report;
}
