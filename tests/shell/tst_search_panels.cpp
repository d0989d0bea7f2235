/*
 * Drives the main window's song and verse search panels with key and mouse events, then compares
 * the listed results, the workspace entries they add, and the look and tooltips of the result
 * buttons. A test fills its fixture's data folder with small song and verse files, or links the
 * source tree's data there, before it makes the window, because no test asks a window to load
 * again. It then finds fields and lists by object name and reads rows through shared helpers.
 * Typing destroys and rebuilds the result buttons of the searched list, so button pointers must be
 * fetched again after a key. The window is declared after its fixture and so is destroyed before
 * it.
 */
#include "guidance/tool_tip.h"
#include "library/song_library.h"
#include "shell/calisma_ogesi.h"
#include "shell/dark_theme.h"
#include "shell/result_button.h"
#include "shell/scroll_list.h"
#include "shell/workspace_list.h"
#include "support/main_window_fixture.h"
#include "support/song_files.h"
#include "support/workspace_values.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QXmlStreamWriter>

namespace {

using Song = std::pair<QString, QString>; // title, lyrics

// A verse as the verse file holds it; chapter and verse are JSON values so
// that a row can give them as numbers or as strings.
struct Verse {
    QString kitap;
    // The tests fill this struct by position, as in {"Yuhanna", 3, 16, text}, so the order of the
    // fields is part of how it is used. Swapping bolum and ayet would still compile, since both
    // have the same type.
    QJsonValue bolum;
    QJsonValue ayet;
    QString metin;
};

// These stand before the title in a workspace entry's display label, while the entry's original
// title goes without them. The space at the end of each belongs to the prefix.
const QString kSongPrefix = QString::fromUtf8("\xF0\x9F\x8E\xB5 ");
const QString kVersePrefix = QString::fromUtf8("\xF0\x9F\x93\x96 ");

// Writes one file per song, numbered downwards: the first title goes to 9999.xml, the second to
// 9998.xml. With no songs it still creates the folder and leaves it empty. A failed QVERIFY
// returns from this helper only; the calling test is marked as failed but runs on.
void writeSongs(const QString& dataDir, const QList<Song>& songs)
{
    QDir(dataDir).mkpath(QStringLiteral("ilahiler"));
    int number = 0;
    for (const auto& [title, lyrics] : songs) {
        // The file names run against the titles' order, so only the
        // library's sort can put them right.
        QVERIFY(writeSongFile(
            QStringLiteral("%1/ilahiler/%2.xml").arg(dataDir).arg(9999 - number++), title, lyrics));
    }
}

// The array keeps the order of `verses`, and the tests expect results in that same order. The data
// folder must exist already, as opening a file does not create its folder. As in writeSongs, a
// failed QVERIFY leaves only this helper.
void writeVerses(const QString& dataDir, const QList<Verse>& verses)
{
    QJsonArray array;
    for (const Verse& v : verses) {
        array.append(QJsonObject{{QStringLiteral("kitap"), v.kitap},
                                 {QStringLiteral("bolum"), v.bolum},
                                 {QStringLiteral("ayet"), v.ayet},
                                 {QStringLiteral("metin"), v.metin}});
    }
    // The file is closed, and its buffer flushed, when this local object goes out of scope, so the
    // data is on disk once the helper returns.
    QFile file(QDir(dataDir).filePath(QStringLiteral("kutsal_kitap.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Songs "Ilahi 000" ... in library order; `lyricsOf` gives each one's lyrics.
QList<Song> numberedSongs(int count, const std::function<QString(int)>& lyricsOf)
{
    // The number is padded to three digits so that text order equals number order: 7 becomes
    // "Ilahi 007" and sorts before "Ilahi 010". This holds up to 999; "Ilahi 1000" would sort
    // between 100 and 101.
    QList<Song> songs;
    for (int i = 0; i < count; ++i)
        songs << Song{QStringLiteral("Ilahi %1").arg(i, 3, 10, QLatin1Char('0')), lyricsOf(i)};
    return songs;
}

// Verses of one chapter, counted from 1 while `textOf` gets the index from 0: index 0 is "Mezmur
// 1:1" and index 54 is "Mezmur 1:55".
QList<Verse> numberedVerses(int count, const std::function<QString(int)>& textOf)
{
    QList<Verse> verses;
    for (int i = 0; i < count; ++i)
        verses << Verse{QStringLiteral("Mezmur"), 1, i + 1, textOf(i)};
    return verses;
}

// Casts a list's rows to result buttons, in row order. The list must exist, since the findChild
// result is used unchecked. The pointers last only until the list is rebuilt; keep them in a
// QPointer to watch them die.
QList<ResultButton*> results(const SunumUygulamasi& window, const QString& list)
{
    QList<ResultButton*> buttons;
    for (QWidget* row : window.findChild<ScrollList*>(list)->rows()) {
        auto* button = qobject_cast<ResultButton*>(row);
        if (!button)
            qWarning() << "a row that is not a result button:" << row;
        // A row of another kind goes in as null instead of being skipped, so the size and
        // positions still match the rows. Callers that use an element directly count on there
        // being none.
        buttons << button;
    }
    return buttons;
}

// Reads the titles instead of the buttons' drawn text. A null from results() becomes a
// placeholder, so the comparison fails with a readable difference instead of crashing.
QStringList titles(const SunumUygulamasi& window, const QString& list)
{
    QStringList shown;
    for (const ResultButton* button : results(window, list))
        shown << (button ? button->title() : QStringLiteral("<not a result>"));
    return shown;
}

QList<CalismaOgesi*> workspaceRows(const SunumUygulamasi& window)
{
    return window.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"))->entries();
}

// Returns null when no line edit has that name; the tests use the result without checking it.
QLineEdit* field(const SunumUygulamasi& window, const QString& name)
{
    return window.findChild<QLineEdit*>(name);
}

// The whole text in one key event, as an input method would send it.
void typeAtOnce(QWidget* w, const QString& text)
{
    // Sending the text whole matters for a character beyond U+FFFF, which takes two QChars: typed
    // one QChar at a time, it would reach the field as two halves. It also gives the search the
    // complete query at once, with no shorter query before it.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, {});
}

// Looks through the widgets of the whole application, hidden ones included, so a tip window that
// was hidden but not destroyed is still counted.
QList<QWidget*> openTipWindows()
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == QLatin1String("tipwindow"))
            found << w;
    }
    return found;
}

// Gives the centre of `w` in the coordinates of `window`, as mouse events sent to the window
// handle need it. `window` must be an ancestor of `w`, which mapTo requires.
QPoint centreIn(const QWidget* window, const QWidget* w)
{
    return w->mapTo(window, w->rect().center());
}

// For tests that need real geometry, focus or pointer events. A window that is not exposed in time
// gives only a warning here, because QVERIFY leaves by a plain return and cannot stand in a
// function that returns a value. The fixture must outlive the returned window.
std::unique_ptr<SunumUygulamasi> shownWindow(MainWindowFixture& fixture)
{
    auto window = fixture.makeWindow();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    return window;
}

// Object names that findChild looks up, so they must equal the names set on the widgets. A
// mismatch gives a null pointer, not a compile error.
const QString kSongList = QStringLiteral("liste_ilahiler");
const QString kVerseList = QStringLiteral("liste_ayetler");
const QString kSongField = QStringLiteral("search_ilahiler");
const QString kVerseField = QStringLiteral("search_ayetler");

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A slot
// whose name ends in _data supplies the rows for the slot of the same name without the suffix,
// which then runs once per row; the two must be renamed together. Apart from the application's
// theme, set once, the tests keep no state in this class: each makes its own fixture and window.
class TestSearchPanels final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startupListsTheFirstSongs_data();
    void startupListsTheFirstSongs();
    void typingRebuildsTheSongList_data();
    void typingRebuildsTheSongList();
    void atMostFiftyResults_data();
    void atMostFiftyResults();
    void clearingTheFieldListsTheFirstSongsAgain();
    void verseQueryNeedsTwoCodePoints();
    void shortVerseQueries_data();
    void shortVerseQueries();
    void chapterQueryFindsLongerNumbers();
    void clickAddsAnEntry_data();
    void clickAddsAnEntry();
    void sameResultTwiceAddsTwoEntries();
    void removingTheMiddleOfThreeKeepsOrder();
    void anyKeyRebuildsTheSameResults_data();
    void anyKeyRebuildsTheSameResults();
    void songTipShowsTheLyrics();
    void verseTipShowsTheText();
    void longVerseTipStaysBesideTheList();
    void newSearchEndsTheTip_data();
    void newSearchEndsTheTip();
    void resultLooks();
    void sameTitlesToldApart();
    void startupWithTheBundledData();
    void bundledSongsFoundAsTyped_data();
    void bundledSongsFoundAsTyped();
    void enterAddsTheFoldedMatch();
};

void TestSearchPanels::initTestCase()
{
    // The look of the result buttons is the program's, theme included.
    apply_dark_theme(*qApp);
}

void TestSearchPanels::startupListsTheFirstSongs_data()
{
    QTest::addColumn<int>("songCount");
    QTest::addColumn<int>("shown");
    // The rows lie on both sides of the limit of 50: above it, exactly on it, below it, and with
    // an empty library.
    QTest::newRow("70 songs") << 70 << 50;
    QTest::newRow("50 songs") << 50 << 50;
    QTest::newRow("12 songs") << 12 << 12;
    QTest::newRow("no songs") << 0 << 0;
}

void TestSearchPanels::startupListsTheFirstSongs()
{
    QFETCH(int, songCount);
    QFETCH(int, shown);

    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(), numberedSongs(songCount, [](int) { return QString(); }));
    // The verses are there so that the empty verse list checked at the end means that nothing was
    // searched for, not that there was nothing to find.
    writeVerses(fixture.dataDir(), numberedVerses(5, [](int) { return QStringLiteral("x"); }));
    auto window = fixture.makeWindow();

