/*
 * Checks writing, changing and deleting songs from inside the program, down to the names and bytes
 * left on disk. A test fills a Harness with song files, opens a window on it and sets up the
 * recording dialogs, which either hand back prepared drafts and answers or pass the real editor
 * dialog to a driver function. The order matters: files that the library should know come before
 * the window, and drivers, drafts and answers before the call that opens the editor. That call
 * returns when the editor is done, so the checks can follow directly.
 */
#include "deck/deck_plan.h"
#include "guidance/tool_tip.h"
#include "import/song/song_file_writer.h"
#include "import/song/song_import.h"
#include "library/song_library.h"
#include "search/result_button.h"
#include "search/search_field.h"
#include "search/song_editor_actions.h"
#include "search/song_editor_dialog.h"
#include "support/recording_message_boxes.h"
#include "support/recording_song_dialogs.h"
#include "support/scratch_tmpfs.h"
#include "support/window_harness.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString kSongList = QStringLiteral("liste_ilahiler");
const QString kSongField = QStringLiteral("search_ilahiler");

// A base folder with a song folder of a few songs, written as the importer
// writes them.
class Harness : public WindowHarness {
public:
    // dataFolder: where the data folder is, when not in the base folder
    // (a link to it stands there), so that the window's own files (its
    // lock and recovery files) stay off a disk the test fills or locks.
    explicit Harness(const QString& dataFolder = {}) : WindowHarness(Data::Missing)
    {
        // The link has to stand before mkpath(), which then goes through it and makes the song
        // folder at the target; in the other order mkpath() would make a real folder under the
        // link's name.
        if (!dataFolder.isEmpty())
            QFile::link(dataFolder, dataDir());
        QDir(base()).mkpath(QStringLiteral("data/ilahiler"));
    }

    // A song file as the editor writes them.
    void addSong(const QString& fileName, const QString& title, const QString& lyrics)
    {
        // Opening for writing truncates, so a second call with the same name replaces the file;
        // fileChangedOnDiskIsNeverOverwritten() uses this to play the other program. A failed
        // write ends the run at once through qFatal(), since the checks after it would mean
        // nothing.
        SongFileContent content;
        content.title = title;
        content.lyrics = lyrics;
        QFile file(songFolder().filePath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(song_file_bytes(content)) < 0)
            qFatal("cannot write a song");
    }

    QDir songFolder() const { return QDir(song_folder_of(dataDir())); }
    QDir backupFolder() const { return QDir(song_backup_folder_of(dataDir())); }
    // The names in code-point order.
    QStringList songFiles() const { return sorted(songFolder().entryList(QDir::Files)); }
    // Empty while the folder does not exist yet, so tests can ask before a first backup was made.
    // QDir::Files leaves out hidden files.
    QStringList backupFiles() const { return sorted(backupFolder().entryList(QDir::Files)); }

    // The song editor's seam, the one these tests drive.
    RecordingSongDialogs& dialogs = songDialogs;

private:
    static QStringList sorted(QStringList names)
    {
        // QDir's own order ignores case, so the names are sorted again by plain string comparison:
        // "Büyüksün Rab.xml" comes before "a.xml" because B is 66 and a is 97.
        std::sort(names.begin(), names.end());
        return names;
    }
};

QList<ResultButton*> results(const SunumUygulamasi& window)
{
    // Rows that are not result buttons are passed over. The pointers are good until the list is
    // rebuilt, so the tests fetch them again after a search or a save.
    QList<ResultButton*> buttons;
    for (QWidget* row : window.findChild<ScrollList*>(kSongList)->rows())
        if (auto* button = qobject_cast<ResultButton*>(row))
            buttons << button;
    return buttons;
}

QStringList resultTitles(const SunumUygulamasi& window)
{
    QStringList titles;
    for (const ResultButton* button : results(window))
        titles << button->title();
    return titles;
}

// Types a query into the song field as a keyboard would.
void search(SunumUygulamasi& window, const QString& query)
{
    auto* field = window.findChild<SearchField*>(kSongField);
    field->setFocus();
    // Select and Backspace rather than clear(), so the old text goes by a key event as it would
    // for a user. With an empty query this is the one key sent.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // Each character is sent as event text with no key code, because QTest::keyClicks() works on
    // Latin-1 characters and letters such as ş or ı are not among them.
    for (const QChar ch : query)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), {});
}

