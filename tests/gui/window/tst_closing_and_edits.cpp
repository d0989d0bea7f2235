// What keeps a Sunday morning's work, through the real window: the
// question before closing with unsaved work, the deck on the desktop the
// operator has (the XDG user folders), this service's own edit of a song or
// verse and its undo, the line that names what the slides leave out of a
// typed text, tips on workspace rows, and a second Korivel saying so.
#include "deck/slide_tip.h"
#include "guidance/tool_tip.h"
#include "seams/message_boxes.h"
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_text_dialogs.h"
#include "support/song_files.h"
#include "support/test_files.h"
#include "support/window_harness.h"
#include "widgets/fading_note.h"
#include "window/sunum_uygulamasi.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Entries = std::vector<WorkspaceEntry>;
using CloseAnswer = MessageBoxes::CloseAnswer;
// Lets the enum be the type of a test data column, for addColumn and QFETCH in
// closeQuestionAnswers.
Q_DECLARE_METATYPE(MessageBoxes::CloseAnswer)

namespace {

const QString kTitle = QStringLiteral("Swing Low");
// Two of the four lines are not shown on slides: the part's name in brackets and the chord line
// that starts with a dot. The tips and the hidden-lines check rely on both.
const QString kLyricsA =
    QStringLiteral("[V1]\nSwing low, sweet chariot\n.G C D\nComing for to carry me home");
// Same title as the first song, other words. The "//" is dropped from the slides while the line
// itself stays.
const QString kLyricsB = QStringLiteral("Swing low // sweet chariot\nComing home");
// 144 characters, so that a tip of at most 60 a line needs three lines or more.
const QString kVerse =
    QStringLiteral("Çünkü Tanrı dünyayı o kadar çok sevdi ki, biricik Oğlu'nu verdi. Öyle ki, "
                   "O'na iman edenlerin hiçbiri mahvolmasın, hepsi sonsuz yaşama kavuşsun.");

QString lang(const QString& key, const QString& language = QStringLiteral("tr"))
{
    return make_lang_data().value(language).value(key);
}

// Boxes as an operator answers them: every box is recorded; the close
// question is answered as told and notes whether the recovery file still
// stood while it was asked.
class ClosingBoxes final : public MessageBoxes {
public:
    struct Box {
        QString kind;
        QString title;
        QString text;
    };

    void warning(QWidget*, const QString& title, const QString& text) override
    {
        boxes << Box{QStringLiteral("warning"), title, text};
    }
    void information(QWidget*, const QString& title, const QString& text) override
    {
        boxes << Box{QStringLiteral("information"), title, text};
    }
    void error(QWidget*, const QString& title, const QString& text) override
    {
        boxes << Box{QStringLiteral("error"), title, text};
    }
    // The button texts are not recorded; tests see title and text and set the answer beforehand
    // through yes.
    bool question(QWidget*, const QString& title, const QString& text, const QString&,
                  const QString&) override
    {
        boxes << Box{QStringLiteral("question"), title, text};
        return yes;
    }
    // Close questions go to lists of their own, so that tests can count the other boxes without
    // them. The button texts are kept in the order save, discard, cancel.
    CloseAnswer askBeforeClose(QWidget*, const QString& title, const QString& text,
                               const CloseButtons& buttons) override
    {
        closeQuestions << Box{QStringLiteral("close"), title, text};
        closeButtons << QStringList{buttons.save, buttons.discard, buttons.cancel};
        // Looked up at this moment, since after close() returns the file may be gone and a test
        // could no longer tell whether it went before or after the answer. With no path set it
        // notes false.
        recoveryAtQuestion << (!recoveryFile.isEmpty() && QFileInfo::exists(recoveryFile));
        return closeAnswer;
    }

    QList<Box> boxes;
    QList<Box> closeQuestions;
    QList<QStringList> closeButtons;
    QList<bool> recoveryAtQuestion;
    bool yes = true;
    // Cancel by default: a question that a test did not expect keeps the window open, and its
    // QVERIFY(w->close()) fails.
    CloseAnswer closeAnswer = CloseAnswer::Cancel;
    QString recoveryFile; // looked at when the close question is asked
};

// A base folder (two songs of one title from two files, one verse), a home
// with a Desktop, and the seams.
class Harness : public WindowHarnessOf<ClosingBoxes> {
public:
    // The folder is filled before a window is made, so the window finds the songs and the verse
    // when it loads its data.
    Harness()
    {
        addSong(QStringLiteral("a.xml"), kTitle, kLyricsA);
        addSong(QStringLiteral("b.xml"), kTitle, kLyricsB);
        writeVerses(QJsonArray{
            QJsonObject{{"kitap", "Yuhanna"}, {"bolum", 3}, {"ayet", 16}, {"metin", kVerse}}});
    }

