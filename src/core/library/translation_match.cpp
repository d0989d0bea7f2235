/*
 * Groups the records of two verse stores into places, so that a record of either leads to the
 * other's records for the same verses. The constructor does the work: add_entries() puts both
 * stores into one list, which is sorted and walked a chapter at a time. A psalm's verses may first
 * be shifted, then overlapping entries are swept into one Place. A Place is a pair of slices into
 * the two record lists, and m_placeOfFirst and m_placeOfSecond lead from a record to its Place.
 * The agreement figures are summed on the same walk.
 */
#include "library/translation_match.h"

#include "library/bible_books.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

constexpr int kPsalms = 18; // index of Psalms in bible_books()
constexpr int kMaxTitleVerses = 2;

// Books by the compared form of every name the table knows; a name it does
// not know gets a number of its own from 66 up, the same in both stores.
class BookKeys final {
public:
    BookKeys()
    {
        const auto books = bible_books();
        for (std::size_t i = 0; i < books.size(); ++i) {
            keep(books[i].english, int(i));
            keep(books[i].turkish, int(i));
        }
        for (const BookSpelling& spelling : book_spellings())
            keep(spelling.name, spelling.book);
        // Numbers for unknown names start past the table's own, so such a name cannot fall
        // together with a listed book. It must follow the keep() calls only in value, since they
        // insert indexes and never use m_next.
        m_next = int(books.size());
    }

    int book_of(const QString& kitap)
    {
        // A run of records with the same spelling builds its key and searches the hash once.
        if (kitap == m_lastName)
            return m_lastBook;
        const QString key = book_name_key(kitap);
        auto found = m_keys.constFind(key);
        if (found == m_keys.constEnd())
            found = m_keys.insert(key, m_next++);
        m_lastName = kitap;
        m_lastBook = found.value();
        return m_lastBook;
    }

private:
    // The first book to claim a key keeps it: a later spelling with the same compared form does
    // not move the key to another book.
    void keep(QStringView name, int book)
    {
        const QString key = book_name_key(name);
        if (!m_keys.contains(key))
            m_keys.insert(key, book);
    }

    QHash<QString, int> m_keys;
    int m_next = 0;
    QString m_lastName;
    int m_lastBook = -1;
};

// One placed record of either store. `second` tells the store and `record` is the index there, so
// both sides can be sorted in one list. With the book in the high half of `chapter`, one
// comparison orders by book and then by chapter.
struct Entry {
    quint64 chapter; // book << 32 | chapter
    int first;
    int last;
    bool second;
    std::uint32_t record;
};

// Sorts by chapter and first verse, as the sweep into places needs. On a tie the first translation
// comes before the second, then store order decides; no two entries compare equal, so the result
// does not depend on std::sort being unstable.
bool by_place(const Entry& a, const Entry& b)
{
    if (a.chapter != b.chapter)
        return a.chapter < b.chapter;
    if (a.first != b.first)
        return a.first < b.first;
    if (a.second != b.second)
        return !a.second;
    return a.record < b.record;
}

// Both stores must go through the same BookKeys, or a name outside the table would get unrelated
// numbers in the two. Records without a readable chapter or verse go to `unplaced` and never reach
// the sweep, so their place stays kNoPlace.
void add_entries(const std::vector<AyetKaydi>& verses, bool second, BookKeys& books,
                 std::vector<Entry>& entries, std::vector<std::uint32_t>& unplaced)
{
    for (std::size_t i = 0; i < verses.size(); ++i) {
        const AyetKaydi& verse = verses[i];
        const auto chapter = record_number(verse.bolum);
        const auto range = record_verse_range(verse.ayet);
        if (!chapter || !range) {
            unplaced.push_back(std::uint32_t(i));
            continue;
        }
        const quint64 book = quint64(books.book_of(verse.kitap));
        entries.push_back({book << 32 | quint64(*chapter), range->first, range->second, second,
                           std::uint32_t(i)});
    }
}

// The highest verse the entries of one side cover when together they hold
// every verse from 1 to it, else 0.
int complete_last(std::span<const Entry> chapter, bool second)
{
    int reached = 0;
    for (const Entry& e : chapter) { // sorted by first verse
        if (e.second != second)
            continue;
        // A gap: 1, 2-3, 4 reaches 4, but with 1 and 3 the entry 3 lies beyond 1 + 1 and the
        // answer is 0. A side that starts at verse 2 or has no entries gives 0 as well.
        if (e.first > reached + 1)
            return 0;
        reached = std::max(reached, e.last);
    }
    return reached;
}

