/*
 * Builds a two-slide deck, has it rendered to page images and checks colours at chosen places on
 * them. The first slide carries a background, centred text, a cross made of four bars and a
 * footer; the second is one picture over the whole slide. The package must pass the checker before
 * it is rendered, and the page count is checked before the pages are loaded. Positions are given
 * as fractions of the page, so the tests do not depend on the resolution of the renderer.
 */
#include "deck/pptx/presentation.h"

#include "package_reader.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QImage>
#include <QTest>

using namespace pptx;

// A sample deck opened by a real presentation program (LibreOffice via
// pptx-render): one page per slide, and the drawing where it belongs.
// The pages stay in render-pptx/ of the test's working folder.
class TstPptxRender final : public QObject {
    Q_OBJECT

private slots:
    void sampleDeckRendersOnePagePerSlide();
};

namespace {

// Compares channel by channel, so a deviation in one is not offset by another. With the default
// tolerance a red of 245 is met by anything from 233 up.
bool near(QRgb pixel, int r, int g, int b, int tolerance = 12)
{
    return qAbs(qRed(pixel) - r) <= tolerance && qAbs(qGreen(pixel) - g) <= tolerance
           && qAbs(qBlue(pixel) - b) <= tolerance;
}

// The area is in fractions of the page and must stay within 0 to 1, since pixels outside the image
// cannot be read. QRect::bottom() and right() are the last row and column inside the box, hence
// the <= in the loops: on a page 1000 pixels wide, x 0.2 and width 0.6 cover columns 200 to 799.
int countPixels(const QImage& page, const QRectF& area, const std::function<bool(QRgb)>& test)
{
    const QRect box(int(area.x() * page.width()), int(area.y() * page.height()),
                    int(area.width() * page.width()), int(area.height() * page.height()));
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += test(page.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

void TstPptxRender::sampleDeckRendersOnePagePerSlide()
{
    KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-check");
    KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-render");
    QDir out(QDir::current().filePath(QStringLiteral("render-pptx")));
    // Pages from an earlier run must go first. An old page-3.png would fail the check below, and
    // an old page-1.png could stand in for one that was not rendered.
    out.removeRecursively();
    QVERIFY(QDir::current().mkpath(out.path()));

    QImage emblem(80, 120, QImage::Format_RGB32);
    emblem.fill(qRgb(20, 60, 160));
    const QString picture = out.filePath(QStringLiteral("emblem.png"));
    QVERIFY(emblem.save(picture, "PNG"));

    auto deck = Presentation::create();
    // At 914400 units to the inch this is about 13.33 by 7.5 inches, a 16:9 slide.
    deck->setSlideSize(12191695, 6858000);
    Slide& first = deck->addSlide(deck->layout(6));
    first.setSolidBackground({245, 245, 220});
    Shape& text = first.addRectangle(914400, 457200, 10362895, 4846320);
    text.setNoFill();
    text.setNoOutline();
    text.textFrame().setWordWrap();
    text.textFrame().setShrinkOnOverflow();
    text.textFrame().setMiddleAnchor();
    Paragraph& lines = text.textFrame().addParagraph();
    lines.setText(QStringLiteral("Birinci satır\nİkinci satır\nÜçüncü satır\nDördüncü satır"));
    lines.setAlignment(Alignment::Center);
    lines.setCharacterProperties({42, true, QStringLiteral("Georgia"), {30, 30, 30}});
    // The first two bars are a shadow: they have the sizes of the brown beams but lie 27432 units
    // further right and down (6053328 - 6025896). They must be added first, because later shapes
    // are drawn over earlier ones.
    struct Bar { Emu x, y, w, h; Rgb fill; bool beam; };
    for (const Bar& bar : {Bar{6053328, 5879592, 137160, 640080, {160, 150, 130}, false},
                           Bar{5934456, 6062472, 374904, 137160, {160, 150, 130}, false},
                           Bar{6025896, 5852160, 137160, 640080, {139, 69, 19}, true},
                           Bar{5907024, 6035040, 374904, 137160, {139, 69, 19}, true}}) {
        Shape& rect = first.addRectangle(bar.x, bar.y, bar.w, bar.h);
        rect.setSolidFill(bar.fill);
        if (bar.beam)
            rect.setOutlineColor({90, 40, 10});
        else
            rect.setNoOutline();
    }
    Shape& footer = first.addTextBox(457200, 5943600, 11277295, 731520);
    Paragraph& title = footer.textFrame().addParagraph();
    title.setText(QStringLiteral("Yuhanna 3:16"));
    title.setAlignment(Alignment::Right);
    // The nullopt leaves bold unset, which differs from switching it off.
    title.setCharacterProperties({22, std::nullopt, QStringLiteral("Georgia"), {100, 100, 100}});

    Slide& second = deck->addSlide(deck->layout(6));
    second.addPicture(picture, 0, 0, deck->slideWidth(), deck->slideHeight());

    const QString path = out.filePath(QStringLiteral("sample.pptx"));
    deck->save(path);
    QVERIFY(passesPptxCheck(path));

    QString renderError;
    const int pages = renderPages(path, out.path(), &renderError);
    QVERIFY2(pages == 2, qPrintable(renderError));

    const QImage page1(out.filePath(QStringLiteral("page-1.png")));
    const QImage page2(out.filePath(QStringLiteral("page-2.png")));
    QVERIFY(!page1.isNull());
    QVERIFY(!page2.isNull());
    QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("page-3.png"))));
    // Light ground, dark text in the middle band, brown beams at the
    // bottom centre, grey footer text at the right; the picture page is
    // the picture's blue from corner to corner.
    QVERIFY(near(page1.pixel(3, 3), 245, 245, 220));
    const auto dark = [](QRgb p) { return qGray(p) < 90; };
    QVERIFY(countPixels(page1, {0.2, 0.2, 0.6, 0.4}, dark) > 200);
    // The beams span about 0.485 to 0.515 of the width and 0.853 to 0.947 of the height, so this
    // area holds the whole cross with a margin. The wider tolerance of 25 allows for blended
    // edges.
    QVERIFY(countPixels(page1, {0.45, 0.84, 0.1, 0.14},
                        [](QRgb p) { return near(p, 139, 69, 19, 25); })
            > 10);
    // The footer grey of 100 lies well below the threshold of 170 and the background well above
    // it, so thin, partly blended strokes still count.
    QVERIFY(countPixels(page1, {0.8, 0.86, 0.19, 0.1},
                        [](QRgb p) { return qGray(p) < 170; })
            > 10);
    QVERIFY(countPixels(page1, {0.0, 0.86, 0.4, 0.1}, dark) == 0);
    QVERIFY(near(page2.pixel(2, 2), 20, 60, 160));
    // Width minus 3 is the third column from the right, matching column 2 on the left, so both
    // samples keep the same distance from the edge.
    QVERIFY(near(page2.pixel(page2.width() - 3, page2.height() - 3), 20, 60, 160));
}

QTEST_GUILESS_MAIN(TstPptxRender)
#include "tst_pptx_render.moc"
