/*
 * Resolves a typed Bible reference to records of the verse store and describes what the store
 * lacks of it. The constructor gathers book names and verse places, then sorts both, because
 * findName(), find() and findGaps() rely on binary searches. A lookup goes from the text to a
 * book, from the book to its places, and from those to record indices in a Passage. text() and
 * numbered_text() read the records again through m_verses, so a Passage is only good with the
 * index that made it.
 */
#include "library/passage_index.h"

#include "library/bible_books.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr int kMinimumPrefixLetters = 2;

// How a numbered passage names a verse: "16", or "14-15" for a bridge.
QString range_text(std::pair<int, int> range)
{
    QString text = QString::number(range.first);
    if (range.second != range.first)
        text += QLatin1Char('-') + QString::number(range.second);
    return text;
}

// Spaces and digits are left out so that a book number does not help a short beginning along: "1
// yu" counts 2 letters, "1 y" only 1.
qsizetype letter_count(const QString& key)
{
    return std::count_if(key.begin(), key.end(),
                         [](QChar c) { return c != QLatin1Char(' ') && !c.isDigit(); });
}

} // namespace

PassageIndex::PassageIndex(const std::vector<AyetKaydi>& verses) : m_verses(&verses)
{
    const auto books = bible_books();
    // The table's books take the first indices, so that i here and spelling.book below can be used
    // directly as indices into m_books.
    m_books.resize(books.size());
    for (int i = 0; i < int(books.size()); ++i) {
        for (const QStringView name : {books[i].english, books[i].turkish})
            m_names.push_back({book_name_key(name), name.toString(), i, true});
    }
    for (const BookSpelling& spelling : book_spellings())
        m_names.push_back(
            {book_name_key(spelling.name), spelling.name.toString(), spelling.book, false});

    // Must run before the sort, since it appends names of books the table does not know, and
    // findName() needs those in key order too.
    collectPlaces(verses);

    // Equal keys name one book (the table's names are checked for that);
    // the main name of a key comes first.
    std::stable_sort(m_names.begin(), m_names.end(), [](const Name& a, const Name& b) {
        // main is compared crosswise because false sorts before true: swapping the sides puts a
        // main name ahead of a further spelling with the same key.
        return std::tie(a.key, b.main) < std::tie(b.key, a.main);
    });
    for (Book& book : m_books) {
        // The sort must be stable: places that compare equal stay in store order, which lets
        // std::unique keep the earliest record. A bridge 14-15 and a lone 15 differ in first, so
        // both stay.
        std::stable_sort(
            book.places.begin(), book.places.end(), [](const Place& a, const Place& b) {
                return std::tie(a.chapter, a.first, a.last) < std::tie(b.chapter, b.first, b.last);
            });
        // The first record of a verse, in store order, is the one kept.
        const auto end =
            std::unique(book.places.begin(), book.places.end(), [](const Place& a, const Place& b) {
                return a.chapter == b.chapter && a.first == b.first && a.last == b.last;
            });
        book.places.erase(end, book.places.end());
    }
}

void PassageIndex::collectPlaces(const std::vector<AyetKaydi>& verses)
{
    // m_names is not sorted yet, so names are found through this hash while the records are read.
    QHash<QString, int> bookOfKey;
    for (const Name& name : m_names)
        bookOfKey.insert(name.key, name.book);

    // Verse files keep a book's verses together, so the last name met is
    // nearly always the next one's too.
    QHash<QString, int> bookOfKitap;
    const QString* lastKitap = nullptr;
    int lastBook = -1;
    for (std::size_t record = 0; record < verses.size(); ++record) {
        const AyetKaydi& verse = verses[record];
        if (!lastKitap || verse.kitap != *lastKitap) {
            auto known = bookOfKitap.constFind(verse.kitap);
            if (known == bookOfKitap.constEnd()) {
                const QString key = book_name_key(verse.kitap);
                // -1 stands for a name with an empty key. It is remembered like a real book, so
                // further records with that name are passed over without folding it again.
                int book = -1;
                if (!key.isEmpty()) {
                    book = bookOfKey.value(key, -1);
                    if (book < 0) {
                        // A book the table does not know goes by its own name.
                        book = int(m_books.size());
                        m_books.push_back({});
                        m_names.push_back({key, verse.kitap, book, true});
                        // Entering the key lets a later spelling that folds to the same key join
                        // this book instead of opening another.
                        bookOfKey.insert(key, book);
                    }
                    if (m_books[std::size_t(book)].storeName.isEmpty())
                        m_books[std::size_t(book)].storeName = verse.kitap;
                }
                known = bookOfKitap.insert(verse.kitap, book);
            }
            lastKitap = &verse.kitap;
            lastBook = *known;
        }
        if (lastBook < 0)
            continue;
        const auto chapter = record_number(verse.bolum);
        const auto range = record_verse_range(verse.ayet);
        if (chapter && range) {
            Book& book = m_books[std::size_t(lastBook)];
            book.places.push_back({*chapter, range->first, range->second, std::uint32_t(record)});
            // A lone verse adds 0 and a bridge 14-15 adds 1. find() steps back by this width, so a
            // value too small would make it miss bridges.
            book.widestBridge = std::max(book.widestBridge, range->second - range->first);
        }
    }
}

