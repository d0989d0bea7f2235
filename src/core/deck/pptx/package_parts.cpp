/*
 * Builds the package's generated XML parts, each written through an XmlWriter into a fresh byte
 * array that is returned, with nothing kept between calls. Relationship ids come first:
 * RelationshipList::add hands them out, presentation_xml writes them into the template's copy, and
 * relationships_xml must then list the same ids with their targets. content_types_xml knows only
 * the parts it is given, so it needs the complete list. The slide list and the section list both
 * number slide i as 256 + i, and must keep doing so together.
 */
#include "deck/pptx/package_parts.h"

#include "deck/pptx/drawing_xml.h"
#include "deck/pptx/xml_writer.h"

#include <QMap>
#include <QXmlStreamReader>

namespace pptx::parts {

namespace {

// Only a dot after the last slash counts, so a dotted folder name is not taken for an extension:
// "ppt/media/image1.PNG" gives "png", "_rels/.rels" gives "rels", and a name without a dot gives
// an empty string.
QString extension_of(const QString& partName)
{
    const qsizetype slash = partName.lastIndexOf(u'/');
    const qsizetype dot = partName.lastIndexOf(u'.');
    return dot > slash ? partName.mid(dot + 1).toLower() : QString();
}

// PowerPoint's extension for sections, which readers that do not know it
// skip.
void write_sections(XmlWriter& w, const std::vector<Section>& sections)
{
    w.startElement("p:extLst");
    w.startElement("p:ext");
    w.attribute("uri", u"{521415D9-36F7-43E2-AB2F-B90AF26B5E84}");
    w.startElement("p14:sectionLst");
    w.attribute("xmlns:p14", ns::kPowerPoint2010);
    for (const Section& section : sections) {
        w.startElement("p14:section");
        w.attribute("name", section.name);
        w.attribute("id", section.id);
        w.startElement("p14:sldIdLst");
        for (int i = 0; i < section.slideCount; ++i) {
            w.startElement("p14:sldId");
            // Must equal the id presentation_xml gives the same slide: a section with firstSlide 3
            // and slideCount 2 lists 259 and 260. The range is not checked against the slide list,
            // so the caller has to keep it inside.
            w.attribute("id", 256 + section.firstSlide + i);
            w.endElement();
        }
        w.endElement();
        w.endElement();
    }
    w.endElement();
    w.endElement();
    w.endElement();
}

} // namespace

QString RelationshipList::add(const QString& type, const QString& target)
{
    // The size before the insertion plus one: the first id is rId1. Ids stay unique because items
    // are only ever appended; removing one would make a later id repeat.
    QString id = QStringLiteral("rId") + QString::number(m_items.size() + 1);
    m_items.push_back({id, type, target});
    return id;
}

QByteArray content_types_xml(const std::vector<PackagePart>& parts)
{
    // An extension gets a Default when all its parts agree on the type;
    // "xml" is always the generic XML type, so every specific part
    // stays visible as an Override.
    QMap<QString, QString> defaults;
    // Conflicting extensions are only marked here and removed after the loop. Removing one at once
    // would let a later part with that extension insert a Default again.
    QMap<QString, bool> mixed;
    for (const PackagePart& part : parts) {
        const QString ext = extension_of(part.name);
        if (ext.isEmpty() || ext == QLatin1String("xml"))
            continue;
        const auto it = defaults.constFind(ext);
        if (it == defaults.cend())
            defaults.insert(ext, part.contentType);
        else if (it.value() != part.contentType)
            mixed.insert(ext, true);
    }
    for (auto it = mixed.cbegin(); it != mixed.cend(); ++it)
        defaults.remove(it.key());
    // Added last because the loop above passes over "xml" parts; nothing they declare can change
    // this entry.
    defaults.insert(QStringLiteral("xml"), QStringLiteral("application/xml"));

    QByteArray out;
    XmlWriter w(out);
    w.writeDeclaration();
    w.startElement("Types");
    w.attribute("xmlns", u"http://schemas.openxmlformats.org/package/2006/content-types");
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        w.startElement("Default");
        w.attribute("Extension", it.key());
        w.attribute("ContentType", it.value());
        w.endElement();
    }
    for (const PackagePart& part : parts) {
        // The content types stream describes the parts and is not a part itself, so it gets no
        // entry.
        if (part.name == QLatin1String("[Content_Types].xml"))
            continue;
        // An extension without a Default yields an empty string here, which differs from the
        // part's type and so leads to an Override. With two types among the "bin" parts, for
        // example, each of those parts gets its own Override.
        if (defaults.value(extension_of(part.name)) == part.contentType)
            continue;
        w.startElement("Override");
        // Part names are held without a leading slash, as zip entries need them, but PartName must
        // be absolute.
        w.attribute("PartName", QStringLiteral("/") + part.name);
        w.attribute("ContentType", part.contentType);
        w.endElement();
    }
    w.endElement();
    return out;
}

