/*
 * Checks presenter notes from the setting that asks for them to the finished deck. Settings are
 * read and stored again, section markers turned into names, and planned notes held against literal
 * lines. Decks are then written to a temporary folder and opened as packages, and their notes
 * pages are compared with the plan or with the literal lines. Qt Test calls init before each row
 * and cleanup after it, so no deck of one row is seen by the next. Plan and deck must get the same
 * entries, folder and options to be comparable.
 */
#include "app/settings.h"
#include "deck/church_settings.h"
#include "deck/deck_plan.h"
#include "deck/service_deck.h"

#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"
#include "support/test_files.h"
#include "support/workspace_values.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Presenter notes: what the plan puts on each content slide's notes page,
// the settings member that asks for them, and the deck read back the way a
// presentation program finds the pages (slide, its notesSlide relationship,
// the page's text, the page's way back to its slide and the notes master).
class TstSlideNotes final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settingsMember_data();
    void settingsMember();
    void sectionNames_data();
    void sectionNames();
    void notesOfEachSlide_data();
    void notesOfEachSlide();
    void notesReadBackFromTheDeck_data();
    void notesReadBackFromTheDeck();
    void notesOfASongInTwoLanguages_data();
    void notesOfASongInTwoLanguages();
    void withoutNotesTheDeckIsTodays();

private:
    // Replaced by init for each row. Resetting the pointer destroys the previous QTemporaryDir,
    // which removes its folder with the decks in it, so paths must not be kept from one row to the
    // next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_data;
    SideChecks m_sideChecks;
};

namespace {

// A song of three sections at four lines a slide, a passage of two slides,
// an own text, and a song without markers last.
std::vector<WorkspaceEntry> service()
{
    // At four lines a slide with sections kept, the first song makes four slides: three lines, two
    // lines, and the five of [V2] as 3 + 2. With two for the passage and one for each of the last
    // two entries that is eight, the number of notes each row of notesOfEachSlide lists.
    return {songEntry(QStringLiteral("Huzur"),
                      QStringLiteral("[V1]\na1\na2\na3\n[C]\nc1\nc2\n[V2]\nb1\nb2\nb3\nb4\nb5")),
            verseEntry(QStringLiteral("Mezmur 23:1-6"),
                       QStringLiteral("1 Rab çobanımdır\n2 Beni yeşil çayırlarda yatırır, sakin "
                                      "suların kıyısına götürür, içimi tazeler, adı uğruna\n3 "
                                      "Bana doğru yollarda öncülük eder\n4 Karanlık ölüm "
                                      "vadisinden geçsem bile kötülükten korkmam\n5 Sofra "
                                      "kurarsın bana düşmanlarımın önünde\n6 İyilik ve sevgi "
                                      "izleyecek beni")),
            textEntry(QStringLiteral("Duyurular"), QStringLiteral("[Bu hafta]\nPiknik")),
            songEntry(QStringLiteral("Son"), QStringLiteral("x\ny"))};
}

DeckOptions notesOptions(const QString& language)
{
    DeckOptions options;
    options.slideNotes = true;
    options.language = language;
    // The expected notes depend on this. Without it the first song's ten lines would run on across
    // the markers as 4 + 4 + 2, three slides and not four, and a slide could hold lines of two
    // sections.
    options.keepSectionsTogether = true;
    return options;
}

// The notes page of a slide part as a reader finds it: the slide's
// notesSlide relationship, the page's paragraphs (one a line); nothing
// when the slide has no page. Checks the page's own relationships.
std::optional<QStringList> readNotes(const PackageReader& package, const QString& slidePart)
{
    // Package relationships lie beside their part: ppt/slides/slide1.xml has them in
    // ppt/slides/_rels/slide1.xml.rels. The copy is needed because replace changes the string in
    // place.
    const QString rels =
        QString(slidePart).replace(QStringLiteral("slides/"), QStringLiteral("slides/_rels/")) +
        QStringLiteral(".rels");
    const XmlNode slideRels = package.xml(rels);
    QString target;
    for (const XmlNode& rel : slideRels.children)
        if (rel.attr(QStringLiteral("Type")).endsWith(QStringLiteral("/notesSlide")))
            target = resolveTarget(slidePart, rel.attr(QStringLiteral("Target")));
    // No page gives nullopt, while a page without body text gives a list. Callers tell the two
    // apart, so an empty list must not stand for both.
    if (target.isEmpty())
        return std::nullopt;
    const XmlNode notesRels =
        package.xml(QString(target).replace(QStringLiteral("notesSlides/"),
                                            QStringLiteral("notesSlides/_rels/")) +
                    QStringLiteral(".rels"));
    QStringList related;
    for (const XmlNode& rel : notesRels.children)
        related << resolveTarget(target, rel.attr(QStringLiteral("Target")));
    // The page has to point back to this very slide and to the notes master. QVERIFY cannot be
    // used in a function that returns a value, so a broken link comes back as a text that matches
    // no expected notes and shows up in the failure message.
    if (!related.contains(slidePart) ||
        !related.contains(QStringLiteral("ppt/notesMasters/notesMaster1.xml")))
        return QStringList{QStringLiteral("<not related back>")};
    QStringList paragraphs;
    const XmlNode notes = package.xml(target);
    for (const XmlNode* sp :
         notes.at(QStringLiteral("p:cSld/p:spTree"))->childrenNamed(QStringLiteral("p:sp"))) {
        // A notes page can hold other shapes too, such as the slide image or a page number; the
        // notes text is in the placeholder of type "body".
        const XmlNode* ph = sp->at(QStringLiteral("p:nvSpPr/p:nvPr/p:ph"));
        if (!ph || ph->attr(QStringLiteral("type")) != QLatin1String("body"))
            continue;
        for (const XmlNode* p :
             sp->at(QStringLiteral("p:txBody"))->childrenNamed(QStringLiteral("a:p"))) {
            // A paragraph may be split into several runs, which are joined here. One without runs
            // still adds an empty string, so empty paragraphs are counted and not lost.
            QString text;
            for (const XmlNode* r : p->childrenNamed(QStringLiteral("a:r")))
                text += r->child(QStringLiteral("a:t"))->text;
            paragraphs << text;
        }
    }
    return paragraphs;
}

} // namespace