const PassageIndex::Name* PassageIndex::findName(const QString& key, bool& ambiguous) const
{
    ambiguous = false;
    if (key.isEmpty())
        return nullptr;
    // In sorted order the keys that begin with key stand together from this point on, so one
    // search serves both the exact match and the walk over beginnings.
    auto it = std::lower_bound(m_names.begin(), m_names.end(), key,
                               [](const Name& name, const QString& k) { return name.key < k; });
    // A whole name wins even when it also begins the name of another book, and it has no minimum
    // length.
    if (it != m_names.end() && it->key == key)
        return &*it;
    if (letter_count(key) < kMinimumPrefixLetters)
        return nullptr;
    const Name* chosen = nullptr;
    for (; it != m_names.end() && it->key.startsWith(key); ++it) {
        if (chosen && it->book != chosen->book) {
            ambiguous = true;
            return nullptr; // the beginning fits more than one book
        }
        // Several names of one book may fit; a main name replaces a further spelling, so that the
        // label shows the former.
        if (!chosen || (!chosen->main && it->main))
            chosen = &*it;
    }
    return chosen;
}

Passage PassageIndex::find(QStringView text) const
{
    Passage passage;
    const auto reference = read_scripture_reference(text);
    if (!reference)
        return passage;
    bool ambiguous = false;
    const Name* name = findName(book_name_key(reference->book), ambiguous);
    if (!name) {
        // An ambiguous beginning leaves unknownBook empty, which keeps the hint from calling the
        // name unknown.
        if (!ambiguous)
            passage.unknownBook = reference->book;
        return passage;
    }

    const Book& book = m_books[std::size_t(name->book)];
    // Set before the verses are looked up, because NotFound and TooLong results show the label
    // too.
    passage.label = (book.storeName.isEmpty() ? name->shown : book.storeName) + QLatin1Char(' ') +
                    spans_label(reference->spans);
    // Shared by all items of the reference, so in "3:16-18, 17" verse 17 is taken once, at its
    // first place.
    std::vector<bool> taken(book.places.size());
    for (const VerseSpan& span : reference->spans) {
        // Pairs compare by chapter first and verse second, so 3:16 to 4:2 is one unbroken range.
        // INT_MAX as the last verse takes in the whole of the final chapter.
        const auto from = std::make_pair(span.fromChapter, span.fromVerse);
        const auto to =
            std::make_pair(span.toChapter, span.wholeChapters() ? INT_MAX : span.toVerse);
        // A bridge that covers the first verse asked for starts at most
        // widestBridge verses before it, in the same chapter.
        const auto start = std::make_pair(span.fromChapter, span.fromVerse - book.widestBridge);
        auto it = std::lower_bound(book.places.begin(), book.places.end(), start,
                                   [](const Place& place, const std::pair<int, int>& at) {
                                       return std::make_pair(place.chapter, place.first) < at;
                                   });
        for (; it != book.places.end() && std::make_pair(it->chapter, it->first) <= to; ++it) {
            // Drops what the step back let in too early. For 3:15 with widestBridge 1 the walk
            // starts at 3:14: a lone 14 ends before 15 and is skipped, a bridge 14-15 reaches it
            // and is taken.
            if (std::make_pair(it->chapter, it->last) < from)
                continue;
            const auto position = std::size_t(it - book.places.begin());
            if (taken[position])
                continue;
            taken[position] = true;
            passage.verses.push_back(it->record);
            // Exactly kMaxVerses records are still allowed; the next one ends the search, and the
            // list is emptied so that no partial passage gets out.
            if (passage.verses.size() > kMaxVerses) {
                passage.verses.clear();
                passage.status = Passage::Status::TooLong;
                return passage;
            }
        }
    }
    if (passage.verses.empty()) {
        passage.status = Passage::Status::NotFound;
        return passage;
    }
    passage.status = Passage::Status::Found;
    for (const VerseSpan& span : reference->spans)
        findGaps(book.places, span, passage);
    // The record's own label replaces the typed form: asking for 8:39 where the store has a bridge
    // 8:38-39 shows the bridge.
    if (passage.verses.size() == 1)
        passage.label = reference_label((*m_verses)[passage.verses.front()]);
    return passage;
}

