// The church's own settings through the real main window: the settings
// window opens by Ctrl+, and by its button in both languages, each setting
// reaches settings.json and the next deck at once, the start language, and
// a settings file without the new members changes nothing.
#include "app/settings.h"
#include "deck/church_settings.h"
#include "deck/deck_plan.h"
#include "deck/service_deck.h"
#include "deck/slide_geometry.h"
#include "deck/text_fit.h"
#include "deck_reader.h"
#include "guidance/tool_tip.h"
#include "session/text_entry_check.h"
#include "shell/calisma_ogesi.h"
#include "shell/preview_window.h"
#include "shell/settings_dialog.h"
#include "shell/sunum_uygulamasi.h"
#include "shell/workspace_list.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_message_boxes.h"
#include "support/recording_text_dialogs.h"
#include "support/shared_folder.h"
#include "support/song_files.h"
#include "support/test_files.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Both the workspace entry and the song file in the base folder use this title and these lyrics,
// so a deck made through the window can be compared with one planned directly from the same song.
const QString kSongTitle = QStringLiteral("Bölümlü İlahi");
// Three sections of three, two and five lines: four lines a slide cut
// through all of them.
const QString kSongLyrics =
    QStringLiteral("[V1]\na1\na2\na3\n[C]\nc1\nc2\n[V2]\nb1\nb2\nb3\nb4\nb5");

// Looks the text up in the program's own language table, so a reworded text needs no change here.
// An unknown key or language gives an empty string, not an error, so a mistyped key shows up only
// as a failed comparison.
QString lang(const char* key, const QString& language)
{
    return make_lang_data().value(language).value(QString::fromLatin1(key));
}

// A base folder with one song, a home with a Desktop (HOME while the
// harness lives; the tester's own user folders file is never read), and the
// seams.
class Harness {
public:
    // The initializers save the environment before the body changes it. The default file holds a
    // member that has nothing to do with these settings, so a test can see whether saving keeps
    // it. A failed write ends the whole run through qFatal(), because a constructor cannot use
    // QVERIFY.
    explicit Harness(const QByteArray& settings = R"({"show_tutorial": false})")
        : m_oldHome(qgetenv("HOME")), m_oldConfigHome(qgetenv("XDG_CONFIG_HOME")),
          m_hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        // HOME alone is not enough: on Linux, Qt looks for the user folders file under
        // XDG_CONFIG_HOME first and falls back to HOME/.config only when that is unset.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        const QDir base(m_base.path());
        base.mkpath(QStringLiteral("data/ilahiler"));
        if (!writeAll(settingsFile(), settings))
            qFatal("cannot write the settings");
        if (!writeSongFile(base.filePath(QStringLiteral("data/ilahiler/a.xml")), kSongTitle,
                           kSongLyrics))
            qFatal("cannot write the song");
        QDir(m_home.path()).mkdir(QStringLiteral("Desktop"));
    }

    // qgetenv() gives the same empty value for an unset variable and an empty one, so the flag
    // decides whether XDG_CONFIG_HOME is set again or removed. The temporary folders are members
    // and go after this body, when the environment is already restored.
    ~Harness()
    {
        qputenv("HOME", m_oldHome);
        if (m_hadConfigHome)
            qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // Builds a new main window over the same base folder at each call, so a second call after the
    // first window is gone acts as a restart. The window gets pointers to this harness's
    // recorders, so it must be destroyed before the harness.
    std::unique_ptr<SunumUygulamasi> window()
    {
        // Opening an address does nothing and the day is fixed, so a run neither starts another
        // program nor depends on the calendar.
        ShellContext context{AppPaths::fromBase(m_base.path()), &boxes, [](const QUrl&) {},
                             &dialogs, [] { return QDate(2026, 12, 14); }};
        context.textDialogs = &texts;
        auto w = std::make_unique<SunumUygulamasi>(context);
        w->show();
        // Only a warning, since many checks work without the keyboard. A test that sends shortcuts
        // later can wait for the active window again itself.
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the window did not become active");
        return w;
    }

    QString home() const { return m_home.path(); }
    QString desktopDeck() const
    {
        return m_home.path() + QStringLiteral("/Desktop/Pazar_Sunumu.pptx");
    }
    QString dataDir() const { return m_base.path() + QStringLiteral("/data"); }
    QString settingsFile() const { return m_base.path() + QStringLiteral("/settings.json"); }
    // Reads the file anew at each call, so it shows what has really been saved. A file that is
    // missing or is not valid JSON gives an empty object, and the member checks then fail by
    // value.
    QJsonObject settings() const
    {
        return QJsonDocument::fromJson(readAll(settingsFile())).object();
    }

    RecordingMessageBoxes boxes;
    RecordingFileDialogs dialogs;
    RecordingTextDialogs texts;

private:
    QByteArray m_oldHome;
    QByteArray m_oldConfigHome;
    bool m_hadConfigHome;
    QTemporaryDir m_base;
    QTemporaryDir m_home;
};

