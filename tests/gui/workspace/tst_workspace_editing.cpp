// The workspace worked as a new operator works it, through the window:
// Enter in the search fields, own text entries (dialog, edit, deck, service
// file, recovery), undo and redo of every kind of change, the start-up
// order of the recovery question and the guide, two Korivel processes side
// by side, tips on verse results, the save confirmation and what a screen
// reader is told about the buttons that show no words.
#include "app/instance_lock.h"
#include "deck_expectations.h"
#include "guidance/tool_tip.h"
#include "guidance/tutorial_window.h"
#include "package_reader.h"
#include "search/result_button.h"
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_message_boxes.h"
#include "support/recording_text_dialogs.h"
#include "support/scratch_tmpfs.h"
#include "support/song_files.h"
#include "support/test_files.h"
#include "support/window_harness.h"
#include "support/workspace_values.h"
#include "widgets/fading_note.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <QAccessible>
#include <QApplication>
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
#include <QXmlStreamWriter>

#include <memory>

using Entries = std::vector<WorkspaceEntry>;

namespace {

WorkspaceEntry song(const QString& title, const QString& text)
{
    return songEntry(title, text);
}

WorkspaceEntry ownText(const QString& title, const QString& text)
{
    return textEntry(title, text);
}

// The message boxes a real operator answers: a question keeps its modal
// loop running for a while, as a box on the screen would, and notes which
// guide windows stood open while it was asked.
class SlowBoxes final : public MessageBoxes {
public:
    void warning(QWidget*, const QString& title, const QString&) override { asked << title; }
    void information(QWidget*, const QString& title, const QString&) override
    {
        asked << title;
        noteGuides();
    }
    void error(QWidget*, const QString& title, const QString&) override { asked << title; }
    bool question(QWidget*, const QString& title, const QString&, const QString&,
                  const QString&) override
    {
        // The title is noted first and the call returns only after noteGuides is through. A test
        // that waits for one title in the outer event loop therefore finds both guide counts
        // ready.
        asked << title;
        noteGuides();
        return answer;
    }

    // Set by the test once the window is built, because the window needs the boxes first. It must
    // be set before a question or an information box comes, since noteGuides follows the pointer
    // without a check.
    QWidget* window = nullptr;
    bool answer = true;
    QStringList asked;
    // Two counts for each box that is held: one as it opens and one 900 ms later. {0, 0} means
    // that no guide stood open at either moment.
    QList<int> guidesWhileAsked;

private:
    void noteGuides()
    {
        // Longer than the guide's 500 ms: its timer fires while the box is up.
        guidesWhileAsked << int(window->findChildren<TutorialWindow*>().size());
        // qWait keeps processing events, which a plain sleep would not, so the window's timers do
        // fire meanwhile. The 900 ms leave 400 ms to spare over the guide's 500.
        QTest::qWait(900);
        guidesWhileAsked << int(window->findChildren<TutorialWindow*>().size());
    }
};

// A base folder (data, settings), a home with a Desktop, and the seams.
class Harness : public WindowHarness {
public:
    // Fills the data folder before any window is built on it. The expected results in the tests
    // hang on these exact words: "yıldızı", for example, stands in the lyrics of "Ekmek" and in
    // both other titles. Changing a song or a verse here changes which result comes first.
    explicit Harness(const QByteArray& settings = R"({"show_tutorial": false})")
        : WindowHarness(Data::Folder, settings)
    {
        // Sorted by title, so the library order is this order.
        const QList<std::pair<QString, QString>> songs{
            {QStringLiteral("Ekmek"), QStringLiteral("Sabah yıldızı doğar")},
            {QStringLiteral("Sabah Yıldızı"), QStringLiteral("parla")},
            {QStringLiteral("Sabah Yıldızı Önünde"), QStringLiteral("eğiliriz")}};
        int n = 0;
        for (const auto& [title, lyrics] : songs)
            addSong(QStringLiteral("%1.xml").arg(n++), title, lyrics);
        QJsonArray verses;
        const QStringList texts{"Tanrı dünyayı o kadar çok sevdi ki",
                                "Tanrı Oğlu'nu dünyaya yargılamak için göndermedi",
                                "Ona iman eden yargılanmaz"};
        // v runs from 0 to 2 and gives the verses 16, 17 and 18 of one chapter, which the searches
        // for "Yuhanna 3:16-17" and "Yuhanna 3:1" count on.
        for (int v = 0; v < 3; ++v)
            verses.append(QJsonObject{
                {"kitap", "Yuhanna"}, {"bolum", 3}, {"ayet", 16 + v}, {"metin", texts[v]}});
        // Verse numbers that are no reference, for the text search alone.
        verses.append(
            QJsonObject{{"kitap", "Özel"}, {"bolum", 1}, {"ayet", "1ab"}, {"metin", "ab"}});
        // "1a" has to come after "1ab": the words "özel 1:1a" are also the beginning of the label
        // "Özel 1:1ab", so the first result is the wrong one and the test can tell an exact label
        // from the first hit.
        verses.append(QJsonObject{{"kitap", "Özel"}, {"bolum", 1}, {"ayet", "1a"}, {"metin", "a"}});
        writeVerses(verses);
    }
};

QString lang(const QString& key, const QString& language = QStringLiteral("tr"))
{
    // A key or language that does not exist gives an empty string, not an error, so a misspelt key
    // shows up as a comparison with nothing.
    return make_lang_data().value(language).value(key);
}

WorkspaceList* workspaceList(const SunumUygulamasi& w)
{
    return w.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"));
}

QList<CalismaOgesi*> rows(const SunumUygulamasi& w)
{
    // The tests call this again after each change instead of keeping a pointer, so they do not
    // depend on a row widget outliving the change.
    return workspaceList(w)->entries();
}

QStringList titles(const SunumUygulamasi& w)
{
    QStringList list;
    for (const WorkspaceEntry& entry : w.workspace())
        list << entry.title;
    return list;
}

QLineEdit* field(const SunumUygulamasi& w, const QString& name)
{
    return w.findChild<QLineEdit*>(name);
}

void key(SunumUygulamasi& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // The key goes to the native window, not to a widget, so Qt tries the shortcuts first and then
    // hands it to the widget with the focus. Tests that mean a certain field or row must focus it
    // before calling this, and the window must have been shown to have a handle.
    QTest::keyClick(w.windowHandle(), k, m);
}

// One key event per character, as a keyboard sends them.
void typeInto(QWidget* target, const QString& text)
{
    // toUcs4 walks whole code points, so a character outside the basic plane arrives as one event
    // with both surrogates, not as two halves. The fields take the event's text, which is why
    // Key_unknown will do for every character.
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromUcs4(&c, 1), {});
}

