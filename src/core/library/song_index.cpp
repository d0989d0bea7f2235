/*
 * Feeds each song's four texts to the folding search as one record and passes queries on to it.
 */
#include "library/song_index.h"

SongIndex::SongIndex(const std::vector<IlahiKaydi>& songs)
{
    std::size_t units = 0;
    for (const IlahiKaydi& song : songs)
        units += std::size_t(song.title.size() + song.lyrics.size() + song.title2.size() +
                             song.lyrics2.size());
    m_search.reserve(songs.size(), units);
    // No song is skipped, so a record's number is its song's index.
    for (const IlahiKaydi& song : songs)
        m_search.addRecord({song.title, song.lyrics, song.title2, song.lyrics2});
}

std::vector<std::size_t> SongIndex::find(const QString& rawQuery, std::size_t limit) const
{
    return m_search.find(FoldingSearch::Query(rawQuery), limit);
}
