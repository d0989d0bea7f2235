/*
 * Builds deck plans from literal song texts, draws them, and compares the result with a layout
 * computed again or with pixels in the image. Most tests follow one path: planOf makes a DeckPlan,
 * draw_slide paints one slide index into a QImage, and pixelsOf turns a slide box from points into
 * pixels for the comparison. The closing slide takes the index after the content slides. The last
 * two tests go through SlideImages instead, whose drawCount tells a kept picture from a newly
 * drawn one.
 */
#include "support/workspace_values.h"
#include "deck/bilingual_songs.h"
#include "deck/deck_plan.h"
#include "deck/slide_geometry.h"
#include "deck/slide_images.h"
#include "deck/slide_painter.h"
#include "deck/slide_text.h"
#include "deck/text_fit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace sg = slide_geometry;

// The slides drawn from the deck's plan: the lines are the fitting's, the
// text stays in its rectangle, pictures and bad input never stop a drawing.
class TstSlidePainter final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and calls the slot of the same name ending in
    // _data first, so the names of a pair must change together.
    void linesAreTheFittingsLines_data();
    void linesAreTheFittingsLines();
    void textPixelsStayInTheTextRectangle_data();
    void textPixelsStayInTheTextRectangle();
    void closingTextStaysInItsRectangle();
    void badTextDraws_data();
    void badTextDraws();
    void picturesAreStretchedIntoTheirBoxes();
    void unreadablePicturesAreMarked_data();
    void unreadablePicturesAreMarked();
    void unchangedSlidesAreNotDrawnAgain();
    void slidesDifferingPastTheirFirstLineAreDrawnApart_data();
    void slidesDifferingPastTheirFirstLineAreDrawnApart();
};

namespace {

// The ground colour expected under every drawing. inked measures from it and several tests compare
// pixels with it exactly, so it has to follow the painter's ground.
const QColor kGround(245, 245, 220);

QString fixture(const char* name)
{
    QFile file(QStringLiteral(KORIVEL_TEST_DATA_DIR "/deck/") + QLatin1String(name));
    // qFatal ends the whole test program, not one row. QVERIFY cannot stand here, because it
    // expands to a bare return and this function returns a value.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return QString::fromUtf8(file.readAll());
}

DeckPlan planOf(const QString& text, const QString& dataDir = QString())
{
    // With the default empty dataDir the plan has no closing picture, which
    // closingTextStaysInItsRectangle relies on.
    return plan_deck(songEntries({{QStringLiteral("Başlık"), text}}), dataDir);
}

// A pixel that is not the ground: text, emblem, footer (anti-aliasing makes
// a few steps in between, which count).
bool inked(QRgb pixel)
{
    // Adds up the three channel differences. (240, 240, 215) is 15 away from the ground and still
    // counts as ground; (235, 235, 210) is 30 away and counts as ink.
    return qAbs(qRed(pixel) - kGround.red()) + qAbs(qGreen(pixel) - kGround.green()) +
               qAbs(qBlue(pixel) - kGround.blue()) >
           24;
}

// The bounding box of the inked pixels above yLimit.
QRect inkAbove(const QImage& image, int yLimit)
{
    // Starts as a null rectangle, which uniting replaces with the first inked pixel. Without ink
    // it stays empty, and callers check for that.
    QRect ink;
    for (int y = 0; y < yLimit; ++y) {
        // Reading a row as QRgb holds only for 32-bit formats, so callers convert to Format_RGB32
        // first.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (inked(line[x]))
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

QRect pixelsOf(const SlideBox& box, const QImage& image)
{
    // The scale comes from the width alone, so the image must have the slide's proportions.
    // toAlignedRect then rounds outwards: the pixel rectangle covers the whole box and may reach a
    // fraction of a pixel past it.
    const double scale = image.width() / slide_width_pt();
    const QRectF r = slide_box_pt(box);
    return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale)
        .toAlignedRect();
}

QString longLine()
{
    // 84 characters with the space at the end, which keeps words apart when copies are joined.
    return QStringLiteral(
        "Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her yerde olan Rab, bizi sevgisiyle ");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failure here returns from this helper only; the row is marked as failed, but the calling
    // test runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// With a null format QImage::save goes by the file suffix. Naming a format overrides that, which
// is how a BMP gets a .png name below.
void writeImage(const QString& path, QColor color, QSize size = QSize(40, 60),
                const char* format = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, format));
}

} // namespace