void TstSlideNotes::init()
{
    // A fresh folder for each row lets the tests reuse one deck name. If a check here fails, Qt
    // Test does not run the test function for that row.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_data = m_dir->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(m_data));
}

void TstSlideNotes::cleanup()
{
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

void TstSlideNotes::settingsMember_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("notes");
    QTest::newRow("absent") << QByteArray("{}") << false;
    QTest::newRow("on") << QByteArray(R"({"slide_notes": true})") << true;
    QTest::newRow("off") << QByteArray(R"({"slide_notes": false})") << false;
    // Just a JSON true turns notes on: the string "true" and the number 1 are not converted and
    // leave them off.
    QTest::newRow("a string") << QByteArray(R"({"slide_notes": "true"})") << false;
    QTest::newRow("a number") << QByteArray(R"({"slide_notes": 1})") << false;
}

void TstSlideNotes::settingsMember()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, notes);
    Settings settings = Settings::parse(json.toStdString());
    const ChurchSettings church = church_settings(settings);
    QCOMPARE(church.deck.slideNotes, notes);
    // Storing starts from blank settings, so the member is there just when notes are on; off is
    // stored by leaving it out. Reading the result back must give equal settings, which covers the
    // off case as well.
    Settings stored = Settings::parse("{}");
    store_church_settings(stored, church);
    QCOMPARE(stored.contains("slide_notes"), notes);
    QVERIFY(church_settings(stored) == church);
}

void TstSlideNotes::sectionNames_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("tr");
    QTest::addColumn<QString>("en");
    QTest::newRow("verse") << "[V2]"
                           << "Kıta 2"
                           << "Verse 2";
    QTest::newRow("chorus") << "[C]"
                            << "Nakarat"
                            << "Chorus";
    QTest::newRow("lower case, spaced") << "[ c 2 ]"
                                        << "Nakarat 2"
                                        << "Chorus 2";
    QTest::newRow("bridge") << "[B]"
                            << "Köprü"
                            << "Bridge";
    QTest::newRow("pre-chorus") << "[P1]"
                                << "Ön nakarat 1"
                                << "Pre-chorus 1";
    QTest::newRow("intro, ending") << "[I]"
                                   << "Giriş"
                                   << "Intro";
    QTest::newRow("own words") << "[Bu hafta]"
                               << "Bu hafta"
                               << "Bu hafta";
    // The text starts with V but is not V with an optional number, so it stays as written and does
    // not become "Kıta".
    QTest::newRow("a letter and words") << "[Verse]"
                                        << "Verse"
                                        << "Verse";
    QTest::newRow("empty") << "[]"
                           << ""
                           << "";
    QTest::newRow("none") << ""
                          << ""
                          << "";
}

