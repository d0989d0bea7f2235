/*
 * Runs the whole deck writer from workspace entries to a .pptx on a made-up Desktop, then reads
 * the file back and compares it slide by slide. init lays out a data folder for pictures and a
 * home folder with a Desktop, and takes the output path from deck_output_path. The success tests
 * check slide order, picture choice, empty texts and replacement of an older deck. The failure
 * test first sets up one fault, then demands a pptx::Error with telling words and a Desktop left
 * as it was.
 */
#include "support/workspace_values.h"
#include "support/test_files.h"
#include "deck/pptx/presentation.h"
#include "deck/service_deck.h"

#include "deck_expectations.h"
#include "deck_reader.h"
#include "file_faults.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Three entries whose texts give 2, 1 and 3 slide groups.
std::vector<WorkspaceEntry> threeEntries()
{
    // In the first text the [V1] and .C lines drop out and six lines remain, split 4 + 2; the
    // leading spaces go too. The third has CR LF breaks, and [C] and the empty line drop out, so
    // nine lines split 4 + 4 + 1.
    return songEntries({{QStringLiteral("Rab Çobanımdır"),
             QStringLiteral("[V1]\n Rab çobanımdır\n Eksiğim olmaz\n.C  G\n Yeşil çayırlarda\n"
                            " Yatırır beni\n Durgun sulara // götürür\n Canımı tazeler\n")},
            {QStringLiteral("Yuhanna 3:16"),
             QStringLiteral("Çünkü Tanrı dünyayı o kadar çok sevdi ki, biricik Oğlu'nu verdi.")},
            {QStringLiteral("İlahi Üç"),
             QStringLiteral("1\r\n2\r\n3\r\n4\r\n[C]\r\n5\r\n6\r\n7\r\n8\r\n\r\n9")}});
}

// Written out by hand instead of computed with the program's own splitting, so a mistake there
// cannot hide. The outer index is the entry's index in threeEntries. Two spaces remain where "//"
// stood between spaces.
const QList<QList<QStringList>> kGroups{
    {{"Rab çobanımdır", "Eksiğim olmaz", "Yeşil çayırlarda", "Yatırır beni"},
     {"Durgun sulara  götürür", "Canımı tazeler"}},
    {{"Çünkü Tanrı dünyayı o kadar çok sevdi ki, biricik Oğlu'nu verdi."}},
    {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9"}}};

} // namespace

class TstServiceDeck final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outputPathIsOnTheDesktop();
    void threeEntriesGiveSevenSlidesInOrder_data();
    void threeEntriesGiveSevenSlidesInOrder();
    void emptyTextGivesOneEmptySlide();
    void secondRunReplacesTheFirstDeck();
    void failedRunLeavesOldDeckWhole_data();
    void failedRunLeavesOldDeckWhole();

private:
    QString putPicture(const QString& name, QRgb color) const;
    QString mediaPartHolding(const PackageReader& package, const QString& file) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_data;
    QString m_desktop;
    QString m_output;
    SideChecks m_sideChecks;
};

// The Desktop has to be made here because the writer does not create it; the "no-desktop" row
// relies on that.
void TstServiceDeck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_data = m_dir->filePath(QStringLiteral("data"));
    m_desktop = m_dir->filePath(QStringLiteral("home/Desktop"));
    QVERIFY(QDir().mkpath(m_data));
    QVERIFY(QDir().mkpath(m_desktop));
    m_output = deck_output_path(m_dir->filePath(QStringLiteral("home")));
}

void TstServiceDeck::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

// Format by name, as ".png" or else JPEG. A file called hac.gif therefore holds a usable JPEG, and
// can be passed over for its name alone.
QString TstServiceDeck::putPicture(const QString& name, QRgb color) const
{
    QImage image(30, 50, QImage::Format_RGB32);
    image.fill(color);
    const QString path = QDir(m_data).filePath(name);
    image.save(path, name.endsWith(QLatin1String(".png")) ? "PNG" : "JPEG");
    return path;
}

// Finds a picture's part by content, because part names are the writer's choice. If none matches,
// the result is a text naming the file: it equals no real part, so the later check fails readably,
// whereas an empty name would mean "drawn cross".
QString TstServiceDeck::mediaPartHolding(const PackageReader& package, const QString& file) const
{
    const QByteArray bytes = readAll(QDir(m_data).filePath(file));
    for (const QString& name : package.entryNames())
        if (name.startsWith(QLatin1String("ppt/media/")) && package.read(name) == bytes)
            return name;
    return QStringLiteral("<no part holds %1>").arg(file);
}

void TstServiceDeck::outputPathIsOnTheDesktop()
{
    // The path is built from the given home folder as text; neither that folder nor its Desktop
    // has to exist for this test.
    QCOMPARE(deck_output_path(QStringLiteral("/home/ayse")),
             QDir::toNativeSeparators(QStringLiteral("/home/ayse/Desktop/Pazar_Sunumu.pptx")));
}