void TstSlidePainter::linesAreTheFittingsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short lines") << QStringLiteral("Rab çobanımdır\nEksiğim olmaz");
    // Each of the four lines is two copies, 168 characters, so the fitting has to wrap them.
    QTest::newRow("four long lines") << QStringList(4, longLine() + longLine()).join(u'\n');
    QTest::newRow("esther 8:9") << fixture("esther-8-9.txt");
    QTest::newRow("empty group") << QString();
    QTest::newRow("emoji") << QString(QStringLiteral("🙏🕊️")).repeated(60);
}

void TstSlidePainter::linesAreTheFittingsLines()
{
    QFETCH(QString, text);
    const DeckPlan plan = planOf(text);
    // The expected slides are worked out apart from the plan: the text is split into groups here,
    // and each group is fitted again below.
    const QList<QStringList> groups = metni_gruplara_bol(text);
    QCOMPARE(int(plan.contentSlides.size()), int(groups.size()));
    for (qsizetype s = 0; s < groups.size(); ++s) {
        // A group goes in as one paragraph with line breaks inside it, so all its laid-out lines
        // are found under index 0 of the layout.
        const TextFit fit = fit_text({{groups[s].join(u'\n'), sg::kGroupTextPt}}, sg::kGroupText);
        const std::vector<PlacedTextLine> lines =
            content_slide_lines(plan.contentSlides[std::size_t(s)]);
        QStringList drawn;
        for (const PlacedTextLine& line : lines) {
            drawn << line.text;
            QCOMPARE(line.sizePt, sg::kGroupTextPt * fit.scale());
            QVERIFY(line.bold);
        }
        QCOMPARE(drawn, fit.layout.lines.at(0));
        // One band after the other, the block centred in the text area.
        const QRectF area = slide_box_pt(sg::kGroupText);
        // QCOMPARE compares floating-point values with a tolerance, so rounding in the sum does
        // not fail the row.
        for (std::size_t i = 1; i < lines.size(); ++i)
            QCOMPARE(lines[i].topPt, lines[i - 1].topPt + lines[i - 1].heightPt);
        // The top of the block is worked back from its bottom with the fitted height. In an area
        // 100 pt high, a 60 pt block would have to leave 20 pt above and 20 pt below. back() needs
        // at least one line on the slide.
        const double bottom = lines.back().topPt + lines.back().heightPt;
        const double firstParagraph = bottom - fit.layout.heightPt;
        QVERIFY(qAbs((firstParagraph - area.top()) - (area.bottom() - bottom)) < 0.01);
        QVERIFY(firstParagraph >= area.top() && bottom <= area.bottom());
    }
}

void TstSlidePainter::textPixelsStayInTheTextRectangle_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short lines") << QStringLiteral("Rab çobanımdır\nEksiğim olmaz");
    QTest::newRow("four long lines") << QStringList(4, longLine() + longLine()).join(u'\n');
    QTest::newRow("esther 8:9") << fixture("esther-8-9.txt");
    // Four copies make 336 characters, cut to 300 with no line break among them.
    QTest::newRow("one 300-character line")
        << QString(longLine() + longLine() + longLine() + longLine()).left(300);
    QTest::newRow("turkish capitals")
        << QStringList(4, QStringLiteral("ŞÜKÜRLER OLSUN İSA'YA, IĞDIR GÜÇLÜ ÇAĞILDAYAN IRMAKLAR"))
               .join(u'\n');
    // Without a space there is nowhere to wrap between words, so the fitting has to break inside
    // the word or shrink it.
    QTest::newRow("one endless word") << QString(500, u'W');
}

