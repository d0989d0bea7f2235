/*
 * Tests that a planned deck and the saved .pptx agree. plan_deck gives slides, fits and sections
 * in memory; deckFor saves a deck from the same entries and data folder, and the saved package is
 * read back as XML and compared with the plan. The closing slide is tested through what lies in
 * the data folder: a text file in many states, or a picture that takes its place. init makes a
 * fresh folder before every test function and data row, so a file put there by one row cannot
 * reach the next.
 */
#include "support/workspace_values.h"
#include "deck/deck_plan.h"
#include "deck/service_deck.h"
#include "deck/slide_geometry.h"

#include "deck_expectations.h"
#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The plan of a deck and the file made from it: same slides, same fitted
// scales, one section per entry; and the closing text from kapanis.txt,
// with every kind of bad file falling back to the fixed text.
class TstDeckPlan final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileFollowsThePlan();
    void hostileTextGivesValidDeck();
    void kapanisFile_data();
    void kapanisFile();
    void closingPictureWinsOverKapanisFile();

private:
    // Saves to the same path on every call, so a second call replaces the deck of the first. Take
    // what is needed from the first deck before calling again.
    QString deckFor(const std::vector<WorkspaceEntry>& entries);

    // A pointer, so that init can replace the folder; the replaced one is deleted from disk with
    // its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_data;
    SideChecks m_sideChecks;
};

namespace {

const QString kLong = QStringLiteral(
    "Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her yerde olan Rab, bizi sevgisiyle ");

std::vector<WorkspaceEntry> sampleEntries()
{
    // Five short lines need two slides (4 + 1), four overlong lines stay on one slide and must be
    // shrunk, and the empty entry still gets a slide. The line break in the second title is there
    // for the section name, where it must become a space.
    return songEntries({{QStringLiteral("Rab Çobanımdır"),
             QStringLiteral("Rab çobanımdır\nEksiğim olmaz\nYeşil çayırlarda\nYatırır beni\n"
                            "Durgun sulara götürür")},
            {QStringLiteral("Uzun\nBaşlık"), QStringList(4, kLong + kLong).join(u'\n')},
            {QString(), QString()}});
}

// a:normAutofit of the first shape of a slide part: "absent", "plain" or its
// fontScale.
QString autofitOf(const PackageReader& package, const QString& part)
{
    const XmlNode slide = package.xml(part);
    const XmlNode* body = slide.at(QStringLiteral("p:cSld/p:spTree/p:sp/p:txBody/a:bodyPr"));
    if (!body)
        return QStringLiteral("no body");
    const XmlNode* autofit = body->child(QStringLiteral("a:normAutofit"));
    if (!autofit)
        return QStringLiteral("absent");
    return autofit->has(QStringLiteral("fontScale")) ? autofit->attr(QStringLiteral("fontScale"))
                                                     : QStringLiteral("plain");
}

// The autofit a plan should lead to, in the words of autofitOf. A planned scale wins, as its
// number in text; without one the flag says whether the element is still written, bare, or left
// out.
QString expectedAutofit(const TextFit& fit, bool plainWhenFitting)
{
    if (fit.fontScale)
        return QString::number(*fit.fontScale);
    return plainWhenFitting ? QStringLiteral("plain") : QStringLiteral("absent");
}

} // namespace

void TstDeckPlan::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_data = m_dir->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(m_data));
}

void TstDeckPlan::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

QString TstDeckPlan::deckFor(const std::vector<WorkspaceEntry>& entries)
{
    const QString path = m_dir->filePath(QStringLiteral("deck.pptx"));
    write_service_deck(entries, m_data, path);
    return path;
}

