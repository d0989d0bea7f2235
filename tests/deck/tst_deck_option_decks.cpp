#include "deck/deck_plan.h"
#include "deck/service_deck.h"
#include "deck/slide_geometry.h"
#include "deck/slide_groups.h"
#include "deck/text_fit.h"
#include "library/passage_index.h"
#include "library/verse_store.h"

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
    void passageSlidesStandAtFullSize_data();
    void passageSlidesStandAtFullSize();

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
    QTest::addColumn<int>("verses"); // verses per slide
    QTest::addColumn<int>("slides"); // content slides

    const QStringList none{QString(), QString(), QString()};
    // 12 song lines, 5 verse, 3 text, 7 short, 7 long. The verse's five
    // short lines stand four to a slide at full size, or as many as the
    // lines per slide when that is fewer.
    QTest::newRow("defaults") << false << 4 << none << 4 << 3 + 2 + 1 + 2 + 2;
    QTest::newRow("keep sections") << true << 4 << none << 4 << 4 + 2 + 2 + 2 + 2;
    QTest::newRow("two lines a slide") << false << 2 << none << 4 << 6 + 3 + 2 + 4 + 4;
    QTest::newRow("five lines a slide") << false << 5 << none << 4 << 3 + 2 + 1 + 2 + 2;
    QTest::newRow("six lines a slide") << false << 6 << none << 4 << 2 + 2 + 1 + 2 + 2;
    QTest::newRow("six lines, sections kept") << true << 6 << none << 4 << 3 + 2 + 2 + 2 + 2;
    QTest::newRow("two verses a slide") << false << 4 << none << 2 << 3 + 3 + 1 + 2 + 2;
    QTest::newRow("one verse a slide") << false << 4 << none << 1 << 3 + 5 + 1 + 2 + 2;
    QTest::newRow("closing words")
        << false << 4
        << QStringList{QStringLiteral("Pazar Toplantısı Saat 11.00"), QString(),
                       QStringLiteral("\"Rab çobanımdır, eksiğim olmaz.\"\n(Mezmur 23:1)")}
        << 4 << 10;
    QTest::newRow("closing words too long for full size")
        << false << 4
        << QStringList{QStringLiteral("Pazar Toplantısı Saat 11.00 & Çarşamba 19.30 <dua>"),
                       QStringLiteral("Sunday Service at 11 am"),
                       QStringList(12, QStringLiteral("Göklerin ve yerin Yaratıcısı, her şeyi "
                                                      "bilen ve her yerde olan Rab"))
                           .join(u'\n')}
        << 4 << 10;
}

void TstDeckOptionDecks::deckPerOption()
{
    QFETCH(bool, keep);
    QFETCH(int, lines);
    QFETCH(QStringList, words);
    QFETCH(int, verses);
    QFETCH(int, slides);
    DeckOptions options{keep, lines, {words[0], words[1], words[2]}};
    options.versesPerSlide = verses;
    const std::vector<WorkspaceEntry> entries = sectionedService();
    const QString deck = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    write_service_deck(entries, m_data, deck, options);
    sideCheck(deck);

    const DeckPlan plan = plan_deck(entries, m_data, options);
    QCOMPARE(int(plan.contentSlides.size()), slides);
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> read = readSlides(package);
    QCOMPARE(int(read.size()), slides + 1);
    for (int i = 0; i < slides; ++i) {
        const ContentSlidePlan& planned = plan.contentSlides[std::size_t(i)];
        // The verse entry's lines are verses of their own, bounded by the
        // verses per slide.
        const bool verse = entries[std::size_t(planned.entryIndex)].kind == EntryKind::Verse;
        QVERIFY(planned.group.size() <= (verse ? verses : lines));
        verifyContentSlide(read[std::size_t(i)], planned.group,
                           entries[std::size_t(planned.entryIndex)].title, QString());
        if (QTest::currentTestFailed())
            return;
        // The fitting model, at the scale the file holds.
        const int stored = storedFontScale(package.read(slidePart(i)));
        QCOMPARE(stored, planned.fit.fontScale.value_or(100000));
        const std::vector<FitParagraph> paragraphs{{planned.text.text, planned.text.sizePt}};
        QVERIFY2(text_layout_fits(lay_out_text(paragraphs, sg::kGroupText, stored / 100000.0),
                                  sg::kGroupText),
                 qPrintable(QStringLiteral("slide %1").arg(i + 1)));
    }
    // No slide holds lines of two sections when they are kept together.
    if (keep) {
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
    QCOMPARE(texts[0], words[0].isEmpty() ? QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00")
                                          : words[0]);
    QCOMPARE(texts[1],
             QStringLiteral("\n") +
                 (words[1].isEmpty() ? QStringLiteral("English Service at 10.30 am") : words[1]));
    QCOMPARE(texts[2], QStringLiteral("\n\n") + words[2]);
    verifyClosingTextSlide(closing, texts, plannedClosing.fit.fontScale.has_value());
    const int stored = storedFontScale(package.read(slidePart(slides)));
    QCOMPARE(stored, plannedClosing.fit.fontScale.value_or(100000));
    QVERIFY(text_layout_fits(lay_out_text(paragraphs, sg::kClosingText, stored / 100000.0),
                             sg::kClosingText));
}

void TstDeckOptionDecks::passageSlidesStandAtFullSize_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("verses"); // verses per slide
    for (const char* reference : {"John 3:16-19", "1 Corinthians 13:1-4", "Psalms 23"}) {
        for (int verses = kMinVersesPerSlide; verses <= kMaxVersesPerSlide; ++verses)
            QTest::newRow(QByteArray(reference) + ", " + QByteArray::number(verses) + " a slide")
                << QString::fromLatin1(reference) << verses;
    }
}

