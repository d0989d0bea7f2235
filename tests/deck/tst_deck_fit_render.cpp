/*
 * Renders whole decks to page images and looks for text pixels that fall outside the text
 * rectangle. Both tests plan the same entries that they write, check that the closing text really
 * had to shrink, and hand the deck to verifyTextStaysInside. That helper rewrites the slide parts
 * into the state shown on opening, with the text in red, renders them and scans the pages.
 * initTestCase has to come first, since it empties the shared folder and builds the font
 * environment that the renderer is given. The second test renders each row into a subfolder, so
 * that no row overwrites the pages of another.
 */
#include "deck/bundled_font.h"
#include "deck/deck_plan.h"
#include "deck/service_deck.h"
#include "deck/slide_geometry.h"
#include "support/workspace_values.h"

#include "package_reader.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace sg = slide_geometry;

// What PowerPoint shows when it opens a deck: it does not recompute
// autofit, it sets the text at the stored size times the stored fontScale.
// The deck is rendered by LibreOffice in that state (autofit removed, sizes
// multiplied out) with the bundled font standing in for Georgia, and no
// text may show outside its rectangle. Pages stay in render-fit/.
class TstDeckFitRender final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fittedTextStaysInItsRectangle();
    void moreLinesAndClosingWordsStayInTheirRectangles_data();
    void moreLinesAndClosingWordsStayInTheirRectangles();

private:
    // The pages folder must exist, and slideCount includes the closing slide, because the last
    // page is measured against the closing rectangle. A failed QVERIFY returns from this helper
    // alone, not from the test that called it, so the call stands last in both tests.
    void verifyTextStaysInside(const QString& deck, const QString& pages, int slideCount);

    // An absolute path below the working directory, emptied at the start of a run and left in
    // place at its end.
    QDir m_dir;
    QProcessEnvironment m_environment;
};