// Sends the key to the native window, not to a widget, so it takes the shortcut route a real key
// press takes. The dialog is looked up right after, so the shortcut has to open it without
// blocking. Null means that none opened.
SettingsDialog* openByKey(SunumUygulamasi& w)
{
    QTest::keyClick(w.windowHandle(), Qt::Key_Comma, Qt::ControlModifier);
    return w.findChild<SettingsDialog*>();
}

// A missing or hidden button gives null, so the caller's QVERIFY(dialog) fails instead of a click
// landing on something the user could not press. This route also works while another window has
// the keyboard.
SettingsDialog* openByButton(SunumUygulamasi& w)
{
    auto* button = w.findChild<QPushButton*>(QStringLiteral("btn_ayarlar"));
    if (!button || !button->isVisible())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return w.findChild<SettingsDialog*>();
}

// Each click goes to the other language: the first turns Turkish into English, and a second brings
// Turkish back.
void clickLanguageSwitch(SunumUygulamasi& w)
{
    QTest::mouseClick(w.findChild<QAbstractButton*>(QStringLiteral("lang_switch")), Qt::LeftButton);
}

// The text of every slide: its paragraphs, shape by shape, one a line.
QStringList slideTexts(const QString& deck)
{
    // A deck that cannot be opened gives one marker line instead of an empty list, so a failed
    // comparison shows the cause. Empty paragraphs are left out, so spacing inside a shape does
    // not change the result.
    PackageReader package(deck);
    if (!package.isOpen())
        return {QStringLiteral("<no deck>")};
    QStringList texts;
    for (const SlideInfo& slide : readSlides(package)) {
        QStringList lines;
        for (const ShapeInfo& shape : slide.shapes)
            for (const ParagraphInfo& paragraph : shape.paragraphs)
                if (!paragraph.text.isEmpty())
                    lines << paragraph.text;
        texts << lines.join(u'\n');
    }
    return texts;
}

// Every content slide of deck fits its box by the fitting model, at the
// shrink the file holds: the window's deck is the one its settings plan.
void verifyContentSlidesFit(const QString& deck, const DeckPlan& plan)
{
    // The scale is stored in thousandths of a percent: 100000 is full size and 85000 is 85
    // percent. The attribute is absent when nothing is shrunk, which is why 100000 stands in for
    // it below.
    static const QRegularExpression scale(QStringLiteral("<a:normAutofit fontScale=\"(\\d+)\""));
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    // Content slides come first in the package and the slide files count from 1, so plan index 0
    // is slide1.xml. The closing slide has no entry in contentSlides and is not measured.
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        const ContentSlidePlan& planned = plan.contentSlides[i];
        const QRegularExpressionMatch m = scale.match(
            QString::fromUtf8(package.read(QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1))));
        const int stored = m.hasMatch() ? m.captured(1).toInt() : 100000;
        // Two separate checks: the file must hold the scale the plan chose, and the text laid out
        // again at that scale must fit the box. The first alone would pass a plan that chose a
        // scale too large.
        QCOMPARE(stored, planned.fit.fontScale.value_or(100000));
        const std::vector<FitParagraph> paragraphs{{planned.text.text, planned.text.sizePt}};
        QVERIFY2(text_layout_fits(
                     lay_out_text(paragraphs, slide_geometry::kGroupText, stored / 100000.0),
                     slide_geometry::kGroupText),
                 qPrintable(QStringLiteral("slide %1").arg(i + 1)));
    }
}

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data supplies the rows, and init() and
// cleanup() run around each row. Every row therefore starts with its own folders and settings
// file, and no row sees what another saved.
class TestSettingsWindow final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensByKeyAndButton_data();
    void opensByKeyAndButton();
    void buttonStandsAtTheStartingWidth_data();
    void buttonStandsAtTheStartingWidth();
    void eachSettingReachesTheFileAndTheDeck_data();
    void eachSettingReachesTheFileAndTheDeck();
    void closingWordsBreakingTheTextRuleAreRefused_data();
    void closingWordsBreakingTheTextRuleAreRefused();
    void previewFollowsTheSettings();
    void startLanguage_data();
    void startLanguage();
    void settingsWithoutTheNewMembersChangeNothing();
    void slideRuleAndVersesFollowTheSettings();

private:
    // A new harness for a test of its own settings file.
    void startWith(const QByteArray& settings);

    std::unique_ptr<Harness> m_harness;
    // Lives as long as the test object, unlike the harness, and is consulted in cleanup() after
    // each row.
    SideChecks m_sideChecks;
};

void TestSettingsWindow::init()
{
    m_harness = std::make_unique<Harness>();
}

