/*
 * Builds small decks slide by slide and checks what the saved .pptx holds, and also checks the
 * search for a picture by its base name. The slide tests share one path: pictures are drawn into a
 * temporary folder, slides are added to a new deck, saveAndRead writes it, opens it as a package
 * and turns it into SlideInfo values, and the verify helpers compare those with the input. Where a
 * picture is expected, its part in the package must also hold the file's bytes unchanged. init
 * makes a fresh folder before every test and data row, so no row sees another's pictures.
 */
#include "deck/pptx/presentation.h"
#include "deck/data_pictures.h"
#include "deck/slides.h"

#include "deck_expectations.h"
#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TstDeckSlides final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pictureLookup_data();
    void pictureLookup();
    void pictureLookupWithoutDataFolder();
    void contentSlideWithDrawnCross_data();
    void contentSlideWithDrawnCross();
    void contentSlideWithEmblemPicture();
    void closingSlideWithoutPicture();
    void closingSlideWithPicture();

private:
    QString makePicture(const QString& name, QSize size, QRgb color) const;
    std::vector<SlideInfo> saveAndRead(const pptx::Presentation& deck, PackageReader** keep = nullptr);

    // Declared before m_package, so at destruction the reader goes first and the folder holding
    // its file goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PackageReader> m_package;
    SideChecks m_sideChecks;
};

void TstDeckSlides::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_package.reset();
}

void TstDeckSlides::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

// The format follows the name: ".png" gives PNG, anything else JPEG. RGB32 has no transparency, so
// the picture is one opaque colour.
QString TstDeckSlides::makePicture(const QString& name, QSize size, QRgb color) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = m_dir->filePath(name);
    image.save(path, name.endsWith(QLatin1String(".png")) ? "PNG" : "JPEG");
    return path;
}

// Writes to one fixed name, so a second call in the same test overwrites the first deck. The
// pointer given through keep belongs to m_package and dies at the next call or the next init.
std::vector<SlideInfo> TstDeckSlides::saveAndRead(const pptx::Presentation& deck, PackageReader** keep)
{
    const QString path = m_dir->filePath(QStringLiteral("deck.pptx"));
    deck.save(path);
    // QVERIFY returns without a value, which this function cannot do, hence the lambda. A failed
    // check leaves just the lambda: the test is marked failed, and the deck is still read.
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        [&] { QVERIFY(passesPptxCheck(path)); }();
    m_package = std::make_unique<PackageReader>(path);
    if (keep)
        *keep = m_package.get();
    return readSlides(*m_package);
}

void TstDeckSlides::pictureLookup_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");   // empty: nothing
    QTest::newRow("png before jpg") << QStringList{"hac.jpg", "hac.png"} << "hac.png";
    QTest::newRow("jpg before jpeg") << QStringList{"hac.jpeg", "hac.jpg"} << "hac.jpg";
    QTest::newRow("jpeg alone") << QStringList{"hac.jpeg"} << "hac.jpeg";
    // Matching is exact: capital extensions, a bare base name and a further suffix after .png all
    // count as no match.
    QTest::newRow("other extensions ignored")
        << QStringList{"hac.gif", "hac.PNG", "hac.JPG", "hac", "hac.png.bak"} << "";
    QTest::newRow("other base name") << QStringList{"arkaplan.png"} << "";
    // The trailing slash is a sign to pictureLookup to make a folder of that name instead of a
    // file.
    QTest::newRow("existence only: a folder counts") << QStringList{"hac.png/"} << "hac.png";
}

void TstDeckSlides::pictureLookup()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    for (const QString& name : files) {
        if (name.endsWith(u'/')) {
            QVERIFY(QDir(m_dir->path()).mkdir(name.chopped(1)));
        } else {
            QFile file(m_dir->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));   // content is never looked at
        }
    }
    const auto path = resim_yolu_bul(m_dir->path(), QStringLiteral("hac"));
    // value_or turns a missed lookup into an empty string, so the comparison fails with both
    // values printed instead of value() throwing.
    if (found.isEmpty())
        QVERIFY(!path.has_value());
    else
        QCOMPARE(path.value_or(QString()), m_dir->filePath(found));
}

void TstDeckSlides::pictureLookupWithoutDataFolder()
{
    QVERIFY(!resim_yolu_bul(m_dir->filePath(QStringLiteral("no-data")), QStringLiteral("hac")));
}

