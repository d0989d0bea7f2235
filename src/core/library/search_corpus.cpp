#include "library/search_corpus.h"

#include "library/byte_search.h"
#include "library/search_fold.h"
#include "library/search_text.h"

#include <QString>

#include <algorithm>

namespace {

constexpr char kFieldEnd = '\xFF';

// What a conversion asks for beyond the text at most: room for the longest
// result of a whole piece of the table conversion.
constexpr std::size_t kPieceRoom = 3 * 4096;

} // namespace

bool SearchCorpus::appendConverted(QStringView text)
{
    if (m_form == Form::Folded)
        return append_search_fold_utf8(text, m_text);
    append_search_lower_utf8(text, m_text);
    return true;
}

bool SearchCorpus::convertsByTable(QStringView text) const
{
    return m_form == Form::Lowered ? lowers_by_table(text) : folds_by_table(text);
}

void SearchCorpus::reserve(std::size_t records, std::size_t units)
{
    // A field's end byte, and a little over a byte a unit: Turkish text has
    // a two-byte letter in every ten or so.
    m_text.reserve(units + units / 8 + 2 * records + kPieceRoom);
    m_recordStart.reserve(records);
}

bool SearchCorpus::addRecord(std::initializer_list<QStringView> fields)
{
    m_recordStart.push_back(m_text.size());
    bool follows = true;
    for (const QStringView field : fields) {
        follows = appendConverted(field) && follows;
        m_text += kFieldEnd;
    }
    return follows;
}

bool SearchCorpus::addJoinedRecord(std::initializer_list<std::initializer_list<QStringView>> fields)
{
    m_recordStart.push_back(m_text.size());
    bool follows = true;
    for (const auto& pieces : fields) {
        // Pieces that each convert on their own are converted one by one;
        // otherwise the context of the joined text may count.
        if (pieces.size() == 1 || std::all_of(pieces.begin(), pieces.end(), [this](QStringView p) {
                return convertsByTable(p);
            })) {
            for (const QStringView piece : pieces)
                follows = appendConverted(piece) && follows;
        } else {
            QString joined;
            for (const QStringView piece : pieces)
                joined += piece;
            follows = appendConverted(joined) && follows;
        }
        m_text += kFieldEnd;
    }
    return follows;
}

std::size_t SearchCorpus::recordEnd(std::size_t record) const
{
    return record + 1 < m_recordStart.size() ? m_recordStart[record + 1] : m_text.size();
}

std::size_t SearchCorpus::nextRecordHolding(std::string_view needle, std::size_t first) const
{
    if (first >= size())
        return size();
    const char* const text = m_text.data();
    const std::size_t from = m_recordStart[first];
    const char* hit = find_bytes(text + from, m_text.size() - from, needle.data(), needle.size());
    if (!hit)
        return size();
    const auto next =
        std::upper_bound(m_recordStart.begin(), m_recordStart.end(), std::size_t(hit - text));
    return std::size_t(next - m_recordStart.begin()) - 1;
}

bool SearchCorpus::recordHolds(std::size_t record, std::string_view needle) const
{
    const std::size_t from = m_recordStart[record];
    return find_bytes(m_text.data() + from, recordEnd(record) - from, needle.data(),
                      needle.size()) != nullptr;
}

std::vector<std::size_t> SearchCorpus::find(QStringView convertedQuery, std::size_t limit) const
{
    std::vector<std::size_t> found;
    if (limit == 0)
        return found;
    if (convertedQuery.isEmpty()) {
        const std::size_t count = std::min(limit, size());
        for (std::size_t i = 0; i < count; ++i)
            found.push_back(i);
        return found;
    }
    // The stored texts are valid Unicode, so a query holding an unpaired
    // surrogate code point is in none of them (and has no UTF-8 form).
    if (!convertedQuery.isValidUtf16())
        return found;
    const QByteArray needle = convertedQuery.toUtf8();
    const std::string_view bytes(needle.constData(), std::size_t(needle.size()));
    for (std::size_t record = nextRecordHolding(bytes, 0); record < size();
         record = nextRecordHolding(bytes, record + 1)) {
        found.push_back(record);
        if (found.size() == limit)
            break;
    }
    return found;
}