    // The boxes learn the window's recovery file, to tell whether it stood
    // when the close question came.
    std::unique_ptr<SunumUygulamasi> window()
    {
        auto w = WindowHarnessOf::window();
        // One path is kept, that of the window made last. A test with two windows that cares about
        // the first one's file has to set it again.
        boxes.recoveryFile = w->recoveryFile();
        return w;
    }
};

// Title and words equal those in a.xml, which is how the window can tell the file an entry came
// from; an entry with other words has no file.
WorkspaceEntry songA()
{
    return make_workspace_entry(EntryKind::Song, kTitle, kLyricsA);
}

WorkspaceEntry songB()
{
    return make_workspace_entry(EntryKind::Song, kTitle, kLyricsB);
}

WorkspaceEntry verse()
{
    return make_workspace_entry(EntryKind::Verse, QStringLiteral("Yuhanna 3:16"), kVerse);
}

// Gives the rows as they are now. Tests ask again after a change to the workspace and do not hold
// on to the pointers, as a row may be replaced.
QList<CalismaOgesi*> rows(const SunumUygulamasi& w)
{
    return w.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"))->entries();
}

// A row added a moment ago is shown from the event loop; then it takes the keys.
bool focusRow(const SunumUygulamasi& w, int index)
{
    // The size is checked before the index is used, because the row may not be there yet on the
    // first rounds of the wait.
    if (!QTest::qWaitFor([&] { return rows(w).size() > index && rows(w)[index]->isVisible(); }))
        return false;
    rows(w)[index]->setFocus();
    return rows(w)[index]->hasFocus();
}

void key(SunumUygulamasi& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w.windowHandle(), k, m);
}

// Sends the text straight to the widget, one code point an event. Going through UCS-4 keeps a
// character outside the basic plane in one piece, where single UTF-16 units would split it. The
// key code is unknown because the text alone matters.
void typeInto(QWidget* target, const QString& text)
{
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromUcs4(&c, 1), {});
}

void switchToEnglish(SunumUygulamasi& w)
{
    QTest::mouseClick(w.findChild<QAbstractButton*>(QStringLiteral("lang_switch")), Qt::LeftButton);
}

// Every file below folder with its bytes, to see that nothing was written.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Keyed by full path and sorted, so two snapshots compare equal whatever order the folder is
    // read in. A new, missing or changed file makes them differ; an empty folder does not show.
    QMap<QString, QByteArray> files;
    // Hidden files count too, so a dot file left behind in the folder would be noticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readAll(path));
    }
    return files;
}

// Without an interface a text comes back that matches no expected one, so the test fails with a
// readable value and does not crash on null.
QString accessible(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

} // namespace

class TestClosingAndEdits final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Closing with unsaved work.
    void noQuestionWhenNothingWouldBeLost_data();
    void noQuestionWhenNothingWouldBeLost();
    void recoveredWorkIsAskedFor();
    void aNewTranslationChoiceIsAskedFor();
    void closeQuestionAnswers_data();
    void closeQuestionAnswers();

    // The deck's folder.
    void deckGoesToTheDesktopTheOperatorHas_data();
    void deckGoesToTheDesktopTheOperatorHas();
    void secondWindowSaysItReplacedTheOthersDeck();

    // Own edits of songs and verses, and what the slides leave out.
    void songAndVerseRowsAreEditedForThisService();
    void editKeepsTheTextEntryRules();
    void hiddenLinesAreNamedWhileTyping_data();
    void hiddenLinesAreNamedWhileTyping();

    // Row tips and a second Korivel.
    void rowTipsShowTheSlidesTextAndTheFile();
    void secondKorivelSaysSo();

private:
    std::unique_ptr<Harness> m_harness;
    QByteArray m_oldHome;
    QByteArray m_oldConfigHome;
    // qgetenv gives an empty array both for a variable that is empty and for one that is not set,
    // so this flag tells cleanup which of the two to bring back.
    bool m_hadConfigHome = false;
};

void TestClosingAndEdits::init()
{
    // The harness comes first, as its home folder is what HOME is pointed at below.
    m_harness = std::make_unique<Harness>();
    m_oldHome = qgetenv("HOME");
    m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", m_harness->home().toUtf8());
    // The tester's own user folders file is never read.
    qunsetenv("XDG_CONFIG_HOME");
}

void TestClosingAndEdits::cleanup()
{
    // The harness is taken down while HOME still points into its folder; the tester's own values
    // come back after that.
    m_harness.reset();
    qputenv("HOME", m_oldHome);
    if (m_hadConfigHome)
        qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

// --- Closing -------------------------------------------------------------------

void TestClosingAndEdits::noQuestionWhenNothingWouldBeLost_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("empty workspace") << "empty";
    QTest::newRow("emptied again") << "emptied";
    QTest::newRow("just saved") << "saved";
    QTest::newRow("just opened") << "opened";
    QTest::newRow("changed and changed back") << "changed back";
}

// Five ways to a workspace that needs no saving. In each the window must close without a question
// and take its recovery file with it.
void TestClosingAndEdits::noQuestionWhenNothingWouldBeLost()
{
    QFETCH(QString, how);
    const QString service = m_harness->home() + QStringLiteral("/Pazar.korivel");
    // The file has to be there before Ctrl+O is pressed in the window; its answer is queued
    // further down.
    if (how == "opened")
        QVERIFY(!write_service_file(service, {songA(), verse()}).failed());
    auto w = m_harness->window();
    if (how == "emptied") {
        w->calisma_alanina_ekle(songA());
        w->workspaceModel().remove(0);
    } else if (how == "saved" || how == "changed back") {
        w->calisma_alanina_ekle(songA());
        m_harness->dialogs.answers << service;
        key(*w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(service));
        if (how == "changed back") {
            w->calisma_alanina_ekle(verse());
            // The undo brings the workspace back to what the file holds. That no question follows
            // shows that the contents are what counts, not that something was changed since the
            // save.
            key(*w, Qt::Key_Z, Qt::ControlModifier);
        }
    } else if (how == "opened") {
        m_harness->dialogs.answers << service;
        key(*w, Qt::Key_O, Qt::ControlModifier);
    }
    const QString recovery = w->recoveryFile();
    // A workspace that was emptied again still has its recovery file at this point; just the one
    // that was not touched may be without.
    QVERIFY(QFileInfo::exists(recovery) || how == "empty");

    // The default answer is Cancel, so a question asked by mistake would already make close()
    // return false here.
    QVERIFY(w->close());
    QVERIFY(m_harness->boxes.closeQuestions.isEmpty());
    QVERIFY(!w->isVisible());
    QVERIFY(!QFileInfo::exists(recovery));
}

