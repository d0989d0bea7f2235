/*
 * Keeps the paragraphs and body settings of a shape's text and writes them as one text body,
 * settings first.
 */
#include "deck/pptx/text_frame_impl.h"

#include "deck/pptx/xml_writer.h"

namespace pptx {

TextFrameImpl::TextFrameImpl(bool wrapByDefault) : m_wrap(wrapByDefault)
{
    // A text body must hold at least one paragraph, so the frame starts with an empty one. The
    // first call to addParagraph() therefore returns the second paragraph.
    m_paragraphs.push_back(std::make_unique<ParagraphImpl>());
}

void TextFrameImpl::setShrinkOnOverflow(std::optional<int> fontScale)
{
    // ST_TextFontScalePercent: 1 % to 100 %, in 1000ths of a percent.
    if (fontScale && (*fontScale < 1000 || *fontScale > 100000))
        throw Error(QStringLiteral("A text scale of %1 cannot be stored: scales run from 1000 "
                                   "(1 %) to 100000 (100 %).")
                        .arg(*fontScale));
    // Reached only with a valid scale. Calling again without one drops the earlier scale but keeps
    // shrinking on.
    m_shrinkOnOverflow = true;
    m_fontScale = fontScale;
}

Paragraph& TextFrameImpl::addParagraph()
{
    m_paragraphs.push_back(std::make_unique<ParagraphImpl>());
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
    // A child element, so it has to follow all attributes of a:bodyPr. A scale of 62500 means 62.5
    // %.
    if (m_shrinkOnOverflow) {
        w.startElement("a:normAutofit");
        if (m_fontScale)
            w.attribute("fontScale", *m_fontScale);
        w.endElement();
    }
    w.endElement();
    w.emptyElement("a:lstStyle");
    for (const auto& paragraph : m_paragraphs)
        paragraph->write(w);
    w.endElement();
}

} // namespace pptx
