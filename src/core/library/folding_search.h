#pragma once

#include "library/search_corpus.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <initializer_list>
#include <vector>

// A store's search by two rules at once. The plain rule: the query, lower-
// cased by search_lower(), is contained in a field lower-cased the same way
// (code points, no normalisation). The folded rule: the query folded by
// search_fold() is contained in a field folded the same way, so that "isa"
// finds "İsa" and "coban" finds "Çoban". A record is found when either rule
// finds it.
//
// The result keeps the plain rule's result whole and in place: it is the
// first `limit` records that the plain rule finds, and when these are fewer
// than `limit` (so they are all the records it finds), the records that
// only the folded rule finds are added, the first of them in store order,
// up to `limit` in all; everything in store order. So a query whose plain
// result was already `limit` long gives exactly that result.
//
// Both texts are made once, when a record is added; a search scans the
// folded text once and looks for the plain match only in the records it
// finds there, which is enough for a query and records made of characters
// for which fold_follows_lowering() holds. The records that are not are
// listed and looked at one by one; a query that is not is searched by both
// rules one after the other.
class FoldingSearch final {
public:
    // A query as typed, lower-cased and folded.
    struct Query {
        explicit Query(QStringView typed);

        QString lowered;
        // Empty when the folded rule is not to be asked (an empty fold, as of
        // a query of combining marks only, is contained in every text).
        QString folded;
        bool foldFollowsLowering;
    };

    // See SearchCorpus::reserve().
    void reserve(std::size_t records, std::size_t units);

    void addRecord(std::initializer_list<QStringView> fields);
    void addJoinedRecord(std::initializer_list<std::initializer_list<QStringView>> fields);

    // Indices of the records found, as described above. The empty query
    // (lowered) finds every record; a query holding an unpaired surrogate
    // finds none by either rule.
    std::vector<std::size_t> find(const Query& query, std::size_t limit) const;

    // The records each rule finds, apart: the first `limit` that the plain
    // rule finds, and the first `limit` that only the folded rule finds,
    // each in store order. find() gives what these merge into; a store
    // searched in pieces merges the pieces' lists the same way.
    struct RuleMatches {
        std::vector<std::size_t> plain;
        std::vector<std::size_t> foldedOnly;
    };
    RuleMatches findByRule(const Query& query, std::size_t limit) const;

    std::size_t size() const { return m_lowered.size(); }

    // The bytes of search text held, plain and folded.
    std::size_t loweredBytes() const { return m_lowered.textBytes(); }
    std::size_t foldedBytes() const { return m_folded.textBytes(); }

private:
    std::vector<std::size_t> findFollowingLowering(std::string_view plain, std::string_view folded,
                                                   std::size_t limit) const;
    std::vector<std::size_t> findByBothRules(std::string_view plain, std::string_view folded,
                                             std::size_t limit) const;

    SearchCorpus m_lowered{SearchCorpus::Form::Lowered};
    SearchCorpus m_folded{SearchCorpus::Form::Folded};
    // Records whose plain match need not be a folded one, in order.
    std::vector<std::size_t> m_unsure;
};
