#include "deck/slide_geometry.h"
#include "deck/text_fit.h"
#include "import/song/song_file_writer.h"
#include "preview/preview_window.h"
#include "preview/slide_view.h"
#include "search/result_button.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"

#include "deck_option_samples.h"
#include "deck_reader.h"
#include "package_reader.h"
#include "support/shared_folder.h"
#include "support/test_files.h"
#include "support/window_harness.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace sg = slide_geometry;

// Decks of a service holding a song in two languages, made through the
// window with each choice of the languages button, read back as a
// presentation program reads them, passed through the package checker and
// held against the fitting model; and a folder without such a song and
// without a second translation, whose deck is byte for byte the one the
// program always wrote. With KORIVEL_KEEP_DECK set, the last deck made is
// copied there (to render it).

namespace {

using Shown = ShownSlide;

// Our own words: a verse of four lines and a chorus of two in both
// languages, and a second verse whose English has a line more.
QByteArray bilingualSong()
{
    SongFileContent content;
    content.title = QStringLiteral("Sabah Işığı");
    content.lyrics = QStringLiteral(
        "[V1]\nSabah geldi, ışık doldu\nKuşlar öttü dallarda\nYürek uyandı sevinçle\nYeni "
        "gün başladı\n\n[C]\nŞükür olsun her sabah\nŞükür olsun her akşam\n\n[V2]\nAkşam "
        "indi, yıldız yandı\nRüzgâr dindi tepede");
    content.title2 = QStringLiteral("Morning Light");
    content.lyrics2 = QStringLiteral(
        "[V1]\nMorning came, the light poured in\nBirds were singing in the trees\nHearts "
        "awoke with gladness\nA new day has begun\n\n[C]\nThanks be given every morning\nThanks "
        "be given every night\n\n[V2]\nEvening fell, a star was shining\nThe wind was still upon "
        "the hill\nAnd all was quiet");
    content.language2 = QStringLiteral("en");
    return song_file_bytes(content);
}

QByteArray oneLanguageSong()
{
    SongFileContent content;
    content.title = QStringLiteral("Tek Dil");
    content.lyrics = QStringLiteral("[V1]\nBir satır\nİki satır");
    return song_file_bytes(content);
}

} // namespace

class TestBilingualSongDecks final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void deckPerChoice_data();
    void deckPerChoice();
    void withoutBilingualSongsTheDeckIsTodays();
    void rowOverridesTheService();
    void aServiceBringsItsSongAndChoice();

private:
    std::unique_ptr<SunumUygulamasi> makeWindow(const QByteArray& settings, bool bilingual);
    std::vector<Shown> runDeck(SunumUygulamasi& window);
    void addSongResult(SunumUygulamasi& window, const QString& title);

    std::unique_ptr<WindowHarness> m_harness;
    QByteArray m_oldHome;
    SideChecks m_sideChecks;
    QString m_checkOutput;
};

void TestBilingualSongDecks::init()
{
    m_oldHome = qgetenv("HOME");
    m_harness = std::make_unique<WindowHarness>();
    QVERIFY(QDir(m_harness->dataDir()).mkpath(QStringLiteral("ilahiler")));
    qputenv("HOME", m_harness->home().toUtf8());
}