namespace {

// Used for the rendering and in pixels() alike; with two different values the rectangle and the
// page image would not match. At 60 one pixel is 914400 / 60 = 15240 EMU.
constexpr int kDpi = 60;

// An unreadable file gives an empty string, which the tests check for before they use the text.
QString fixture(const char* name)
{
    QFile file(QStringLiteral(KORIVEL_TEST_DATA_DIR "/deck/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One shape of a slide part as PowerPoint would show it on opening: with
// its fontScale multiplied into every size (the empty first paragraph's
// default 18 pt as well), autofit removed, and the text painted pure red so
// that its pixels can be told from everything else on the slide.
QByteArray asShownOnOpening(QByteArray shape)
{
    // The attribute is optional, so a bare normAutofit element matches too, with group 2 left
    // uncaptured.
    static const QRegularExpression autofit(
        QStringLiteral("<a:normAutofit( fontScale=\"(\\d+)\")?/>"));
    const QRegularExpressionMatch m = autofit.match(QString::fromUtf8(shape));
    // The scale is in thousandths of a percent: 62500 is 62.5 %, and 100000, full size, stands for
    // a shape with no stored scale.
    const int scale = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : 100000;
    // The scale goes into the sizes below; an element left here could shrink the text a second
    // time.
    if (m.hasMatch())
        shape.replace(m.captured(0).toUtf8(), QByteArray());
    static const QRegularExpression size(QStringLiteral("sz=\"(\\d+)\""));
    QString text = QString::fromUtf8(shape);
    QString out;
    qsizetype last = 0;
    // The offsets refer to text, which stays unchanged while out grows, so they hold even when a
    // new number has fewer digits than the old one.
    for (const QRegularExpressionMatch& s : size.globalMatch(text)) {
        out += text.mid(last, s.capturedStart() - last);
        // Sizes are in hundredths of a point: sz 2800 at 62500 becomes 1750, and fractions are cut
        // off. The product is taken in 64 bits because 40000 * 100000 is already beyond an int.
        out += QStringLiteral("sz=\"%1\"").arg(qint64(s.captured(1).toLongLong()) * scale / 100000);
        last = s.capturedEnd();
    }
    out += text.mid(last);
    // Comes after the loop, or the size written here would be scaled twice. At 62500 it is 1800 *
    // 62500 / 100000 = 1125, or 11.25 pt.
    out.replace(QStringLiteral("<a:p/>"),
                QStringLiteral("<a:p><a:endParaRPr sz=\"%1\"/></a:p>").arg(1800 * scale / 100000));
    // A new text colour in these rectangles has to be added here, since isRed finds the text by
    // its colour alone.
    for (const char* color : {"1E1E1E", "3C3C3C", "505050"})
        out.replace(QLatin1String(color), QLatin1String("FF0000"));
    return out.toUtf8();
}

// Walks the slide's XML from one p:sp to the next and copies what lies between them byte for byte;
// just the text rectangle goes through asShownOnOpening.
QByteArray slideAsShownOnOpening(const QByteArray& slide)
{
    // The text rectangle is the one p:sp that is not a text box and holds
    // paragraphs with text (the cross's rectangles hold none).
    QByteArray out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = slide.indexOf("<p:sp>", pos);
        if (start < 0)
            break;
        // 7 is the length of the closing tag, so the slice holds the whole element and the next
        // search begins right behind it.
        const qsizetype end = slide.indexOf("</p:sp>", start) + 7;
        const QByteArray shape = slide.mid(start, end - start);
        out += slide.mid(pos, start - pos);
        // Paragraphs with text are recognised by their a:defRPr element.
        const bool textRectangle = !shape.contains("txBox=\"1\"") && shape.contains("<a:defRPr");
        out += textRectangle ? asShownOnOpening(shape) : shape;
        pos = end;
    }
    out += slide.mid(pos);
    return out;
}

// An inch has 914400 EMU. The conversion cuts off fractions, so 1000000 EMU, or 65.6 pixels, gives
// 65; the caller widens the rectangle to make up for it.
QRect pixels(const SlideBox& box)
{
    const auto px = [](pptx::Emu v) { return int(double(v) * kDpi / 914400.0); };
    return QRect(px(box.left), px(box.top), px(box.width), px(box.height));
}

// The limits are loose so that the blended edges of letters count as well: half red on white,
// about (255, 128, 128), is red here, while a quarter, about (255, 191, 191), is not.
bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 170 && qBlue(c) < 150 && qRed(c) - qGreen(c) > 60;
}

} // namespace

void TstDeckFitRender::initTestCase()
{
    m_dir = QDir(QDir::current().filePath(QStringLiteral("render-fit")));
    // Pages left from an earlier run could otherwise be taken for pages of this one.
    m_dir.removeRecursively();
    QVERIFY(QDir::current().mkpath(m_dir.filePath(QStringLiteral("fonts"))));
    QVERIFY(QDir::current().mkpath(m_dir.filePath(QStringLiteral("home/Desktop"))));
    QVERIFY(QDir::current().mkpath(m_dir.filePath(QStringLiteral("data"))));
    // QFile::copy does not overwrite, so this relies on the folder having been emptied above.
    QVERIFY(QFile::copy(bundled_font_resource(),
                        m_dir.filePath(QStringLiteral("fonts/Gelasio-Bold.ttf"))));

    // A private font folder, with Georgia asked for and the bundled font given.
    QFile config(m_dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The system's configuration is included first, which lets other families resolve as usual.
    // The match rule then replaces Georgia in a font request by the bundled family, and the cache
    // goes into the test's own folder.
    config.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                       "  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                       "  <match target=\"pattern\">\n"
                       "    <test qual=\"any\" name=\"family\"><string>Georgia</string></test>\n"
                       "    <edit name=\"family\" mode=\"assign\" binding=\"strong\">"
                       "<string>%3</string></edit>\n"
                       "  </match>\n</fontconfig>\n")
            .arg(m_dir.absoluteFilePath(QStringLiteral("fonts")),
                 m_dir.absoluteFilePath(QStringLiteral("font-cache")), bundled_font_family())
            .toUtf8());
    // Closing flushes the text to disk before the renderer's process reads it.
    config.close();
    // The variable is set in a copy of the environment that goes to renderPages; the test process
    // keeps its own.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
}

