#pragma once

#include "import/bible/verse_coverage.h"
#include "import/import_report.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

// Numbering differences between translations that are known and
// common, told apart from verses really missing or beyond the standard
// count (the King James Version's, standard_verse_counts.h): where a
// source numbers the standard verses otherwise, the completeness report
// says "numbered as …" for them and counts them neither missing nor
// beyond. Known here:
// - Malachi 4:1-6 as 3:19-24 (the Hebrew numbering, no chapter 4);
// - Joel 2:28-32 as 3:1-5, and Joel 3 as 4;
// - Romans 16:25-27 after 14:23, as 14:24-26;
// - Revelation 12:18 (the first words of 13:1 a verse of their own);
// - 3 John 1:15 (1:14 divided in two);
// - 2 Corinthians 13:12-14 as 13:12-13;
// - a psalm's title counted as its verse 1 (or 1-2), the psalm one or two
//   verses longer (only a psalm that has a title);
// - the verses at a chapter's end counted at the start of the next chapter,
//   or the other way round (Deuteronomy 12:32 as 13:1, Genesis 31:55 as
//   32:1, 1 Kings 4:21-34 as 5:1-14): the chapter so many verses shorter
//   and the next so many longer, both without a gap.
// A difference is taken only when the verses it names are all there and
// the standard ones it replaces are not; anything else in the book is
// reported as it is.

struct Renumbering {
    // One line a difference: "Malachi 4:1-6 numbered as 3:19-24", the
    // titled psalms in one line.
    QList<ImportMessage> items;
    // By chapter: the standard verses the source gives under other numbers
    // (a whole chapter as 1 to kWholeChapter), and the verses beyond the
    // standard count that are those.
    QHash<long long, std::vector<VerseSpan>> elsewhere;
    QHash<long long, std::vector<VerseSpan>> renumbered;
};

inline constexpr long long kWholeChapter = 1'000'000'000;

// The known differences in one of the 66 books (book an index into
// bible_books(), named name in the lines), held its chapters in order.
Renumbering known_renumbering(int book, const QString& name,
                              const std::vector<const VerseCoverage::Chapter*>& held);

// The parts of span that none of the spans of explained covers, in order.
std::vector<VerseSpan> not_explained(VerseSpan span, const std::vector<VerseSpan>& explained);
