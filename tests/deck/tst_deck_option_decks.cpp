/*
 * Writes whole decks and compares what is in the files with what the planner says. One test holds
 * three ways of asking for the default deck against a stored fixture; the other takes a row of
 * options, writes and plans the same service, and goes through the slides read back in step with
 * the plan. The scale found in the XML, not the planned one, is fed to the layout model, so
 * planner, writer and model have to agree. init gives each test row a new folder with an empty
 * data folder, and cleanup deals with the side checks that were missed.
 */
#include "deck/deck_plan.h"
#include "deck/service_deck.h"
#include "deck/slide_geometry.h"
#include "deck/text_fit.h"

#include "deck_expectations.h"
#include "deck_option_samples.h"
#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace sg = slide_geometry;

// Whole decks written with each deck option, read back as a presentation
// program reads them, passed through the package checker, and held against
// the fitting model; and the deck without options, byte for byte the one
// the program wrote before there were options.
class TstDeckOptionDecks final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultOptionsWriteTheSameBytes();
    void deckPerOption_data();
    void deckPerOption();

private:
    // A failure in here returns to the calling test, which goes on with its own comparisons; the
    // failure is still recorded.
    void sideCheck(const QString& deck);

    // Replaced in init; the old object removes its folder as it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_data;
    // Not reset in init, so it lives on from row to row.
    SideChecks m_sideChecks;
};

namespace {

// The fontScale the shape holds, 100000 when it holds none.
// Read without a regular expression: PCRE's compiled code reads memory that
// valgrind takes for uninitialised.
int storedFontScale(const QByteArray& slideXml)
{
    // The attribute is part of the search text, so a normAutofit element without a scale counts as
    // full size, like no element at all.
    const QByteArray attribute = "<a:normAutofit fontScale=\"";
    const qsizetype start = slideXml.indexOf(attribute);
    if (start < 0)
        return 100000;
    const qsizetype from = start + attribute.size();
    const qsizetype end = slideXml.indexOf('"', from);
    bool ok = false;
    const int scale = end < 0 ? 0 : slideXml.mid(from, end - from).toInt(&ok);
    // A value that cannot be read gives -1. No planned scale equals that, so a damaged attribute
    // fails the comparison instead of passing for full size.
    return ok ? scale : -1;
}

// Indexes count from 0 and part names from 1: index 0 is slide1.xml.
QString slidePart(int index)
{
    return QStringLiteral("ppt/slides/slide%1.xml").arg(index + 1);
}

} // namespace

void TstDeckOptionDecks::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_data = m_dir->filePath(QStringLiteral("data"));
    // The folder stays empty, so neither a picture nor a kapanis.txt changes the closing slide.
    QVERIFY(QDir().mkpath(m_data));
}

void TstDeckOptionDecks::cleanup()
{
    // Done after the test body, so a missing tool does not keep the main comparisons from running.
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

void TstDeckOptionDecks::sideCheck(const QString& deck)
{
    QString output;
    // Where the tool is not available the check is left out and the test continues.
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY2(runPptxCheck(deck, &output) == 0, qPrintable(output));
}

void TstDeckOptionDecks::defaultOptionsWriteTheSameBytes()
{
    // The fixture is the deck of sectionedService() with an empty data
    // folder, as the writer wrote it before the deck had options.
    const QByteArray before =
        readAll(QStringLiteral(KORIVEL_TEST_DATA_DIR "/deck/sectioned-service-default.pptx"));
    // With an empty fixture the comparisons below would have nothing to hold against.
    QVERIFY(!before.isEmpty());
    const QString plain = m_dir->filePath(QStringLiteral("plain.pptx"));
    const QString defaults = m_dir->filePath(QStringLiteral("defaults.pptx"));
    write_service_deck(sectionedService(), m_data, plain);
    write_service_deck(sectionedService(), m_data, defaults, DeckOptions{});
    // Equal bytes from separate writes to differently named files also mean that nothing in the
    // package may depend on the time or on the output path.
    QVERIFY(readAll(plain) == before);
    QVERIFY(readAll(defaults) == before);
    // Blank closing words are no words.
    DeckOptions blank;
    blank.closingWords = {QStringLiteral(" "), QStringLiteral("\n"), QString()};
    write_service_deck(sectionedService(), m_data, defaults, blank);
    QVERIFY(readAll(defaults) == before);
    // One file is enough for the checker, as the others have been found equal to it byte for byte.
    sideCheck(plain);
}

void TstDeckOptionDecks::deckPerOption_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("slides"); // content slides

    // The slide counts below have one term per entry, its line count divided by the lines a slide
    // and rounded up. Five verse lines at two a slide make 3, and seven short lines make 4.
    const QStringList none{QString(), QString(), QString()};
    // 12 song lines, 5 verse, 3 text, 7 short, 7 long.
    QTest::newRow("defaults") << false << 4 << none << 3 + 2 + 1 + 2 + 2;
    // The song's sections of 3, 3 and 5 lines need 1 + 1 + 2 slides, and the own text splits in
    // two. The verse stays at 2, because verses are not cut by section.
    QTest::newRow("keep sections") << true << 4 << none << 4 + 2 + 2 + 2 + 2;
    QTest::newRow("two lines a slide") << false << 2 << none << 6 + 3 + 2 + 4 + 4;
    QTest::newRow("five lines a slide") << false << 5 << none << 3 + 1 + 1 + 2 + 2;
    QTest::newRow("six lines a slide") << false << 6 << none << 2 + 1 + 1 + 2 + 2;
    // At six lines each song section fits on one slide, hence 3, while without keeping them apart
    // the song takes 2.
    QTest::newRow("six lines, sections kept") << true << 6 << none << 3 + 1 + 2 + 2 + 2;
    // Closing words leave the content slides alone: 10 is the sum of the default row.
    QTest::newRow("closing words")
        << false << 4
        << QStringList{QStringLiteral("Pazar Toplantısı Saat 11.00"), QString(),
                       QStringLiteral("\"Rab çobanımdır, eksiğim olmaz.\"\n(Mezmur 23:1)")}
        << 10;
    // The & and the angle brackets have to be escaped in the XML and read back unchanged. The
    // twelve long verse lines are there to overfill the rectangle.
    QTest::newRow("closing words too long for full size")
        << false << 4
        << QStringList{QStringLiteral("Pazar Toplantısı Saat 11.00 & Çarşamba 19.30 <dua>"),
                       QStringLiteral("Sunday Service at 11 am"),
                       QStringList(12, QStringLiteral("Göklerin ve yerin Yaratıcısı, her şeyi "
                                                      "bilen ve her yerde olan Rab"))
                           .join(u'\n')}
        << 10;
}