void TstSlideNotes::sectionNames()
{
    QFETCH(QString, marker);
    QFETCH(QString, tr);
    QFETCH(QString, en);
    QCOMPARE(section_marker_name(marker, QStringLiteral("tr")), tr);
    QCOMPARE(section_marker_name(marker, QStringLiteral("en")), en);
}

void TstSlideNotes::notesOfEachSlide_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("notes"); // a slide's lines joined by "|"
    // The first line names the slide's section, or the passage by its title. The second names what
    // follows: within a song the first line of its next slide, so b1 to b3 are followed by b4, and
    // at its end the next entry's title. Both passage slides name the next entry. The last song
    // has no marker and nothing after it, so its notes are empty.
    QTest::newRow("tr") << "tr"
                        << QStringList{"Kıta 1|Sonraki: c1",
                                       "Nakarat|Sonraki: b1",
                                       "Kıta 2|Sonraki: b4",
                                       "Kıta 2|Sonraki: Mezmur 23:1-6",
                                       "Mezmur 23:1-6|Sonraki: Duyurular",
                                       "Mezmur 23:1-6|Sonraki: Duyurular",
                                       "Bu hafta|Sonraki: Son",
                                       ""};
    QTest::newRow("en") << "en"
                        << QStringList{"Verse 1|Next: c1",
                                       "Chorus|Next: b1",
                                       "Verse 2|Next: b4",
                                       "Verse 2|Next: Mezmur 23:1-6",
                                       "Mezmur 23:1-6|Next: Duyurular",
                                       "Mezmur 23:1-6|Next: Duyurular",
                                       "Bu hafta|Next: Son",
                                       ""};
}

void TstSlideNotes::notesOfEachSlide()
{
    QFETCH(QString, language);
    QFETCH(QStringList, notes);
    const DeckPlan plan = plan_deck(service(), m_data, notesOptions(language));
    QStringList planned;
    for (const ContentSlidePlan& slide : plan.contentSlides) {
        // With the option on, each slide has a notes list, even if it is empty as on the last
        // slide. Unset is kept for the option being off.
        QVERIFY(slide.notes);
        planned << slide.notes->join(u'|');
    }
    QCOMPARE(planned, notes);
    // Off, no slide has notes, and the slides are the same.
    DeckOptions off = notesOptions(language);
    off.slideNotes = false;
    const DeckPlan without = plan_deck(service(), m_data, off);
    QCOMPARE(without.contentSlides.size(), plan.contentSlides.size());
    for (const ContentSlidePlan& slide : without.contentSlides)
        QVERIFY(!slide.notes);
}

void TstSlideNotes::notesReadBackFromTheDeck_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("tr") << "tr";
    QTest::newRow("en") << "en";
}

void TstSlideNotes::notesReadBackFromTheDeck()
{
    QFETCH(QString, language);
    const DeckOptions options = notesOptions(language);
    const QString deck = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    write_service_deck(service(), m_data, deck, options);
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check"))) {
        QString output;
        QVERIFY2(runPptxCheck(deck, &output) == 0, qPrintable(output));
        // The space before the 0 matters: without it, "10 warning(s)" would match as well.
        QVERIFY2(output.contains(QStringLiteral(" 0 warning(s)")), qPrintable(output));
    }
    // The deck is compared with the plan here, and notesOfEachSlide compares the same plan with
    // literal lines, so together they tie the pages to the expected words.
    const DeckPlan plan = plan_deck(service(), m_data, options);
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> slides = readSlides(package);
    // The deck has one slide more than the plan has content slides. It comes last and, as checked
    // below, has no notes page.
    QCOMPARE(slides.size(), plan.contentSlides.size() + 1);
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        const std::optional<QStringList> read = readNotes(package, slides[i].part);
        QVERIFY2(read, qPrintable(slides[i].part));
        // A text body in the file must have at least one paragraph, so empty notes are read back
        // as one empty line and not as an empty list.
        const QStringList expected = plan.contentSlides[i].notes->isEmpty()
                                         ? QStringList{QString()}
                                         : *plan.contentSlides[i].notes;
        QCOMPARE(*read, expected);
    }
    QVERIFY(!readNotes(package, slides.back().part));
    // The presentation names its notes master; the properties count the pages.
    const XmlNode presentation = package.xml(QStringLiteral("ppt/presentation.xml"));
    QVERIFY(presentation.at(QStringLiteral("p:notesMasterIdLst/p:notesMasterId")));
    QCOMPARE(package.xml(QStringLiteral("docProps/app.xml")).child(QStringLiteral("Notes"))->text,
             QString::number(plan.contentSlides.size()));
}

