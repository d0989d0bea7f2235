#pragma once

#include "import/bible/bible_text.h"
#include "import/bible/book_table.h"
#include "import/bible/verse_coverage.h"
#include "import/bible/verse_digits.h"
#include "import/import_report.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The checks an import makes after reading, beside the rules every reader
// keeps (VerseCollector: empty, doubled and out-of-order verses): damage
// that real Bible files are known to carry, mended where the mend is
// certain, and the completeness of what was read against the standard
// chapters and verses (standard_verse_counts.h).

// References listed in one line at most; the rest are counted.
inline constexpr int kMaxListedReferences = 10;

// What mend_source_damage() found in one source. References are written
// "Book chapter:verse" under the chosen book names.
struct BridgeMend {
    QString book;  // "Yaratılış"
    QString place; // "1:14-15", the record as it now reads
};

struct SourceDamage {
    // Each bridge written into the text that became one record, in source
    // order.
    std::vector<BridgeMend> bridges;
    // Lone digits standing as words before a capital letter: how many, in
    // how many verses, the first verses' references, and whether they were
    // made line breaks.
    qint64 digits = 0;
    qint64 digitVerses = 0;
    QStringList digitReferences;
    bool digitsMended = false;
    VerseDigits digitChoice = VerseDigits::Mend;
    // The next psalm's heading taken off the end of a verse: how many, and
    // the first verses' references.
    qint64 titles = 0;
    QStringList titleReferences;
    // Stand-ins for apostrophes made apostrophes: how many, in how many
    // verses, the first verses' references.
    qint64 apostrophes = 0;
    qint64 apostropheVerses = 0;
    QStringList apostropheReferences;
};

// Mends text in place:
// - A verse M whose text begins "-N " (a hyphen or en dash, N a number
//   above M) is a bridge that a converter wrote into the text: it becomes
//   the record "M-N" holding the text after the prefix, when that is
//   certain: M is a plain number, the text after it is not empty, no
//   verse from M+1 to N is in the chapter, and N lies within the chapter
//   (within its standard verse count, or below a later verse of the
//   chapter). Otherwise the verse is kept as it is and the problem
//   "ice_aktar_sorun_kopru_belirsiz" added with its place. A dash not
//   followed by a number is the text's own punctuation and left alone.
// - The heading of the next psalm at the end of the last verse of a psalm
//   (or of the book before the Psalms): "… forever. Psalm 24 A Psalm by
//   David." at the end of Psalm 23's last verse, "Psalm" (or "Psalms",
//   "Mezmur", any case) with the next psalm's number, then nothing or a
//   title of at most kMaxPsalmTitleChars that begins with a capital or a
//   quotation mark, and a "BOOK II" heading just before it, is taken off.
//   Such a heading anywhere else, or with another number, is the verse's
//   own text and stays.
// - A backtick or an acute accent (U+00B4) standing for an apostrophe
//   ("Yahweh`s") becomes the right single quotation mark ’ that the KJV's
//   own module uses, or the left one ‘ where it opens a quotation (after a
//   space or an opening mark, before a letter): no Bible text uses either
//   sign as itself.
// - A digit 1–9 standing alone between spaces inside a verse, before a
//   capital letter, possibly after an opening quotation mark ("RAB
//   çobanımdır, 2 Eksiğim olmaz.": the line number of a poem's layout) is
//   counted; with digits Mend, when kMinDigitVersesToMend verses or more
//   show one, or with MendAlways, the digit and the spaces around it
//   become a line feed, which the slides show as a line break.
// - A record that covers a verse another record of the chapter covers too
//   ("14-15" beside "15") is reported ("ice_aktar_sorun_ortusuyor"); both
//   are kept.
// names: how references are written in the result.
SourceDamage mend_source_damage(BibleText& text, BookNames names,
                                VerseDigits digits = VerseDigits::Mend);

inline constexpr qsizetype kMaxPsalmTitleChars = 400;

// What of source's damage changes the slides, said first in a report: a
// line naming the source with one note for each kind of mend (digits,
// psalm titles, apostrophes); no key when there is none.
ImportEntry slide_changes(const QString& source, const SourceDamage& damage);

// The details of damage read from source, after the slide changes: the
// bridges with every place, and the first places of each slide change
// (empty when none).
QList<ImportMessage> damage_lines(const QString& source, const SourceDamage& damage);

// The coverage of text's verses (joined).
VerseCoverage coverage_of(const BibleText& text);

// The completeness of coverage (all sources together) against the 66
// books and their standard chapters and verses: one line when complete; a
// New Testament alone or an Old Testament alone said in one line, the
// other testament then not counted missing; books outside the 66 named in
// one line as a deuterocanon; then books missing, chapters missing,
// verses missing inside chapters, and verses (or chapters) beyond the
// standard counts, each a line with its count and a line of at most
// kMaxListedReferences references ("… and N more"). bookName gives the
// name of a book index; otherBookName that of a book outside the 66 by the
// name a source gave it, which it keeps when none is given.
QList<ImportMessage>
completeness_lines(const VerseCoverage& coverage, const std::function<QString(int)>& bookName,
                   const std::function<QString(const QString&)>& otherBookName = {});

// "Yaratılış 1:14-15", "Yaratılış 1:15", "Yaratılış 5" (verse empty).
QString reference_text(const QString& book, long long chapter, const QString& verse);
QString span_text(VerseSpan span);

// One line listing items, at most kMaxListedReferences, then how many more.
ImportMessage listed(const QStringList& items, qsizetype total);
