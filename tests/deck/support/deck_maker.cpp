/*
 * Builds small PowerPoint packages in memory out of strings of XML. The shape helpers each return
 * one shape element, slide_xml() wraps such elements into a whole slide, and DeckMaker::parts()
 * adds the parts that tie the slides together, ready for zip_parts() to pack. Nothing parses the
 * XML on the way, so what a caller passes in must already be well formed. The shapes use the
 * prefixes p, a and r without declaring them and mean something only inside slide_xml().
 */
#include "deck_maker.h"

#include <QXmlStreamWriter>

#include <zip.h>

#include <stdexcept>

namespace {

// The namespaces behind the prefixes p, a and r, declared on the roots of the slides and of the
// presentation.
const char* const kP = "http://schemas.openxmlformats.org/presentationml/2006/main";
const char* const kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
const char* const kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Keeps an ampersand, angle bracket or quote in a line from breaking the XML around it.
QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray paragraph(const QString& line, int size)
{
    // A size of 2800 gives sz="2800", which is 28 points. For 0 the attribute is left out
    // altogether, so that the size is inherited.
    const QByteArray rPr =
        size > 0 ? "<a:rPr lang=\"tr-TR\" sz=\"" + QByteArray::number(size) + "\" dirty=\"0\"/>"
                 : QByteArray("<a:rPr lang=\"tr-TR\" dirty=\"0\"/>");
    return "<a:p><a:r>" + rPr + "<a:t>" + escaped(line) + "</a:t></a:r></a:p>";
}

} // namespace

// Lets libzip write into a growing memory buffer instead of a file and then reads that buffer
// back. Throws std::runtime_error when the archive cannot be opened or closed.
QByteArray zip_parts(const QList<DeckPart>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("zip_open_from_source");
    // zip_close() gives up the archive's reference to the buffer. This second reference keeps the
    // finished bytes readable afterwards.
    zip_source_keep(buffer);
    std::vector<QByteArray> kept; // libzip reads the bytes at close
    kept.reserve(size_t(parts.size()));
    for (const DeckPart& part : parts) {
        kept.push_back(part.bytes);
        // The last argument, 0, leaves the bytes in the ownership of kept; with 1 libzip would
        // free them itself. kept must therefore outlive zip_close().
        zip_source_t* source = zip_source_buffer(archive, kept.back().constData(),
                                                 zip_uint64_t(kept.back().size()), 0);
        const zip_int64_t index =
            zip_file_add(archive, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 part.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("zip_close");
    // The archive object is gone by now and the buffer holds the complete zip. Seeking to the end
    // gives its size, and seeking back lets the read start at the first byte.
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    // Drops the reference taken with zip_source_keep().
    zip_source_free(buffer);
    return bytes;
}

// Id 1 belongs to the shape tree itself; the shape helpers below use the fixed ids 2 to 6.
QByteArray slide_xml(const QByteArray& shapes)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<p:sld xmlns:a=\"") +
           kA + "\" xmlns:r=\"" + kR + "\" xmlns:p=\"" + kP +
           "\"><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/>"
           "<p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" +
           shapes + "</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>";
}

// The type goes into the attribute as it is, unescaped, so it must be a plain word such as title.
QByteArray placeholder_shape(const QString& type, const QStringList& lines)
{
    QByteArray body;
    for (const QString& line : lines)
        body += paragraph(line, 0);
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Title 1\"/><p:cNvSpPr><a:spLocks "
           "noGrp=\"1\"/></p:cNvSpPr><p:nvPr><p:ph type=\"" +
           type.toUtf8() + "\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>" +
           body + "</p:txBody></p:sp>";
}

QByteArray text_box(const QStringList& lines, int size)
{
    QByteArray body;
    for (const QString& line : lines)
        body += paragraph(line, size);
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"TextBox 2\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/>"
           "</p:nvSpPr><p:spPr/><p:txBody><a:bodyPr wrap=\"square\"/><a:lstStyle/>" +
           body + "</p:txBody></p:sp>";
}

