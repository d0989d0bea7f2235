#include "library/byte_search.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    const std::size_t lastOffset = needleSize - 1;
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[lastOffset]);
    for (; at + lastOffset + 16 <= haystackSize; at += 16) {
        const auto* block = reinterpret_cast<const __m128i*>(haystack + at);
        const auto* blockEnd = reinterpret_cast<const __m128i*>(haystack + at + lastOffset);
        const __m128i candidates = _mm_and_si128(_mm_cmpeq_epi8(first, _mm_loadu_si128(block)),
                                                 _mm_cmpeq_epi8(last, _mm_loadu_si128(blockEnd)));
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(candidates));
        while (mask != 0) {
            const std::size_t position = at + std::size_t(__builtin_ctz(mask));
            if (std::memcmp(haystack + position + 1, needle + 1, needleSize - 2) == 0)
                return haystack + position;
            mask &= mask - 1;
        }
    }
#endif
    // The rest, shorter than one block (or all of it without SSE2).
    return static_cast<const char*>(
        ::memmem(haystack + at, haystackSize - at, needle, needleSize));
}
