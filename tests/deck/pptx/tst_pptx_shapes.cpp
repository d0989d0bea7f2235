/*
 * Sets one feature of a slide at a time, saves the deck and compares what the package reader
 * finds. Most tests follow the same path: create a deck, add a slide and shapes, change them
 * through the returned references, then call saveAndRead(). In the results an empty string means
 * that nothing was written for a setting, while "none" means that it was explicitly switched off,
 * and several tests depend on that difference. Refused values must throw an Error, and refused
 * shapes must leave no trace on the slide.
 */
#include "deck/pptx/presentation.h"

#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pptx;

// Each operation of the writer, saved and read back from the package.
class TstPptxShapes final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newSlideHoldsNoShapeAndNoBackground();
    void solidBackground();
    void rectangleIsPlacedWithOneEmptyParagraph();
    void textBoxHasNoFillNoOutlineOfItsOwn();
    void fillAndOutlineSettings_data();
    void fillAndOutlineSettings();
    void textFrameSettings();
    void paragraphsAppendAfterTheEmptyFirstOne();
    void characterPropertiesGoOnTheParagraph_data();
    void characterPropertiesGoOnTheParagraph();
    void characterPropertiesOutOfRangeAreRefused();
    void shapesStackInOrderOfAdding();
    void negativeSizeIsRefused();

private:
    std::vector<SlideInfo> saveAndRead(const Presentation& deck);

    std::unique_ptr<QTemporaryDir> m_dir;
    SideChecks m_sideChecks;
};

// A fresh folder per test and data row, so the fixed name deck.pptx in saveAndRead() never meets a
// file from an earlier one.
void TstPptxShapes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstPptxShapes::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

std::vector<SlideInfo> TstPptxShapes::saveAndRead(const Presentation& deck)
{
    const QString path = m_dir->filePath(QStringLiteral("deck.pptx"));
    deck.save(path);
    // QVERIFY expands to a plain return on failure, which does not compile in a function that
    // returns a value. The lambda gives it a void function to leave. A rejected package therefore
    // marks the test as failed, but reading still goes on below.
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        [&] { QVERIFY(passesPptxCheck(path)); }();
    PackageReader package(path);
    return readSlides(package);
}

// The slide comes from a layout, yet nothing of that layout may be copied onto it as a shape or a
// background.
void TstPptxShapes::newSlideHoldsNoShapeAndNoBackground()
{
    auto deck = Presentation::create();
    deck->addSlide(deck->layout(6));
    const auto slides = saveAndRead(*deck);
    QCOMPARE(int(slides.size()), 1);
    QVERIFY(slides[0].shapes.empty());
    QVERIFY(slides[0].background.isEmpty());
}

void TstPptxShapes::solidBackground()
{
    auto deck = Presentation::create();
    deck->addSlide(deck->layout(6)).setSolidBackground({0xF5, 0xF5, 0xDC});
    // The bytes 0x01 and 0x0F need their leading zero: without padding the colour would come out
    // as 1ABF instead of 01AB0F.
    deck->addSlide(deck->layout(6)).setSolidBackground({0x01, 0xAB, 0x0F});
    const auto slides = saveAndRead(*deck);
    QCOMPARE(slides[0].background, QStringLiteral("F5F5DC"));
    QCOMPARE(slides[1].background, QStringLiteral("01AB0F"));
}

// A text body must hold at least one paragraph to be valid, so a shape without text still gets an
// empty one. It carries no paragraph properties of its own.
void TstPptxShapes::rectangleIsPlacedWithOneEmptyParagraph()
{
    auto deck = Presentation::create();
    deck->addSlide(deck->layout(6)).addRectangle(914400, 457200, 10362895, 4846320);
    const auto slides = saveAndRead(*deck);
    const ShapeInfo& rect = slides[0].shapes.at(0);
    QCOMPARE(rect.kind, QStringLiteral("rect"));
    QCOMPARE(rect.geometry, QStringLiteral("rect"));
    QCOMPARE(rect.x, 914400);
    QCOMPARE(rect.y, 457200);
    QCOMPARE(rect.cx, 10362895);
    QCOMPARE(rect.cy, 4846320);
    QCOMPARE(int(rect.paragraphs.size()), 1);
    QVERIFY(rect.paragraphs[0].text.isEmpty());
    QVERIFY(!rect.paragraphs[0].hasPPr);
}