// The harness goes first, so the environment is restored before the macro decides how the row
// ends. The test's window is a local variable and is already gone by then.
void TestSettingsWindow::cleanup()
{
    m_harness.reset();
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

// Must be called before window(), since the reset destroys the recorders and folders a window
// uses. Without the reset, the new harness would save the old one's temporary HOME as the
// original, and the old destructor would then put the tester's HOME back under the new one.
void TestSettingsWindow::startWith(const QByteArray& settings)
{
    // The old harness gives HOME back before the new one takes it.
    m_harness.reset();
    m_harness = std::make_unique<Harness>(settings);
}

void TestSettingsWindow::opensByKeyAndButton_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+, in Turkish") << false << true;
    QTest::newRow("button in Turkish") << false << false;
    QTest::newRow("Ctrl+, in English") << true << true;
    QTest::newRow("button in English") << true << false;
}

// Each row opens the dialog by one route in one language, then checks its texts, its defaults, the
// names for assistive tools, and that looking at the settings saves nothing.
void TestSettingsWindow::opensByKeyAndButton()
{
    QFETCH(bool, english);
    QFETCH(bool, byKey);
    const QString language = english ? QStringLiteral("en") : QStringLiteral("tr");
    auto w = m_harness->window();
    if (english)
        clickLanguageSwitch(*w);
    SettingsDialog* dialog = byKey ? openByKey(*w) : openByButton(*w);
    QVERIFY(dialog);
    // The dialog is found as soon as it exists. Waiting until it is exposed makes sure that it has
    // really come up on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), lang("ayarlar_baslik", language));
    QCOMPARE(dialog->sectionsBox()->text(), lang("ayarlar_bolumler", language));
    QCOMPARE(dialog->lastUsedStartButton()->text(), lang("ayarlar_dil_son", language));
    // The defaults, shown as they are.
    QVERIFY(!dialog->sectionsBox()->isChecked());
    QCOMPARE(dialog->linesBox()->value(), 4);
    QVERIFY(dialog->desktopButton()->isChecked());
    QVERIFY(dialog->turkishStartButton()->isChecked());
    // Empty fields show the fixed text they give back.
    const ClosingWords fixed = fixed_closing_words();
    // The two service lines are spelled out here, so a change to the fixed words is noticed. The
    // verse is compared with fixed_closing_words() instead.
    QCOMPARE(dialog->turkishLineField()->placeholderText(),
             QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00"));
    QCOMPARE(dialog->englishLineField()->placeholderText(),
             QStringLiteral("English Service at 10.30 am"));
    QCOMPARE(dialog->verseField()->placeholderText(), fixed.verse);
    QVERIFY(!dialog->closingPreview()->pixmap().isNull());
    // Every control says what it is.
    const QList<QWidget*> controls{
        dialog->sectionsBox(),      dialog->linesBox(),           dialog->turkishLineField(),
        dialog->englishLineField(), dialog->verseField(),         dialog->closingPreview(),
        dialog->desktopButton(),    dialog->folderButton(),       dialog->chooseFolderButton(),
        dialog->folderLine(),       dialog->turkishStartButton(), dialog->lastUsedStartButton()};
    for (QWidget* control : controls)
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    // The list above holds the controls the dialog hands out. This search takes in every button
    // below the dialog, so one added later without an accessible name fails too.
    for (auto* button : dialog->findChildren<QAbstractButton*>())
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    auto* corner = w->findChild<QPushButton*>(QStringLiteral("btn_ayarlar"));
    QCOMPARE(corner->accessibleName(), lang("erisim_ayarlar_ad", language));
    QCOMPARE(corner->accessibleDescription(), lang("erisim_ayarlar_aciklama", language));
    // A second press brings the same window forward.
    QCOMPARE(openByKey(*w), dialog);
    // Asks for the number as well as the pointer, since a second dialog could exist while
    // findChild() still returned the first.
    QCOMPARE(w->findChildren<SettingsDialog*>().size(), 1);
    // Opening and closing wrote nothing.
    QCOMPARE(readAll(m_harness->settingsFile()), QByteArray(R"({"show_tutorial": false})"));
}

void TestSettingsWindow::buttonStandsAtTheStartingWidth_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Turkish") << false;
    QTest::newRow("English") << true;
}

