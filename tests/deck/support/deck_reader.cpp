/*
 * Turns a saved deck into plain structs that tests can compare field by field. readSlides()
 * follows the slide list through the presentation's relationships to each slide, and hands the
 * slide's shapes and pictures to the helpers, which leave a field at its default when the XML does
 * not set it. shownSlides() builds on that and keeps just the text, sizes, footer and font scale
 * of the content slides. It relies on shapes staying in document order.
 */
#include "deck_reader.h"

#include <QMap>

#include <stdexcept>

namespace {

// For ppt/slides/slide1.xml this gives ppt/slides/_rels/slide1.xml.rels. A part without a folder
// works too: lastIndexOf() returns -1, so the folder is empty and the whole name follows _rels/.
QString relsPartOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1)
           + QStringLiteral(".rels");
}

// Maps relationship ids to full part names, already resolved against the folder of part, so
// callers can pass a value straight to the package.
QMap<QString, QString> relationshipTargets(const PackageReader& package, const QString& part)
{
    QMap<QString, QString> out;
    const XmlNode rels = package.xml(relsPartOf(part));
    for (const XmlNode* rel : rels.childrenNamed(QStringLiteral("Relationship")))
        out.insert(rel->attr(QStringLiteral("Id")),
                   resolveTarget(part, rel->attr(QStringLiteral("Target"))));
    return out;
}

// Only a literal RGB colour is read. A theme colour gives an empty string, the same as no fill at
// all.
QString solidColor(const XmlNode* parent)
{
    const XmlNode* clr = parent ? parent->at(QStringLiteral("a:solidFill/a:srgbClr")) : nullptr;
    return clr ? clr->attr(QStringLiteral("val")) : QString();
}

// Works for a shape's properties and for its a:ln alike, since both hold the fill as a direct
// child.
QString paint(const XmlNode* parent)
{
    if (!parent)
        return {};
    if (parent->child(QStringLiteral("a:noFill")))
        return QStringLiteral("none");
    return solidColor(parent);
}

// Size, weight, typeface and colour come from the paragraph's a:defRPr alone. Formatting on a run
// is not read, only noted in runPropertiesSet, so a size set on a run leaves size empty.
ParagraphInfo readParagraph(const XmlNode& p)
{
    ParagraphInfo info;
    if (const XmlNode* pPr = p.child(QStringLiteral("a:pPr"))) {
        info.hasPPr = true;
        info.align = pPr->attr(QStringLiteral("algn"));
        if (const XmlNode* def = pPr->child(QStringLiteral("a:defRPr"))) {
            info.hasDefRPr = true;
            info.size = def->attr(QStringLiteral("sz"));
            info.bold = def->attr(QStringLiteral("b"));
            if (const XmlNode* latin = def->child(QStringLiteral("a:latin")))
                info.typeface = latin->attr(QStringLiteral("typeface"));
            info.color = solidColor(def);
        }
    }
    // Runs and breaks are joined in document order; two runs "Am" and "en" read as "Amen". Other
    // children, such as fields, add no text.
    for (const XmlNode& c : p.children) {
        if (c.name == QLatin1String("a:r")) {
            if (c.child(QStringLiteral("a:rPr")))
                info.runPropertiesSet = true;
            if (const XmlNode* t = c.child(QStringLiteral("a:t")))
                info.text += t->text;
        } else if (c.name == QLatin1String("a:br")) {
            if (c.child(QStringLiteral("a:rPr")))
                info.runPropertiesSet = true;
            info.text += u'\n';
        }
    }
    return info;
}

// Positions and sizes are in EMU. They stay at -1 when the shape has no a:xfrm of its own, which
// tells an inherited place from one at 0.
void readPlacement(const XmlNode* spPr, ShapeInfo& shape)
{
    if (!spPr)
        return;
    if (const XmlNode* off = spPr->at(QStringLiteral("a:xfrm/a:off"))) {
        shape.x = off->attr(QStringLiteral("x")).toLongLong();
        shape.y = off->attr(QStringLiteral("y")).toLongLong();
    }
    if (const XmlNode* ext = spPr->at(QStringLiteral("a:xfrm/a:ext"))) {
        shape.cx = ext->attr(QStringLiteral("cx")).toLongLong();
        shape.cy = ext->attr(QStringLiteral("cy")).toLongLong();
    }
    if (const XmlNode* geom = spPr->child(QStringLiteral("a:prstGeom")))
        shape.geometry = geom->attr(QStringLiteral("prst"));
}

// Any p:sp without the text box mark counts as "rect", placeholders included, whatever its
// geometry.
ShapeInfo readShape(const XmlNode& sp)
{
    ShapeInfo shape;
    const XmlNode* cNvSpPr = sp.at(QStringLiteral("p:nvSpPr/p:cNvSpPr"));
    shape.kind = cNvSpPr && cNvSpPr->attr(QStringLiteral("txBox")) == QLatin1String("1")
                     ? QStringLiteral("textbox")
                     : QStringLiteral("rect");
    if (const XmlNode* c = sp.at(QStringLiteral("p:nvSpPr/p:cNvPr")))
        shape.name = c->attr(QStringLiteral("name"));
    const XmlNode* spPr = sp.child(QStringLiteral("p:spPr"));
    readPlacement(spPr, shape);
    if (spPr) {
        shape.fill = paint(spPr);
        if (const XmlNode* ln = spPr->child(QStringLiteral("a:ln"))) {
            shape.outline = paint(ln);
            // Only the presence of a width is kept, not its value.
            shape.outlineWidthSet = ln->has(QStringLiteral("w"));
        }
    }
    if (const XmlNode* body = sp.at(QStringLiteral("p:txBody/a:bodyPr"))) {
        shape.wrap = body->attr(QStringLiteral("wrap"));
        shape.anchor = body->attr(QStringLiteral("anchor"));
        shape.normAutofit = body->child(QStringLiteral("a:normAutofit")) != nullptr;
    }
    if (const XmlNode* txBody = sp.child(QStringLiteral("p:txBody")))
        for (const XmlNode* p : txBody->childrenNamed(QStringLiteral("a:p")))
            shape.paragraphs.push_back(readParagraph(*p));
    return shape;
}

