/*
 * Drives the main window with key presses, pastes and a drop, and checks what the song list, the
 * workspace, the message boxes and the settings file then hold. window() writes songs and verses
 * to disk first and builds the window on them afterwards; savedSongFoundByItsNumber builds its
 * own, to script the song editor. The harness in m_fixture is made anew before each test and
 * supplies the data folder, the settings file and the recorded boxes. The expected lists lean on
 * kSongs: a song added or renumbered there changes the rows, titles and counts in the tests.
 */
#include "library/song_index.h"
#include "search/result_button.h"
#include "search/search_field.h"
#include "search/song_editor_dialog.h"
#include "settings/settings_dialog.h"
#include "support/recording_song_dialogs.h"
#include "support/test_files.h"
#include "support/window_harness.h"
#include "widgets/scroll_list.h"
#include "window/dark_theme.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QXmlStreamWriter>

namespace {

// A song may stand in no songbook, in one or in several, with a different entry in each: Gamma is
// 12 in "Yeni" and 317 in "Eski".
struct Song {
    QString title;
    QString lyrics;
    QList<std::pair<QString, QString>> songbooks; // name, entry
};

void writeSongs(const QString& dataDir, const QList<Song>& songs)
{
    QDir(dataDir).mkpath(QStringLiteral("ilahiler"));
    int number = 0;
    for (const Song& song : songs) {
        QFile file(QStringLiteral("%1/ilahiler/%2.xml").arg(dataDir).arg(number++));
        // Inside a helper QVERIFY returns from the helper alone: the failure is recorded, but the
        // caller goes on with the songs written so far.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QXmlStreamWriter xml(&file);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("song"));
        xml.writeTextElement(QStringLiteral("title"), song.title);
        for (const auto& [name, entry] : song.songbooks) {
            // The attributes must follow directly, while the empty element's tag is still open. A
            // song without songbooks writes no such element.
            xml.writeEmptyElement(QStringLiteral("songbook"));
            xml.writeAttribute(QStringLiteral("name"), name);
            xml.writeAttribute(QStringLiteral("entry"), entry);
        }
        xml.writeTextElement(QStringLiteral("lyrics"), song.lyrics);
        xml.writeEndDocument();
    }
}

// Verses 16 and 17 are both needed: pastedListIsOneStep asks for Yuhanna 3:16-17 and expects one
// entry.
void writeVerses(const QString& dataDir)
{
    const QJsonArray verses{
        QJsonObject{{"kitap", "Yuhanna"}, {"bolum", 3}, {"ayet", 16}, {"metin", "Tanrı sevdi"}},
        QJsonObject{{"kitap", "Yuhanna"}, {"bolum", 3}, {"ayet", 17}, {"metin", "Oğlu'nu"}}};
    QFile file(QDir(dataDir).filePath(QStringLiteral("kutsal_kitap.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(verses).toJson());
}

// A hymnal "Yeni" of three songs, "Eski" with one, and songs whose title or
// lyrics hold the numbers as text.
const QList<Song> kSongs{
    {"12 Havari", "On iki havari", {}},
    {"Alfa", "Mezmur 317 der ki", {}},
    {"Büyüksün Rab", "Büyüksün Rab sen", {{"Yeni", "317"}}},
    {"Delta", "Satır 12a", {{"Eski", "12"}}},
    {"Gamma", "Gamma sözleri", {{"Yeni", "12"}, {"Eski", "317"}}},
    {"Işık", "Işık geldi", {{"Yeni", "5"}}},
};

// Gives the rows in the order of the list. Callers use the pointers unchecked, so every row must
// be a ResultButton: for another widget the cast gives null.
QList<ResultButton*> songResults(const SunumUygulamasi& w)
{
    QList<ResultButton*> buttons;
    for (QWidget* row : w.findChild<ScrollList*>(QStringLiteral("liste_ilahiler"))->rows())
        buttons << qobject_cast<ResultButton*>(row);
    return buttons;
}

// The row's whole text, with the hymn number in front where there is one, as in "317. Büyüksün
// Rab". Tests that check only which songs are listed read title() instead, which leaves the number
// out.
QStringList rowTexts(const SunumUygulamasi& w)
{
    QStringList texts;
    for (const ResultButton* button : songResults(w))
        texts << button->text();
    return texts;
}

QStringList workspaceTitles(const SunumUygulamasi& w)
{
    QStringList titles;
    for (const WorkspaceEntry& entry : w.workspace())
        titles << entry.title;
    return titles;
}

SearchField* songField(const SunumUygulamasi& w)
{
    return w.findChild<SearchField*>(QStringLiteral("search_ilahiler"));
}

SearchField* verseField(const SunumUygulamasi& w)
{
    return w.findChild<SearchField*>(QStringLiteral("search_ayetler"));
}

// Clears the field by keys rather than by setText, so it gets the events a user would cause; in an
// empty field Backspace changes nothing. Tests read the rows right after this returns, with no
// wait of their own.
void typeInto(SearchField* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

} // namespace

// Hymn numbers and pasted lists through the real window: a typed number
// lists its song first, with the number in the row, and Enter adds it;
// other text searches as before; the settings choose the hymnal among
// several; a list pasted into either field adds its lines as one step and
// names the lines not found.
class TestHymnNumbersWindow final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void numberListedFirst_data();
    void numberListedFirst();
    void rowsShowTheNumber();
    void enterAddsTheNumberedSong();
    void badNumbersSearchAsText_data();
    void badNumbersSearchAsText();
    void mainHymnalFromTheSettings();
    void settingsOfferTheHymnalsOnlyWhenSeveral();
    void pastedListIsOneStep_data();
    void pastedListIsOneStep();
    void contextMenuPasteAndDropTakeTheList();
    void everyLineFoundSaysSoUnderTheHeader();
    void fiveThousandLinesAreBoundedAndSaid();
    void singleLinePastesAsToday();
    void savedSongFoundByItsNumber();

private:
    // Replaced by init(), and within a test that needs other settings or a second window. A window
    // must be gone before its harness is, since it works with the harness's boxes and files; tests
    // see to that by holding the window in a local variable.
    std::unique_ptr<WindowHarness> m_fixture;
    std::unique_ptr<SunumUygulamasi> window(const QList<Song>& songs = kSongs);
};

void TestHymnNumbersWindow::initTestCase()
{
    // Set on the application once, before the first window is made.
    apply_dark_theme(*qApp);
}

void TestHymnNumbersWindow::init()
{
    // With a new harness a test starts with no recorded boxes and with settings no earlier test
    // has changed.
    m_fixture = std::make_unique<WindowHarness>();
}

std::unique_ptr<SunumUygulamasi> TestHymnNumbersWindow::window(const QList<Song>& songs)
{
    writeSongs(m_fixture->dataDir(), songs);
    writeVerses(m_fixture->dataDir());
    auto w = m_fixture->makeWindow();
    w->show();
    // A warning and not QVERIFY, whose bare return does not compile in a function that returns a
    // value. The test goes on, and its own checks decide.
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("the window was not exposed");
    return w;
}

void TestHymnNumbersWindow::numberListedFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("titles");
    // Büyüksün Rab is 317 in "Yeni"; Alfa follows for the 317 in its lyrics. Gamma is 317 too, but
    // in "Eski", and stays out.
    QTest::newRow("the number, then the text search")
        << "317" << QStringList{"Büyüksün Rab", "Alfa"};
    // Gamma is number 12 in "Yeni"; 12 Havari has the digits in its title and Delta in its lyrics,
    // as 12a. Delta's own number 12 belongs to "Eski" and does not move it up.
    QTest::newRow("the number before a title holding it")
        << "12" << QStringList{"Gamma", "12 Havari", "Delta"};
    // Read as a number, " 05 " is 5, the entry of Işık. No title or lyrics hold 05, so nothing
    // follows it.
    QTest::newRow("spaces and a leading zero") << " 05 " << QStringList{"Işık"};
}

void TestHymnNumbersWindow::numberListedFirst()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, titles);
    auto w = window();
    typeInto(songField(*w), typed);
    QStringList shown;
    for (const ResultButton* button : songResults(*w))
        shown << button->title();
    QCOMPARE(shown, titles);
}

