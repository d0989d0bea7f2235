// The songs' credits line chosen in the settings window: each choice
// reaches settings.json and the next deck, which pptx-check and the fitting
// model check; a licence number the window refuses; and the deck of a
// church that chose nothing, byte for byte today's. And the song-usage log
// the deck runs keep: a log that cannot take the lines never stops the
// deck, and the window's report of a range is saved where the operator
// chooses.

#include "app/file_error_text.h"
#include "app/lang_data.h"
#include "app/settings.h"
#include "deck/church_settings.h"
#include "deck/deck_plan.h"
#include "deck/service_deck.h"
#include "deck/slide_geometry.h"
#include "deck/slide_painter.h"
#include "deck/text_fit.h"
#include "deck_reader.h"
#include "package_reader.h"
#include "search/result_button.h"
#include "session/song_usage_log.h"
#include "settings/settings_dialog.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_message_boxes.h"
#include "support/shared_folder.h"
#include "support/test_files.h"
#include "support/window_harness.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

const QString kTitle = QStringLiteral("Künyeli İlahi");
// Six lines: two slides at four lines a slide.
const QString kLyrics = QStringLiteral("[V1]\nbir\niki\nüç\ndört\n[C]\nbeş\naltı");
// The hex escapes spell the Turkish letters in UTF-8. The literal is broken after "Ay\xC5\x9F"
// because the next letter, e, is a hex digit and would be read into the escape. Title and lyrics
// must stay the same as kTitle and kLyrics: addTheSong finds the row by the title, and
// withoutTheNewMembersTheDeckIsTodays builds its expected deck from the two constants.
const QByteArray kSongFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<song>\n"
    "  <title>K\xC3\xBCnyeli \xC4\xB0lahi</title>\n"
    "  <author>Ay\xC5\x9F"
    "e Yazar</author>\n  <author>Mehmet Besteci</author>\n"
    "  <copyright>2001 \xC3\x96rnek M\xC3\xBCzik</copyright>\n  <ccli>1234567</ccli>\n"
    "  <lyrics>[V1]\nbir\niki\n\xC3\xBC\xC3\xA7\nd\xC3\xB6rt\n[C]\nbe\xC5\x9F\nalt\xC4\xB1"
    "</lyrics>\n</song>\n";

// Expected words come from the program's own table, so a reworded message needs no change in these
// tests; a renamed key does.
QString lang(const char* key, const QString& language)
{
    return make_lang_data().value(language).value(QString::fromLatin1(key));
}

// A window harness whose base folder holds one song, with HOME pointing at the harness's own home
// folder, so that the deck is written there and not on the desktop of whoever runs the tests.
class Harness : public WindowHarness {
public:
    // The old HOME is taken in the initialiser, before the body replaces it.
    Harness() : m_oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(home()));
        // Writing a file does not make its folders, so the path is made first. It is built from
        // base() while the write uses dataDir(), so the two have to lead to the same place.
        QDir(base()).mkpath(QStringLiteral("data/ilahiler"));
        // A QVERIFY here would just return from the constructor and let the test run on without
        // its song; qFatal ends the run.
        if (!writeAll(dataDir() + QStringLiteral("/ilahiler/a.xml"), kSongFile))
            qFatal("cannot write the base folder");
    }
    // HOME belongs to the whole process, so it is put back before the next test's Harness saves it
    // again.
    ~Harness() override { qputenv("HOME", m_oldHome); }

    QString desktopDeck() const { return home() + QStringLiteral("/Desktop/Pazar_Sunumu.pptx"); }

private:
    QByteArray m_oldHome;
};