namespace {

void note_gap(std::vector<VerseSpan>& list, bool& more, const VerseSpan& gap)
{
    // Overlapping items of a list can report the same gap twice; the repeat must neither be listed
    // nor set more.
    if (std::find(list.begin(), list.end(), gap) != list.end())
        return;
    if (list.size() < Passage::kMaxListedGaps)
        list.push_back(gap);
    else
        more = true;
}

VerseSpan whole_chapters(int from, int to)
{
    // Verse 0 at both ends marks a span of whole chapters.
    return {from, 0, to, 0};
}

VerseSpan verses_of(int chapter, int from, int to)
{
    return {chapter, from, chapter, to};
}

} // namespace

// Walks the places of span in order, as find() took them, and notes what
// lies between them. The end of a chapter is not known (the store may
// hold fewer verses than another translation), so only a verse before a
// held one, or before the end the reference names, counts as missing.
void PassageIndex::findGaps(const std::vector<Place>& places, const VerseSpan& span,
                            Passage& passage) const
{
    const bool whole = span.wholeChapters();
    const auto missing = [&](const VerseSpan& gap) {
        note_gap(passage.missing, passage.moreMissing, gap);
    };
    int chapter = span.fromChapter;
    // expected is the next verse not yet accounted for. Asked for 8:36-39 with 36 and a bridge
    // 38-39 held, it goes from 36 to 37, verse 37 is noted as missing, and it ends at 40, past the
    // range.
    int expected = whole ? 1 : span.fromVerse;
    bool seen = false; // a place of chapter was met
    const auto closeChapter = [&](int next) {
        // The chapters after chapter up to next hold nothing.
        if (!seen)
            missing(whole_chapters(chapter, chapter));
        if (next > chapter + 1)
            missing(whole_chapters(chapter + 1, next - 1));
    };
    // Starts at the chapter's first place, not at fromVerse, so that seen also learns of a chapter
    // held only by earlier verses.
    auto it = std::lower_bound(places.begin(), places.end(), span.fromChapter,
                               [](const Place& place, int c) { return place.chapter < c; });
    for (; it != places.end() && it->chapter <= span.toChapter; ++it) {
        // Leaves before chapter is moved on, so a last chapter whose held verses all lie past the
        // range is handled after the loop.
        if (!whole && it->chapter == span.toChapter && it->first > span.toVerse)
            break;
        if (it->chapter != chapter) {
            closeChapter(it->chapter);
            chapter = it->chapter;
            expected = 1;
            seen = false;
        }
        if (!whole && chapter == span.fromChapter && it->last < span.fromVerse) {
            seen = true;
            continue;
        }
        seen = true;
        if (it->first > expected)
            missing(verses_of(chapter, expected, it->first - 1));
        // The maximum matters when records overlap: after a bridge 14-17, a lone 15 would
        // otherwise pull expected back from 18 to 16 and report false gaps.
        expected = std::max(expected, it->last + 1);
        if (it->last > it->first)
            note_gap(passage.joined, passage.moreJoined, verses_of(chapter, it->first, it->last));
    }
    if (whole) {
        // One past the last chapter makes closeChapter() count that chapter too: for chapters 3-5
        // with only 3 held, it notes 4-5.
        if (!seen || chapter < span.toChapter)
            closeChapter(span.toChapter + 1);
        return;
    }
    // The walk ended before the last chapter. For 3:16-4:2 with nothing held of 4:1-2, expected
    // restarts at 1 and the test below notes 4:1-2.
    if (chapter < span.toChapter) {
        closeChapter(span.toChapter);
        chapter = span.toChapter;
        expected = 1;
        seen = false;
    }
    if (expected <= span.toVerse)
        missing(verses_of(chapter, expected, span.toVerse));
}

QString PassageIndex::text(const Passage& passage) const
{
    QString joined;
    for (std::size_t i = 0; i < passage.verses.size(); ++i) {
        if (i > 0)
            joined += QLatin1Char('\n');
        joined += (*m_verses)[passage.verses[i]].metin;
    }
    return joined;
}

QString PassageIndex::numbered_text(const Passage& passage) const
{
    if (passage.verses.size() < 2)
        return text(passage);
    QString joined;
    std::optional<int> lastChapter;
    for (const std::size_t record : passage.verses) {
        const AyetKaydi& verse = (*m_verses)[record];
        // Only records with whole chapter numbers and verses or bridges are indexed.
        const int chapter = record_number(verse.bolum).value_or(0);
        const auto range = record_verse_range(verse.ayet).value_or(std::make_pair(0, 0));
        if (lastChapter)
            joined += QLatin1Char('\n');
        // The first verse never gets a chapter, as the label names it. A passage 3:36-4:1 gives
        // lines starting "36 " and "4:1 ".
        if (lastChapter && *lastChapter != chapter)
            joined += QString::number(chapter) + QLatin1Char(':');
        joined += range_text(range) + QLatin1Char(' ') + verse.metin;
        lastChapter = chapter;
    }
    return joined;
}