void TestHymnNumbersWindow::rowsShowTheNumber()
{
    // "Yeni" is the main hymnal (three songs against two): its numbers are
    // shown; "Eski"'s are not, and the entry keeps the title alone.
    auto w = window();
    QCOMPARE(rowTexts(*w), (QStringList{"12 Havari", "Alfa", "317. Büyüksün Rab", "Delta",
                                        "12. Gamma", "5. I\u015F\u0131k"}));
    typeInto(songField(*w), QStringLiteral("317"));
    QCOMPARE(rowTexts(*w), (QStringList{"317. Büyüksün Rab", "Alfa"}));
    QCOMPARE(songResults(*w).first()->entry().title, QStringLiteral("Büyüksün Rab"));
    QCOMPARE(songResults(*w).first()->entry().label, song_label_prefix() + "Büyüksün Rab");
}

void TestHymnNumbersWindow::enterAddsTheNumberedSong()
{
    // "12 Havari" begins with the typed text, which alone would make it
    // Enter's choice; the number comes first.
    auto w = window();
    typeInto(songField(*w), QStringLiteral("12"));
    QTest::keyClick(songField(*w), Qt::Key_Return);
    QCOMPARE(workspaceTitles(*w), QStringList{"Gamma"});
    QCOMPARE(w->workspace().front().text, QStringLiteral("Gamma sözleri"));
    // The typed text is left selected after Enter, so that the next typing replaces it.
    QCOMPARE(songField(*w)->selectedText(), QStringLiteral("12"));
    // A number no song has: Enter goes by the titles as before.
    typeInto(songField(*w), QStringLiteral("Alf"));
    QTest::keyClick(songField(*w), Qt::Key_Return);
    QCOMPARE(workspaceTitles(*w), (QStringList{"Gamma", "Alfa"}));
}