    // The titles must come out ascending although writeSongs named the files the other way round,
    // so reading the folder in file name order would fail here.
    QStringList expected;
    for (int i = 0; i < shown; ++i)
        expected << QStringLiteral("Ilahi %1").arg(i, 3, 10, QLatin1Char('0'));
    QCOMPARE(titles(*window, kSongList), expected);
    QVERIFY(results(*window, kVerseList).isEmpty());
}

void TestSearchPanels::typingRebuildsTheSongList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    // The library, in its sorted order: "IŞIK", "Işık Geldi", "Rab Çobanımdır",
    // "Övgü", "ışık yolu".
    const QString isik = QString::fromUtf8("I\xC5\x9EIK");
    // The expected order is that of the code points, not of the Turkish alphabet. Ş (U+015E) comes
    // before ş (U+015F), so "IŞIK" leads "Işık Geldi"; Ö (U+00D6) and ı (U+0131) lie beyond the
    // plain letters, so "Övgü" and "ışık yolu" follow "Rab".
    const QString isikGeldi = QString::fromUtf8("I\xC5\x9F\xC4\xB1k Geldi");
    const QString rab = QString::fromUtf8("Rab \xC3\x87oban\xC4\xB1md\xC4\xB1r");
    const QString ovgu = QString::fromUtf8("\xC3\x96vg\xC3\xBC");
    const QString isikYolu = QString::fromUtf8("\xC4\xB1\xC5\x9F\xC4\xB1k yolu");

    QTest::newRow("empty field") << "" << QStringList{isik, isikGeldi, rab, ovgu, isikYolu};
    QTest::newRow("only in the lyrics") << "hallelujah" << QStringList{ovgu};
    QTest::newRow("query with a capital") << "Geldi" << QStringList{isikGeldi};
    // Each spelling of the word finds all three: what the lower-casing finds
    // (IŞIK for IŞIK and işik, ışık yolu for ışık, Işık Geldi for Işık),
    // and beside it what the folding finds, in library order.
    const QStringList allIsik{isik, isikGeldi, isikYolu};
    QTest::newRow("IŞIK") << isik << allIsik;
    QTest::newRow("işik") << QString::fromUtf8("i\xC5\x9Fik") << allIsik;
    QTest::newRow("ışık") << QString::fromUtf8("\xC4\xB1\xC5\x9F\xC4\xB1k") << allIsik;
    QTest::newRow("Işık") << QString::fromUtf8("I\xC5\x9F\xC4\xB1k") << allIsik;
    // İsa stands only in the lyrics of the "Rab" song, so this row and the three after it test the
    // dotted capital İ in lyrics, not in a title.
    QTest::newRow("isa finds İsa") << "isa" << QStringList{rab};
    QTest::newRow("İsa") << QString::fromUtf8("\xC4\xB0sa") << QStringList{rab};
    QTest::newRow("İSA") << QString::fromUtf8("\xC4\xB0SA") << QStringList{rab};
    QTest::newRow("sa") << "sa" << QStringList{rab};
    QTest::newRow("ÇOBAN") << QString::fromUtf8("\xC3\x87OBAN") << QStringList{rab};
    // The space is part of the query: "k y" is found across the two words of "ışık yolu". Ignoring
    // spaces or searching word by word would change this result.
    QTest::newRow("spaces count") << "k y" << QStringList{isikYolu};
    QTest::newRow("no match") << "zzz" << QStringList{};
}

