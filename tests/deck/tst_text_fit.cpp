/*
 * Checks the model that shrinks slide text to its box, partly against itself and partly against
 * the font file. fit_text() picks a scale; the tests lay the same paragraphs out again with
 * lay_out_text() at that scale, ask text_layout_fits(), and compare the scale with one found by
 * bisection. Wrapping has its own table of cases at full size. The last test compares the built-in
 * width table with the metrics of the bundled font.
 */
#include "deck/bundled_font.h"
#include "deck/bundled_font_widths.h"
#include "deck/slide_geometry.h"
#include "deck/text_fit.h"

#include <QFile>
#include <QRawFont>
#include <QTest>

namespace sg = slide_geometry;

// The fitting model: which groups fit at full size, and for the others that
// the written scale fits by the model and is close to the largest that does.
class TstTextFit final : public QObject {
    Q_OBJECT

private slots:
    void groupFitsOrGetsCloseScale_data();
    void groupFitsOrGetsCloseScale();
    void wrapping_data();
    void wrapping();
    void closingTextFitsAtFullSize();
    void widthTableIsTheBundledFonts();
};

namespace {

QString fixture(const char* name)
{
    QFile file(QStringLiteral(KORIVEL_TEST_DATA_DIR "/deck/") + QLatin1String(name));
    // QVERIFY leaves the function with a plain return, which a function returning a string cannot
    // do, so a missing file ends the whole run here.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return QString::fromUtf8(file.readAll());
}

std::vector<FitParagraph> groupParagraph(const QStringList& group)
{
    // The whole group is one paragraph with line feeds inside, which is why the layouts below have
    // a single entry in lines.
    return {{group.join(u'\n'), sg::kGroupTextPt}};
}

// The largest scale at which the text fits by the model, to 0.01 %.
double largestFittingScale(const std::vector<FitParagraph>& paragraphs, const SlideBox& box)
{
    // fits is a scale that was laid out and fitted, or the starting 0, and fails is one that did
    // not fit. The gap halves each round, so 14 rounds bring it from 1 to about 0.00006, and the
    // lower end is returned. This takes for granted that text fitting at one scale also fits at
    // smaller ones.
    double fits = 0.0;
    double fails = 1.0;
    if (text_layout_fits(lay_out_text(paragraphs, box, 1.0), box))
        return 1.0;
    while (fails - fits > 0.0001) {
        const double mid = (fits + fails) / 2;
        (text_layout_fits(lay_out_text(paragraphs, box, mid), box) ? fits : fails) = mid;
    }
    return fits;
}

// Every character of the text survives the wrapping, the spaces at a wrap
// excepted.
QString withoutSpaces(const QString& text)
{
    QString out = text;
    out.remove(u' ');
    out.remove(u'\n');
    return out;
}

} // namespace

void TstTextFit::groupFitsOrGetsCloseScale_data()
{
    QTest::addColumn<QStringList>("group");
    QTest::addColumn<bool>("shrunk");

    const QString esther = fixture("esther-8-9.txt");
    // The size counts UTF-16 units and guards the fixture: an added final line feed, for example,
    // would change what the row below tests.
    QVERIFY(esther.size() == 528);
    const QString longLine = QStringLiteral(
        "Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her yerde olan Rab, bizi sevgisiyle ");
    QTest::newRow("short lines") << QStringList{QStringLiteral("Rab çobanımdır"),
                                                QStringLiteral("Eksiğim olmaz"),
                                                QStringLiteral("Yeşil çayırlarda"),
                                                QStringLiteral("Yatırır beni")}
                                 << false;
    QTest::newRow("four long lines") << QStringList(4, longLine + longLine) << true;
    QTest::newRow("esther 8:9") << QStringList{esther} << true;
    // longLine has 84 characters, so four of them make 336 and the cut leaves exactly 300.
    QTest::newRow("one 300-character line")
        << QStringList{QString(longLine + longLine + longLine + longLine).left(300)} << true;
    QTest::newRow("empty group") << QStringList{QString()} << false;
    QTest::newRow("a few emoji") << QStringList{QStringLiteral("🙏 ✝️ 🕊️ 🔥")}
                                 << false;
    QTest::newRow("lines of emoji")
        << QStringList(4, QString(QStringLiteral("🙏🕊️")).repeated(20)) << true;
    QTest::newRow("turkish letters fit")
        << QStringList{QStringLiteral("ŞĞÜÖÇİ şğüöçı"), QStringLiteral("Işığın İçinde Güçlüyüz")}
        << false;
    QTest::newRow("turkish letters shrink")
        << QStringList(4, QStringLiteral("Şükürler olsun İsa'ya, ığdır güçlü çağıldayan ırmaklar"))
        << true;
    QTest::newRow("no font has them")
        << QStringList{QString(QStringLiteral("主耶穌")).repeated(60)} << true;
    QTest::newRow("100,000 characters")
        << QStringList{QString(QStringLiteral("övgü ")).repeated(20000)} << true;
    // Eleven characters 182 times make 2,002, just enough to cut to 2,000.
    QTest::newRow("4 x 2,000 characters")
        << QStringList(4, QString(QStringLiteral("Hallelujah ")).repeated(182).left(2000)) << true;
    // Without a space to wrap at, the text can only be broken between letters.
    QTest::newRow("one endless word") << QStringList{QString(500, u'W')} << true;
}