// Adds the song as the operator does: a click on its search result.
bool addTheSong(SunumUygulamasi& w)
{
    // Rows that are no ResultButton give null from the cast and are passed over. The title must
    // match exactly; without a match the caller gets false and fails at its QVERIFY.
    for (QWidget* row : w.findChild<ScrollList*>(QStringLiteral("liste_ilahiler"))->rows()) {
        auto* result = qobject_cast<ResultButton*>(row);
        if (result && result->title() == kTitle) {
            QTest::mouseClick(result, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

// Sends Ctrl+comma to the native window, so the key takes the operator's way through the
// shortcuts. The dialog is then looked up as a child of the window; null means that it did not
// open, which callers check before using it.
SettingsDialog* openSettings(SunumUygulamasi& w)
{
    QTest::keyClick(w.windowHandle(), Qt::Key_Comma, Qt::ControlModifier);
    return w.findChild<SettingsDialog*>();
}

// The credits shape's line of each slide, empty where there is none.
QStringList creditLines(const QString& deck)
{
    QStringList lines;
    PackageReader package(deck);
    for (const SlideInfo& slide : readSlides(package)) {
        QString line;
        // The credits shape is known by its place and form: its top edge is that of
        // slide_geometry::kCredits and it has exactly two paragraphs, the second being the line. A
        // change to either in the deck writer makes this find nothing.
        for (const ShapeInfo& shape : slide.shapes)
            if (shape.y == slide_geometry::kCredits.top && shape.paragraphs.size() == 2)
                line = shape.paragraphs[1].text;
        // Slides without a line add an empty string, so the index in the list stays the slide's
        // index.
        lines << line;
    }
    return lines;
}

} // namespace

class TestSongCreditsWindow final : public QObject {
    Q_OBJECT

private slots:
    void init() { m_harness = std::make_unique<Harness>(); }
    void cleanup()
    {
        // The harness goes first, so the folder and HOME are put back whatever the macro below
        // does.
        m_harness.reset();
        KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
    }
    void eachChoiceReachesTheFileAndTheDeck_data();
    void eachChoiceReachesTheFileAndTheDeck();
    void licenceNumbersTheWindowRefuses_data();
    void licenceNumbersTheWindowRefuses();
    void withoutTheNewMembersTheDeckIsTodays();
    void notesAreTurnedOnInTheWindow();
    void aLogThatCannotBeWrittenNeverStopsTheDeck();
    void reportOfTheDeckRuns();

private:
    std::unique_ptr<Harness> m_harness;
    SideChecks m_sideChecks;
};

// The song fills slides 0 and 1 (four lines, then two) and the closing slide is slide 2. "last"
// therefore means slide 1, the song's own last, and "every" means 0 and 1 without the closing
// slide.
void TestSongCreditsWindow::eachChoiceReachesTheFileAndTheDeck_data()
{
    QTest::addColumn<int>("choice"); // the box's index, CreditSlides' order
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QList<int>>("carrying"); // slides with the line
    QTest::newRow("none") << 0 << "none" << false << QList<int>{};
    QTest::newRow("first") << 1 << "first" << false << QList<int>{0};
    QTest::newRow("last, in English") << 2 << "last" << true << QList<int>{1};
    QTest::newRow("every") << 3 << "every" << false << QList<int>{0, 1};
}

// Follows one choice from the box to settings.json, then to the written deck, and at the end to
// the plan and the preview picture made from the same stored settings.
void TestSongCreditsWindow::eachChoiceReachesTheFileAndTheDeck()
{
    QFETCH(int, choice);
    QFETCH(QString, stored);
    QFETCH(bool, english);
    QFETCH(QList<int>, carrying);
    auto w = m_harness->window();
    QVERIFY(addTheSong(*w));
    QCOMPARE(w->workspace().size(), std::size_t(1));
    if (english)
        QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                          Qt::LeftButton);
    SettingsDialog* dialog = openSettings(*w);
    QVERIFY(dialog);
    QVERIFY(!dialog->creditsBox()->accessibleName().isEmpty());
    QVERIFY(!dialog->licenceField()->accessibleName().isEmpty());
    // QComboBox signals a change just when the index differs, so picking the index it already has
    // would store nothing. For choice 0 the box goes 1, then 0; for choice 2 it goes 0, then 2.
    dialog->creditsBox()->setCurrentIndex(choice == 0 ? 1 : 0); // a change either way
    dialog->creditsBox()->setCurrentIndex(choice);
    QTest::keyClicks(dialog->licenceField(), QStringLiteral("998877"));
    QVERIFY(dialog->licenceProblemLine()->isHidden());
    // Read while the dialog is still open: a choice is stored when it is made, not when the dialog
    // closes.
    const QJsonObject json = m_harness->settings();
    QCOMPARE(json.value(QStringLiteral("song_credits")).toString(), stored);
    QCOMPARE(json.value(QStringLiteral("ccli_licence")).toString(), QStringLiteral("998877"));
    dialog->close();

    w->sunumu_hazirla();
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes[0].kind, QStringLiteral("information"));
    const QString deck = m_harness->desktopDeck();
    const QString language = english ? QStringLiteral("en") : QStringLiteral("tr");
    const QString expected = QStringLiteral("Ayşe Yazar, Mehmet Besteci · © 2001 Örnek Müzik · "
                                            "CCLI 1234567 · ") +
                             lang("kunye_lisans", language) + QStringLiteral(" 998877");
    const QStringList lines = creditLines(deck);
    // Two song slides and the closing slide, whose entry must be empty in each row of the table.
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines[i], carrying.contains(i) ? expected : QString());

    // The deck is the plan of the settings as stored, and fits.
    DeckOptions options = church_settings(load_settings(m_harness->settingsFile())).deck;
    // The language is set by hand to the one the window was switched to, so that the plan is made
    // with the same words as the deck.
    options.language = language;
    const DeckPlan plan = plan_deck(w->workspace(), m_harness->dataDir(), options);
    PackageReader package(deck);
    const std::vector<SlideInfo> read = readSlides(package);
    SlidePictures pictures;
    // Plan and file are walked by one index: content slide i of the plan is slide i of the deck,
    // and the first shape on it is the text box.
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        const ContentSlidePlan& planned = plan.contentSlides[i];
        QCOMPARE(read[i].shapes.front().cy, planned.textBox.height);
        QVERIFY(text_layout_fits(planned.fit.layout, planned.textBox));
        // The preview draws the line in its band, and nothing else there.
        const QImage image = draw_slide(plan, int(i), QSize(1333, 750), pictures);
        const QRectF band = slide_box_pt(slide_geometry::kCredits);
        // Pixels for one point. The band is given in points and the picture is 1333 pixels wide,
        // so this turns the band's edges into pixel rows and columns.
        const double toPixels = 1333.0 / slide_width_pt();
        // Counts the pixels darker than lightness 180. Two rows are left off at the top and at the
        // bottom, so that what touches the band's edge is not taken for the line. A single dark
        // pixel counts, so the background inside the band has to stay lighter than that.
        int ink = 0;
        for (int y = int(band.top() * toPixels) + 2; y < int(band.bottom() * toPixels) - 2; ++y)
            for (int x = int(band.left() * toPixels); x < int(band.right() * toPixels); ++x)
                ink += QColor(image.pixel(x, y)).lightness() < 180 ? 1 : 0;
        QCOMPARE(ink > 0, carrying.contains(int(i)));
    }
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY(passesPptxCheck(deck));
}

