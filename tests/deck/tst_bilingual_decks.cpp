/*
 * Drives the real window to make decks from one or two small verse files and checks what the
 * slides then show. Each test builds its window with makeWindow(), which writes the settings and
 * verses first, and then chooses a translation through the settings, the header button or a row's
 * menu. Most decks go through runDeck(), which saves, runs the package checker and reads the
 * slides back; one test compares the raw file instead. The harness and HOME are set up afresh for
 * each test.
 */
#include "deck/slide_geometry.h"
#include "deck/text_fit.h"
#include "window/sunum_uygulamasi.h"

#include "deck_option_samples.h"
#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"
#include "support/test_files.h"
#include "support/window_harness.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace sg = slide_geometry;

// Decks of a service whose verses come from two translations, made through
// the window with each choice of the header's translations button, read back
// as a presentation program reads them, passed through the package checker
// and held against the fitting model; and the deck of a folder without a
// second translation, byte for byte the one the program always wrote.

namespace {

// Each row holds book, chapter, verse and text, in that order. Chapter and verse are written as
// JSON numbers, the other two as strings.
QByteArray verseFile(const QList<QStringList>& rows)
{
    QJsonArray verses;
    for (const QStringList& row : rows)
        verses.append(QJsonObject{{"kitap", row[0]},
                                  {"bolum", row[1].toInt()},
                                  {"ayet", row[2].toInt()},
                                  {"metin", row[3]}});
    return QJsonDocument(verses).toJson(QJsonDocument::Compact);
}

// Much longer than the other verses, so it puts the fitting of text to the slide to the test. Its
// word Mordecai is what deckPerChoice() looks for in the second translation.
const QString kEsther89 = QStringLiteral(
    "Then were the king\u2019s scribes called at that time in the third month, that is, the "
    "month Sivan, on the three and twentieth day thereof; and it was written according to all "
    "that Mordecai commanded unto the Jews, and to the lieutenants, and the deputies and rulers "
    "of the provinces which are from India unto Ethiopia, an hundred twenty and seven "
    "provinces, unto every province according to the writing thereof, and unto every people "
    "after their language, and to the Jews according to their writing, and according to their "
    "language.");

// Our own Turkish-like words for the first translation, as long as the
// English of each verse.
const QList<QStringList> kFirst{
    {"Yuhanna", "3", "16", "Tanrı dünyayı o kadar çok sevdi ki, biricik Oğlu'nu verdi"},
    {"Yuhanna", "3", "17", "Tanrı Oğlu'nu dünyayı yargılamak için göndermedi"},
    {"Ester", "8", "9",
     QString(QStringLiteral("Bunun üzerine kralın yazıcıları çağrıldı ve her ile kendi yazısıyla, "
                            "her halka kendi diliyle yazıldı; "))
         .repeated(4)
         .trimmed()}};
// The same three verses as kFirst, row for row, under their English book names. The differing
// names let a footer show which translation a slide came from.
const QList<QStringList> kSecond{
    {"John", "3", "16", "For God so loved the world, that he gave his only begotten Son"},
    {"John", "3", "17", "For God sent not his Son into the world to condemn the world"},
    {"Esther", "8", "9", kEsther89}};

using Shown = ShownSlide;

} // namespace

// QVERIFY and QCOMPARE return from the function they stand in, so the helpers that return a value
// cannot use them. makeWindow() stops the program instead, and runDeck() leaves its finding in
// m_checkOutput for the test to check.
class TestBilingualDecks final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void deckPerChoice_data();
    void deckPerChoice();
    void withoutSecondTheDeckIsTodays_data();
    void withoutSecondTheDeckIsTodays();
    void serviceKeepsItsChoice();
    void aRowChoosesItsOwn();

private:
    std::unique_ptr<SunumUygulamasi> makeWindow(bool second, const QByteArray& settings);
    std::vector<Shown> runDeck(SunumUygulamasi& window);

    // Replaced in init(), so it outlives the windows, which are local to the test functions.
    std::unique_ptr<WindowHarness> m_harness;
    QByteArray m_oldHome;
    // Asked in runDeck() whether the checker is available, and handed to the skip macro in
    // cleanup().
    SideChecks m_sideChecks;
    QString m_checkOutput; // pptx-check's words on the last deck, when it failed
};

void TestBilingualDecks::init()
{
    // The old value has to be saved before HOME is pointed at the harness's folder, or cleanup()
    // would have nothing to restore.
    m_oldHome = qgetenv("HOME");
    m_harness = std::make_unique<WindowHarness>();
    qputenv("HOME", m_harness->home().toUtf8());
}

