#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string>

// Strict UTF-8, written once for every reader of UTF-8 bytes (the verse,
// service, recovery and closing-lines files, song files, USFM, SWORD module
// settings, the settings writer): a well-formed sequence has no overlong
// form, no surrogate and nothing beyond U+10FFFF, and is not cut off by the
// end of the bytes. Noncharacters are allowed.

// The text of bytes when every sequence is well-formed, else nothing. One
// byte-order mark at the very start is left out of the text.
std::optional<QString> decode_utf8(QByteArrayView bytes);

// The text of bytes already known to be well-formed UTF-8, every
// character kept: a leading U+FEFF is a character of the text, not a mark
// to drop (QString::fromUtf8 and fromStdString drop it).
QString utf8_text(QByteArrayView bytes);

// The offset of the first byte that starts no well-formed sequence, or -1
// when there is none.
qsizetype first_invalid_utf8(QByteArrayView bytes);

// The length of the well-formed sequence of two to four bytes starting at
// `at` (before `end`), or 0 when there is none there. A byte below 0x80 is
// a sequence of its own and gives 0 here too: callers take ASCII first.
inline int utf8_sequence_length(const unsigned char* at, const unsigned char* end)
{
    const unsigned char lead = *at;
    int length = 0;
    // The range of the second byte, which rules out overlong forms,
    // surrogates and values too large.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - at < length || at[1] < low || at[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// The code point of a sequence utf8_sequence_length accepted.
inline char32_t utf8_code_point(const unsigned char* at, int length)
{
    char32_t code = at[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = (code << 6) | (at[i] & 0x3F);
    return code;
}

// Appends code (at most U+10FFFF, no surrogate) in UTF-8 to a byte string
// (std::string or QByteArray).
template <class Bytes>
inline void append_utf8(Bytes& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}