void TestSearchPanels::typingRebuildsTheSongList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(),
               {{QString::fromUtf8("Rab \xC3\x87oban\xC4\xB1md\xC4\xB1r"),
                 QString::fromUtf8("\xC4\xB0sa beni sever\nAmin")},
                {QString::fromUtf8("\xC3\x96vg\xC3\xBC"), QStringLiteral("Hallelujah\nAmin")},
                {QString::fromUtf8("I\xC5\x9EIK"), QString::fromUtf8("karanl\xC4\xB1kta")},
                {QString::fromUtf8("\xC4\xB1\xC5\x9F\xC4\xB1k yolu"), QString()},
                {QString::fromUtf8("I\xC5\x9F\xC4\xB1k Geldi"), QStringLiteral("GELDI")}});
    auto window = fixture.makeWindow();
    QLineEdit* edit = field(*window, kSongField);

    // One key release per character; the list follows each one.
    for (const QChar ch : typed) {
        // QPointers turn null when their button is destroyed, which shows that the rows were
        // replaced and not merely relabelled. Once the list is empty, as after the first "z" of
        // "zzz", there is nothing left to watch and the inner check passes.
        QList<QPointer<ResultButton>> before;
        for (ResultButton* button : results(*window, kSongList))
            before << button;
        typeText(edit, QString(ch));
        for (const auto& old : before)
            QVERIFY(old.isNull());
    }
    // With an empty `typed` the loop does not run, and the titles compared are those of the
    // startup list.
    QCOMPARE(edit->text(), typed);
    QCOMPARE(titles(*window, kSongList), expected);
}

void TestSearchPanels::atMostFiftyResults_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("listName");
    QTest::newRow("songs") << kSongField << kSongList;
    QTest::newRow("verses") << kVerseField << kVerseList;
}

void TestSearchPanels::atMostFiftyResults()
{
    // 130 records, of which 120 hold the query: the first 50 of those show,
    // in store order.
    QFETCH(QString, fieldName);
    QFETCH(QString, listName);

    // Leaves out 0, 13, 26 and so on up to 117, ten of the 130 records. Cutting the store to 50
    // records before searching would show only 46 results, because 0, 13, 26 and 39 fall among the
    // first 50; the limit has to count matches.
    const auto holds = [](int i) { return i % 13 != 0; };
    const auto text = [&](int i) { return holds(i) ? QStringLiteral("Rab kutsal") : QString("x"); };
    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(), numberedSongs(130, text));
    writeVerses(fixture.dataDir(), numberedVerses(130, text));
    auto window = fixture.makeWindow();

    typeText(field(*window, fieldName), QStringLiteral("kutsal"));

    QStringList expected;
    // Stops by the number of titles collected, not by the index: it runs from 1 to 54 and skips
    // 13, 26, 39 and 52. The last title is therefore "Ilahi 054" or, as verses count from 1,
    // "Mezmur 1:55".
    for (int i = 0; expected.size() < 50; ++i) {
        if (holds(i)) {
            expected << (listName == kSongList
                             ? QStringLiteral("Ilahi %1").arg(i, 3, 10, QLatin1Char('0'))
                             : QStringLiteral("Mezmur 1:%1").arg(i + 1));
        }
    }
    QCOMPARE(titles(*window, listName), expected);
}

