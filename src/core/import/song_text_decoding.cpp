#include "import/song_text_decoding.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <memory>

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// A byte that the code page leaves unassigned stops the conversion (the
// stop callback), so such bytes give nothing rather than a replacement.
std::optional<QString> decode_windows_1254(const QByteArray& bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, ConverterCloser> converter(
        ucnv_open("windows-1254", &status));
    if (U_FAILURE(status))
        return std::nullopt;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // A one-byte code page gives at most one UTF-16 unit per byte.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* target = reinterpret_cast<UChar*>(text.data());
    const char* source = bytes.constData();
    ucnv_toUnicode(converter.get(), &target, target + text.size(), &source, source + bytes.size(),
                   nullptr, true, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    text.truncate(target - reinterpret_cast<UChar*>(text.data()));
    return text;
}

std::optional<QString> decode_strict(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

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
    return controls * 20 <= text.size();
}

} // namespace

std::optional<DecodedSongText> decode_song_text(const QByteArray& bytes)
{
    std::optional<QString> text;
    SongTextEncoding encoding = SongTextEncoding::Utf8;
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) {
        encoding = SongTextEncoding::Utf8Bom;
        text = decode_strict(view.sliced(3), QStringDecoder::Utf8);
    } else if (view.startsWith("\xFF\xFE")) {
        encoding = SongTextEncoding::Utf16LEBom;
        text = decode_strict(view.sliced(2), QStringDecoder::Utf16LE);
    } else if (view.startsWith("\xFE\xFF")) {
        encoding = SongTextEncoding::Utf16BEBom;
        text = decode_strict(view.sliced(2), QStringDecoder::Utf16BE);
    } else if ((text = decode_strict(view, QStringDecoder::Utf8))) {
        encoding = SongTextEncoding::Utf8;
    } else {
        encoding = SongTextEncoding::Windows1254;
        text = decode_windows_1254(bytes);
    }
    if (!text || !is_text(*text))
        return std::nullopt;
    return DecodedSongText{std::move(*text), encoding};
}

bool looks_like_xml(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    else if (view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")) {
        // UTF-16: the first character after the mark, in either byte order.
        for (qsizetype at = 2; at + 1 < view.size(); at += 2) {
            const bool littleEndian = view.startsWith("\xFF\xFE");
            const char16_t unit = littleEndian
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
    return false;
}