// Entries brought back after a crash are in no service file: the recovery
// file is their only copy, so closing asks, and the file stays until the
// question is answered.
void TestClosingAndEdits::recoveredWorkIsAskedFor()
{
    // Written before the window is made and at the path worked out from its settings file, as a
    // run that ended without closing would have left it.
    QVERIFY(!write_recovery_file(recovery_file_path(m_harness->settingsFile()),
                                 Entries{songA(), verse()})
                 .failed());
    auto w = m_harness->window();
    // The entries are waited for, since they need not be in the workspace the moment the window is
    // there.
    QTRY_COMPARE(w->workspace().size(), std::size_t(2));
    const QString recovery = w->recoveryFile();
    m_harness->boxes.recoveryFile = recovery;
    m_harness->boxes.closeAnswer = CloseAnswer::Cancel;
    QVERIFY(!w->close());
    QCOMPARE(m_harness->boxes.closeQuestions.size(), 1);
    QCOMPARE(m_harness->boxes.recoveryAtQuestion, QList<bool>{true});
    QVERIFY(QFileInfo::exists(recovery));
    QCOMPARE(w->workspace().size(), std::size_t(2));
}

// The service file keeps its translations beside the entries: a choice
// made after the save is work that closing would lose.
void TestClosingAndEdits::aNewTranslationChoiceIsAskedFor()
{
    const QString service = m_harness->home() + QStringLiteral("/Pazar.korivel");
    auto w = m_harness->window();
    w->calisma_alanina_ekle(songA());
    m_harness->dialogs.answers << service;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(service));
    // No entry changes here. The workspace still equals the saved one, so the question can come
    // from the translations alone.
    w->workspaceModel().setTranslations(QStringLiteral("both"));
    m_harness->boxes.closeAnswer = CloseAnswer::Cancel;
    QVERIFY(!w->close());
    QCOMPARE(m_harness->boxes.closeQuestions.size(), 1);
}

void TestClosingAndEdits::closeQuestionAnswers_data()
{
    // One row for each way to answer. The last column is what close() must return: true for a save
    // that works and for closing without saving, false for the rest.
    QTest::addColumn<CloseAnswer>("answer");
    QTest::addColumn<QString>("saveTo"); // the save dialog's answer: "" cancels
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("closes");

    QTest::newRow("save") << CloseAnswer::Save << "Pazar.korivel" << false << true;
    QTest::newRow("save, in English") << CloseAnswer::Save << "Pazar.korivel" << true << true;
    QTest::newRow("save, dialog cancelled") << CloseAnswer::Save << "" << false << false;
    QTest::newRow("save to a folder that is not there")
        << CloseAnswer::Save << "yok/Pazar.korivel" << false << false;
    // klasor is a folder that the test makes, so the path exists but cannot be written as a file.
    QTest::newRow("save over a folder") << CloseAnswer::Save << "klasor" << false << false;
    QTest::newRow("close without saving") << CloseAnswer::Discard << "" << false << true;
    QTest::newRow("cancel") << CloseAnswer::Cancel << "" << false << false;
    QTest::newRow("cancel, in English") << CloseAnswer::Cancel << "" << true << false;
}

