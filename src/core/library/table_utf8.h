#pragma once

#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// What one UTF-16 code unit becomes in a search corpus (lower-cased or
// folded), as UTF-8: the search texts are made through such tables, built
// once, because asking ICU for every text of a whole Bible at start-up is
// several times slower. A table only holds characters whose result does not
// depend on their neighbours; a text with any other unit is converted as a
// whole by the caller's own function.
struct TableChar {
    unsigned char size; // bytes used
    char bytes[7];
};

// Converts the units [from, end) into `to`, which has room for as many
// bytes a unit as the longest entry of the table, and gives the end of what it
// wrote; nullptr when lookup(unit) gives nullptr for a unit. ASCII is
// turned into its lower case directly, eight units at a time: both the
// lowering and the folding make A-Z into a-z and keep the rest of ASCII.
template <typename Lookup>
char* convert_by_table(const char16_t* from, const char16_t* end, char* to, const Lookup& lookup)
{
    while (from != end) {
#ifdef __SSE2__
        // All eight are written, but only those before the first non-ASCII
        // unit are kept; out has room for at least one byte a unit.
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
        } else if (const TableChar* converted = lookup(unit)) {
            to = std::copy(converted->bytes, converted->bytes + converted->size, to);
        } else {
            return nullptr;
        }
    }
    return to;
}

// Appends text converted by the table, whose longest entry is `room`
// bytes, to out; when a unit is not in the table, the whole text is
// converted by whole(text) instead, which gives UTF-8 too. Gives whether
// the table did it.
template <typename Lookup, typename Whole>
bool append_by_table(QStringView text, std::string& out, std::size_t room, const Lookup& lookup,
                     const Whole& whole)
{
    const std::size_t start = out.size();
    // A piece at a time, each with room for its longest result, so that out
    // never holds much more than it needs.
    constexpr qsizetype kPiece = 4096;
    for (qsizetype at = 0; at < text.size(); at += kPiece) {
        const qsizetype size = std::min(kPiece, text.size() - at);
        const std::size_t written = out.size();
        out.resize(written + std::max<std::size_t>(room, 1) * std::size_t(size));
        const char16_t* from = text.utf16() + at;
        char* const to = convert_by_table(from, from + size, out.data() + written, lookup);
        if (!to) {
            out.resize(start);
            out += whole(text);
            return false;
        }
        out.resize(std::size_t(to - out.data()));
    }
    return true;
}
