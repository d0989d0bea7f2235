/*
 * Keeps the verses of a set of records as spans per chapter and answers which of them are held.
 * Each accepted record becomes a span filed under one 64-bit key of book and chapter, with a
 * second hash giving the chapter back from its key. Added spans lie in the order they came until
 * join() sorts and fuses them, which covers_any(), last_verse() and the left side of overlap()
 * rely on. chapters() and merge() join what they hand out or touch themselves.
 */
#include "import/bible/verse_coverage.h"

#include "import/bible/deuterocanon.h"

#include <algorithm>

namespace {

// The books of the canon hold the indexes 0 to 65, so a number given to another book cannot meet
// one of theirs.
constexpr int kFirstOtherBook = 66;

// Qt reads "+5" as 5, so the sign is refused by hand; "-5" and "0" fall to the test for 1, and a
// number too long for 64 bits leaves ok false.
std::optional<long long> plain_number(QStringView text)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok || value < 1 || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return value;
}

// Works in place: the write position kept never passes the span being read, so nothing is
// overwritten before it is seen. 1-3, 4-6 and 9-9 become 1-6 and 9-9, since 4 follows straight on
// 3.
void join_spans(std::vector<VerseSpan>& spans)
{
    std::sort(spans.begin(), spans.end(),
              [](const VerseSpan& a, const VerseSpan& b) { return a.first < b.first; });
    std::size_t kept = 0;
    for (const VerseSpan& span : spans) {
        // A span may lie wholly inside the one before, so the larger end wins: 1-10 followed by
        // 3-5 stays 1-10.
        if (kept > 0 && span.first <= spans[kept - 1].last + 1)
            spans[kept - 1].last = std::max(spans[kept - 1].last, span.last);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
}

} // namespace

std::optional<VerseSpan> verse_span(const AyetKaydi::Number& verse)
{
    if (const auto* value = std::get_if<long long>(&verse))
        return *value >= 1 ? std::optional<VerseSpan>(VerseSpan{*value, *value}) : std::nullopt;
    const QString& text = std::get<QString>(verse);
    qsizetype dash = text.indexOf(QLatin1Char('-'));
    // The en dash is looked for only when the text has no hyphen.
    if (dash < 0)
        dash = text.indexOf(QChar(0x2013)); // en dash
    if (dash < 0) {
        const auto single = plain_number(text);
        return single ? std::optional<VerseSpan>(VerseSpan{*single, *single}) : std::nullopt;
    }
    // In "14-15" the dash is at 2, leaving "14" and "15". A text such as "-5" has nothing before
    // its dash and "1-2-3" has "2-3" after it, so both give no span, as does a falling range like
    // "15-14".
    const auto first = plain_number(QStringView(text).left(dash));
    const auto last = plain_number(QStringView(text).mid(dash + 1));
    if (!first || !last || *last < *first)
        return std::nullopt;
    return VerseSpan{*first, *last};
}

namespace {

// A book outside the 66 by what it is: a deuterocanonical book by its OSIS
// id, however a source spells it ("Tob", "TOB", "Tobit"), as the verse file
// names it alike; any other by its own name.
QString other_book_key(const QString& name)
{
    const BibleBook* known = deuterocanon_book(name);
    return known ? known->osis.toString() : name;
}

} // namespace

// The book fills the upper 32 bits and the chapter the lower 32, so sorting the keys sorts by book
// and then by chapter. A book outside the canon that was not added yields 0 here; a question does
// not register it.
quint64 VerseCoverage::key_of(const ChapterRef& chapter) const
{
    const int book =
        chapter.book >= 0 ? chapter.book : m_otherBooks.value(other_book_key(chapter.bookName), -1);
    if (book < 0)
        return 0; // no chapter has key 0: chapter numbers start at 1
    return (quint64(book) << 32) | quint64(chapter.chapter);
}

quint64 VerseCoverage::key_for_adding(const ChapterRef& chapter)
{
    // The name must be registered before key_of() runs, or that would answer 0. The first such
    // book gets 66, the next 67.
    if (chapter.book < 0) {
        const QString other = other_book_key(chapter.bookName);
        if (!m_otherBooks.contains(other))
            m_otherBooks.insert(other, kFirstOtherBook + int(m_otherBooks.size()));
    }
    const quint64 key = key_of(chapter);
    // The first reference stays, so a book met under several spellings is reported by the earliest
    // one.
    if (!m_refs.contains(key))
        m_refs.insert(key, chapter);
    return key;
}