SongDraft draft(const QString& title, const QString& lyrics)
{
    SongDraft d;
    d.title = title;
    d.lyrics = lyrics;
    return d;
}

// A hymn as a hymnal prints it: three verses, and the chorus once, after the first verse. Saving
// turns this into the sung order 1, chorus, 2, chorus, 3, chorus, so the tests can tell the typed
// form from the stored one.
const QString kHymnal = QStringLiteral("1.\nİlk kıtanın satırı\nİlk kıtanın ikinci satırı\n\n"
                                       "Nakarat:\nNakaratın satırı\n\n"
                                       "2.\nİkinci kıtanın satırı\n\n"
                                       "3.\nÜçüncü kıtanın satırı");

} // namespace

// Each test, and each data row, builds its own Harness as a local. It is declared before the
// window so that the window is destroyed first and the folder and recorders it uses outlive it.
class TestSongEditor final : public QObject {
    Q_OBJECT

private slots:
    void newSongThroughTheRealDialog();
    void secondLanguageBox();
    void newSongIsSearchedAndAddedAtOnce();
    void editKeepsTheFileAndBacksUpTheOld();
    void titleClashAsks_data();
    void titleClashAsks();
    void editAsksOnlyWhenTheTitleChanges();
    void fileChangedOnDiskIsNeverOverwritten();
    void deleteMovesToBackupAndComesBack();
    void refusedSavesKeepTheEditor_data();
    void refusedSavesKeepTheEditor();
    void twoWindowsSavingOneTitle();
    void badFieldsAreNamed_data();
    void badFieldsAreNamed();
};

