/*
 * Puts strings into paragraphs, saves the deck to a temporary folder, reads the package back and
 * checks the text and the runs and breaks that carry it. A second table holds strings that XML
 * cannot store: for these setText must throw, name the character and leave the paragraph as it
 * was. Rows come from the _data functions, and QTest calls the matching test once per row, which
 * builds a new Presentation. The m_sideChecks member outlives the rows: a test asks it for
 * tools/pptx-check, and cleanup reads it after the row has ended.
 */
#include "deck/pptx/presentation.h"

#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pptx;

// What goes into a paragraph comes back out of the file unchanged, or the
// writer refuses it and says which character was the problem.
class TstPptxText final : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void textReadsBackExactly_data();
    void textReadsBackExactly();
    void unstorableCharacterIsRefused_data();
    void unstorableCharacterIsRefused();

private:
    SideChecks m_sideChecks;
};

void TstPptxText::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

void TstPptxText::textReadsBackExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("breaks");

    QTest::newRow("plain") << QStringLiteral("Rab bizim çobanımız") << 1 << 0;
    QTest::newRow("empty string") << QString() << 0 << 0;
    QTest::newRow("line feeds") << QStringLiteral("one\ntwo\nthree\nfour") << 4 << 3;
    // The empty line between the two breaks gets no run: a, break, break, b makes 2 runs and 2
    // breaks.
    QTest::newRow("empty line inside") << QStringLiteral("a\n\nb") << 2 << 2;
    QTest::newRow("leading and trailing line feed") << QStringLiteral("\nx\n") << 1 << 2;
    QTest::newRow("carriage return inside a line") << QStringLiteral("a\rb") << 1 << 0;
    // Just the line feed splits the text. The CR stays at the end of the first run, which leaves 2
    // runs with one break between them.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << 2 << 1;
    QTest::newRow("tab") << QStringLiteral("a\tb") << 1 << 0;
    QTest::newRow("leading space kept") << QStringLiteral("  a ") << 1 << 0;
    QTest::newRow("dotted capital I") << QStringLiteral("\u0130brahim \u0130ncil") << 1 << 0;
    // Both characters take two UTF-16 units in a QString; the dove is D83D DD4A. Such pairs must
    // pass, while one half on its own is refused further down.
    QTest::newRow("emoji beyond the BMP") << QStringLiteral("dove \U0001F54A \U0001D11E") << 1 << 0;
    QTest::newRow("markup characters") << QStringLiteral("<a> & \"b\" 'c' ]]>") << 1 << 0;
    QTest::newRow("last BMP characters before the forbidden pair")
        << QStringLiteral("\uFFFD\uFFFC") << 1 << 0;
}

void TstPptxText::textReadsBackExactly()
{
    QFETCH(QString, text);
    QFETCH(int, runs);
    QFETCH(int, breaks);

    QTemporaryDir dir;
    auto deck = Presentation::create();
    Slide& slide = deck->addSlide(deck->layout(6));
    // The same text goes into a rectangle and a text box, so the loop below covers both kinds of
    // shape.
    slide.addRectangle(0, 0, 100, 100).textFrame().addParagraph().setText(text);
    slide.addTextBox(0, 0, 100, 100).textFrame().addParagraph().setText(text);
    const QString path = dir.filePath(QStringLiteral("t.pptx"));
    deck->save(path);
    QString output;
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY2(runPptxCheck(path, &output) == 0, qPrintable(output));

    PackageReader package(path);
    const auto slides = readSlides(package);
    for (const ShapeInfo& shape : slides.at(0).shapes) {
        // Index 1 is the paragraph added above; index 0 is the one the text frame already had.
        QCOMPARE(shape.paragraphs.at(1).text, text);
        QVERIFY(!shape.paragraphs.at(1).runPropertiesSet);
    }
    // Count the markup itself: runs only where there is text, one a:br per
    // line feed.
    const XmlNode slideXml = package.xml(slides.at(0).part);
    const XmlNode* p = slideXml.at(QStringLiteral("p:cSld/p:spTree/p:sp/p:txBody"))
                           ->childrenNamed(QStringLiteral("a:p"))
                           .at(1);
    QCOMPARE(int(p->childrenNamed(QStringLiteral("a:r")).size()), runs);
    QCOMPARE(int(p->childrenNamed(QStringLiteral("a:br")).size()), breaks);
}

void TstPptxText::unstorableCharacterIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");

    QTest::newRow("control character") << QStringLiteral("Ilahi\u0001 bir") << "U+0001";
    QTest::newRow("NUL") << QString(QChar(0)) << "U+0000";
    QTest::newRow("vertical tab") << QStringLiteral("a\u000Bb") << "U+000B";
    QTest::newRow("U+FFFE") << QString(QChar(0xFFFE)) << "U+FFFE";
    QTest::newRow("U+FFFF") << QStringLiteral("x") + QChar(0xFFFF) << "U+FFFF";
    QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD83D) + u'b' << "U+D83D";
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << "U+DC00";
    QTest::newRow("high surrogate at the end") << QStringLiteral("ab") + QChar(0xD800) << "U+D800";
}

void TstPptxText::unstorableCharacterIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, code);

    auto deck = Presentation::create();
    Paragraph& p = deck->addSlide(deck->layout(6)).addTextBox(0, 0, 100, 100).textFrame().addParagraph();
    p.setText(QStringLiteral("kept"));
    try {
        p.setText(text);
        // QFAIL leaves the test by returning, so the catch below does not see it.
        QFAIL("unstorable text was accepted");
    } catch (const Error& e) {
        QVERIFY2(e.description().contains(code), qPrintable(e.description()));
        // The control character row also requires the message to quote the text around the
        // character.
        if (text.startsWith(QLatin1String("Ilahi")))
            QVERIFY2(e.description().contains(QStringLiteral("Ilahi")), qPrintable(e.description()));
        QCOMPARE(QString::fromUtf8(e.what()), e.description());
    }

    // The paragraph keeps what it had; the deck still saves.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pptx"));
    deck->save(path);
    PackageReader package(path);
    QCOMPARE(readSlides(package).at(0).shapes.at(0).paragraphs.at(1).text, QStringLiteral("kept"));
}

QTEST_GUILESS_MAIN(TstPptxText)
#include "tst_pptx_text.moc"
