#include "common/utf8.h"

#include <QStringDecoder>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

QString utf8_text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

// In one pass; plain ASCII, most of any text, goes sixteen bytes at a time.
std::optional<QString> decode_utf8(QByteArrayView bytes)
{
    auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = from + bytes.size();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        from += 3;
    QString text(end - from, Qt::Uninitialized); // never more units than bytes
    auto* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* to = begin;
    while (from != end) {
#ifdef __SSE2__
        if (end - from >= 16) {
            // All sixteen bytes are widened, but only those before the
            // first non-ASCII byte are kept. There is room: the text has
            // never more units than the bytes read so far.
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(block, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), _mm_unpackhi_epi8(block, zero));
            const auto nonAscii = static_cast<unsigned>(_mm_movemask_epi8(block));
            const int ascii = nonAscii == 0 ? 16 : __builtin_ctz(nonAscii);
            from += ascii;
            to += ascii;
            if (ascii == 16 || from == end)
                continue;
        }
#endif
        const unsigned char lead = *from;
        if (lead < 0x80) {
            *to++ = lead;
            ++from;
            continue;
        }
        const int length = utf8_sequence_length(from, end);
        if (length == 0)
            return std::nullopt;
        const char32_t code = utf8_code_point(from, length);
        from += length;
        if (code > 0xFFFF) {
            *to++ = QChar::highSurrogate(code);
            *to++ = QChar::lowSurrogate(code);
        } else {
            *to++ = char16_t(code);
        }
    }
    text.truncate(to - begin);
    return text;
}

qsizetype first_invalid_utf8(QByteArrayView bytes)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    for (const unsigned char* at = begin; at < end;) {
        if (*at < 0x80) {
            ++at;
            continue;
        }
        const int length = utf8_sequence_length(at, end);
        if (length == 0)
            return at - begin;
        at += length;
    }
    return -1;
}