void TstDeckOptionDecks::passageSlidesStandAtFullSize()
{
    QFETCH(QString, reference);
    QFETCH(int, verses);
    // The bundled verse file (the KJV's text of these chapters).
    const std::vector<AyetKaydi> store =
        load_verse_file(QStringLiteral(KORIVEL_SOURCE_DIR "/data/kutsal_kitap.json"));
    const PassageIndex index(store);
    const Passage passage = index.find(reference);
    QCOMPARE(passage.status, Passage::Status::Found);
    const WorkspaceEntry entry =
        make_workspace_entry(EntryKind::Verse, index.title(passage), index.numbered_text(passage));
    DeckOptions options;
    options.versesPerSlide = verses;
    const QString deck = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    write_service_deck({entry}, m_data, deck, options);
    sideCheck(deck);

    const DeckPlan plan = plan_deck({entry}, m_data, options);
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> read = readSlides(package);
    QCOMPARE(read.size(), plan.contentSlides.size() + 1);
    const auto fullSize = [](const QStringList& group) {
        return !fit_text({{group.join(u'\n'), sg::kGroupTextPt}}, sg::kGroupText).fontScale;
    };
    QStringList shown;
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        const ContentSlidePlan& planned = plan.contentSlides[i];
        verifyContentSlide(read[i], planned.group, entry.title, QString());
        if (QTest::currentTestFailed())
            return;
        // Every verse of this text is one line that starts with its number.
        for (const QString& line : planned.group)
            QVERIFY2(starts_with_verse_number(line), qPrintable(line));
        QVERIFY(planned.group.size() <= verses);
        // Shrunk only where one verse alone is too long for full size; the
        // file holds what the fit model gives, and it fits.
        const int stored = storedFontScale(package.read(slidePart(int(i))));
        QCOMPARE(stored, planned.fit.fontScale.value_or(100000));
        if (planned.group.size() > 1)
            QVERIFY2(!planned.fit.fontScale, qPrintable(planned.group.join(u'|')));
        const std::vector<FitParagraph> paragraphs{{planned.text.text, planned.text.sizePt}};
        QVERIFY(text_layout_fits(lay_out_text(paragraphs, sg::kGroupText, stored / 100000.0),
                                 sg::kGroupText));
        // A slide ends only where the next verse would not stand beside its
        // verses at full size, or the slide is full.
        if (i + 1 < plan.contentSlides.size() && planned.group.size() < verses)
            QVERIFY(!fullSize(planned.group + plan.contentSlides[i + 1].group.mid(0, 1)));
        shown << planned.group;
    }
    // Every verse once, in order.
    QCOMPARE(shown, entry.text.split(u'\n'));
    // The cut of four lines a slide shrank these passages' first slide.
    if (passage.verses.size() >= 4 && reference != QLatin1String("Psalms 23"))
        QVERIFY(!fullSize(shown.mid(0, 4)));
}

QTEST_GUILESS_MAIN(TstDeckOptionDecks)
#include "tst_deck_option_decks.moc"
