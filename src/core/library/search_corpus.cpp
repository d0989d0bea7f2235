#include "library/search_corpus.h"

#include "library/byte_search.h"
#include "library/search_text.h"

#include <QString>

#include <algorithm>

namespace {

constexpr char kFieldEnd = '\xFF';

} // namespace

void SearchCorpus::addRecord(std::initializer_list<QStringView> fields)
{
    m_recordStart.push_back(m_text.size());
    for (const QStringView field : fields) {
        append_search_lower_utf8(field, m_text);
        m_text += kFieldEnd;
    }
}

void SearchCorpus::addJoinedRecord(
    std::initializer_list<std::initializer_list<QStringView>> fields)
{
    m_recordStart.push_back(m_text.size());
    for (const auto& pieces : fields) {
        // Pieces that each lower-case on their own are lower-cased one by
        // one; otherwise the context of the joined text may count.
        if (pieces.size() == 1 || std::all_of(pieces.begin(), pieces.end(), lowers_by_table)) {
            for (const QStringView piece : pieces)
                append_search_lower_utf8(piece, m_text);
        } else {
            QString joined;
            for (const QStringView piece : pieces)
                joined += piece;
            append_search_lower_utf8(joined, m_text);
        }
        m_text += kFieldEnd;
    }
}

std::vector<std::size_t> SearchCorpus::find(QStringView loweredQuery, std::size_t limit) const
{
    std::vector<std::size_t> found;
    if (loweredQuery.isEmpty()) {
        const std::size_t count = std::min(limit, size());
        for (std::size_t i = 0; i < count; ++i)
            found.push_back(i);
        return found;
    }
    // The stored texts are valid Unicode, so a query holding an unpaired
    // surrogate code point is in none of them (and has no UTF-8 form).
    if (!loweredQuery.isValidUtf16())
        return found;
    const QByteArray needle = loweredQuery.toUtf8();

    const char* const text = m_text.data();
    std::size_t from = 0;
    while (found.size() < limit && from < m_text.size()) {
        const char* hit = find_bytes(text + from, m_text.size() - from, needle.constData(),
                                     std::size_t(needle.size()));
        if (!hit)
            break;
        const auto offset = std::size_t(hit - text);
        const auto next = std::upper_bound(m_recordStart.begin(), m_recordStart.end(), offset);
        found.push_back(std::size_t(next - m_recordStart.begin()) - 1);
        from = next == m_recordStart.end() ? m_text.size() : *next;
    }
    return found;
}