void TstDeckSlides::contentSlideWithDrawnCross_data()
{
    QTest::addColumn<QStringList>("group");
    QTest::addColumn<QString>("footer");
    QTest::newRow("four lines") << QStringList{"Bir", "İki", "Üç", "Dört"} << "Yuhanna 3:16";
    QTest::newRow("one line") << QStringList{"Tek satır"} << "Mezmur 23";
    QTest::newRow("one empty line") << QStringList{QString()} << "Boş";
    // The group arrives as finished lines, so the slide has to keep the empty one and the space
    // before "b"; trimming belongs to an earlier step.
    QTest::newRow("empty line inside, leading space kept")
        << QStringList{"a", "", " b"} << "İlahi";
    QTest::newRow("empty footer") << QStringList{"x"} << "";
    QTest::newRow("footer with a line feed and a long title")
        << QStringList{"x"}
        << QStringLiteral("Çok uzun bir başlık, ki sağa yaslanmış kutuda birkaç satıra "
                          "yayılabilir\nikinci satır");
}

void TstDeckSlides::contentSlideWithDrawnCross()
{
    QFETCH(QStringList, group);
    QFETCH(QString, footer);
    auto deck = pptx::Presentation::create();
    deck->setSlideSize(12191695, 6858000);
    // std::nullopt means that there is no emblem file; the empty part name given to
    // verifyContentSlide below stands for the same case.
    icerik_slaydi_ekle(*deck, deck->layout(6), group, footer, std::nullopt);
    QCOMPARE(deck->slideCount(), 1);
    const auto slides = saveAndRead(*deck);
    QCOMPARE(int(slides.size()), 1);
    verifyContentSlide(slides[0], group, footer, QString());
}

void TstDeckSlides::contentSlideWithEmblemPicture()
{
    // A square picture, stretched to the emblem's 0.8 x 1.2 in.
    const QString hac = makePicture(QStringLiteral("hac.png"), {64, 64}, qRgb(200, 160, 40));
    auto deck = pptx::Presentation::create();
    deck->setSlideSize(12191695, 6858000);
    const pptx::SlideLayout& blank = deck->layout(6);
    icerik_slaydi_ekle(*deck, blank, {"a"}, QStringLiteral("Bir"), hac);
    icerik_slaydi_ekle(*deck, blank, {"b"}, QStringLiteral("İki"), hac);
    PackageReader* package = nullptr;
    const auto slides = saveAndRead(*deck, &package);
    QCOMPARE(int(slides.size()), 2);
    // The part name is read from the first slide and then demanded of the second as well, so both
    // slides must point at one shared part although the picture was passed twice.
    const QString part = slides[0].shapes.at(1).imagePart;
    // Stops an empty name here, since verifyContentSlide would take that as the drawn cross.
    QVERIFY(part.startsWith(QLatin1String("ppt/media/")));
    verifyContentSlide(slides[0], {"a"}, QStringLiteral("Bir"), part);
    verifyContentSlide(slides[1], {"b"}, QStringLiteral("İki"), part);
    QFile original(hac);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(package->read(part), original.readAll());
}

void TstDeckSlides::closingSlideWithoutPicture()
{
    auto deck = pptx::Presentation::create();
    deck->setSlideSize(12191695, 6858000);
    // A data folder with other pictures only, and no data folder at all.
    makePicture(QStringLiteral("hac.png"), {8, 8}, qRgb(1, 2, 3));
    // hac.png is the emblem's name, so this folder must lead to the same text slide as the missing
    // one.
    kapanis_slaydi_ekle(*deck, deck->layout(6), m_dir->path());
    kapanis_slaydi_ekle(*deck, deck->layout(6), m_dir->filePath(QStringLiteral("missing")));
    const auto slides = saveAndRead(*deck);
    QCOMPARE(int(slides.size()), 2);
    verifyClosingTextSlide(slides[0]);
    verifyClosingTextSlide(slides[1]);
}

void TstDeckSlides::closingSlideWithPicture()
{
    // Not 16:9, and both .png and .jpg present: the .png fills the slide.
    const QString png = makePicture(QStringLiteral("arkaplan.png"), {40, 40}, qRgb(10, 90, 10));
    makePicture(QStringLiteral("arkaplan.jpg"), {40, 40}, qRgb(90, 10, 10));
    auto deck = pptx::Presentation::create();
    deck->setSlideSize(12191695, 6858000);
    // The two pictures differ in colour and format, so the byte comparison at the end can tell
    // which of them was taken.
    kapanis_slaydi_ekle(*deck, deck->layout(6), m_dir->path());
    PackageReader* package = nullptr;
    const auto slides = saveAndRead(*deck, &package);
    QCOMPARE(int(slides.size()), 1);
    const QString part = slides[0].shapes.at(0).imagePart;
    verifyClosingPictureSlide(slides[0], part);
    QFile original(png);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(package->read(part), original.readAll());
}

// QImage works without a GUI application, so a core application is enough here.
QTEST_GUILESS_MAIN(TstDeckSlides)
#include "tst_deck_slides.moc"
