/*
 * Decoding starts at the byte-order mark, which is cut off before anything else looks at the
 * bytes. A UTF-16 mark settles the decoder at once, and the XML declaration is then read from the
 * decoded text only to check that it agrees. Otherwise the declaration is read from the raw bytes
 * and picks UTF-8 or a one-byte converter. Converter names are compared in canonical form, and
 * each converter is opened for one document and closed by its owning pointer. Failure at any stage
 * comes back as an empty optional, never as partial text.
 */
#include "library/xml_text_decoder.h"

#include "common/utf8.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <memory>

namespace {

bool is_xml_space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool is_encoding_name_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// The value of the encoding pseudo-attribute of an XML declaration written
// in ASCII at the very start; empty when there is none. A declaration that
// is malformed in other ways is left for the XML parser to reject.
QByteArray declared_encoding(QByteArrayView text)
{
    // The size test has to come before text[5] is read. The space test keeps out other targets,
    // such as "<?xml-stylesheet".
    if (!text.startsWith("<?xml") || text.size() < 6 || !is_xml_space(text[5]))
        return {};
    const qsizetype end = text.indexOf("?>");
    if (end < 0)
        return {};
    // Searching only up to "?>" keeps the word "encoding" in the document's content from being
    // taken for the declaration's.
    const QByteArrayView declaration = text.first(end);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    // Steps over the eight letters of "encoding".
    at += 8;
    while (at < declaration.size() && is_xml_space(declaration[at]))
        ++at;
    if (at >= declaration.size() || declaration[at] != '=')
        return {};
    ++at;
    while (at < declaration.size() && is_xml_space(declaration[at]))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return {};
    const char quote = declaration[at++];
    const qsizetype start = at;
    while (at < declaration.size() && is_encoding_name_char(declaration[at]))
        ++at;
    // The name must be non-empty and end at the same kind of quote that opened it: "UTF-8' gives
    // nothing.
    if (at == start || at >= declaration.size() || declaration[at] != quote)
        return {};
    return declaration.sliced(start, at - start).toByteArray();
}

// The converter's canonical name, so that aliases compare equal.
QByteArray canonical_name(const Converter& converter)
{
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ucnv_getName(converter.get(), &status);
    // An empty name matches neither UTF-8 nor UTF-16, so a failure here counts as a mismatch.
    return U_FAILURE(status) ? QByteArray() : QByteArray(name);
}

bool names_utf8(const QByteArray& canonical)
{
    return canonical == "UTF-8";
}

bool names_utf16(const QByteArray& canonical, ByteOrderMark mark)
{
    // Plain "UTF-16" fits either mark, while a name with a byte order must match it: "UTF-16BE"
    // after a little-endian mark is refused.
    return canonical == "UTF-16" || (mark == ByteOrderMark::Utf16LE && canonical == "UTF-16LE") ||
           (mark == ByteOrderMark::Utf16BE && canonical == "UTF-16BE");
}

} // namespace

ByteOrderMark byte_order_mark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return ByteOrderMark::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return ByteOrderMark::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return ByteOrderMark::Utf16BE;
    return ByteOrderMark::None;
}

qsizetype byte_order_mark_size(ByteOrderMark mark)
{
    switch (mark) {
    case ByteOrderMark::None:
        return 0;
    case ByteOrderMark::Utf8:
        return 3;
    case ByteOrderMark::Utf16LE:
    case ByteOrderMark::Utf16BE:
        return 2;
    }
    return 0;
}

void ConverterCloser::operator()(UConverter* converter) const
{
    ucnv_close(converter);
}

Converter open_converter(const QByteArray& name)
{
    // The library's calls do nothing when status already holds a failure, so it must start at
    // zero.
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

std::optional<QString> decode_utf16(QByteArrayView bytes, bool littleEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // The decoder passes unpaired surrogates through without a word.
    if (decoder.hasError() || !QStringView(text).isValidUtf16())
        return std::nullopt;
    return text;
}

// One-byte encodings go through the converter library directly, set to
// stop at the first byte that the encoding does not define, which the
// toolkit's own decoder would silently replace.
std::optional<QString> decode_one_byte(QByteArrayView bytes, UConverter* converter)
{
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Room for two units a byte, in case an encoding maps a byte beyond U+FFFF.
    QString text(2 * bytes.size(), Qt::Uninitialized);
    auto* target = reinterpret_cast<UChar*>(text.data());
    const char* source = bytes.data();
    // The call moves target past the last unit written; the flush argument (true) marks the end of
    // the input.
    ucnv_toUnicode(converter, &target, target + text.size(), &source, source + bytes.size(),
                   nullptr, true, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // The buffer was sized for the worst case and left uninitialized, so the unused tail must go:
    // 10 bytes reserve 20 units, and 10 may be filled.
    text.truncate(target - reinterpret_cast<UChar*>(text.data()));
    return text;
}

std::optional<QString> decode_xml_document(const QByteArray& bytes)
{
    const ByteOrderMark mark = byte_order_mark(bytes);
    const QByteArrayView body = QByteArrayView(bytes).sliced(byte_order_mark_size(mark));

    if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE) {
        auto text = decode_utf16(body, mark == ByteOrderMark::Utf16LE);
        if (!text)
            return std::nullopt;
        const qsizetype end = text->indexOf(QLatin1String("?>"));
        // Only the part through "?>" is converted, and the two extra characters are kept because
        // declared_encoding() looks for them.
        const QByteArray declared =
            end < 0 ? QByteArray() : declared_encoding(text->first(end + 2).toLatin1());
        if (!declared.isEmpty()) {
            const Converter converter = open_converter(declared);
            if (!converter || !names_utf16(canonical_name(converter), mark))
                return std::nullopt;
        }
        return text;
    }

    const QByteArray declared = declared_encoding(body);
    if (declared.isEmpty() || declared.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return decode_utf8(body);
    const Converter converter = open_converter(declared);
    if (!converter)
        return std::nullopt;
    // Catches aliases of UTF-8 that the plain comparison above misses.
    if (names_utf8(canonical_name(converter)))
        return decode_utf8(body);
    // A mark still present here is the UTF-8 one, which contradicts any other encoding. UTF-16
    // declared without a mark also ends here, as its units take more than one byte.
    if (mark != ByteOrderMark::None || ucnv_getMaxCharSize(converter.get()) != 1)
        return std::nullopt;
    return decode_one_byte(body, converter.get());
}

QByteArray xml_declared_encoding(QByteArrayView bytes)
{
    // No mark is skipped here, so bytes that still begin with one give an empty name.
    return declared_encoding(bytes);
}
