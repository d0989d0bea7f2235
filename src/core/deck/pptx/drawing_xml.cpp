/*
 * Writes small drawing fragments straight into the caller's XmlWriter. Each function closes what
 * it opens, so the writer comes back at the depth it was handed over and the caller can go on with
 * the next sibling.
 */
#include "deck/pptx/drawing_xml.h"

#include "deck/pptx/xml_writer.h"

namespace pptx {

void write_transform(XmlWriter& w, Emu left, Emu top, Emu width, Emu height)
{
    w.startElement("a:xfrm");
    w.startElement("a:off");
    w.attribute("x", left);
    w.attribute("y", top);
    w.endElement();
    w.startElement("a:ext");
    w.attribute("cx", width);
    w.attribute("cy", height);
    w.endElement();
    w.endElement();
}

void write_rect_geometry(XmlWriter& w)
{
    w.startElement("a:prstGeom");
    w.attribute("prst", u"rect");
    w.emptyElement("a:avLst");
    w.endElement();
}

void write_solid_fill(XmlWriter& w, Rgb color)
{
    w.startElement("a:solidFill");
    w.startElement("a:srgbClr");
    w.hexColorAttribute("val", color.r, color.g, color.b);
    w.endElement();
    w.endElement();
}

void write_non_visual_name(XmlWriter& w, int shapeId, const char16_t* baseName)
{
    w.startElement("p:cNvPr");
    w.attribute("id", shapeId);
    // Id 1 belongs to the tree's own group, so shapes start at 2 and their visible numbers at 1:
    // id 2 with base "Picture" gives "Picture 1".
    w.attribute("name", QString::fromUtf16(baseName) + QLatin1Char(' ') + QString::number(shapeId - 1));
    w.endElement();
}

void write_tree_group_names(XmlWriter& w)
{
    w.startElement("p:nvGrpSpPr");
    w.startElement("p:cNvPr");
    w.attribute("id", 1);
    w.attribute("name", u"");
    w.endElement();
    w.emptyElement("p:cNvGrpSpPr");
    w.emptyElement("p:nvPr");
    w.endElement();
}

} // namespace pptx