// rels must be those of the slide that holds the picture, because ids such as rId2 are only unique
// within one part. An id that is not among them leaves imagePart empty.
ShapeInfo readPicture(const XmlNode& pic, const QMap<QString, QString>& rels)
{
    ShapeInfo shape;
    shape.kind = QStringLiteral("picture");
    if (const XmlNode* c = pic.at(QStringLiteral("p:nvPicPr/p:cNvPr")))
        shape.name = c->attr(QStringLiteral("name"));
    readPlacement(pic.child(QStringLiteral("p:spPr")), shape);
    if (const XmlNode* spPr = pic.child(QStringLiteral("p:spPr"))) {
        shape.fill = paint(spPr);
        if (const XmlNode* ln = spPr->child(QStringLiteral("a:ln")))
            shape.outline = paint(ln);
    }
    if (const XmlNode* blip = pic.at(QStringLiteral("p:blipFill/a:blip")))
        shape.imagePart = rels.value(blip->attr(QStringLiteral("r:embed")));
    shape.stretched = pic.at(QStringLiteral("p:blipFill/a:stretch/a:fillRect")) != nullptr;
    return shape;
}

} // namespace

// From ppt/slides/slide1.xml, the target ../media/image1.png drops slide1.xml, then slides, and
// ends as ppt/media/image1.png. A target must not climb above the package root, as each ".."
// removes a step that has to exist.
QString resolveTarget(const QString& sourcePart, const QString& target)
{
    QStringList path = sourcePart.split(u'/');
    path.removeLast();
    for (const QString& step : target.split(u'/')) {
        if (step == QLatin1String(".."))
            path.removeLast();
        else if (step != QLatin1String("."))
            path << step;
    }
    return path.join(u'/');
}

std::vector<SlideInfo> readSlides(const PackageReader& package)
{
    const QString presentationPart = QStringLiteral("ppt/presentation.xml");
    const XmlNode presentation = package.xml(presentationPart);
    const QMap<QString, QString> presentationRels = relationshipTargets(package, presentationPart);
    const XmlNode* list = presentation.child(QStringLiteral("p:sldIdLst"));
    if (!list)
        throw std::runtime_error("no p:sldIdLst");
    std::vector<SlideInfo> slides;
    // The order of this list is the order of the show; the numbers in the part names play no role.
    for (const XmlNode* id : list->childrenNamed(QStringLiteral("p:sldId"))) {
        SlideInfo slide;
        slide.part = presentationRels.value(id->attr(QStringLiteral("r:id")));
        const XmlNode xml = package.xml(slide.part);
        const QMap<QString, QString> rels = relationshipTargets(package, slide.part);
        // Takes rId1 to be the layout without looking at the relationship's type, so it holds for
        // decks that number the layout first.
        slide.layoutPart = rels.value(QStringLiteral("rId1"));
        slide.background = solidColor(xml.at(QStringLiteral("p:cSld/p:bg/p:bgPr")));
        const XmlNode* tree = xml.at(QStringLiteral("p:cSld/p:spTree"));
        if (!tree)
            throw std::runtime_error("slide without p:spTree");
        // Shapes keep their order in the tree, back to front. Groups, tables and other elements
        // are passed over.
        for (const XmlNode& item : tree->children) {
            if (item.name == QLatin1String("p:sp"))
                slide.shapes.push_back(readShape(item));
            else if (item.name == QLatin1String("p:pic"))
                slide.shapes.push_back(readPicture(item, rels));
        }
        slides.push_back(std::move(slide));
    }
    return slides;
}

// Expects fontScale right after the element name: fontScale="92500" gives 92500, and an
// a:normAutofit without the attribute counts as 100000. A value such as 92.5%, or one with no
// closing quote, gives -1.
int storedFontScale(const QByteArray& slideXml)
{
    const QByteArray attribute = "<a:normAutofit fontScale=\"";
    const qsizetype start = slideXml.indexOf(attribute);
    if (start < 0)
        return 100000;
    const qsizetype from = start + attribute.size();
    const qsizetype end = slideXml.indexOf('"', from);
    bool ok = false;
    const int scale = end < 0 ? 0 : slideXml.mid(from, end - from).toInt(&ok);
    return ok ? scale : -1;
}

std::vector<ShownSlide> shownSlides(const QString& path)
{
    PackageReader package(path);
    std::vector<ShownSlide> shown;
    if (!package.isOpen())
        return shown;
    const std::vector<SlideInfo> slides = readSlides(package);
    // Writing i + 1 < size() leaves out the last slide and also holds for an empty deck, where
    // size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < slides.size(); ++i) {
        ShownSlide one;
        // The first shape is taken as the text body and the last as the footer, so each content
        // slide needs shapes, and its last shape at least one paragraph.
        const ShapeInfo& body = slides[i].shapes.front();
        for (std::size_t p = 1; p < body.paragraphs.size(); ++p) {
            one.texts << body.paragraphs[p].text;
            one.sizes << body.paragraphs[p].size;
        }
        one.footer = slides[i].shapes.back().paragraphs.back().text;
        one.fontScale = storedFontScale(package.read(slides[i].part));
        shown.push_back(one);
    }
    return shown;
}