void TestHymnNumbersWindow::badNumbersSearchAsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-3";
    // 99999999999 is above 2147483647, the largest 32-bit int, so this row covers digits that such
    // a number cannot hold.
    QTest::newRow("eleven digits") << "99999999999";
    QTest::newRow("a letter after") << "12a";
    QTest::newRow("another hymnal's number") << "7";
}

void TestHymnNumbersWindow::badNumbersSearchAsText()
{
    QFETCH(QString, typed);
    auto w = window();
    typeInto(songField(*w), typed);
    // Exactly what the text search alone finds, with no number hit.
    QStringList expected;
    // The expectation comes from a new SongIndex over the window's own songs, so its positions and
    // their order fit the list being checked.
    for (const std::size_t i : SongIndex(w->ilahi_verisi()).find(typed))
        expected << w->ilahi_verisi()[i].title;
    QStringList shown;
    for (const ResultButton* button : songResults(*w))
        shown << button->title();
    QCOMPARE(shown, expected);
    // Delta's lyrics hold 12a. Were the letter ignored, Gamma would be listed first as number 12.
    if (typed == QLatin1String("12a"))
        QCOMPARE(shown, QStringList{"Delta"});
    QTest::keyClick(songField(*w), Qt::Key_Return);
    // Enter adds the first hit, or nothing when there is none. first(1) needs at least one
    // element, hence the check for an empty list.
    QCOMPARE(workspaceTitles(*w), expected.isEmpty() ? QStringList() : expected.first(1));
}

void TestHymnNumbersWindow::mainHymnalFromTheSettings()
{
    // Takes the place of the harness from init(), so that the setting is there before the window
    // is built.
    m_fixture = std::make_unique<WindowHarness>(
        WindowHarness::Data::Folder, R"({"show_tutorial": false, "main_hymnal": "Eski"})");
    auto w = window();
    typeInto(songField(*w), QStringLiteral("317"));
    // In "Eski" 317 is Gamma; Büyüksün Rab has that number only in "Yeni" and drops out, while
    // Alfa is still found by its lyrics. In the same way 12 now gives Delta, and Gamma is missing.
    QCOMPARE(rowTexts(*w), (QStringList{"317. Gamma", "Alfa"}));
    typeInto(songField(*w), QStringLiteral("12"));
    QCOMPARE(rowTexts(*w), (QStringList{"12. Delta", "12 Havari"}));
}

