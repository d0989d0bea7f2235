#include "deck/pptx/presentation.h"

#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace pptx;

// A phone photo taken sideways carries an EXIF orientation: the deck stores
// it turned upright, while every other picture keeps its own bytes.
class TstPptxUpright final : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void photoIsStoredUpright_data();
    void photoIsStoredUpright();

private:
    SideChecks m_sideChecks;
};

namespace {

// 40 x 20: the left half red, the right half blue.
QByteArray leftRedRightBlueJpeg()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// The JPEG with an EXIF segment holding only the orientation tag, right
// after the start marker, as a camera writes it.
QByteArray withOrientation(QByteArray jpeg, int orientation)
{
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2A\0\0\0\x08", 8);       // big-endian TIFF, IFD at 8
    exif += QByteArray("\0\x01", 2);                   // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // Orientation, SHORT, 1 value
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray("\0\0", 2);
    exif += QByteArray("\0\0\0\0", 4); // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(exif.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += exif;
    jpeg.insert(2, segment);
    return jpeg;
}

QRgb colorAt(const QImage& image, double fx, double fy)
{
    return image.pixel(int(fx * (image.width() - 1)), int(fy * (image.height() - 1)));
}

bool isRed(QRgb c)
{
    return qRed(c) > 200 && qBlue(c) < 60;
}

} // namespace

void TstPptxUpright::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

void TstPptxUpright::photoIsStoredUpright_data()
{
    QTest::addColumn<int>("orientation"); // 0: no EXIF at all
    QTest::addColumn<bool>("keepsBytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("redAt"); // a point of the red half, as fractions

    QTest::newRow("no EXIF") << 0 << true << QSize(40, 20) << QPointF(0.1, 0.5);
    QTest::newRow("upright already") << 1 << true << QSize(40, 20) << QPointF(0.1, 0.5);
    QTest::newRow("upside down") << 3 << false << QSize(40, 20) << QPointF(0.9, 0.5);
    QTest::newRow("turned right") << 6 << false << QSize(20, 40) << QPointF(0.5, 0.1);
    QTest::newRow("turned left") << 8 << false << QSize(20, 40) << QPointF(0.5, 0.9);
    QTest::newRow("mirrored") << 2 << false << QSize(40, 20) << QPointF(0.9, 0.5);
}

void TstPptxUpright::photoIsStoredUpright()
{
    QFETCH(int, orientation);
    QFETCH(bool, keepsBytes);
    QFETCH(QSize, size);
    QFETCH(QPointF, redAt);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray original = orientation == 0
                                    ? leftRedRightBlueJpeg()
                                    : withOrientation(leftRedRightBlueJpeg(), orientation);
    QFile file(dir.filePath(QStringLiteral("hac.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();

    auto deck = Presentation::create();
    Slide& slide = deck->addSlide(deck->layout(6));
    slide.addPicture(file.fileName(), 0, 0, 914400, 914400);
    const QString path = dir.filePath(QStringLiteral("deck.pptx"));
    deck->save(path);
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY(passesPptxCheck(path));

    const PackageReader package(path);
    const std::vector<SlideInfo> slides = readSlides(package);
    const QByteArray stored = package.read(slides.at(0).shapes.at(0).imagePart);
    QCOMPARE(stored == original, keepsBytes);
    QVERIFY(slides.at(0).shapes.at(0).imagePart.endsWith(QLatin1String(".jpeg")));

    // Read as stored, without applying any orientation tag left in it.
    QByteArray storedCopy = stored;
    QBuffer buffer(&storedCopy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY(isRed(colorAt(image, redAt.x(), redAt.y())));
    QVERIFY(!isRed(colorAt(image, 1.0 - redAt.x(), 1.0 - redAt.y())));
}

QTEST_GUILESS_MAIN(TstPptxUpright)
#include "tst_pptx_upright.moc"
