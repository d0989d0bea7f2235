/*
 * Collects a text frame's paragraphs and writes them, under the frame's body settings, as one
 * p:txBody element.
 */
#include "deck/pptx/text_frame_impl.h"

#include "deck/pptx/xml_writer.h"

namespace pptx {

TextFrameImpl::TextFrameImpl(bool wrapByDefault)
    : m_wrap(wrapByDefault)
{
    // A text body must hold at least one paragraph; addParagraph appends after this empty one.
    m_paragraphs.push_back(std::make_unique<ParagraphImpl>());
}

Paragraph& TextFrameImpl::addParagraph()
{
    m_paragraphs.push_back(std::make_unique<ParagraphImpl>());
    // Each paragraph has its own allocation, so earlier references stay valid as the vector grows.
    return *m_paragraphs.back();
}

void TextFrameImpl::write(XmlWriter& w) const
{
    w.startElement("p:txBody");
    w.startElement("a:bodyPr");
    if (m_wrap)
        w.attribute("wrap", u"square");
    w.attribute("rtlCol", u"0");
    if (m_middleAnchor)
        w.attribute("anchor", u"ctr");
    if (m_shrinkOnOverflow)
        w.emptyElement("a:normAutofit");
    w.endElement();
    w.emptyElement("a:lstStyle");
    for (const auto& paragraph : m_paragraphs)
        paragraph->write(w);
    w.endElement();
}

} // namespace pptx