void TestBilingualDecks::cleanup()
{
    qputenv("HOME", m_oldHome);
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

// The files are written before the window is made, so that it finds them from the start. With
// second false there is no kutsal_kitap_2.json at all, which is the case of a folder with one
// translation.
std::unique_ptr<SunumUygulamasi> TestBilingualDecks::makeWindow(bool second,
                                                                const QByteArray& settings)
{
    const QDir data(m_harness->dataDir());
    if (!writeAll(m_harness->settingsFile(), settings) ||
        !writeAll(data.filePath(QStringLiteral("kutsal_kitap.json")), verseFile(kFirst)) ||
        (second &&
         !writeAll(data.filePath(QStringLiteral("kutsal_kitap_2.json")), verseFile(kSecond))))
        qFatal("cannot write the data of the test");
    auto window = m_harness->makeWindow();
    window->show();
    // Only a warning, as the tests look at widgets and files and not at what reaches the screen.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    return window;
}

// Saves the deck through the window's own action and reads it from the Desktop folder of the
// harness's home. A deck the checker rejects is still read, so callers check m_checkOutput first.
std::vector<Shown> TestBilingualDecks::runDeck(SunumUygulamasi& window)
{
    window.sunumu_hazirla();
    const QString deck =
        QDir(m_harness->home()).filePath(QStringLiteral("Desktop/Pazar_Sunumu.pptx"));
    // Cleared first, so that words from an earlier deck cannot fail this one.
    m_checkOutput.clear();
    QString output;
    // Without the tool the second condition is not run and m_checkOutput stays empty, so the rest
    // of the test goes on. A failure with no output still gets a text, because empty means passed.
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")) &&
        runPptxCheck(deck, &output) != 0)
        m_checkOutput = output.isEmpty() ? QStringLiteral("pptx-check failed") : output;
    return shownSlides(deck);
}

// Footers are listed once per entry of the service, not once per slide. With both translations the
// two references share one footer, joined by a middle dot.
void TestBilingualDecks::deckPerChoice_data()
{
    QTest::addColumn<QString>("action"); // the menu's action; empty: the settings' choice
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("footers");
    QTest::addColumn<int>("paragraphs"); // of every slide's text body, after the empty one

    const QByteArray plain = R"({"show_tutorial": false})";
    const QString dot = QStringLiteral(" \u00B7 ");
    QTest::newRow("first, the default")
        << QString() << plain << QStringList{"Yuhanna 3:16-17", "Ester 8:9"} << 1;
    QTest::newRow("second, from the menu")
        << "ceviri_ikinci" << plain << QStringList{"John 3:16-17", "Esther 8:9"} << 1;
    QTest::newRow("both, from the menu")
        << "ceviri_ikisi" << plain
        << QStringList{"Yuhanna 3:16-17" + dot + "John 3:16-17", "Ester 8:9" + dot + "Esther 8:9"}
        << 2;
    // Must give the same footers and paragraphs as the row before, with the choice coming from the
    // settings and no action triggered.
    QTest::newRow("both, from the settings")
        << QString() << QByteArray(R"({"show_tutorial": false, "translations": "both"})")
        << QStringList{"Yuhanna 3:16-17" + dot + "John 3:16-17", "Ester 8:9" + dot + "Esther 8:9"}
        << 2;
    // Only lines_per_slide differs from the menu row for both; the footers and the number of
    // paragraphs must not change with it.
    QTest::newRow("both at six lines a slide")
        << "ceviri_ikisi" << QByteArray(R"({"show_tutorial": false, "lines_per_slide": 6})")
        << QStringList{"Yuhanna 3:16-17" + dot + "John 3:16-17", "Ester 8:9" + dot + "Esther 8:9"}
        << 2;
}