// Measures the header at the window's starting size, in each language, because the texts differ in
// length and compete for the same width.
void TestSettingsWindow::buttonStandsAtTheStartingWidth()
{
    QFETCH(bool, english);
    // The header's small buttons as they stand without the settings button.
    auto w = m_harness->window();
    if (english)
        clickLanguageSwitch(*w);
    QCOMPARE(w->size(), QSize(1200, 750));
    // Lets the events still waiting run, so the positions below are read after the layout has
    // answered the language switch.
    QTest::qWait(0);
    auto* button = w->findChild<QPushButton*>(QStringLiteral("btn_ayarlar"));
    QVERIFY(button->isVisible());
    auto* heading = w->findChild<QLabel*>(QStringLiteral("lbl_ilahiler"));
    auto* field = w->findChild<QWidget*>(QStringLiteral("search_ilahiler"));
    // The widgets may have different parents, so each rectangle is mapped to window coordinates
    // before they are compared.
    const QRect mine(button->mapTo(w.get(), QPoint()), button->size());
    const QRect headingRect(heading->mapTo(w.get(), QPoint()), heading->size());
    const QRect fieldRect(field->mapTo(w.get(), QPoint()), field->size());
    QVERIFY(!mine.intersects(headingRect));
    QVERIFY(!mine.intersects(fieldRect));
    // The heading stays centred in its panel.
    auto* panel = w->findChild<QWidget*>(QStringLiteral("sol_panel"));
    // One pixel is allowed for rounding: in a panel 300 wide, a heading filling it from 0 to 299
    // has its centre at 149, while half the panel width is 150.
    QVERIFY(qAbs(heading->geometry().center().x() - panel->width() / 2) <= 1);
    // The workspace header keeps the buttons it showed before.
    const QStringList tools{"btn_servis_kaydet", "btn_servis_ac", "btn_onizleme"};
    for (const QString& name : tools)
        QVERIFY2(w->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
    // At this width the button is expected in the English row and must be hidden in the Turkish
    // one, so both outcomes are checked.
    QCOMPARE(w->findChild<QWidget*>(QStringLiteral("btn_metin_ekle"))->isVisible(), english);
}

void TestSettingsWindow::eachSettingReachesTheFileAndTheDeck_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("slides"); // content slides, lines joined by "|"
    QTest::addColumn<QString>("deckIn");     // "desktop" or "folder"

    // Ten sung lines at four a slide give 4, 4 and 2. The cut ignores the sections: c1 shares a
    // slide with the end of the first one.
    const QStringList asToday{"a1|a2|a3|c1", "c2|b1|b2|b3", "b4|b5"};
    // No slide mixes sections now. The five lines of V2 do not fit on one slide, and they are cut
    // 3 and 2, not 4 and 1.
    QTest::newRow("keep sections together")
        << "sections"
        << "keep_sections_together" << QVariant(true)
        << QStringList{"a1|a2|a3", "c1|c2", "b1|b2|b3", "b4|b5"} << "desktop";
    QTest::newRow("lines per slide 2")
        << "lines 2"
        << "lines_per_slide" << QVariant(2)
        << QStringList{"a1|a2", "a3|c1", "c2|b1", "b2|b3", "b4|b5"} << "desktop";
    // Six lines fill the first slide across three sections, and the remaining four go on the
    // second.
    QTest::newRow("lines per slide 6")
        << "lines 6"
        << "lines_per_slide" << QVariant(6) << QStringList{"a1|a2|a3|c1|c2|b1", "b2|b3|b4|b5"}
        << "desktop";
    QTest::newRow("closing words")
        << "closing"
        << "closing_turkish_line" << QVariant(QStringLiteral("Pazar 11.00 Türkçe Ayin")) << asToday
        << "desktop";
    // "F" stands for the real folder. Qt Test calls this function before init(), so the temporary
    // home is not known yet, and the test puts the path in.
    QTest::newRow("chosen folder")
        << "folder"
        << "deck_folder" << QVariant(QStringLiteral("F")) << asToday << "folder";
    QTest::newRow("chosen folder that vanished")
        << "vanished"
        << "deck_folder" << QVariant(QStringLiteral("F")) << asToday << "desktop";
}

