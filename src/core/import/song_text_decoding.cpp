/*
 * Turns the raw bytes of a song file into text, and tells from the bytes alone whether they start
 * like XML. Decoding picks one decoder by the byte-order mark, or tries two in turn when there is
 * none. Whichever was used, its result must pass is_text() before it is given out.
 */
#include "import/song_text_decoding.h"

#include "common/utf8.h"
#include "library/xml_text_decoder.h"

namespace {

bool is_text(const QString& text)
{
    qsizetype controls = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0)
            return false;
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') || u == 0x7F)
            ++controls;
    }
    // 100 characters may hold 5 controls but not 6, and a text under 20 characters none; empty
    // text passes.
    return controls * 20 <= text.size();
}

} // namespace

std::optional<DecodedSongText> decode_song_text(const QByteArray& bytes)
{
    std::optional<QString> text;
    SongTextEncoding encoding = SongTextEncoding::Utf8;
    const ByteOrderMark mark = byte_order_mark(bytes);
    const QByteArrayView body = QByteArrayView(bytes).sliced(byte_order_mark_size(mark));
    switch (mark) {
    case ByteOrderMark::Utf8:
        encoding = SongTextEncoding::Utf8Bom;
        text = decode_utf8(body);
        break;
    case ByteOrderMark::Utf16LE:
        encoding = SongTextEncoding::Utf16LEBom;
        text = decode_utf16(body, true);
        break;
    case ByteOrderMark::Utf16BE:
        encoding = SongTextEncoding::Utf16BEBom;
        text = decode_utf16(body, false);
        break;
    case ByteOrderMark::None:
        // UTF-8 has to be tried first: Windows-1254 accepts most bytes, so it would read the UTF-8
        // "ş" (C5 9F) as "ÅŸ" without failing. If the converter cannot be opened, text stays empty
        // and the check after the switch gives nothing.
        if ((text = decode_utf8(body))) {
            encoding = SongTextEncoding::Utf8;
        } else if (const Converter converter = open_converter("windows-1254")) {
            encoding = SongTextEncoding::Windows1254;
            text = decode_one_byte(body, converter.get());
        }
        break;
    }
    if (!text || !is_text(*text))
        return std::nullopt;
    return DecodedSongText{std::move(*text), encoding};
}

bool looks_like_xml(const QByteArray& bytes)
{
    const ByteOrderMark mark = byte_order_mark(bytes);
    const QByteArrayView view = QByteArrayView(bytes).sliced(byte_order_mark_size(mark));
    if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE) {
        // The first character after the mark, in the mark's byte order.
        for (qsizetype at = 0; at + 1 < view.size(); at += 2) {
            // The bytes 3C 00 in little endian, or 00 3C in big endian, give "<". The uchar casts
            // keep a byte from 0x80 up from turning negative and spoiling the other half.
            const char16_t unit = mark == ByteOrderMark::Utf16LE
                                      ? char16_t(uchar(view[at]) | uchar(view[at + 1]) << 8)
                                      : char16_t(uchar(view[at]) << 8 | uchar(view[at + 1]));
            if (unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n')
                continue;
            return unit == '<';
        }
        return false;
    }
    for (const char c : view) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '<';
    }
    // An empty file, or one with only white space, is not XML.
    return false;
}
