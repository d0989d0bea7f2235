#include "library/folding_search.h"

#include "library/search_fold.h"
#include "library/search_text.h"

#include <QByteArray>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

std::string_view bytes_of(const QByteArray& utf8)
{
    return {utf8.constData(), std::size_t(utf8.size())};
}

// The plain rule's records (fewer than limit: all it finds) with the first
// records only the folded rule finds, up to limit in all, in store order.
std::vector<std::size_t> merged(const std::vector<std::size_t>& plain,
                                const std::vector<std::size_t>& foldedOnly, std::size_t limit)
{
    const std::size_t added = std::min(limit - plain.size(), foldedOnly.size());
    std::vector<std::size_t> all;
    all.reserve(plain.size() + added);
    std::merge(plain.begin(), plain.end(), foldedOnly.begin(),
               foldedOnly.begin() + std::ptrdiff_t(added), std::back_inserter(all));
    return all;
}

} // namespace

FoldingSearch::Query::Query(QStringView typed)
    : lowered(search_lower(typed)), folded(search_fold(typed)),
      foldFollowsLowering(fold_follows_lowering(typed))
{
}

void FoldingSearch::reserve(std::size_t records, std::size_t units)
{
    m_lowered.reserve(records, units);
    m_folded.reserve(records, units);
}

void FoldingSearch::addRecord(std::initializer_list<QStringView> fields)
{
    m_lowered.addRecord(fields);
    if (!m_folded.addRecord(fields))
        m_unsure.push_back(size() - 1);
}

void FoldingSearch::addJoinedRecord(
    std::initializer_list<std::initializer_list<QStringView>> fields)
{
    m_lowered.addJoinedRecord(fields);
    if (!m_folded.addJoinedRecord(fields))
        m_unsure.push_back(size() - 1);
}

std::vector<std::size_t> FoldingSearch::find(const Query& query, std::size_t limit) const
{
    if (limit == 0)
        return {};
    const bool foldedAsked = !query.folded.isEmpty() && query.folded.isValidUtf16();
    // The stored texts are valid Unicode: a query holding an unpaired
    // surrogate is in none of them by the plain rule.
    if (!query.lowered.isEmpty() && !query.lowered.isValidUtf16())
        return foldedAsked ? m_folded.find(query.folded, limit) : std::vector<std::size_t>{};
    if (query.lowered.isEmpty() || !foldedAsked)
        return m_lowered.find(query.lowered, limit);

    const QByteArray plain = query.lowered.toUtf8();
    const QByteArray folded = query.folded.toUtf8();
    return query.foldFollowsLowering
               ? findFollowingLowering(bytes_of(plain), bytes_of(folded), limit)
               : findByBothRules(bytes_of(plain), bytes_of(folded), limit);
}

std::vector<std::size_t> FoldingSearch::findFollowingLowering(std::string_view plain,
                                                              std::string_view folded,
                                                              std::size_t limit) const
{
    // Every record the plain rule finds is among those the folded rule
    // finds, or among the unsure ones.
    std::vector<std::size_t> found;
    std::vector<std::size_t> foldedOnly;
    auto unsure = m_unsure.begin();
    for (std::size_t record = m_folded.nextRecordHolding(folded, 0);;
         record = m_folded.nextRecordHolding(folded, record + 1)) {
        for (; unsure != m_unsure.end() && *unsure < record; ++unsure) {
            if (m_lowered.recordHolds(*unsure, plain)) {
                found.push_back(*unsure);
                if (found.size() == limit)
                    return found;
            }
        }
        if (record == size())
            break;
        if (unsure != m_unsure.end() && *unsure == record)
            ++unsure;
        if (m_lowered.recordHolds(record, plain)) {
            found.push_back(record);
            if (found.size() == limit)
                return found;
        } else {
            foldedOnly.push_back(record);
        }
        if (found.size() + foldedOnly.size() >= limit) {
            // Enough records for the result: a later one found by the folded
            // rule alone could only be pushed out again, so the rest of the
            // store only needs the plain rule.
            for (std::size_t next = m_lowered.nextRecordHolding(plain, record + 1); next < size();
                 next = m_lowered.nextRecordHolding(plain, next + 1)) {
                found.push_back(next);
                if (found.size() == limit)
                    return found;
            }
            break;
        }
    }
    return merged(found, foldedOnly, limit);
}

std::vector<std::size_t> FoldingSearch::findByBothRules(std::string_view plain,
                                                        std::string_view folded,
                                                        std::size_t limit) const
{
    std::vector<std::size_t> found;
    for (std::size_t record = m_lowered.nextRecordHolding(plain, 0); record < size();
         record = m_lowered.nextRecordHolding(plain, record + 1)) {
        found.push_back(record);
        if (found.size() == limit)
            return found;
    }
    std::vector<std::size_t> foldedOnly;
    const std::size_t room = limit - found.size();
    for (std::size_t record = m_folded.nextRecordHolding(folded, 0);
         record < size() && foldedOnly.size() < room;
         record = m_folded.nextRecordHolding(folded, record + 1)) {
        if (!std::binary_search(found.begin(), found.end(), record))
            foldedOnly.push_back(record);
    }
    return merged(found, foldedOnly, limit);
}

FoldingSearch::RuleMatches FoldingSearch::findByRule(const Query& query, std::size_t limit) const
{
    RuleMatches matches;
    if (limit == 0)
        return matches;
    const bool foldedAsked = !query.folded.isEmpty() && query.folded.isValidUtf16();
    // As in find(): a query holding an unpaired surrogate is in no stored
    // text by the plain rule, and the empty query is in every one.
    const bool plainAsked = query.lowered.isEmpty() || query.lowered.isValidUtf16();
    if (plainAsked)
        matches.plain = m_lowered.find(query.lowered, limit);
    if (!foldedAsked || query.lowered.isEmpty())
        return matches;
    const QByteArray plain = query.lowered.toUtf8();
    const QByteArray folded = query.folded.toUtf8();
    for (std::size_t record = m_folded.nextRecordHolding(bytes_of(folded), 0);
         record < size() && matches.foldedOnly.size() < limit;
         record = m_folded.nextRecordHolding(bytes_of(folded), record + 1)) {
        if (!plainAsked || !m_lowered.recordHolds(record, bytes_of(plain)))
            matches.foldedOnly.push_back(record);
    }
    return matches;
}
