#include "library/song_index.h"

#include "library/search_text.h"

SongIndex::SongIndex(const std::vector<IlahiKaydi>& songs)
{
    for (const IlahiKaydi& song : songs)
        m_corpus.addRecord({song.title, song.lyrics});
}

std::vector<std::size_t> SongIndex::find(const QString& rawQuery, std::size_t limit) const
{
    return m_corpus.find(search_lower(rawQuery), limit);
}