void TestHymnNumbersWindow::settingsOfferTheHymnalsOnlyWhenSeveral()
{
    {
        // One hymnal: nothing to choose.
        auto w = window({{"Büyüksün Rab", "söz", {{"Yeni", "317"}}}, {"Alfa", "söz", {}}});
        QTest::keyClick(w->windowHandle(), Qt::Key_Comma, Qt::ControlModifier);
        auto* dialog = w->findChild<SettingsDialog*>();
        QVERIFY(dialog);
        QVERIFY(!dialog->hymnalBox());
        QVERIFY(!dialog->findChild<QComboBox*>(QStringLiteral("ayarlar_ana_kitap")));
        dialog->close();
    }
    // The block above has ended the first window's life, so the harness it was built on can be
    // replaced. The next window gets kSongs, which name two hymnals.
    m_fixture = std::make_unique<WindowHarness>();
    auto w = window();
    QTest::keyClick(w->windowHandle(), Qt::Key_Comma, Qt::ControlModifier);
    auto* dialog = w->findChild<SettingsDialog*>();
    QVERIFY(dialog);
    QComboBox* box = dialog->hymnalBox();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->accessibleName().isEmpty());
    QCOMPARE(box->count(), 2);
    // "Yeni" is preselected as the hymnal with more songs, three against two, and not because it
    // was stored: the check that follows finds no main_hymnal in the file.
    QCOMPARE(box->currentText(), QStringLiteral("Yeni"));
    // Opening changed nothing in settings.json.
    QVERIFY(!QJsonDocument::fromJson(readAll(m_fixture->settingsFile()))
                 .object()
                 .contains("main_hymnal"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up); // "Eski", first in code-point order
    QCOMPARE(box->currentText(), QStringLiteral("Eski"));
    // The choice is written on the change itself, while the dialog is still open.
    QCOMPARE(QJsonDocument::fromJson(readAll(m_fixture->settingsFile()))
                 .object()
                 .value("main_hymnal")
                 .toString(),
             QStringLiteral("Eski"));
    // The song list shows the other hymnal's numbers at once.
    QCOMPARE(rowTexts(*w).mid(2, 3), (QStringList{"Büyüksün Rab", "12. Delta", "317. Gamma"}));
    dialog->close();
    typeInto(songField(*w), QStringLiteral("317"));
    QCOMPARE(rowTexts(*w).first(), QStringLiteral("317. Gamma"));
}

void TestHymnNumbersWindow::pastedListIsOneStep_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::newRow("song field") << "search_ilahiler";
    QTest::newRow("verse field") << "search_ayetler";
}

