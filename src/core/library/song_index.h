#pragma once

#include "library/folding_search.h"
#include "library/song_library.h"

#include <QString>

#include <cstddef>
#include <vector>

// The song search: a song is found when the lower-cased query is in its
// lower-cased title or, failing that, in its lower-cased lyrics; or when the
// folded query is in its folded title or lyrics (FoldingSearch gives how
// the two are merged: every song the first rule finds is kept, in place).
class SongIndex final {
public:
    // Lower-cases and folds every title and lyrics once (a second
    // language's title and lyrics too: its words find the song); the index keeps no
    // link to the records, whose order its results refer to.
    explicit SongIndex(const std::vector<IlahiKaydi>& songs);

    // Indices into the songs given to the constructor of the first `limit`
    // songs that hold the query, in library order.
    std::vector<std::size_t> find(const QString& rawQuery, std::size_t limit = 50) const;

    const FoldingSearch& search() const { return m_search; }

private:
    FoldingSearch m_search;
};