void TstServiceDeck::threeEntriesGiveSevenSlidesInOrder_data()
{
    QTest::addColumn<QStringList>("pictures");   // put into the data folder
    QTest::addColumn<QString>("emblem");         // expected emblem file, or empty
    QTest::addColumn<QString>("closing");        // expected closing picture, or empty

    QTest::newRow("drawn cross, text closing") << QStringList{} << "" << "";
    QTest::newRow("emblem picture") << QStringList{"hac.png"} << "hac.png" << "";
    // The rows with both formats list the .jpg first, so the .png has to win by preference and not
    // by being written first.
    QTest::newRow("png preferred over jpg")
        << QStringList{"hac.jpg", "hac.png", "arkaplan.jpg", "arkaplan.png"} << "hac.png"
        << "arkaplan.png";
    QTest::newRow("jpeg alone, closing picture only")
        << QStringList{"arkaplan.jpeg", "hac.gif"} << "" << "arkaplan.jpeg";
}

void TstServiceDeck::threeEntriesGiveSevenSlidesInOrder()
{
    QFETCH(QStringList, pictures);
    QFETCH(QString, emblem);
    QFETCH(QString, closing);
    // Rises by 30 per picture, giving 70, 100, 130 and 160 for four of them. Equal colours would
    // give equal files, and mediaPartHolding could not tell hac.png from arkaplan.png.
    quint32 shade = 40;
    for (const QString& name : pictures)
        putPicture(name, qRgb(int(shade += 30), 80, 120));

    write_service_deck(threeEntries(), m_data, m_output);
    QString output;
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY2(runPptxCheck(m_output, &output) == 0, qPrintable(output));

    PackageReader package(m_output);
    const auto slides = readSlides(package);
    // 2 + 1 + 3 content slides and the closing slide.
    QCOMPARE(int(slides.size()), 7);
    const QString emblemPart = emblem.isEmpty() ? QString() : mediaPartHolding(package, emblem);
    const auto entries = threeEntries();
    // Runs on across the entries, so a slide that is missing or out of order shifts all later
    // comparisons.
    std::size_t index = 0;
    for (int e = 0; e < 3; ++e) {
        for (const QStringList& group : kGroups[e]) {
            verifyContentSlide(slides[index++], group, entries[std::size_t(e)].title,
                               emblemPart);
            // A failed check inside verifyContentSlide leaves just that helper; without this
            // return the loop would go on comparing.
            if (QTest::currentTestFailed())
                return;
        }
    }
    if (closing.isEmpty())
        verifyClosingTextSlide(slides[6]);
    else
        verifyClosingPictureSlide(slides[6], mediaPartHolding(package, closing));

    const XmlNode presentation = package.xml(QStringLiteral("ppt/presentation.xml"));
    QCOMPARE(presentation.child(QStringLiteral("p:sldSz"))->attr(QStringLiteral("cx")),
             QStringLiteral("12191695"));
    QCOMPARE(presentation.child(QStringLiteral("p:sldSz"))->attr(QStringLiteral("cy")),
             QStringLiteral("6858000"));
}

void TstServiceDeck::emptyTextGivesOneEmptySlide()
{
    // All lines of this text drop out, yet the entry keeps its place in the service: one slide
    // with a single empty line and the title in the footer.
    write_service_deck(songEntries({{QStringLiteral("Boş"), QStringLiteral("\n[V1]\n.C\n")}}),
                       m_data, m_output);
    PackageReader package(m_output);
    const auto slides = readSlides(package);
    QCOMPARE(int(slides.size()), 2);
    verifyContentSlide(slides[0], {QString()}, QStringLiteral("Boş"), QString());
    verifyClosingTextSlide(slides[1]);
}

