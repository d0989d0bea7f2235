#include "library/byte_search.h"

#include <array>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// How common a byte is in lower-cased or folded Turkish and English text,
// from 0 (rare, or unknown) to 9 (the space, a, e): the scan tests the
// needle's two rarest bytes first, so that few positions need a full
// comparison. Any choice gives the same result; only the speed differs.
constexpr std::array<unsigned char, 256> kByteCommonness = [] {
    std::array<unsigned char, 256> made{};
    const auto rank = [&made](const char* bytes, unsigned char value) {
        for (const char* b = bytes; *b; ++b)
            made[static_cast<unsigned char>(*b)] = value;
    };
    rank("0123456789:", 3);
    rank("pvfw,.\n\xC3\xC4\xC5\xB1", 5);
    rank("hbcgz", 6);
    rank("osdkmuy", 7);
    rank("inrlt", 8);
    rank(" ae", 9);
    return made;
}();

} // namespace

const char* find_bytes(const char* haystack, std::size_t haystackSize, const char* needle,
                       std::size_t needleSize)
{
    if (needleSize == 0)
        return haystack;
    if (needleSize > haystackSize)
        return nullptr;
    if (needleSize == 1)
        return static_cast<const char*>(std::memchr(haystack, needle[0], haystackSize));

    std::size_t at = 0;
#ifdef __SSE2__
    // The two rarest bytes of the needle (the first of equals), at
    // offsets rare < other.
    const auto commonness = [needle](std::size_t i) {
        return kByteCommonness[static_cast<unsigned char>(needle[i])];
    };
    std::size_t rare = 0;
    for (std::size_t i = 1; i < needleSize; ++i) {
        if (commonness(i) < commonness(rare))
            rare = i;
    }
    std::size_t other = rare == 0 ? 1 : 0;
    for (std::size_t i = other + 1; i < needleSize; ++i) {
        if (i != rare && commonness(i) < commonness(other))
            other = i;
    }
    if (other < rare)
        std::swap(rare, other);

    const std::size_t lastOffset = needleSize - 1;
    const __m128i first = _mm_set1_epi8(needle[rare]);
    const __m128i second = _mm_set1_epi8(needle[other]);
    for (; at + lastOffset + 16 <= haystackSize; at += 16) {
        const auto* block = reinterpret_cast<const __m128i*>(haystack + at + rare);
        const auto* blockEnd = reinterpret_cast<const __m128i*>(haystack + at + other);
        const __m128i candidates = _mm_and_si128(_mm_cmpeq_epi8(first, _mm_loadu_si128(block)),
                                                 _mm_cmpeq_epi8(second, _mm_loadu_si128(blockEnd)));
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(candidates));
        while (mask != 0) {
            const std::size_t position = at + std::size_t(__builtin_ctz(mask));
            if (std::memcmp(haystack + position, needle, needleSize) == 0)
                return haystack + position;
            mask &= mask - 1;
        }
    }
#endif
    // The rest, shorter than one block (or all of it without SSE2).
    return static_cast<const char*>(::memmem(haystack + at, haystackSize - at, needle, needleSize));
}
