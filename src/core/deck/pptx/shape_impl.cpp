#include "deck/pptx/shape_impl.h"

#include "deck/pptx/drawing_xml.h"
#include "deck/pptx/xml_writer.h"

namespace pptx {

namespace {

// The template's look for a plain rectangle: the theme's first line and
// fill styles in the accent colour, no effect, dark text. Whatever the
// caller sets in the shape's own properties takes precedence.
void write_rectangle_style(XmlWriter& w)
{
    const auto reference = [&w](const char* element, const char16_t* idx, const char16_t* color) {
        w.startElement(element);
        w.attribute("idx", idx);
        w.startElement("a:schemeClr");
        w.attribute("val", color);
        w.endElement();
        w.endElement();
    };
    w.startElement("p:style");
    reference("a:lnRef", u"1", u"accent1");
    reference("a:fillRef", u"1", u"accent1");
    reference("a:effectRef", u"0", u"accent1");
    reference("a:fontRef", u"minor", u"tx1");
    w.endElement();
}

} // namespace

ShapeImpl::ShapeImpl(Kind kind, Emu left, Emu top, Emu width, Emu height)
    : m_kind(kind)
    , m_left(left)
    , m_top(top)
    , m_width(width)
    , m_height(height)
    , m_textFrame(kind == Kind::TextBox)
{
}

void ShapeImpl::setNoFill()
{
    m_fill = Paint::None;
}

void ShapeImpl::setSolidFill(Rgb color)
{
    m_fill = Paint::Solid;
    m_fillColor = color;
}

void ShapeImpl::setNoOutline()
{
    m_outline = Paint::None;
}

void ShapeImpl::setOutlineColor(Rgb color)
{
    m_outline = Paint::Solid;
    m_outlineColor = color;
}

void ShapeImpl::write(XmlWriter& w, int shapeId) const
{
    const bool textBox = m_kind == Kind::TextBox;
    w.startElement("p:sp");
    w.startElement("p:nvSpPr");
    write_non_visual_name(w, shapeId, textBox ? u"TextBox" : u"Rectangle");
    w.startElement("p:cNvSpPr");
    if (textBox)
        w.attribute("txBox", u"1");
    w.endElement();
    w.emptyElement("p:nvPr");
    w.endElement();

    w.startElement("p:spPr");
    write_transform(w, m_left, m_top, m_width, m_height);
    write_rect_geometry(w);
    // A text box has no style, so without a fill of its own it is
    // transparent and without a line of its own it has no outline.
    const Paint fill = (textBox && m_fill == Paint::Unset) ? Paint::None : m_fill;
    if (fill == Paint::None)
        w.emptyElement("a:noFill");
    else if (fill == Paint::Solid)
        write_solid_fill(w, m_fillColor);
    if (m_outline != Paint::Unset) {
        w.startElement("a:ln");
        if (m_outline == Paint::None)
            w.emptyElement("a:noFill");
        else
            write_solid_fill(w, m_outlineColor);
        w.endElement();
    }
    w.endElement();

    if (!textBox)
        write_rectangle_style(w);
    m_textFrame.write(w);
    w.endElement();
}

} // namespace pptx