void TestHymnNumbersWindow::pastedListIsOneStep()
{
    QFETCH(QString, fieldName);
    auto w = window();
    auto* field = w->findChild<SearchField*>(fieldName);
    // Seven of these lines hold text; the blank one and the break at the end are not counted. 317
    // goes by its number, "- ışık" finds Işık despite the dash and the small letter, and the verse
    // range makes one entry. Hoş geldiniz, 0 and Duyurular are not found, which leaves 4 of 7.
    QApplication::clipboard()->setText(QStringLiteral(
        "Alfa\r\n317\r\n\r\nHoş geldiniz\r\nYuhanna 3:16-17\r\n- ışık\r\n0\r\nDuyurular\r\n"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // The lines went to the workspace, not into the field.
    QCOMPARE(field->text(), QString());
    QCOMPARE(workspaceTitles(*w), (QStringList{"Alfa", "Büyüksün Rab", "Yuhanna 3:16-17", "Işık"}));
    QCOMPARE(w->workspace()[2].kind, EntryKind::Verse);
    // Four entries but a single step: the history counts the paste, not its lines.
    QCOMPARE(w->history().undoSteps(), std::size_t(1));
    QCOMPARE(m_fixture->boxes.boxes.size(), 1);
    const RecordingMessageBoxes::Box& box = m_fixture->boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("information"));
    QCOMPARE(box.title, QStringLiteral("Yapıştırılan liste"));
    QCOMPARE(box.text, QStringLiteral("7 satırdan 4 tanesi çalışma alanına eklendi.\n\n"
                                      "Bulunamayan satırlar:\n\u2022 Hoş geldiniz\n\u2022 0\n"
                                      "\u2022 Duyurular"));
    // One undo takes the whole list back.
    QTest::keyClick(w->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->workspace().empty());
    QTest::keyClick(w->windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    // Redo brings back all four entries and the one undo step. The second paste then makes eight
    // entries and two steps, so the same list may be added twice.
    QCOMPARE(w->workspace().size(), std::size_t(4));
    // Shift+Insert pastes the same way.
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(w->workspace().size(), std::size_t(8));
    QCOMPARE(w->history().undoSteps(), std::size_t(2));
}

void TestHymnNumbersWindow::contextMenuPasteAndDropTakeTheList()
{
    auto w = window();
    SearchField* field = songField(*w);
    QApplication::clipboard()->setText(QStringLiteral("317\n12"));
    // The menu has to open without blocking: sendEvent returns first, and the wait below picks the
    // menu up as the active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* paste = nullptr;
    // Taken from Qt's own translation, so the comparison holds in whatever language is installed.
    // An action's text may carry its shortcut after a tab, which is cut off before comparing.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == pasteText)
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    // trigger() runs the action but leaves the popup open, so it is closed here before the drop.
    menu->close();
    QCOMPARE(field->text(), QString());
    QCOMPARE(workspaceTitles(*w), (QStringList{"Büyüksün Rab", "Gamma"}));

    // Dropped text of several lines goes the same way.
    QMimeData dropped;
    dropped.setText(QStringLiteral("Alfa\nDelta"));
    // The event keeps only a pointer to dropped, which must therefore live until the event has
    // been handled.
    QDropEvent drop(QPointF(field->rect().center()), Qt::CopyAction, &dropped, Qt::LeftButton,
                    Qt::NoModifier);
    // Straight to the field: the application delivers a drop only inside a
    // drag it runs itself.
    static_cast<QObject*>(field)->event(&drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(field->text(), QString());
    QCOMPARE(workspaceTitles(*w), (QStringList{"Büyüksün Rab", "Gamma", "Alfa", "Delta"}));
}

void TestHymnNumbersWindow::everyLineFoundSaysSoUnderTheHeader()
{
    auto w = window();
    QApplication::clipboard()->setText(QStringLiteral("Büyüksün Rab\nYuhanna 3:16\n"));
    verseField(*w)->setFocus();
    QTest::keyClick(verseField(*w), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(workspaceTitles(*w), (QStringList{"Büyüksün Rab", "Yuhanna 3:16"}));
    // With no line missing, the summary goes to the label and no box opens. The break after the
    // last line adds nothing to the count of two.
    QVERIFY(m_fixture->boxes.boxes.isEmpty());
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lbl_not"))->text(),
             QStringLiteral("2 satırdan 2 tanesi çalışma alanına eklendi."));
}

void TestHymnNumbersWindow::fiveThousandLinesAreBoundedAndSaid()
{
    auto w = window();
    QString text;
    // The lines alternate, starting with Yok, so the first 200 hold 100 of each kind.
    for (int i = 0; i < 5000; ++i)
        text += i % 2 ? QStringLiteral("317\n") : QStringLiteral("Yok\n");
    QApplication::clipboard()->setText(text);
    songField(*w)->setFocus();
    QTest::keyClick(songField(*w), Qt::Key_V, Qt::ControlModifier);
    // Repeated lines are not merged: the song with number 317 is added 100 times.
    QCOMPARE(w->workspace().size(), std::size_t(100));
    QCOMPARE(w->history().undoSteps(), std::size_t(1));
    QCOMPARE(m_fixture->boxes.boxes.size(), 1);
    const QStringList lines = m_fixture->boxes.boxes.first().text.split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("200 satırdan 100 tanesi çalışma alanına eklendi."));
    // Of the 100 lines not found 20 are named and the other 80 only counted. The 4800 in the last
    // line are the 5000 pasted less the 200 taken.
    QCOMPARE(lines.count(QStringLiteral("\u2022 Yok")), 20);
    QVERIFY(lines.contains(QStringLiteral("... ve 80 satır daha")));
    QCOMPARE(lines.last(),
             QStringLiteral("Yalnız ilk 200 satır alındı; kalan 4800 satır alınmadı."));
}

void TestHymnNumbersWindow::singleLinePastesAsToday()
{
    auto w = window();
    SearchField* field = songField(*w);
    QApplication::clipboard()->setText(QStringLiteral("Büyüksün Rab\n"));
    // What a plain line edit makes of the same paste.
    QLineEdit plain;
    // A plain QLineEdit shows what Qt makes of the closing line break, so the test need not spell
    // that out. The startsWith check further down rules out two empty fields comparing equal.
    plain.paste();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), plain.text());
    QVERIFY(field->text().startsWith(QStringLiteral("Büyüksün Rab")));
    QVERIFY(w->workspace().empty());
    QVERIFY(m_fixture->boxes.boxes.isEmpty());
}