void TstDeckFitRender::fittedTextStaysInItsRectangle()
{
    KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-check");
    KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-render");
    const QString esther = fixture("esther-8-9.txt");
    QVERIFY(!esther.isEmpty());
    // The blank at the end keeps the words apart where the line is joined to itself.
    const QString line = QStringLiteral(
        "Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her yerde olan Rab, bizi sevgisiyle ");
    // The shapes of text that strain the fit: one long verse, four lines that wrap, a single line
    // of 300 characters, short lines, and a word of 300 letters with no place to break.
    const std::vector<WorkspaceEntry> entries = songEntries({
        {QStringLiteral("Esther 8:9"), esther},
        {QStringLiteral("Dört uzun satır"), QStringList(4, line + line).join(u'\n')},
        {QStringLiteral("Tek satır"), (line + line + line + line).left(300)},
        {QStringLiteral("Rab Çobanımdır"),
         QStringLiteral("Rab çobanımdır\nEksiğim olmaz\nYeşil çayırlarda\nYatırır beni")},
        {QStringLiteral("Kelime"), QString(300, u'W')},
    });
    // A closing text far too long for its rectangle at full size.
    QFile kapanis(m_dir.filePath(QStringLiteral("data/kapanis.txt")));
    QVERIFY(kapanis.open(QIODevice::WriteOnly));
    // One arg() fills both %1, so the long line stands six times in the closing text.
    kapanis.write(QStringLiteral("Pazar Toplantısı Saat 11.00\nSunday Service at 11 am\n%1\n%1\n"
                                 "(Mezmur 23)\n")
                      .arg(line.repeated(3))
                      .toUtf8());
    kapanis.close();

    const QString data = m_dir.filePath(QStringLiteral("data"));
    const DeckPlan plan = plan_deck(entries, data);
    // If the file were not used, or its text fitted at full size, the closing page would say
    // nothing about a stored scale.
    QVERIFY(plan.closing.fromKapanisFile);
    QVERIFY(plan.closing.fit.fontScale);
    const QString deck = deck_output_path(m_dir.filePath(QStringLiteral("home")));
    write_service_deck(entries, data, deck);
    QVERIFY(passesPptxCheck(deck));

    verifyTextStaysInside(deck, m_dir.path(), plan.slideCount());
}

void TstDeckFitRender::verifyTextStaysInside(const QString& deck, const QString& pages,
                                             int slideCount)
{
    const QString shown = QDir(pages).filePath(QStringLiteral("as-opened.pptx"));
    // The prefix takes in the slides themselves but not their relationship parts in
    // ppt/slides/_rels or the slide layouts.
    QVERIFY(rewritePackage(deck, shown, [](const QString& name, const QByteArray& bytes) {
        return name.startsWith(QLatin1String("ppt/slides/slide")) ? slideAsShownOnOpening(bytes)
                                                                  : bytes;
    }));
    // The slides were edited as plain strings, so the package is checked again before it is
    // rendered.
    QVERIFY(passesPptxCheck(shown));

    QString error;
    const int pageCount = renderPages(shown, pages, &error, m_environment, kDpi);
    // The count has to be right before the loop, which takes the last page for the closing slide.
    QVERIFY2(pageCount == slideCount, qPrintable(error));
    for (int page = 1; page <= pageCount; ++page) {
        const QImage image(QDir(pages).filePath(QStringLiteral("page-%1.png").arg(page)));
        QVERIFY(!image.isNull());
        const bool closing = page == pageCount;
        // One pixel more on each side allows for the fractions cut off in pixels() and for blended
        // letter edges.
        const QRect area =
            pixels(closing ? sg::kClosingText : sg::kGroupText).adjusted(-1, -1, 1, 1);
        int inside = 0;
        int outside = 0;
        QPoint firstOutside;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!isRed(image.pixel(x, y)))
                    continue;
                if (area.contains(x, y)) {
                    // Counted because a page without red text would pass the check for outside
                    // pixels with nothing proven.
                    ++inside;
                } else if (outside++ == 0) {
                    // The scan runs row by row, so this is the topmost stray pixel, and the
                    // leftmost in its row.
                    firstOutside = QPoint(x, y);
                }
            }
        QVERIFY2(inside > 0, qPrintable(QStringLiteral("page %1 shows no text").arg(page)));
        QVERIFY2(outside == 0, qPrintable(QStringLiteral("page %1: %2 text pixels outside the "
                                                         "text rectangle, the first at %3, %4")
                                              .arg(page)
                                              .arg(outside)
                                              .arg(firstOutside.x())
                                              .arg(firstOutside.y())));
    }
}