void TestSongEditor::newSongThroughTheRealDialog()
{
    Harness harness;
    harness.addSong(QStringLiteral("a.xml"), QStringLiteral("Abba"), QStringLiteral("[V1]\nBir"));
    auto window = harness.window();
    bool driven = false;
    int previewSlides = 0;
    // The driver runs while the dialog is open, inside the key press that opens it. A failed
    // QVERIFY in the lambda leaves the lambda, not the test; driven is set first and shows that
    // the driver ran at all.
    harness.dialogs.driver = [&](SongEditorDialog& dialog) {
        driven = true;
        QVERIFY(dialog.windowTitle().contains(QStringLiteral("İlahi")));
        // Title first, lyrics second in the keyboard's order, each named.
        QCOMPARE(dialog.focusWidget(), dialog.titleField());
        QTest::keyClick(dialog.titleField(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), dialog.lyricsField());
        for (QWidget* field :
             QList<QWidget*>{dialog.titleField(), dialog.lyricsField(), dialog.hymnNumberField(),
                             dialog.authorsField(), dialog.copyrightField(), dialog.ccliField(),
                             dialog.alternativeTitleField()})
            QVERIFY(!field->accessibleName().isEmpty());
        dialog.titleField()->setText(QStringLiteral("Büyüksün Rab"));
        dialog.lyricsField()->setPlainText(kHymnal);
        dialog.hymnNumberField()->setText(QStringLiteral("317"));
        dialog.authorsField()->setText(QStringLiteral("Ayşe Yılmaz; Can Demir"));
        // Called directly, so the sung line and the slide count read next belong to the text just
        // set.
        dialog.updatePreview();
        QCOMPARE(dialog.sungLine()->text(),
                 QStringLiteral("Söyleniş sırası: 1 · Nakarat · 2 · Nakarat · 3 · Nakarat"));
        previewSlides = dialog.previewSlideCount();
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    };
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(driven);
    QCOMPARE(harness.dialogs.opened.size(), 1);
    QCOMPARE(harness.dialogs.opened[0].mode, SongEditorDialog::Mode::New);

    QCOMPARE(harness.songFiles(), QStringList({"Büyüksün Rab.xml", "a.xml"}));
    const std::optional<IlahiKaydi> saved =
        read_song_file(harness.songFolder().filePath(QStringLiteral("Büyüksün Rab.xml")));
    QVERIFY(saved);
    QCOMPARE(saved->title, QStringLiteral("Büyüksün Rab"));
    // The printed headings become marks: "1." is stored as [V1] and "Nakarat:" as [C].
    QVERIFY(saved->lyrics.startsWith(
        QStringLiteral("[V1]\nİlk kıtanın satırı\nİlk kıtanın ikinci satırı\n\n[C]\n")));
    // Typed once, stored three times: once after each verse.
    QCOMPARE(saved->lyrics.count(QStringLiteral("Nakaratın satırı")), 3);
    // The preview showed the slides a deck of this song has.
    const DeckPlan deck = plan_deck(
        {make_workspace_entry(EntryKind::Song, saved->title, saved->lyrics)}, harness.dataDir());
    // The count has to be above one, or the two numbers could agree on an empty or one-slide
    // result.
    QVERIFY(previewSlides > 1);
    QCOMPARE(previewSlides, int(deck.contentSlides.size()));
    QFile file(harness.songFolder().filePath(QStringLiteral("Büyüksün Rab.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The hymn number and the authors are looked for in the raw XML. The two names typed with a
    // semicolon between them must become separate author elements.
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains(R"(<songbook name="" entry="317"/>)"));
    QVERIFY(bytes.contains("<author>Can Demir</author>"));
    QVERIFY(harness.backupFiles().isEmpty());
    QVERIFY(harness.boxes.boxes.isEmpty());
}

// The second-language box: named, after the lyrics in the keyboard's
// order, saved as the file's lyrics_2 and brought to the workspace entry.
// With KORIVEL_KEEP_SHOT set, the dialog is grabbed there.
void TestSongEditor::secondLanguageBox()
{
    Harness harness;
    auto window = harness.window();
    bool driven = false;
    harness.dialogs.driver = [&](SongEditorDialog& dialog) {
        driven = true;
        QPlainTextEdit* second = dialog.secondLyricsField();
        QVERIFY(second);
        QVERIFY(!second->accessibleName().isEmpty());
        // Two boxes with one name could not be told apart by a screen reader.
        QVERIFY(second->accessibleName() != dialog.lyricsField()->accessibleName());
        dialog.lyricsField()->setFocus();
        QTest::keyClick(dialog.lyricsField(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), second);
        dialog.titleField()->setText(QStringLiteral("Sabah Işığı"));
        // This hymn has three verses, while the English text set next has two and a chorus. The
        // missing third verse is what the [V3] check further down needs.
        dialog.lyricsField()->setPlainText(kHymnal);
        second->setPlainText(QStringLiteral("1.\nThe first verse's line\nIts second line\n\n"
                                            "Chorus:\nThe chorus line\n\n"
                                            "2.\nThe second verse's line"));
        dialog.updatePreview();
        // The variable's value is the path the picture is saved to; unset or empty, no picture is
        // made.
        if (const QByteArray keep = qgetenv("KORIVEL_KEEP_SHOT"); !keep.isEmpty())
            dialog.grab().save(QString::fromLocal8Bit(keep));
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    };
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(driven);
    const std::optional<IlahiKaydi> saved =
        read_song_file(harness.songFolder().filePath(QStringLiteral("Sabah Işığı.xml")));
    QVERIFY(saved);
    // The second text is stored in the sung order of the first, with the chorus written out again
    // after each verse.
    QVERIFY(saved->lyrics2.startsWith(
        QStringLiteral("[V1]\nThe first verse's line\nIts second line\n\n[C]\nThe chorus line")));
    // Verse 3 has no English: its mark alone.
    QVERIFY(saved->lyrics2.contains(QStringLiteral("[V3]\n\n[C]")));
    // The song, added from the results, carries its second language.
    search(*window, QStringLiteral("Sabah"));
    QVERIFY(!results(*window).isEmpty());
    QCOMPARE(results(*window).first()->entry().text2, saved->lyrics2);
}

void TestSongEditor::newSongIsSearchedAndAddedAtOnce()
{
    Harness harness;
    for (int i = 0; i < 60; ++i)
        harness.addSong(QStringLiteral("s%1.xml").arg(i),
                        QStringLiteral("Şarkı %1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("[V1]\nsöz %1").arg(i));
    auto window = harness.window();
    // The query is typed before the song exists and stays in the field, so the list after the save
    // shows whether it was searched again.
    search(*window, QStringLiteral("hamd"));
    QVERIFY(results(*window).isEmpty());

    // A queued draft takes the place of the dialog. Its lyrics carry no heading, so they are
    // stored as one verse under [V1].
    harness.dialogs.drafts << draft(QStringLiteral("Hamdolsun"),
                                    QStringLiteral("Hamd ederiz\nsana"));
    window->songEditor()->button()->click();
    // The list, searched again with the field's text, shows the new song.
    QCOMPARE(resultTitles(*window), QStringList({"Hamdolsun"}));
    QCOMPARE(results(*window)[0]->findChild<ToolTip*>()->text(),
             QStringLiteral("[V1]\nHamd ederiz\nsana"));
    // The empty query lists it in its place by title, before the 60 others.
    search(*window, QString());
    QCOMPARE(resultTitles(*window).first(), QStringLiteral("Hamdolsun"));
    QCOMPARE(window->ilahi_verisi().size(), size_t(61));
    // The folded rule finds it too, and Enter adds it with its words.
    search(*window, QStringLiteral("HAMDOL"));
    QTest::keyClick(window->findChild<SearchField*>(kSongField), Qt::Key_Return);
    QCOMPARE(window->workspace().size(), size_t(1));
    QCOMPARE(window->workspace()[0].title, QStringLiteral("Hamdolsun"));
    QCOMPARE(window->workspace()[0].text, QStringLiteral("[V1]\nHamd ederiz\nsana"));
    QVERIFY(!window->recoveryFile().isNull());
}

void TestSongEditor::editKeepsTheFileAndBacksUpTheOld()
{
    Harness harness;
    // Stored as sung, with the chorus after each verse; the editor has to fold the two copies into
    // one and write both out again on saving.
    harness.addSong(
        QStringLiteral("rab.xml"), QStringLiteral("Rab Çobanım"),
        QStringLiteral("[V1]\nEski satır\n\n[C]\nHamdolsun\n\n[V2]\nİkinci\n\n[C]\nHamdolsun"));
    harness.addSong(QStringLiteral("z.xml"), QStringLiteral("Zafer"), QStringLiteral("[V1]\nZ"));
    auto window = harness.window();
    search(*window, QStringLiteral("Rab"));
    QCOMPARE(resultTitles(*window), QStringList({"Rab Çobanım"}));
    results(*window)[0]->setFocus();

    harness.dialogs.driver = [&](SongEditorDialog& dialog) {
        QVERIFY(dialog.windowTitle().contains(QStringLiteral("İlahi")));
        // The stored song comes back as a hymnal prints it: the chorus once.
        QCOMPARE(dialog.lyricsField()->toPlainText(),
                 QStringLiteral("1.\nEski satır\n\nNakarat:\nHamdolsun\n\n2.\nİkinci"));
        dialog.updatePreview();
        QCOMPARE(dialog.sungLine()->text(),
                 QStringLiteral("Söyleniş sırası: 1 · Nakarat · 2 · Nakarat"));
        // Verse 1 alone changes, so the rest of the file shows whether the chorus came back in
        // both places.
        dialog.lyricsField()->setPlainText(
            QStringLiteral("1.\nYeni satır\n\nNakarat:\nHamdolsun\n\n2.\nİkinci"));
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    };
    QTest::keyClick(results(*window)[0], Qt::Key_F2);
    QCOMPARE(harness.dialogs.opened.size(), 1);
    QCOMPARE(harness.dialogs.opened[0].mode, SongEditorDialog::Mode::Edit);

    // The file keeps its name rab.xml and is not renamed after the title.
    QCOMPARE(harness.songFiles(), QStringList({"rab.xml", "z.xml"}));
    QCOMPARE(
        read_song_file(harness.songFolder().filePath("rab.xml"))->lyrics,
        QStringLiteral("[V1]\nYeni satır\n\n[C]\nHamdolsun\n\n[V2]\nİkinci\n\n[C]\nHamdolsun"));
    QCOMPARE(harness.backupFiles(), QStringList({"rab.xml"}));
    QVERIFY(read_song_file(harness.backupFolder().filePath("rab.xml"))
                ->lyrics.contains(QStringLiteral("Eski satır")));
    QCOMPARE(window->ilahi_verisi().size(), size_t(2));
    // The list still shows the query's results, now with the new words.
    search(*window, QStringLiteral("eski"));
    // The old word would still be found if the library kept the text it loaded at the start.
    QVERIFY(results(*window).isEmpty());
    search(*window, QStringLiteral("yeni satır"));
    QCOMPARE(resultTitles(*window), QStringList({"Rab Çobanım"}));
}

void TestSongEditor::titleClashAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("backups");
    QTest::addColumn<QStringList>("titles");
    using A = SongDialogs::TitleAnswer;
    // The old file goes to the backup folder and the new song takes its name, keeping the capital
    // S.
    QTest::newRow("replace") << int(A::Replace) << QStringList{"Sevgi.xml"}
                             << QStringList{"Sevgi.xml"} << QStringList{"Sevgi"};
    // On a file system that tells case apart sevgi.xml would be free, yet the name gets a number:
    // names that differ in case alone count as taken.
    QTest::newRow("keep both") << int(A::KeepBoth) << QStringList{"Sevgi.xml", "sevgi (2).xml"}
                               << QStringList{} << QStringList{"Sevgi", "Sevgi"};
    QTest::newRow("cancel") << int(A::Cancel) << QStringList{"Sevgi.xml"} << QStringList{}
                            << QStringList{"Sevgi"};
}

void TestSongEditor::titleClashAsks()
{
    QFETCH(int, answer);
    QFETCH(QStringList, files);
    QFETCH(QStringList, backups);
    QFETCH(QStringList, titles);
    Harness harness;
    harness.addSong(QStringLiteral("Sevgi.xml"), QStringLiteral("Sevgi"),
                    QStringLiteral("[V1]\neski sözler"));
    auto window = harness.window();
    harness.dialogs.titleAnswers << SongDialogs::TitleAnswer(answer);
    // The title compares as people compare it: case and spaces aside.
    harness.dialogs.drafts << draft(QStringLiteral("  SEVGİ "), QStringLiteral("yeni sözler"))
                           << std::nullopt;
    // The title tried is thus "sevgi", which differs from the stored "Sevgi" in case alone.
    harness.dialogs.drafts[0]->title = QStringLiteral("sevgi");
    window->songEditor()->newSong();
    QCOMPARE(harness.dialogs.questions.size(), 1);
    QVERIFY(harness.dialogs.questions[0].contains(QStringLiteral("Sevgi.xml")));
    QCOMPARE(harness.songFiles(), files);
    QCOMPARE(harness.backupFiles(), backups);
    search(*window, QString());
    QStringList shown = resultTitles(*window);
    // The saved title may be "sevgi" where the row says "Sevgi", so both sides are folded before
    // they are compared.
    for (QString& t : shown)
        t = t.toCaseFolded();
    for (QString& t : titles)
        t = t.toCaseFolded();
    QCOMPARE(shown, titles);
    search(*window, QStringLiteral("yeni sözler"));
    QCOMPARE(results(*window).size(), answer == int(SongDialogs::TitleAnswer::Cancel) ? 0 : 1);
}

void TestSongEditor::editAsksOnlyWhenTheTitleChanges()
{
    Harness harness;
    harness.addSong(QStringLiteral("a.xml"), QStringLiteral("Sevgi"), QStringLiteral("[V1]\nbir"));
    harness.addSong(QStringLiteral("b.xml"), QStringLiteral("Sevgi"), QStringLiteral("[V1]\niki"));
    harness.addSong(QStringLiteral("c.xml"), QStringLiteral("Zafer"), QStringLiteral("[V1]\nüç"));
    auto window = harness.window();
    // Two songs of one title: editing one keeps its title, no question.
    harness.dialogs.drafts << draft(QStringLiteral("Sevgi"), QStringLiteral("bir, yeni"));
    // Two files share the title, so the words in the entry decide which one is edited: "bir" leads
    // to a.xml.
    window->songEditor()->editSong(
        make_workspace_entry(EntryKind::Song, QStringLiteral("Sevgi"), QStringLiteral("[V1]\nbir")));
    QVERIFY(harness.dialogs.questions.isEmpty());
    QCOMPARE(read_song_file(harness.songFolder().filePath("a.xml"))->lyrics,
             QStringLiteral("[V1]\nbir, yeni"));
    // Renamed to a title another song bears: asked, and replacing moves
    // that song's file to the backup folder.
    harness.dialogs.titleAnswers << SongDialogs::TitleAnswer::Replace;
    harness.dialogs.drafts << draft(QStringLiteral("Zafer"), QStringLiteral("iki, yeni"));
    window->songEditor()->editSong(
        make_workspace_entry(EntryKind::Song, QStringLiteral("Sevgi"), QStringLiteral("[V1]\niki")));
    QCOMPARE(harness.dialogs.questions.size(), 1);
    QVERIFY(harness.dialogs.questions[0].contains(QStringLiteral("c.xml")));
    // b.xml keeps its name though its title is now Zafer. The backups are the old a.xml from the
    // first edit, the old b.xml, and c.xml, whose title was taken over.
    QCOMPARE(harness.songFiles(), QStringList({"a.xml", "b.xml"}));
    QCOMPARE(harness.backupFiles(), QStringList({"a.xml", "b.xml", "c.xml"}));
    search(*window, QString());
    QCOMPARE(resultTitles(*window), QStringList({"Sevgi", "Zafer"}));
    // The word stood in c.xml alone, so the replaced song has left the library as well as the
    // folder.
    search(*window, QStringLiteral("üç"));
    QVERIFY(results(*window).isEmpty());
}

void TestSongEditor::fileChangedOnDiskIsNeverOverwritten()
{
    Harness harness;
    harness.addSong(QStringLiteral("kurtarici.xml"), QStringLiteral("Kurtarıcı"),
                    QStringLiteral("[V1]\nilk hâli"));
    auto window = harness.window();
    search(*window, QStringLiteral("Kurtarıcı"));
    // The answer to the question asked when the file no longer holds what the editor read.
    harness.dialogs.keepBoth = true;
    harness.dialogs.driver = [&](SongEditorDialog& dialog) {
        // Another program writes the file while the editor is open.
        harness.addSong(QStringLiteral("kurtarici.xml"), QStringLiteral("Kurtarıcı"),
                        QStringLiteral("[V1]\nbaşkasının hâli"));
        // Typed after the file has changed under the editor, so the save that follows meets a text
        // on disk that the editor never read.
        dialog.lyricsField()->setPlainText(QStringLiteral("benim hâlim"));
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    };
    window->songEditor()->editSong(results(*window)[0]->entry());
    QCOMPARE(harness.dialogs.questions.size(), 1);
    // The prefix tells this question from the one about an equal title.
    QVERIFY(harness.dialogs.questions[0].startsWith(QStringLiteral("changed: ")));
    // The user's own version goes to a new file named after the title; K sorts before k.
    QCOMPARE(harness.songFiles(), QStringList({"Kurtarıcı.xml", "kurtarici.xml"}));
    QCOMPARE(read_song_file(harness.songFolder().filePath("kurtarici.xml"))->lyrics,
             QStringLiteral("[V1]\nbaşkasının hâli"));
    // Both versions in the library, the other program's as it is now.
    search(*window, QStringLiteral("hâli"));
    QCOMPARE(resultTitles(*window), QStringList({"Kurtarıcı", "Kurtarıcı"}));
    // The text loaded at the start is gone: the library took the other program's version from the
    // disk.
    search(*window, QStringLiteral("ilk hâli"));
    QVERIFY(results(*window).isEmpty());

    // Cancelled, nothing is written.
    harness.dialogs.keepBoth = false;
    harness.dialogs.driver = [&](SongEditorDialog& dialog) {
        harness.addSong(QStringLiteral("kurtarici.xml"), QStringLiteral("Kurtarıcı"),
                        QStringLiteral("[V1]\nüçüncü hâli"));
        dialog.lyricsField()->setPlainText(QStringLiteral("yine benim"));
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        // After a cancel the editor stays open with the text still in it, so the work is not lost.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.lyricsField()->toPlainText(), QStringLiteral("yine benim"));
    };
    // Both songs bear one title; this word picks the one that lives in kurtarici.xml, which the
    // driver then changes again.
    search(*window, QStringLiteral("başkasının"));
    window->songEditor()->editSong(results(*window)[0]->entry());
    QCOMPARE(harness.songFiles().size(), 2);
    QCOMPARE(read_song_file(harness.songFolder().filePath("kurtarici.xml"))->lyrics,
             QStringLiteral("[V1]\nüçüncü hâli"));
}

void TestSongEditor::deleteMovesToBackupAndComesBack()
{
    Harness harness;
    harness.addSong(QStringLiteral("a.xml"), QStringLiteral("Alfa"), QStringLiteral("[V1]\nalfa"));
    harness.addSong(QStringLiteral("b.xml"), QStringLiteral("Beta"), QStringLiteral("[V1]\nbeta"));
    auto window = harness.window();
    // Gives the workspace one entry and so something to undo; the count below is taken after it
    // and before the deletion.
    window->calisma_alanina_ekle(QStringLiteral("🎵 Alfa"), QStringLiteral("Alfa"),
                                 QStringLiteral("[V1]\nalfa"));
    const size_t undoSteps = window->history().undoSteps();
    search(*window, QStringLiteral("Beta"));

    // A menu made for a result offers deletion. Nothing has been deleted yet, so the action that
    // brings a song back must be missing.
    QMenu* menu = window->songEditor()->makeMenu(results(*window)[0], window.get());
    QAction* remove = menu->findChild<QAction*>(QStringLiteral("ilahi_menu_sil"));
    QVERIFY(remove);
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("ilahi_menu_geri_getir")));
    remove->trigger();
    delete menu;
    QCOMPARE(harness.dialogs.questions.size(), 1);
    QCOMPARE(harness.songFiles(), QStringList({"a.xml"}));
    QCOMPARE(harness.backupFiles(), QStringList({"b.xml"}));
    QVERIFY(results(*window).isEmpty());
    QCOMPARE(window->ilahi_verisi().size(), size_t(1));

    // Ctrl+Z still undoes the workspace, and only it.
    QCOMPARE(window->history().undoSteps(), undoSteps);
    // Undo takes back the added entry, while b.xml stays deleted.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window->workspace().empty());
    QCOMPARE(harness.songFiles(), QStringList({"a.xml"}));

    // No result is needed to bring a song back, so the menu is made without one.
    menu = window->songEditor()->makeMenu(nullptr, window.get());
    QAction* back = menu->findChild<QAction*>(QStringLiteral("ilahi_menu_geri_getir"));
    QVERIFY(back);
    QVERIFY(back->text().contains(QStringLiteral("Beta")));
    back->trigger();
    delete menu;
    // Moved back, not copied: the backup folder is empty again.
    QCOMPARE(harness.songFiles(), QStringList({"a.xml", "b.xml"}));
    QVERIFY(harness.backupFiles().isEmpty());
    QCOMPARE(resultTitles(*window), QStringList({"Beta"}));
    QCOMPARE(window->songEditor()->deletedCount(), 0);

    // Refused: the delete question answered no.
    harness.dialogs.deleteAnswer = false;
    window->songEditor()->deleteSong(results(*window)[0]->entry());
    QCOMPARE(harness.songFiles(), QStringList({"a.xml", "b.xml"}));
}

void TestSongEditor::refusedSavesKeepTheEditor_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("words");
    QTest::newRow("full disk") << true << QStringLiteral("diskte yer kalmadı");
    QTest::newRow("read-only disk") << false << QStringLiteral("salt okunur");
}