bool VerseCoverage::add(int book, const QString& bookName, const AyetKaydi::Number& chapter,
                        const AyetKaydi::Number& verse)
{
    const auto* chapterNumber = std::get_if<long long>(&chapter);
    const auto span = verse_span(verse);
    // Chapter numbers past 32 bits do not come from the readers (nine digits at most).
    if (!chapterNumber || *chapterNumber < 1 || *chapterNumber > 0xffffffffLL || !span)
        return false;
    // The name is cleared for a book with an index, as the index alone tells it apart.
    const ChapterRef ref{book, book >= 0 ? QString() : bookName, *chapterNumber};
    m_chapters[key_for_adding(ref)].push_back(*span);
    return true;
}

void VerseCoverage::join()
{
    for (auto it = m_chapters.begin(); it != m_chapters.end(); ++it)
        join_spans(it.value());
}

// The pointer leads into the hash, so it holds only until m_chapters next changes.
const std::vector<VerseSpan>* VerseCoverage::spans_of(const ChapterRef& chapter) const
{
    const auto found = m_chapters.constFind(key_of(chapter));
    return found == m_chapters.constEnd() ? nullptr : &found.value();
}

bool VerseCoverage::covers_any(const ChapterRef& chapter, VerseSpan span) const
{
    const std::vector<VerseSpan>* spans = spans_of(chapter);
    // The search finds the first held span that does not end before span.first; if that one starts
    // after span.last, no later one can meet it. With 1-5 and 10-12 held, 6-9 finds 10-12 and
    // fails, as 10 is past 9.
    if (!spans)
        return false;
    // Joined spans are disjoint and sorted, so their last verses rise too.
    const auto found =
        std::lower_bound(spans->begin(), spans->end(), span.first,
                         [](const VerseSpan& held, long long verse) { return held.last < verse; });
    return found != spans->end() && found->first <= span.last;
}

long long VerseCoverage::last_verse(const ChapterRef& chapter) const
{
    const std::vector<VerseSpan>* spans = spans_of(chapter);
    return spans && !spans->empty() ? spans->back().last : 0;
}

CoverageOverlap VerseCoverage::overlap(const VerseCoverage& other) const
{
    CoverageOverlap result;
    for (const Chapter& chapter : other.chapters()) {
        const std::vector<VerseSpan>* mine = spans_of(chapter.ref);
        if (!mine)
            continue;
        // Both lists are sorted and disjoint: one walk along the two.
        auto a = mine->begin();
        auto b = chapter.spans.begin();
        while (a != mine->end() && b != chapter.spans.end()) {
            const long long from = std::max(a->first, b->first);
            const long long to = std::min(a->last, b->last);
            if (from <= to) {
                // A count still at 0 marks the first meeting, and the chapters come in key order,
                // so this is the earliest shared verse. 3-8 against 5-10 gives from 5, to 8 and 4
                // verses.
                if (result.verses == 0) {
                    result.chapter = chapter.ref;
                    result.firstVerse = from;
                }
                result.verses += to - from + 1;
            }
            // The span that ends first can meet nothing more, while the other may still reach into
            // the next one.
            if (a->last < b->last)
                ++a;
            else
                ++b;
        }
    }
    return result;
}

std::vector<VerseCoverage::Chapter> VerseCoverage::chapters() const
{
    std::vector<Chapter> out;
    out.reserve(std::size_t(m_chapters.size()));
    // A QHash has no order of its own, so the keys are sorted to give the canonical one.
    std::vector<quint64> keys(m_chapters.keyBegin(), m_chapters.keyEnd());
    std::sort(keys.begin(), keys.end());
    for (const quint64 key : keys) {
        Chapter chapter{m_refs.value(key), m_chapters.value(key)};
        // The joining is done on the copy, so the result is joined even when join() was not
        // called.
        join_spans(chapter.spans);
        out.push_back(std::move(chapter));
    }
    return out;
}

void VerseCoverage::merge(const VerseCoverage& other)
{
    for (auto it = other.m_chapters.constBegin(); it != other.m_chapters.constEnd(); ++it) {
        // Keys cannot be carried over, because 66 may stand for different books in the two
        // objects. The chapter reference is looked up and given a key of this object.
        std::vector<VerseSpan>& spans = m_chapters[key_for_adding(other.m_refs.value(it.key()))];
        spans.insert(spans.end(), it.value().begin(), it.value().end());
        join_spans(spans);
    }
}
