/*
 * Writes a picture as p:pic in the order the schema demands: name, image, then position and shape.
 */
#include "deck/pptx/picture_item.h"

#include "deck/pptx/drawing_xml.h"
#include "deck/pptx/xml_writer.h"

namespace pptx {

PictureItem::PictureItem(const QString& relationshipId, Emu left, Emu top, Emu width, Emu height)
    : m_relationshipId(relationshipId), m_left(left), m_top(top), m_width(width), m_height(height)
{
}

void PictureItem::write(XmlWriter& w, int shapeId) const
{
    w.startElement("p:pic");
    w.startElement("p:nvPicPr");
    write_non_visual_name(w, shapeId, u"Picture");
    w.emptyElement("p:cNvPicPr");
    w.emptyElement("p:nvPr");
    w.endElement();

    w.startElement("p:blipFill");
    w.startElement("a:blip");
    // The id is looked up in the relationships of the slide that contains the picture, so it must
    // come from that slide's list.
    w.attribute("r:embed", m_relationshipId);
    w.endElement();
    // Fills the whole box, so the picture is distorted when the proportions differ.
    w.startElement("a:stretch");
    w.emptyElement("a:fillRect");
    w.endElement();
    w.endElement();

    w.startElement("p:spPr");
    write_transform(w, m_left, m_top, m_width, m_height);
    write_rect_geometry(w);
    w.endElement();
    w.endElement();
}

} // namespace pptx
