#pragma once

#include <QByteArray>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace pptx {

// Writes UTF-8 XML into a byte array. Every piece of text and every
// attribute value passes through one escaping routine, so no caller ever
// joins unescaped strings into markup. Text must already be storable (see
// storable_text.h); the writer throws Error if it is not, rather than drop
// or alter a character.
class XmlWriter final {
public:
    explicit XmlWriter(QByteArray& out);

    void writeDeclaration();

    // name must be a string literal (it is referenced, not copied).
    void startElement(const char* name);
    // For names that come from elsewhere (copied).
    void startElement(const QByteArray& name);
    void endElement();

    void attribute(const char* name, QStringView value);
    void attribute(const QByteArray& name, QStringView value);
    void attribute(const char* name, std::int64_t value);
    // Six upper-case hexadecimal digits, as DrawingML colours are written.
    void hexColorAttribute(const char* name, std::uint8_t r, std::uint8_t g, std::uint8_t b);

    void characters(QStringView text);

    // Convenience: <name/> with no attributes.
    void emptyElement(const char* name);

private:
    void closeStartTag();
    void writeAttributeName(const char* name, qsizetype length);

    QByteArray& m_out;
    std::vector<QByteArray> m_open;
    bool m_startTagOpen = false;
};

} // namespace pptx