void TestSearchPanels::clearingTheFieldListsTheFirstSongsAgain()
{
    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(), numberedSongs(70, [](int) { return QString(); }));
    auto window = fixture.makeWindow();
    const QStringList atStart = titles(*window, kSongList);
    QCOMPARE(atStart.size(), 50);

    QLineEdit* edit = field(*window, kSongField);
    // Song 069 is the last of the 70 and not among the 50 shown at startup, so finding it proves
    // that the search covers the library and not just the visible rows.
    typeText(edit, QStringLiteral("069"));
    QCOMPARE(titles(*window, kSongList), QStringList{"Ilahi 069"});
    // One Backspace for each character of "069", so the list passes through the queries "06" and
    // "0" before the field is empty.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(titles(*window, kSongList), atStart);
}

void TestSearchPanels::verseQueryNeedsTwoCodePoints()
{
    MainWindowFixture fixture;
    writeVerses(fixture.dataDir(),
                numberedVerses(3, [](int i) { return QString("ab %1").arg(i); }));
    auto window = fixture.makeWindow();
    QLineEdit* edit = field(*window, kVerseField);

    // All three texts contain "a", so the empty list comes from the length of the query and not
    // from a lack of matches.
    typeText(edit, QStringLiteral("a"));
    QVERIFY(results(*window, kVerseList).isEmpty());
    typeText(edit, QStringLiteral("b"));
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE(titles(*window, kVerseList), (QStringList{"Mezmur 1:1", "Mezmur 1:2", "Mezmur 1:3"}));
    // Going back to one character must empty the list again; keeping the results of "ab" would
    // fail the last check.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("a"));
    QVERIFY(results(*window, kVerseList).isEmpty());
}

void TestSearchPanels::shortVerseQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    // The letter b is written as \x62 because a hex escape takes in as many hex digits as follow
    // it: a plain b after \xB0 would be read as part of that escape.
    const QString ibraniler = QString::fromUtf8("\xC4\xB0\x62raniler 1:1");
    QTest::newRow("lone İ, two code points")
        << QString::fromUtf8("\xC4\xB0") << QStringList{ibraniler};
    // The query is not trimmed: the two spaces match the double space in the text of Yuhanna 4:24.
    QTest::newRow("two spaces") << "  " << QStringList{"Yuhanna 4:24"};
    QTest::newRow("lone i") << "i" << QStringList{};
    QTest::newRow("lone I") << "I" << QStringList{};
    // One emoji is two UTF-16 units but a single code point. Measuring the query by
    // QString::size() would let it through and find Yuhanna 3:16, whose text contains it.
    QTest::newRow("lone emoji beyond U+FFFF")
        << QString::fromUtf8("\xF0\x9F\x98\x80") << QStringList{};
    QTest::newRow("two emoji") << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80")
                               << QStringList{"Yuhanna 3:16"};
}

void TestSearchPanels::shortVerseQueries()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);

    MainWindowFixture fixture;
    writeVerses(fixture.dataDir(),
                {{QString::fromUtf8("\xC4\xB0\x62raniler"), 1, 1, QStringLiteral("Tanri konustu")},
                 {QStringLiteral("Yuhanna"), 3, 16,
                  QString::fromUtf8("sevdi \xF0\x9F\x98\x80\xF0\x9F\x98\x80")},
                 {QStringLiteral("Yuhanna"), 4, 24, QStringLiteral("Tanri  ruhtur")}});
    auto window = fixture.makeWindow();

    // The comparison that follows makes sure the field took the query whole, so an empty result
    // list cannot come from lost input.
    typeAtOnce(field(*window, kVerseField), query);
    QCOMPARE(field(*window, kVerseField)->text(), query);
    QCOMPARE(titles(*window, kVerseList), expected);
}

void TestSearchPanels::chapterQueryFindsLongerNumbers()
{
    // The reference label is searched as text: 3:16 is also in 13:16 and 3:160.
    MainWindowFixture fixture;
    // Traced for the query "3:16": "Yuhanna 3:17" lacks it, "Markos 13:16" holds it from its
    // second digit on, "Mezmur 3:160" holds it before the last digit, and "Mezmur 4:1" has it only
    // in its text. Matches stay in file order. Markos gives its numbers as strings and must still
    // get a label of the same form.
    writeVerses(fixture.dataDir(), {{QStringLiteral("Yuhanna"), 3, 16, QStringLiteral("a")},
                                    {QStringLiteral("Yuhanna"), 3, 17, QStringLiteral("b")},
                                    {QStringLiteral("Markos"), "13", "16", QStringLiteral("c")},
                                    {QStringLiteral("Mezmur"), 3, 160, QStringLiteral("d")},
                                    {QStringLiteral("Mezmur"), 4, 1, QStringLiteral("bkz. 3:16")}});
    auto window = fixture.makeWindow();
    typeText(field(*window, kVerseField), QStringLiteral("3:16"));
    QCOMPARE(titles(*window, kVerseList),
             (QStringList{"Yuhanna 3:16", "Markos 13:16", "Mezmur 3:160", "Mezmur 4:1"}));
}