void TestClosingAndEdits::closeQuestionAnswers()
{
    QFETCH(CloseAnswer, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, english);
    QFETCH(bool, closes);
    const QString language = english ? QStringLiteral("en") : QStringLiteral("tr");
    QVERIFY(QDir(m_harness->home()).mkdir(QStringLiteral("klasor")));

    // A saved service, then one entry more: the workspace differs from it.
    auto w = m_harness->window();
    if (english)
        switchToEnglish(*w);
    w->calisma_alanina_ekle(songA());
    const QString first = m_harness->home() + QStringLiteral("/ilk.korivel");
    // The first save makes a service file of one entry; the verse added after it is the unsaved
    // work. Closing with Save still asks where to write, and the tests below look for both entries
    // in the file chosen then.
    m_harness->dialogs.answers << first;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    w->calisma_alanina_ekle(verse());
    const Entries before = w->workspace();
    const QString recovery = w->recoveryFile();
    const QByteArray recovered = readAll(recovery);
    // Makes sure there is a recovery file to lose; without it the later checks that it is gone
    // would prove nothing.
    QVERIFY(!recovered.isEmpty());

    m_harness->boxes.closeAnswer = answer;
    // A null path stands for a cancelled dialog. It is queued just for the Save answer, because
    // the other answers open no file dialog.
    const QString target = saveTo.isEmpty() ? QString() : m_harness->home() + "/" + saveTo;
    if (answer == CloseAnswer::Save)
        m_harness->dialogs.answers << target;
    // The number of boxes before closing is remembered, so that those shown by the earlier save do
    // not count.
    const qsizetype boxesBefore = m_harness->boxes.boxes.size();
    QCOMPARE(w->close(), closes);

    // Asked once, in the interface language; the recovery file stood.
    QCOMPARE(m_harness->boxes.closeQuestions.size(), 1);
    QCOMPARE(m_harness->boxes.closeQuestions[0].title, lang("kapat_soru_baslik", language));
    QCOMPARE(m_harness->boxes.closeQuestions[0].text, lang("kapat_soru_mesaj", language));
    QCOMPARE(m_harness->boxes.closeButtons[0],
             (QStringList{lang("kapat_kaydet", language), lang("kapat_kaydetmeden", language),
                          lang("kapat_vazgec", language)}));
    QCOMPARE(m_harness->boxes.recoveryAtQuestion, QList<bool>{true});

    QCOMPARE(w->isVisible(), !closes);
    // Closing leaves the entries alone whatever the answer was, also when the window did close.
    QVERIFY(w->workspace() == before);
    if (closes) {
        QVERIFY(!QFileInfo::exists(recovery));
    } else {
        // Nothing lost: the recovery file holds the workspace still.
        QVERIFY(read_service_file(recovery).entries == before);
    }
    if (answer == CloseAnswer::Save && closes)
        QVERIFY(read_service_file(target).entries == before);
    // A failed save says why, as Ctrl+S does; a cancelled dialog says nothing.
    const bool failedSave = answer == CloseAnswer::Save && !saveTo.isEmpty() && !closes;
    // An error box is expected for two rows: the folder that is not there and the save over a
    // folder. With the cancelled dialog saveTo is empty, so the count stays the same.
    QCOMPARE(m_harness->boxes.boxes.size(), boxesBefore + (failedSave ? 1 : 0));
    if (failedSave)
        QCOMPARE(m_harness->boxes.boxes.last().kind, QStringLiteral("error"));

    // Not closed: asked again next time; closed without saving the second time.
    if (!closes) {
        // The cancelled or failed attempt must not count as an answer for the next one: the
        // question comes a second time, and Discard then ends it and removes the recovery file.
        m_harness->boxes.closeAnswer = CloseAnswer::Discard;
        QVERIFY(w->close());
        QCOMPARE(m_harness->boxes.closeQuestions.size(), 2);
        QVERIFY(!QFileInfo::exists(recovery));
    }
}

// --- The deck's folder ----------------------------------------------------------------

void TestClosingAndEdits::deckGoesToTheDesktopTheOperatorHas_data()
{
    QTest::addColumn<QByteArray>("line");    // of user-dirs.dirs; "HOMEPATH" is the home folder
    QTest::addColumn<bool>("configHome");    // the file in XDG_CONFIG_HOME, not ~/.config
    QTest::addColumn<QString>("deckIn");     // the folder written to, under home; "-": none
    QTest::addColumn<QStringList>("looked"); // named in the error box, under home
    QTest::addColumn<bool>("english");

    // The line as a Turkish desktop has it, as bytes: the file is read as UTF-8, and \xC3\xBC is
    // the letter ü.
    const QByteArray turkish = "XDG_DESKTOP_DIR=\"$HOME/Masa\xC3\xBCst\xC3\xBC\"\n";
    const QStringList both{"Desktop", "Masaüstü"};
    QTest::newRow("$HOME") << turkish << false << "Masaüstü" << QStringList{} << false;
    QTest::newRow("$HOME, in English") << turkish << false << "Masaüstü" << QStringList{} << true;
    QTest::newRow("XDG_CONFIG_HOME") << turkish << true << "Masaüstü" << QStringList{} << false;
    QTest::newRow("absolute path in quotes") << QByteArray("XDG_DESKTOP_DIR=\"HOMEPATH/baska\"")
                                             << false << "baska" << QStringList{} << false;
    // bag is a link to the folder hedef. The deck is named by the link's path and found in the
    // folder behind it.
    QTest::newRow("symlink") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/bag\"") << false << "bag"
                             << QStringList{} << false;
    // A path that starts with neither $HOME nor a slash is not taken, so it is not among the
    // folders the error names. The same goes for the row without quotes, while a well-formed path
    // to a missing folder is named beside Desktop.
    QTest::newRow("relative path") << QByteArray("XDG_DESKTOP_DIR=\"Masa\xC3\xBCst\xC3\xBC\"")
                                   << false << "-" << QStringList{"Desktop"} << false;
    QTest::newRow("no quotes") << QByteArray("XDG_DESKTOP_DIR=$HOME/Masa\xC3\xBCst\xC3\xBC")
                               << false << "-" << QStringList{"Desktop"} << false;
    QTest::newRow("missing path") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Yok\"") << false << "-"
                                  << QStringList{"Desktop", "Yok"} << false;
    QTest::newRow("missing path, in English")
        << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Yok\"") << false << "-"
        << QStringList{"Desktop", "Yok"} << true;
    QTest::newRow("a file instead of a folder")
        << QByteArray("XDG_DESKTOP_DIR=\"$HOME/dosya\"") << false << "-"
        << QStringList{"Desktop", "dosya"} << false;
    // "DESKTOP " is a mark for the test and no part of the file: it keeps the Desktop folder in
    // place and is cut off before the line is written. With both folders there, Desktop wins.
    QTest::newRow("Desktop first")
        << QByteArray("DESKTOP " + turkish) << false << "Desktop" << QStringList{} << false;
}