void TstTextFit::groupFitsOrGetsCloseScale()
{
    QFETCH(QStringList, group);
    QFETCH(bool, shrunk);
    const std::vector<FitParagraph> paragraphs = groupParagraph(group);
    const SlideBox& box = sg::kGroupText;

    const TextFit fit = fit_text(paragraphs, box);
    // An empty fontScale means full size, so its presence alone tells whether the group was
    // shrunk.
    QCOMPARE(fit.fontScale.has_value(), shrunk);
    const TextLayout shown = lay_out_text(paragraphs, box, fit.scale());
    QVERIFY(text_layout_fits(shown, box));
    // The layout handed back must belong to the scale handed back, not to another scale tried on
    // the way.
    QCOMPARE(fit.layout.lines, shown.lines);
    QCOMPARE(fit.layout.heightPt, shown.heightPt);
    QCOMPARE(int(shown.lines.size()), 1);
    // Spaces and line feeds are left out on both sides because wrapping may drop them; a lost,
    // doubled or reordered letter still shows.
    QCOMPARE(withoutSpaces(shown.lines[0].join(QString())), withoutSpaces(group.join(QString())));
    QVERIFY(shown.lines[0].size() >= group.size());
    // What a preview draws: the empty paragraph, then the lines at the fitted size.
    QVERIFY(
        qFuzzyCompare(shown.heightPt, empty_paragraph_height_pt(fit.scale()) +
                                          double(shown.lines[0].size()) *
                                              text_line_height_pt(sg::kGroupTextPt * fit.scale())));
    for (const QString& line : shown.lines[0])
        QVERIFY(text_width_pt(line, sg::kGroupTextPt * fit.scale()) <=
                text_area_width_pt(box) + 1e-9);

    if (shrunk) {
        // fontScale counts thousandths of a percent: 1000 is 1 % and 100000 would be full size,
        // which must be given as no scale at all.
        QVERIFY(*fit.fontScale >= 1000 && *fit.fontScale < 100000);
        const double largest = largestFittingScale(paragraphs, box);
        QVERIFY2(fit.scale() <= largest + 1e-9, qPrintable(QString::number(largest)));
        // Steps of 2.5 % cost most at the low end. If 27.4 % is the largest fit, going down to 25
        // % keeps 0.912 of it, still above the 0.9 asked for.
        QVERIFY2(
            fit.scale() >= largest * 0.9,
            qPrintable(QStringLiteral("%1 for a largest fit of %2").arg(fit.scale()).arg(largest)));
        // PowerPoint's steps: whole 2.5 % from 25 % up.
        if (*fit.fontScale >= 25000)
            QCOMPARE(*fit.fontScale % 2500, 0);
    }
}