void TstSlidePainter::textPixelsStayInTheTextRectangle()
{
    QFETCH(QString, text);
    const DeckPlan plan = planOf(text);
    SlidePictures pictures;
    // The conversion is needed by inkAbove, which reads the rows as QRgb.
    const QImage image =
        draw_slide(plan, 0, QSize(1920, 1080), pictures).convertToFormat(QImage::Format_RGB32);
    // Above the emblem only the group's text is drawn.
    const QRect ink = inkAbove(image, pixelsOf(sg::kEmblemPicture, image).top());
    const QRect box = pixelsOf(sg::kGroupText, image);
    QVERIFY2(!ink.isEmpty(), "no text drawn");
    // One pixel of slack on each side allows for anti-aliased glyph edges.
    QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the box %5,%6 %7x%8")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
}

void TstSlidePainter::closingTextStaysInItsRectangle()
{
    // One line makes one content slide, at index 0, so the closing slide is index 1.
    const DeckPlan plan = planOf(QStringLiteral("Amin"));
    // The rest depends on this: a closing picture would fill the slide, and the ink found would
    // not be text.
    QVERIFY(!plan.closing.picturePath);
    SlidePictures pictures;
    const QImage image =
        draw_slide(plan, 1, QSize(1920, 1080), pictures).convertToFormat(QImage::Format_RGB32);
    // The full height is searched, so anything drawn outside the closing text's box fails the test
    // too.
    const QRect ink = inkAbove(image, image.height());
    QVERIFY(!ink.isEmpty());
    QVERIFY(pixelsOf(sg::kClosingText, image).adjusted(-1, -1, 1, 1).contains(ink));
    // The three paragraphs: the service lines and the verse, nine lines
    // with the empty ones, as the fitting laid them out.
    QStringList drawn;
    for (const PlacedTextLine& line : closing_slide_lines(plan.closing))
        drawn << line.text;
    QStringList planned;
    // The layout keeps one list of lines for each paragraph; they are strung together in order to
    // match the flat list that is drawn.
    for (const QStringList& lines : plan.closing.fit.layout.lines)
        planned += lines;
    QCOMPARE(drawn, planned);
    QVERIFY(drawn.first().startsWith(QStringLiteral("Türkçe Toplantı Her Pazar")));
}

void TstSlidePainter::badTextDraws_data()
{
    QTest::addColumn<QString>("text");
    // Five characters with the space, 20,000 times.
    QTest::newRow("100,000 characters") << QString(QStringLiteral("övgü ")).repeated(20000);
    QTest::newRow("one line of 100,000 letters") << QString(100000, u'm');
    // 11 characters 182 times is 2,002, cut to 2,000 for each line.
    QTest::newRow("4 x 2,000 characters")
        << QStringList(4, QString(QStringLiteral("Hallelujah ")).repeated(182).left(2000))
               .join(u'\n');
    QTest::newRow("only emoji") << QString(QStringLiteral("🙏✝️🕊️🔥")).repeated(300);
    QTest::newRow("no font has them")
        << QString(QStringLiteral("\U000F0000\U0010FFFD")).repeated(50);
    // High surrogates with no low one after them: a QString can hold this, but it is not valid
    // UTF-16.
    QTest::newRow("lone surrogates") << QString(3, QChar(0xD800)) + QStringLiteral("x");
    QTest::newRow("empty") << QString();
    // A tab, two control codes, a left-to-right mark and a right-to-left override, none of which
    // has a shape of its own to draw.
    QTest::newRow("control characters") << QStringLiteral("a\tb\x01\x7f\u200e\u202e c");
}

void TstSlidePainter::badTextDraws()
{
    QFETCH(QString, text);
    const DeckPlan plan = planOf(text);
    SlidePictures pictures;
    for (int i = 0; i < plan.slideCount(); ++i) {
        // 224 by 126 keeps the 16:9 shape of the larger drawings.
        const QImage image = draw_slide(plan, i, QSize(224, 126), pictures);
        QCOMPARE(image.size(), QSize(224, 126));
        // The ground is there whatever the text did.
        QCOMPARE(image.pixelColor(2, 2), kGround);
    }
}

