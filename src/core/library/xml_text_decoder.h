#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Turns the bytes of an XML document into text by the XML rules for the
// character encoding: a byte-order mark (UTF-8, UTF-16 LE or BE) names it,
// else the encoding of the XML declaration, else UTF-8. Besides UTF-8 and
// UTF-16, any one-byte encoding that the converter library knows may be
// declared. Bytes that are not valid in that encoding, an encoding that is
// unknown or contradicts the byte-order mark, and UTF-16 without a mark all
// give nothing. The mark itself is not part of the text.
std::optional<QString> decode_xml_document(const QByteArray& bytes);
