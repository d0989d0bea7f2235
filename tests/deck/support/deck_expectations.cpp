/*
 * Checks slides that deck_reader has already parsed against the fixed design of a content slide
 * and of the closing slides: position, colours, font and text of the shapes, in slide order.
 * Positions are in EMU, 914400 to the inch. A failing QTest macro returns just from the function
 * it stands in, so after a failure inside a helper the caller carries on. For that reason the
 * public functions compare the list sizes themselves, before they index anything.
 */
#include "deck_expectations.h"

#include <QTest>

namespace {

void verifyBox(const ShapeInfo& shape, qint64 x, qint64 y, qint64 cx, qint64 cy)
{
    QCOMPARE(shape.x, x);
    QCOMPARE(shape.y, y);
    QCOMPARE(shape.cx, cx);
    QCOMPARE(shape.cy, cy);
}

// Size and bold are the raw attribute strings of a:defRPr: 4200 is 42 points, and an empty bold
// expects no value in b. The formatting must sit on the paragraph, so neither runs nor breaks may
// carry properties of their own.
void verifyParagraph(const ParagraphInfo& p, const QString& text, const QString& align,
                     const QString& size, const QString& bold, const QString& color)
{
    QCOMPARE(p.text, text);
    QCOMPARE(p.align, align);
    QVERIFY(p.hasDefRPr);
    QCOMPARE(p.size, size);
    QCOMPARE(p.bold, bold);
    QCOMPARE(p.typeface, QStringLiteral("Georgia"));
    QCOMPARE(p.color, color);
    QVERIFY(!p.runPropertiesSet);
}

// The paragraph a text frame starts with must stay, empty and without properties; the written text
// begins at index 1.
void verifyEmptyFirstParagraph(const ShapeInfo& shape)
{
    QVERIFY(!shape.paragraphs.empty());
    QVERIFY(shape.paragraphs.front().text.isEmpty());
    QVERIFY(!shape.paragraphs.front().hasPPr);
}

struct Bar {
    qint64 x, y, cx, cy;
    const char* fill;
    const char* outline;
};

} // namespace

void verifyContentSlide(const SlideInfo& slide, const QStringList& lines, const QString& footer,
                        const QString& emblemPart)
{
    QCOMPARE(slide.layoutPart, QStringLiteral("ppt/slideLayouts/slideLayout7.xml"));
    QCOMPARE(slide.background, QStringLiteral("F5F5DC"));
    const bool picture = !emblemPart.isEmpty();
    // Text, emblem and footer make 3 shapes; the drawn cross has four bars in place of the emblem,
    // which makes 6.
    QCOMPARE(int(slide.shapes.size()), picture ? 3 : 6);

    const ShapeInfo& text = slide.shapes[0];
    QCOMPARE(text.kind, QStringLiteral("rect"));
    QCOMPARE(text.geometry, QStringLiteral("rect"));
    // The width leaves an inch on both sides of the slide: 12191695 - 2 * 914400 = 10362895.
    verifyBox(text, 914400, 457200, 10362895, 4846320);
    QCOMPARE(text.fill, QStringLiteral("none"));
    QCOMPARE(text.outline, QStringLiteral("none"));
    QCOMPARE(text.wrap, QStringLiteral("square"));
    QVERIFY(text.normAutofit);
    QCOMPARE(text.anchor, QStringLiteral("ctr"));
    QCOMPARE(int(text.paragraphs.size()), 2);
    verifyEmptyFirstParagraph(text);
    // All lines share one paragraph; the reader turns its breaks back into line feeds, hence the
    // join.
    verifyParagraph(text.paragraphs[1], lines.join(u'\n'), QStringLiteral("ctr"),
                    QStringLiteral("4200"), QStringLiteral("1"), QStringLiteral("1E1E1E"));

    if (picture) {
        const ShapeInfo& emblem = slide.shapes[1];
        QCOMPARE(emblem.kind, QStringLiteral("picture"));
        verifyBox(emblem, 5724144, 5577840, 731520, 1097280);
        QCOMPARE(emblem.imagePart, emblemPart);
        QVERIFY(emblem.stretched);
        QVERIFY(emblem.outline.isEmpty());
    } else {
        // The first two bars form the same cross as the last two, moved 27432 to the right and
        // down (6025896 + 27432 = 6053328). Their place in the list matters, because later shapes
        // are drawn on top.
        const Bar cross[] = {{6053328, 5879592, 137160, 640080, "A09682", "none"},
                             {5934456, 6062472, 374904, 137160, "A09682", "none"},
                             {6025896, 5852160, 137160, 640080, "8B4513", "5A280A"},
                             {5907024, 6035040, 374904, 137160, "8B4513", "5A280A"}};
        for (int i = 0; i < 4; ++i) {
            const ShapeInfo& bar = slide.shapes[std::size_t(1 + i)];
            QCOMPARE(bar.kind, QStringLiteral("rect"));
            QCOMPARE(bar.geometry, QStringLiteral("rect"));
            verifyBox(bar, cross[i].x, cross[i].y, cross[i].cx, cross[i].cy);
            QCOMPARE(bar.fill, QLatin1String(cross[i].fill));
            QCOMPARE(bar.outline, QLatin1String(cross[i].outline));
            QVERIFY(!bar.outlineWidthSet);
        }
    }

    // The footer comes last in both variants, at index 2 or 5.
    const ShapeInfo& box = slide.shapes.back();
    QCOMPARE(box.kind, QStringLiteral("textbox"));
    verifyBox(box, 457200, 5943600, 11277295, 731520);
    QVERIFY(box.outline.isEmpty());
    // An empty fill means that no paint was read, none means an explicit a:noFill; either will do
    // for the footer.
    QVERIFY(box.fill.isEmpty() || box.fill == QLatin1String("none"));
    QVERIFY(!box.normAutofit);
    QVERIFY(box.anchor.isEmpty());
    QCOMPARE(int(box.paragraphs.size()), 2);
    verifyEmptyFirstParagraph(box);
    verifyParagraph(box.paragraphs[1], footer, QStringLiteral("r"), QStringLiteral("2200"),
                    QString(), QStringLiteral("646464"));
}