void TstDeckPlan::fileFollowsThePlan()
{
    const std::vector<WorkspaceEntry> entries = sampleEntries();
    const DeckPlan plan = plan_deck(entries, m_data);
    // The first entry gives 2 slides, the long one 1, the empty one 1, and the closing slide makes
    // five.
    QCOMPARE(plan.slideCount(), 2 + 1 + 1 + 1);
    QVERIFY(!plan.emblemPicturePath);
    QVERIFY(!plan.contentSlides[0].fit.fontScale);
    QVERIFY(plan.contentSlides[2].fit.fontScale);
    QCOMPARE(plan.contentSlides[2].entryIndex, 1);

    const QString path = deckFor(entries);
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY(passesPptxCheck(path));
    const PackageReader package(path);
    const std::vector<SlideInfo> slides = readSlides(package);
    QCOMPARE(int(slides.size()), plan.slideCount());
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        const ContentSlidePlan& planned = plan.contentSlides[i];
        verifyContentSlide(slides[i], planned.group,
                           entries[std::size_t(planned.entryIndex)].title, QString());
        QCOMPARE(autofitOf(package, slides[i].part), expectedAutofit(planned.fit, true));
    }
    verifyClosingTextSlide(slides.back());
    // Unlike a content slide, which carries a bare normAutofit when its text fits, the fixed
    // closing text has no such element.
    QCOMPARE(autofitOf(package, slides.back().part), QStringLiteral("absent"));

    // One section per entry and the closing one, holding the slides in order.
    const XmlNode presentation = package.xml(QStringLiteral("ppt/presentation.xml"));
    const XmlNode* list = presentation.at(QStringLiteral("p:extLst/p:ext/p14:sectionLst"));
    QVERIFY(list);
    const auto sections = list->childrenNamed(QStringLiteral("p14:section"));
    QCOMPARE(int(sections.size()), 4);
    const QStringList names{QStringLiteral("Rab Çobanımdır"), QStringLiteral("Uzun Başlık"),
                            QString(), QStringLiteral("Kapanış")};
    // Slide ids start at 256, the lowest the format allows, and run on through the sections: the
    // second entry starts at 258 because the first took two.
    const std::vector<QStringList> ids{{QStringLiteral("256"), QStringLiteral("257")},
                                       {QStringLiteral("258")},
                                       {QStringLiteral("259")},
                                       {QStringLiteral("260")}};
    static const QRegularExpression guid(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    for (std::size_t s = 0; s < sections.size(); ++s) {
        QCOMPARE(sections[s]->attr(QStringLiteral("name")), names[s]);
        QVERIFY(guid.match(sections[s]->attr(QStringLiteral("id"))).hasMatch());
        QStringList listed;
        for (const XmlNode* id : sections[s]
                                     ->child(QStringLiteral("p14:sldIdLst"))
                                     ->childrenNamed(QStringLiteral("p14:sldId")))
            listed << id->attr(QStringLiteral("id"));
        QCOMPARE(listed, ids[s]);
    }
    QCOMPARE(plan.sections.size(), sections.size());

    // The same deck twice is the same file: the section ids do not vary.
    const QByteArray first = package.read(QStringLiteral("ppt/presentation.xml"));
    // This save goes over the file that package was opened on, so the bytes to compare are taken
    // before it.
    const PackageReader again(deckFor(entries));
    QCOMPARE(again.read(QStringLiteral("ppt/presentation.xml")), first);
}

void TstDeckPlan::hostileTextGivesValidDeck()
{
    // Texts that strain the fit in different ways: 20,000 words on one line, unbroken runs of
    // 2,000 letters, emoji built from surrogate pairs and a variation selector, and private-use
    // characters followed by letters outside the 16-bit range.
    const std::vector<WorkspaceEntry> entries = songEntries({
        {QStringLiteral("Uzun"), QString(QStringLiteral("övgü ")).repeated(20000)},
        {QStringLiteral("Dört"), QStringList(4, QString(2000, u'a')).join(u'\n')},
        {QStringLiteral("🙏"), QString(QStringLiteral("🙏🕊️🔥")).repeated(300)},
        {QStringLiteral("Yok"),
         QString(400, QChar(0xE000)) + QString(QStringLiteral("𝔄")).repeated(200)},
    });
    const DeckPlan plan = plan_deck(entries, m_data);
    const QString path = deckFor(entries);
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY(passesPptxCheck(path));
    const PackageReader package(path);
    const std::vector<SlideInfo> slides = readSlides(package);
    QCOMPARE(int(slides.size()), plan.slideCount());
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        QVERIFY(plan.contentSlides[i].fit.fontScale);
        QCOMPARE(autofitOf(package, slides[i].part),
                 expectedAutofit(plan.contentSlides[i].fit, true));
    }
}