void TestSongCreditsWindow::licenceNumbersTheWindowRefuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("words"); // a part of what the line says
    // Letters, a space and too many digits share one message, which names the limit of 12 digits.
    const QString digitsOnly = lang("ayarlar_lisans_gecersiz", QStringLiteral("tr")).arg(12);
    QTest::newRow("letters") << QStringLiteral("12AB34") << digitsOnly;
    QTest::newRow("a space inside") << QStringLiteral("12 34") << digitsOnly;
    QTest::newRow("1,000 digits") << QString(1000, u'7') << digitsOnly;
    QTest::newRow("a control character")
        << QStringLiteral("12\u000734") << QStringLiteral("U+0007");
}

void TestSongCreditsWindow::licenceNumbersTheWindowRefuses()
{
    QFETCH(QString, typed);
    QFETCH(QString, words);
    auto w = m_harness->window();
    SettingsDialog* dialog = openSettings(*w);
    QVERIFY(dialog);
    // A number that is taken comes first, so that there is something for the refused one to leave
    // in place.
    QTest::keyClicks(dialog->licenceField(), QStringLiteral("55"));
    QCOMPARE(dialog->settings().deck.ccliLicence, QStringLiteral("55"));
    // setText puts the whole value in at once, as a paste does. Typed key by key, 12AB34 would
    // pass through 12, an acceptable number, and the 55 expected below could be replaced on the
    // way.
    dialog->licenceField()->setText(typed);
    QVERIFY(dialog->licenceProblemLine()->isVisible());
    QVERIFY2(dialog->licenceProblemLine()->text().contains(words),
             qPrintable(dialog->licenceProblemLine()->text()));
    // The last number taken stays, in the window and in the file.
    QCOMPARE(dialog->settings().deck.ccliLicence, QStringLiteral("55"));
    QCOMPARE(m_harness->settings().value(QStringLiteral("ccli_licence")).toString(),
             QStringLiteral("55"));
    // Emptied, the field takes no licence and the line goes.
    dialog->licenceField()->clear();
    QVERIFY(dialog->licenceProblemLine()->isHidden());
    QCOMPARE(dialog->settings().deck.ccliLicence, QString());
}