QPoint in(const SunumUygulamasi& w, const QWidget* widget, QPoint local)
{
    // Mouse events sent to the window handle need window coordinates, so the widget's local point
    // is translated first. The widget must lie inside w, as mapTo demands.
    return widget->mapTo(&w, local);
}

void addSongs(SunumUygulamasi& w, const QStringList& names)
{
    // Adds entries directly, without a search. The text is the name in lower case, so "Amin" gets
    // the text "amin", which later checks on dialogs, files and slides compare.
    for (const QString& name : names)
        w.calisma_alanina_ekle(song_label_prefix() + name, name, name.toLower());
}

QString accessible(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // The marker keeps a widget with no accessible interface apart from one whose name is merely
    // empty.
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

} // namespace

Q_DECLARE_METATYPE(Entries)

class TestWorkspaceEditing final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Enter in the search fields
    void enterPicksTheBestResult_data();
    void enterPicksTheBestResult();

    // Own text entries
    void ctrlTAndTheHeaderButtonAddAText();
    void refusedWordsStayInTheDialog();
    void textRowsAreEditedInPlace();
    void textEntryMakesSlidesLikeASong();
    void serviceFileVersionFollowsTheEntries();
    void recoveryKeepsTextEntries();

    // Undo and redo
    void everyChangeIsUndone_data();
    void everyChangeIsUndone();
    void undoReachesBackAHundredSteps();
    void undoKeysWorkFromTheSearchField();
    void aTranslationChoiceIsNoUndoStep();

    // Start-up and instances
    void recoveryQuestionComesBeforeTheGuide();
    void readOnlySettingsFolderIsToldOnce();
    void twoProcessesKeepTheirOwnRecovery();

    // Small ones
    void verseResultsShowTheirText();
    void saveIsConfirmedInTheHeader();
    void serviceErrorsInPlainWords();
    void iconButtonsHaveAccessibleNames_data();
    void iconButtonsHaveAccessibleNames();

private:
    std::unique_ptr<Harness> m_harness;
    QByteArray m_oldHome;
};

void TestWorkspaceEditing::init()
{
    // The harness comes first because home() belongs to it. HOME must point there before a window
    // exists, so that a deck made by the prepare button lands on the harness's Desktop, where
    // textEntryMakesSlidesLikeASong looks for it, and not on the desktop of whoever runs the
    // tests.
    m_harness = std::make_unique<Harness>();
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", m_harness->home().toUtf8());
}

void TestWorkspaceEditing::cleanup()
{
    // The windows are locals of the test functions and are gone by now, so nothing still uses the
    // harness when it is released after HOME is put back.
    qputenv("HOME", m_oldHome);
    m_harness.reset();
}

// --- Enter in the search fields ---------------------------------------------------

void TestWorkspaceEditing::enterPicksTheBestResult_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("addedTitle"); // empty: nothing is added
    QTest::addColumn<QString>("addedText");

    // The words also stand in the lyrics of "Ekmek", which comes earlier in the library. The row
    // passes only if a title equal to the typed words, upper and lower case aside, beats that
    // first result.
    QTest::newRow("song: the whole title, not the first result") << "search_ilahiler"
                                                                 << "sabah yıldızı"
                                                                 << "Sabah Yıldızı"
                                                                 << "parla";
    // Two titles begin with "Sabah Y"; the earlier one in library order has to win.
    QTest::newRow("song: the first title that begins so") << "search_ilahiler"
                                                          << "Sabah Y"
                                                          << "Sabah Yıldızı"
                                                          << "parla";
    QTest::newRow("song: neither, the first result") << "search_ilahiler"
                                                     << "yıldızı"
                                                     << "Ekmek"
                                                     << "Sabah yıldızı doğar";
    QTest::newRow("song: no result") << "search_ilahiler"
                                     << "zzz"
                                     << ""
                                     << "";
    // A range gives one line per verse with its number in front, 16 and 17 here. The single verse
    // in the next row is added as bare text, without a number.
    QTest::newRow("verse: a reference adds the numbered passage")
        << "search_ayetler"
        << "Yuhanna 3:16-17"
        << "Yuhanna 3:16-17"
        << "16 Tanrı dünyayı o kadar çok sevdi ki\n"
           "17 Tanrı Oğlu'nu dünyaya yargılamak için göndermedi";
    QTest::newRow("verse: one verse as its result adds it") << "search_ayetler"
                                                            << "Yuhanna 3:18"
                                                            << "Yuhanna 3:18"
                                                            << "Ona iman eden yargılanmaz";
    QTest::newRow("verse: the label typed, not the first result") << "search_ayetler"
                                                                  << "özel 1:1a"
                                                                  << "Özel 1:1a"
                                                                  << "a";
    QTest::newRow("verse: words, the first result") << "search_ayetler"
                                                    << "Tanrı"
                                                    << "Yuhanna 3:16"
                                                    << "Tanrı dünyayı o kadar çok sevdi ki";
    QTest::newRow("verse: no result") << "search_ayetler"
                                      << "zzz"
                                      << ""
                                      << "";
}