void TestSearchPanels::clickAddsAnEntry_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // These strings repeat what clickAddsAnEntry writes to its files and must be changed together
    // with them. The lyrics keep their leading space and trailing blank lines, so any trimming on
    // the way into the workspace shows up. Each query has to match exactly one record, which the
    // test checks before it clicks.
    const QString rab = QString::fromUtf8("Rab \xC3\x87oban\xC4\xB1md\xC4\xB1r");
    const QString lyrics = QString::fromUtf8(" [V1]\n Rab \xC3\xA7oban\xC4\xB1md\xC4\xB1r  \n\n");
    QTest::newRow("song, title and untrimmed lyrics")
        << kSongField << kSongList << "rab" << kSongPrefix + rab << rab << lyrics;
    QTest::newRow("song whose match is in the lyrics")
        << kSongField << kSongList << "kaya" << kSongPrefix + "Ebedi Kaya"
        << "Ebedi Kaya"
        << "Ey kaya";
    // Qt reads an ampersand in a button's text as the mark of a shortcut, so "&Amin" set unescaped
    // would claim Alt+A and lose the sign on screen.
    QTest::newRow("song with an ampersand")
        << kSongField << kSongList << "roll" << kSongPrefix + "Rock & Roll &Amin"
        << "Rock & Roll &Amin"
        << "&";
    const QString text = QString::fromUtf8("Tanr\xC4\xB1 d\xC3\xBCnyay\xC4\xB1\n\xC3\xB6yle sevdi");
    QTest::newRow("verse, chapter as a string")
        << kVerseField << kVerseList << "yuhanna" << kVersePrefix + "Yuhanna 3:16"
        << "Yuhanna 3:16" << text;
    QTest::newRow("verse whose match is in the text")
        << kVerseField << kVerseList << "sevdi" << kVersePrefix + "Yuhanna 3:16"
        << "Yuhanna 3:16" << text;
}

void TestSearchPanels::clickAddsAnEntry()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, listName);
    QFETCH(QString, query);
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, text);

    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(),
               {{QString::fromUtf8("Rab \xC3\x87oban\xC4\xB1md\xC4\xB1r"),
                 QString::fromUtf8(" [V1]\n Rab \xC3\xA7oban\xC4\xB1md\xC4\xB1r  \n\n")},
                {QStringLiteral("Ebedi Kaya"), QStringLiteral("Ey kaya")},
                {QStringLiteral("Rock & Roll &Amin"), QStringLiteral("&")}});
    writeVerses(fixture.dataDir(),
                {{QStringLiteral("Yuhanna"), "3", 16,
                  QString::fromUtf8("Tanr\xC4\xB1 d\xC3\xBCnyay\xC4\xB1\n\xC3\xB6yle sevdi")}});
    auto window = shownWindow(fixture);
    typeText(field(*window, fieldName), query);
    const QList<ResultButton*> found = results(*window, listName);
    QCOMPARE(found.size(), 1);
    // The title shows as written, with no Alt shortcut taken from it.
    QVERIFY(QKeySequence::mnemonic(found.first()->text()).isEmpty());

    // Through the window, as the pointer would, so focus moves as on a click.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // hasFocus() is true only in the active window, hence the wait before this. Giving the field
    // the focus first lets the last check show that the click did not take it away.
    field(*window, fieldName)->setFocus();
    QTRY_VERIFY(found.first()->isVisible()); // laid out where the pointer lands
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      centreIn(window.get(), found.first()));

    const QList<CalismaOgesi*> rows = workspaceRows(*window);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->displayLabel(), label);
    QCOMPARE(rows.first()->orijinal_baslik(), title);
    QCOMPARE(rows.first()->orijinal_metin(), text);
    // The list and the field stay as they were, and typing goes on in the field.
    QCOMPARE(results(*window, listName), found);
    QCOMPARE(field(*window, fieldName)->text(), query);
    QVERIFY(field(*window, fieldName)->hasFocus());
}

void TestSearchPanels::sameResultTwiceAddsTwoEntries()
{
    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(), {{QStringLiteral("Kutsal"), QStringLiteral("Kutsal\nKutsal")}});
    auto window = shownWindow(fixture);
    const QList<ResultButton*> found = results(*window, kSongList);
    QCOMPARE(found.size(), 1);

    // The same pointer serves for both clicks because adding an entry does not rebuild the result
    // list; the last line compares pointers to confirm it.
    QTest::mouseClick(found.first(), Qt::LeftButton);
    QTest::mouseClick(found.first(), Qt::LeftButton);

    const auto pair = std::pair{QStringLiteral("Kutsal"), QStringLiteral("Kutsal\nKutsal")};
    // Checks both sides: the workspace's own contents and, on the next line, the rows that show
    // them. Equal title and text do not merge two entries into one.
    QCOMPARE(titlesAndTexts(window->workspace()), (std::vector{pair, pair}));
    QCOMPARE(workspaceRows(*window).size(), 2);
    QCOMPARE(results(*window, kSongList), found);
}

void TestSearchPanels::removingTheMiddleOfThreeKeepsOrder()
{
    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(), {{"A", "a"}, {"B", "b"}, {"C", "c"}});
    writeVerses(fixture.dataDir(), {{"Yuhanna", 1, 1, "v"}});
    auto window = shownWindow(fixture);
    typeText(field(*window, kVerseField), QStringLiteral("yuhanna"));
    // Fetched after the typing in the verse field and used across several clicks, which leave the
    // song buttons in place.
    const QList<ResultButton*> songs = results(*window, kSongList);
    QCOMPARE(songs.size(), 3);

    QTest::mouseClick(songs.at(0), Qt::LeftButton);
    QTest::mouseClick(results(*window, kVerseList).first(), Qt::LeftButton);
    QTest::mouseClick(songs.at(2), Qt::LeftButton);
    QCOMPARE(workspaceRows(*window).size(), 3);
    // Takes the first push button found inside the middle row, the verse's, and expects it to
    // remove that row.
    QTest::mouseClick(workspaceRows(*window).at(1)->findChild<QPushButton*>(), Qt::LeftButton);

    using Pairs = std::vector<std::pair<QString, QString>>;
    // The workspace must be right as soon as the click returns, while the row count below is
    // polled, which allows the row widget to go a little later.
    QCOMPARE(titlesAndTexts(window->workspace()), (Pairs{{"A", "a"}, {"C", "c"}}));
    QTRY_COMPARE(workspaceRows(*window).size(), 2);
}

