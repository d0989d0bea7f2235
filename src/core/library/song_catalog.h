#pragma once

#include "library/folding_search.h"
#include "library/song_index.h"
#include "library/song_library.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

// The song library as the window keeps it while the program runs: the
// records sorted by title (sort_by_title's order) and their search, changed
// one song at a time when a song is saved, deleted or brought back, without
// reading the song folder again or indexing the other songs again.
//
// The search gives what a SongIndex made afresh over songs() would give,
// record for record: the songs read at the start keep their index
// (SongIndex), which is asked for a few more results than wanted and whose
// removed records are passed over; the songs added since are searched in a
// small index of their own, all of whose matches are taken; both are
// merged in library order by the rules of FoldingSearch. Each change costs
// one pass over an array of positions (a few microseconds for 20,000 songs)
// and the indexing of the one song added; each removed record costs one
// more result asked of the first index. Meant for the songs one operator
// saves while the program runs (hundreds, not the whole library). Never
// fails.
class SongCatalog final {
public:
    explicit SongCatalog(std::vector<IlahiKaydi> songs);

    const std::vector<IlahiKaydi>& songs() const { return m_songs; }

    // Positions in songs() of the first `limit` songs the query finds, in
    // library order (SongIndex::find()).
    std::vector<std::size_t> find(const QString& rawQuery, std::size_t limit = 50) const;

    // Puts song in its place by title, after the songs of an equal title
    // (as a stable sort of the folder would place a file read last); gives
    // its position.
    std::size_t insert(IlahiKaydi song);
    // Removes the song at position (nothing when out of range).
    void remove(std::size_t position);

    // The position of the song read from the file fileName (in the song
    // folder), or -1.
    qsizetype positionOfFile(const QString& fileName) const;
    // The position of the first song of this title and these lyrics, or -1.
    qsizetype positionOf(const QString& title, const QString& lyrics) const;

private:
    // Where a song's search record is: in the first index, or in the index
    // of songs added since.
    struct Record {
        bool added = false;
        std::size_t index = 0;
    };

    std::vector<IlahiKaydi> m_songs;
    std::vector<Record> m_recordOf; // parallel to m_songs
    SongIndex m_first;
    FoldingSearch m_added;
    // Where each record now stands in m_songs; -1 once removed.
    std::vector<std::ptrdiff_t> m_firstAt;
    std::vector<std::ptrdiff_t> m_addedAt;
    std::size_t m_firstRemoved = 0;
    bool m_changed = false;
};
