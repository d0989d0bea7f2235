/*
 * Recognises where a source numbers verses differently from the standard counts, so that such
 * verses need not pass for missing or surplus ones. known_renumbering() wraps the held chapters in
 * a Book, runs the rule for that book if there is one, then looks for moved chapter boundaries in
 * every book but the Psalms. Each rule that matches adds a message and two kinds of spans:
 * "elsewhere" for standard numbers whose text stands under other numbers, and "renumbered" for
 * numbers of the source that the standard lacks. not_explained() then takes such spans away from a
 * range and gives what is left.
 */
#include "import/bible/versification.h"

#include "import/bible/standard_verse_counts.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Places among the 66 books counted from 0, so Revelation, the last, is 65.
constexpr int kJoel = 28;
constexpr int kMalachi = 38;
constexpr int kPsalms = 18;
constexpr int kRomans = 44;
constexpr int kSecondCorinthians = 46;
constexpr int kThirdJohn = 63;
constexpr int kRevelation = 65;
// A chapter boundary moved by more verses than this is no known difference.
constexpr long long kMaxShiftedVerses = 20;
// A psalm's title counts as one verse or two.
constexpr long long kMaxTitleVerses = 2;

// The standard counts and the held verses of one book side by side. It keeps pointers to the
// chapters' span lists, so the chapters passed in must outlive it.
class Book final {
public:
    Book(int book, const QString& name, const std::vector<const VerseCoverage::Chapter*>& held)
        : m_counts(standard_verse_counts(book)), m_name(name)
    {
        for (const VerseCoverage::Chapter* chapter : held)
            m_held.insert(chapter->ref.chapter, &chapter->spans);
    }

    // Gives 0 for a chapter the standard does not have, such as Joel 4.
    long long standard(long long chapter) const
    {
        return chapter >= 1 && chapter <= qsizetype(m_counts.size())
                   ? m_counts[std::size_t(chapter - 1)]
                   : 0;
    }
    long long chapters() const { return qsizetype(m_counts.size()); }
    bool holds(long long chapter) const { return m_held.contains(chapter); }
    // Takes the end of the last span, which is the highest verse only because the spans are sorted
    // and joined. A chapter that is not held gives 0.
    long long last(long long chapter) const
    {
        const auto* spans = m_held.value(chapter);
        return spans && !spans->empty() ? spans->back().last : 0;
    }
    // Whether every verse from first to last is held.
    bool complete(long long chapter, long long first, long long last) const
    {
        const auto* spans = m_held.value(chapter);
        if (!spans)
            return false;
        // One span must contain the whole range. This is enough because touching spans were
        // joined: 1-10 and 11-20 have become 1-20.
        return std::any_of(spans->begin(), spans->end(), [&](const VerseSpan& span) {
            return span.first <= first && span.last >= last;
        });
    }
    // Unlike complete(), one shared verse is enough.
    bool holds_any(long long chapter, long long first, long long last) const
    {
        const auto* spans = m_held.value(chapter);
        if (!spans)
            return false;
        return std::any_of(spans->begin(), spans->end(), [&](const VerseSpan& span) {
            return span.first <= last && span.last >= first;
        });
    }

    // "Malachi 4:1-6" and "3:19-24" in one item.
    void numbered_as(Renumbering& out, const QString& standard, const QString& source) const
    {
        out.items << ImportMessage{QStringLiteral("ice_aktar_numara_olarak"),
                                   {m_name + QLatin1Char(' ') + standard, source}};
    }

private:
    std::span<const std::uint8_t> m_counts;
    QString m_name;
    QHash<long long, const std::vector<VerseSpan>*> m_held;
};

// A single verse is written without a range: "12:18", not "12:18-18".
QString place(long long chapter, long long first, long long last)
{
    QString text = QString::number(chapter) + QLatin1Char(':') + QString::number(first);
    if (last != first)
        text += QLatin1Char('-') + QString::number(last);
    return text;
}

// "12:32-13:18": from a verse of one chapter to a verse of the next.
QString across(long long chapter, long long first, long long last)
{
    return QString::number(chapter) + QLatin1Char(':') + QString::number(first) + QLatin1Char('-') +
           QString::number(chapter + 1) + QLatin1Char(':') + QString::number(last);
}

// Spans are appended in the order the rules find them; not_explained() does the sorting.
void explain(QHash<long long, std::vector<VerseSpan>>& list, long long chapter, long long first,
             long long last)
{
    list[chapter].push_back({first, last});
}

