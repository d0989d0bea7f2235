#pragma once

#include "library/search_corpus.h"
#include "library/song_library.h"

#include <QString>

#include <cstddef>
#include <vector>

// The song search: a song is found when the lower-cased query is in its
// lower-cased title or, failing that, in its lower-cased lyrics.
class SongIndex final {
public:
    // Lower-cases every title and lyrics once; the index keeps no link to
    // the records, whose order its results refer to.
    explicit SongIndex(const std::vector<IlahiKaydi>& songs);

    // Indices into the songs given to the constructor of the first `limit`
    // songs that hold the query, in library order.
    std::vector<std::size_t> find(const QString& rawQuery, std::size_t limit = 50) const;

private:
    SearchCorpus m_corpus;
};