void TstTextFit::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("sizePt");
    QTest::addColumn<QStringList>("lines");

    // The area is 801.6 pt wide; at 42 pt a W is 47.3 pt, so 16 fit in 99 %.
    QTest::newRow("fits") << QStringLiteral("Rab çobanımdır") << 42.0
                          << QStringList{QStringLiteral("Rab çobanımdır")};
    QTest::newRow("line feeds break") << QStringLiteral("bir\niki\n\nüç") << 42.0
                                      << QStringList{QStringLiteral("bir"), QStringLiteral("iki"),
                                                     QString(), QStringLiteral("üç")};
    // Sixteen W take 756.8 pt; a seventeenth would make 804.1 pt and pass the edge, so 20 letters
    // split into 16 and 4.
    QTest::newRow("word broken between letters")
        << QString(20, u'W') << 42.0 << QStringList{QString(16, u'W'), QString(4, u'W')};
    // Two words of nine W are too wide for one line, and the three spaces between them belong to
    // neither line after the wrap.
    QTest::newRow("wrap drops the spaces")
        << QString(QStringLiteral("WWWWWWWWW   ")).repeated(2).trimmed() << 42.0
        << QStringList{QString(9, u'W'), QString(9, u'W')};
    QTest::newRow("leading spaces stay")
        << QStringLiteral("  a") << 42.0 << QStringList{QStringLiteral("  a")};
    // Spaces at the end of the text go as well, while those at the start, in the row above, are
    // kept and have a width.
    QTest::newRow("trailing spaces take no room")
        << QStringLiteral("a   ") << 42.0 << QStringList{QStringLiteral("a")};
}

void TstTextFit::wrapping()
{
    QFETCH(QString, text);
    QFETCH(double, sizePt);
    QFETCH(QStringList, lines);
    // At scale 1.0 the size in the row is the size measured, and the single paragraph makes
    // front() the whole result.
    const TextLayout layout = lay_out_text({{text, sizePt}}, sg::kGroupText, 1.0);
    QCOMPARE(layout.lines.front(), lines);
    QVERIFY(layout.widthPt <= text_area_width_pt(sg::kGroupText));
}

void TstTextFit::closingTextFitsAtFullSize()
{
    // Today's closing text stays as it is: no autofit.
    const std::vector<FitParagraph> closing{
        {QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00"), 44},
        {QStringLiteral("\nEnglish Service at 10.30 am"), 44},
        {QStringLiteral(
             "\n\n\"Bazılarının alışkanlık edindiği gibi, bir araya gelmekten "
             "vazgeçmeyelim; birbirimizi daha çok yüreklendirelim.\"\n(İbraniler 10:25)"),
         26}};
    // The line feeds at the start of the second and third paragraphs make empty lines, which take
    // height too.
    QVERIFY(!fit_text(closing, sg::kClosingText).fontScale);
}

void TstTextFit::widthTableIsTheBundledFonts()
{
    QFile file(bundled_font_resource());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // With the pixel size set to the units per em, one pixel is one font unit, so the metrics can
    // be compared with the table directly. qRound() only takes off floating-point noise.
    const QRawFont font(file.readAll(), kBundledFontUnitsPerEm);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), bundled_font_family());
    QCOMPARE(qRound(font.ascent()), kBundledFontAscender);
    QCOMPARE(qRound(font.descent()), kBundledFontDescender);
    for (int i = 0; i < kBundledFontAdvanceCount; ++i) {
        const GlyphAdvance& a = kBundledFontAdvances[i];
        QVERIFY(font.supportsCharacter(char32_t(a.codePoint)));
        // Going through UCS-4 lets a code point beyond the BMP become a surrogate pair. The cast
        // relies on codePoint being 32 bits wide.
        const QList<quint32> glyphs = font.glyphIndexesForString(
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&a.codePoint), 1));
        // value(0) gives a zero point if no advance came back, where indexing would read past the
        // end.
        QCOMPARE(qRound(font.advancesForGlyphIndexes(glyphs).value(0).x()), a.advance);
    }
    // The loop above covers only what the table lists; this one asks the font itself for the
    // Turkish letters.
    for (char32_t turkish : {U'ş', U'Ş', U'ğ', U'Ğ', U'ı', U'İ', U'ç', U'ö', U'ü'})
        QVERIFY(font.supportsCharacter(turkish));
}

// QRawFont needs a QGuiApplication, so the guiless main would not do here.
QTEST_MAIN(TstTextFit)
#include "tst_text_fit.moc"