// Makes one deck per data row and checks three things: the footers in order, that every slide's
// text fits its box at the stored scale, and that the first paragraphs come from the expected
// translation.
void TestBilingualDecks::deckPerChoice()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, footers);
    QFETCH(int, paragraphs);

    auto window = makeWindow(true, settings);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btn_ceviri"));
    QVERIFY(button);
    QVERIFY(button->isVisibleTo(window.get()));
    QVERIFY(!button->accessibleName().isEmpty());
    if (!action.isEmpty()) {
        auto* chosen = button->findChild<QAction*>(action);
        QVERIFY(chosen);
        chosen->trigger();
    }
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("search_ayetler"));
    // The references are typed with Turkish book names even when the second translation is chosen,
    // and "Est" is a shortened name that must come out as Ester or Esther in the footer.
    for (const QString& reference :
         {QStringLiteral("Yuhanna 3:16-17"), QStringLiteral("Est 8:9")}) {
        field->setText(reference);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Verses 16 and 17 typed as a range make a single entry, so two references give two entries
    // and not three.
    QCOMPARE(int(window->workspaceModel().entries().size()), 2);

    const std::vector<Shown> slides = runDeck(*window);
    QVERIFY2(m_checkOutput.isEmpty(), qPrintable(m_checkOutput));
    QVERIFY(!slides.empty());
    QStringList seen;
    QString allFirst;
    for (const Shown& slide : slides) {
        // A long verse can run over several slides with the same footer. Footers A, B, B are
        // collapsed to A, B, which is what the data rows list.
        if (seen.isEmpty() || seen.back() != slide.footer)
            seen << slide.footer;
        QCOMPARE(int(slide.texts.size()), paragraphs);
        // The fit model's own check at the scale the deck holds.
        std::vector<FitParagraph> body;
        // Sizes are stored in hundredths of a point and the scale in thousandths of a percent:
        // "2800" becomes 28.0, and a scale of 92500 becomes 0.925 below.
        for (qsizetype p = 0; p < slide.texts.size(); ++p)
            body.push_back({slide.texts[p], slide.sizes[p].toDouble() / 100.0});
        const TextLayout laid = lay_out_text(body, sg::kGroupText, slide.fontScale / 100000.0);
        QVERIFY2(text_layout_fits(laid, sg::kGroupText), qPrintable(slide.texts.join(u'|')));
        // With both translations the second is set smaller than the first, and the pair may not be
        // shrunk below 75 percent.
        if (paragraphs == 2) {
            QVERIFY(slide.sizes[1].toDouble() < slide.sizes[0].toDouble());
            QVERIFY(slide.fontScale >= 75000);
        }
        // Joined over all slides, as the word looked for may stand on any slide of a verse that
        // was split.
        allFirst += slide.texts.front() + u' ';
    }
    QCOMPARE(seen, footers);
    // Every verse shown whole in the first paragraphs, whichever translation.
    const QString expectedWord = paragraphs == 1 && action == QStringLiteral("ceviri_ikinci")
                                     ? QStringLiteral("Mordecai")
                                     : QStringLiteral("yazıcıları");
    QVERIFY2(allFirst.contains(expectedWord), qPrintable(allFirst));
    // Exactly one message box, and an information one: a warning, an error or a second box fails
    // the test.
    QVERIFY(m_harness->boxes.boxes.size() == 1 &&
            m_harness->boxes.boxes.front().kind == "information");
}

// Both rows ask for both translations in the settings. The first has no second file to take them
// from, and the second turns the wish back through the menu, so each must end with the first
// translation alone.
void TestBilingualDecks::withoutSecondTheDeckIsTodays_data()
{
    QTest::addColumn<bool>("second");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("action");
    QTest::newRow("no second file, settings asking for both")
        << false << QByteArray(R"({"show_tutorial": false, "translations": "both"})") << QString();
    QTest::newRow("a second file, the first chosen")
        << true << QByteArray(R"({"show_tutorial": false, "translations": "both"})")
        << "ceviri_birinci";
}

// Compares whole files, which covers the order of the zip entries and their stored times as well
// as the XML. Any change to the default output shows up here, even one that no slide reader would
// notice.
void TestBilingualDecks::withoutSecondTheDeckIsTodays()
{
    QFETCH(bool, second);
    QFETCH(QByteArray, settings);
    QFETCH(QString, action);
    // The fixture is the deck of sectionedService() with no pictures, as the
    // writer wrote it before the deck had options.
    const QByteArray before =
        readAll(QStringLiteral(KORIVEL_TEST_DATA_DIR "/deck/sectioned-service-default.pptx"));
    // An empty fixture has to fail here, since it would otherwise equal a deck that was also read
    // as empty.
    QVERIFY(!before.isEmpty());
    auto window = makeWindow(second, settings);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btn_ceviri"));
    // The button is shown exactly when there is a second translation to choose.
    QCOMPARE(button->isVisibleTo(window.get()), second);
    if (!action.isEmpty())
        button->findChild<QAction*>(action)->trigger();
    // The entries go straight into the model, so the search field plays no part in this
    // comparison.
    for (const WorkspaceEntry& entry : sectionedService())
        window->workspaceModel().append(entry);
    window->sunumu_hazirla();
    QVERIFY(
        readAll(QDir(m_harness->home()).filePath(QStringLiteral("Desktop/Pazar_Sunumu.pptx"))) ==
        before);
}