void TstSlideNotes::notesOfASongInTwoLanguages_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("notes"); // a slide's lines joined by "|"
    // Sections of equal length go line by line, the two languages on one
    // slide; others stand alone, the first's before the second's.
    QTest::newRow("both, line by line")
        << "both"
        << "[V1]\na\nb\n[C]\nc\nd"
        << "[V1]\nA\nB\n[C]\nC\nD" << QStringList{"Verse 1|Next: c", "Chorus|Next: Son"};
    // V1 has two lines against one, so it makes two slides and the first is followed by "A". The
    // chorus has one line in each language and stays one slide.
    QTest::newRow("both, alone") << "both"
                                 << "[V1]\na\nb\n[C]\nc"
                                 << "[V1]\nA\n[C]\nC"
                                 << QStringList{"Verse 1|Next: A", "Verse 1|Next: c",
                                                "Chorus|Next: Son"};
    QTest::newRow("both, a section only the second has")
        << "both"
        << "[V1]\na"
        << "[V1]\nA\n[B2]\nX\nY" << QStringList{"Verse 1|Next: X", "Bridge 2|Next: Son"};
    // The sections must be those of the second text: V1 is "A" alone, so "B" comes next. Cut by
    // the first text's 3 + 1, the next line after V1 would be "D".
    QTest::newRow("second, cut otherwise than the first")
        << "second"
        << "[V1]\na\nb\nc\n[C]\nd"
        << "[V1]\nA\n[C]\nB\nC\nD" << QStringList{"Verse 1|Next: B", "Chorus|Next: Son"};
    QTest::newRow("second, markers only in the second")
        << "second"
        << "a\nb"
        << "[C]\nA\nB" << QStringList{"Chorus|Next: Son"};
}

void TstSlideNotes::notesOfASongInTwoLanguages()
{
    QFETCH(QString, choice);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, notes);
    WorkspaceEntry song = songEntry(QStringLiteral("Tr"), first);
    song.title2 = QStringLiteral("En");
    song.text2 = second;
    const std::vector<WorkspaceEntry> entries{
        song, songEntry(QStringLiteral("Son"), QStringLiteral("x"))};
    DeckOptions options = notesOptions(QStringLiteral("en"));
    options.translations = *translation_choice(choice);
    const DeckPlan plan = plan_deck(entries, m_data, options);
    QStringList planned;
    // Just the first section's slides are gathered, which are the song's; the entry "Son" is there
    // to be named as the next one. The comparison also fixes the number of notes, which the loop
    // over the deck's slides uses below.
    for (int i = 0; i < plan.sections.front().slideCount; ++i)
        planned << plan.contentSlides[std::size_t(i)].notes->join(u'|');
    QCOMPARE(planned, notes);

    // The deck's notes pages say the same.
    const QString deck = m_dir->filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    write_service_deck(entries, m_data, deck, options);
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check"))) {
        QString output;
        QVERIFY2(runPptxCheck(deck, &output) == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral(" 0 warning(s)")), qPrintable(output));
    }
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> slides = readSlides(package);
    QCOMPARE(slides.size(), plan.contentSlides.size() + 1);
    for (int i = 0; i < notes.size(); ++i) {
        const std::optional<QStringList> read = readNotes(package, slides[std::size_t(i)].part);
        QVERIFY(read);
        QCOMPARE(read->join(u'|'), notes[i]);
    }
}

void TstSlideNotes::withoutNotesTheDeckIsTodays()
{
    const QString plain = m_dir->filePath(QStringLiteral("plain.pptx"));
    const QString off = m_dir->filePath(QStringLiteral("off.pptx"));
    write_service_deck(service(), m_data, plain);
    DeckOptions options;
    options.language = QStringLiteral("en");
    write_service_deck(service(), m_data, off, options);
    // The two files must be equal byte for byte, so the language may not leave a trace while notes
    // are off, and the writer may not put in anything that differs from run to run, such as the
    // current time.
    QCOMPARE(readAll(off), readAll(plain));
    PackageReader package(plain);
    for (const QString& name : package.entryNames())
        QVERIFY2(!name.contains(QStringLiteral("notes")), qPrintable(name));
}

QTEST_GUILESS_MAIN(TstSlideNotes)
#include "tst_slide_notes.moc"