void TestWorkspaceEditing::enterPicksTheBestResult()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, addedTitle);
    QFETCH(QString, addedText);

    auto w = m_harness->window();
    QLineEdit* search = field(*w, fieldName);
    search->setFocus();
    typeInto(search, typed);
    const auto* list = w->findChild<ScrollList*>(fieldName == QLatin1String("search_ilahiler")
                                                     ? QStringLiteral("liste_ilahiler")
                                                     : QStringLiteral("liste_ayetler"));
    // Counted before Enter, so that the check further down can tell whether adding the entry left
    // the result list alone.
    const qsizetype resultCount = list->rows().size();
    key(*w, Qt::Key_Return);

    if (addedTitle.isEmpty()) {
        // With no result the field keeps its text unselected, so the operator can go on correcting
        // it: the next key adds to the words instead of replacing them.
        QVERIFY(w->workspace().empty());
        QVERIFY(!search->hasSelectedText());
        return;
    }
    QCOMPARE(w->workspace().size(), std::size_t(1));
    QCOMPARE(w->workspace()[0].title, addedTitle);
    QCOMPARE(w->workspace()[0].text, addedText);
    // The text is selected and the list stays, until the next key replaces both.
    QCOMPARE(search->text(), typed);
    QCOMPARE(search->selectedText(), typed);
    QCOMPARE(list->rows().size(), resultCount);
    QVERIFY(search->hasFocus());
    // Typing over the selection must leave just "ek". If nothing were selected, the field would
    // hold the old words with "ek" at the end.
    typeInto(search, QStringLiteral("ek"));
    QCOMPARE(search->text(), QStringLiteral("ek"));
}

// --- Own text entries ------------------------------------------------------------

void TestWorkspaceEditing::ctrlTAndTheHeaderButtonAddAText()
{
    auto w = m_harness->window();
    const OwnText first{QStringLiteral("Duyurular"), QStringLiteral("Pazar 10:30\nÇay ocakta")};
    // An emoji and Hebrew letters in the title and 100000 characters of text: neither may be
    // changed or cut on the way from the dialog to the entry.
    const OwnText second{QStringLiteral("\U0001F64F \u05E9\u05DC\u05D5\u05DD"),
                         QString(100000, QLatin1Char('x'))};
    // One answer is used per dialog, in this order: the first for Ctrl+T, the second for the
    // header button. nullopt stands for a cancelled dialog.
    m_harness->texts.answers << first << second << std::nullopt;

    key(*w, Qt::Key_T, Qt::ControlModifier);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_metin_ekle")), Qt::LeftButton);
    // Cancelled: nothing added, nothing to undo beyond the two.
    key(*w, Qt::Key_T, Qt::ControlModifier);

    QCOMPARE(m_harness->texts.dialogs.size(), 3);
    for (const auto& dialog : m_harness->texts.dialogs) {
        QCOMPARE(dialog.mode, TextEntryDialog::Mode::Add);
        QCOMPARE(dialog.start, OwnText{});
        QCOMPARE(dialog.windowTitle, lang("metin_ekle_baslik"));
    }
    const Entries expected{ownText(first.title, first.text), ownText(second.title, second.text)};
    QVERIFY(w->workspace() == expected);
    QCOMPARE(rows(*w)[0]->findChild<QLabel*>()->text(), QStringLiteral("\U0001F4DD Duyurular"));
    QCOMPARE(w->history().undoSteps(), std::size_t(2));
}