// An empty paragraph comes before the one that holds the text, so a reader has to cope with a
// leading blank as well as with split runs and breaks.
QByteArray broken_lines_shape(const QStringList& lines)
{
    QByteArray runs;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            runs += "<a:br><a:rPr lang=\"tr-TR\"/></a:br>";
        // Each line in two runs, as an editor leaves them after a correction.
        const QString& line = lines.at(i);
        // "Amen" becomes "Am" and "en", five characters split into two and three, and a single
        // character leaves the first run empty. Joining the runs must give the line back
        // unchanged.
        const qsizetype half = line.size() / 2;
        runs += "<a:r><a:rPr lang=\"tr-TR\" b=\"1\"/><a:t>" + escaped(line.left(half)) +
                "</a:t></a:r><a:r><a:rPr lang=\"tr-TR\"/><a:t>" + escaped(line.mid(half)) +
                "</a:t></a:r>";
    }
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"4\" name=\"Rectangle 3\"/><p:cNvSpPr/><p:nvPr/>"
           "</p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/><a:p/><a:p>" +
           runs + "</a:p></p:txBody></p:sp>";
}

// Only the top edge varies: the left edge stays at 457200 EMU, half an inch, and the width and
// height are fixed. The lines follow an empty first paragraph.
QByteArray placed_shape(const QStringList& lines, long long top)
{
    QByteArray body;
    for (const QString& line : lines)
        body += paragraph(line, 0);
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"6\" name=\"Rectangle 5\"/><p:cNvSpPr/><p:nvPr/>"
           "</p:nvSpPr><p:spPr><a:xfrm><a:off x=\"457200\" y=\"" +
           QByteArray::number(top) +
           "\"/><a:ext cx=\"11277000\" cy=\"731160\"/></a:xfrm></p:spPr><p:txBody><a:bodyPr/>"
           "<a:p/>" +
           body + "</p:txBody></p:sp>";
}

// The image is named only by the relationship id rId2. parts() writes no relationships for slides,
// so a test that needs the picture to resolve has to supply that part and the media through extra.
QByteArray picture_shape()
{
    return "<p:pic><p:nvPicPr><p:cNvPr id=\"5\" name=\"Picture 4\"/><p:cNvPicPr/><p:nvPr/>"
           "</p:nvPicPr><p:blipFill><a:blip r:embed=\"rId2\"/></p:blipFill><p:spPr/></p:pic>";
}

// Part names, relationship ids and the slide list are all derived from the index in slides, so the
// three loops below have to keep the same numbering.
QList<DeckPart> DeckMaker::parts() const
{
    QList<DeckPart> parts;
    QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    parts << DeckPart{QStringLiteral("[Content_Types].xml"), types};
    parts << DeckPart{QStringLiteral("_rels/.rels"),
                      "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats."
                      "org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://"
                      "schemas.openxmlformats.org/officeDocument/2006/relationships/"
                      "officeDocument\" Target=\"ppt/presentation.xml\"/></Relationships>"};
    parts << DeckPart{
        QStringLiteral("docProps/app.xml"),
        "<?xml version=\"1.0\"?><Properties xmlns=\"http://schemas.openxmlformats.org/"
        "officeDocument/2006/extended-properties\"><Application>" +
            escaped(application) + "</Application></Properties>"};
    QByteArray list;
    QByteArray rels;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        // With order {2, 1} the list names rId102 and then rId101, so the second stored slide is
        // shown first. When order is set it needs an entry for every slide, since each index is
        // looked up in it.
        const int part = order.isEmpty() ? int(i + 1) : order.at(i);
        // Slide ids start at 256, the lowest value the format allows.
        list += "<p:sldId id=\"" + QByteArray::number(256 + i) + "\" r:id=\"rId" +
                QByteArray::number(100 + part) + "\"/>";
    }
    // These stay in storage order whatever order says: index 0 is rId101 and slide1.xml, which
    // matches 100 + part above for part 1.
    for (qsizetype i = 0; i < slides.size(); ++i)
        rels += "<Relationship Id=\"rId" + QByteArray::number(101 + i) +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "slide\" Target=\"slides/slide" +
                QByteArray::number(i + 1) + ".xml\"/>";
    parts << DeckPart{QStringLiteral("ppt/presentation.xml"),
                      QByteArray("<?xml version=\"1.0\"?><p:presentation xmlns:a=\"") + kA +
                          "\" xmlns:r=\"" + kR + "\" xmlns:p=\"" + kP + "\"><p:sldIdLst>" + list +
                          "</p:sldIdLst><p:sldSz cx=\"12192000\" cy=\"6858000\"/>"
                          "</p:presentation>"};
    parts << DeckPart{QStringLiteral("ppt/_rels/presentation.xml.rels"),
                      "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats."
                      "org/package/2006/relationships\">" +
                          rels + "</Relationships>"};
    for (qsizetype i = 0; i < slides.size(); ++i)
        parts << DeckPart{QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1), slides.at(i)};
    parts << extra;
    return parts;
}