void malachi(const Book& b, Renumbering& out)
{
    // A source that has a chapter 4 follows the standard here. Chapter 3 must end at exactly 24,
    // that is, its 18 standard verses and the 6 of chapter 4.
    if (b.holds(4) || !b.complete(3, 19, 24) || b.last(3) != 24)
        return;
    b.numbered_as(out, QStringLiteral("4:1-6"), QStringLiteral("3:19-24"));
    explain(out.renumbered, 3, 19, 24);
    explain(out.elsewhere, 4, 1, kWholeChapter);
}

void joel(const Book& b, Renumbering& out)
{
    // All three chapters must have the exact shape of the four-chapter numbering; a partly held
    // book is not explained by this rule.
    if (b.last(2) != 27 || !b.complete(3, 1, 5) || b.last(3) != 5 || !b.complete(4, 1, 21) ||
        b.last(4) != 21)
        return;
    b.numbered_as(out, QStringLiteral("2:28-32"), QStringLiteral("3:1-5"));
    b.numbered_as(out, QStringLiteral("3:1-21"), QStringLiteral("4:1-21"));
    explain(out.elsewhere, 2, 28, 32);
    // Chapter 3 has 21 verses in the standard but 5 here, so 3:6-21 would look missing. 3:1-5
    // exist in both numberings and need no entry.
    explain(out.elsewhere, 3, 6, 21);
    explain(out.renumbered, 4, 1, 21);
}

void romans(const Book& b, Renumbering& out)
{
    // If any of 16:25-27 is held as well, the verses were not simply moved, and nothing is
    // explained.
    if (!b.complete(14, 24, 26) || b.last(14) != 26 || b.holds_any(16, 25, 27))
        return;
    b.numbered_as(out, QStringLiteral("16:25-27"), QStringLiteral("14:24-26"));
    explain(out.renumbered, 14, 24, 26);
    explain(out.elsewhere, 16, 25, 27);
}

// A verse of its own where the standard has one verse more: "Revelation
// 13:1" as "12:18-13:1", "3 John 1:14" as "1:14-15".
void divided(const Book& b, Renumbering& out, long long chapter, const QString& standard,
             const QString& source)
{
    // Revelation 12 has 17 standard verses, so verse 18 is looked for; 3 John has 14, so 15. No
    // standard number goes unused, so nothing is added to "elsewhere".
    const long long extra = b.standard(chapter) + 1;
    if (b.last(chapter) != extra || !b.complete(chapter, extra, extra))
        return;
    b.numbered_as(out, standard, source);
    explain(out.renumbered, chapter, extra, extra);
}

void second_corinthians(const Book& b, Renumbering& out)
{
    // The source ends one verse early because two verses were joined: with 1 to 13 all held, only
    // the number 13:14 has no verse of its own.
    if (b.last(13) != 13 || !b.complete(13, 1, 13))
        return;
    b.numbered_as(out, QStringLiteral("13:12-14"), QStringLiteral("13:12-13"));
    explain(out.elsewhere, 13, 14, 14);
}

// The psalms without a title in the Hebrew text and the King James
// Version: none of them can count one as a verse.
constexpr int kUntitledPsalms[] = {1,   2,   10,  33,  43,  71,  91,  93,  94,  95,  96,  97,
                                   99,  104, 105, 106, 107, 111, 112, 113, 114, 115, 116, 117,
                                   118, 119, 135, 136, 137, 146, 147, 148, 149, 150};

void psalm_titles(const Book& b, const QString& name, Renumbering& out)
{
    QStringList psalms;
    for (long long psalm = 1; psalm <= b.chapters(); ++psalm) {
        if (std::find(std::begin(kUntitledPsalms), std::end(kUntitledPsalms), psalm) !=
            std::end(kUntitledPsalms))
            continue;
        // Psalm 3 has 8 standard verses; a source that counts its title has 9, so title is 1 and
        // verse 9 is explained. Psalm 51 goes from 19 to 21, so title is 2 and verses 20-21 are
        // explained.
        const long long title = b.last(psalm) - b.standard(psalm);
        // With a gap in the psalm the surplus is no sure sign of a counted title, so the psalm is
        // left unexplained.
        if (title < 1 || title > kMaxTitleVerses || !b.complete(psalm, 1, b.last(psalm)))
            continue;
        psalms << QString::number(psalm);
        explain(out.renumbered, psalm, b.standard(psalm) + 1, b.last(psalm));
    }
    if (psalms.isEmpty())
        return;
    const qsizetype count = psalms.size();
    // At most ten psalms are named, while the count tells them all: twelve give ten numbers, ",
    // ..." and 12.
    QString listed = psalms.mid(0, 10).join(QStringLiteral(", "));
    if (count > 10)
        listed += QStringLiteral(", ...");
    out.items << ImportMessage{QStringLiteral("ice_aktar_numara_baslik"),
                               {name + QLatin1Char(' ') + listed, QString::number(count)}};
}