void TestSongCreditsWindow::withoutTheNewMembersTheDeckIsTodays()
{
    auto w = m_harness->window();
    QVERIFY(addTheSong(*w));
    // The entry does carry credits, so a deck without the line is owed to the settings and not to
    // a song that has nothing to show.
    QVERIFY(!w->workspace()[0].credits.isEmpty());
    w->sunumu_hazirla();
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QTemporaryDir elsewhere;
    const QString expected = elsewhere.filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    // The expected deck is written without the window, from an entry without credits and with no
    // options given. The byte comparison below holds as long as the writer's output does not
    // depend on the time or the place of writing.
    write_service_deck({make_workspace_entry(EntryKind::Song, kTitle, kLyrics)},
                       m_harness->dataDir(), expected);
    QCOMPARE(readAll(m_harness->desktopDeck()), readAll(expected));
    // Making a deck must not add members to the settings file, not even with their default values.
    QCOMPARE(readAll(m_harness->settingsFile()), QByteArray(R"({"show_tutorial": false})"));
}

void TestSongCreditsWindow::notesAreTurnedOnInTheWindow()
{
    auto w = m_harness->window();
    QVERIFY(addTheSong(*w));
    SettingsDialog* dialog = openSettings(*w);
    QVERIFY(dialog);
    QVERIFY(!dialog->notesBox()->isChecked());
    QVERIFY(!dialog->notesBox()->accessibleName().isEmpty());
    QTest::mouseClick(dialog->notesBox(), Qt::LeftButton);
    // Compared as a JSON value: a missing member, a 1 or the text "true" would not be equal to a
    // boolean true.
    QCOMPARE(m_harness->settings().value(QStringLiteral("slide_notes")), QJsonValue(true));
    dialog->close();
    w->sunumu_hazirla();
    PackageReader package(m_harness->desktopDeck());
    QVERIFY(package.isOpen());
    // Two slides of the song, each with its page; the closing slide none.
    QVERIFY(package.contains(QStringLiteral("ppt/notesSlides/notesSlide1.xml")));
    QVERIFY(package.contains(QStringLiteral("ppt/notesSlides/notesSlide2.xml")));
    QVERIFY(!package.contains(QStringLiteral("ppt/notesSlides/notesSlide3.xml")));
    const QByteArray first = package.read(QStringLiteral("ppt/notesSlides/notesSlide1.xml"));
    // The page of the first slide names its part, made from [V1], and the first line of the slide
    // after it, "beş".
    QVERIFY2(first.contains("<a:t>K\xC4\xB1ta 1</a:t>") &&
                 first.contains("<a:t>Sonraki: be\xC5\x9F</a:t>"),
             first.constData());
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY(passesPptxCheck(m_harness->desktopDeck()));
}