void TestSongEditor::refusedSavesKeepTheEditor()
{
    QFETCH(bool, full);
    QFETCH(QString, words);
    // Declared before the harness and the window so that it outlives them. Where it cannot be set
    // up the row is skipped, not failed.
    ScratchTmpfs disk(512 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    Harness harness(disk.workFolder());
    harness.addSong(QStringLiteral("a.xml"), QStringLiteral("Alfa"), QStringLiteral("[V1]\nalfa"));
    auto window = harness.window();
    // Comes last, as the song file could not be written to a full or read-only disk.
    QVERIFY(full ? disk.fillLeaving(0) : disk.remountReadOnly());

    // 20 characters times 2000 make 40,000, well below the 200,000 that the editor names as its
    // limit, so it is the disk that turns this save down.
    const QString lyrics = QString(QStringLiteral("Uzun bir satır daha\n")).repeated(2000);
    harness.dialogs.driver = [&](SongEditorDialog& dialog) {
        dialog.titleField()->setText(QStringLiteral("Yeni"));
        dialog.lyricsField()->setPlainText(lyrics);
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.lyricsField()->toPlainText(), lyrics);
    };
    window->songEditor()->newSong();
    QCOMPARE(harness.boxes.boxes.size(), 1);
    QCOMPARE(harness.boxes.boxes[0].kind, QStringLiteral("error"));
    QVERIFY2(harness.boxes.boxes[0].text.contains(words), qPrintable(harness.boxes.boxes[0].text));
    QCOMPARE(harness.songFiles(), QStringList({"a.xml"}));
    // Hidden files are counted too, so a half-written temporary file under a dotted name would
    // show up here.
    QCOMPARE(harness.songFolder().entryList(QDir::Hidden | QDir::Files).size(), 1);
    QCOMPARE(window->ilahi_verisi().size(), size_t(1));
}