// Follows one setting the whole way: changed in the dialog, saved in the file, then used by the
// next deck. The dialog is closed before the deck is made, and no restart comes between.
void TestSettingsWindow::eachSettingReachesTheFileAndTheDeck()
{
    QFETCH(QString, setting);
    QFETCH(QString, member);
    QFETCH(QVariant, stored);
    QFETCH(QStringList, slides);
    QFETCH(QString, deckIn);
    const QString folder = m_harness->home() + QStringLiteral("/Sunumlar");
    QVERIFY(QDir().mkpath(folder));
    if (stored == QVariant(QStringLiteral("F")))
        stored = folder;

    auto w = m_harness->window();
    w->calisma_alanina_ekle(make_workspace_entry(EntryKind::Song, kSongTitle, kSongLyrics));
    SettingsDialog* dialog = openByKey(*w);
    QVERIFY(dialog);
    if (setting == "sections") {
        QTest::mouseClick(dialog->sectionsBox(), Qt::LeftButton);
    } else if (setting.startsWith("lines")) {
        dialog->linesBox()->setFocus();
        const int target = setting.mid(6).toInt();
        const Qt::Key key = target < 4 ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < qAbs(target - 4); ++i)
            QTest::keyClick(dialog->linesBox(), key);
        QCOMPARE(dialog->linesBox()->value(), target);
    } else if (setting == "closing") {
        QTest::keyClicks(dialog->turkishLineField(), QStringLiteral("Pazar 11.00 T"));
        // Letters the ASCII key clicks cannot send.
        dialog->turkishLineField()->insert(QStringLiteral("ürkçe Ayin"));
    } else {
        // The answer is queued before the click, because the recorder has to give it while the
        // click is still being handled. Both the "folder" and the "vanished" rows come this way.
        m_harness->dialogs.answers << folder;
        QTest::mouseClick(dialog->folderButton(), Qt::LeftButton);
        QCOMPARE(m_harness->dialogs.dialogs.size(), 1);
        QCOMPARE(m_harness->dialogs.dialogs[0].kind, QStringLiteral("folder"));
        QCOMPARE(dialog->folderLine()->text(), QDir::toNativeSeparators(folder));
    }
    // Kept in the file at once, beside the member it had.
    const QJsonObject json = m_harness->settings();
    QCOMPARE(json.value(QStringLiteral("show_tutorial")), QJsonValue(false));
    QCOMPARE(json.value(member).toVariant(), stored);
    // Two members are the old one and the changed one: saving one setting must not write the
    // defaults of the others into the file.
    QCOMPARE(json.size(), 2);
    dialog->close();

    // The folder goes after it was saved and before the deck is made, so the settings still name a
    // folder that no longer exists when sunumu_hazirla() runs.
    if (setting == "vanished")
        QVERIFY(QDir(folder).removeRecursively());
    // Drops whatever was recorded earlier, so that the count below covers only the message about
    // the deck.
    m_harness->boxes.boxes.clear();
    w->sunumu_hazirla();
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    const auto box = m_harness->boxes.boxes[0];
    QCOMPARE(box.kind, QStringLiteral("information"));
    const QString deck = deckIn == "folder" ? folder + QStringLiteral("/Pazar_Sunumu.pptx")
                                            : m_harness->desktopDeck();
    const QString success = lang(deckIn == "folder" ? "basarili_mesaj_klasor" : "basarili_mesaj",
                                 QStringLiteral("tr")) +
                            QStringLiteral("\nKonum: ") + deck;
    // When the folder is gone the deck is still made: the message is the usual success with the
    // Desktop path, then an empty line and a sentence naming the folder that could not be used.
    if (setting == "vanished")
        QCOMPARE(box.text, success + QStringLiteral("\n\n") +
                               lang("sunum_masaustune_dondu", QStringLiteral("tr"))
                                   .arg(QDir::toNativeSeparators(folder)));
    else
        QCOMPARE(box.text, success);
    // A .pptx file is a ZIP package, and those start with the letters PK. This shows that a deck
    // was written at the place the message names.
    QVERIFY(readAll(deck).startsWith("PK"));
    if (deckIn == "folder")
        QVERIFY(!QFileInfo::exists(m_harness->desktopDeck()));

    QStringList texts = slideTexts(deck);
    // One slide more than the content slides: the closing slide, which comes last.
    QCOMPARE(texts.size(), slides.size() + 1);
    for (int i = 0; i < slides.size(); ++i) {
        const QString group = QString(slides[i]).replace(u'|', u'\n');
        // The newline asks that the last line of the group be whole and that more text follow it.
        // That the cut is right also rests on the slide count and on where the next slide starts.
        QVERIFY2(texts[i].startsWith(group + u'\n'), qPrintable(texts[i]));
    }
    const QString closing = texts.last();
    // Only the Turkish line was changed, so the English one must still be the fixed text: each
    // closing field falls back on its own.
    if (setting == "closing") {
        QVERIFY2(closing.startsWith(stored.toString() + u'\n'), qPrintable(closing));
        QVERIFY(closing.contains(fixed_closing_words().englishLine));
    } else {
        QVERIFY2(closing.startsWith(fixed_closing_words().turkishLine), qPrintable(closing));
    }
    const std::vector<WorkspaceEntry> entries{
        make_workspace_entry(EntryKind::Song, kSongTitle, kSongLyrics)};
    // The plan is made from the settings read back from the file, not from the dialog, so it
    // matches the deck only if the saved file holds what the window used.
    verifyContentSlidesFit(
        deck, plan_deck(entries, m_harness->dataDir(),
                        church_settings(load_settings(m_harness->settingsFile())).deck));
    // Runs only where the outside checker is available. The checks above do not depend on it.
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY(passesPptxCheck(deck));
}

// One row breaks the rule with a control character between ordinary words, the other with one
// character more than the limit allows.
void TestSettingsWindow::closingWordsBreakingTheTextRuleAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problemKey");
    QTest::newRow("control character")
        << QStringLiteral("Pazar\aSaat 11") << QStringLiteral("metin_hata_metin_karakter");
    QTest::newRow("too long") << QString(kMaxTextEntryCharacters + 1, u'a')
                              << QStringLiteral("metin_hata_uzun");
}

