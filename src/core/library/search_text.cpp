#include "library/search_text.h"

#include "library/table_utf8.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <array>

namespace {

// Below this code point every character's full lower-case mapping is the
// same in any context: the only context-dependent mapping without a
// language rule is the final sigma (U+03A3).
constexpr char16_t kTableEnd = 0x250;

// The longest lowering in the table: İ becomes i and U+0307.
constexpr std::size_t kLongestLowering = 3;

const std::array<TableChar, kTableEnd>& lowering_table()
{
    static const std::array<TableChar, kTableEnd> table = [] {
        std::array<TableChar, kTableEnd> made{};
        for (char16_t c = 0; c < kTableEnd; ++c) {
            const QByteArray lowered = search_lower(QStringView(&c, 1)).toUtf8();
            TableChar& entry = made[c];
            entry.size = static_cast<unsigned char>(lowered.size());
            std::copy(lowered.begin(), lowered.end(), entry.bytes);
        }
        return made;
    }();
    return table;
}

} // namespace

QString search_lower(QStringView text)
{
    if (text.isEmpty())
        return {};
    // The root locale (""), not the default one: a Turkish system locale
    // must not bring in the Turkish dotless-i rules.
    static constexpr char kRootLocale[] = "";
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto sourceLength = static_cast<int32_t>(text.size());
    QString lowered(text.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length =
        u_strToLower(reinterpret_cast<UChar*>(lowered.data()), static_cast<int32_t>(lowered.size()),
                     source, sourceLength, kRootLocale, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // Full mappings may lengthen the text (İ takes two units).
        lowered.resize(length);
        status = U_ZERO_ERROR;
        length = u_strToLower(reinterpret_cast<UChar*>(lowered.data()), length, source,
                              sourceLength, kRootLocale, &status);
    }
    if (U_FAILURE(status))
        return text.toString();
    lowered.truncate(length);
    return lowered;
}

std::string search_lower_utf8(QStringView text)
{
    std::string lowered;
    append_search_lower_utf8(text, lowered);
    return lowered;
}

bool lowers_by_table(QStringView text)
{
    // The largest unit, without stopping early: a loop the compiler can
    // run on many units at a time.
    const char16_t* units = text.utf16();
    char16_t largest = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        largest = std::max(largest, units[i]);
    return largest < kTableEnd;
}

void append_search_lower_utf8(QStringView text, std::string& out)
{
    const auto& table = lowering_table();
    append_by_table(
        text, out, kLongestLowering,
        [&table](char16_t unit) { return unit < kTableEnd ? &table[unit] : nullptr; },
        // A character the table does not hold: the whole text is lowered
        // as one, in its context.
        [](QStringView whole) { return search_lower(whole).toStdString(); });
}

qsizetype code_point_count(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}