void TstDeckPlan::kapanisFile_data()
{
    QTest::addColumn<QByteArray>("kind"); // how the data folder holds kapanis.txt
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines"); // empty: the fixed text

    // Has a byte order mark, CRLF line ends, spaces round a line, an empty line inside and one at
    // the end. The row expects the mark, the spaces and the last empty line gone, and the inner
    // empty line kept.
    const QByteArray text =
        "\xEF\xBB\xBFPazar 11.00\r\nSunday 11 am\r\n\r\n  Mezmur 23:1  \r\n(Davut)\r\n\r\n";
    QTest::newRow("lines") << QByteArray("file") << text
                           << QStringList{QStringLiteral("Pazar 11.00"),
                                          QStringLiteral("Sunday 11 am"), QString(),
                                          QStringLiteral("Mezmur 23:1"), QStringLiteral("(Davut)")};
    QTest::newRow("one line") << QByteArray("file") << QByteArray("Hoş geldiniz\n")
                              << QStringList{QStringLiteral("Hoş geldiniz")};
    QTest::newRow("absent") << QByteArray("none") << QByteArray() << QStringList();
    QTest::newRow("empty") << QByteArray("file") << QByteArray() << QStringList();
    QTest::newRow("blank lines only")
        << QByteArray("file") << QByteArray(" \n\t\n") << QStringList();
    // The length is given because the bytes hold NULs, at which a plain literal would be cut: 8
    // bytes of PNG signature, 4 of length and 4 of chunk name.
    QTest::newRow("binary") << QByteArray("file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << QStringList();
    // 0xFD occurs nowhere in UTF-8, so this one byte is enough to turn the whole file down, though
    // the text before it is readable.
    QTest::newRow("not UTF-8") << QByteArray("file") << QByteArray("Pazar Toplant\xFD")
                               << QStringList();
    QTest::newRow("folder") << QByteArray("folder") << QByteArray() << QStringList();
    // Opening a pipe that has no writer normally blocks, so a reader that just opened the path
    // would hang here rather than fail.
    QTest::newRow("named pipe") << QByteArray("fifo") << QByteArray() << QStringList();
    QTest::newRow("50 MB") << QByteArray("huge") << QByteArray() << QStringList();
    QTest::newRow("link to text") << QByteArray("link") << QByteArray("Bağlantı\n")
                                  << QStringList{QStringLiteral("Bağlantı")};
}

void TstDeckPlan::kapanisFile()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);

    const QString path = QDir(m_data).filePath(QStringLiteral("kapanis.txt"));
    const auto writeFile = [](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (kind == "file") {
        QVERIFY(writeFile(path, content));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("Pazar\n") == 6);
        // Growing the file fills the rest with zero bytes, so it begins with a good line yet must
        // still give the fixed text.
        QVERIFY(file.resize(50LL * 1024 * 1024));
    } else if (kind == "link") {
        const QString target = m_dir->filePath(QStringLiteral("elsewhere.txt"));
        QVERIFY(writeFile(target, content));
        QVERIFY(QFile::link(target, path));
    }

    const std::optional<QStringList> read = read_closing_text_lines(m_data);
    // No result and an empty list count as the same here: both mean the fixed text.
    QCOMPARE(read.value_or(QStringList()), lines);

    const QString deck = deckFor(songEntries({{QStringLiteral("Bir"), QStringLiteral("bir")}}));
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY(passesPptxCheck(deck));
    const PackageReader package(deck);
    const std::vector<SlideInfo> slides = readSlides(package);
    QCOMPARE(int(slides.size()), 2);
    if (lines.isEmpty()) {
        verifyClosingTextSlide(slides.back());
        return;
    }
    const ShapeInfo& text = slides.back().shapes.at(0);
    QCOMPARE(text.x, slide_geometry::kClosingText.left);
    QCOMPARE(text.cy, slide_geometry::kClosingText.height);
    QCOMPARE(text.anchor, QStringLiteral("ctr"));
    // The first paragraph stands apart from the file's lines; after it come line one, line two and
    // the rest joined in one paragraph. Five lines give 1 + 3 paragraphs, one line gives 1 + 1.
    QCOMPARE(int(text.paragraphs.size()), 1 + std::min(3, int(lines.size())));
    QCOMPARE(text.paragraphs[1].text, lines[0]);
    QCOMPARE(text.paragraphs[1].bold, QStringLiteral("1"));
    QCOMPARE(text.paragraphs[1].size, QStringLiteral("4400"));
    if (lines.size() > 2) {
        QCOMPARE(text.paragraphs[2].text, QStringLiteral("\n") + lines[1]);
        QCOMPARE(text.paragraphs[2].bold, QStringLiteral("0"));
        // In the five-line row mid(2) starts with the empty line, so three line breaks come before
        // "Mezmur 23:1": two as spacing and one from the file.
        QCOMPARE(text.paragraphs[3].text, QStringLiteral("\n\n") + lines.mid(2).join(u'\n'));
        QCOMPARE(text.paragraphs[3].size, QStringLiteral("2600"));
        QVERIFY(text.paragraphs[3].bold.isEmpty());
    }
}

void TstDeckPlan::closingPictureWinsOverKapanisFile()
{
    QFile text(QDir(m_data).filePath(QStringLiteral("kapanis.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Pazar 11.00\n");
    // Closed before the deck is planned, so that the buffered text is in the file when the data
    // folder is read.
    text.close();
    QImage picture(32, 18, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(QDir(m_data).filePath(QStringLiteral("arkaplan.png"))));

    const DeckPlan plan = plan_deck(songEntries({{QStringLiteral("Bir"), QStringLiteral("bir")}}), m_data);
    QVERIFY(plan.closing.picturePath);
    // Picture and text exclude each other in the plan: kapanis.txt is readable here and still
    // leaves no paragraphs.
    QVERIFY(plan.closing.paragraphs.empty());
    const QString deck = deckFor(songEntries({{QStringLiteral("Bir"), QStringLiteral("bir")}}));
    const PackageReader package(deck);
    const std::vector<SlideInfo> slides = readSlides(package);
    verifyClosingPictureSlide(slides.back(), slides.back().shapes.at(0).imagePart);
}

QTEST_GUILESS_MAIN(TstDeckPlan)
#include "tst_deck_plan.moc"
