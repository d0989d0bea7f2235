#pragma once

#include "library/search_corpus.h"
#include "library/verse_store.h"

#include <QString>

#include <cstddef>
#include <vector>

// The verse search: a verse is found when the lower-cased query is in its
// lower-cased reference label or, failing that, in its lower-cased text.
// A query of fewer than two code points after lower-casing finds nothing.
class VerseIndex final {
public:
    // Lower-cases every reference label and text once; the index keeps no
    // link to the records, whose order its results refer to.
    explicit VerseIndex(const std::vector<AyetKaydi>& verses);

    // Indices into the verses given to the constructor of the first `limit`
    // verses that hold the query, in store order.
    std::vector<std::size_t> find(const QString& rawQuery, std::size_t limit = 50) const;

    static constexpr qsizetype kMinimumQueryLength = 2; // code points, after lower-casing

private:
    SearchCorpus m_corpus;
};