void TstServiceDeck::secondRunReplacesTheFirstDeck()
{
    write_service_deck(threeEntries(), m_data, m_output);
    // The second deck is much shorter than the first, 2 slides against 7, so leftovers of the old
    // file would show.
    write_service_deck(songEntries({{QStringLiteral("Son"), QStringLiteral("tek")}}), m_data,
                       m_output);
    PackageReader package(m_output);
    const auto slides = readSlides(package);
    QCOMPARE(int(slides.size()), 2);
    verifyContentSlide(slides[0], {QStringLiteral("tek")}, QStringLiteral("Son"), QString());
    // Hidden entries are listed too, so a temporary file left beside the deck fails the test.
    QCOMPARE(QDir(m_desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Pazar_Sunumu.pptx")});
}

void TstServiceDeck::failedRunLeavesOldDeckWhole_data()
{
    QTest::addColumn<QString>("fault");
    // Separated by "|"; "hac.png|not a PNG or JPEG" asks for two separate pieces of text.
    QTest::addColumn<QString>("words");   // all must be in the description

    QTest::newRow("hac.png is not a picture") << "bad-hac" << "hac.png|not a PNG or JPEG";
    QTest::newRow("arkaplan.jpg is not a picture") << "bad-arkaplan" << "arkaplan.jpg|cannot be used";
    // XML 1.0 cannot hold U+0001 or U+FFFF. The message has to give the code point, and for a text
    // also the words near it.
    QTest::newRow("unstorable character in a text") << "bad-text" << "U+0001|Eksiğim";
    QTest::newRow("unstorable character in a title") << "bad-title" << "U+FFFF";
    QTest::newRow("no Desktop folder") << "no-desktop" << "Desktop|does not exist";
    QTest::newRow("read-only Desktop") << "read-only" << "Desktop|no file can be written";
    QTest::newRow("output path is a folder") << "folder" << "Pazar_Sunumu.pptx|folder";
    QTest::newRow("write fails part-way") << "disk" << "writing the file failed";
}

// The steps have a fixed order: write the good old deck, note its bytes, plant the fault, switch
// on the limits, run, lift the limits, look at the Desktop.
void TstServiceDeck::failedRunLeavesOldDeckWhole()
{
    QFETCH(QString, fault);
    QFETCH(QString, words);

    auto entries = threeEntries();
    if (fault == QLatin1String("no-desktop")) {
        // This row and "folder" start without an old deck, since the fault itself takes the place
        // where the deck would be.
        QVERIFY(QDir(m_desktop).removeRecursively());
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(m_output));
    } else {
        // Must come before the bad pictures are planted, or this run would fail as well. One short
        // entry gives the two slides counted at the end.
        write_service_deck(songEntries({{QStringLiteral("Eski"), QStringLiteral("eski deste")}}),
                           m_data, m_output);
    }
    // Compared in the last branch alone, where an old deck was written.
    const QByteArray old = readAll(m_output);

    if (fault == QLatin1String("bad-hac")) {
        // The QFile is closed at the end of its block, so the bytes are on disk before the writer
        // looks for the picture.
        QFile file(QDir(m_data).filePath(QStringLiteral("hac.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg/>");
    } else if (fault == QLatin1String("bad-arkaplan")) {
        QFile file(QDir(m_data).filePath(QStringLiteral("arkaplan.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, '\xFF'));
    } else if (fault == QLatin1String("bad-text")) {
        entries[0].text.replace(QStringLiteral("Eksiğim"), QStringLiteral("Eksiğim\u0001"));
    } else if (fault == QLatin1String("bad-title")) {
        entries[2].title += QChar(0xFFFF);
    } else if (fault == QLatin1String("disk")) {
        // Pictures that do not compress make the new deck larger than
        // the limit.
        QImage noise(400, 400, QImage::Format_RGB32);
        // 400 x 400 random pixels with 3 colour bytes each are about 480,000 bytes, well over the
        // limit of 200,000 set below.
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, QRandomGenerator::global()->generate());
        QVERIFY(noise.save(QDir(m_data).filePath(QStringLiteral("hac.png")), "PNG"));
    }

    // Held by pointers outside the try block, so they are active just for their own row, cover the
    // whole run, and also end if a check returns early.
    std::unique_ptr<UnwritableFolder> readOnly;
    std::unique_ptr<FileSizeLimit> limit;
    if (fault == QLatin1String("read-only")) {
        readOnly = std::make_unique<UnwritableFolder>(m_desktop);
        // Folder permissions do not stop a privileged user, and then the fault cannot be produced.
        if (!readOnly->holds())
            QSKIP("this process can write into any folder here");
    } else if (fault == QLatin1String("disk")) {
        // Set after the noise picture is saved, as that file is itself larger than the limit.
        limit = std::make_unique<FileSizeLimit>(200000);
    }

    try {
        write_service_deck(entries, m_data, m_output);
        // Reached when nothing was thrown. An exception of another type is not caught here and
        // does not pass as the expected failure.
        QFAIL("the run reported success");
    } catch (const pptx::Error& e) {
        for (const QString& word : words.split(u'|'))
            QVERIFY2(e.description().contains(word), qPrintable(e.description()));
    }
    // Lifted before the checks, so that these see the folder under normal conditions.
    limit.reset();
    readOnly.reset();

    if (fault == QLatin1String("no-desktop")) {
        // The failed run must not have made the missing folder.
        QVERIFY(!QFileInfo::exists(m_desktop));
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QFileInfo(m_output).isDir());
    } else {
        // Equal bytes prove that the old deck was not touched, and the listing that no
        // half-written file stayed behind.
        QCOMPARE(readAll(m_output), old);
        QCOMPARE(QDir(m_desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Pazar_Sunumu.pptx")});
        PackageReader package(m_output);
        QCOMPARE(int(readSlides(package).size()), 2);
    }
}

QTEST_GUILESS_MAIN(TstServiceDeck)
#include "tst_service_deck.moc"