void TstPptxShapes::textBoxHasNoFillNoOutlineOfItsOwn()
{
    auto deck = Presentation::create();
    deck->addSlide(deck->layout(6)).addTextBox(457200, 5943600, 11277295, 731520);
    const auto slides = saveAndRead(*deck);
    const ShapeInfo& box = slides[0].shapes.at(0);
    // The geometry of a text box is "rect" as well, so kind is what tells it from a rectangle.
    QCOMPARE(box.kind, QStringLiteral("textbox"));
    QCOMPARE(box.geometry, QStringLiteral("rect"));
    QCOMPARE(box.x, 457200);
    QCOMPARE(box.y, 5943600);
    QCOMPARE(box.cx, 11277295);
    QCOMPARE(box.cy, 731520);
    // An explicit "none" and no fill entry at all are both accepted here, but the outline must not
    // be written in either form.
    QVERIFY(box.fill == QLatin1String("none") || box.fill.isEmpty());
    QVERIFY(box.outline.isEmpty());
    QCOMPARE(int(box.paragraphs.size()), 1);
    QVERIFY(box.paragraphs[0].text.isEmpty());
}

// The numbers select which setter is called, and 0 calls none. The last row expects empty strings
// rather than "none", since an untouched shape must leave fill and outline to its style.
void TstPptxShapes::fillAndOutlineSettings_data()
{
    QTest::addColumn<int>("fill");      // 0 unset, 1 none, 2 solid A09682
    QTest::addColumn<int>("outline");   // 0 unset, 1 none, 2 colour 5A280A
    QTest::addColumn<QString>("expectedFill");
    QTest::addColumn<QString>("expectedOutline");
    QTest::newRow("no fill, no outline") << 1 << 1 << "none" << "none";
    QTest::newRow("solid fill, no outline") << 2 << 1 << "A09682" << "none";
    QTest::newRow("solid fill, outline colour") << 2 << 2 << "A09682" << "5A280A";
    QTest::newRow("nothing set") << 0 << 0 << "" << "";
}

void TstPptxShapes::fillAndOutlineSettings()
{
    QFETCH(int, fill);
    QFETCH(int, outline);
    QFETCH(QString, expectedFill);
    QFETCH(QString, expectedOutline);

    auto deck = Presentation::create();
    Shape& shape = deck->addSlide(deck->layout(6)).addRectangle(0, 0, 100, 100);
    if (fill == 1)
        shape.setNoFill();
    else if (fill == 2)
        shape.setSolidFill({0xA0, 0x96, 0x82});
    if (outline == 1)
        shape.setNoOutline();
    else if (outline == 2)
        shape.setOutlineColor({0x5A, 0x28, 0x0A});
    const auto slides = saveAndRead(*deck);
    const ShapeInfo& rect = slides[0].shapes.at(0);
    QCOMPARE(rect.fill, expectedFill);
    QCOMPARE(rect.outline, expectedOutline);
    // Choosing an outline colour must not fix a width along with it. This holds for all four rows,
    // including the one that sets a colour.
    QVERIFY(!rect.outlineWidthSet);
}