void TestSearchPanels::anyKeyRebuildsTheSameResults_data()
{
    QTest::addColumn<int>("key");
    // None of these keys changes the text, so a rebuild tied to text changes alone would not
    // happen and the old button would survive.
    QTest::newRow("left arrow") << int(Qt::Key_Left);
    QTest::newRow("down arrow") << int(Qt::Key_Down);
    QTest::newRow("shift") << int(Qt::Key_Shift);
    QTest::newRow("control") << int(Qt::Key_Control);
}

void TestSearchPanels::anyKeyRebuildsTheSameResults()
{
    QFETCH(int, key);

    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(), numberedSongs(70, [](int) { return QString(); }));
    auto window = fixture.makeWindow();
    QLineEdit* edit = field(*window, kSongField);
    // "1" matches 16 of the 70 titles: 001, 010 to 019, 021, 031, 041, 051 and 061. That is below
    // the limit of 50, so the comparison covers the complete result.
    typeText(edit, QStringLiteral("1"));
    const QStringList before = titles(*window, kSongList);
    QVERIFY(!before.isEmpty());
    const QPointer<ResultButton> old = results(*window, kSongList).first();

    QTest::keyClick(edit, Qt::Key(key));

    QVERIFY(old.isNull());
    QCOMPARE(titles(*window, kSongList), before);
}

void TestSearchPanels::songTipShowsTheLyrics()
{
    MainWindowFixture fixture;
    const QString lyrics =
        QString::fromUtf8("[V1]\n Rab \xC3\xA7oban\xC4\xB1md\xC4\xB1r\n\n <b>x</b>");
    writeSongs(fixture.dataDir(), {{"A", "a"}, {"B", lyrics}});
    auto window = shownWindow(fixture);
    ResultButton* button = results(*window, kSongList).at(1);
    // Parks the pointer near the window's corner, so that the next move enters the button from
    // outside. Entering is what starts the tip, and the pointer may have been left anywhere by an
    // earlier test.
    QTest::mouseMove(window->windowHandle(), QPoint(2, 2));

    QTest::mouseMove(window->windowHandle(), centreIn(window.get(), button));
    auto* tip = button->findChild<ToolTip*>();
    QVERIFY(tip);
    // The tip opens only after a delay and tipwindow() is null until then, so this has to poll.
    // The label must then hold the lyrics unchanged, with the section mark, the blank line and the
    // angle brackets.
    QTRY_VERIFY(tip->tipwindow());
    QCOMPARE(tip->tipwindow()->findChild<QLabel*>()->text(), lyrics);
    QCOMPARE(openTipWindows().size(), 1);
}

void TestSearchPanels::verseTipShowsTheText()
{
    MainWindowFixture fixture;
    const QString text = QString::fromUtf8("Ba\xC5\x9Flang\xC4\xB1\xC3\xA7ta");
    writeVerses(fixture.dataDir(), {{"Yuhanna", 1, 1, "Ba\xC5\x9Flang\xC4\xB1\xC3\xA7ta"}});
    auto window = shownWindow(fixture);
    typeText(field(*window, kVerseField), QStringLiteral("yu"));
    ResultButton* button = results(*window, kVerseList).first();
    // The tip object is a child of the button before the pointer comes near it; only its window
    // appears later.
    auto* tip = button->findChild<ToolTip*>();
    QVERIFY(tip);

    QTest::mouseMove(window->windowHandle(), QPoint(2, 2));
    QTest::mouseMove(window->windowHandle(), centreIn(window.get(), button));
    QTRY_VERIFY(tip->tipwindow());
    QCOMPARE(tip->tipwindow()->findChild<QLabel*>()->text(), text);
    QCOMPARE(openTipWindows().size(), 1);
}

void TestSearchPanels::longVerseTipStaysBesideTheList()
{
    // A verse is one long line: its tip is broken at spaces into lines of a
    // panel's width instead of running past the window.
    MainWindowFixture fixture;
    const QString verse = QStringLiteral(
        "Çünkü Tanrı dünyayı o kadar çok sevdi ki, biricik Oğlu'nu verdi. Öyle ki, O'na iman "
        "edenlerin hiçbiri mahvolmasın, hepsi sonsuz yaşama kavuşsun. Tanrı Oğlu'nu dünyayı "
        "yargılamak için göndermedi, dünya O'nun aracılığıyla kurtulsun diye gönderdi.");
    writeVerses(fixture.dataDir(), {{"Yuhanna", 3, 16, verse}});
    auto window = shownWindow(fixture);
    typeText(field(*window, kVerseField), QStringLiteral("yu"));
    ResultButton* button = results(*window, kVerseList).first();
    auto* tip = button->findChild<ToolTip*>();
    QVERIFY(tip);
    // The tip's text is already broken into lines before the tip opens. Joining the lines with
    // single spaces must give back the verse, which proves that each break took the place of one
    // space and no word was cut or lost.
    const QStringList lines = tip->text().split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.join(QLatin1Char(' ')), verse);

    QTest::mouseMove(window->windowHandle(), QPoint(2, 2));
    QTest::mouseMove(window->windowHandle(), centreIn(window.get(), button));
    QTRY_VERIFY(tip->tipwindow());
    QCOMPARE(tip->tipwindow()->findChild<QLabel*>()->text(), tip->text());
    // Narrower than the window, even opened from the middle of a panel.
    QVERIFY2(tip->tipwindow()->width() < window->width() / 2,
             qPrintable(QString::number(tip->tipwindow()->width())));
    // The result button itself still adds the verse as it stands.
    QCOMPARE(button->entry().text, verse);
}