// Follows the choice in both directions: from the menu into the model and its JSON, and from the
// model back to the button. The first translation is held as an empty string, not as a word of its
// own.
void TestBilingualDecks::serviceKeepsItsChoice()
{
    auto window = makeWindow(true, R"({"show_tutorial": false})");
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btn_ceviri"));
    WorkspaceModel& order = window->workspaceModel();
    QVERIFY(order.translations().isEmpty());
    button->findChild<QAction*>(QStringLiteral("ceviri_ikisi"))->trigger();
    QCOMPARE(order.translations(), QStringLiteral("both"));
    // Matches the JSON as text, so it also depends on the space after the colon.
    QVERIFY(order.serviceJson().contains(R"("translations": "both")"));
    button->findChild<QAction*>(QStringLiteral("ceviri_birinci"))->trigger();
    QVERIFY(order.translations().isEmpty());

    // A service opened with its own choice sets the button; one this build
    // does not know is the first, and the note says so once.
    order.setTranslations(QStringLiteral("second"));
    // The button is read right after the model changes, so it must follow without a turn of the
    // event loop.
    QCOMPARE(button->text(), QStringLiteral("2"));
    auto* note = window->findChild<QLabel*>(QStringLiteral("lbl_not"));
    QVERIFY(note);
    order.setTranslations(QStringLiteral("all"));
    QCOMPARE(button->text(), QStringLiteral("1"));
    const QString said = note->text();
    QVERIFY(!said.isEmpty());
    // Cleared by hand so that a second message would be seen. The next unknown value, "every",
    // must leave the note empty.
    note->clear();
    order.setTranslations(QStringLiteral("every"));
    QVERIFY(note->text().isEmpty());
}

// A row's own choice goes before that of the service and touches no other row. Rows 0 and 1 are
// verses and row 2 is a song, which has no translations to choose from.
void TestBilingualDecks::aRowChoosesItsOwn()
{
    auto window = makeWindow(true, R"({"show_tutorial": false})");
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("search_ayetler"));
    for (const QString& reference :
         {QStringLiteral("Yuhanna 3:16"), QStringLiteral("Yuhanna 3:17")}) {
        field->setText(reference);
        QTest::keyClick(field, Qt::Key_Return);
    }
    WorkspaceModel& order = window->workspaceModel();
    order.append(
        make_workspace_entry(EntryKind::Song, QStringLiteral("Övgü"), QStringLiteral("bir")));
    QVERIFY(!window->showRowMenu(2, QPoint(10, 10))); // a song has none
    QMenu* menu = window->showRowMenu(1, QPoint(10, 10));
    QVERIFY(menu);
    // A row without a choice of its own follows the service, and its menu starts with that entry
    // checked.
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("ceviri_servisin"))->isChecked());
    menu->findChild<QAction*>(QStringLiteral("ceviri_ikisi"))->trigger();
    menu->close();
    // Only row 1 may change; the other verse and the service as a whole keep their empty default.
    QCOMPARE(order.entries()[1].translations, QStringLiteral("both"));
    QVERIFY(order.entries()[0].translations.isEmpty());
    QVERIFY(order.translations().isEmpty());

    const std::vector<Shown> slides = runDeck(*window);
    QVERIFY2(m_checkOutput.isEmpty(), qPrintable(m_checkOutput));
    // One slide for each of the two verses and the song, as shownSlides() leaves out the closing
    // slide.
    QCOMPARE(int(slides.size()), 3);
    QCOMPARE(slides[0].texts.size(), 1);
    QCOMPARE(slides[0].footer, QStringLiteral("Yuhanna 3:16"));
    // The row set to both has two paragraphs and a joined footer, while the verse before it keeps
    // one of each.
    QCOMPARE(slides[1].texts.size(), 2);
    QCOMPARE(slides[1].footer, QStringLiteral("Yuhanna 3:17 \u00B7 John 3:17"));
    QCOMPARE(slides[2].texts.size(), 1);
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included below it
// for the test to link.
QTEST_MAIN(TestBilingualDecks)
#include "tst_bilingual_decks.moc"