void TestWorkspaceEditing::refusedWordsStayInTheDialog()
{
    // The real dialog, driven as the operator would: a pasted escape
    // sequence is refused by the service-file rule, then mended.
    QString problemShown;
    // The driver gets the dialog itself instead of taking a queued answer. Returning nullopt means
    // that the dialog closed too early or was not accepted; then no entry is added and the last
    // check of the test fails.
    m_harness->texts.driver = [&problemShown](TextEntryDialog& dialog) -> std::optional<OwnText> {
        dialog.titleField()->setText(QStringLiteral("Renkli"));
        dialog.textField()->setPlainText(QStringLiteral("kırmızı \x1B[31m yazı"));
        QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
        if (!dialog.isVisible())
            return std::nullopt;
        // The message is read before the text is mended, while the refusal still stands.
        problemShown = dialog.problemLine()->text();
        dialog.textField()->setPlainText(QStringLiteral("kırmızı yazı"));
        QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
        if (dialog.result() != QDialog::Accepted)
            return std::nullopt;
        return dialog.ownText();
    };
    auto w = m_harness->window();
    key(*w, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(problemShown, QStringLiteral("Metinde slaytta gösterilemeyen U+001B denetim "
                                          "karakteri var."));
    QVERIFY(w->workspace() == (Entries{ownText("Renkli", "kırmızı yazı")}));
}

void TestWorkspaceEditing::textRowsAreEditedInPlace()
{
    auto w = m_harness->window();
    addSongs(*w, {"Amin"});
    // Three answers for three dialogs: Ctrl+T adds the entry, Enter changes its text, the double
    // click changes its title. The two song dialogs further down find the queue empty and count as
    // cancelled.
    m_harness->texts.answers << OwnText{"Duyurular", "Pazar"} << OwnText{"Duyurular", "Pazartesi"}
                             << OwnText{"Haberler", "Pazartesi"};
    key(*w, Qt::Key_T, Qt::ControlModifier);
    // The second song puts the text between two neighbours. An edit that removed the entry and
    // added it at the end would then show in the order of the titles.
    addSongs(*w, {"Son"});

    // Enter on the text row: the dialog opens with its words, and the
    // edited entry takes its place.
    rows(*w)[1]->setFocus();
    key(*w, Qt::Key_Return);
    QCOMPARE(m_harness->texts.dialogs.size(), 2);
    QCOMPARE(m_harness->texts.dialogs[1].mode, TextEntryDialog::Mode::Edit);
    QCOMPARE(m_harness->texts.dialogs[1].start, (OwnText{"Duyurular", "Pazar"}));
    QCOMPARE(m_harness->texts.dialogs[1].windowTitle, lang("metin_duzenle_baslik"));
    QCOMPARE(titles(*w), (QStringList{"Amin", "Duyurular", "Son"}));
    QCOMPARE(w->workspace()[1].text, QStringLiteral("Pazartesi"));
    QVERIFY(rows(*w)[1]->hasFocus());

    // A double click does the same.
    QTest::mouseDClick(rows(*w)[1]->findChild<QLabel*>(), Qt::LeftButton);
    QCOMPARE(m_harness->texts.dialogs.size(), 3);
    QCOMPARE(titles(*w), (QStringList{"Amin", "Haberler", "Son"}));
    QCOMPARE(rows(*w)[1]->findChild<QLabel*>()->text(), QStringLiteral("\U0001F4DD Haberler"));

    // Songs open the same dialog (tst_closing_and_edits edits them); a
    // cancelled one changes nothing.
    rows(*w)[0]->setFocus();
    key(*w, Qt::Key_Return);
    QTest::mouseDClick(rows(*w)[2]->findChild<QLabel*>(), Qt::LeftButton);
    QCOMPARE(m_harness->texts.dialogs.size(), 5);
    // Index 3 is the fourth dialog: 0 added the text, 1 and 2 edited it, 3 and 4 were opened from
    // the songs. A song's dialog starts with its title and text, not with its label.
    QCOMPARE(m_harness->texts.dialogs[3].start, (OwnText{"Amin", "amin"}));
    QCOMPARE(titles(*w), (QStringList{"Amin", "Haberler", "Son"}));

    // The edit is one step back.
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    // The undo takes back the last edit alone: the title returns to "Duyurular", while the text
    // stays "Pazartesi" from the edit before. The two cancelled dialogs in between left no step of
    // their own.
    QCOMPARE(titles(*w), (QStringList{"Amin", "Duyurular", "Son"}));
    QCOMPARE(w->workspace()[1].text, QStringLiteral("Pazartesi"));
}

void TestWorkspaceEditing::textEntryMakesSlidesLikeASong()
{
    auto w = m_harness->window();
    // Six lines, of which "[Not]" is left off. The remaining five are cut after four, which makes
    // two slides; the song adds one and the closing slide one, so the deck has four.
    m_harness->texts.answers << OwnText{"Duyurular", "Bir\nİki\n[Not]\nÜç\nDört\nBeş"};
    key(*w, Qt::Key_T, Qt::ControlModifier);
    addSongs(*w, {"Amin"});
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_hazirla")), Qt::LeftButton);
    // The box is checked before the package is opened, so a deck that could not be made fails
    // here, with the kind of box that was shown instead.
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes.first().kind, QStringLiteral("information"));

    PackageReader package(m_harness->home() + QStringLiteral("/Desktop/Pazar_Sunumu.pptx"));
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> slides = readSlides(package);
    QCOMPARE(slides.size(), std::size_t(4));
    // Cut as a song is: at most four lines, a "[" line left off, the title
    // as the footer.
    verifyContentSlide(slides[0], {"Bir", "İki", "Üç", "Dört"}, "Duyurular", QString());
    verifyContentSlide(slides[1], {"Beş"}, "Duyurular", QString());
    verifyContentSlide(slides[2], {"amin"}, "Amin", QString());
    verifyClosingTextSlide(slides[3]);
}