void TestSettingsWindow::closingWordsBreakingTheTextRuleAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, problemKey);
    const QByteArray before = readAll(m_harness->settingsFile());
    auto w = m_harness->window();
    SettingsDialog* dialog = openByKey(*w);
    QVERIFY(dialog);
    // setText() puts in the control character and the long text in one step. It emits textChanged
    // but not textEdited, so the dialog has to react to the former.
    dialog->englishLineField()->setText(typed);
    // isVisibleTo() asks whether the line would show inside the dialog, so the answer does not
    // depend on the dialog itself being on the screen yet.
    QVERIFY(dialog->problemLine()->isVisibleTo(dialog));
    QVERIFY2(dialog->problemLine()->text().startsWith(
                 lang("ayarlar_kapanis_en", QStringLiteral("tr")) + ": "),
             qPrintable(dialog->problemLine()->text()));
    const QString words = lang(problemKey.toLatin1().constData(), QStringLiteral("tr"));
    // The message may have a place for a value, so only the words before the first percent sign
    // are compared. Without one, indexOf() gives -1 and left(-1) returns the whole text.
    QVERIFY(dialog->problemLine()->text().contains(words.left(words.indexOf(u'%'))));
    QCOMPARE(readAll(m_harness->settingsFile()), before);
    // The refused words must not be in the dialog's own settings either, or a later change to
    // another setting could save them.
    QVERIFY(dialog->settings().deck.closingWords.isEmpty());
    // Mended, the words are taken.
    dialog->englishLineField()->setText(QStringLiteral("Sunday 11 am"));
    QVERIFY(!dialog->problemLine()->isVisibleTo(dialog));
    QCOMPARE(m_harness->settings().value(QStringLiteral("closing_english_line")).toString(),
             QStringLiteral("Sunday 11 am"));
}

// Checks the preview in two ways: one that is already open must follow each change, and one opened
// afterwards must start with the changed settings.
void TestSettingsWindow::previewFollowsTheSettings()
{
    auto w = m_harness->window();
    w->calisma_alanina_ekle(make_workspace_entry(EntryKind::Song, kSongTitle, kSongLyrics));
    w->findChild<QPushButton*>(QStringLiteral("btn_onizleme"))->click();
    PreviewWindow* preview = w->previewWindow();
    QVERIFY(preview);
    // Three content slides at four lines a slide, and the closing slide. With sections kept
    // together the song takes four, which makes the 5 expected below.
    QCOMPARE(preview->slideCount(), 4);
    // The preview has the keyboard now; the button opens the settings.
    SettingsDialog* dialog = openByButton(*w);
    QVERIFY(dialog);
    QTest::mouseClick(dialog->sectionsBox(), Qt::LeftButton);
    // Polls instead of comparing once, so the preview may take the change up a little later, from
    // the event loop.
    QTRY_COMPARE(preview->slideCount(), 5);
    dialog->turkishLineField()->setText(QStringLiteral("Her Pazar 11.00"));
    QTRY_COMPARE(preview->plan().closing.paragraphs.front().text,
                 QStringLiteral("Her Pazar 11.00"));
    // A preview opened now starts with the settings.
    preview->close();
    // Waits until the window has let go of the closed preview. Otherwise the next click could meet
    // the old one, which already has the changes and would prove nothing.
    QTRY_VERIFY(!w->previewWindow());
    w->findChild<QPushButton*>(QStringLiteral("btn_onizleme"))->click();
    QCOMPARE(w->previewWindow()->slideCount(), 5);
    QCOMPARE(w->previewWindow()->plan().closing.paragraphs.front().text,
             QStringLiteral("Her Pazar 11.00"));
}

void TestSettingsWindow::startLanguage_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("starts");
    QTest::newRow("no member") << QByteArray(R"({"show_tutorial": false})") << "tr";
    QTest::newRow("Turkish, English last")
        << QByteArray(R"({"show_tutorial": false, "start_language": "turkish", )"
                      R"("last_language": "en"})")
        << "tr";
    QTest::newRow("last used, English")
        << QByteArray(R"({"show_tutorial": false, "start_language": "last_used", )"
                      R"("last_language": "en"})")
        << "en";
    QTest::newRow("last used, Turkish")
        << QByteArray(R"({"show_tutorial": false, "start_language": "last_used", )"
                      R"("last_language": "tr"})")
        << "tr";
    // With no recorded language to follow, the start falls back to Turkish.
    QTest::newRow("last used, no language")
        << QByteArray(R"({"show_tutorial": false, "start_language": "last_used"})") << "tr";
    // A number and a list where texts belong are treated like missing members: the window still
    // starts, in Turkish.
    QTest::newRow("wrong types") << QByteArray(R"({"show_tutorial": false, "start_language": 1, )"
                                               R"("last_language": ["en"]})")
                                 << "tr";
}

