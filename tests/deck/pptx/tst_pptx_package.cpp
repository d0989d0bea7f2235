/*
 * Builds decks through Presentation, saves them, and mostly checks the written package by reading
 * its zip entries and XML parts back. Each test gets a fresh temporary folder from init(), and
 * pathIn() names files inside it. sampleDeck() supplies three slides with text and a picture for
 * the tests that need media and relationships. verifyChecks() also hands a saved file to a
 * separate checker where one is available, and cleanup() ends each test with the skip macro for
 * the side checks.
 */
#include "deck/pptx/presentation.h"

#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace pptx;

class TstPptxPackage final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void templateDeckHasNoSlideAndElevenLayouts();
    void blankLayoutIsIndexSixWithNoShape();
    void layoutIndexOutsideTemplateIsRefused();
    void layoutOfAnotherDeckIsRefused();
    void slideSizeIsWrittenAndChecked();
    void slidesAreListedInOrderOfAdding();
    void contentTypesComeFirstXmlDeflatedPicturesStored();
    void savingTwiceGivesIdenticalBytes();
    void everyPartHasContentTypeAndEveryTargetExists();
    void appPropertiesCountSlides();

private:
    // Valid only once init() has made the folder.
    QString pathIn(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<Presentation> sampleDeck() const;
    void verifyChecks(const QString& path);

    // Replaced before each test; the assignment in init() destroys the previous folder together
    // with the files saved in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    SideChecks m_sideChecks;
};

void TstPptxPackage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstPptxPackage::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