// Three shapes separate the settings: one with everything, one without shrinking and one left
// alone. The second shows that wrapping and anchoring do not bring shrinking along, the third that
// nothing is passed on from the shapes before it.
void TstPptxShapes::textFrameSettings()
{
    auto deck = Presentation::create();
    Slide& slide = deck->addSlide(deck->layout(6));
    TextFrame& all = slide.addRectangle(0, 0, 100, 100).textFrame();
    all.setWordWrap();
    all.setShrinkOnOverflow();
    all.setMiddleAnchor();
    TextFrame& some = slide.addRectangle(0, 0, 100, 100).textFrame();
    some.setWordWrap();
    some.setMiddleAnchor();
    slide.addRectangle(0, 0, 100, 100);

    const auto slides = saveAndRead(*deck);
    const auto& shapes = slides[0].shapes;
    QCOMPARE(shapes[0].wrap, QStringLiteral("square"));
    QCOMPARE(shapes[0].anchor, QStringLiteral("ctr"));
    QVERIFY(shapes[0].normAutofit);
    QCOMPARE(shapes[1].wrap, QStringLiteral("square"));
    QCOMPARE(shapes[1].anchor, QStringLiteral("ctr"));
    QVERIFY(!shapes[1].normAutofit);
    QVERIFY(shapes[2].anchor.isEmpty());
    QVERIFY(!shapes[2].normAutofit);
}

void TstPptxShapes::paragraphsAppendAfterTheEmptyFirstOne()
{
    auto deck = Presentation::create();
    TextFrame& frame = deck->addSlide(deck->layout(6)).addRectangle(0, 0, 100, 100).textFrame();
    Paragraph& first = frame.addParagraph();
    Paragraph& second = frame.addParagraph();
    second.setText(QStringLiteral("two"));
    // The reference to the first paragraph is used after the second was added, so adding a
    // paragraph must not move or invalidate earlier ones.
    first.setText(QStringLiteral("one"));   // an earlier paragraph stays changeable
    first.setAlignment(Alignment::Right);
    second.setAlignment(Alignment::Center);

    const auto slides = saveAndRead(*deck);
    const auto& paragraphs = slides[0].shapes.at(0).paragraphs;
    // Two were added, but the empty paragraph every new shape starts with stays in front, so the
    // added ones are at index 1 and 2.
    QCOMPARE(int(paragraphs.size()), 3);
    QVERIFY(paragraphs[0].text.isEmpty());
    QVERIFY(!paragraphs[0].hasPPr);
    QCOMPARE(paragraphs[1].text, QStringLiteral("one"));
    QCOMPARE(paragraphs[1].align, QStringLiteral("r"));
    QCOMPARE(paragraphs[2].text, QStringLiteral("two"));
    QCOMPARE(paragraphs[2].align, QStringLiteral("ctr"));
    QVERIFY(!paragraphs[1].runPropertiesSet);
}

// The expected size is in hundredths of a point, so 10.5 becomes "1050" and half points survive.
// An empty boldAttr means the attribute is absent, which differs from the "0" of the row that
// switches bold off.
void TstPptxShapes::characterPropertiesGoOnTheParagraph_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("bold");   // -1 unset, 0 off, 1 on
    QTest::addColumn<QString>("typeface");
    QTest::addColumn<QString>("size100");
    QTest::addColumn<QString>("boldAttr");
    QTest::newRow("42 pt bold") << 42.0 << 1 << "Georgia" << "4200" << "1";
    QTest::newRow("44 pt bold off") << 44.0 << 0 << "Georgia" << "4400" << "0";
    QTest::newRow("26 pt bold unset") << 26.0 << -1 << "Georgia" << "2600" << "";
    QTest::newRow("half points") << 10.5 << -1 << "Times New Roman" << "1050" << "";
}

