#pragma once

#include "import/bible/bible_format.h"
#include "import/bible/bible_text.h"
#include "import/bible/book_table.h"
#include "import/bible/sword_modules.h"
#include "import/bible/verse_digits.h"
#include "import/import_report.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The `bible` command of korivel-import: reads each source, writes the
// verse file of the data folder, and reports.
//
// A source is a Zefania, OSIS or USFM file (told apart by content), a
// folder or a zip archive (zip_archive.h) holding one Bible: one XML file,
// or USFM files of one book each; other files in it are reported and passed
// over, and a folder or archive with several Bibles is refused, naming
// them. Or "sword:MODULE" for an installed SWORD module (exported with
// mod2osis; its not-well-formed verses are mended, see osis_repair.h, and
// reported in one line naming them). A source that cannot be read is
// reported and contributes nothing; the others are still imported, in the
// order given (a folder's books in canonical order).
//
// A file without a byte-order mark or an XML encoding declaration whose
// bytes are not UTF-8 is read as Windows-1254 (Turkish; ISO-8859-9 reads
// the same in print), if it is at most 64 MB, and the report says so.
// Paragraph signs a source puts at the start of a verse ("¶ For God so
// loved", as the SWORD KJV does) are left out of the text. Problems name
// their books as the verse file will, not by OSIS id or USFM code
// ("Exodus 6:2" or "Mısır'dan Çıkış 6:2", not "Exod 6:2"); the
// deuterocanonical books the table knows are named in one line, not each
// as an unknown book.
//
// Files are opened without waiting on a named pipe and refused when they
// are not regular files. An XML file is read streaming; a broken OSIS file
// of at most kMaxRepairBytes is read once more whole to be mended. Memory
// stays within the bounds of BibleReadLimits plus, for a USFM file, the
// bytes of that one file, and for an OSIS text being mended, those bytes
// and the mended text (at most twice as large).
//
// After reading, each source goes through the checks of bible_checks.h
// (bridges written into the text mended, the next psalm's title taken off
// a verse's end, stand-ins for apostrophes mended, lone verse digits made
// line breaks or kept as verseDigits says), and all sources together are
// checked for completeness against the standard chapters and verses; the
// report says what was found: what changes the slides first, after the
// source lines (one entry per source), the details in the summary.
//
// A verse file holds one translation: when two sources give the same
// verse, nothing is written and the report names the first such verse and
// counts them (an Old and a New Testament combine). When the verse file
// would pass maxVerseFileBytes, reading stops and nothing is written. The
// verse file replaced is kept under a backup name of its own (see
// write_verse_file()), which the report names; sources giving the very
// bytes of the verse file in place change nothing.
//
// The second translation (options.second) is read and checked the same
// way and written to kutsal_kitap_2.json (backups "kutsal_kitap_2-….json.bak");
// kutsal_kitap.json is only read. Without a usable first verse file nothing
// is written: the second is shown beside the first, verse by verse, and
// a second alone would be a first under another name. The two are paired
// by TranslationMatch and the report says how far they agree (verses in
// both, in the first only, in the second only) and where their
// versifications differ (psalm titles counted as verses, verses joined or
// split); none of these stops the write. A second whose every shared verse
// has the first's text is refused as the same translation.
//
// Exit: Written when verses were written (or, dry run, would be, or the
// file already held them), else NothingImported (no verse read, no data
// folder, two sources giving the same verse, the bound passed, the write
// or its backup failed: the old verse file is then whole). Nothing is
// written on a dry run.

// The bound on the verse file written from all sources together: a whole
// Bible with its deuterocanon takes about 8 MB, and Korivel loads the file
// whole. Past it nothing is written.
inline constexpr qint64 kMaxVerseFileBytes = 64LL * 1024 * 1024;

struct BibleImportOptions {
    std::optional<BookNames> names; // none: from each text's language
    QString dataFolder;
    bool dryRun = false;
    BibleReadLimits limits;
    SwordExportOptions sword;
    std::optional<QStringList> swordFolders; // none: sword_folders()
    // Told at once what takes long (a SWORD module being exported), so
    // that a command line can say it before the report.
    std::function<void(const ImportMessage&)> progress;
    VerseDigits verseDigits = VerseDigits::Mend; // lone verse digits, see bible_checks.h
    qint64 maxVerseFileBytes = kMaxVerseFileBytes;
    bool second = false; // the second translation's verse file
};

ImportReport import_bibles(const QStringList& sources, const BibleImportOptions& options);

// The verses of one source as the verse file holds them, books named under
// names (or, when none, after the text's language).
std::vector<AyetKaydi> verse_records(const BibleText& text, std::optional<BookNames> names);

// Reads one file (any format, read_bible()) without writing anything; for
// tests and the fuzz targets. Problems carry no source name.
BibleText read_bible_file(const QString& path, const BibleReadLimits& limits = {});

// The verses of one file as an import writes them: read_bible_file(), then
// mended as each source is (mend_source_damage(), digits as the default
// chooses), books named under names. For tests.
std::vector<AyetKaydi> mended_verse_records(const QString& path, BookNames names);