// Verses covered by sorted, possibly overlapping ranges.
using Ranges = std::vector<std::pair<int, int>>;

// Merges ranges that overlap or touch, so 14 and 15 become 14-15. The result is sorted and
// disjoint, which width() and common_width() need to count a verse once.
Ranges joined(Ranges ranges)
{
    std::sort(ranges.begin(), ranges.end());
    Ranges out;
    for (const auto& r : ranges) {
        if (!out.empty() && r.first <= out.back().second + 1)
            out.back().second = std::max(out.back().second, r.second);
        else
            out.push_back(r);
    }
    return out;
}

long long width(const Ranges& ranges)
{
    long long total = 0;
    for (const auto& r : ranges)
        total += (long long)r.second - r.first + 1;
    return total;
}

long long common_width(const Ranges& a, const Ranges& b)
{
    long long total = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const int low = std::max(a[i].first, b[j].first);
        const int high = std::min(a[i].second, b[j].second);
        if (low <= high)
            total += (long long)high - low + 1;
        // The range that ends first can meet nothing further on the other side, so that side moves
        // on.
        if (a[i].second < b[j].second)
            ++i;
        else
            ++j;
    }
    return total;
}

// Puts the texts on separate lines, so a bridge with its verses on one line does not equal the
// same words split over two records.
QString place_text(std::span<const std::uint32_t> records, const std::vector<AyetKaydi>& verses)
{
    QString text;
    for (const std::uint32_t r : records) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += verses[r].metin;
    }
    return text;
}

} // namespace

