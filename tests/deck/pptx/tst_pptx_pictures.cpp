/*
 * Exercises how pictures enter a deck, judged by what the saved package holds. A test writes its
 * input files into a temporary folder, adds them to slides, saves through a shared helper and
 * reads the result back with PackageReader and readSlides(). Accepted pictures are checked for
 * their part name, their bytes, sharing between slides and placement. Refused ones must raise an
 * Error that names the path and the reason, and must leave nothing behind in the deck. The folder
 * is renewed before each test function and each data row, so no row sees the files of another.
 */
#include "deck/pptx/presentation.h"

#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace pptx;

namespace {

// Draws a slanting line of changing colours over the plain fill, so the picture is not one flat
// colour. Taking x modulo height keeps the row inside the image when the picture is wider than
// tall: with 40 by 30, column 35 lands on row 5 with red 245.
QByteArray encoded(const char* format, int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    for (int x = 0; x < width; ++x)
        image.setPixel(x, x % height, qRgb(x * 7 % 256, 40, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG whose ancillary text chunk has a wrong checksum: decoders skip it,
// strict package readers refuse the file.
QByteArray pngWithDamagedChunk()
{
    QByteArray png = encoded("PNG", 16, 16, qRgb(1, 2, 3));
    // The length must be passed, because the data holds zero bytes and a plain C string would end
    // at the first one. The 14 bytes are 4 for the length, 4 for the type, 2 of text data as that
    // length says, and 4 for the checksum.
    const QByteArray chunk = QByteArray("\x00\x00\x00\x02tEXta\x00\xDE\xAD\xBE\xEF", 14);
    // The signature takes 8 bytes and IHDR 25 (length 4, type 4, data 13, checksum 4), so the
    // chunk goes in at offset 33. IHDR has to stay the first chunk, and an insertion at another
    // offset could split a chunk and damage more than the checksum.
    png.insert(8 + 25, chunk);   // after the signature and IHDR
    return png;
}

const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

} // namespace

class TstPptxPictures final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formatComesFromTheContent();
    void samePictureIsStoredOnce();
    void pictureIsStretchedToTheBox();
    void unusablePictureIsRefused_data();
    void unusablePictureIsRefused();
    void photoOfManyMegapixelsIsUsed();

private:
    // Returns the path even when the file could not be opened, so a failed write shows up later,
    // in the test that uses the path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QString save(const Presentation& deck);

    std::unique_ptr<QTemporaryDir> m_dir;
    SideChecks m_sideChecks;
};

// Qt Test calls this before each test function and again before each data row. Assigning the new
// folder destroys the previous QTemporaryDir, which removes its files.
void TstPptxPictures::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Runs after each test or row, once save() has asked m_sideChecks for the package checker.
void TstPptxPictures::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

QString TstPptxPictures::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Returns an empty string when the checker rejects the package, which is why callers test the
// result before reading. Without the checker the path comes back unchecked and the test still goes
// on with its own reading. The file name is fixed, so a second save within one test replaces the
// first.
QString TstPptxPictures::save(const Presentation& deck)
{
    const QString path = m_dir->filePath(QStringLiteral("deck.pptx"));
    deck.save(path);
    if (!m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        return path;
    return passesPptxCheck(path) ? path : QString();
}

// The name and the content disagree on purpose: the stored part must end in .jpeg although the
// source is called photo.png, and in .png although the source has no extension at all.
void TstPptxPictures::formatComesFromTheContent()
{
    // A JPEG under a .png name and a PNG without an extension.
    const QString jpeg = write(QStringLiteral("photo.png"), encoded("JPEG", 40, 30, qRgb(200, 10, 10)));
    const QString png = write(QStringLiteral("emblem"), encoded("PNG", 20, 30, qRgb(10, 200, 10)));
    auto deck = Presentation::create();
    Slide& slide = deck->addSlide(deck->layout(6));
    slide.addPicture(jpeg, 0, 0, 100, 100);
    slide.addPicture(png, 0, 0, 100, 100);
    const QString path = save(*deck);
    QVERIFY(!path.isEmpty());

    PackageReader package(path);
    const auto slides = readSlides(package);
    const QString jpegPart = slides[0].shapes.at(0).imagePart;
    const QString pngPart = slides[0].shapes.at(1).imagePart;
    QVERIFY2(jpegPart.endsWith(QLatin1String(".jpeg")), qPrintable(jpegPart));
    QVERIFY2(pngPart.endsWith(QLatin1String(".png")), qPrintable(pngPart));
    // The stored part must equal the source byte for byte, so decoding the picture and encoding it
    // again would fail here even if it looked the same.
    QFile original(jpeg);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(package.read(jpegPart), original.readAll());

    const XmlNode types = package.xml(QStringLiteral("[Content_Types].xml"));
    // A missing extension yields an empty string from value(), so the comparisons below also fail
    // when the package declares no type for it.
    QMap<QString, QString> byExtension;
    for (const XmlNode* d : types.childrenNamed(QStringLiteral("Default")))
        byExtension.insert(d->attr(QStringLiteral("Extension")), d->attr(QStringLiteral("ContentType")));
    QCOMPARE(byExtension.value(QStringLiteral("jpeg")), QStringLiteral("image/jpeg"));
    QCOMPARE(byExtension.value(QStringLiteral("png")), QStringLiteral("image/png"));
}

// Identity goes by content, not by path. Six additions over four slides use three files but two
// distinct contents, so two media parts are expected. On the last slide the first and third
// pictures share a part, with a different one between them.
void TstPptxPictures::samePictureIsStoredOnce()
{
    const QByteArray bytes = encoded("PNG", 24, 36, qRgb(139, 69, 19));
    const QString first = write(QStringLiteral("hac.png"), bytes);
    const QString copy = write(QStringLiteral("copy-of-hac.png"), bytes);
    const QString other = write(QStringLiteral("other.png"), encoded("PNG", 24, 36, qRgb(0, 0, 255)));

    auto deck = Presentation::create();
    for (int i = 0; i < 3; ++i)
        deck->addSlide(deck->layout(6)).addPicture(i == 1 ? copy : first, 0, 0, 10, 10);
    Slide& last = deck->addSlide(deck->layout(6));
    last.addPicture(first, 0, 0, 10, 10);
    last.addPicture(other, 0, 0, 10, 10);
    last.addPicture(copy, 0, 0, 10, 10);
    const QString path = save(*deck);
    QVERIFY(!path.isEmpty());

    PackageReader package(path);
    QStringList media;
    for (const QString& name : package.entryNames())
        if (name.startsWith(QLatin1String("ppt/media/")))
            media << name;
    QCOMPARE(media.size(), 2);
    const auto slides = readSlides(package);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(slides[std::size_t(i)].shapes.at(0).imagePart, slides[0].shapes.at(0).imagePart);
    QCOMPARE(slides[3].shapes.at(2).imagePart, slides[0].shapes.at(0).imagePart);
    QVERIFY(slides[3].shapes.at(1).imagePart != slides[0].shapes.at(0).imagePart);
    // One relationship per distinct picture on a slide, plus the layout's.
    const XmlNode rels = package.xml(QStringLiteral("ppt/slides/_rels/slide4.xml.rels"));
    QCOMPARE(int(rels.childrenNamed(QStringLiteral("Relationship")).size()), 3);
}

void TstPptxPictures::pictureIsStretchedToTheBox()
{
    const QString square = write(QStringLiteral("square.png"), encoded("PNG", 50, 50, qRgb(9, 9, 9)));
    auto deck = Presentation::create();
    // The source is square while the box has a ratio of 2 to 3 (731520 by 1097280). Keeping the
    // proportions of the picture would therefore change cx or cy, and the exact comparisons below
    // would notice.
    deck->addSlide(deck->layout(6)).addPicture(square, 5724144, 5577840, 731520, 1097280);
    const QString path = save(*deck);
    QVERIFY(!path.isEmpty());
    PackageReader package(path);
    const ShapeInfo pic = readSlides(package).at(0).shapes.at(0);
    QCOMPARE(pic.kind, QStringLiteral("picture"));
    QVERIFY(pic.stretched);
    QCOMPARE(pic.x, 5724144);
    QCOMPARE(pic.y, 5577840);
    QCOMPARE(pic.cx, 731520);
    QCOMPARE(pic.cy, 1097280);
    QVERIFY(pic.outline.isEmpty());
}

void TstPptxPictures::unusablePictureIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");   // empty name for "no file", "<dir>" for a folder
    QTest::addColumn<QString>("reason");

    const QByteArray jpeg = encoded("JPEG", 64, 48, qRgb(120, 30, 30));
    const QByteArray png = encoded("PNG", 64, 48, qRgb(30, 120, 30));
    QTest::newRow("missing file") << "absent.png" << QByteArray("<none>") << "does not exist";
    QTest::newRow("folder") << "folder.png" << QByteArray("<dir>") << "folder";
    QTest::newRow("empty file") << "empty.png" << QByteArray() << "empty";
    QTest::newRow("text under a picture name") << "hac.png" << QByteArray("not a picture\n")
                                               << "not a PNG or JPEG";
    QTest::newRow("BMP") << "hac.jpg" << encoded("BMP", 8, 8, qRgb(1, 1, 1)) << "BMP";
    QTest::newRow("GIF") << "hac.jpeg" << kGif << "GIF";
    QTest::newRow("truncated PNG") << "cut.png" << png.left(png.size() / 2) << "PNG";
    // Cutting 40 bytes off the end leaves the header intact, so looking at the start of the file
    // is not enough to refuse it.
    QTest::newRow("truncated JPEG") << "cut.jpg" << jpeg.left(jpeg.size() - 40) << "JPEG";
    QTest::newRow("PNG with a damaged chunk") << "crc.png" << pngWithDamagedChunk() << "damaged";
    // An ordinary open for reading would wait for a writer that never comes. The kind of file has
    // to be looked at first, or this row hangs instead of failing.
    QTest::newRow("named pipe") << "pipe.png" << QByteArray("<fifo>") << "not a regular file";
}

void TstPptxPictures::unusablePictureIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QString path = m_dir->filePath(name);
    if (bytes == "<dir>")
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    else if (bytes == "<fifo>")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (bytes != "<none>")
        path = write(name, bytes);

    auto deck = Presentation::create();
    Slide& slide = deck->addSlide(deck->layout(6));
    // QFAIL records the failure and returns from the function. It throws nothing, so the handler
    // below does not catch it.
    try {
        slide.addPicture(path, 0, 0, 10, 10);
        QFAIL("an unusable picture was accepted");
    } catch (const Error& e) {
        QVERIFY2(e.description().contains(QDir::toNativeSeparators(path)), qPrintable(e.description()));
        QVERIFY2(e.description().contains(reason, Qt::CaseInsensitive), qPrintable(e.description()));
    }
    // The deck must stay usable after the refusal: it still saves, its slide has no half-added
    // shape and the package holds no orphaned media part.
    const QString saved = save(*deck);
    QVERIFY(!saved.isEmpty());
    PackageReader package(saved);
    QVERIFY(readSlides(package).at(0).shapes.empty());
    for (const QString& entry : package.entryNames())
        QVERIFY2(!entry.startsWith(QLatin1String("ppt/media/")), qPrintable(entry));
}

void TstPptxPictures::photoOfManyMegapixelsIsUsed()
{
    // 35 megapixels decode to 140 MB, beyond the toolkit's default limit of
    // 128 MB for one picture; a closing photo of that size is ordinary.
    QImage photo(7000, 5000, QImage::Format_RGB32);
    photo.fill(qRgb(20, 40, 90));
    const QString path = m_dir->filePath(QStringLiteral("arkaplan.jpg"));
    QVERIFY(photo.save(path, "JPEG", 30));
    // Frees the 140 MB of pixels before addPicture() reads the file, so the two do not sit in
    // memory together.
    photo = QImage();

    auto deck = Presentation::create();
    deck->addSlide(deck->layout(6)).addPicture(path, 0, 0, deck->slideWidth(), deck->slideHeight());
    const QString saved = save(*deck);
    QVERIFY(!saved.isEmpty());
    PackageReader package(saved);
    QCOMPARE(readSlides(package).at(0).shapes.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TstPptxPictures)
#include "tst_pptx_pictures.moc"
