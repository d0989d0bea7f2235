#include "library/search_text.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

namespace {

// Lowers the units [from, end) by the table into out, which has room for
// three bytes a unit, and gives the end of what it wrote; nothing when a
// unit is not in the table.
char* lower_by_table(const char16_t* from, const char16_t* end, char* to)
{
    const auto& table = lowering_table();
    while (from != end) {
#ifdef __SSE2__
        // Eight units at a time while they are ASCII: A-Z moved to a-z,
        // packed to bytes. All eight are written, but only those before
        // the first non-ASCII unit are kept; out has room for three bytes
        // a unit.
        if (end - from >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            // Units from 0x8000 up are negative as signed: not ASCII either.
            const __m128i beyondAscii = _mm_or_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16(0x7F)),
                                                     _mm_cmplt_epi16(units, _mm_setzero_si128()));
            const __m128i capital = _mm_and_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16(u'A' - 1)),
                                                  _mm_cmplt_epi16(units, _mm_set1_epi16(u'Z' + 1)));
            const __m128i lowered =
                _mm_add_epi16(units, _mm_and_si128(capital, _mm_set1_epi16(32)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(lowered, lowered));
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(beyondAscii));
            const int ascii = mask == 0 ? 8 : __builtin_ctz(mask) / 2;
            from += ascii;
            to += ascii;
            if (ascii == 8)
                continue;
        }
#endif
        const char16_t unit = *from++;
        if (unit < 0x80) {
            *to++ = static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit);
        } else if (unit < kTableEnd) {
            const LoweredChar& lowered = table[unit];
            to = std::copy(lowered.bytes, lowered.bytes + lowered.size, to);
        } else {
            return nullptr;
        }
    }
    return to;
}

} // namespace

void append_search_lower_utf8(QStringView text, std::string& out)
{
    const std::size_t start = out.size();
    // A piece at a time, each with room for its longest lowering (three
    // bytes a unit), so that out never holds much more than it needs.
    constexpr qsizetype kPiece = 4096;
    for (qsizetype at = 0; at < text.size(); at += kPiece) {
        const qsizetype size = std::min(kPiece, text.size() - at);
        const std::size_t written = out.size();
        out.resize(written + 3 * std::size_t(size));
        const char16_t* from = text.utf16() + at;
        char* const to = lower_by_table(from, from + size, out.data() + written);
        if (!to) {
            // A character the table does not hold: the whole text is
            // lowered as one, in its context.
            out.resize(start);
            out += search_lower(text).toStdString();
            return;
        }
        out.resize(std::size_t(to - out.data()));
    }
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
