/*
 * Keeps a title-sorted song list and two search indexes in step while songs come and go. Records
 * in the indexes never move or disappear here; two position arrays translate a record number into
 * its current place in the list, and m_recordOf translates back. Insert and remove update the list
 * and these arrays together, and a search reads its results through them, so a change to one must
 * be matched in the others.
 */
#include "library/song_catalog.h"

#include <algorithm>
#include <iterator>
#include <utility>

// m_first is built from the member m_songs, not the moved-from parameter, which relies on m_songs
// being declared before it.
SongCatalog::SongCatalog(std::vector<IlahiKaydi> songs)
    : m_songs(std::move(songs)), m_first(m_songs)
{
    m_recordOf.reserve(m_songs.size());
    m_firstAt.reserve(m_songs.size());
    for (std::size_t i = 0; i < m_songs.size(); ++i) {
        m_recordOf.push_back({false, i});
        m_firstAt.push_back(std::ptrdiff_t(i));
    }
}

std::vector<std::size_t> SongCatalog::find(const QString& rawQuery, std::size_t limit) const
{
    // Until the first change, record numbers equal positions, so the index's answer needs no
    // translation.
    if (!m_changed)
        return m_first.find(rawQuery, limit);
    if (limit == 0)
        return {};
    const FoldingSearch::Query query(rawQuery);
    // Removed records still match and take up results: with limit 50 and 3 removed, asking for 53
    // leaves 50 live ones if there are that many.
    const FoldingSearch::RuleMatches first =
        m_first.search().findByRule(query, limit + m_firstRemoved);
    // The added songs' records are in the order they were added, not in
    // library order, so the first of them by record are not the first by
    // title: every one found is taken (they are few).
    const FoldingSearch::RuleMatches added = m_added.findByRule(query, m_added.size());

    // Each list in library order, the removed records left out: the first
    // index keeps its records in library order, the added ones are sorted.
    const auto positions = [](const std::vector<std::size_t>& records,
                              const std::vector<std::ptrdiff_t>& at) {
        std::vector<std::size_t> found;
        found.reserve(records.size());
        for (const std::size_t record : records)
            if (at[record] >= 0)
                found.push_back(std::size_t(at[record]));
        return found;
    };
    const auto both = [&](const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
        std::vector<std::size_t> sortedB = positions(b, m_addedAt);
        std::sort(sortedB.begin(), sortedB.end());
        const std::vector<std::size_t> inA = positions(a, m_firstAt);
        std::vector<std::size_t> all;
        all.reserve(inA.size() + sortedB.size());
        std::merge(inA.begin(), inA.end(), sortedB.begin(), sortedB.end(), std::back_inserter(all));
        return all;
    };
    std::vector<std::size_t> plain = both(first.plain, added.plain);
    if (plain.size() >= limit) {
        plain.resize(limit);
        return plain;
    }
    // Plain matches take the limit first and folded ones fill the rest. With limit 5, plain 2, 9,
    // 30 and folded 4, 7, 12 give 2, 4, 7, 9, 30.
    std::vector<std::size_t> foldedOnly = both(first.foldedOnly, added.foldedOnly);
    foldedOnly.resize(std::min(foldedOnly.size(), limit - plain.size()));
    std::vector<std::size_t> all;
    all.reserve(plain.size() + foldedOnly.size());
    std::merge(plain.begin(), plain.end(), foldedOnly.begin(), foldedOnly.end(),
               std::back_inserter(all));
    return all;
}

std::size_t SongCatalog::insert(IlahiKaydi song)
{
    const auto place = std::upper_bound(m_songs.begin(), m_songs.end(), song.title,
                                        [](const QString& title, const IlahiKaydi& other) {
                                            return code_point_less(title, other.title);
                                        });
    const std::size_t position = std::size_t(place - m_songs.begin());
    // Shifting comes before the new position is appended, or the new entry would be moved too. For
    // position 3, entries 2, 3, 5 become 2, 4, 6; a removed record's -1 stays below every
    // position.
    for (std::ptrdiff_t& at : m_firstAt)
        if (at >= std::ptrdiff_t(position))
            ++at;
    for (std::ptrdiff_t& at : m_addedAt)
        if (at >= std::ptrdiff_t(position))
            ++at;
    // The texts are indexed before song is moved into the list below.
    m_added.addRecord({song.title, song.lyrics, song.title2, song.lyrics2});
    m_addedAt.push_back(std::ptrdiff_t(position));
    m_recordOf.insert(m_recordOf.begin() + std::ptrdiff_t(position), {true, m_added.size() - 1});
    m_songs.insert(place, std::move(song));
    m_changed = true;
    return position;
}

void SongCatalog::remove(std::size_t position)
{
    if (position >= m_songs.size())
        return;
    // Copied, since the entry is erased further down.
    const Record record = m_recordOf[position];
    if (record.added) {
        m_addedAt[record.index] = -1;
    } else {
        m_firstAt[record.index] = -1;
        ++m_firstRemoved;
    }
    for (std::ptrdiff_t& at : m_firstAt)
        if (at > std::ptrdiff_t(position))
            --at;
    for (std::ptrdiff_t& at : m_addedAt)
        if (at > std::ptrdiff_t(position))
            --at;
    m_recordOf.erase(m_recordOf.begin() + std::ptrdiff_t(position));
    m_songs.erase(m_songs.begin() + std::ptrdiff_t(position));
    m_changed = true;
}

qsizetype SongCatalog::positionOfFile(const QString& fileName) const
{
    // An empty name would otherwise match a song whose fileName was never set.
    if (fileName.isEmpty())
        return -1;
    const auto found = std::find_if(m_songs.begin(), m_songs.end(), [&](const IlahiKaydi& song) {
        return song.fileName == fileName;
    });
    return found == m_songs.end() ? -1 : qsizetype(found - m_songs.begin());
}

qsizetype SongCatalog::positionOf(const QString& title, const QString& lyrics) const
{
    // Equal titles stand together in the sorted list, so the scan can stop at the first different
    // title.
    auto it = std::lower_bound(m_songs.begin(), m_songs.end(), title,
                               [](const IlahiKaydi& song, const QString& wanted) {
                                   return code_point_less(song.title, wanted);
                               });
    for (; it != m_songs.end() && it->title == title; ++it)
        if (it->lyrics == lyrics)
            return qsizetype(it - m_songs.begin());
    return -1;
}