void TestHymnNumbersWindow::savedSongFoundByItsNumber()
{
    // A number typed in the song editor for a new song is the main
    // hymnal's: the number search finds it at once.
    writeSongs(m_fixture->dataDir(), kSongs);
    // Declared before the window and so destroyed after it: the context holds only its address.
    RecordingSongDialogs dialogs;
    // Built by hand because window() has no way to pass dialogs in. The base is the folder of the
    // harness's settings file, so the window finds the songs just written.
    ShellContext context{AppPaths::fromBase(QFileInfo(m_fixture->settingsFile()).path()),
                         &m_fixture->boxes, [](const QUrl&) {}};
    context.songDialogs = &dialogs;
    SunumUygulamasi w(context);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Set before Ctrl+N, which opens the dialog: the function fills it in and saves it, and the
    // checks follow the key press without a wait.
    dialogs.driver = [](SongEditorDialog& dialog) {
        dialog.titleField()->setText(QStringLiteral("Ana Şarkı"));
        dialog.lyricsField()->setPlainText(QStringLiteral("Bir satır\nİki satır"));
        dialog.hymnNumberField()->setText(QStringLiteral("999"));
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    };
    QTest::keyClick(w.windowHandle(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(dialogs.opened.size(), 1);
    // The editor starts out with the main hymnal's name, so the driver types only the number and
    // the saved file pairs 999 with "Yeni".
    QCOMPARE(dialogs.opened[0].start.hymnalName, QStringLiteral("Yeni"));
    QVERIFY(readAll(m_fixture->dataDir() + QStringLiteral("/ilahiler/Ana Şarkı.xml"))
                .contains("<songbook name=\"Yeni\" entry=\"999\"/>"));
    typeInto(songField(w), QStringLiteral("999"));
    QCOMPARE(rowTexts(w), QStringList{"999. Ana Şarkı"});
    QTest::keyClick(songField(w), Qt::Key_Return);
    QCOMPARE(workspaceTitles(w), QStringList{"Ana Şarkı"});
    // The songs after it moved one place on; their numbers still find them.
    typeInto(songField(w), QStringLiteral("5"));
    // Ana Şarkı comes between Alfa and Büyüksün Rab, which moves Işık from position 5 to 6. A
    // number search still holding the old positions would give Gamma here.
    QCOMPARE(rowTexts(w).first(), QStringLiteral("5. I\u015F\u0131k"));
    typeInto(songField(w), QStringLiteral("317"));
    QCOMPARE(rowTexts(w), (QStringList{"317. Büyüksün Rab", "Alfa"}));
}

QTEST_MAIN(TestHymnNumbersWindow)
#include "tst_hymn_numbers_window.moc"
