/*
 * Answers searches and references over two verse stores as if they were one. The first store's
 * indexes are built with the object; lookups call buildSecond(), which adds the second's indexes
 * and the pairing once. find() uses the pairing to drop repeated verses, while findPassage() turns
 * to the second store only after the first finds nothing.
 */
#include "library/two_translations.h"

#include <algorithm>
#include <unordered_set>

TwoTranslations::TwoTranslations(const std::vector<AyetKaydi>& first,
                                 const std::vector<AyetKaydi>& second)
    : m_first(&first), m_second(&second), m_firstIndex(first), m_firstPassages(first)
{
}

void TwoTranslations::buildSecond() const
{
    // m_match is built last, so its presence means the two indexes exist too. With an empty second
    // store all three stay unset, which callers test for.
    if (m_match || m_second->empty())
        return;
    m_secondIndex.emplace(*m_second);
    m_secondPassages.emplace(*m_second);
    m_match.emplace(*m_first, *m_second);
}

const PassageIndex& TwoTranslations::passages(bool second) const
{
    buildSecond();
    return second && m_secondPassages ? *m_secondPassages : m_firstPassages;
}

const TranslationMatch* TwoTranslations::match() const
{
    buildSecond();
    return m_match ? &*m_match : nullptr;
}

const AyetKaydi& TwoTranslations::record(std::size_t record) const
{
    // With 100 records in the first store, number 103 is record 3 of the second.
    return isSecond(record) ? (*m_second)[record - m_first->size()] : (*m_first)[record];
}

std::vector<std::size_t> TwoTranslations::find(const QString& query, std::size_t limit) const
{
    std::vector<std::size_t> found = m_firstIndex.find(query, limit);
    buildSecond();
    if (!m_secondIndex || found.size() >= limit)
        return found;
    const std::unordered_set<std::size_t> listed(found.begin(), found.end());
    // A second-store match whose place the first has listed is that result
    // again. More than the room left is asked for, since some are dropped.
    for (const std::size_t second : m_secondIndex->find(query, limit)) {
        const auto partners = m_match->first_for(second);
        // Both sides hold plain indexes into the first store, so they compare without an offset.
        if (std::any_of(partners.begin(), partners.end(),
                        [&](std::uint32_t first) { return listed.contains(first); }))
            continue;
        found.push_back(m_first->size() + second);
        if (found.size() >= limit)
            break;
    }
    return found;
}

TwoTranslations::FoundPassage TwoTranslations::findPassage(QStringView text) const
{
    FoundPassage found{m_firstPassages.find(text), false};
    buildSecond();
    if (found.passage.status != Passage::Status::NotFound || !m_secondPassages)
        return found;
    Passage second = m_secondPassages->find(text);
    // Any other outcome keeps the first store's NotFound result.
    if (second.status == Passage::Status::Found || second.status == Passage::Status::TooLong)
        return {std::move(second), true};
    return found;
}