void TestSearchPanels::newSearchEndsTheTip_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("tip open") << true;
    QTest::newRow("tip pending") << false;
}

void TestSearchPanels::newSearchEndsTheTip()
{
    // The pointer rests on a song result; typing destroys the buttons, and
    // with them an open tip or one still waiting to open.
    QFETCH(bool, shown);

    MainWindowFixture fixture;
    writeSongs(fixture.dataDir(), {{"A", "lyrics of A"}, {"B", "lyrics of B"}});
    auto window = shownWindow(fixture);
    // Guarded pointers throughout, because the typing below destroys the button, its tip and the
    // tip's window, and the checks then ask whether each is gone.
    const QPointer<ResultButton> button = results(*window, kSongList).first();
    QTest::mouseMove(window->windowHandle(), QPoint(2, 2));
    QTest::mouseMove(window->windowHandle(), centreIn(window.get(), button));
    const QPointer<ToolTip> tip = button->findChild<ToolTip*>();
    if (shown)
        QTRY_VERIFY(tip->tipwindow());
    else
        QVERIFY(tip->id() && !tip->tipwindow());
    // Null from the start in the pending row, so the later check of the window says something only
    // in the row where the tip was open.
    const QPointer<QWidget> tipWindow = tip->tipwindow();

    typeText(field(*window, kSongField), QStringLiteral("z")); // matches nothing

    QVERIFY(button.isNull());
    QVERIFY(tip.isNull());
    QVERIFY(tipWindow.isNull());
    // Waits past the full show delay: a timer that outlived its button would have fired by now and
    // left a window to be found.
    QTest::qWait(ToolTip::kShowDelayMs + 300);
    QVERIFY(openTipWindows().isEmpty());
}

void TestSearchPanels::resultLooks()
{
    // Buttons fill the list's width whatever their text, show the list's
    // colour through, and start their text at the left.
    MainWindowFixture fixture;
    // The 400 wide letters make a title far longer than the panel. If the text set the button's
    // minimum width, the button would outgrow the viewport or push the left panel wider than the
    // middle one.
    writeSongs(fixture.dataDir(), {{"A", ""}, {"Amin " + QString(400, QLatin1Char('W')), ""}});
    auto window = shownWindow(fixture);
    // Moves the pointer off the buttons so that no hover colour gets into the grabbed picture.
    QTest::mouseMove(window->windowHandle(), QPoint(2, 2));
    QCoreApplication::processEvents();
    auto* list = window->findChild<ScrollList*>(kSongList);
    const QList<ResultButton*> found = results(*window, kSongList);
    QCOMPARE(found.size(), 2);

    const int viewportWidth = list->viewport()->width();
    for (const ResultButton* button : found)
        QCOMPARE(button->width(), viewportWidth);
    const int left = window->findChild<QWidget*>("sol_panel")->width();
    const int middle = window->findChild<QWidget*>("orta_panel")->width();
    // One pixel of difference is allowed, since an odd width cannot be halved evenly.
    QVERIFY2(std::abs(left - middle) <= 1, qPrintable(QString("%1 vs %2").arg(left).arg(middle)));

    const QImage image = list->viewport()->grab().toImage();
    const ResultButton* shortOne = found.first();
    // Moves the button's rectangle from its parent's coordinates to those of the viewport, in
    // which the picture was grabbed. Widget coordinates serve directly as pixel positions, which
    // holds at a device pixel ratio of 1.
    const QRect inside = shortOne->geometry().translated(
        shortOne->parentWidget()->mapTo(list->viewport(), QPoint(0, 0)));
    // Sampled three pixels above the bottom edge, where two rows leave the list bare. The next
    // line looks near the right end of the short button, past its "A", where the same colour must
    // show.
    const QRgb listColour = image.pixel(viewportWidth / 2, image.height() - 3);
    QCOMPARE(image.pixel(inside.right() - 3, inside.center().y()), listColour);
    int firstInk = -1;
    // Scans the columns from the left and stops at the first with a pixel unlike the list's
    // colour. The result is the text's offset within the button; -1 means that nothing was drawn
    // and fails the check below, as does a centred title that starts 40 pixels in or later.
    for (int x = inside.left(); x <= inside.right() && firstInk < 0; ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (image.pixel(x, y) != listColour) {
                firstInk = x - inside.left();
                break;
            }
        }
    }
    QVERIFY2(firstInk >= 0 && firstInk < 40, qPrintable(QString::number(firstInk)));
}