void TestWorkspaceEditing::serviceFileVersionFollowsTheEntries()
{
    auto w = m_harness->window();
    addSongs(*w, {"Amin"});
    // The call takes no kind. The prefix of the label is what tells a verse from a song, and the
    // saved file below shows "kind": "verse" for this one.
    w->calisma_alanina_ekle(verse_label_prefix() + "Yuhanna 3:16", "Yuhanna 3:16", "Tanrı");
    const QString plain = m_harness->home() + QStringLiteral("/plain.korivel");
    m_harness->dialogs.answers << plain;
    // The byte comparison pins the order of the fields, the spacing and the final newline. It also
    // pins that the last letter of "Tanrı" is written as its two UTF-8 bytes C4 B1 and not as an
    // escape.
    key(*w, Qt::Key_S, Qt::ControlModifier);
    // Songs and verses only: the file of before, byte for byte.
    QCOMPARE(readAll(plain),
             QByteArray("{\"format\": \"korivel-service\", \"version\": 1, \"entries\": [\n"
                        "{\"kind\": \"song\", \"title\": \"Amin\", \"text\": \"amin\"},\n"
                        "{\"kind\": \"verse\", \"title\": \"Yuhanna 3:16\", \"text\": "
                        "\"Tanr\xC4\xB1\"}\n"
                        "]}\n"));

    m_harness->texts.answers << OwnText{"Duyuru \U0001F600", "Satır 1\n\u05E9\u05DC\u05D5\u05DD"};
    key(*w, Qt::Key_T, Qt::ControlModifier);
    const QString withText = m_harness->home() + QStringLiteral("/text.korivel");
    m_harness->dialogs.answers << withText;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    const QJsonObject root = QJsonDocument::fromJson(readAll(withText)).object();
    // A single text entry raises the version of the whole file from 1 to 2, although the song and
    // the verse before it are unchanged.
    QCOMPARE(root.value("version").toInt(), 2);
    const QJsonObject last = root.value("entries").toArray().last().toObject();
    QCOMPARE(last.value("kind").toString(), QStringLiteral("text"));
    QCOMPARE(last.value("title").toString(), QStringLiteral("Duyuru \U0001F600"));

    // Opened again in a new window: the same three entries, the text one
    // editable as before.
    const Entries saved = w->workspace();
    w.reset();
    auto again = m_harness->window();
    m_harness->dialogs.answers << withText;
    key(*again, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(again->workspace() == saved);
    // The dialog is cancelled, since the check is only that it opens in edit mode.
    m_harness->texts.answers << std::nullopt;
    QTest::mouseDClick(rows(*again)[2]->findChild<QLabel*>(), Qt::LeftButton);
    QCOMPARE(m_harness->texts.dialogs.last().mode, TextEntryDialog::Mode::Edit);
}

void TestWorkspaceEditing::recoveryKeepsTextEntries()
{
    const QString recovery = recovery_file_path(m_harness->settingsFile());
    const Entries left{song("Amin", "amin"), ownText("Duyurular", "Pazar")};
    // Written before the window is made, because the window looks for a recovery file when it
    // starts. The answer set below accepts the offer.
    QVERIFY(!write_recovery_file(recovery, left).failed());
    m_harness->boxes.answer = true;
    auto w = m_harness->window();
    // The entries arrive only once the event loop has run the start-up question, so this waits for
    // them instead of comparing at once.
    QTRY_VERIFY(w->workspace() == left);
    QCOMPARE(w->workspace()[1].kind, EntryKind::Text);
    // Undo takes the recovery back as one step.
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->workspace().empty());
    key(*w, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(w->workspace() == left);
    // The recovery file has to agree with the workspace again after the undo and the redo, not
    // just after the start.
    QVERIFY(read_service_file(recovery).entries == left);
}

// --- Undo and redo -----------------------------------------------------------------

void TestWorkspaceEditing::everyChangeIsUndone_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("add") << "add";
    QTest::newRow("remove") << "remove";
    QTest::newRow("move") << "move";
    QTest::newRow("drag") << "drag";
    QTest::newRow("open") << "open";
    QTest::newRow("edit") << "edit";
}

void TestWorkspaceEditing::everyChangeIsUndone()
{
    QFETCH(QString, change);

    auto w = m_harness->window();
    addSongs(*w, {"A", "B", "C"});
    m_harness->texts.answers << OwnText{"T", "t"};
    key(*w, Qt::Key_T, Qt::ControlModifier);
    // Taken after the setup: rows 0 to 2 are the songs and row 3 is the text. The branches below
    // address the rows by these numbers, and only the change made after this line may be undone.
    const Entries before = w->workspace();

    if (change == QLatin1String("add")) {
        field(*w, "search_ilahiler")->setFocus();
        typeInto(field(*w, "search_ilahiler"), QStringLiteral("Ekmek"));
        key(*w, Qt::Key_Return);
    } else if (change == QLatin1String("remove")) {
        rows(*w)[1]->setFocus();
        key(*w, Qt::Key_Delete);
    } else if (change == QLatin1String("move")) {
        rows(*w)[0]->setFocus();
        key(*w, Qt::Key_Down, Qt::AltModifier);
    } else if (change == QLatin1String("drag")) {
        const QList<CalismaOgesi*> all = rows(*w);
        // The drag needs real positions, so this waits until the layout has placed the rows below
        // one another.
        QTRY_VERIFY(all[3]->y() > all[2]->y());
        const QPoint start = in(*w, all[0]->findChild<QLabel*>(), QPoint(20, 8));
        // The target lies 4 pixels below the last row, so the first row is dropped at the end.
        // geometry() is relative to the parent of the rows, hence the translation from that parent
        // and not from the row.
        const QPoint target =
            in(*w, all[0]->parentWidget(), QPoint(60, all[3]->geometry().bottom() + 4));
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, start);
        // Qt's default drag distance is 10 pixels, so this first move of 12 already counts as a
        // drag before the jump to the target.
        QTest::mouseMove(w->windowHandle(), start + QPoint(0, 12));
        QTest::mouseMove(w->windowHandle(), target);
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, target);
    } else if (change == QLatin1String("open")) {
        const QString path = m_harness->home() + QStringLiteral("/x.korivel");
        QVERIFY(!write_service_file(path, {song("X", "x"), song("Y", "y")}).failed());
        // The path is queued before Ctrl+O, because the file dialog takes its answer while the key
        // is being handled. A question asked on the way is answered with yes.
        m_harness->dialogs.answers << path;
        m_harness->boxes.answer = true;
        key(*w, Qt::Key_O, Qt::ControlModifier);
    } else if (change == QLatin1String("edit")) {
        m_harness->texts.answers << OwnText{"T2", "t2"};
        rows(*w)[3]->setFocus();
        key(*w, Qt::Key_Return);
    }
    const Entries after = w->workspace();
    // A branch that changed nothing must fail here. Otherwise the undo below would take back the
    // text added in the setup, and the failure would point at the wrong place.
    QVERIFY(!(after == before));

    // Goes back and forward twice, with Ctrl+Shift+Z as the first redo and Ctrl+Y as the second,
    // so both keys are covered. The recovery file is read after the first undo, since it must
    // follow an undo like any other change.
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->workspace() == before);
    QVERIFY(read_service_file(w->recoveryFile()).entries == before);
    key(*w, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(w->workspace() == after);
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->workspace() == before);
    key(*w, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(w->workspace() == after);
    // The rows show what the entries hold.
    QStringList shown;
    for (const CalismaOgesi* row : rows(*w))
        shown << row->displayLabel();
    QStringList expected;
    for (const WorkspaceEntry& entry : after)
        expected << entry.label;
    // Labels are compared in order, because the entries could be right while the list still showed
    // rows from before the last redo.
    QCOMPARE(shown, expected);
}