void TestClosingAndEdits::deckGoesToTheDesktopTheOperatorHas()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, configHome);
    QFETCH(QString, deckIn);
    QFETCH(QStringList, looked);
    QFETCH(bool, english);
    const QString language = english ? QStringLiteral("en") : QStringLiteral("tr");
    const QString home = m_harness->home();
    const QDir dir(home);
    // A Turkish desktop: no Desktop, the folders the lines name.
    if (line.startsWith("DESKTOP "))
        line = line.mid(8);
    else
        QVERIFY(QDir(home + "/Desktop").removeRecursively());
    QVERIFY(dir.mkdir(QStringLiteral("Masaüstü")));
    QVERIFY(dir.mkdir(QStringLiteral("baska")));
    QVERIFY(dir.mkdir(QStringLiteral("hedef")));
    QVERIFY(QFile::link(home + "/hedef", home + "/bag"));
    QVERIFY(writeAll(home + "/dosya", "a file, not a folder"));
    // The home folder is a temporary one known at run time, so the table holds a placeholder that
    // is replaced here, in the file system's encoding.
    line.replace("HOMEPATH", QFile::encodeName(home));
    const QString config = configHome ? home + "/ayarlar" : home + "/.config";
    QVERIFY(dir.mkpath(config));
    QVERIFY(writeAll(config + "/user-dirs.dirs", line));
    if (configHome)
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));

    // Made after the folders, the user-dirs.dirs file and the variable are in place, so the window
    // cannot have seen an earlier state.
    auto w = m_harness->window();
    if (english)
        switchToEnglish(*w);
    w->calisma_alanina_ekle(songA());
    // Boxes from the start are dropped, so that the one counted below belongs to the deck.
    m_harness->boxes.boxes.clear();
    w->sunumu_hazirla();

    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    const ClosingBoxes::Box box = m_harness->boxes.boxes[0];
    if (deckIn != "-") {
        const QString deck = home + "/" + deckIn + "/Pazar_Sunumu.pptx";
        QCOMPARE(box.kind, QStringLiteral("information"));
        // The file actually written is named.
        QCOMPARE(box.text,
                 lang("basarili_mesaj", language) + "\nKonum: " + QDir::toNativeSeparators(deck));
        QVERIFY(readAll(deck).startsWith("PK"));
        // The file is also looked for under the real folder, which shows that the link was
        // followed and not replaced by a folder.
        if (deckIn == "bag")
            QVERIFY(QFileInfo::exists(home + "/hedef/Pazar_Sunumu.pptx"));
        QVERIFY(!QFileInfo::exists(home + "/Desktop/Pazar_Sunumu.pptx") || deckIn == "Desktop");
        return;
    }
    // The words of a failed save as before, then the folders looked for.
    QCOMPARE(box.kind, QStringLiteral("error"));
    QCOMPARE(box.title, lang("hata_baslik", language));
    // Folders are named one a line, in the order they are looked for. For "missing path" that is
    // Desktop and then Yok, both with the home folder in front.
    QStringList named;
    for (const QString& folder : looked)
        named << QDir::toNativeSeparators(home + "/" + folder);
    const QString notFound =
        "\n\n" + lang("masaustu_bulunamadi", language).arg(named.join(QLatin1Char('\n')));
    QVERIFY2(box.text.endsWith(notFound), qPrintable(box.text));
    // Cuts the known ending off, which leaves the description of the failed save. It must still
    // speak of Desktop, the first place tried.
    const QString description = box.text.chopped(notFound.size());
    QVERIFY2(description.contains(QStringLiteral("Desktop")), qPrintable(description));
    // Nothing made, nothing written anywhere.
    QVERIFY(!QFileInfo::exists(home + "/Desktop"));
    QDirIterator decks(home, {"*.pptx"}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(!decks.hasNext());
}

void TestClosingAndEdits::secondWindowSaysItReplacedTheOthersDeck()
{
    // Two windows over one base folder, both alive to the end, so the second cannot take the first
    // one's instance slot.
    auto first = m_harness->window();
    auto second = m_harness->window();
    // The second holds the second instance slot: its title and its note say so.
    QCOMPARE(first->windowTitle(), QStringLiteral("Korivel"));
    QCOMPARE(second->windowTitle(), QStringLiteral("Korivel (2)"));
    QCOMPARE(second->findChild<FadingNote*>(QStringLiteral("lbl_not"))->text(),
             lang("ikinci_korivel"));
    QCOMPARE(first->findChild<FadingNote*>(QStringLiteral("lbl_not"))->text(), QString());

    first->calisma_alanina_ekle(songA());
    second->calisma_alanina_ekle(verse());
    const QString plain =
        lang("basarili_mesaj") + "\nKonum: " +
        QDir::toNativeSeparators(m_harness->home() + QStringLiteral("/Desktop/Pazar_Sunumu.pptx"));
    const QString replaced = plain + "\n\n" + lang("sunum_baskasi_yazmisti");
    m_harness->boxes.boxes.clear();
    first->sunumu_hazirla();
    second->sunumu_hazirla(); // over the first's deck of a moment ago
    second->sunumu_hazirla(); // over its own
    first->sunumu_hazirla();  // over the second's
    QStringList texts;
    for (const auto& box : m_harness->boxes.boxes)
        texts << box.text;
    // What decides is who wrote the deck last, not whether a file was there: the third run
    // replaces the second window's own deck and says nothing of it, the fourth meets a deck of the
    // other window again.
    QCOMPARE(texts, (QStringList{plain, replaced, plain, replaced}));
}

