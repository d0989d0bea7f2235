#include "library/search_text.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <array>

namespace {

// Below this code point every character's full lower-case mapping is the
// same in any context: the only context-dependent mapping without a
// language rule is the final sigma (U+03A3).
constexpr char16_t kTableEnd = 0x250;

// The UTF-8 lower case of each character below kTableEnd, at most three
// bytes (İ becomes i and U+0307).
struct LoweredChar {
    unsigned char size;
    char bytes[3];
};

const std::array<LoweredChar, kTableEnd>& lowering_table()
{
    static const std::array<LoweredChar, kTableEnd> table = [] {
        std::array<LoweredChar, kTableEnd> made{};
        for (char16_t c = 0; c < kTableEnd; ++c) {
            const QByteArray lowered = search_lower(QStringView(&c, 1)).toUtf8();
            LoweredChar& entry = made[c];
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
    if (!lowers_by_table(text)) {
        out += search_lower(text).toStdString();
        return;
    }
    const auto& table = lowering_table();
    // Written through a small buffer: appending to out a character at a
    // time costs more than the lowering itself.
    char buffer[512];
    std::size_t filled = 0;
    for (const QChar c : text) {
        if (filled > sizeof buffer - 3) {
            out.append(buffer, filled);
            filled = 0;
        }
        const LoweredChar& lowered = table[c.unicode()];
        if (lowered.size == 1) {
            buffer[filled++] = lowered.bytes[0];
        } else {
            std::copy(lowered.bytes, lowered.bytes + lowered.size, buffer + filled);
            filled += lowered.size;
        }
    }
    out.append(buffer, filled);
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