void TestBilingualSongDecks::cleanup()
{
    qputenv("HOME", m_oldHome);
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

std::unique_ptr<SunumUygulamasi> TestBilingualSongDecks::makeWindow(const QByteArray& settings,
                                                                    bool bilingual)
{
    const QDir songs(QDir(m_harness->dataDir()).filePath(QStringLiteral("ilahiler")));
    if (!writeAll(m_harness->settingsFile(), settings) ||
        !writeAll(songs.filePath(QStringLiteral("tek.xml")), oneLanguageSong()) ||
        (bilingual && !writeAll(songs.filePath(QStringLiteral("sabah.xml")), bilingualSong())))
        qFatal("cannot write the data of the test");
    auto window = m_harness->makeWindow();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    return window;
}

void TestBilingualSongDecks::addSongResult(SunumUygulamasi& window, const QString& title)
{
    for (QWidget* row : window.findChild<ScrollList*>(QStringLiteral("liste_ilahiler"))->rows())
        if (auto* button = qobject_cast<ResultButton*>(row);
            button && button->entry().title == title) {
            button->click();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no result ") + title));
}

std::vector<Shown> TestBilingualSongDecks::runDeck(SunumUygulamasi& window)
{
    window.sunumu_hazirla();
    const QString deck =
        QDir(m_harness->home()).filePath(QStringLiteral("Desktop/Pazar_Sunumu.pptx"));
    if (const QByteArray keep = qgetenv("KORIVEL_KEEP_DECK"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(deck, QString::fromLocal8Bit(keep));
    }
    m_checkOutput.clear();
    QString output;
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")) &&
        runPptxCheck(deck, &output) != 0)
        m_checkOutput = output.isEmpty() ? QStringLiteral("pptx-check failed") : output;
    return shownSlides(deck);
}

void TestBilingualSongDecks::deckPerChoice_data()
{
    QTest::addColumn<QString>("action"); // the menu's action; empty: the settings' choice
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QList<int>>("paragraphs"); // per slide, after the empty one
    QTest::addColumn<QString>("firstLine");

    const QByteArray plain = R"({"show_tutorial": false})";
    const QByteArray six = R"({"show_tutorial": false, "lines_per_slide": 6})";
    const QString both = QStringLiteral("Sabah Işığı \u00B7 Morning Light");
    // Four lines a slide, cut as any song: eight Turkish lines, nine English.
    QTest::newRow("first, the default")
        << QString() << plain << "Sabah Işığı" << QList<int>{1, 1} << "Sabah geldi, ışık doldu";
    QTest::newRow("second, from the menu")
        << "ceviri_ikinci" << plain << "Morning Light" << QList<int>{1, 1, 1}
        << "Morning came, the light poured in";
    // V1 at four lines: two pairs a slide; the chorus one slide; V2 unequal:
    // the Turkish, then the English on its own.
    QTest::newRow("both, from the menu") << "ceviri_ikisi" << plain << both
                                         << QList<int>{4, 4, 4, 1, 1} << "Sabah geldi, ışık doldu";
    QTest::newRow("both, from the settings, six lines a slide")
        << QString() << QByteArray(R"({"show_tutorial": false, "lines_per_slide": 6,
                                       "translations": "both"})")
        << both << QList<int>{4, 4, 4, 1, 1} << "Sabah geldi, ışık doldu";
    QTest::newRow("both at six lines, from the menu")
        << "ceviri_ikisi" << six << both << QList<int>{4, 4, 4, 1, 1} << "Sabah geldi, ışık doldu";
}

void TestBilingualSongDecks::deckPerChoice()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, settings);
    QFETCH(QString, footer);
    QFETCH(QList<int>, paragraphs);
    QFETCH(QString, firstLine);

    auto window = makeWindow(settings, true);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btn_ceviri"));
    QVERIFY(button);
    // No second translation: the song in two languages brings the choice.
    QVERIFY(button->isVisibleTo(window.get()));
    if (!action.isEmpty()) {
        auto* chosen = button->findChild<QAction*>(action);
        QVERIFY(chosen);
        chosen->trigger();
    }
    addSongResult(*window, QStringLiteral("Sabah Işığı"));
    QCOMPARE(int(window->workspaceModel().entries().size()), 1);
    QCOMPARE(window->workspaceModel().entries().front().title2, QStringLiteral("Morning Light"));
    QVERIFY(window->workspaceModel().serviceJson().contains("\"text_2\": \"[V1]\\nMorning came"));

    const std::vector<Shown> slides = runDeck(*window);
    QVERIFY2(m_checkOutput.isEmpty(), qPrintable(m_checkOutput));
    QList<int> counts;
    for (const Shown& slide : slides) {
        counts << int(slide.texts.size());
        QCOMPARE(slide.footer, footer);
        std::vector<FitParagraph> body;
        for (qsizetype p = 0; p < slide.texts.size(); ++p)
            body.push_back({slide.texts[p], slide.sizes[p].toDouble() / 100.0});
        const TextLayout laid = lay_out_text(body, sg::kGroupText, slide.fontScale / 100000.0);
        QVERIFY2(text_layout_fits(laid, sg::kGroupText), qPrintable(slide.texts.join(u'|')));
        if (slide.texts.size() > 1) {
            // Line by line: the second language's line under the first's, smaller.
            for (qsizetype p = 1; p < slide.texts.size(); p += 2)
                QVERIFY(slide.sizes[p].toDouble() < slide.sizes[p - 1].toDouble());
            QVERIFY(slide.fontScale >= 75000);
        }
    }
    QCOMPARE(counts, paragraphs);
    QCOMPARE(slides.front().texts.front().split(u'\n').front(), firstLine);
}

