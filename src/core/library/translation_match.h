#pragma once

#include "library/verse_store.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// How far two translations agree, in verses: a bridge "14-15" counts each
// verse it covers, and a record whose place cannot be read counts one in
// its own translation's column.
struct TranslationAgreement {
    long long both = 0;       // verses both translations hold
    long long onlyFirst = 0;  // verses the first holds and the second lacks
    long long onlySecond = 0; // the other way round
    // Places where one translation joins verses that the other gives apart
    // ("14-15" against "14" and "15"), and the first of them as the first
    // translation names it ("Genesis 1:14-15").
    long long joinedOrSplit = 0;
    QString firstJoinedOrSplit;
    // Psalms whose title one translation counts as verse 1 (or 1 and 2),
    // and the first of them as the first translation names its chapter
    // ("Psalms 51").
    long long titledPsalms = 0;
    QString firstTitledPsalm;
    long long pairedPlaces = 0;   // places (sets of records) both hold
    long long sameTextPlaces = 0; // of those, the places whose texts are equal
};

// Pairs the verses of two translations, each a verse store as loaded.
//
// A record's place is its book, chapter and verse. The book is one of the
// 66 when its `kitap` is the English or the Turkish name, or another
// spelling, of one of them (compared in book_name_key() form: "John",
// "Yuhanna", "1.Yuhanna", "Psalm"); any other `kitap` is a book of its own
// and meets only the same name in the other store. The chapter is a whole
// number from 1 up or a string of ASCII digits; the verse the same or a
// bridge "14-15" (also with an en dash), whose end does not lie before its
// start. A record with no such place is paired with nothing.
//
// Records of a chapter whose verses overlap, across both translations and
// within one, form one place: "14-15" in one and "14" and "15" in the other
// are one place of three records, shown together. A place only one
// translation holds is shown from that one alone.
//
// Psalm titles: when, in a psalm, both translations hold every verse from 1
// to their last and one counts one or two verses more, the longer one is
// taken to count the title as its first verse(s); its verses after the
// title are paired with the shorter's from verse 1, and its title verses
// stand alone.
//
// Never fails. Time is that of sorting the records of both; memory a few
// words per record. The stores are only read while constructing.
class TranslationMatch final {
public:
    TranslationMatch(const std::vector<AyetKaydi>& first, const std::vector<AyetKaydi>& second);

    // The records of the second translation at the place of record
    // `firstRecord` of the first, in verse order; empty when the second
    // holds none of it (or the index is out of range).
    std::span<const std::uint32_t> second_for(std::size_t firstRecord) const;
    // The records of the first at the place of record `secondRecord` of the
    // second.
    std::span<const std::uint32_t> first_for(std::size_t secondRecord) const;

    const TranslationAgreement& agreement() const { return m_agreement; }

    // True when the two hold at least one place together and every such
    // place has the same text in both: one translation given twice.
    bool same_translation() const
    {
        return m_agreement.pairedPlaces > 0 &&
               m_agreement.sameTextPlaces == m_agreement.pairedPlaces;
    }

private:
    struct Place {
        std::uint32_t firstBegin = 0; // into m_firstRecords
        std::uint32_t firstCount = 0;
        std::uint32_t secondBegin = 0; // into m_secondRecords
        std::uint32_t secondCount = 0;
    };
    static constexpr std::uint32_t kNoPlace = UINT32_MAX;

    std::vector<Place> m_places;
    std::vector<std::uint32_t> m_firstRecords;
    std::vector<std::uint32_t> m_secondRecords;
    std::vector<std::uint32_t> m_placeOfFirst;  // per first record
    std::vector<std::uint32_t> m_placeOfSecond; // per second record
    TranslationAgreement m_agreement;
};
