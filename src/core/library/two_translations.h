#pragma once

#include "library/passage_index.h"
#include "library/translation_match.h"
#include "library/verse_index.h"
#include "library/verse_store.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <vector>

// The verse stores the window searches: the first translation and, when
// the data folder holds one, the second. Built once after both are loaded;
// it keeps pointers to the stores, which must outlive it unchanged.
//
// Records of both are named by one number: a record of the first by its
// index, a record of the second by the first's size plus its index.
//
// The verse search (VerseIndex's rules) goes through both texts: the
// first's matches in store order, then those of the second at a place
// where none of the first's matches stands (TranslationMatch's places), so
// that a verse both hold is listed once, from the first, and one only the
// second holds, or whose second text alone matches, under the second's own
// reference. At most `limit` in all; the first's matches come first.
//
// A reference ("John 3:16", "Yuhanna 3:16") is read by PassageIndex, which
// knows the books by either language's names, so either language finds the
// verse in either store. It is looked up in the first; only when the first
// holds none of its verses is it looked up in the second.
//
// With an empty second store everything is the first's alone, as a
// VerseIndex and PassageIndex of the first give it. Never fails.
//
// The second store's indexes and the pairing are built at their first use
// (the first search or reference looked up), not with the object, so that
// a second translation adds to the program's start little more than its
// reading; that first use costs about what the first's indexes cost. Not
// for use from more than one thread.
class TwoTranslations final {
public:
    TwoTranslations(const std::vector<AyetKaydi>& first, const std::vector<AyetKaydi>& second);

    bool hasSecond() const { return !m_second->empty(); }
    std::size_t size() const { return m_first->size() + m_second->size(); }
    std::size_t firstSize() const { return m_first->size(); }
    bool isSecond(std::size_t record) const { return record >= m_first->size(); }
    // The record named by `record` (below size()).
    const AyetKaydi& record(std::size_t record) const;

    std::vector<std::size_t> find(const QString& query, std::size_t limit = 50) const;

    struct FoundPassage {
        Passage passage;
        bool second = false; // its verses are the second store's
    };
    FoundPassage findPassage(QStringView text) const;
    // The index that found it, for its title and text.
    const PassageIndex& passages(bool second) const;

    // Present only when there is a second store.
    const TranslationMatch* match() const;

private:
    void buildSecond() const;

    const std::vector<AyetKaydi>* m_first;
    const std::vector<AyetKaydi>* m_second;
    VerseIndex m_firstIndex;
    PassageIndex m_firstPassages;
    mutable std::optional<VerseIndex> m_secondIndex;
    mutable std::optional<PassageIndex> m_secondPassages;
    mutable std::optional<TranslationMatch> m_match;
};
