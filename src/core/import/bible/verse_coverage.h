#pragma once

#include "library/verse_store.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// Which verses of which chapters a set of verse records covers, a range
// record ("14-15") covering each verse from its first number to its last.
// Books are the indexes into bible_books(); a book outside the 66 is told
// apart by its name. Memory grows with the records, never with the width
// of a range, so a record "1-999999999" costs one entry.
struct VerseSpan {
    long long first = 0;
    long long last = 0;
};

// The first and last verse a record's number covers: 16 gives 16 to 16,
// "14-15" gives 14 to 15; a number of no such form gives nothing.
std::optional<VerseSpan> verse_span(const AyetKaydi::Number& verse);

// A chapter: book (an index, or -1 with its name) and number.
struct ChapterRef {
    int book = -1;
    QString bookName; // only for a book outside the 66
    long long chapter = 0;
};

// Where two coverages meet: how many verses both hold, and the first of
// them (in canonical order; books outside the 66 after, in the order met).
struct CoverageOverlap {
    long long verses = 0;
    ChapterRef chapter;
    long long firstVerse = 0;
};

class VerseCoverage final {
public:
    // Adds a record; false when chapter is not a plain number or verse
    // gives no span (nothing is added). Call join() before the questions
    // below.
    bool add(int book, const QString& bookName, const AyetKaydi::Number& chapter,
             const AyetKaydi::Number& verse);
    void join(); // sorts each chapter's spans, joining those that overlap or touch

    // Whether any verse of span in chapter is held.
    bool covers_any(const ChapterRef& chapter, VerseSpan span) const;
    // The highest verse held in chapter, 0 for none.
    long long last_verse(const ChapterRef& chapter) const;
    CoverageOverlap overlap(const VerseCoverage& other) const;

    // The chapters held in canonical order, each with its joined spans.
    struct Chapter {
        ChapterRef ref;
        std::vector<VerseSpan> spans;
    };
    std::vector<Chapter> chapters() const;

    // Everything other holds, added to this (joined).
    void merge(const VerseCoverage& other);

    bool empty() const { return m_chapters.isEmpty(); }

private:
    quint64 key_of(const ChapterRef& chapter) const;
    quint64 key_for_adding(const ChapterRef& chapter);
    const std::vector<VerseSpan>* spans_of(const ChapterRef& chapter) const;

    QHash<quint64, std::vector<VerseSpan>> m_chapters;
    QHash<quint64, ChapterRef> m_refs;
    QHash<QString, int> m_otherBooks; // other_book_key() of a book outside the 66 → 66, 67, …
};
