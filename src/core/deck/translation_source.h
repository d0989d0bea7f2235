#pragma once

#include "deck/bilingual_slides.h"
#include "library/two_translations.h"

// The two translations of a verse entry from the verse stores: the entry's
// title read as a reference and found in the first store, its text the
// one that passage gives there (an entry edited by hand, or found in the
// second store alone, keeps to its own text), each verse paired with the
// second's by TranslationMatch. Places of the first that the second lacks
// keep their first text alone; a passage of two or more verses numbers the
// second's verses as the first's are ("16 For God so loved"). Nothing when
// no verse of the entry has a second text. Keeps a reference to the stores,
// which must outlive it.
class StoreBilingualSource final : public BilingualSource {
public:
    explicit StoreBilingualSource(const TwoTranslations& stores) : m_stores(stores) {}
    std::optional<BilingualVerse> verse(const WorkspaceEntry& entry) const override;

private:
    const TwoTranslations& m_stores;
};