void TstDeckOptionDecks::deckPerOption()
{
    QFETCH(bool, keep);
    QFETCH(int, lines);
    QFETCH(QStringList, words);
    QFETCH(int, slides);
    // words must hold three strings in each row, in the order Turkish line, English line, verse.
    const DeckOptions options{keep, lines, {words[0], words[1], words[2]}};
    const std::vector<WorkspaceEntry> entries = sectionedService();
    const QString deck = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    write_service_deck(entries, m_data, deck, options);
    sideCheck(deck);

    // Planned separately from the write with the same inputs, so the plan can serve as the
    // expectation for the file.
    const DeckPlan plan = plan_deck(entries, m_data, options);
    QCOMPARE(int(plan.contentSlides.size()), slides);
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> read = readSlides(package);
    // The closing slide comes on top of the content slides.
    QCOMPARE(int(read.size()), slides + 1);
    for (int i = 0; i < slides; ++i) {
        const ContentSlidePlan& planned = plan.contentSlides[std::size_t(i)];
        QVERIFY(planned.group.size() <= lines);
        verifyContentSlide(read[std::size_t(i)], planned.group,
                           entries[std::size_t(planned.entryIndex)].title, QString());
        // verifyContentSlide can return early on a failure without ending this test; the flag
        // stops it at the first bad slide.
        if (QTest::currentTestFailed())
            return;
        // The fitting model, at the scale the file holds.
        const int stored = storedFontScale(package.read(slidePart(i)));
        // A plan without a scale counts as 100000, the value storedFontScale gives when the shape
        // holds none.
        QCOMPARE(stored, planned.fit.fontScale.value_or(100000));
        const std::vector<FitParagraph> paragraphs{{planned.text.text, planned.text.sizePt}};
        // Divided as a double: 62500 becomes 0.625, where integer division would give 0.
        QVERIFY2(text_layout_fits(lay_out_text(paragraphs, sg::kGroupText, stored / 100000.0),
                                  sg::kGroupText),
                 qPrintable(QStringLiteral("slide %1").arg(i + 1)));
    }
    // No slide holds lines of two sections when they are kept together.
    if (keep) {
        // The song's second section opens with Ruhum and its third with Şeytan, so the two checks
        // watch one section border each.
        for (const ContentSlidePlan& slide : plan.contentSlides) {
            const QString joined = slide.group.join(u'\n');
            QVERIFY2(!(joined.contains(QStringLiteral("kabarınca")) &&
                       joined.contains(QStringLiteral("Ruhum"))),
                     qPrintable(joined));
            QVERIFY2(!(joined.contains(QStringLiteral("esen\nŞeytan"))), qPrintable(joined));
        }
    }

    const SlideInfo& closing = read.back();
    const ClosingSlidePlan& plannedClosing = plan.closing;
    QCOMPARE(plannedClosing.fromClosingWords, !options.closingWords.isEmpty());
    // Without words the slide is held against the fixed text, and the comparisons with the words
    // further down do not apply.
    if (options.closingWords.isEmpty()) {
        verifyClosingTextSlide(closing);
        return;
    }
    QStringList texts;
    std::vector<FitParagraph> paragraphs;
    for (const PlannedParagraph& p : plannedClosing.paragraphs) {
        texts << p.text;
        paragraphs.push_back({p.text, p.sizePt});
    }
    // Each paragraph falls back to the fixed text by itself. The spacing is part of the text: one
    // line break before the English line, two before the verse.
    QCOMPARE(texts[0], words[0].isEmpty() ? QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00")
                                          : words[0]);
    QCOMPARE(texts[1],
             QStringLiteral("\n") +
                 (words[1].isEmpty() ? QStringLiteral("English Service at 10.30 am") : words[1]));
    QCOMPARE(texts[2], QStringLiteral("\n\n") + words[2]);
    verifyClosingTextSlide(closing, texts, plannedClosing.fit.fontScale.has_value());
    // Content slides have the indexes 0 to slides - 1, so index slides is the closing one: with 10
    // content slides it is slide11.xml.
    const int stored = storedFontScale(package.read(slidePart(slides)));
    QCOMPARE(stored, plannedClosing.fit.fontScale.value_or(100000));
    QVERIFY(text_layout_fits(lay_out_text(paragraphs, sg::kClosingText, stored / 100000.0),
                             sg::kClosingText));
}

QTEST_GUILESS_MAIN(TstDeckOptionDecks)
#include "tst_deck_option_decks.moc"
