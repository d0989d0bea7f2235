#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <vector>

// One stretch of a passage, from a verse to a verse of one book. A verse
// number of 0 stands for a whole chapter: `fromVerse` 0 means "from the
// first verse of fromChapter", `toVerse` 0 "to the last verse of toChapter";
// either both are 0 or neither is. Chapters and verses otherwise count from
// 1, and the end never lies before the start.
struct VerseSpan {
    int fromChapter = 0;
    int fromVerse = 0;
    int toChapter = 0;
    int toVerse = 0;

    bool wholeChapters() const { return fromVerse == 0; }
    friend bool operator==(const VerseSpan&, const VerseSpan&) = default;
};

// A Bible reference as a reader of the text sees it, before the book is
// looked up: the book as written and the stretches in the order written.
struct ScriptureReference {
    QString book;                 // trimmed, as typed: "Yuhanna", "1 yu", "Ps."
    std::vector<VerseSpan> spans; // never empty
};

// A reference lists at most this many items; a longer list is no passage
// that one slide entry should hold (and reading stops there).
inline constexpr std::size_t kMaxReferenceItems = 200;

// Reads a reference written the way churches cite Scripture:
//   a book, then a chapter, optionally ":verse", optionally a range
//   "-verse" or "-chapter:verse", and further items after "," or ";".
// "Yuhanna 3:16", "Yuhanna 3:16-18", "Yuhanna 3:16-4:2", "Mezmur 23",
// "Mezmur 23-24", "Romalılar 8:28,31-39", "1 Korintliler 13", "John 3:16-17;3:21".
// After ",", a bare number is a verse of the chapter just named when that
// item named verses ("8:28,31"), otherwise a chapter ("23,24"); after ";" it
// is always a chapter. The book is letters (with spaces, dots and
// apostrophes between them), optionally led by its number ("1 ", "1.", "1");
// whether it names a book is not decided here. Spaces may stand around
// every separator; "-" may also be an en or em dash, and ":" a full stop
// ("Yuhanna 3.16", "Mezmur 23.1-3").
//
// Nothing is returned when the text does not have that form: no book, no
// chapter, a number of 0 or of more than nine digits, a range that runs
// backwards ("3:18-16") or is left open ("3:16-"), a trailing separator,
// more than kMaxReferenceItems items, or any other character (an emoji, an
// unpaired surrogate). Never fails otherwise; the work is linear in the
// length of the text.
std::optional<ScriptureReference> read_scripture_reference(QStringView text);

// The chapters and verses written back in one standard form: "3:16",
// "3:16-18", "3:16-4:2", "23", "23-24", and items joined by "," when an
// item continues in the chapter where the one before ended with verses
// ("8:28,31-39"), by "; " otherwise ("23; 24", "3:16; 4:2").
QString spans_label(const std::vector<VerseSpan>& spans);