void TestSongEditor::twoWindowsSavingOneTitle()
{
    Harness harness;
    // Both windows load the empty library before either saves. They share one harness and its
    // dialogs, so each draft is queued just before the window that is to use it opens its editor.
    auto first = harness.window();
    auto second = harness.window();
    harness.dialogs.drafts << draft(QStringLiteral("Övgü"), QStringLiteral("birinciden"));
    first->songEditor()->newSong();
    // The second window's library does not know the song; its file does.
    harness.dialogs.titleAnswers << SongDialogs::TitleAnswer::KeepBoth;
    harness.dialogs.drafts << draft(QStringLiteral("Övgü"), QStringLiteral("ikinciden"));
    second->songEditor()->newSong();
    // The first save raised no question; this one comes from the file already in the folder.
    QCOMPARE(harness.dialogs.questions.size(), 1);
    QVERIFY(harness.dialogs.questions[0].contains(QStringLiteral("Övgü.xml")));
    // A space sorts before a full stop, so the numbered name comes first.
    QCOMPARE(harness.songFiles(), QStringList({"Övgü (2).xml", "Övgü.xml"}));
    QCOMPARE(read_song_file(harness.songFolder().filePath("Övgü.xml"))->lyrics,
             QStringLiteral("[V1]\nbirinciden"));
}

