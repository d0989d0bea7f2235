/*
 * Streams XML straight into the caller's byte array and keeps the names of open elements on a
 * stack. A start tag stays unfinished after startElement() so that attributes can follow; the next
 * child or text finishes it, and endElement() turns a tag that is still unfinished into an empty
 * element. Attributes must therefore come before any content. Values and text are escaped, while
 * element and attribute names are written as given.
 */
#include "deck/pptx/xml_writer.h"

#include "common/utf8.h"
#include "deck/pptx/presentation.h"
#include "deck/pptx/storable_text.h"

#include <cstring>

namespace pptx {

namespace {

enum class EscapeContext { Text, Attribute };

// The one place where characters become markup. A carriage return is
// written as a reference everywhere, because a reader turns a literal one
// into a line feed; in attribute values tab and line feed are references
// too, because attribute normalisation would turn them into spaces.
void append_escaped(QByteArray& out, QStringView text, EscapeContext context)
{
    // The whole text is tested before any of it is appended, so the loop below meets no broken
    // surrogate pair.
    if (find_unstorable_character(text))
        require_storable_text(text); // throws with the full description
    const bool attribute = context == EscapeContext::Attribute;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'<': out += "&lt;"; continue;
        case u'>': out += "&gt;"; continue;
        case u'&': out += "&amp;"; continue;
        case u'\r': out += "&#13;"; continue;
        case u'"':
            out += attribute ? "&quot;" : "\"";
            continue;
        case u'\t':
            out += attribute ? "&#9;" : "\t";
            continue;
        case u'\n':
            out += attribute ? "&#10;" : "\n";
            continue;
        default:
            break;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (QChar::isHighSurrogate(c)) {
            // find_unstorable_character guarantees the low half follows.
            append_utf8(out, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            // The low half was consumed with the high one.
            ++i;
        } else {
            append_utf8(out, c);
        }
    }
}

} // namespace

XmlWriter::XmlWriter(QByteArray& out)
    : m_out(out)
{
}

void XmlWriter::writeDeclaration()
{
    m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
}

void XmlWriter::startElement(const char* name)
{
    closeStartTag();
    // fromRawData() does not copy, so the name must stay alive until the matching endElement(), as
    // a string literal does. Names built at run time belong in the QByteArray overload.
    m_open.push_back(QByteArray::fromRawData(name, qsizetype(std::strlen(name))));
    m_out += '<';
    m_out += m_open.back();
    m_startTagOpen = true;
}

void XmlWriter::startElement(const QByteArray& name)
{
    closeStartTag();
    m_open.push_back(name);
    m_out += '<';
    m_out += name;
    m_startTagOpen = true;
}

void XmlWriter::endElement()
{
    Q_ASSERT(!m_open.empty());
    // With nothing written since the start tag, the element closes itself: a:off with x and y set
    // to 0 becomes <a:off x="0" y="0"/>.
    if (m_startTagOpen) {
        m_out += "/>";
        m_startTagOpen = false;
    } else {
        m_out += "</";
        m_out += m_open.back();
        m_out += '>';
    }
    m_open.pop_back();
}

// Leaves the value's opening quote written; each caller adds the value and the closing quote. The
// assertion catches attributes that come after content, in debug builds only.
void XmlWriter::writeAttributeName(const char* name, qsizetype length)
{
    Q_ASSERT(m_startTagOpen);
    m_out += ' ';
    m_out.append(name, length);
    m_out += "=\"";
}

void XmlWriter::attribute(const char* name, QStringView value)
{
    writeAttributeName(name, qsizetype(std::strlen(name)));
    append_escaped(m_out, value, EscapeContext::Attribute);
    m_out += '"';
}

void XmlWriter::attribute(const QByteArray& name, QStringView value)
{
    writeAttributeName(name.constData(), name.size());
    append_escaped(m_out, value, EscapeContext::Attribute);
    m_out += '"';
}

void XmlWriter::attribute(const char* name, std::int64_t value)
{
    writeAttributeName(name, qsizetype(std::strlen(name)));
    // Digits and a minus sign need no escaping.
    m_out += QByteArray::number(qint64(value));
    m_out += '"';
}

void XmlWriter::hexColorAttribute(const char* name, std::uint8_t r, std::uint8_t g,
                                  std::uint8_t b)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    writeAttributeName(name, qsizetype(std::strlen(name)));
    // Two digits for each channel, high half first, so 31, 78, 121 gives 1F4E79. Leading zeros are
    // kept, which makes the result six digits long in all cases.
    for (const std::uint8_t v : {r, g, b}) {
        m_out += kDigits[v >> 4];
        m_out += kDigits[v & 0xF];
    }
    m_out += '"';
}

void XmlWriter::characters(QStringView text)
{
    // Without this the text would land inside the unfinished start tag.
    closeStartTag();
    append_escaped(m_out, text, EscapeContext::Text);
}

void XmlWriter::emptyElement(const char* name)
{
    startElement(name);
    endElement();
}

// Does nothing when no start tag is pending, so callers need not test first.
void XmlWriter::closeStartTag()
{
    if (m_startTagOpen) {
        m_out += '>';
        m_startTagOpen = false;
    }
}

} // namespace pptx
