/*
 * Collects the content of one slide and writes it out as the slide's XML. Shapes and pictures go
 * into one list of items, whose order is both the stacking order and the order of writing.
 * Pictures are kept in the deck's shared media store, and the slide holds only a relationship to
 * each. Placement and notes are checked when they are set, so xml() only writes what is there.
 */
#include "deck/pptx/slide_impl.h"

#include "deck/pptx/drawing_xml.h"
#include "deck/pptx/media_store.h"
#include "deck/pptx/picture_item.h"
#include "deck/pptx/shape_impl.h"
#include "deck/pptx/storable_text.h"
#include "deck/pptx/xml_writer.h"

#include <algorithm>

namespace pptx {

namespace {

// ST_Coordinate and ST_PositiveCoordinate bound the drawing plane.
constexpr Emu kMaxCoordinate = 27273042316900;

// A position may be negative, for a shape that starts left of or above the slide, but a size may
// not; a size of 0 is accepted.
void require_placement(Emu left, Emu top, Emu width, Emu height)
{
    const auto inPlane = [](Emu v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; };
    if (width < 0 || height < 0)
        throw Error(QStringLiteral("A shape cannot have a negative size (%1 x %2 EMU).")
                        .arg(width)
                        .arg(height));
    if (!inPlane(left) || !inPlane(top) || width > kMaxCoordinate || height > kMaxCoordinate)
        throw Error(QStringLiteral("A shape at %1, %2 of %3 x %4 EMU lies outside the drawing "
                                   "area a presentation can hold.")
                        .arg(left)
                        .arg(top)
                        .arg(width)
                        .arg(height));
}

} // namespace

// The layout is the first relationship of every slide. Index 6 refers to slideLayout7.xml, as
// files count from 1.
SlideImpl::SlideImpl(int layoutIndex, MediaStore& media)
    : m_layoutIndex(layoutIndex), m_media(media)
{
    m_relationships.add(QString::fromUtf16(parts::type::kSlideLayout),
                        QStringLiteral("../slideLayouts/slideLayout%1.xml").arg(layoutIndex + 1));
}

void SlideImpl::setSolidBackground(Rgb color)
{
    m_background = color;
}

Shape& SlideImpl::addRectangle(Emu left, Emu top, Emu width, Emu height)
{
    return addShape(ShapeImpl::Kind::Rectangle, left, top, width, height);
}

Shape& SlideImpl::addTextBox(Emu left, Emu top, Emu width, Emu height)
{
    return addShape(ShapeImpl::Kind::TextBox, left, top, width, height);
}

// The reference is taken before the pointer is moved into the list. It stays valid as more items
// are added, because the list holds pointers and the shape itself does not move.
Shape& SlideImpl::addShape(ShapeImpl::Kind kind, Emu left, Emu top, Emu width, Emu height)
{
    require_placement(left, top, width, height);
    auto shape = std::make_unique<ShapeImpl>(kind, left, top, width, height);
    Shape& result = *shape;
    m_items.push_back(std::move(shape));
    return result;
}

void SlideImpl::addPicture(const QString& imagePath, Emu left, Emu top, Emu width, Emu height)
{
    // Checked before the picture is read, so a bad placement does not leave an unused picture in
    // the deck.
    require_placement(left, top, width, height);
    const int media = m_media.add(imagePath);
    // A picture used again on this slide takes the relationship it already has. For a new one the
    // folder is cut from the part name and replaced by a path relative to the slide: a part name
    // ending in /image1.png gives ../media/image1.png.
    auto used = m_relationshipByMedia.constFind(media);
    if (used == m_relationshipByMedia.cend()) {
        const QString& part = m_media.media()[std::size_t(media)].partName;
        used = m_relationshipByMedia.insert(
            media, m_relationships.add(QString::fromUtf16(parts::type::kImage),
                                       QStringLiteral("../media/") +
                                           part.mid(part.lastIndexOf(u'/') + 1)));
    }
    m_items.push_back(std::make_unique<PictureItem>(used.value(), left, top, width, height));
}

// Every paragraph is checked before any is stored, so a throw keeps the earlier notes. A second
// call replaces the first.
void SlideImpl::setNotes(const QStringList& paragraphs)
{
    for (const QString& paragraph : paragraphs)
        require_storable_text(paragraph);
    m_notes = paragraphs;
}

QByteArray SlideImpl::xml() const
{
    QByteArray out;
    out.reserve(1024 + 1024 * qsizetype(m_items.size()));
    XmlWriter w(out);
    w.writeDeclaration();
    w.startElement("p:sld");
    w.attribute("xmlns:a", parts::ns::kDrawing);
    w.attribute("xmlns:r", parts::ns::kOfficeRel);
    w.attribute("xmlns:p", parts::ns::kPresentation);
    w.startElement("p:cSld");
    // The format wants the background before the shape tree. Without one the element is left out
    // and the slide shows its layout's background.
    if (m_background) {
        w.startElement("p:bg");
        w.startElement("p:bgPr");
        write_solid_fill(w, *m_background);
        w.emptyElement("a:effectLst");
        w.endElement();
        w.endElement();
    }
    w.startElement("p:spTree");
    write_tree_group_names(w);
    w.startElement("p:grpSpPr");
    w.startElement("a:xfrm");
    const auto zeroPair = [&w](const char* element, const char* first, const char* second) {
        w.startElement(element);
        w.attribute(first, 0);
        w.attribute(second, 0);
        w.endElement();
    };
    zeroPair("a:off", "x", "y");
    zeroPair("a:ext", "cx", "cy");
    zeroPair("a:chOff", "x", "y");
    zeroPair("a:chExt", "cx", "cy");
    w.endElement();
    w.endElement();
    // Items are numbered from 2 in the order they were added, so three items get 2, 3 and 4 and no
    // two share an id.
    int shapeId = 2;
    for (const auto& item : m_items)
        item->write(w, shapeId++);
    w.endElement(); // p:spTree
    w.endElement(); // p:cSld
    w.startElement("p:clrMapOvr");
    w.emptyElement("a:masterClrMapping");
    w.endElement();
    w.endElement();
    return out;
}

} // namespace pptx
