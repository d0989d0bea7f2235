/*
 * Keeps one paragraph's text and formatting and renders them as a:p. The setters check their input
 * before storing it, so a refused value leaves the earlier state in place and write can emit the
 * fields without checking them again.
 */
#include "deck/pptx/paragraph_impl.h"

#include "deck/pptx/drawing_xml.h"
#include "deck/pptx/storable_text.h"
#include "deck/pptx/xml_writer.h"

#include <cmath>

namespace pptx {

namespace {

// ST_TextFontSize: 1 pt to 4000 pt, in hundredths.
constexpr std::int64_t kMinSize = 100;
constexpr std::int64_t kMaxSize = 400000;

} // namespace

void ParagraphImpl::setText(const QString& text)
{
    require_storable_text(text);
    m_text = text;
}

void ParagraphImpl::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
}

void ParagraphImpl::setCharacterProperties(const CharacterProperties& props)
{
    const double hundredths = std::round(props.sizePt * 100.0);
    // The range applies to the rounded value: 0.996 pt becomes 100 and is accepted, 0.99 pt
    // becomes 99 and is refused. The negated form also refuses NaN, for which both comparisons are
    // false.
    if (!(hundredths >= double(kMinSize) && hundredths <= double(kMaxSize)))
        throw Error(QStringLiteral("A font size of %1 pt cannot be stored in the presentation: "
                                   "sizes run from 1 pt to 4000 pt.")
                        .arg(props.sizePt));
    require_storable_text(props.typeface);
    m_sizeHundredths = std::int64_t(hundredths);
    m_props = props;
}

void ParagraphImpl::write(XmlWriter& w) const
{
    w.startElement("a:p");
    if (m_alignment || m_props) {
        w.startElement("a:pPr");
        // An alignment that was never set writes no algn, leaving the inherited one in force.
        if (m_alignment)
            w.attribute("algn", *m_alignment == Alignment::Center ? u"ctr" : u"r");
        if (m_props) {
            w.startElement("a:defRPr");
            w.attribute("sz", m_sizeHundredths);
            if (m_props->bold)
                w.attribute("b", *m_props->bold ? u"1" : u"0");
            write_solid_fill(w, m_props->color);
            if (!m_props->typeface.isEmpty()) {
                w.startElement("a:latin");
                w.attribute("typeface", m_props->typeface);
                w.endElement();
            }
            w.endElement();
        }
        w.endElement();
    }
    // Line feeds become line breaks; the text between them, when there is
    // any, one run each.
    const QStringView text(m_text);
    qsizetype start = 0;
    // "a\n\nb" gives run, break, break, run. After "a\n" start equals the size, so one more pass
    // finds no text and leaves the loop.
    while (start <= text.size() && !text.isEmpty()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end > start) {
            w.startElement("a:r");
            w.startElement("a:t");
            w.characters(text.sliced(start, end - start));
            w.endElement();
            w.endElement();
        }
        if (end == text.size())
            break;
        w.emptyElement("a:br");
        start = end + 1;
    }
    w.endElement();
}

} // namespace pptx