std::unique_ptr<Presentation> TstPptxPackage::sampleDeck() const
{
    // 8 by 12 pixels has the same 2:3 shape as the 731520 by 1097280 frame used below, so the
    // picture is not stretched.
    QImage image(8, 12, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    const QString png = pathIn(QStringLiteral("pic.png"));
    image.save(png, "PNG");

    auto deck = Presentation::create();
    deck->setSlideSize(12191695, 6858000);
    for (int i = 0; i < 3; ++i) {
        Slide& slide = deck->addSlide(deck->layout(6));
        slide.setSolidBackground({245, 245, 220});
        // The units are EMU, 914400 to the inch. The left margin is one inch, and so is the right
        // one: 12191695 - 914400 - 10362895 = 914400.
        Shape& rect = slide.addRectangle(914400, 457200, 10362895, 4846320);
        rect.textFrame().addParagraph().setText(QStringLiteral("Slide %1").arg(i + 1));
        slide.addPicture(png, 5724144, 5577840, 731520, 1097280);
    }
    return deck;
}

// QVERIFY2 returns from this helper only: after a failed check the calling test is marked as
// failed but runs on.
void TstPptxPackage::verifyChecks(const QString& path)
{
    if (!m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        return;
    QString output;
    const int code = runPptxCheck(path, &output);
    QVERIFY2(code == 0, qPrintable(output));
}

void TstPptxPackage::templateDeckHasNoSlideAndElevenLayouts()
{
    auto deck = Presentation::create();
    QCOMPARE(deck->slideCount(), 0);
    const QString path = pathIn(QStringLiteral("empty.pptx"));
    deck->save(path);
    verifyChecks(path);

    PackageReader package(path);
    QVERIFY(package.isOpen());
    QVERIFY(readSlides(package).empty());
    // The slide list element must be written even when it holds no slide.
    QVERIFY(package.xml(QStringLiteral("ppt/presentation.xml"))
                .child(QStringLiteral("p:sldIdLst"))
                ->children.empty());
    const XmlNode master = package.xml(QStringLiteral("ppt/slideMasters/slideMaster1.xml"));
    QVERIFY(master.at(QStringLiteral("p:txStyles/p:titleStyle")));
    QVERIFY(master.at(QStringLiteral("p:txStyles/p:bodyStyle")));
    QVERIFY(master.at(QStringLiteral("p:txStyles/p:otherStyle")));
    const XmlNode theme = package.xml(QStringLiteral("ppt/theme/theme1.xml"));
    for (const char* scheme : {"a:clrScheme", "a:fontScheme", "a:fmtScheme"})
        QVERIFY2(theme.at(QStringLiteral("a:themeElements/") + QLatin1String(scheme)), scheme);

    // The master lists its layouts in the conventional order.
    const QStringList expectedTypes{
        "title", "obj", "secHead", "twoObj", "twoTxTwoObj", "titleOnly",
        "blank", "objTx", "picTx", "vertTx", "vertTitleAndTx"};
    // The master lists its layouts by relationship id only. The loop below looks each id up in the
    // master's relationships, resolves the target to a part name and reads the type from that
    // layout part.
    const auto ids = master.child(QStringLiteral("p:sldLayoutIdLst"))
                         ->childrenNamed(QStringLiteral("p:sldLayoutId"));
    // The loop below indexes ids up to 10, so the count is settled first.
    QCOMPARE(int(ids.size()), 11);
    const XmlNode masterRels = package.xml(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"));
    for (int i = 0; i < 11; ++i) {
        QString target;
        // Targets are resolved against the master part itself, not against the .rels file that
        // lists them.
        for (const XmlNode* rel : masterRels.childrenNamed(QStringLiteral("Relationship")))
            if (rel->attr(QStringLiteral("Id")) == ids[std::size_t(i)]->attr(QStringLiteral("r:id")))
                target = resolveTarget(QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                                       rel->attr(QStringLiteral("Target")));
        QCOMPARE(package.xml(target).attr(QStringLiteral("type")), expectedTypes.at(i));
    }
}

void TstPptxPackage::blankLayoutIsIndexSixWithNoShape()
{
    auto deck = Presentation::create();
    const SlideLayout& blank = deck->layout(6);
    QCOMPARE(blank.index(), 6);
    deck->addSlide(blank);
    const QString path = pathIn(QStringLiteral("blank.pptx"));
    deck->save(path);
    verifyChecks(path);

    PackageReader package(path);
    const auto slides = readSlides(package);
    QCOMPARE(int(slides.size()), 1);
    // A slide made from the blank layout takes on no shapes, and its background stays empty unless
    // one is set.
    QVERIFY(slides[0].shapes.empty());
    QVERIFY(slides[0].background.isEmpty());
    const XmlNode layout = package.xml(slides[0].layoutPart);
    QCOMPARE(layout.attr(QStringLiteral("type")), QStringLiteral("blank"));
    const XmlNode* tree = layout.at(QStringLiteral("p:cSld/p:spTree"));
    QVERIFY(tree);
    // The layout's own tree is checked as well, since shapes there would show on the slide without
    // being listed among its own.
    QVERIFY(tree->childrenNamed(QStringLiteral("p:sp")).empty());
    QVERIFY(tree->childrenNamed(QStringLiteral("p:pic")).empty());
}

void TstPptxPackage::layoutIndexOutsideTemplateIsRefused()
{
    auto deck = Presentation::create();
    // Valid indexes run from 0 to 10, so -1 and 11 are the nearest values outside on either side.
    for (int index : {-1, 11, 1000}) {
        try {
            deck->layout(index);
            // Reached only when layout() did not throw.
            QFAIL("no error for a missing layout");
        } catch (const Error& e) {
            // The message must name the refused index, for example "11".
            QVERIFY(e.description().contains(QString::number(index)));
        }
    }
}

void TstPptxPackage::layoutOfAnotherDeckIsRefused()
{
    auto deck = Presentation::create();
    auto other = Presentation::create();
    QVERIFY_THROWS_EXCEPTION(Error, deck->addSlide(other->layout(6)));
    // The refusal must come before the deck is changed, so no half-made slide is left behind.
    QCOMPARE(deck->slideCount(), 0);
}

void TstPptxPackage::slideSizeIsWrittenAndChecked()
{
    auto deck = Presentation::create();
    deck->setSlideSize(12191695, 6858000);
    QCOMPARE(deck->slideWidth(), Emu(12191695));
    QCOMPARE(deck->slideHeight(), Emu(6858000));
    QVERIFY_THROWS_EXCEPTION(Error, deck->setSlideSize(0, 6858000));
    // One past the largest allowed side, the first value that must be refused.
    QVERIFY_THROWS_EXCEPTION(Error, deck->setSlideSize(12191695, kMaxSlideSide + 1));
    // The first refused call asked for a width of 0; the earlier width must have survived it.
    QCOMPARE(deck->slideWidth(), Emu(12191695));

    const QString path = pathIn(QStringLiteral("size.pptx"));
    deck->save(path);
    PackageReader package(path);
    const XmlNode presentation = package.xml(QStringLiteral("ppt/presentation.xml"));
    const XmlNode* size = presentation.child(QStringLiteral("p:sldSz"));
    QVERIFY(size);
    QCOMPARE(size->attr(QStringLiteral("cx")), QStringLiteral("12191695"));
    QCOMPARE(size->attr(QStringLiteral("cy")), QStringLiteral("6858000"));
}

void TstPptxPackage::slidesAreListedInOrderOfAdding()
{
    auto deck = Presentation::create();
    // Twelve slides over eleven layouts make the last one wrap round to layout 0. Twelve also
    // brings in two-digit numbers, where sorting by name would put 10 before 2.
    for (int i = 0; i < 12; ++i) {
        Slide& slide = deck->addSlide(deck->layout(i % 11));
        slide.addTextBox(0, 0, 100, 100).textFrame().addParagraph().setText(QString::number(i));
    }
    QCOMPARE(deck->slideCount(), 12);
    const QString path = pathIn(QStringLiteral("order.pptx"));
    deck->save(path);
    verifyChecks(path);

    PackageReader package(path);
    const auto slides = readSlides(package);
    QCOMPARE(int(slides.size()), 12);
    for (int i = 0; i < 12; ++i) {
        // The added text is paragraph 1 because a new text frame already holds an empty paragraph
        // 0. The text box is shape 0 whichever layout the slide uses.
        QCOMPARE(slides[std::size_t(i)].shapes.at(0).paragraphs.at(1).text, QString::number(i));
        // Part names count from 1 and layout indexes from 0: slide 0 uses slideLayout1.xml, and
        // slide 11 uses it again, since 11 % 11 + 1 = 1.
        QCOMPARE(slides[std::size_t(i)].layoutPart,
                 QStringLiteral("ppt/slideLayouts/slideLayout%1.xml").arg(i % 11 + 1));
    }
}

void TstPptxPackage::contentTypesComeFirstXmlDeflatedPicturesStored()
{
    const QString path = pathIn(QStringLiteral("sample.pptx"));
    sampleDeck()->save(path);
    PackageReader package(path);
    const auto entries = package.entries();
    QVERIFY(!entries.empty());
    QCOMPARE(entries.front().name, QStringLiteral("[Content_Types].xml"));
    bool sawPicture = false;
    for (const ZipEntryInfo& entry : entries) {
        const bool picture = entry.name.startsWith(QLatin1String("ppt/media/"));
        sawPicture |= picture;
        // In a zip, method 0 is stored and 8 is deflate. A PNG is compressed already, so deflating
        // it again would gain little.
        QCOMPARE(entry.compressionMethod, picture ? 0 : 8);
        // One shared time stamp for the entries, whatever its value.
        QCOMPARE(entry.mtime, entries.front().mtime);
        // A name ending in a slash would be an entry for a folder; the package must hold parts
        // only.
        QVERIFY2(!entry.name.endsWith(u'/'), qPrintable(entry.name));
    }
    // Without a picture among the entries, the loop would have passed with the stored case never
    // tried.
    QVERIFY(sawPicture);
}

void TstPptxPackage::savingTwiceGivesIdenticalBytes()
{
    auto deck = sampleDeck();
    const QString first = pathIn(QStringLiteral("a.pptx"));
    const QString second = pathIn(QStringLiteral("b.pptx"));
    // The same deck object is saved twice, so this also shows that saving does not alter what the
    // next save writes.
    deck->save(first);
    QTest::qWait(1100);   // a clock-based stamp would now differ
    deck->save(second);
    QFile a(first);
    QFile b(second);
    QVERIFY(a.open(QIODevice::ReadOnly));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
}

void TstPptxPackage::everyPartHasContentTypeAndEveryTargetExists()
{
    const QString path = pathIn(QStringLiteral("sample.pptx"));
    sampleDeck()->save(path);
    verifyChecks(path);

    PackageReader package(path);
    const XmlNode types = package.xml(QStringLiteral("[Content_Types].xml"));
    QSet<QString> defaults;
    QSet<QString> overrides;
    // A part gets its type either by extension, from a Default node, or by its full name, from an
    // Override node. Nodes that are not Default are taken as Override.
    for (const XmlNode& node : types.children) {
        if (node.name == QLatin1String("Default"))
            defaults.insert(node.attr(QStringLiteral("Extension")));
        else
            overrides.insert(node.attr(QStringLiteral("PartName")));
    }
    for (const QString& name : package.entryNames()) {
        // The list of types gives no type for itself.
        if (name == QLatin1String("[Content_Types].xml"))
            continue;
        const QString ext = name.mid(name.lastIndexOf(u'.') + 1);
        // Override names start with a slash and zip entry names do not, so one is added for the
        // lookup.
        QVERIFY2(overrides.contains(u'/' + name) || defaults.contains(ext), qPrintable(name));
        if (!name.endsWith(QLatin1String(".rels")))
            continue;
        // Turns the name of a relationship file into that of the part it belongs to:
        // ppt/slides/_rels/slide1.xml.rels loses "_rels/" and then the five characters of ".rels",
        // leaving ppt/slides/slide1.xml. For _rels/.rels the result is empty, which stands for the
        // package root.
        QString source = name;
        source.remove(QStringLiteral("_rels/"));
        source.chop(5);
        const XmlNode rels = package.xml(name);
        for (const XmlNode* rel : rels.childrenNamed(QStringLiteral("Relationship"))) {
            const QString target = resolveTarget(source, rel->attr(QStringLiteral("Target")));
            // Each target is expected to be a part of the package, so a deck with a link to an
            // outside address would fail here.
            QVERIFY2(package.contains(target), qPrintable(name + QStringLiteral(" -> ") + target));
        }
    }
    // The other direction: an Override must not name a part that was never written. mid(1) drops
    // the leading slash.
    for (const QString& part : overrides)
        QVERIFY2(package.contains(part.mid(1)), qPrintable(part));
}

void TstPptxPackage::appPropertiesCountSlides()
{
    const QString path = pathIn(QStringLiteral("sample.pptx"));
    sampleDeck()->save(path);
    PackageReader package(path);
    const XmlNode app = package.xml(QStringLiteral("docProps/app.xml"));
    // Three is the number of slides that sampleDeck() adds.
    QCOMPARE(app.child(QStringLiteral("Slides"))->text, QStringLiteral("3"));
    QVERIFY(package.contains(QStringLiteral("docProps/core.xml")));
}

QTEST_GUILESS_MAIN(TstPptxPackage)
#include "tst_pptx_package.moc"