void TestSongEditor::badFieldsAreNamed_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<QString>("file");    // the file written, or empty when refused
    QTest::addColumn<QString>("problem"); // words of the problem line, or empty
    const QString words = QStringLiteral("söz");
    // A slash cannot stand in a file name, so the name gets an underscore and the save goes
    // through.
    QTest::newRow("slash") << "Baba/Oğul" << words << "Baba_Oğul.xml"
                           << "";
    QTest::newRow("backslash") << "Baba\\Oğul" << words << "Baba_Oğul.xml"
                               << "";
    QTest::newRow("line feed") << "Baba\nOğul" << words << "Baba Oğul.xml"
                               << "";
    // This control character is refused, unlike the line feed above, and the problem line names
    // its code point: \a is U+0007.
    QTest::newRow("control") << "Baba\aOğul" << words << ""
                             << "U+0007";
    // 300 is over the limit of 200 that the problem line names.
    QTest::newRow("300 characters") << QString(300, u'a') << words << ""
                                    << "200";
    QTest::newRow("only spaces") << "   " << words << ""
                                 << "başlığı";
    QTest::newRow("no lyrics") << "Boş"
                               << "\n\n  \n"
                               << ""
                               << "Sözler boş";
    QTest::newRow("200,000 characters") << "Uzun" << QString(200001, u'x') << ""
                                        << "200000";
}

void TestSongEditor::badFieldsAreNamed()
{
    QFETCH(QString, title);
    QFETCH(QString, lyrics);
    QFETCH(QString, file);
    QFETCH(QString, problem);
    Harness harness;
    auto window = harness.window();
    harness.dialogs.driver = [&](SongEditorDialog& dialog) {
        dialog.titleField()->setText(title);
        dialog.lyricsField()->setPlainText(lyrics);
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        // The dialog stays open exactly when no file is expected.
        QCOMPARE(dialog.isVisible(), file.isEmpty());
        if (!problem.isEmpty())
            QVERIFY2(dialog.problemLine()->text().contains(problem),
                     qPrintable(dialog.problemLine()->text()));
    };
    window->songEditor()->newSong();
    // The complete folder listing is compared, so a refused song must leave no file at all.
    QCOMPARE(harness.songFiles(), file.isEmpty() ? QStringList() : QStringList{file});
}

QTEST_MAIN(TestSongEditor)
#include "tst_song_editor.moc"
