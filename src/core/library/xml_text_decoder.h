#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

struct UConverter;

// Turns the bytes of an XML document into text by the XML rules for the
// character encoding: a byte-order mark (UTF-8, UTF-16 LE or BE) names it,
// else the encoding of the XML declaration, else UTF-8. Besides UTF-8 and
// UTF-16, any one-byte encoding that the converter library knows may be
// declared. Bytes that are not valid in that encoding, an encoding that is
// unknown or contradicts the byte-order mark, and UTF-16 without a mark all
// give nothing. The mark itself is not part of the text.
std::optional<QString> decode_xml_document(const QByteArray& bytes);

// The pieces the decoder above is built of, shared with the readers of
// other text files; UTF-8 is decode_utf8 (common/utf8.h).

enum class ByteOrderMark { None, Utf8, Utf16LE, Utf16BE };

// The byte-order mark that bytes begin with, if any.
ByteOrderMark byte_order_mark(QByteArrayView bytes);

// The number of bytes the mark takes up: 0, 2 or 3.
qsizetype byte_order_mark_size(ByteOrderMark mark);

struct ConverterCloser {
    void operator()(UConverter* converter) const;
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// The converter library's converter for an encoding name or alias; null
// when the library does not know the name.
Converter open_converter(const QByteArray& name);

// UTF-16 in the byte order given (little endian when littleEndian), without
// its mark. Gives nothing for an odd number of bytes or an unpaired
// surrogate.
std::optional<QString> decode_utf16(QByteArrayView bytes, bool littleEndian);

// Bytes in the one-byte encoding of converter. Gives nothing at the first
// byte that the encoding leaves unassigned, rather than a replacement
// character. The converter's callback is changed to do so.
std::optional<QString> decode_one_byte(QByteArrayView bytes, UConverter* converter);

// The encoding an XML declaration written in ASCII at the very start of
// bytes names, as written ("ISO-8859-9", "utf-8"); empty when there is no
// declaration or it names none.
QByteArray xml_declared_encoding(QByteArrayView bytes);