void TstPptxShapes::characterPropertiesGoOnTheParagraph()
{
    QFETCH(double, size);
    QFETCH(int, bold);
    QFETCH(QString, typeface);
    QFETCH(QString, size100);
    QFETCH(QString, boldAttr);

    auto deck = Presentation::create();
    Paragraph& p = deck->addSlide(deck->layout(6))
                       .addTextBox(0, 0, 100, 100)
                       .textFrame()
                       .addParagraph();
    p.setText(QStringLiteral("a\nb"));
    CharacterProperties props;
    props.sizePt = size;
    // With -1 the optional is left untouched, so the case of bold never being set is tested as
    // well.
    if (bold >= 0)
        props.bold = bold == 1;
    props.typeface = typeface;
    props.color = {0x1E, 0x1E, 0x1E};
    p.setCharacterProperties(props);

    const auto slides = saveAndRead(*deck);
    // Index 0 is the empty paragraph the text box was created with, so the added one is at 1.
    const ParagraphInfo& info = slides[0].shapes.at(0).paragraphs.at(1);
    QVERIFY(info.hasDefRPr);
    QCOMPARE(info.size, size100);
    QCOMPARE(info.bold, boldAttr);
    QCOMPARE(info.typeface, typeface);
    QCOMPARE(info.color, QStringLiteral("1E1E1E"));
    // The properties belong to the paragraph as its defaults and must not be repeated on the runs
    // of text.
    QVERIFY(!info.runPropertiesSet);
    // The line break has to come back inside the same paragraph, not as a second one.
    QCOMPARE(info.text, QStringLiteral("a\nb"));
}

void TstPptxShapes::characterPropertiesOutOfRangeAreRefused()
{
    auto deck = Presentation::create();
    Paragraph& p = deck->addSlide(deck->layout(6)).addTextBox(0, 0, 1, 1).textFrame().addParagraph();
    // The format allows 1 to 4000 points, so 0.5 and 4000.5 lie just outside. NaN needs its own
    // case because comparisons with it are false: a test for too small or too large would let it
    // through.
    for (double size : {0.0, 0.5, 4000.5, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        CharacterProperties props;
        props.sizePt = size;
        QVERIFY_THROWS_EXCEPTION(Error, p.setCharacterProperties(props));
    }
    CharacterProperties badFace;
    // U+0007 is a control character that XML 1.0 cannot hold even in escaped form, so the name
    // could not be stored. The error has to say which character is at fault.
    badFace.typeface = QStringLiteral("Geo\u0007rgia");
    try {
        p.setCharacterProperties(badFace);
        QFAIL("an unstorable typeface was accepted");
    } catch (const Error& e) {
        QVERIFY(e.description().contains(QStringLiteral("U+0007")));
    }
}

// The order in the file is the drawing order, so shapes of different kinds must not be grouped by
// kind. The x values 1 to 4 record the order of adding and also tell the two rectangles apart.
void TstPptxShapes::shapesStackInOrderOfAdding()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString png = m_dir->filePath(QStringLiteral("p.png"));
    QVERIFY(image.save(png, "PNG"));

    auto deck = Presentation::create();
    Slide& slide = deck->addSlide(deck->layout(6));
    slide.addRectangle(1, 1, 1, 1);
    slide.addPicture(png, 2, 2, 2, 2);
    slide.addTextBox(3, 3, 3, 3);
    slide.addRectangle(4, 4, 4, 4);
    const auto slides = saveAndRead(*deck);
    const auto& shapes = slides[0].shapes;
    QCOMPARE(int(shapes.size()), 4);
    const QStringList kinds{"rect", "picture", "textbox", "rect"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(shapes[std::size_t(i)].kind, kinds[i]);
        QCOMPARE(shapes[std::size_t(i)].x, i + 1);
    }
}

void TstPptxShapes::negativeSizeIsRefused()
{
    auto deck = Presentation::create();
    Slide& slide = deck->addSlide(deck->layout(6));
    QVERIFY_THROWS_EXCEPTION(Error, slide.addRectangle(0, 0, -1, 10));
    QVERIFY_THROWS_EXCEPTION(Error, slide.addTextBox(0, 0, 10, -1));
    // The start is valid by itself, but the right edge would be the maximum plus 1, which Emu
    // cannot hold. The check has to avoid computing that sum directly.
    QVERIFY_THROWS_EXCEPTION(Error, slide.addRectangle(std::numeric_limits<Emu>::max(), 0, 1, 1));
    // Saving after three refusals shows that a shape is not attached to the slide before its size
    // has been accepted.
    const auto slides = saveAndRead(*deck);
    QVERIFY(slides[0].shapes.empty());
}

QTEST_GUILESS_MAIN(TstPptxShapes)
#include "tst_pptx_shapes.moc"