bool explained_in(const Renumbering& out, long long chapter)
{
    return out.elsewhere.contains(chapter) || out.renumbered.contains(chapter);
}

// Verses at one chapter's end counted in the next, or the other way round.
void moved_boundaries(const Book& b, Renumbering& out)
{
    for (long long chapter = 1; chapter < b.chapters(); ++chapter) {
        const long long next = chapter + 1;
        // Chapters that a book's own rule has already explained are left alone, so no verse is
        // explained twice.
        if (explained_in(out, chapter) || explained_in(out, next))
            continue;
        // What one chapter lacks the next must have too many, so that the sum stays the same.
        // Jonah 1 with 16 verses for 17 and Jonah 2 with 11 for 10 give 1 and 1. Both chapters
        // must also be held without gaps, or a missing verse could pass for a moved one.
        const long long shorter = b.standard(chapter) - b.last(chapter);
        const long long longer = b.last(next) - b.standard(next);
        if (shorter != longer || shorter == 0 || std::abs(shorter) > kMaxShiftedVerses ||
            !b.complete(chapter, 1, b.last(chapter)) || !b.complete(next, 1, b.last(next)))
            continue;
        if (shorter > 0) {
            // The chapter's last verses open the next chapter.
            b.numbered_as(out, across(chapter, b.last(chapter) + 1, b.standard(next)),
                          place(next, 1, b.last(next)));
            // For Jonah, 1:17 is elsewhere and 2:11 is renumbered; the message sets 1:17-2:10
            // against 2:1-11.
            explain(out.elsewhere, chapter, b.last(chapter) + 1, b.standard(chapter));
            explain(out.renumbered, next, b.standard(next) + 1, b.last(next));
        } else {
            // The next chapter's first verses close this one.
            b.numbered_as(out, place(next, 1, b.standard(next)),
                          across(chapter, b.standard(chapter) + 1, b.last(next)));
            // Job 40 with 32 verses for 24 and Job 41 with 26 for 34 give -8 twice: 40:25-32 are
            // renumbered and 41:27-34 are elsewhere.
            explain(out.renumbered, chapter, b.standard(chapter) + 1, b.last(chapter));
            explain(out.elsewhere, next, b.last(next) + 1, b.standard(next));
        }
        ++chapter; // the next chapter is spoken for
    }
}

} // namespace

Renumbering known_renumbering(int book, const QString& name,
                              const std::vector<const VerseCoverage::Chapter*>& held)
{
    Renumbering out;
    const Book b(book, name, held);
    // The book's own rule runs before moved_boundaries(), which passes over the chapters it has
    // entered.
    switch (book) {
    case kMalachi:
        malachi(b, out);
        break;
    case kJoel:
        joel(b, out);
        break;
    case kRomans:
        romans(b, out);
        break;
    case kRevelation:
        divided(b, out, 12, QStringLiteral("13:1"), QStringLiteral("12:18-13:1"));
        break;
    case kThirdJohn:
        divided(b, out, 1, QStringLiteral("1:14"), QStringLiteral("1:14-15"));
        break;
    case kSecondCorinthians:
        second_corinthians(b, out);
        break;
    case kPsalms:
        psalm_titles(b, name, out);
        break;
    default:
        break;
    }
    // Each psalm stands by itself, and a difference in its length is weighed as a counted title
    // instead.
    if (book != kPsalms)
        moved_boundaries(b, out);
    return out;
}

// Gives the parts of span that no explained span covers, in ascending order. For 1-20 with 15-16
// and 5-8 explained, the result is 1-4, 9-14 and 17-20.
std::vector<VerseSpan> not_explained(VerseSpan span, const std::vector<VerseSpan>& explained)
{
    std::vector<VerseSpan> sorted = explained;
    std::sort(sorted.begin(), sorted.end(),
              [](const VerseSpan& a, const VerseSpan& b) { return a.first < b.first; });
    std::vector<VerseSpan> left;
    long long from = span.first;
    for (const VerseSpan& part : sorted) {
        if (part.last < from || part.first > span.last)
            continue;
        if (part.first > from)
            left.push_back({from, part.first - 1});
        // The maximum keeps from moving forward when explained spans overlap or one lies inside
        // another.
        from = std::max(from, part.last + 1);
        if (from > span.last)
            return left;
    }
    if (from <= span.last)
        left.push_back({from, span.last});
    return left;
}