void TestSearchPanels::sameTitlesToldApart()
{
    // Songs of one title show their first lines, dimmed, after the title;
    // the buttons' texts stay the titles, and a unique title shows nothing
    // more.
    MainWindowFixture fixture;
    // The first song opens with the section mark [V1], and its distinction is expected to be the
    // line after it, "Birinci açılış".
    writeSongs(fixture.dataDir(), {{"Aynı Başlık", "[V1]\nBirinci açılış\nx"},
                                   {"Tek", "Tek satır"},
                                   {"Aynı Başlık", "İkinci açılış\ny"}});
    auto window = shownWindow(fixture);
    const QList<ResultButton*> found = results(*window, kSongList);
    QCOMPARE(found.size(), 3);
    QStringList texts;
    QStringList shown;
    for (const ResultButton* button : found) {
        texts << button->text();
        shown << button->distinction();
        QCOMPARE(button->accessibleDescription(), button->distinction());
    }
    QCOMPARE(texts, QStringList({"Aynı Başlık", "Aynı Başlık", "Tek"}));
    // Both orders are accepted because the two titles are equal, so sorting by title does not
    // settle which song comes first. "Tek" always ends the list, with an empty distinction.
    QVERIFY(shown == QStringList({"Birinci açılış", "İkinci açılış", ""}) ||
            shown == QStringList({"İkinci açılış", "Birinci açılış", ""}));
    // The text is drawn after the title: the button looks otherwise
    // without it, and the same as a plain one when it is taken away.
    ResultButton* twin = found.first();
    // The twin is drawn three times: with its distinction, without it, and with it put back. The
    // last picture must equal the first pixel for pixel, so setDistinction has to repaint and
    // leave nothing else changed.
    const QImage with = twin->grab().toImage();
    const QString kept = twin->distinction();
    twin->setDistinction({});
    const QImage without = twin->grab().toImage();
    QVERIFY(with != without);
    twin->setDistinction(kept);
    QCOMPARE(twin->grab().toImage(), with);
}

void TestSearchPanels::startupWithTheBundledData()
{
    MainWindowFixture fixture(MainWindowFixture::Data::Missing);
    // QFile::link does not replace an existing path, so the fixture is made without its data
    // folder. The link leads into the source tree: whatever a test wrote below dataDir() would
    // land in the real data.
    QVERIFY(QFile::link(QStringLiteral(KORIVEL_SOURCE_DIR "/data"), fixture.dataDir()));
    auto window = shownWindow(fixture);
    QVERIFY(fixture.boxes.boxes.isEmpty());

    QStringList library;
    for (const IlahiKaydi& song :
         load_song_folder(QStringLiteral(KORIVEL_SOURCE_DIR "/data/ilahiler")))
        library << song.title;
    // Guards the comparison below, which would also pass if the loader and the window both came up
    // with no songs.
    QVERIFY(!library.isEmpty());
    QCOMPARE(titles(*window, kSongList), library.mid(0, 50));

    typeText(field(*window, kVerseField), QStringLiteral("John 3:16"));
    const QList<ResultButton*> found = results(*window, kVerseList);
    // Picks the result by its exact title, because the search goes by text and may list other
    // verses whose label or text contains "John 3:16".
    const auto john = std::find_if(found.cbegin(), found.cend(), [](const ResultButton* b) {
        return b->title() == QLatin1String("John 3:16");
    });
    QVERIFY(john != found.cend());
    QTest::mouseClick(*john, Qt::LeftButton);
    QCOMPARE(titlesAndTexts(window->workspace()).size(), std::size_t(1));
    QVERIFY(titlesAndTexts(window->workspace())
                .front()
                .second.startsWith("For God so loved the world"));
}

void TestSearchPanels::bundledSongsFoundAsTyped_data()
{
    // The lists must match the bundled songs exactly, so adding or changing a song that contains
    // one of these words means updating its row. The order is by code point: "Işık Sensin" (I,
    // U+0049) comes before "İsa'ya Gel" (İ, U+0130).
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    // "Işık Sensin" holds İsa in its lyrics.
    QTest::newRow("isa") << "isa" << QStringList{"Işık Sensin", "İsa'ya Gel"};
    QTest::newRow("coban") << "coban" << QStringList{"Çoban Rab'bimdir"};
    QTest::newRow("ISIK, Caps Lock on") << "ISIK" << QStringList{"Işık Sensin"};
    // "Işık Sensin" does not have the word in its title, so it can only come from the lyrics:
    // folding applies there as well as to titles.
    QTest::newRow("ovguler") << "ovguler" << QStringList{"Işık Sensin", "Övgüler Olsun"};
}

void TestSearchPanels::bundledSongsFoundAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    MainWindowFixture fixture(MainWindowFixture::Data::Missing);
    QVERIFY(QFile::link(QStringLiteral(KORIVEL_SOURCE_DIR "/data"), fixture.dataDir()));
    auto window = fixture.makeWindow();
    typeText(field(*window, kSongField), typed);
    QCOMPARE(titles(*window, kSongList), expected);
}

// Adds results by Return alone, without the mouse. The song is typed without its capitals and
// dotted İ, the verse with the Turkish book name and a dot for the colon; the entries must still
// carry the stored titles, "İsa'ya Gel" and "John 3:16".
void TestSearchPanels::enterAddsTheFoldedMatch()
{
    MainWindowFixture fixture(MainWindowFixture::Data::Missing);
    QVERIFY(QFile::link(QStringLiteral(KORIVEL_SOURCE_DIR "/data"), fixture.dataDir()));
    auto window = shownWindow(fixture);
    QLineEdit* songs = field(*window, kSongField);
    songs->setFocus();
    QTest::keyClicks(songs, QStringLiteral("isa'ya gel"));
    QTest::keyClick(songs, Qt::Key_Return);
    QLineEdit* verses = field(*window, kVerseField);
    verses->setFocus();
    QTest::keyClicks(verses, QStringLiteral("yuhanna 3.16"));
    QTest::keyClick(verses, Qt::Key_Return);

    // Return must add one entry per field, in the order the keys were pressed; the size is checked
    // first because the lines below index into the result.
    const auto added = titlesAndTexts(window->workspace());
    QCOMPARE(added.size(), std::size_t(2));
    QCOMPARE(added[0].first, QStringLiteral("İsa'ya Gel"));
    QCOMPARE(added[1].first, QStringLiteral("John 3:16"));
    QVERIFY(added[1].second.startsWith("For God so loved the world"));
}

QTEST_MAIN(TestSearchPanels)
#include "tst_search_panels.moc"