// Each row starts from its own file, switches the language, chooses the last used language in the
// dialog, and then starts a second window to see the choice take effect.
void TestSettingsWindow::startLanguage()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, starts);
    startWith(settings);
    auto w = m_harness->window();
    QCOMPARE(w->current_lang(), starts);
    auto* languageSwitch = w->findChild<QAbstractButton*>(QStringLiteral("lang_switch"));
    // The switch has to agree with the language shown: checked means English.
    QCOMPARE(languageSwitch->isChecked(), starts == "en");
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lbl_calisma"))->text(),
             lang("calisma_alani", starts));
    QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("btn_hazirla"))->text(),
             lang("hazirla_btn", starts));

    // A switch is recorded only when the start follows the last language.
    const bool lastUsed = church_settings(load_settings(m_harness->settingsFile())).startLanguage ==
                          StartLanguage::LastUsed;
    clickLanguageSwitch(*w);
    const QString now = w->current_lang();
    // The rows that do not follow the last language compare whole bytes, so even a save that kept
    // the same values but changed the spacing would fail.
    if (lastUsed)
        QCOMPARE(m_harness->settings().value(QStringLiteral("last_language")).toString(), now);
    else
        QCOMPARE(readAll(m_harness->settingsFile()), settings);
    // Choosing the last language records the one shown now.
    SettingsDialog* dialog = openByKey(*w);
    QVERIFY(dialog);
    QTest::mouseClick(dialog->lastUsedStartButton(), Qt::LeftButton);
    QCOMPARE(m_harness->settings().value(QStringLiteral("start_language")).toString(),
             QStringLiteral("last_used"));
    QCOMPARE(m_harness->settings().value(QStringLiteral("last_language")).toString(), now);
    dialog->close();
    // The first window goes before the second is built, so the second can learn the language only
    // from the file, as after a real restart.
    w.reset();
    QCOMPARE(m_harness->window()->current_lang(), now);
}

void TestSettingsWindow::settingsWithoutTheNewMembersChangeNothing()
{
    // Written by hand, not as the program writes it: any save would show.
    const QByteArray settings = "{ \"show_tutorial\" : false,\n  \"kendi\": [1, 2] }\n";
    startWith(settings);
    auto w = m_harness->window();
    QCOMPARE(w->current_lang(), QStringLiteral("tr"));
    const WorkspaceEntry song = make_workspace_entry(EntryKind::Song, kSongTitle, kSongLyrics);
    w->calisma_alanina_ekle(song);
    // Two switches bring Turkish back, so the deck below is made in the starting language, while
    // both switches still had a chance to save something.
    clickLanguageSwitch(*w);
    clickLanguageSwitch(*w);
    SettingsDialog* dialog = openByKey(*w);
    QVERIFY(dialog);
    dialog->close();
    w->sunumu_hazirla();
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes[0].kind, QStringLiteral("information"));
    // Adding a song, switching the language, opening and closing the dialog and making a deck must
    // each leave the file alone. A single save would lose the unusual spacing.
    QCOMPARE(readAll(m_harness->settingsFile()), settings);
    // The deck is the one the default options write, byte for byte.
    QTemporaryDir elsewhere;
    const QString expected = elsewhere.filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    // Called without deck options, so this is the default deck. Comparing bytes also requires that
    // the writer put nothing into the file that differs from run to run, such as the time or the
    // target path.
    write_service_deck({song}, m_harness->dataDir(), expected);
    QCOMPARE(readAll(m_harness->desktopDeck()), readAll(expected));
    // Destroys the window before the last comparison, so that a save made on closing would be
    // caught too.
    w.reset();
    QCOMPARE(readAll(m_harness->settingsFile()), settings);
}