void TstSlidePainter::picturesAreStretchedIntoTheirBoxes()
{
    QTemporaryDir data;
    // The file names matter: the plan looks in the data folder for hac.png as the emblem and
    // arkaplan.jpg as the closing picture.
    writeImage(data.filePath("hac.png"), Qt::blue, QSize(50, 50));
    writeImage(data.filePath("arkaplan.jpg"), Qt::green, QSize(300, 300));
    const DeckPlan plan = planOf(QStringLiteral("Amin"), data.path());
    SlidePictures pictures;

    const QImage content = draw_slide(plan, 0, QSize(1920, 1080), pictures);
    const QRect emblem = pixelsOf(sg::kEmblemPicture, content);
    // Two opposite corners show that the picture fills its box. The points lie two pixels inside
    // because edge pixels may blend with the ground.
    for (const QPoint p : {emblem.topLeft() + QPoint(2, 2), emblem.bottomRight() - QPoint(2, 2)})
        QCOMPARE(content.pixelColor(p), QColor(Qt::blue));
    QCOMPARE(content.pixelColor(emblem.topLeft() - QPoint(3, 3)), kGround);

    const QImage closing = draw_slide(plan, 1, QSize(480, 270), pictures);
    // Two opposite corners and the middle. A square picture kept in proportion inside the slide
    // would leave bands at the sides, and the corner points would miss the green.
    for (const QPoint p : {QPoint(1, 1), QPoint(478, 268), QPoint(240, 135)}) {
        const QColor c = closing.pixelColor(p);
        // JPEG does not keep colours exactly, so the green is checked within a margin.
        QVERIFY2(c.green() > 240 && c.red() < 16 && c.blue() < 16, qPrintable(c.name()));
    }
}

void TstSlidePainter::unreadablePicturesAreMarked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text file") << "text";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("folder") << "folder";
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // drawing that simply opened the path would hang.
    QTest::newRow("named pipe") << "fifo";
    // The image itself is sound; only its content disagrees with the .png name, and it must still
    // be marked.
    QTest::newRow("a BMP by content") << "bmp";
    QTest::newRow("a PNG cut short") << "cut";
}

void TstSlidePainter::unreadablePicturesAreMarked()
{
    QFETCH(QString, kind);
    QTemporaryDir data;
    const QString path = data.filePath("hac.png");
    if (kind == "text")
        write(path, "not a picture");
    else if (kind == "empty")
        write(path, "");
    else if (kind == "folder")
        QVERIFY(QDir(data.path()).mkdir("hac.png"));
    else if (kind == "bmp")
        writeImage(path, Qt::blue, QSize(40, 60), "BMP");
    else if (kind == "cut") {
        writeImage(path, Qt::blue);
        QFile png(path);
        // IEND is the last 12 bytes of a PNG: four for the length, four for the type, no data, and
        // four for the checksum.
        QVERIFY(png.resize(png.size() - 12)); // no IEND: a strict reader refuses it
    } else
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    const DeckPlan plan = planOf(QStringLiteral("Amin"), data.path());
    // The plan takes the path even for a folder or a pipe. Whether it can be read as a picture
    // shows only when the slide is drawn.
    QCOMPARE(plan.emblemPicturePath, std::optional<QString>(path));
    SlidePictures pictures;
    const QImage image = draw_slide(plan, 0, QSize(1920, 1080), pictures);
    // The crossed-out box in the emblem's place: red lines on grey.
    const QRect emblem = pixelsOf(sg::kEmblemPicture, image);
    // The two diagonals cross at the centre. A quarter of the height further down, in the same
    // column, they have moved apart and only the grey fill is left.
    QCOMPARE(image.pixelColor(emblem.center()).red(), 201);
    QCOMPARE(image.pixelColor(emblem.center() + QPoint(0, emblem.height() / 4)),
             QColor(220, 220, 220));
}