// --- Own edits -------------------------------------------------------------------------

void TestClosingAndEdits::songAndVerseRowsAreEditedForThisService()
{
    // Taken before the window starts, so that a write to the data folder while loading would show
    // in the later comparison as well.
    const QMap<QString, QByteArray> data = snapshot(m_harness->dataDir());
    auto w = m_harness->window();
    w->calisma_alanina_ekle(songA());
    w->calisma_alanina_ekle(verse());
    const Entries original = w->workspace();

    // Enter on the song row: the own-text dialog with the song's words.
    const OwnText changed{kTitle, QStringLiteral("Swing low, sweet chariot\nSwing low")};
    m_harness->texts.answers << changed;
    QVERIFY(focusRow(*w, 0));
    key(*w, Qt::Key_Return);
    QCOMPARE(m_harness->texts.dialogs.size(), 1);
    QCOMPARE(m_harness->texts.dialogs[0].mode, TextEntryDialog::Mode::Edit);
    // The dialog starts with the bare title; the prefix that marks a song on its row is not part
    // of what the operator edits, and it is put in front again in the label checked below.
    QCOMPARE(m_harness->texts.dialogs[0].start, (OwnText{kTitle, kLyricsA}));
    const WorkspaceEntry edited = w->workspace()[0];
    QCOMPARE(edited.kind, EntryKind::Song);
    QCOMPARE(edited.label, song_label_prefix() + kTitle);
    QCOMPARE(edited.text, changed.text);
    QVERIFY(edited.edited);
    // The focus comes back to the edited row, so an operator on the keyboard can go on from there.
    QVERIFY(rows(*w)[0]->hasFocus());

    // Marked on its row, and a screen reader says what the mark means.
    QLabel* mark = rows(*w)[0]->editedMark();
    QVERIFY(mark);
    QVERIFY(mark->isVisible());
    QCOMPARE(accessible(mark, QAccessible::Name), lang("duzenlendi_ad"));
    QCOMPARE(accessible(mark, QAccessible::Description), lang("duzenlendi_aciklama"));
    QVERIFY(!rows(*w)[1]->editedMark());

    // A double click on the verse row: it stays a verse.
    const OwnText verseWords{QStringLiteral("Yuhanna 3:16"), QStringLiteral("Tanrı sevdi.")};
    m_harness->texts.answers << verseWords;
    // The double click lands on the label inside the row, as a real one would, so the label must
    // let it reach the row.
    QTest::mouseDClick(rows(*w)[1]->findChild<QLabel*>(QStringLiteral("lbl_etiket")),
                       Qt::LeftButton);
    QCOMPARE(w->workspace()[1].kind, EntryKind::Verse);
    QCOMPARE(w->workspace()[1].label, verse_label_prefix() + QStringLiteral("Yuhanna 3:16"));
    QCOMPARE(w->workspace()[1].text, verseWords.text);
    QVERIFY(rows(*w)[1]->editedMark());

    // Cancelled, or left as it was: nothing changes.
    const Entries both = w->workspace();
    // Answers are used in the order they are queued: the first Return gets the cancelled dialog,
    // the second the words the verse already has.
    m_harness->texts.answers << std::nullopt << verseWords;
    key(*w, Qt::Key_Return);
    QVERIFY(focusRow(*w, 1));
    key(*w, Qt::Key_Return);
    QVERIFY(w->workspace() == both);

    // The changed words go into the recovery file and a service file.
    QCOMPARE(read_service_file(w->recoveryFile()).entries[0].text, changed.text);
    const QString service = m_harness->home() + QStringLiteral("/Pazar.korivel");
    m_harness->dialogs.answers << service;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    const Entries saved = read_service_file(service).entries;
    QCOMPARE(saved.size(), std::size_t(2));
    QCOMPARE(saved[0].text, changed.text);
    QCOMPARE(saved[1].kind, EntryKind::Verse);
    QCOMPARE(saved[1].text, verseWords.text);
    // The library and the data folder are never written.
    QCOMPARE(snapshot(m_harness->dataDir()), data);
    // The library still knows a.xml by the song's first words, so the edit touched the workspace
    // entry and not the loaded song.
    QCOMPARE(song_file_of(w->ilahi_verisi(), kTitle, kLyricsA), QStringLiteral("a.xml"));

    // Undo takes each edit back, mark and all; redo brings it again.
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    // The first undo brings back the verse and the next one the song. That two are enough shows
    // that neither the cancelled dialog nor the unchanged text above made an undo step.
    QCOMPARE(w->workspace()[1], original[1]);
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->workspace() == original);
    QVERIFY(!rows(*w)[0]->editedMark());
    QVERIFY(!rows(*w)[1]->editedMark());
    key(*w, Qt::Key_Y, Qt::ControlModifier);
    // One redo brings back the earlier of the two edits, the song's.
    QCOMPARE(w->workspace()[0], edited);
    QVERIFY(rows(*w)[0]->editedMark());
}