void verifyClosingTextSlide(const SlideInfo& slide)
{
    // A leading line feed stands for a break at the start of the paragraph.
    verifyClosingTextSlide(
        slide,
        {QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00"),
         QStringLiteral("\nEnglish Service at 10.30 am"),
         QStringLiteral("\n\n\u0022Bazılarının alışkanlık edindiği gibi, bir araya "
                        "gelmekten vazgeçmeyelim; birbirimizi daha çok "
                        "yüreklendirelim.\u0022\n(İbraniler 10:25)")},
        false);
}

void verifyClosingTextSlide(const SlideInfo& slide, const QStringList& paragraphs, bool shrunk)
{
    QCOMPARE(slide.layoutPart, QStringLiteral("ppt/slideLayouts/slideLayout7.xml"));
    QCOMPARE(slide.background, QStringLiteral("F5F5DC"));
    QCOMPARE(int(slide.shapes.size()), 1);
    const ShapeInfo& text = slide.shapes[0];
    QCOMPARE(text.kind, QStringLiteral("rect"));
    verifyBox(text, 914400, 914400, 10362895, 5029200);
    QCOMPARE(text.fill, QStringLiteral("none"));
    QCOMPARE(text.outline, QStringLiteral("none"));
    QCOMPARE(text.wrap, QStringLiteral("square"));
    QCOMPARE(text.anchor, QStringLiteral("ctr"));
    QCOMPARE(text.normAutofit, shrunk);
    // Guards the indexing of the caller's list. The shape has one paragraph more, the empty first
    // one.
    QCOMPARE(int(paragraphs.size()), 3);
    QCOMPARE(int(text.paragraphs.size()), 4);
    verifyEmptyFirstParagraph(text);
    verifyParagraph(text.paragraphs[1], paragraphs[0], QStringLiteral("ctr"),
                    QStringLiteral("4400"), QStringLiteral("1"), QStringLiteral("1E1E1E"));
    verifyParagraph(text.paragraphs[2], paragraphs[1], QStringLiteral("ctr"),
                    QStringLiteral("4400"), QStringLiteral("0"), QStringLiteral("3C3C3C"));
    verifyParagraph(text.paragraphs[3], paragraphs[2], QStringLiteral("ctr"),
                    QStringLiteral("2600"), QString(), QStringLiteral("505050"));
}

void verifyClosingPictureSlide(const SlideInfo& slide, const QString& picturePart)
{
    QCOMPARE(slide.layoutPart, QStringLiteral("ppt/slideLayouts/slideLayout7.xml"));
    QVERIFY(slide.background.isEmpty());
    QCOMPARE(int(slide.shapes.size()), 1);
    const ShapeInfo& picture = slide.shapes[0];
    QCOMPARE(picture.kind, QStringLiteral("picture"));
    verifyBox(picture, 0, 0, 12191695, 6858000);
    QVERIFY(picture.stretched);
    QCOMPARE(picture.imagePart, picturePart);
}
