#pragma once

#include "library/folding_search.h"
#include "library/verse_store.h"

#include <QString>

#include <cstddef>
#include <vector>

// The verse search: a verse is found when the lower-cased query is in its
// lower-cased reference label or, failing that, in its lower-cased text; or
// when the folded query is in its folded label or text (FoldingSearch gives
// how the two are merged: every verse the first rule finds is kept, in
// place). A query of fewer than two code points after lower-casing finds
// nothing; one of fewer than two after folding ("İ" folds to "i") finds
// only what the first rule finds.
class VerseIndex final {
public:
    // Lower-cases and folds every reference label and text once; the index
    // keeps no link to the records, whose order its results refer to.
    explicit VerseIndex(const std::vector<AyetKaydi>& verses);

    // Indices into the verses given to the constructor of the first `limit`
    // verses that hold the query, in store order.
    std::vector<std::size_t> find(const QString& rawQuery, std::size_t limit = 50) const;

    static constexpr qsizetype kMinimumQueryLength = 2; // code points, after lower-casing

    const FoldingSearch& search() const { return m_search; }

private:
    FoldingSearch m_search;
};