QByteArray relationships_xml(const std::vector<Relationship>& relationships)
{
    QByteArray out;
    // A rough size guess that saves reallocations; longer output still grows the array.
    out.reserve(160 + 160 * qsizetype(relationships.size()));
    XmlWriter w(out);
    w.writeDeclaration();
    w.startElement("Relationships");
    w.attribute("xmlns", ns::kRelationships);
    for (const Relationship& rel : relationships) {
        w.startElement("Relationship");
        w.attribute("Id", rel.id);
        w.attribute("Type", rel.type);
        w.attribute("Target", rel.target);
        w.endElement();
    }
    w.endElement();
    return out;
}

QByteArray app_properties_xml(int slideCount, int notesCount)
{
    QByteArray out;
    XmlWriter w(out);
    w.writeDeclaration();
    w.startElement("Properties");
    w.attribute("xmlns",
                u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
    w.attribute("xmlns:vt",
                u"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes");
    // Writes one text-only child of Properties, opened and closed in one go.
    const auto element = [&w](const char* name, const QString& value) {
        w.startElement(name);
        w.characters(value);
        w.endElement();
    };
    element("Application", QStringLiteral("Korivel"));
    element("PresentationFormat", QStringLiteral("Custom"));
    element("Slides", QString::number(slideCount));
    element("Notes", QString::number(notesCount));
    element("HiddenSlides", QStringLiteral("0"));
    element("MMClips", QStringLiteral("0"));
    element("ScaleCrop", QStringLiteral("false"));
    element("LinksUpToDate", QStringLiteral("false"));
    element("SharedDoc", QStringLiteral("false"));
    element("HyperlinksChanged", QStringLiteral("false"));
    w.endElement();
    return out;
}

QByteArray presentation_xml(const QByteArray& templatePart, Emu width, Emu height,
                            const QString& masterRelId, const std::vector<QString>& slideRelIds,
                            const std::vector<Section>& sections, const QString& notesMasterRelId)
{
    QByteArray out;
    out.reserve(templatePart.size() + 64 * qsizetype(slideRelIds.size() + sections.size()));
    XmlWriter w(out);
    QXmlStreamReader reader(templatePart);
    // The template is copied event by event; only the slide list and the
    // slide size are ours to fill.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            w.writeDeclaration();
            break;
        case QXmlStreamReader::StartElement: {
            const QString name = reader.qualifiedName().toString();
            w.startElement(name.toUtf8());
            // The reader reports namespace declarations apart from the attributes, so they are
            // copied separately; without this the prefixes in the output would be undeclared.
            for (const QXmlStreamNamespaceDeclaration& decl : reader.namespaceDeclarations()) {
                const QByteArray attr = decl.prefix().isEmpty() ? QByteArray("xmlns")
                                                                : "xmlns:" + decl.prefix().toUtf8();
                w.attribute(attr, decl.namespaceUri());
            }
            // The template's attributes on this element are all dropped in favour of the given
            // size. The break leaves the switch, and the end tag is written when the reader
            // reports the element's end.
            if (name == QLatin1String("p:sldSz")) {
                w.attribute("cx", width);
                w.attribute("cy", height);
                break;
            }
            // Every p:sldMasterId receives the same masterRelId, so the template is expected to
            // hold a single slide master. Its other attributes, such as its own id, are copied
            // unchanged.
            const bool master = name == QLatin1String("p:sldMasterId");
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                const bool relId = a.qualifiedName() == QLatin1String("r:id");
                w.attribute(a.qualifiedName().toUtf8(),
                            master && relId ? QStringView(masterRelId) : a.value());
            }
            // Slides are written only when this element is met, so the template must contain a
            // p:sldIdLst, even an empty one. The element stays open here; its own end event closes
            // it after the slides.
            if (name == QLatin1String("p:sldIdLst")) {
                for (std::size_t i = 0; i < slideRelIds.size(); ++i) {
                    w.startElement("p:sldId");
                    // 256 is the lowest slide id the format allows, so three slides get 256, 257
                    // and 258.
                    w.attribute("id", 256 + std::int64_t(i));
                    w.attribute("r:id", slideRelIds[i]);
                    w.endElement();
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // The notes master's list follows the slide masters'.
            if (!notesMasterRelId.isEmpty() &&
                reader.qualifiedName() == QLatin1String("p:sldMasterIdLst")) {
                // Closes the slide master list itself before the new sibling is opened. The break
                // below then skips the shared endElement, which would otherwise close
                // p:presentation too early.
                w.endElement();
                w.startElement("p:notesMasterIdLst");
                w.startElement("p:notesMasterId");
                w.attribute("r:id", notesMasterRelId);
                w.endElement();
                w.endElement();
                break;
            }
            // The extension list is the last child of p:presentation.
            if (!sections.empty() && reader.qualifiedName() == QLatin1String("p:presentation"))
                write_sections(w, sections);
            // For p:presentation this comes after the sections, which must still land inside the
            // root element.
            w.endElement();
            break;
        case QXmlStreamReader::Characters:
            w.characters(reader.text());
            break;
        // Comments and processing instructions in the template end up here and are not copied.
        default:
            break;
        }
    }
    // A parse error also makes atEnd() true, so the loop simply stops; without this check a
    // half-copied part would be returned as if complete.
    if (reader.hasError())
        throw Error(
            QStringLiteral("The presentation template is damaged: %1").arg(reader.errorString()));
    return out;
}

QByteArray notes_slide_xml(const QStringList& paragraphs)
{
    QByteArray out;
    out.reserve(1200 + 120 * paragraphs.size());
    XmlWriter w(out);
    w.writeDeclaration();
    w.startElement("p:notes");
    w.attribute("xmlns:a", ns::kDrawing);
    w.attribute("xmlns:r", ns::kOfficeRel);
    w.attribute("xmlns:p", ns::kPresentation);
    w.startElement("p:cSld");
    w.startElement("p:spTree");
    write_tree_group_names(w);
    w.emptyElement("p:grpSpPr");
    // Leaves p:sp open on return so that the caller can add a text body; each call needs a
    // matching endElement. The ids passed start at 2 because the tree's own group has taken 1.
    const auto placeholder = [&w](int id, const char16_t* name, const char16_t* type, int idx,
                                  bool image) {
        w.startElement("p:sp");
        w.startElement("p:nvSpPr");
        w.startElement("p:cNvPr");
        w.attribute("id", id);
        w.attribute("name", name);
        w.endElement();
        w.startElement("p:cNvSpPr");
        w.startElement("a:spLocks");
        w.attribute("noGrp", 1);
        if (image) {
            w.attribute("noRot", 1);
            w.attribute("noChangeAspect", 1);
        }
        w.endElement();
        w.endElement();
        w.startElement("p:nvPr");
        w.startElement("p:ph");
        w.attribute("type", type);
        // Zero is the format's default index, so the attribute is left out for the slide image.
        if (idx > 0)
            w.attribute("idx", idx);
        w.endElement();
        w.endElement();
        w.endElement();
        w.emptyElement("p:spPr");
    };
    placeholder(2, u"Slide Image Placeholder 1", u"sldImg", 0, true);
    w.endElement(); // p:sp
    placeholder(3, u"Notes Placeholder 2", u"body", 1, false);
    w.startElement("p:txBody");
    w.emptyElement("a:bodyPr");
    w.emptyElement("a:lstStyle");
    // A text body must hold at least one paragraph, even when there are no notes.
    if (paragraphs.isEmpty())
        w.emptyElement("a:p");
    for (const QString& paragraph : paragraphs) {
        w.startElement("a:p");
        // An empty string becomes a paragraph without a run, which keeps blank lines: "A", "", "B"
        // gives three a:p elements, the middle one empty.
        if (!paragraph.isEmpty()) {
            w.startElement("a:r");
            w.emptyElement("a:rPr");
            w.startElement("a:t");
            w.characters(paragraph);
            w.endElement();
            w.endElement();
        }
        w.endElement();
    }
    w.endElement(); // p:txBody
    w.endElement(); // p:sp
    w.endElement(); // p:spTree
    w.endElement(); // p:cSld
    w.startElement("p:clrMapOvr");
    w.emptyElement("a:masterClrMapping");
    w.endElement();
    w.endElement();
    return out;
}

} // namespace pptx::parts