void TestSongCreditsWindow::aLogThatCannotBeWrittenNeverStopsTheDeck()
{
    // Just the settings file is filled in, so the log's path is worked out from that alone.
    const QString log = song_usage_log_path(AppPaths{{}, {}, m_harness->settingsFile(), {}});
    // A folder where the log should be makes opening it for writing fail with EISDIR, also for
    // root, whom missing write permission would not stop. It has to stand there before the deck is
    // made.
    QVERIFY(QDir().mkdir(log));
    auto w = m_harness->window();
    QVERIFY(addTheSong(*w));
    w->sunumu_hazirla();
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    const auto box = m_harness->boxes.boxes[0];
    QCOMPARE(box.kind, QStringLiteral("information"));
    QVERIFY(readAll(m_harness->desktopDeck()).startsWith("PK"));
    const QString said = lang("kullanim_kaydi_yazilamadi", QStringLiteral("tr"))
                             .arg(QDir::toNativeSeparators(log),
                                  file_error_words(EISDIR, make_lang_data().value("tr")));
    // The deck's success message stays as it is and the log's trouble follows as a paragraph of
    // its own, said once.
    QVERIFY2(box.text.endsWith(QStringLiteral("\n\n") + said), qPrintable(box.text));
    QCOMPARE(box.text.count(said), 1);
}

void TestSongCreditsWindow::reportOfTheDeckRuns()
{
    auto w = m_harness->window();
    QVERIFY(addTheSong(*w));
    // A verse in the same workspace: the log below holds three uses for three runs, not six, so
    // verses are not logged.
    w->calisma_alanina_ekle(make_workspace_entry(EntryKind::Verse, QStringLiteral("Mezmur 23:1"),
                                                 QStringLiteral("Rab")));
    for (int run = 0; run < 3; ++run)
        w->sunumu_hazirla();
    QCOMPARE(m_harness->boxes.boxes.size(), 3);
    for (const auto& box : m_harness->boxes.boxes)
        QCOMPARE(box.kind, QStringLiteral("information"));
    const QString log = song_usage_log_path(AppPaths{{}, {}, m_harness->settingsFile(), {}});
    QCOMPARE(read_song_usage_log(log).uses.size(), std::size_t(3));

    SettingsDialog* dialog = openSettings(*w);
    QVERIFY(dialog);
    // The harness's today, a year back by default.
    QCOMPARE(dialog->reportToBox()->date(), QDate(2026, 12, 14));
    QCOMPARE(dialog->reportFromBox()->date(), QDate(2025, 12, 14));
    // Backwards: said, and no file is asked for.
    dialog->reportFromBox()->setDate(QDate(2026, 12, 20));
    QTest::mouseClick(dialog->reportButton(), Qt::LeftButton);
    QCOMPARE(dialog->reportLine()->text(), lang("kullanim_ters_aralik", QStringLiteral("tr")));
    QVERIFY(m_harness->dialogs.dialogs.isEmpty());

    dialog->reportFromBox()->setDate(QDate(2026, 12, 1));
    QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("rapor.csv"));
    // The answer is queued before the click, because the file dialog is asked for while the click
    // is being handled.
    m_harness->dialogs.answers << report;
    QTest::mouseClick(dialog->reportButton(), Qt::LeftButton);
    QCOMPARE(m_harness->dialogs.dialogs.size(), 1);
    QCOMPARE(dialog->reportLine()->text(), lang("kullanim_rapor_kaydedildi", QStringLiteral("tr"))
                                               .arg(1)
                                               .arg(QDir::toNativeSeparators(report)));
    // One song, used at three deck runs of one day: one service.
    QCOMPARE(readAll(report),
             QByteArray("Başlık,Yazarlar,Telif hakkı,CCLI şarkı no.,İlahi no.,Kullanım sayısı\n"
                        "Künyeli İlahi,Ayşe Yazar; Mehmet Besteci,2001 Örnek Müzik,1234567,,1\n"));

    // Lines the log cannot give are said beside the report.
    QFile file(log);
    // Appending keeps the three good lines, so the second report still has its song and the one
    // bad line is what is counted.
    QVERIFY(file.open(QIODevice::Append));
    file.write("not a line of ours\n");
    file.close();
    m_harness->dialogs.answers << report;
    QTest::mouseClick(dialog->reportButton(), Qt::LeftButton);
    QVERIFY2(dialog->reportLine()->text().endsWith(
                 lang("kullanim_bozuk_satir", QStringLiteral("tr")).arg(1)),
             qPrintable(dialog->reportLine()->text()));
}

QTEST_MAIN(TestSongCreditsWindow)
#include "tst_song_credits_window.moc"
