/*
 * Compares the bytes that XmlWriter and the parts functions produce with XML spelled out here; no
 * deck is saved. The writer appends to a QByteArray owned by the test, so the result is read from
 * that array once the element is closed. The parts functions take plain values and return a
 * finished document. Most comparisons are exact, so a change in attribute order, entry order or
 * whitespace fails them even where the XML would mean the same.
 */
#include "deck/pptx/package_parts.h"
#include "deck/pptx/presentation.h"
#include "deck/pptx/xml_writer.h"

#include <QTest>

using namespace pptx;

class TstPptxXmlWriter final : public QObject {
    Q_OBJECT

private slots:
    void escapesTextAndAttributes_data();
    void escapesTextAndAttributes();
    void refusesUnstorableCharacters();
    void relationshipsPart();
    void contentTypesPart();
    void appPropertiesPart();
    void presentationPartFillsSlideListAndSize();
};

void TstPptxXmlWriter::escapesTextAndAttributes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("asText");
    QTest::addColumn<QByteArray>("asAttribute");

    // The double quote is escaped in attributes alone, because there it would end the value. The
    // apostrophe can stay, as the writer encloses values in double quotes.
    QTest::newRow("markup") << QStringLiteral("a<b>&\"c'") << QByteArray("a&lt;b&gt;&amp;\"c'")
                            << QByteArray("a&lt;b&gt;&amp;&quot;c'");
    // An XML parser turns a literal CR into a line feed, so it has to be written as a reference in
    // both places to survive.
    QTest::newRow("carriage return")
        << QStringLiteral("a\rb") << QByteArray("a&#13;b") << QByteArray("a&#13;b");
    // A parser turns a literal tab or line feed in an attribute into a space but keeps both in
    // text, hence references in the attribute column alone.
    QTest::newRow("tab and line feed")
        << QStringLiteral("a\tb\nc") << QByteArray("a\tb\nc") << QByteArray("a&#9;b&#10;c");
    QTest::newRow("dotted capital I")
        << QStringLiteral("\u0130stanbul") << QByteArray("\xC4\xB0stanbul")
        << QByteArray("\xC4\xB0stanbul");
    QTest::newRow("beyond the BMP")
        << QStringLiteral("\U0001F54A") << QByteArray("\xF0\x9F\x95\x8A")
        << QByteArray("\xF0\x9F\x95\x8A");
    // The attribute must still be written, with empty quotes, and the element keeps separate start
    // and end tags.
    QTest::newRow("empty") << QString() << QByteArray() << QByteArray();
}

void TstPptxXmlWriter::escapesTextAndAttributes()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, asText);
    QFETCH(QByteArray, asAttribute);

    QByteArray out;
    XmlWriter w(out);
    w.startElement("e");
    w.attribute("v", value);
    w.characters(value);
    w.endElement();
    QCOMPARE(out, "<e v=\"" + asAttribute + "\">" + asText + "</e>");
}

void TstPptxXmlWriter::refusesUnstorableCharacters()
{
    for (const QString& bad :
         {QStringLiteral("x\u0001"), QString(QChar(0xFFFE)), QString(QChar(0xD800)) + u'a'}) {
        // Text and attribute get separate buffers and writers, so the second check does not start
        // from whatever the first refused call left behind.
        QByteArray text;
        XmlWriter textWriter(text);
        textWriter.startElement("e");
        QVERIFY_THROWS_EXCEPTION(Error, textWriter.characters(bad));
        QByteArray attribute;
        XmlWriter attributeWriter(attribute);
        attributeWriter.startElement("e");
        QVERIFY_THROWS_EXCEPTION(Error, attributeWriter.attribute("v", bad));
    }
}

void TstPptxXmlWriter::relationshipsPart()
{
    const QByteArray xml = parts::relationships_xml(
        {{QStringLiteral("rId1"), QStringLiteral("http://t/a"), QStringLiteral("../x&y.xml")}});
    QCOMPARE(xml,
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                        "relationships\"><Relationship Id=\"rId1\" Type=\"http://t/a\" "
                        "Target=\"../x&amp;y.xml\"/></Relationships>"));
}

void TstPptxXmlWriter::contentTypesPart()
{
    const std::vector<PackagePart> list{
        {QStringLiteral("[Content_Types].xml"), QStringLiteral("ct"), {}, true},
        {QStringLiteral("_rels/.rels"), QStringLiteral("rels-type"), {}, true},
        {QStringLiteral("ppt/slides/slide1.xml"), QStringLiteral("slide-type"), {}, true},
        {QStringLiteral("ppt/slides/_rels/slide1.xml.rels"), QStringLiteral("rels-type"), {}, true},
        {QStringLiteral("ppt/media/image1.png"), QStringLiteral("image/png"), {}, false},
        {QStringLiteral("ppt/media/image2.jpeg"), QStringLiteral("image/jpeg"), {}, false},
    };
    // Six parts become four defaults and one override. The defaults are sorted by extension, so
    // jpeg comes before png although the list has them the other way round, and the two rels parts
    // share one entry. The slide has its own type and needs an override, as xml defaults to
    // application/xml. The content types part does not list itself.
    QCOMPARE(parts::content_types_xml(list),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                        "content-types\">"
                        "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
                        "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                        "<Default Extension=\"rels\" ContentType=\"rels-type\"/>"
                        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                        "<Override PartName=\"/ppt/slides/slide1.xml\" ContentType=\"slide-type\"/>"
                        "</Types>"));
}

void TstPptxXmlWriter::appPropertiesPart()
{
    const QByteArray xml = parts::app_properties_xml(7);
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/"
                           "2006/extended-properties\""));
    QVERIFY(xml.contains("<Application>Korivel</Application>"));
    QVERIFY(xml.contains("<Slides>7</Slides>"));
    QVERIFY(xml.endsWith("</Properties>"));
}

void TstPptxXmlWriter::presentationPartFillsSlideListAndSize()
{
    const QByteArray templ(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<p:presentation xmlns:r=\"urn:r\" xmlns:p=\"urn:p\" saveSubsetFonts=\"1\">\n"
        "  <p:sldIdLst/>\n  <p:sldSz cx=\"1\" cy=\"2\"/>\n</p:presentation>\n");
    // The template's slide list is filled and its size replaced, while the indentation and the
    // other attributes stay. Slide ids count up from 256, the lowest value the format allows, so
    // two slides get 256 and 257. The line feed after the closing tag is gone from the result.
    QCOMPARE(
        parts::presentation_xml(templ, 12191695, 6858000, QStringLiteral("rId1"),
                                {QStringLiteral("rId6"), QStringLiteral("rId7")}),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<p:presentation xmlns:r=\"urn:r\" xmlns:p=\"urn:p\" saveSubsetFonts=\"1\">\n"
                   "  <p:sldIdLst><p:sldId id=\"256\" r:id=\"rId6\"/>"
                   "<p:sldId id=\"257\" r:id=\"rId7\"/></p:sldIdLst>\n"
                   "  <p:sldSz cx=\"12191695\" cy=\"6858000\"/>\n</p:presentation>"));
}

QTEST_GUILESS_MAIN(TstPptxXmlWriter)
#include "tst_pptx_xml_writer.moc"