void TestWorkspaceEditing::undoReachesBackAHundredSteps()
{
    auto w = m_harness->window();
    // Each call adds one entry and makes one step, so the history has to hold 150 steps for the
    // loop of undos to end with an empty workspace.
    for (int i = 0; i < 150; ++i)
        addSongs(*w, {QString::number(i)});
    for (int i = 0; i < 150; ++i)
        key(*w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->workspace().empty());
    // Nothing more to undo: the keys do nothing.
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->workspace().empty());
    // The undo too many must not cost a redo step: 150 redos bring back 150 entries, the last of
    // them "149".
    for (int i = 0; i < 150; ++i)
        key(*w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w->workspace().size(), std::size_t(150));
    QCOMPARE(w->workspace().back().title, QStringLiteral("149"));
}

void TestWorkspaceEditing::aTranslationChoiceIsNoUndoStep()
{
    // The service's translations change no entry: the first undo after
    // them takes the last added entry away, and a redo step survives.
    auto w = m_harness->window();
    addSongs(*w, {"A", "B"});
    // Leaves A in the workspace and B as a redo step. If the choice made next cleared the redo
    // steps, Ctrl+Y would do nothing and the titles would stay at A alone.
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(titles(*w), QStringList{"A"});
    w->workspaceModel().setTranslations(QStringLiteral("both"));
    key(*w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(titles(*w), (QStringList{"A", "B"}));
    // The second choice comes after the redo. If it made a step of its own, the next undo would
    // take that back and B would still be there.
    w->workspaceModel().setTranslations(QStringLiteral("second"));
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(titles(*w), QStringList{"A"});
}

void TestWorkspaceEditing::undoKeysWorkFromTheSearchField()
{
    auto w = m_harness->window();
    QLineEdit* songs = field(*w, "search_ilahiler");
    songs->setFocus();
    typeInto(songs, QStringLiteral("Ekmek"));
    key(*w, Qt::Key_Return);
    // The added entry is checked first, so the empty workspace after the undo proves that
    // something was taken back.
    QCOMPARE(titles(*w), QStringList{"Ekmek"});
    // Not the field's own undo of the typing: the added entry goes.
    key(*w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->workspace().empty());
    QCOMPARE(songs->text(), QStringLiteral("Ekmek"));
    QVERIFY(songs->hasFocus());
    key(*w, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(titles(*w), QStringList{"Ekmek"});
}

// --- Start-up and instances ------------------------------------------------------

void TestWorkspaceEditing::recoveryQuestionComesBeforeTheGuide()
{
    // A harness of its own, because the one from init has the guide switched off in its settings.
    Harness harness(QByteArray(R"({"show_tutorial": true})"));
    const QString recovery = recovery_file_path(harness.settingsFile());
    QVERIFY(!write_recovery_file(recovery, {song("Amin", "amin")}).failed());
    SlowBoxes boxes;
    // Built by hand with context(), so that the window asks through SlowBoxes instead of the
    // harness's recording boxes.
    auto w = std::make_unique<SunumUygulamasi>(harness.context(&boxes));
    boxes.window = w.get();
    w->show();
    QTRY_COMPARE(boxes.asked.size(), 1);
    QCOMPARE(boxes.asked.first(), lang("kurtarma_baslik"));
    // No guide while the question stood, although its time came.
    QCOMPARE(boxes.guidesWhileAsked, (QList<int>{0, 0}));
    // The guide is put off, not dropped: it opens once the question is answered, and the offered
    // entries are in the workspace by then.
    QTRY_COMPARE(w->findChildren<TutorialWindow*>().size(), qsizetype(1));
    QCOMPARE(titles(*w), QStringList{"Amin"});
    // Another 600 ms is longer than the guide's 500, so a timer still running from the start would
    // have opened a second guide by now.
    QTest::qWait(600);
    QCOMPARE(w->findChildren<TutorialWindow*>().size(), qsizetype(1));
}

void TestWorkspaceEditing::readOnlySettingsFolderIsToldOnce()
{
    ScratchTmpfs disk(4 * 1024 * 1024);
    // An error here means that the scratch disk could not be set up on this machine, so the test
    // is skipped, not failed.
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString base = disk.path() + QStringLiteral("/korivel");
    QVERIFY(QDir().mkpath(base + QStringLiteral("/data")));
    QVERIFY(writeAll(base + QStringLiteral("/settings.json"), R"({"show_tutorial": true})"));
    // Left by an earlier run, before the disk became read-only: not offered,
    // since no lock can say whose it is.
    QVERIFY(!write_recovery_file(base + QStringLiteral("/recovery.korivel"), {song("A", "a")})
                 .failed());
    // Everything the window is to find, the data folder, the settings and the old recovery file,
    // has to be written before this line.
    QVERIFY(disk.remountReadOnly());

    SlowBoxes boxes;
    // The context is put together by hand because the base folder lies on the scratch disk and not
    // in the harness. The date is fixed, so nothing depends on the day of the run.
    ShellContext context{AppPaths::fromBase(base), &boxes, [](const QUrl&) {}, &m_harness->dialogs,
                         [] { return QDate(2026, 12, 14); }};
    context.textDialogs = &m_harness->texts;
    SunumUygulamasi w(context);
    boxes.window = &w;
    w.show();
    QTRY_COMPARE(boxes.asked.size(), 1);
    QCOMPARE(boxes.asked.first(), lang("kurtarma_yok_baslik"));
    QCOMPARE(boxes.guidesWhileAsked, (QList<int>{0, 0}));
    QTRY_COMPARE(w.findChildren<TutorialWindow*>().size(), qsizetype(1));
    // The empty path says that this window keeps no recovery file at all; the old file on the disk
    // is not taken over, and its entry does not appear in the workspace.
    QVERIFY(w.recoveryFile().isEmpty());
    QVERIFY(w.workspace().empty());

    // The workspace works as ever, and nothing more is said.
    addSongs(w, {"B", "C"});
    // Deletes B and brings it back, which shows that editing and undo do not need a recovery file.
    rows(w)[0]->setFocus();
    key(w, Qt::Key_Delete);
    key(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(titles(w), (QStringList{"B", "C"}));
    QCOMPARE(boxes.asked.size(), 1);
}

namespace {

// The child runs the real window on base, adds count entries and Enter's
// song, says "ready", and waits to be killed.
struct Child {
    // Destroying a running QProcess kills it, so a test that fails halfway leaves no child behind.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    // Stays -1 if the child did not start or printed something else. Otherwise it is the number of
    // entries the child reports, one more than asked for, because Enter adds a song as well: 25
    // gives 26.
    int ready = -1;
};

Child startChild(const QString& base, int count)
{
    Child child;
    child.process->start(QStringLiteral(KORIVEL_WORKSPACE_CHILD),
                         {base, QStringLiteral("kill"), QString::number(count)});
    if (!child.process->waitForStarted(30000))
        return child;
    QByteArray out;
    // Output may come in pieces, so this reads on until a whole line is there. A child that ends
    // early or stays silent for a minute stops the loop, and ready keeps its -1.
    while (!out.contains('\n') && child.process->waitForReadyRead(60000))
        out += child.process->readAllStandardOutput();
    // The first six characters are the word and its space: "ready 26" gives 26.
    if (out.startsWith("ready "))
        child.ready = out.mid(6).trimmed().toInt();
    return child;
}

bool kill(Child& child)
{
    // On Unix this is SIGKILL, which leaves the child no chance to tidy up. CrashExit is asked for
    // as well, so a child that had already ended normally does not pass for a killed one.
    child.process->kill();
    return child.process->waitForFinished(30000) &&
           child.process->exitStatus() == QProcess::CrashExit;
}

} // namespace

void TestWorkspaceEditing::twoProcessesKeepTheirOwnRecovery()
{
    const QDir base(m_harness->base());
    // Recovery files belong to numbered slots that count from 1. The first child is expected to
    // hold slot 1 and the second, started while the first still runs, slot 2.
    const QString firstFile = base.filePath(InstanceLock::recoveryFileName(1));
    const QString secondFile = base.filePath(InstanceLock::recoveryFileName(2));

    Child first = startChild(m_harness->base(), 25);
    // The child says ready only after its entries are in, so the recovery file is complete when it
    // is read below.
    QCOMPARE(first.ready, 26);
    // The bytes are kept, not just the entries, so that even a rewrite with other contents by the
    // second process would show.
    const QByteArray firstKept = readAll(firstFile);
    QCOMPARE(read_service_file(firstFile).entries.size(), std::size_t(26));

    // The second, started while the first runs: the first's file is
    // neither offered to it nor written by it.
    Child second = startChild(m_harness->base(), 3);
    QCOMPARE(second.ready, 4);
    QCOMPARE(readAll(firstFile), firstKept);
    QCOMPARE(read_service_file(secondFile).entries.size(), std::size_t(4));
    const QByteArray secondKept = readAll(secondFile);

    // The first is killed: its file stays for the next start, the second's
    // is untouched and the second runs on.
    QVERIFY(kill(first));
    QCOMPARE(readAll(firstFile), firstKept);
    QCOMPARE(readAll(secondFile), secondKept);
    QCOMPARE(second.process->state(), QProcess::Running);

    // The next start takes the first's slot over and offers its entries.
    m_harness->boxes.answer = true;
    auto next = m_harness->window();
    QTRY_COMPARE(m_harness->boxes.boxes.size(), 1);
    // 26 is the count of the first child, 25 entries and one song. Slot 1 is free because its
    // holder was killed, while slot 2 is still held by the running child.
    QCOMPARE(m_harness->boxes.boxes.first().text, lang("kurtarma_mesaj").arg(26));
    QCOMPARE(next->workspace().size(), std::size_t(26));
    QCOMPARE(next->recoveryFile(), firstFile);
    QCOMPARE(readAll(secondFile), secondKept);

    // Killed too, the second leaves its own file for whoever takes slot 2.
    QVERIFY(kill(second));
    QCOMPARE(readAll(secondFile), secondKept);
    // The window in next is still open and holds slot 1, so this one gets slot 2 and is offered
    // the second child's four entries.
    auto beside = m_harness->window();
    QTRY_COMPARE(m_harness->boxes.boxes.size(), 2);
    QCOMPARE(m_harness->boxes.boxes[1].text, lang("kurtarma_mesaj").arg(4));
    QCOMPARE(beside->recoveryFile(), secondFile);
}

// --- Small ones ------------------------------------------------------------------

void TestWorkspaceEditing::verseResultsShowTheirText()
{
    auto w = m_harness->window();
    QLineEdit* verses = field(*w, "search_ayetler");
    verses->setFocus();
    typeInto(verses, QStringLiteral("Yuhanna 3:1"));
    const QList<QWidget*> results =
        w->findChild<ScrollList*>(QStringLiteral("liste_ayetler"))->rows();
    // "Yuhanna 3:1" is the beginning of 3:16, 3:17 and 3:18, which gives three results. The one at
    // index 1 is 3:17, whose text the tip has to show.
    QCOMPARE(results.size(), 3);
    auto* button = qobject_cast<ResultButton*>(results[1]);
    auto* tip = button->findChild<ToolTip*>();
    QVERIFY(tip);
    QCOMPARE(tip->text(), QStringLiteral("Tanrı Oğlu'nu dünyaya yargılamak için göndermedi"));

    // The pointer is set down in the corner first, so that the next move really enters the button
    // and starts the delay.
    QTest::mouseMove(w->windowHandle(), QPoint(2, 2));
    QTest::mouseMove(w->windowHandle(), in(*w, button, button->rect().center()));
    // The songs' delay: nothing at first, the tip after it.
    QTest::qWait(ToolTip::kShowDelayMs / 2);
    QVERIFY(!tip->tipwindow());
    QTRY_VERIFY(tip->tipwindow());
    QCOMPARE(tip->tipwindow()->findChild<QLabel*>()->text(), tip->text());
}

void TestWorkspaceEditing::saveIsConfirmedInTheHeader()
{
    auto w = m_harness->window();
    addSongs(*w, {"Amin"});
    auto* note = w->findChild<FadingNote*>(QStringLiteral("lbl_not"));
    QVERIFY(note);
    QCOMPARE(note->text(), QString());
    // Measured while the note is still empty, to compare with the position of the list once the
    // note shows.
    const int listTop = workspaceList(*w)->y();

    // A failed save says nothing there: its box says it.
    m_harness->dialogs.answers << m_harness->home() + QStringLiteral("/yok/x.korivel");
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(note->text(), QString());

    m_harness->dialogs.answers << m_harness->home() + QStringLiteral("/2026-12-20.korivel");
    key(*w, Qt::Key_S, Qt::ControlModifier);
    // Still one box, the one of the failed save: a save that works is told by the note alone,
    // which shows the file name without its folder.
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(note->text(), QStringLiteral("\u2713 Kaydedildi: 2026-12-20.korivel"));
    QVERIFY(note->isVisible());
    // Below the header row, above the list, which stays where it was.
    const QWidget* header = w->findChild<QWidget*>(QStringLiteral("sag_ust_frame"));
    // Greater than the bottom edge less one pixel means that the note starts at the header's
    // bottom edge or below it.
    QVERIFY(note->mapTo(w.get(), QPoint(0, 0)).y() >
            header->mapTo(w.get(), QPoint(0, header->height())).y() - 1);
    QCOMPARE(workspaceList(*w)->y(), listTop);
    // The note clears itself after its showing time and its fade; two seconds are added for a slow
    // machine.
    QTRY_COMPARE_WITH_TIMEOUT(note->text(), QString(),
                              FadingNote::kShowMs + FadingNote::kFadeMs + 2000);

    QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                      Qt::LeftButton);
    m_harness->dialogs.answers << m_harness->home() + QStringLiteral("/sunday.korivel");
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(note->text(), QStringLiteral("\u2713 Saved: sunday.korivel"));
}

void TestWorkspaceEditing::serviceErrorsInPlainWords()
{
    auto w = m_harness->window();
    const QString notOurs = m_harness->home() + QStringLiteral("/notlar.korivel");
    // Plain words and no JSON, as when a wrong file is picked by mistake.
    QVERIFY(writeAll(notOurs, "Pazar servisi: ilahiler, dua"));
    m_harness->dialogs.answers << notOurs;
    key(*w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    // The box names the failure and the path, says after an empty line in plain Turkish that this
    // is no Korivel service file, and gives the JSON detail last.
    QCOMPARE(m_harness->boxes.boxes[0].text,
             lang("servis_acilamadi") + '\n' + notOurs + "\n\n" +
                 QStringLiteral("Bu bir Korivel servis dosyası değil.\n") +
                 lang("servis_hata_json").arg(1));
}

void TestWorkspaceEditing::iconButtonsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Turkish") << "tr";
    QTest::newRow("English") << "en";
}

void TestWorkspaceEditing::iconButtonsHaveAccessibleNames()
{
    QFETCH(QString, language);
    auto w = m_harness->window();
    addSongs(*w, {"Amin"});
    if (language == QLatin1String("en"))
        QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                          Qt::LeftButton);
    addSongs(*w, {"Son"});
    // Each item holds a widget and the keys of its expected name and description, so the same list
    // serves both languages.
    const QList<std::tuple<QWidget*, QString, QString>> named{
        {w->findChild<QWidget*>("btn_servis_kaydet"), "erisim_kaydet_ad", "erisim_kaydet_aciklama"},
        {w->findChild<QWidget*>("btn_servis_ac"), "erisim_ac_ad", "erisim_ac_aciklama"},
        {w->findChild<QWidget*>("btn_onizleme"), "erisim_onizleme_ad", "erisim_onizleme_aciklama"},
        {w->findChild<QWidget*>("btn_metin_ekle"), "erisim_metin_ad", "erisim_metin_aciklama"},
        {w->findChild<QWidget*>("btn_help"), "erisim_yardim_ad", "erisim_yardim_aciklama"},
        {w->findChild<QWidget*>("lang_switch"), "erisim_dil_ad", "erisim_dil_aciklama"},
        // "X" of a row made before the switch and of one made after it.
        {rows(*w)[0]->findChild<QPushButton*>("btn_sil"), "erisim_sil_ad", "erisim_sil_aciklama"},
        {rows(*w)[1]->findChild<QPushButton*>("btn_sil"), "erisim_sil_ad", "erisim_sil_aciklama"},
    };
    for (const auto& [widget, name, description] : named) {
        // A button that was not found is reported here, before its null pointer reaches
        // accessible().
        QVERIFY(widget);
        // The expected words are looked up in the language of the data row. In the English run the
        // first row's "X" was made under Turkish, so it passes only if the switch renames existing
        // buttons too.
        QCOMPARE(accessible(widget, QAccessible::Name), lang(name, language));
        QCOMPARE(accessible(widget, QAccessible::Description), lang(description, language));
    }
}

QTEST_MAIN(TestWorkspaceEditing)
#include "tst_workspace_editing.moc"