// Checks that the rule in the text dialog, the row's tip, the preview and the deck all take the
// slide cut from the same settings, first with the defaults and then after a change.
void TestSettingsWindow::slideRuleAndVersesFollowTheSettings()
{
    auto w = m_harness->window();
    // Five short verses: four stand on a slide at full size.
    const WorkspaceEntry verses = make_workspace_entry(
        EntryKind::Verse, QStringLiteral("Mezmur 23:1-5"),
        QStringLiteral("1 Rab çobanımdır,\n2 eksiğim olmaz.\n3 Beni yeşil çayırlarda yatırır,\n"
                       "4 sakin suların kıyısına götürür.\n5 İçimi tazeler."));
    w->calisma_alanina_ekle(verses);
    QString rule;
    m_harness->texts.driver = [&rule](TextEntryDialog& dialog) -> std::optional<OwnText> {
        rule = dialog.ruleLine()->text();
        return std::nullopt;
    };
    // The rule is emptied first, so a dialog that fails to open gives an empty text and not the
    // rule of the call before. The driver above reads the rule and then cancels, so asking adds
    // nothing to the workspace.
    const auto ruleShown = [&] {
        rule.clear();
        // A dialog closed a moment ago gives the window back its keys.
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return QStringLiteral("<window not active>");
        QTest::keyClick(w->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        return rule;
    };
    // The row is taken once and used to the end, so the second tip check shows that an existing
    // row follows the change.
    auto* row = w->findChild<WorkspaceList*>(QStringLiteral("liste_calisma"))->entries().front();
    const auto tipShown = [&] {
        // The pointer starts in the window's corner, so that the next move really enters the row.
        // It returns there afterwards for the same reason, ready for the next call.
        QTest::mouseMove(w->windowHandle(), QPoint(2, 2));
        QTest::mouseMove(w->windowHandle(), row->mapTo(w.get(), QPoint(20, row->height() / 2)));
        ToolTip* tip = row->findChild<ToolTip*>();
        QTest::mouseMove(w->windowHandle(), QPoint(2, 2));
        return tip ? tip->text() : QStringLiteral("<no tip>");
    };
    // The groups of the plan, an empty line between two: what the tip shows.
    const auto plannedTip = [&](const DeckPlan& plan) {
        QStringList groups;
        for (const ContentSlidePlan& slide : plan.contentSlides)
            groups << slide.group.join(u'\n');
        return groups.join(QStringLiteral("\n\n"));
    };

    // The rule as it always read, and the verses four to a slide.
    QCOMPARE(ruleShown(), QStringLiteral("Bir slayta en çok dört satır sığar; [ ya da . ile "
                                         "başlayan satırlar slayta konmaz."));
    QCOMPARE(m_harness->texts.dialogs.last().cut, DeckOptions{});
    // One empty line means two groups: verses 1 to 4, then verse 5.
    QCOMPARE(tipShown().count(QStringLiteral("\n\n")), 1);

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    SettingsDialog* dialog = openByKey(*w);
    QVERIFY(dialog);
    QCOMPARE(dialog->versesBox()->accessibleName(), lang("ayarlar_ayet", QStringLiteral("tr")));
    QCOMPARE(dialog->versesBox()->value(), kDefaultVersesPerSlide);
    QCOMPARE(dialog->versesBox()->minimum(), kMinVersesPerSlide);
    QCOMPARE(dialog->versesBox()->maximum(), kMaxVersesPerSlide);
    QTest::mouseClick(dialog->sectionsBox(), Qt::LeftButton);
    // Each box needs the focus before its keys. Two Down keys take the lines from 4 to 2, and the
    // two sent to the verses box do the same there.
    dialog->linesBox()->setFocus();
    QTest::keyClick(dialog->linesBox(), Qt::Key_Down);
    QTest::keyClick(dialog->linesBox(), Qt::Key_Down);
    dialog->versesBox()->setFocus();
    QTest::keyClick(dialog->versesBox(), Qt::Key_Down);
    QTest::keyClick(dialog->versesBox(), Qt::Key_Down);
    QCOMPARE(dialog->versesBox()->value(), 2);
    const QJsonObject json = m_harness->settings();
    QCOMPARE(json.value(QStringLiteral("verses_per_slide")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("lines_per_slide")).toInt(), 2);
    dialog->close();

    // The preview, the row's tip (made before the change) and the deck
    // show the same slides: the verses two to a slide.
    w->findChild<QPushButton*>(QStringLiteral("btn_onizleme"))->click();
    PreviewWindow* preview = w->previewWindow();
    QVERIFY(preview);
    // Five verses at two a slide give 2, 2 and 1, and the closing slide makes four.
    QCOMPARE(preview->slideCount(), 3 + 1);
    QCOMPARE(tipShown(), plannedTip(preview->plan()));
    preview->close();

    // The rule follows the lines per slide and the kept sections, in both
    // languages.
    QCOMPARE(ruleShown(),
             QStringLiteral("Bir slayta en çok iki satır sığar; boş bir satır ya da [ ile "
                            "başlayan bir satır yeni slayt başlatır; [ ya da . ile başlayan "
                            "satırlar slayta konmaz."));
    clickLanguageSwitch(*w);
    QCOMPARE(ruleShown(), QStringLiteral("One slide holds up to two lines; a blank line or a line "
                                         "that starts with [ starts a new slide; lines that start "
                                         "with [ or . are left off the slides."));
    // The dialog is given the cut itself, not only a sentence about it, so the number must be the
    // changed one too.
    QCOMPARE(m_harness->texts.dialogs.last().cut.linesPerSlide, 2);
    w->sunumu_hazirla();
    const QStringList texts = slideTexts(m_harness->desktopDeck());
    QCOMPARE(texts.size(), 3 + 1);
    QVERIFY2(texts[0].startsWith(QStringLiteral("1 Rab çobanımdır,\n2 eksiğim olmaz.\n")),
             qPrintable(texts[0]));
    // The third slide holds verse 5 alone, the remainder of the cut.
    QVERIFY2(texts[2].startsWith(QStringLiteral("5 İçimi tazeler.\n")), qPrintable(texts[2]));
    verifyContentSlidesFit(
        m_harness->desktopDeck(),
        plan_deck({verses}, m_harness->dataDir(),
                  church_settings(load_settings(m_harness->settingsFile())).deck));
}

// Makes the application object and runs the slots. The class is declared in a .cpp file, so its
// generated meta-object code has to be included after it.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settings_window.moc"