void TstSlidePainter::unchangedSlidesAreNotDrawnAgain()
{
    QTemporaryDir data;
    SlideImages images;
    const QSize size(224, 126);
    // Five lines make two content slides, and the closing slide is the third.
    images.setPlan(planOf(QStringLiteral("Bir\nİki\nÜç\nDört\nBeş"), data.path()));
    QCOMPARE(images.slideCount(), 3);
    for (int i = 0; i < images.slideCount(); ++i)
        QVERIFY(!images.image(i, size).isNull());
    QCOMPARE(images.drawCount(), 3);
    // The valid indexes are 0 to 2; one past the end gives a null image and adds nothing to the
    // count.
    QVERIFY(images.image(3, size).isNull());

    // One more entry: only its slide is new (the closing slide is the same).
    images.setPlan(plan_deck(songEntries({{QStringLiteral("Başlık"), QStringLiteral("Bir\nİki\nÜç\nDört\nBeş")},
                              {QStringLiteral("Öteki"), QStringLiteral("Üç")}}),
                             data.path()));
    // Four slides now, three of them known: 3 + 1 = 4 drawings. The closing slide moved from index
    // 2 to 3 and is still reused, so pictures are kept by what a slide shows and not by its index.
    for (int i = 0; i < images.slideCount(); ++i)
        images.image(i, size);
    QCOMPARE(images.drawCount(), 4);

    // A picture put in the data folder: every slide looks different.
    writeImage(data.filePath("hac.png"), Qt::blue);
    images.setPlan(plan_deck(
        songEntries({{QStringLiteral("Başlık"), QStringLiteral("Bir\nİki\nÜç\nDört\nBeş")}}), data.path()));
    // Three slides again, with the texts of the first plan, but the emblem makes each one new, the
    // closing slide included: 4 + 3 = 7.
    for (int i = 0; i < images.slideCount(); ++i)
        images.image(i, size);
    QCOMPARE(images.drawCount(), 7);
}

void TstSlidePainter::slidesDifferingPastTheirFirstLineAreDrawnApart_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another line after the same first one") << "more";
    QTest::newRow("the same line in another colour") << "colour";
}

void TstSlidePainter::slidesDifferingPastTheirFirstLineAreDrawnApart()
{
    // A slide of a song in two languages keeps its first line in text and
    // the others in moreText; a section in the second language alone is
    // told by its colour.
    QFETCH(QString, change);
    QTemporaryDir data;
    DeckPlan plan = planOf(QStringLiteral("Bir\nİki"), data.path());
    // The twin starts as a full copy, so the two slides differ only in what the row changes below.
    ContentSlidePlan twin = plan.contentSlides.front();
    if (change == QLatin1String("more")) {
        PlannedParagraph more = twin.text;
        more.text = QStringLiteral("Başka bir satır");
        twin.moreText.push_back(more);
        std::vector<FitParagraph> fitted;
        // The fit is stored in the slide's plan, so it has to be made again from all the
        // paragraphs once one is added; the copied fit knows only the first.
        for (const PlannedParagraph& paragraph : content_paragraphs(twin))
            fitted.push_back({paragraph.text, paragraph.sizePt});
        twin.fit = fit_text(fitted, twin.textBox);
    } else {
        // Text, box and fit stay equal; the colour alone must be enough to tell the slides apart.
        twin.text.color = pptx::Rgb{0x20, 0x40, 0xa0};
    }
    plan.contentSlides.insert(plan.contentSlides.begin() + 1, twin);

    SlideImages images;
    images.setPlan(plan);
    const QSize size(224, 126);
    const QImage first = images.image(0, size);
    const QImage second = images.image(1, size);
    // A count of 1 would mean that the second slide was given the first one's picture.
    QCOMPARE(images.drawCount(), 2);
    QVERIFY(first != second);
}

// Creates a GUI application object, which Qt needs before fonts can be used for drawing.
QTEST_MAIN(TstSlidePainter)
#include "tst_slide_painter.moc"