void TstDeckFitRender::moreLinesAndClosingWordsStayInTheirRectangles_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("five lines a slide") << 5;
    QTest::newRow("six lines a slide") << 6;
}

// The longest lines of the test above, five and six to a slide, sections
// kept, and the closing slide's words in place of the fixed text.
void TstDeckFitRender::moreLinesAndClosingWordsStayInTheirRectangles()
{
    KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-check");
    KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-render");
    QFETCH(int, lines);
    const QString esther = fixture("esther-8-9.txt");
    QVERIFY(!esther.isEmpty());
    const QString line = QStringLiteral(
        "Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her yerde olan Rab, bizi sevgisiyle ");
    // Except for the short song, an entry has exactly as many lines as go on a slide, so it fills
    // one slide.
    const std::vector<WorkspaceEntry> entries = songEntries({
        {QStringLiteral("Esther 8:9"), QStringList(lines, esther.left(200)).join(u'\n')},
        {QStringLiteral("Uzun satırlar"),
         QStringLiteral("[V1]\n") + QStringList(lines, line + line).join(u'\n')},
        {QStringLiteral("Tek satırlar"), QStringList(lines, line).join(u'\n')},
        {QStringLiteral("Rab Çobanımdır"), QStringLiteral("Rab çobanımdır\nEksiğim olmaz\nYeşil "
                                                          "çayırlarda\nYatırır beni\nDurgun "
                                                          "sulara\nGötürür")},
        {QStringLiteral("Kelime"), QStringList(lines, QString(60, u'W')).join(u'\n')},
    });
    DeckOptions options;
    options.keepSectionsTogether = true;
    options.linesPerSlide = lines;
    options.closingWords = {QStringLiteral("Pazar Toplantısı Saat 11.00"), QString(),
                            QStringList(lines, line).join(u'\n')};

    // A folder for each row, since the page images have the same names in both.
    const QString pages = m_dir.filePath(QStringLiteral("lines-%1").arg(lines));
    QVERIFY(QDir().mkpath(pages));
    // This folder is not created, so no closing picture or kapanis.txt can take the place of the
    // closing words.
    const QString data = m_dir.filePath(QStringLiteral("no-data"));
    const DeckPlan plan = plan_deck(entries, data, options);
    QVERIFY(plan.closing.fromClosingWords);
    QVERIFY(plan.closing.fit.fontScale);
    // The short song has six lines: one slide at six, two at five (5 + 1). The other four entries
    // take one slide each, which makes 5 or 6.
    QCOMPARE(int(plan.contentSlides.size()), lines == 6 ? 5 : 6);
    // Shows that linesPerSlide reached the plan; smaller groups would make the rendering an easier
    // case than intended.
    QCOMPARE(int(plan.contentSlides.front().group.size()), lines);
    const QString deck = QDir(pages).filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    write_service_deck(entries, data, deck, options);
    QVERIFY(passesPptxCheck(deck));
    verifyTextStaysInside(deck, pages, plan.slideCount());
}

QTEST_GUILESS_MAIN(TstDeckFitRender)
#include "tst_deck_fit_render.moc"