TranslationMatch::TranslationMatch(const std::vector<AyetKaydi>& first,
                                   const std::vector<AyetKaydi>& second)
    : m_placeOfFirst(first.size(), kNoPlace), m_placeOfSecond(second.size(), kNoPlace)
{
    BookKeys books;
    std::vector<Entry> entries;
    entries.reserve(first.size() + second.size());
    std::vector<std::uint32_t> unplacedFirst;
    std::vector<std::uint32_t> unplacedSecond;
    add_entries(first, false, books, entries, unplacedFirst);
    add_entries(second, true, books, entries, unplacedSecond);
    // Unplaced records are counted here, one each, because the walk below sees placed entries
    // only.
    m_agreement.onlyFirst += (long long)unplacedFirst.size();
    m_agreement.onlySecond += (long long)unplacedSecond.size();
    std::sort(entries.begin(), entries.end(), by_place);

    for (std::size_t begin = 0; begin < entries.size();) {
        std::size_t end = begin;
        while (end < entries.size() && entries[end].chapter == entries[begin].chapter)
            ++end;
        // A view into entries, not a copy: the psalm shift and second sort below change the list
        // itself.
        const std::span<Entry> chapter(entries.data() + begin, end - begin);
        begin = end;

        if (chapter.front().chapter >> 32 == quint64(kPsalms)) {
            const int lastFirst = complete_last(chapter, false);
            const int lastSecond = complete_last(chapter, true);
            const int more = lastFirst - lastSecond;
            // Both sides must be without gaps, since otherwise a differing last verse could come
            // from missing verses. With last verses 19 and 21, `more` is -2: the second
            // translation is the longer and its verses move down by 2, so its 3 becomes 1 and its
            // 1 and 2 become -1 and 0.
            if (lastFirst > 0 && lastSecond > 0 && more != 0 && std::abs(more) <= kMaxTitleVerses) {
                const bool longer = more < 0; // the side that counts the title
                const int title = std::abs(more);
                for (Entry& e : chapter) {
                    if (e.second != longer)
                        continue;
                    // Title verses go below verse 1, where nothing meets them.
                    e.first -= title;
                    e.last -= title;
                }
                // The shift moved one side only, so the two are no longer in order together, and
                // the sweep relies on that order.
                std::sort(chapter.begin(), chapter.end(), by_place);
                if (m_agreement.titledPsalms++ == 0) {
                    // Always finds an entry, because lastFirst above 0 means the first translation
                    // has verses here.
                    const auto ofFirst = std::find_if(chapter.begin(), chapter.end(),
                                                      [](const Entry& e) { return !e.second; });
                    m_agreement.firstTitledPsalm =
                        first[ofFirst->record].kitap + QLatin1Char(' ') +
                        QString::number(quint32(chapter.front().chapter));
                }
            }
        }

        for (std::size_t i = 0; i < chapter.size();) {
            std::size_t j = i;
            int reach = chapter[i].last;
            // Extends the place while the next entry starts within the verses reached so far. With
            // 14-15, 14 and 15 the reach stays 15 and all three join; an entry at 16 starts the
            // next place. Touching ranges alone do not join.
            while (j + 1 < chapter.size() && chapter[j + 1].first <= reach)
                reach = std::max(reach, chapter[++j].last);
            Place place;
            place.firstBegin = std::uint32_t(m_firstRecords.size());
            place.secondBegin = std::uint32_t(m_secondRecords.size());
            Ranges firstRanges;
            Ranges secondRanges;
            const auto placeIndex = std::uint32_t(m_places.size());
            for (std::size_t k = i; k <= j; ++k) {
                const Entry& e = chapter[k];
                if (e.second) {
                    m_secondRecords.push_back(e.record);
                    m_placeOfSecond[e.record] = placeIndex;
                    secondRanges.emplace_back(e.first, e.last);
                } else {
                    m_firstRecords.push_back(e.record);
                    m_placeOfFirst[e.record] = placeIndex;
                    firstRanges.emplace_back(e.first, e.last);
                }
            }
            place.firstCount = std::uint32_t(m_firstRecords.size()) - place.firstBegin;
            place.secondCount = std::uint32_t(m_secondRecords.size()) - place.secondBegin;
            m_places.push_back(place);
            // Advanced before the `continue` below, which would otherwise repeat the same place
            // forever.
            i = j + 1;

            // joined() works on copies; the unjoined ranges are still needed below to tell a
            // bridge from separate verses.
            const Ranges firstJoined = joined(firstRanges);
            const Ranges secondJoined = joined(secondRanges);
            const long long both = common_width(firstJoined, secondJoined);
            m_agreement.both += both;
            m_agreement.onlyFirst += width(firstJoined) - both;
            m_agreement.onlySecond += width(secondJoined) - both;
            if (place.firstCount == 0 || place.secondCount == 0)
                continue;
            ++m_agreement.pairedPlaces;
            // A verse given twice in one translation is no versification.
            for (Ranges* ranges : {&firstRanges, &secondRanges}) {
                std::sort(ranges->begin(), ranges->end());
                ranges->erase(std::unique(ranges->begin(), ranges->end()), ranges->end());
            }
            // Compares how the verses are divided: 14-15 against 14 and 15 differs, though both
            // cover the same verses. Both counts are above zero here, so firstBegin names a real
            // record.
            if (firstRanges != secondRanges && m_agreement.joinedOrSplit++ == 0)
                m_agreement.firstJoinedOrSplit =
                    reference_label(first[m_firstRecords[place.firstBegin]]);
            const std::span<const std::uint32_t> a(m_firstRecords.data() + place.firstBegin,
                                                   place.firstCount);
            const std::span<const std::uint32_t> b(m_secondRecords.data() + place.secondBegin,
                                                   place.secondCount);
            if (place_text(a, first) == place_text(b, second))
                ++m_agreement.sameTextPlaces;
        }
    }
}

std::span<const std::uint32_t> TranslationMatch::second_for(std::size_t firstRecord) const
{
    if (firstRecord >= m_placeOfFirst.size() || m_placeOfFirst[firstRecord] == kNoPlace)
        return {};
    const Place& place = m_places[m_placeOfFirst[firstRecord]];
    // The span points into this object's own list and is valid only while the object lives. A
    // place the second translation lacks has a count of 0 and gives an empty span.
    return {m_secondRecords.data() + place.secondBegin, place.secondCount};
}

std::span<const std::uint32_t> TranslationMatch::first_for(std::size_t secondRecord) const
{
    if (secondRecord >= m_placeOfSecond.size() || m_placeOfSecond[secondRecord] == kNoPlace)
        return {};
    const Place& place = m_places[m_placeOfSecond[secondRecord]];
    return {m_firstRecords.data() + place.firstBegin, place.firstCount};
}