void TestBilingualSongDecks::withoutBilingualSongsTheDeckIsTodays()
{
    // The fixture is the deck of sectionedService() with no pictures.
    const QByteArray before =
        readAll(QStringLiteral(KORIVEL_TEST_DATA_DIR "/deck/sectioned-service-default.pptx"));
    QVERIFY(!before.isEmpty());
    auto window = makeWindow(R"({"show_tutorial": false, "translations": "both"})", false);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btn_ceviri"));
    QVERIFY(!button->isVisibleTo(window.get()));
    for (const WorkspaceEntry& entry : sectionedService())
        window->workspaceModel().append(entry);
    QVERIFY(!window->workspaceModel().serviceJson().contains("_2\""));
    window->sunumu_hazirla();
    QVERIFY(
        readAll(QDir(m_harness->home()).filePath(QStringLiteral("Desktop/Pazar_Sunumu.pptx"))) ==
        before);
}

void TestBilingualSongDecks::rowOverridesTheService()
{
    auto window = makeWindow(R"({"show_tutorial": false})", true);
    addSongResult(*window, QStringLiteral("Sabah Işığı"));
    addSongResult(*window, QStringLiteral("Tek Dil"));
    // The song in two languages has the row menu; the other has none.
    QMenu* menu = window->showRowMenu(0, QPoint(0, 0));
    QVERIFY(menu);
    menu->close();
    QVERIFY(!window->showRowMenu(1, QPoint(0, 0)));
    std::vector<WorkspaceEntry> entries = window->workspaceModel().entries();
    entries[0].translations = QStringLiteral("second");
    window->workspaceModel().setEntries(entries);
    const std::vector<Shown> slides = runDeck(*window);
    QVERIFY2(m_checkOutput.isEmpty(), qPrintable(m_checkOutput));
    QVERIFY(!slides.empty());
    QCOMPARE(slides.front().footer, QStringLiteral("Morning Light"));
    QCOMPARE(slides.back().footer, QStringLiteral("Tek Dil"));
}

// A library with no song in two languages: a service that brings one, with
// its choice, shows the button with that choice and the deck follows it.
void TestBilingualSongDecks::aServiceBringsItsSongAndChoice()
{
    auto window = makeWindow(R"({"show_tutorial": false})", false);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btn_ceviri"));
    QVERIFY(!button->isVisibleTo(window.get()));
    WorkspaceEntry song = make_workspace_entry(EntryKind::Song, QStringLiteral("Işık"),
                                               QStringLiteral("[V1]\nIşık geldi"));
    song.title2 = QStringLiteral("Light");
    song.text2 = QStringLiteral("[V1]\nLight came");
    WorkspaceModel& order = window->workspaceModel();
    order.setTranslations(QStringLiteral("both"));
    order.setEntries({song});
    QVERIFY(button->isVisibleTo(window.get()));
    QCOMPARE(button->text(), QStringLiteral("1+2"));
    QCOMPARE(order.translations(), QStringLiteral("both"));
    // The preview shows the deck's slides (with KORIVEL_KEEP_SHOT set, its
    // large view is grabbed there).
    window->findChild<QPushButton*>(QStringLiteral("btn_onizleme"))->click();
    PreviewWindow* preview = window->previewWindow();
    QVERIFY(preview);
    QCOMPARE(preview->slideCount(), 2);
    if (const QByteArray keep = qgetenv("KORIVEL_KEEP_SHOT"); !keep.isEmpty()) {
        static_cast<void>(QTest::qWaitForWindowExposed(preview));
        preview->view()->grab().save(QString::fromLocal8Bit(keep));
    }
    const std::vector<Shown> slides = runDeck(*window);
    QVERIFY2(m_checkOutput.isEmpty(), qPrintable(m_checkOutput));
    QCOMPARE(int(slides.size()), 1);
    QCOMPARE(slides.front().texts, (QStringList{"Işık geldi", "Light came"}));
    QCOMPARE(slides.front().footer, QStringLiteral("Işık \u00B7 Light"));
}

QTEST_MAIN(TestBilingualSongDecks)
#include "tst_bilingual_song_decks.moc"