void TestClosingAndEdits::editKeepsTheTextEntryRules()
{
    auto w = m_harness->window();
    w->calisma_alanina_ekle(songA());
    QStringList problems;
    bool openWithHiddenLine = false;
    // The driver acts while the dialog is open, in the operator's place, and what it returns is
    // the dialog's result. The outer variables are captured by reference and read after the key
    // press below has come back.
    m_harness->texts.driver = [&](TextEntryDialog& dialog) -> std::optional<OwnText> {
        // The song's "[V1]" and ".G C D" lines are named from the start.
        openWithHiddenLine = dialog.hiddenLinesLine()->isVisible();
        // Puts a text in, clicks the accept button and notes the complaint. If the dialog closed,
        // the text was accepted and an empty string is noted, which the comparison below would
        // catch.
        const auto tryWords = [&](const QString& text) {
            dialog.textField()->setPlainText(text);
            QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
            problems << (dialog.isVisible() ? dialog.problemLine()->text() : QString());
        };
        tryWords(QString());                         // empty
        tryWords(QStringLiteral("zil\x07"));         // a control character
        // One character over the limit of 200000 that the message names.
        tryWords(QString(200001, QLatin1Char('a'))); // too long
        return std::nullopt;
    };
    QVERIFY(focusRow(*w, 0));
    key(*w, Qt::Key_Return);
    QVERIFY(openWithHiddenLine);
    QCOMPARE(problems, (QStringList{lang("metin_hata_metin_bos"),
                                    lang("metin_hata_metin_karakter").arg(QStringLiteral("U+0007")),
                                    lang("metin_hata_uzun").arg(200000)}));
    // After three refused texts and a cancelled dialog the entry is the one added at the start,
    // without the edited mark.
    QVERIFY(w->workspace() == Entries{songA()});
    QVERIFY(!rows(*w)[0]->editedMark());
}

void TestClosingAndEdits::hiddenLinesAreNamedWhileTyping_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("tr") << "tr";
    QTest::newRow("en") << "en";
}

void TestClosingAndEdits::hiddenLinesAreNamedWhileTyping()
{
    QFETCH(QString, language);
    auto w = m_harness->window();
    if (language == "en")
        switchToEnglish(*w);
    QStringList seen;
    QList<bool> visible;
    m_harness->texts.driver = [&](TextEntryDialog& dialog) -> std::optional<OwnText> {
        QLabel* line = dialog.hiddenLinesLine();
        // Notes words and visibility together, so that a line which is emptied but still takes up
        // room, or is hidden with old words in it, would be seen.
        const auto look = [&] {
            seen << line->text();
            visible << line->isVisible();
        };
        look();
        QPlainTextEdit* text = dialog.textField();
        text->setFocus();
        typeInto(text, QStringLiteral("Duyurular"));
        look();
        // Return starts a new line in the field, which gives the line numbers expected below: 1
        // Duyurular, 2 the dots, 3 [Koro], 4 Rab.
        QTest::keyClick(text, Qt::Key_Return);
        typeInto(text, QStringLiteral("...ve son olarak: kahve saati"));
        look();
        QTest::keyClick(text, Qt::Key_Return);
        // Two spaces before the bracket: the line is still left out of the slides, and the message
        // names it without the spaces.
        typeInto(text, QStringLiteral("  [Koro]"));
        QTest::keyClick(text, Qt::Key_Return);
        typeInto(text, QStringLiteral("Rab // yücedir"));
        look();
        text->selectAll();
        QTest::keyClick(text, Qt::Key_Delete);
        look();
        return std::nullopt;
    };
    // Opens the dialog for a new text. The driver runs inside this call, so seen and visible are
    // filled when it returns.
    key(*w, Qt::Key_T, Qt::ControlModifier);
    const auto say = [&](const char* key) { return lang(QString::fromLatin1(key), language); };
    const QString ellipsis = say("gizli_nokta").arg(2).arg("...ve son olarak: kahve saati");
    // Five looks in order: the empty field, a plain line, the line with dots, then the bracket and
    // the "//" as well, and the emptied field. Lines left out whole are joined with "; ", while
    // the line that is merely changed has a sentence of its own below them.
    QCOMPARE(
        seen,
        (QStringList{
            QString(), QString(), say("gizli_satirlar").arg(ellipsis),
            say("gizli_satirlar").arg(ellipsis + "; " + say("gizli_kose").arg(3).arg("[Koro]")) +
                "\n" +
                say("gizli_satirlar_degisen").arg(say("gizli_egik").arg(4).arg("Rab // yücedir")),
            QString()}));
    QCOMPARE(visible, (QList<bool>{false, false, true, true, false}));
}

// --- Row tips and a second Korivel ----------------------------------------------------

void TestClosingAndEdits::rowTipsShowTheSlidesTextAndTheFile()
{
    auto w = m_harness->window();
    w->calisma_alanina_ekle(songA());
    w->calisma_alanina_ekle(songB());
    w->calisma_alanina_ekle(verse());
    w->calisma_alanina_ekle(make_workspace_entry(EntryKind::Text, "Duyuru", "Kahve // saati"));
    // A row's tip is made when the pointer first comes over it.
    const auto tipOf = [&](int row) {
        CalismaOgesi* over = rows(*w)[row];
        // The pointer first goes to the window's corner, so that the next move really enters the
        // row, even if the pointer was over it before.
        QTest::mouseMove(w->windowHandle(), QPoint(2, 2));
        QTest::mouseMove(w->windowHandle(), over->mapTo(w.get(), QPoint(20, over->height() / 2)));
        ToolTip* tip = over->findChild<ToolTip*>();
        QTest::mouseMove(w->windowHandle(), QPoint(2, 2));
        // A row without a tip gives a text that no expectation matches, so the comparison fails
        // where a null pointer would crash.
        return tip ? tip->text() : QStringLiteral("<no tip>");
    };
    // Two songs of one title, told apart by their files and their words.
    QCOMPARE(tipOf(0), lang("ipucu_dosya").arg("a.xml") + "\n\n" +
                           "Swing low, sweet chariot\nComing for to carry me home");
    // "//" is taken out and the spaces on both sides of it stay, which leaves two between "low"
    // and "sweet". For the first song the part's name and the chord line are missing from the tip.
    QCOMPARE(tipOf(1),
             lang("ipucu_dosya").arg("b.xml") + "\n\n" + "Swing low  sweet chariot\nComing home");
    QCOMPARE(tipOf(2), slide_tip_text(kVerse, 60));
    // Two line breaks or more mean at least three lines, as 144 characters need at 60 a line.
    QVERIFY(tipOf(2).count(u'\n') >= 2);
    for (const QString& line : tipOf(2).split(u'\n'))
        QVERIFY2(line.size() <= 60, qPrintable(line));
    QCOMPARE(tipOf(3), QStringLiteral("Kahve  saati"));

    // Shown as a result's tip is: after the same delay.
    CalismaOgesi* row = rows(*w)[0];
    // The tip is there already, as tipOf(0) brought the pointer over this row above.
    ToolTip* tip = row->findChild<ToolTip*>();
    QTest::mouseMove(w->windowHandle(), QPoint(2, 2));
    QTest::mouseMove(w->windowHandle(), row->mapTo(w.get(), QPoint(20, row->height() / 2)));
    // Half the delay is waited out with no tip window to be seen; the check after it then waits
    // until the window comes.
    QTest::qWait(ToolTip::kShowDelayMs / 2);
    QVERIFY(!tip->tipwindow());
    QTRY_VERIFY(tip->tipwindow());
    QCOMPARE(tip->tipwindow()->findChild<QLabel*>()->text(), ToolTip::shownText(tip->text()));
    QTest::mouseMove(w->windowHandle(), QPoint(2, 2));

    // A new language gives the rows new tips; an edited song came from no file.
    switchToEnglish(*w);
    QVERIFY(tipOf(0).startsWith(lang("ipucu_dosya", "en").arg("a.xml") + "\n\n"));
    m_harness->texts.answers << OwnText{kTitle, QStringLiteral("Yeni söz")};
    QVERIFY(focusRow(*w, 1));
    key(*w, Qt::Key_Return);
    // With its words changed the second song matches no file any more, so the line naming b.xml is
    // gone and the new words stand alone.
    QCOMPARE(tipOf(1), QStringLiteral("Yeni söz"));
}

namespace {

// A started child program and what it told about itself. QProcess can be neither copied nor moved,
// so it is held by pointer to let the struct be returned by value. Its destructor kills a program
// that still runs, so a test that fails halfway leaves none behind.
struct Child {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QMap<QString, QString> report; // "ready", "title", "note"
};

Child startReportingChild(const QString& base)
{
    Child child;
    child.process->start(
        QStringLiteral(KORIVEL_WORKSPACE_CHILD),
        {base, QStringLiteral("kill"), QStringLiteral("1"), QStringLiteral("report")});
    // A child that did not start leaves the report empty, and the caller's first comparison fails
    // on "ready".
    if (!child.process->waitForStarted(30000))
        return child;
    QByteArray out;
    // Output can arrive in pieces, so it is gathered until three lines are complete. The loop also
    // ends when nothing comes for a minute or the child exits; the lines still missing are then
    // absent from the report.
    while (out.count('\n') < 3 && child.process->waitForReadyRead(60000))
        out += child.process->readAllStandardOutput();
    for (const QString& line : QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts)) {
        // Split at the first space, so "title Korivel (2)" gives the key title and the value
        // "Korivel (2)". A line without a space is a key with an empty value, as left(-1) returns
        // the whole line.
        const qsizetype space = line.indexOf(u' ');
        child.report.insert(line.left(space), space < 0 ? QString() : line.mid(space + 1));
    }
    return child;
}

} // namespace

void TestClosingAndEdits::secondKorivelSaysSo()
{
    Child first = startReportingChild(m_harness->base());
    QCOMPARE(first.report.value("ready"), QStringLiteral("2"));
    QCOMPARE(first.report.value("title"), QStringLiteral("Korivel"));
    QCOMPARE(first.report.value("note"), QString());

    // The first child still runs at this point, which is what makes the second one take the name
    // with (2).
    Child second = startReportingChild(m_harness->base());
    QCOMPARE(second.report.value("ready"), QStringLiteral("2"));
    QCOMPARE(second.report.value("title"), QStringLiteral("Korivel (2)"));
    QCOMPARE(second.report.value("note"), lang("ikinci_korivel"));

    for (Child* child : {&first, &second}) {
        child->process->kill();
        // Waits for the end of both programs, so that neither still uses the base folder when
        // cleanup removes the harness.
        QVERIFY(child->process->waitForFinished(30000));
    }
}

QTEST_MAIN(TestClosingAndEdits)
#include "tst_closing_and_edits.moc"
