// The running order as the operator works it, through the window's events:
// dragging and moving rows, the keyboard in the search panels, service
// files saved and opened through the (recorded) file dialogs, and the
// recovery file after a run that was killed or closed normally.
#include "deck_reader.h"
#include "guidance/tool_tip.h"
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "shell/calisma_ogesi.h"
#include "shell/result_button.h"
#include "shell/scroll_list.h"
#include "shell/sunum_uygulamasi.h"
#include "shell/workspace_list.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_message_boxes.h"
#include "support/scratch_tmpfs.h"
#include "support/song_files.h"
#include "support/test_files.h"
#include "support/workspace_values.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#include <sys/stat.h>

using Entries = std::vector<WorkspaceEntry>;
// Lets addColumn and QFETCH carry a whole vector of entries as one test value. The macro has to
// stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Entries)

namespace {

// A base folder (data, settings), a home folder with a Desktop, and the
// seams of one or more windows over them.
class Harness {
public:
    // Stops the run with qFatal on a failed write, because QVERIFY returns from its function and a
    // constructor could not pass that failure on to the test.
    Harness()
    {
        const QDir base(m_base.path());
        base.mkpath(QStringLiteral("data/ilahiler"));
        if (!writeAll(base.filePath(QStringLiteral("settings.json")),
                      R"({"show_tutorial": false})"))
            qFatal("cannot write the settings");
        // The tests lean on this list: four songs, with "Amin" expected first when the field is
        // empty, and "rab" found in the words of two of them.
        const QList<std::pair<QString, QString>> songs{
            {QStringLiteral("Amin"), QStringLiteral("amin amin")},
            {QStringLiteral("Büyüksün"), QStringLiteral("Rab büyüksün")},
            {QStringLiteral("Işık Sensin"), QStringLiteral("Karanlıkta ışık")},
            {QStringLiteral("Övgüler"), QStringLiteral("Rab'be övgü")}};
        int n = 0;
        for (const auto& [title, lyrics] : songs) {
            if (!writeSongFile(base.filePath(QStringLiteral("data/ilahiler/%1.xml").arg(n++)),
                               title, lyrics))
                qFatal("cannot write a song");
        }
        QJsonArray verses;
        // Gives Yuhanna 3:16 to 3:18. The verse number and the text differ on purpose: v = 2 makes
        // verse 17 with the text "Ayet 2", so a mixed-up verse shows.
        for (int v = 1; v <= 3; ++v)
            verses.append(QJsonObject{{"kitap", "Yuhanna"},
                                      {"bolum", 3},
                                      {"ayet", 15 + v},
                                      {"metin", QStringLiteral("Ayet %1").arg(v)}});
        if (!writeAll(base.filePath(QStringLiteral("data/kutsal_kitap.json")),
                      QJsonDocument(verses).toJson()))
            qFatal("cannot write the verses");
        QDir(m_home.path()).mkdir(QStringLiteral("Desktop"));
    }

    // Starts one run of the program over the harness folders. Calling it again after closing a
    // window plays the next start, with the same settings and whatever recovery file was left. The
    // context points into this harness, so the harness must outlive the window.
    std::unique_ptr<SunumUygulamasi> window()
    {
        // Links are swallowed by an empty handler, and the date is read through the closure at
        // each call, so a test may change today while the window is open.
        ShellContext context{AppPaths::fromBase(m_base.path()), &boxes, [](const QUrl&) {},
                             &dialogs, [this] { return today; }};
        auto w = std::make_unique<SunumUygulamasi>(context);
        w->show();
        // Only a warning, since this helper returns a window and cannot use QVERIFY; a test that
        // needs the focus then fails at its own check.
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the window did not become active");
        // The recovery offer runs once the window is shown.
        QCoreApplication::processEvents();
        return w;
    }

    QString base() const { return m_base.path(); }
    QString home() const { return m_home.path(); }
    // Worked out from the settings path without a window, for the tests that plant or inspect the
    // file before one is open.
    QString recoveryFile() const
    {
        return recovery_file_path(QDir(m_base.path()).filePath(QStringLiteral("settings.json")));
    }

    // Collects the boxes of every window made by this harness, so counts run on across restarts.
    // An answer to the recovery question must be set before window() is called, because the
    // question comes during that call.
    RecordingMessageBoxes boxes;
    RecordingFileDialogs dialogs;
    QDate today{2026, 12, 14};

private:
    QTemporaryDir m_base;
    QTemporaryDir m_home;
};

WorkspaceList* workspaceList(const SunumUygulamasi& w)
{
    return w.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"));
}

QList<CalismaOgesi*> rows(const SunumUygulamasi& w)
{
    return workspaceList(w)->entries();
}

// Reads the workspace data, not the row widgets, so it is right even while rows are still being
// built.
QStringList titles(const SunumUygulamasi& w)
{
    QStringList list;
    for (const auto& [title, text] : titlesAndTexts(w.workspace()))
        list << title;
    return list;
}

void fill(SunumUygulamasi& w, const QStringList& names)
{
    // Title and text differ in case ("Alfa" and "alfa"), so a test can tell a title from the words
    // of the song.
    for (const QString& name : names)
        w.calisma_alanina_ekle(song_label_prefix() + name, name, name.toLower());
}

QList<ResultButton*> results(const SunumUygulamasi& w, const char* list)
{
    QList<ResultButton*> buttons;
    // The rows come in the order shown. A row that is not a ResultButton would enter the list as a
    // null pointer.
    for (QWidget* row : w.findChild<ScrollList*>(QString::fromLatin1(list))->rows())
        buttons << qobject_cast<ResultButton*>(row);
    return buttons;
}

QLineEdit* field(const SunumUygulamasi& w, const char* name)
{
    return w.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Mouse events are sent to the window, so a point inside a widget is first turned into window
// coordinates. The widget must be a descendant of the window, as mapTo() requires.
QPoint in(const SunumUygulamasi& w, const QWidget* widget, QPoint local)
{
    return widget->mapTo(&w, local);
}

// A key through the window system, delivered to the focus widget as a real
// key would be (shortcuts included).
void key(SunumUygulamasi& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w.windowHandle(), k, m);
}

// A focus holder by what it shows: the search panels rebuild their result
// buttons on every key release, so the same result is a new widget.
QString describe(const QWidget* w)
{
    // Having no focus gets a name of its own, so a broken tab chain shows up as a readable
    // difference instead of a crash.
    if (!w)
        return QStringLiteral("<none>");
    if (const auto* result = qobject_cast<const ResultButton*>(w))
        return QStringLiteral("result ") + result->title();
    if (const auto* row = qobject_cast<const CalismaOgesi*>(w))
        return QStringLiteral("row ") + row->orijinal_baslik();
    return w->objectName();
}

QString lang(const QString& key, const QString& language = QStringLiteral("tr"))
{
    const QString first = make_lang_data().value(language).value(key);
    return first.isEmpty() ? make_lang_data().value(language).value(key) : first;
}

} // namespace

// Every test starts from a fresh harness, so no file, box or answer passes from one test to the
// next. What the user sees is checked on the widgets, what the program holds through workspace(),
// and what survives a crash by reading the recovery file.
class TestRunningOrder final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Reorder
    void dragMovesARow_data();
    void dragMovesARow();
    void escapeOrLeavingTheListCancelsADrag();
    void altArrowsMoveAndDeleteRemoves();
    void clickOnTheLabelFocusesTheRow();
    void theDeckFollowsTheNewOrder();

    // Keyboard
    void enterAddsTheFirstResult_data();
    void enterAddsTheFirstResult();
    void arrowsWalkTheResults();
    void enterAndSpaceOnAResultAddIt();
    void escapeClearsAndRebuilds();
    void tabOrder();

    // Service files
    void saveAndOpenRoundTrip_data();
    void saveAndOpenRoundTrip();
    void dialogsStartInTheLastFolder();
    void openAsksBeforeReplacing();
    void badFilesGiveAnErrorBox_data();
    void badFilesGiveAnErrorBox();
    void failedSaveNamesTheFile();
    void headerButtonsAndTheirTips();
    void headerKeepsItsOwnWidgetsWhole_data();
    void headerKeepsItsOwnWidgetsWhole();

    // Crash recovery
    void killedRunIsOfferedBack();
    void normalCloseOffersNothing();
    void answeringNoRemovesTheFile();
    void damagedRecoveryFileIsKeptAside();
    void fullDiskLosesNothingInMemory();

private:
    std::unique_ptr<Harness> m_harness;
    QByteArray m_oldHome;
};

void TestRunningOrder::init()
{
    // The harness comes first because HOME is then pointed at its home folder. Windows are made
    // after this, so their Desktop and dialog folders lie inside it.
    m_harness = std::make_unique<Harness>();
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", m_harness->home().toUtf8());
}

void TestRunningOrder::cleanup()
{
    // HOME goes back before the harness deletes the folder it names.
    qputenv("HOME", m_oldHome);
    m_harness.reset();
}

// --- Reorder -------------------------------------------------------------------

void TestRunningOrder::dragMovesARow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("gap"); // the gap the row is dropped into: 0 above the first row
    QTest::addColumn<QStringList>("expected");
    // Gaps are counted before the row is lifted out: four rows have gaps 0 to 4, and 4 lies below
    // the last row.
    QTest::newRow("first to the end") << 0 << 4 << QStringList{"B", "C", "D", "A"};
    QTest::newRow("last to the top") << 3 << 0 << QStringList{"D", "A", "B", "C"};
    // Row 1 already borders gaps 1 and 2, so gap 3 is the first below it that changes anything: B
    // lands between C and D.
    QTest::newRow("down one gap") << 1 << 3 << QStringList{"A", "C", "B", "D"};
    QTest::newRow("up into the middle") << 3 << 1 << QStringList{"A", "D", "B", "C"};
    // Gap 3 is the lower edge of row 2 itself, so the drop must leave the order alone.
    QTest::newRow("dropped where it was") << 2 << 3 << QStringList{"A", "B", "C", "D"};
}

void TestRunningOrder::dragMovesARow()
{
    QFETCH(int, from);
    QFETCH(int, gap);
    QFETCH(QStringList, expected);

    auto w = m_harness->window();
    fill(*w, {"A", "B", "C", "D"});
    const QList<CalismaOgesi*> before = rows(*w);
    // The layout runs from the event loop; until it has, the rows have no usable positions and the
    // points below would be wrong.
    QTRY_VERIFY(before[3]->y() > before[2]->y());
    QWidget* content = before[0]->parentWidget();
    // The gap's middle: the rows stand 6 pixels apart.
    const int gapY =
        gap < 4 ? before[gap]->geometry().top() - 3 : before[3]->geometry().bottom() + 4;
    // The press lands on the label inside the row, so this also shows that a drag can begin on a
    // child widget.
    const QPoint start = in(*w, before[from]->findChild<QLabel*>(), QPoint(20, 8));
    const QPoint target = in(*w, content, QPoint(60, gapY));

    // A press, a short move of 12 pixels, then the move to the gap. The button stays down through
    // the checks that follow, which look at the state in the middle of the drag.
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(w->windowHandle(), start + QPoint(0, 12));
    QTest::mouseMove(w->windowHandle(), target);
    // The marker line stands in the gap while the row is held.
    QFrame* marker = workspaceList(*w)->dropMarker();
    QVERIFY(marker->isVisible());
    // A few pixels of play are allowed, because the line has a thickness and the gap's middle is
    // rounded.
    QVERIFY2(std::abs(marker->geometry().center().y() - gapY) <= 3,
             qPrintable(QStringLiteral("marker at %1, gap at %2")
                            .arg(marker->geometry().center().y())
                            .arg(gapY)));
    // Holding the row over a gap must not change the workspace yet; the order changes on release.
    QCOMPARE(titles(*w), (QStringList{"A", "B", "C", "D"}));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, target);

    // Checked on the pointer taken during the drag: the marker is hidden after the drop, not
    // deleted.
    QVERIFY(!marker->isVisible());
    QCOMPARE(titles(*w), expected);
    // The rows themselves moved, each with its own values.
    for (CalismaOgesi* row : rows(*w))
        QCOMPARE(row->displayLabel(), song_label_prefix() + row->orijinal_baslik());
    // The recovery file follows at once.
    const ServiceRead kept = read_service_file(w->recoveryFile());
    // The recovery file is read with the service file reader, and its entries must equal the
    // workspace without any wait.
    QVERIFY(kept.entries == w->workspace());
}

void TestRunningOrder::escapeOrLeavingTheListCancelsADrag()
{
    auto w = m_harness->window();
    fill(*w, {"A", "B", "C"});
    QTRY_VERIFY(rows(*w)[2]->y() > rows(*w)[1]->y());
    const QPoint start = in(*w, rows(*w)[0]->findChild<QLabel*>(), QPoint(20, 8));
    QFrame* marker = workspaceList(*w)->dropMarker();

    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, start);
    // Ninety pixels down is far enough to leave the first row and bring up the marker, yet still
    // inside the list.
    QTest::mouseMove(w->windowHandle(), start + QPoint(0, 90));
    QVERIFY(marker->isVisible());
    key(*w, Qt::Key_Escape);
    QVERIFY(!marker->isVisible());
    // The button was still down when Escape was pressed. This release ends a drag already called
    // off, so it must not drop the row.
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, start + QPoint(0, 90));
    QCOMPARE(titles(*w), (QStringList{"A", "B", "C"}));

    // Released over another panel: nothing moves.
    const QWidget* songs = w->findChild<QWidget*>(QStringLiteral("sol_panel"));
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(w->windowHandle(), start + QPoint(0, 90));
    // The pointer first goes over the list and then out of it, so that the marker is seen to
    // disappear on leaving and not merely to have never been shown.
    QTest::mouseMove(w->windowHandle(), in(*w, songs, songs->rect().center()));
    QVERIFY(!marker->isVisible());
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {},
                        in(*w, songs, songs->rect().center()));
    QCOMPARE(titles(*w), (QStringList{"A", "B", "C"}));
}

void TestRunningOrder::altArrowsMoveAndDeleteRemoves()
{
    auto w = m_harness->window();
    fill(*w, {"A", "B", "C", "D"});
    rows(*w)[0]->setFocus(Qt::TabFocusReason);
    // Follows the widget itself. The focus check after the moves holds only if the same row was
    // moved, since a rebuilt row would leave this pointer null.
    QPointer<CalismaOgesi> a = rows(*w)[0];

    key(*w, Qt::Key_Up, Qt::AltModifier); // already at the top
    QCOMPARE(titles(*w), (QStringList{"A", "B", "C", "D"}));
    key(*w, Qt::Key_Down, Qt::AltModifier);
    key(*w, Qt::Key_Down, Qt::AltModifier);
    // A has gone from place 0 to place 2, one place for each key.
    QCOMPARE(titles(*w), (QStringList{"B", "C", "A", "D"}));
    QVERIFY(a->hasFocus());
    key(*w, Qt::Key_Down, Qt::AltModifier);
    key(*w, Qt::Key_Down, Qt::AltModifier); // already at the bottom
    QCOMPARE(titles(*w), (QStringList{"B", "C", "D", "A"}));
    key(*w, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(titles(*w), (QStringList{"B", "C", "A", "D"}));

    // Plain arrows move the focus, not the rows.
    key(*w, Qt::Key_Up);
    // A stood at place 2, so Up puts the focus on C at place 1 while the order stays.
    QVERIFY(rows(*w)[1]->hasFocus());
    QCOMPARE(titles(*w), (QStringList{"B", "C", "A", "D"}));

    // Delete removes the focused row; the next row takes the focus.
    key(*w, Qt::Key_Delete);
    QCOMPARE(titles(*w), (QStringList{"B", "A", "D"}));
    // C is gone from place 1 and A has slid into it, so the focus is on A.
    QVERIFY(rows(*w)[1]->hasFocus());
    key(*w, Qt::Key_Down);
    // Down went from A to D, the last of three. With no row below, the focus falls back to A,
    // again place 1. Backspace works as Delete does.
    key(*w, Qt::Key_Backspace); // the last row: its upper neighbour takes over
    QCOMPARE(titles(*w), (QStringList{"B", "A"}));
    QVERIFY(rows(*w)[1]->hasFocus());
    QVERIFY(read_service_file(w->recoveryFile()).entries == w->workspace());
}

void TestRunningOrder::clickOnTheLabelFocusesTheRow()
{
    auto w = m_harness->window();
    fill(*w, {"A", "B"});
    QLineEdit* songs = field(*w, "search_ilahiler");
    // Puts the focus elsewhere first, so that the click has something to change.
    songs->setFocus();
    CalismaOgesi* row = rows(*w)[1];
    QTRY_VERIFY(row->isVisible());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      in(*w, row->findChild<QLabel*>(), QPoint(10, 5)));
    QVERIFY(row->hasFocus());
    // The frame shows: the row's edge takes the focus colour.
    const QImage focused = row->grab().toImage();
    // One pixel in from the left at half height lies on the frame, clear of the corners and of the
    // row's content.
    QCOMPARE(QColor(focused.pixel(1, row->height() / 2)).name(), QStringLiteral("#5dadf0"));

    // The "X" removes without taking the focus.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      in(*w, rows(*w)[0]->findChild<QPushButton*>(), QPoint(5, 5)));
    // A was removed by its button while B had the focus; B must stay, and keep the focus.
    QCOMPARE(titles(*w), QStringList{"B"});
    QVERIFY(row->hasFocus());
}

void TestRunningOrder::theDeckFollowsTheNewOrder()
{
    auto w = m_harness->window();
    fill(*w, {"Alfa", "Beta", "Gama"});
    // Gama begins at place 2, so two moves up bring it to the top.
    rows(*w)[2]->setFocus();
    key(*w, Qt::Key_Up, Qt::AltModifier);
    key(*w, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(titles(*w), (QStringList{"Gama", "Alfa", "Beta"}));

    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_hazirla")), Qt::LeftButton);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes.first().kind, QStringLiteral("information"));

    PackageReader package(m_harness->home() + QStringLiteral("/Desktop/Pazar_Sunumu.pptx"));
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> slides = readSlides(package);
    // One slide for each of the three songs and a last one that belongs to none of them.
    QCOMPARE(slides.size(), std::size_t(4));
    QStringList footers;
    // Leaves out the last slide. Writing i + 1 < size instead of i < size - 1 also avoids wrapping
    // round to a huge number if there were no slides.
    for (std::size_t i = 0; i + 1 < slides.size(); ++i) {
        QStringList texts;
        for (const ShapeInfo& shape : slides[i].shapes)
            for (const ParagraphInfo& p : shape.paragraphs)
                texts << p.text;
        // The list is searched for a whole paragraph equal to the title, in the same case. The
        // words of the song are "alfa", so only the title "Alfa" counts, and each slide yields the
        // song it belongs to.
        for (const QString title : {"Alfa", "Beta", "Gama"})
            if (texts.contains(title))
                footers << title;
    }
    // One hit for each slide in slide order, so this is the order of the deck itself.
    QCOMPARE(footers, (QStringList{"Gama", "Alfa", "Beta"}));
}

// --- Keyboard ------------------------------------------------------------------

void TestRunningOrder::enterAddsTheFirstResult_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("added");
    // Both "Rab büyüksün" and "Rab'be övgü" hold the typed word, so the row also fixes which of
    // the two results comes first.
    QTest::newRow("song") << "search_ilahiler"
                          << "rab" << QStringList{"Büyüksün"};
    // An empty song field lists the whole collection, so Enter takes its first song.
    QTest::newRow("song, empty field") << "search_ilahiler"
                                       << "" << QStringList{"Amin"};
    // With nothing listed, Enter must add nothing, the second time as well.
    QTest::newRow("song, no result") << "search_ilahiler"
                                     << "zzz" << QStringList{};
    QTest::newRow("verse") << "search_ayetler"
                           << "3:17" << QStringList{"Yuhanna 3:17"};
    // The verse panel waits for more than one letter, so Enter finds no result although "y" begins
    // "Yuhanna".
    QTest::newRow("verse, one letter lists nothing") << "search_ayetler"
                                                     << "y" << QStringList{};
}

void TestRunningOrder::enterAddsTheFirstResult()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QStringList, added);

    auto w = m_harness->window();
    QLineEdit* edit = field(*w, qPrintable(fieldName));
    edit->setFocus();
    // Typed key by key, because the panels search on key release; setting the text directly would
    // not start a search.
    QTest::keyClicks(edit, typed);
    key(*w, Qt::Key_Return);
    QCOMPARE(titles(*w), added);
    // The field keeps its text and the focus; Enter again adds again.
    QCOMPARE(edit->text(), typed);
    QVERIFY(edit->hasFocus());
    // The keypad's Enter is a different key code from Return, and both must work.
    key(*w, Qt::Key_Enter, Qt::KeypadModifier);
    // The same result is added twice: "rab" gives Büyüksün and Büyüksün again, so duplicates are
    // allowed in the workspace.
    QCOMPARE(titles(*w), added + added);
}

void TestRunningOrder::arrowsWalkTheResults()
{
    auto w = m_harness->window();
    QLineEdit* edit = field(*w, "search_ilahiler");
    edit->setFocus();
    // Becomes null when the button is deleted, which is how the rebuild on key release is noticed.
    const QPointer<ResultButton> old = results(*w, "liste_ilahiler").first();

    key(*w, Qt::Key_Down);
    // The release rebuilt the list as every key does, then the focus went
    // to the new first result.
    QVERIFY(old.isNull());
    // Fetched after the key, since the earlier buttons are gone. The walk below happens on the
    // results, not in the field, and these pointers stay good through it.
    const QList<ResultButton*> found = results(*w, "liste_ilahiler");
    QCOMPARE(found.size(), 4);
    QVERIFY(found[0]->hasFocus());
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Down);
    // Two steps from result 0. The next two keys aim at 3 and 4, and as 3 is the last, the focus
    // stays there.
    QVERIFY(found[2]->hasFocus());
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Down); // the last stays
    QVERIFY(found[3]->hasFocus());
    key(*w, Qt::Key_Up);
    QVERIFY(found[2]->hasFocus());
    key(*w, Qt::Key_Up);
    key(*w, Qt::Key_Up);
    QVERIFY(found[0]->hasFocus());
    // Above the first result comes the field, not the end of the list.
    key(*w, Qt::Key_Up); // back to the field
    QVERIFY(edit->hasFocus());
    // Walking over results must not add them.
    QVERIFY(titles(*w).isEmpty());

    // Down with nothing listed keeps the focus in the field.
    QTest::keyClicks(edit, QStringLiteral("zzz"));
    key(*w, Qt::Key_Down);
    QVERIFY(edit->hasFocus());
}

void TestRunningOrder::enterAndSpaceOnAResultAddIt()
{
    auto w = m_harness->window();
    QLineEdit* edit = field(*w, "search_ayetler");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("yuhanna"));
    // The first Down leaves the field for 3:16, the second reaches 3:17, which Return adds. One
    // more Down stands on 3:18, which Space adds.
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Return);
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Space);
    QCOMPARE(titles(*w), (QStringList{"Yuhanna 3:17", "Yuhanna 3:18"}));
    // The whole entry is compared, kind and label included. Verse 17 is the second one made by the
    // harness, hence "Ayet 2".
    QCOMPARE(w->workspace().front(),
             verseEntry(QStringLiteral("Yuhanna 3:17"), QStringLiteral("Ayet 2")));
    // The list is as it was, the focus still on the result.
    QCOMPARE(results(*w, "liste_ayetler").size(), 3);
    QVERIFY(results(*w, "liste_ayetler")[2]->hasFocus());
}

void TestRunningOrder::escapeClearsAndRebuilds()
{
    auto w = m_harness->window();
    QLineEdit* edit = field(*w, "search_ilahiler");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("amin"));
    // The field must first narrow the list to one, or the four songs after Escape would prove
    // nothing.
    QCOMPARE(results(*w, "liste_ilahiler").size(), 1);
    key(*w, Qt::Key_Escape);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(results(*w, "liste_ilahiler").size(), 4);

    QLineEdit* verses = field(*w, "search_ayetler");
    verses->setFocus();
    // Two letters are enough to list verses, where a single one lists none.
    QTest::keyClicks(verses, QStringLiteral("yu"));
    QCOMPARE(results(*w, "liste_ayetler").size(), 3);
    key(*w, Qt::Key_Escape);
    QCOMPARE(verses->text(), QString());
    // Here the panels differ: a cleared song field shows the whole collection again, a cleared
    // verse field shows nothing.
    QVERIFY(results(*w, "liste_ayetler").isEmpty());
}

void TestRunningOrder::tabOrder()
{
    auto w = m_harness->window();
    fill(*w, {"A", "B"});
    QLineEdit* songs = field(*w, "search_ilahiler");
    QLineEdit* verses = field(*w, "search_ayetler");
    verses->setFocus();
    // Matches 3:16, 3:17 and 3:18, so the chain also runs through verse results.
    QTest::keyClicks(verses, QStringLiteral("3:1"));
    QCOMPARE(results(*w, "liste_ayetler").size(), 3);

    // The chain is built from the widgets now on screen: the song field and its four results, the
    // verse field and its three, the two rows, then the buttons. It ends with the song field again
    // to show that Tab goes round.
    QStringList expected{describe(songs)};
    for (ResultButton* b : results(*w, "liste_ilahiler"))
        expected << describe(b);
    expected << describe(verses);
    for (ResultButton* b : results(*w, "liste_ayetler"))
        expected << describe(b);
    for (CalismaOgesi* row : rows(*w))
        expected << describe(row);
    // At the starting width the header holds three of its four small
    // buttons: the leftmost, the text button, gives way (Ctrl+T still adds).
    expected << "btn_hazirla"
             << "btn_servis_kaydet"
             << "btn_servis_ac"
             << "btn_onizleme"
             << "btn_help"
             << "lang_switch" << describe(songs); // and round again

    songs->setFocus();
    QStringList visited{describe(QApplication::focusWidget())};
    // Starts at 1 because the first stop was noted before any key. The 18 stops here take 17
    // presses.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        key(*w, Qt::Key_Tab);
        visited << describe(QApplication::focusWidget());
    }
    QCOMPARE(visited, expected);

    // The forward walk ended on the song field, so the way back starts there without setting the
    // focus anew.
    QStringList back{describe(QApplication::focusWidget())};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // Shift+Tab reaches Qt as its own key, Backtab, with the Shift modifier.
        key(*w, Qt::Key_Backtab, Qt::ShiftModifier);
        back << describe(QApplication::focusWidget());
    }
    // Turned round, the backward walk must read just like the forward one; both ends are the song
    // field.
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, expected);
}

// --- Service files -------------------------------------------------------------

void TestRunningOrder::saveAndOpenRoundTrip_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::newRow("Turkish") << Entries{
        songEntry(QStringLiteral("Işık Sensin"), QStringLiteral("Karanlıkta ışık\nİsa Rab'dir")),
        verseEntry(QStringLiteral("Yuhanna 3:16"), QStringLiteral("Çünkü Tanrı dünyayı öyle sevdi ki"))};
    // These characters lie outside the 16-bit range and take two QChars each, so a writer that
    // splits or drops half of a pair is caught.
    QTest::newRow("emoji") << Entries{songEntry(QStringLiteral("\U0001F600 Sevinç \U0001F64F"),
                                           QStringLiteral("\U0001F3B6\n\U0001F54A"))};
    // Empty text is valid, and so is a verse with neither title nor text; neither may be dropped
    // on the way.
    QTest::newRow("empty text") << Entries{songEntry(QStringLiteral("Boş"), {}), verseEntry({}, {})};
    Entries many;
    // Odd numbers give songs and even ones verses, so neighbours differ in kind and a shifted
    // entry cannot pass unseen.
    for (int i = 0; i < 1000; ++i)
        many.push_back(
            i % 2 ? songEntry(QStringLiteral("İlahi %1").arg(i), QStringLiteral("söz %1").arg(i))
                  : verseEntry(QStringLiteral("Mezmur %1:1").arg(i), QStringLiteral("ayet")));
    QTest::newRow("1,000 entries") << many;
}

void TestRunningOrder::saveAndOpenRoundTrip()
{
    QFETCH(Entries, entries);
    const QString path = m_harness->home() + QStringLiteral("/Pazar.korivel");
    {
        // The first window lives in this block, so it is closed and destroyed before the second
        // one starts over the same folders.
        auto w = m_harness->window();
        for (const WorkspaceEntry& e : entries)
            w->calisma_alanina_ekle(e.label, e.title, e.text);
        // The answer has to be queued before the key, because the dialog is asked while the key is
        // handled.
        m_harness->dialogs.answers << path;
        key(*w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_harness->dialogs.dialogs.size(), 1);
        QVERIFY2(m_harness->boxes.boxes.isEmpty(),
                 qPrintable(m_harness->boxes.boxes.value(0).text));
        // A normal close removes the recovery file. Without it the next start would ask its
        // recovery question, and the check for no boxes below would fail.
        w->close();
    }
    auto w = m_harness->window();
    m_harness->dialogs.answers << path;
    key(*w, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(m_harness->boxes.boxes.isEmpty()); // an empty workspace is not asked about
    // The entries are complete as soon as Open returns, even for 1,000 of them, while the row
    // widgets may still be on their way.
    QVERIFY(w->workspace() == entries);
    // The rows past the first screen are built from the event loop.
    QTRY_COMPARE(int(rows(*w).size()), int(entries.size()));
    // Compared again once the rows are in place: building them late must not alter the entries.
    QVERIFY(w->workspace() == entries);
    // The rows show the labels as the search panels make them.
    if (!entries.empty())
        QCOMPARE(rows(*w).last()->findChild<QLabel*>()->text(), entries.back().label);
}

void TestRunningOrder::dialogsStartInTheLastFolder()
{
    auto w = m_harness->window();
    fill(*w, {"A"});
    const QString elsewhere = m_harness->home() + QStringLiteral("/Servisler");
    QVERIFY(QDir().mkpath(elsewhere));

    // The answers are used in order: the empty path cancels the first save, the second goes to the
    // new folder. The third dialog, Open, finds no path queued.
    m_harness->dialogs.answers << QString() << elsewhere + QStringLiteral("/a.korivel");
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_servis_kaydet")),
                      Qt::LeftButton); // cancelled
    key(*w, Qt::Key_S, Qt::ControlModifier);
    m_harness->today = QDate(2026, 12, 20);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_servis_ac")), Qt::LeftButton);

    const auto& d = m_harness->dialogs.dialogs;
    QCOMPARE(d.size(), 3);
    QCOMPARE(d[0].kind, QStringLiteral("save"));
    // 14 December 2026 is a Monday, and the name offered is that of the Sunday after it, the 20th.
    // The folder is HOME, since no dialog has been used yet.
    QCOMPARE(d[0].start, m_harness->home() + QStringLiteral("/2026-12-20.korivel"));
    QCOMPARE(d[0].title, lang("servis_kaydet_baslik"));
    QCOMPARE(d[0].filter, lang("servis_filtre"));
    // A cancelled dialog does not move the starting folder, so the second save begins where the
    // first did.
    QCOMPARE(d[1].start, m_harness->home() + QStringLiteral("/2026-12-20.korivel"));
    QCOMPARE(d[2].kind, QStringLiteral("open"));
    // The save into this folder is remembered and serves Open too. Open is given the folder alone,
    // without a suggested file name.
    QCOMPARE(d[2].start, elsewhere);
    QVERIFY(QFile::exists(elsewhere + QStringLiteral("/a.korivel")));
    QVERIFY(!QFile::exists(m_harness->home() + QStringLiteral("/2026-12-20.korivel")));
}

void TestRunningOrder::openAsksBeforeReplacing()
{
    const QString path = m_harness->home() + QStringLiteral("/s.korivel");
    // Written without a window, so the recovery file and the remembered folder play no part in it.
    QVERIFY(!write_service_file(path, {songEntry("Yeni", "yeni")}).failed());
    auto w = m_harness->window();
    fill(*w, {"A", "B"});

    m_harness->dialogs.answers << path;
    // Set before the key, since the question is put while Open is running.
    m_harness->boxes.answer = false;
    key(*w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes[0].kind, QStringLiteral("question"));
    // The 2 is the number of entries that would be lost, not the number in the file.
    QCOMPARE(m_harness->boxes.boxes[0].text, lang("servis_degistir_mesaj").arg(2));
    QCOMPARE(titles(*w), (QStringList{"A", "B"}));

    m_harness->dialogs.answers << path;
    m_harness->boxes.answer = true;
    key(*w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(titles(*w), QStringList{"Yeni"});
    // After a replacement the recovery file must hold the new entries, or a crash now would bring
    // back the old list.
    QVERIFY(read_service_file(w->recoveryFile()).entries == w->workspace());
}

void TestRunningOrder::badFilesGiveAnErrorBox_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("reason");

    // Wraps entries in an envelope that is right in itself, so each row using it is refused for
    // the one thing it spoils.
    const auto service = [](const QByteArray& entries, int version = 1) {
        return R"({"format": "korivel-service", "version": )" + QByteArray::number(version) +
               R"(, "entries": )" + entries + "}";
    };
    // The operator's words first, the exact reason on the line after.
    const QString notOurs = lang("servis_hata_bicim") + '\n';
    QTest::newRow("not JSON") << QByteArray("Pazar servisi") << ""
                              << notOurs + lang("servis_hata_json").arg(1);
    // One line, not two: the exact reason would be the same sentence as the summary.
    QTest::newRow("JSON of another shape") << QByteArray("[]") << "" << lang("servis_hata_bicim");
    QTest::newRow("another format name")
        << QByteArray(R"({"format": "other", "version": 1, "entries": []})") << ""
        << lang("servis_hata_bicim");
    // The numbers are the version found, 3, and then 2, the one it is measured against.
    QTest::newRow("newer version") << service("[]", 3) << ""
                                   << lang("servis_ozet_yeni") + '\n' +
                                          lang("servis_hata_surum").arg(3).arg(2);
    // Entries are counted from 1 in the messages, so the first one is named 1 and not 0.
    QTest::newRow("member missing")
        << service(R"([{"kind": "song", "title": "A"}])") << ""
        << lang("servis_ozet_bozuk_oge").arg(1) + '\n' + lang("servis_hata_oge").arg(1).arg("text");
    // The first entry is good, so the 2 shows that the message points at the damaged one.
    QTest::newRow("member of the wrong type")
        << service(
               R"([{"kind": "song", "title": "A", "text": ""}, {"kind": "verse", "title": [], "text": ""}])")
        << "" << lang("servis_ozet_bozuk_oge").arg(2) + '\n' +
                     lang("servis_hata_oge").arg(2).arg("title");
    QTest::newRow("control character")
        << service(R"([{"kind": "song", "title": "A", "text": "x\u001by"}])") << ""
        << lang("servis_ozet_bozuk_oge").arg(1) + '\n' +
               lang("servis_hata_karakter").arg(1).arg("text").arg("U+001B");
    // A double ends near 1.8e308, so 1e400 has no finite value; it must be refused and not read as
    // some version.
    QTest::newRow("version beyond a double")
        << QByteArray(R"({"format": "korivel-service", "version": 1e400, "entries": []})") << ""
        << lang("servis_hata_bicim");
    // The number sits in a member that entries do not need, and still the file is refused.
    QTest::newRow("entry member beyond a double")
        << service(R"([{"kind": "song", "title": "A", "text": "a", "x": -1e400}])") << ""
        << lang("servis_hata_bicim");
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // Six bytes: the byte order mark and then "{}" in two bytes each.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE{\0}\0", 6) << ""
                            << notOurs + lang("servis_hata_utf16");
    QTest::newRow("100 MB") << QByteArray() << "huge"
                            << lang("servis_ozet_buyuk") + '\n' + lang("servis_hata_buyuk").arg(16);
    // Ten times the bound of 5,000 entries; the message names both numbers.
    QTest::newRow("50,000 entries")
        << QByteArray() << "many"
        << lang("servis_ozet_cok_oge") + '\n' + lang("servis_hata_cok_oge").arg(50000).arg(5000);
    QTest::newRow("FIFO") << QByteArray() << "fifo" << notOurs + lang("servis_hata_dosya_degil");
    QTest::newRow("folder") << QByteArray() << "folder"
                            << notOurs + lang("servis_hata_dosya_degil");
    // No file is made for this word, so the path handed to Open leads nowhere.
    QTest::newRow("gone before it was read")
        << QByteArray() << "missing"
        << lang("servis_ozet_bulunamadi") + '\n' + lang("servis_hata_bulunamadi");
}

void TestRunningOrder::badFilesGiveAnErrorBox()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, special);
    QFETCH(QString, reason);

    const QString path = m_harness->home() + QStringLiteral("/bozuk.korivel");
    if (special == QLatin1String("huge")) {
        QFile file(path);
        // Sets the length without writing the content, so the test does not have to produce 100 MB
        // of data.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(100ll * 1024 * 1024));
    } else if (special == QLatin1String("many")) {
        Entries many(50000, songEntry("A", "a"));
        QVERIFY(writeAll(path, service_to_json(many)));
    } else if (special == QLatin1String("fifo")) {
        // Opening a FIFO for reading normally waits for a writer, and there is none here. The test
        // can finish only if the reader notices the kind of file without waiting.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (special == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (special.isEmpty()) {
        // The word "missing" matches none of these branches, so that row goes on with nothing at
        // the path.
        QVERIFY(writeAll(path, bytes));
    }

    auto w = m_harness->window();
    fill(*w, {"A"});
    // Taken after the entry is added and before Open, to show at the end that a refused file does
    // not touch the recovery file.
    const QByteArray recovered = readAll(w->recoveryFile());
    m_harness->dialogs.answers << path;
    key(*w, Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    const auto& box = m_harness->boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("error"));
    QCOMPARE(box.title, lang("hata_baslik"));
    // The box says what failed, names the file on the next line, and gives the reason after a
    // blank line.
    QCOMPARE(box.text, lang("servis_acilamadi") + '\n' + path + "\n\n" + reason);
    QCOMPARE(titles(*w), QStringList{"A"});
    QCOMPARE(readAll(w->recoveryFile()), recovered);
}

void TestRunningOrder::failedSaveNamesTheFile()
{
    auto w = m_harness->window();
    fill(*w, {"A"});
    const QString old = m_harness->home() + QStringLiteral("/eski.korivel");
    QVERIFY(!write_service_file(old, {songEntry("Eski", "eski")}).failed());
    // Kept to prove after each refused save that the file was not emptied or half written.
    const QByteArray oldBytes = readAll(old);

    // A folder that takes no new file (for root too: its file system is
    // read-only would need a mount; a missing folder fails for everyone).
    const QString nowhere = m_harness->home() + QStringLiteral("/yok/yeni.korivel");
    m_harness->dialogs.answers << nowhere;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes[0].text,
             lang("servis_kaydedilemedi") + '\n' + nowhere + "\n\n" +
                 lang("servis_ozet_klasor_yok") + '\n' + lang("servis_hata_bulunamadi"));

    // A text no service file may hold: refused before the old file is touched.
    w->calisma_alanina_ekle(verse_label_prefix() + "B", "B", QStringLiteral("a\x02"));
    m_harness->dialogs.answers << old;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 2);
    // The bad text is in the second entry, and the message names that entry, the member and the
    // character's code.
    QCOMPARE(m_harness->boxes.boxes[1].text,
             lang("servis_kaydedilemedi") + '\n' + old + "\n\n" +
                 lang("servis_ozet_karakter").arg(2) + '\n' +
                 lang("servis_hata_karakter").arg(2).arg("text").arg("U+0002"));
    QCOMPARE(readAll(old), oldBytes);
    // The refusal keeps the unsaveable entry in the workspace, so the operator can still correct
    // it.
    QCOMPARE(titles(*w), (QStringList{"A", "B"}));

    // A workspace that would make a file Open refuses: refused with the
    // bound, and the old file is whole.
    std::vector<WorkspaceEntry> large;
    // 90 texts of 190,000 letters make 17,100,000 bytes before any JSON around them, just over 16
    // MiB (16,777,216). The count of 90 is far below the entry bound, so the size alone is what
    // gets refused.
    for (int i = 0; i < 90; ++i)
        large.push_back(textEntry(QStringLiteral("Metin %1").arg(i), QString(190000, 'x')));
    // Put into the model in one step, in place of the two entries from before.
    w->workspaceModel().replaceAll(std::move(large));
    m_harness->dialogs.answers << old;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_harness->boxes.boxes.size(), 3);
    QCOMPARE(m_harness->boxes.boxes[2].text,
             lang("servis_kaydedilemedi") + '\n' + old + "\n\n" +
                 lang("servis_ozet_kayit_buyuk") + '\n' + lang("servis_hata_kayit_buyuk").arg(16));
    QCOMPARE(readAll(old), oldBytes);
}

void TestRunningOrder::headerKeepsItsOwnWidgetsWhole_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("smallButtonsShown");
    // The second number counts the small buttons that fit, out of four. At the least width none of
    // them is left.
    QTest::newRow("starting width") << 1200 << 3;
    QTest::newRow("wide") << 1600 << 4;
    QTest::newRow("least width") << 1000 << 0;
}

void TestRunningOrder::headerKeepsItsOwnWidgetsWhole()
{
    QFETCH(int, windowWidth);
    QFETCH(int, smallButtonsShown);
    auto w = m_harness->window();
    w->resize(windowWidth, 750);
    auto* header = w->findChild<QWidget*>(QStringLiteral("sag_ust_frame"));
    auto* heading = w->findChild<QLabel*>(QStringLiteral("lbl_calisma"));
    auto* help = w->findChild<QPushButton*>(QStringLiteral("btn_help"));
    auto* toggle = w->findChild<QWidget*>(QStringLiteral("lang_switch"));
    // A window takes its new size through the window system, so the width is waited for before
    // anything is measured.
    QTRY_COMPARE(w->width(), windowWidth);
    QTRY_VERIFY(header->width() > 0);

    // The heading, "?" and the switch keep their sizes, however many small
    // buttons the rest of the row holds; those left out are the leftmost.
    QVERIFY(heading->width() >= heading->sizeHint().width());
    QCOMPARE(help->width(), 30);
    QCOMPARE(toggle->width(), toggle->sizeHint().width());
    // right() is the last pixel inside a rectangle, so this says that the switch ends flush with
    // the header.
    QCOMPARE(toggle->geometry().right(), header->width() - 1);
    // The free pixels between two widgets are x - right - 1: with the button ending at 99 and the
    // switch starting at 105, that is 5.
    QCOMPARE(toggle->x() - help->geometry().right() - 1, 5);
    QStringList shown;
    for (const char* name : {"btn_metin_ekle", "btn_servis_kaydet", "btn_servis_ac", "btn_onizleme"}) {
        auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
        if (!button->isVisible())
            continue;
        shown << QString::fromLatin1(name);
        // Mapped into the header's coordinates, because a small button may have another parent and
        // its own position would not compare with the heading's.
        const QRect box(button->mapTo(header, QPoint(0, 0)), button->size());
        QVERIFY(box.left() > heading->geometry().right());
        QVERIFY(box.right() < help->x());
    }
    const QStringList all{"btn_metin_ekle", "btn_servis_kaydet", "btn_servis_ac", "btn_onizleme"};
    // Keeps the tail of the list: with 3 shown, mid(1) drops btn_metin_ekle, and with 0 shown,
    // mid(4) is empty.
    QCOMPARE(shown, all.mid(all.size() - smallButtonsShown));
}

void TestRunningOrder::headerButtonsAndTheirTips()
{
    auto w = m_harness->window();
    auto* save = w->findChild<QPushButton*>(QStringLiteral("btn_servis_kaydet"));
    auto* open = w->findChild<QPushButton*>(QStringLiteral("btn_servis_ac"));
    auto* help = w->findChild<QPushButton*>(QStringLiteral("btn_help"));
    QTRY_VERIFY(save->isVisible() && open->isVisible());
    // Left of "?", a little narrower, 3 pixels apart.
    const QWidget* header = help->parentWidget();
    // Both boxes are expressed in the coordinates of the parent of "?", so they can be compared
    // with its position.
    const QRect saveBox(save->mapTo(header, QPoint(0, 0)), save->size());
    const QRect openBox(open->mapTo(header, QPoint(0, 0)), open->size());
    QCOMPARE(save->width(), 24);
    QCOMPARE(openBox.x() - saveBox.right() - 1, 3);
    // Other small buttons may come between them and "?".
    QVERIFY(help->x() - openBox.right() - 1 >= 5);
    QCOMPARE(saveBox.y(), help->y());
    QCOMPARE(save->height(), help->height());

    // Turkish has to come first, as the window starts in it. The click switches to English, and
    // the window stays so for the hover check at the end.
    for (const QString& language : {QStringLiteral("tr"), QStringLiteral("en")}) {
        if (language == QLatin1String("en"))
            QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                              Qt::LeftButton);
        const QList<std::pair<QPushButton*, QString>> tips{{save, "servis_kaydet_ipucu"},
                                                           {open, "servis_ac_ipucu"}};
        for (const auto& [button, textKey] : tips) {
            const QList<ToolTip*> found = button->findChildren<ToolTip*>();
            // Exactly one tip after the switch too: the change of language must update the tip and
            // not hang a second one on the button.
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first()->text(), lang(textKey, language));
        }
    }
    // The tip opens on hover, in the current language.
    QTest::mouseMove(w->windowHandle(), QPoint(2, 2));
    // The pointer was put in the corner first, so this move enters the button and starts the
    // hover.
    QTest::mouseMove(w->windowHandle(), in(*w, open, open->rect().center()));
    auto* tip = open->findChild<ToolTip*>();
    // The tip comes up after a while, and tipwindow() is null until then.
    QTRY_VERIFY(tip->tipwindow());
    QCOMPARE(tip->tipwindow()->findChild<QLabel*>()->text(), lang("servis_ac_ipucu", "en"));
}

// --- Crash recovery ------------------------------------------------------------

namespace {

// Runs the child on base; it fills the workspace and is killed or closes.
// Returns the number of entries it reported, or -1.
int runChild(const QString& base, const char* mode, int count)
{
    QProcess child;
    // The child is a separate program whose path comes from the build. It gets the base folder,
    // the way it should end and the number of entries to add.
    child.start(QStringLiteral(KORIVEL_WORKSPACE_CHILD),
                {base, QString::fromLatin1(mode), QString::number(count)});
    if (!child.waitForStarted(30000))
        return -1;
    QByteArray out;
    // The report may arrive in pieces, so output is gathered up to the line's end. The loop also
    // stops if the child ends or stays silent for 60 seconds, and the check after it catches both.
    while (!out.contains('\n') && child.waitForReadyRead(60000))
        out += child.readAllStandardOutput();
    if (!out.startsWith("ready "))
        return -1;
    // Reached only after the "ready" line, so the child has reported its entries before it is
    // killed.
    if (qstrcmp(mode, "kill") == 0) {
        child.kill(); // SIGKILL: no handler, no destructor, nothing runs
        child.waitForFinished(30000);
        // A child that had ended by itself would show a normal exit, and the test would then not
        // be about a kill at all.
        if (child.exitStatus() != QProcess::CrashExit)
            return -1;
    } else if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
               child.exitCode() != 0) {
        // In the other mode the child must finish by itself with exit code 0; a crash while
        // closing counts as a failure.
        return -1;
    }
    // Skips the six characters of "ready ", so "ready 26" gives 26.
    return out.mid(6).trimmed().toInt();
}

// Must list what the child adds, entry for entry: count numbered songs and then "Amin", so 25
// gives 26 entries.
Entries childEntries(int count)
{
    Entries entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(songEntry(QStringLiteral("Başlık %1 \U0001F600").arg(i),
                               QStringLiteral("Söz %1\nİkinci satır").arg(i)));
    // Then Enter in the song field: the first song.
    entries.push_back(songEntry(QStringLiteral("Amin"), QStringLiteral("amin amin")));
    return entries;
}

} // namespace

void TestRunningOrder::killedRunIsOfferedBack()
{
    // The child works in the harness's base folder, so the window opened below finds what the
    // child left there.
    QCOMPARE(runChild(m_harness->base(), "kill", 25), 26);
    QVERIFY(QFile::exists(m_harness->recoveryFile()));

    // Must come before window(), since the recovery question may be answered before that call
    // returns.
    m_harness->boxes.answer = true;
    auto w = m_harness->window();
    QTRY_COMPARE(m_harness->boxes.boxes.size(), 1);
    const auto& box = m_harness->boxes.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("question"));
    QCOMPARE(box.title, lang("kurtarma_baslik"));
    QCOMPARE(box.text, lang("kurtarma_mesaj").arg(26));
    QCOMPARE(m_harness->boxes.buttons, QStringList{"Evet/Hayır"});
    // Compares the whole entries, with line breaks and emoji, and not just their number.
    QVERIFY(w->workspace() == childEntries(25));
    // Asked once: nothing more after the answer.
    QTest::qWait(50);
    QCOMPARE(m_harness->boxes.boxes.size(), 1);

    // Closed normally now: the next start offers nothing.
    w->close();
    // Closing normally deletes the file. It is checked while the window object still exists, so
    // the close itself has done it.
    QVERIFY(!QFile::exists(m_harness->recoveryFile()));
    // The first window is gone before the second starts, as in two runs one after the other.
    w.reset();
    auto again = m_harness->window();
    QTest::qWait(50);
    // Still the one box from the first start: the recorder keeps its list across windows, so a
    // second question would make it two.
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QVERIFY(again->workspace().empty());
}

void TestRunningOrder::normalCloseOffersNothing()
{
    // Three numbered songs and "Amin" make 4.
    QCOMPARE(runChild(m_harness->base(), "close", 3), 4);
    QVERIFY(!QFile::exists(m_harness->recoveryFile()));
    // Nothing else was written either: the base holds what it held.
    QCOMPARE(
        QDir(m_harness->base()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"data", "settings.json"}));
    // Compared byte for byte, as a run without changes to the settings must not rewrite them.
    QCOMPARE(readAll(m_harness->base() + "/settings.json"),
             QByteArray(R"({"show_tutorial": false})"));
    auto w = m_harness->window();
    // Gives a late question time to appear. Checking at once for no boxes could pass too early.
    QTest::qWait(50);
    QVERIFY(m_harness->boxes.boxes.isEmpty());
    QVERIFY(w->workspace().empty());
}

void TestRunningOrder::answeringNoRemovesTheFile()
{
    // Planted through the program's own writer, as if a run had ended without closing.
    QVERIFY(!write_recovery_file(m_harness->recoveryFile(), {songEntry("A", "a")}).failed());
    m_harness->boxes.answer = false;
    auto w = m_harness->window();
    QTRY_COMPARE(m_harness->boxes.boxes.size(), 1);
    QVERIFY(w->workspace().empty());
    // The answer is final: with the file gone, the next start cannot ask again.
    QVERIFY(!QFile::exists(m_harness->recoveryFile()));
}

void TestRunningOrder::damagedRecoveryFileIsKeptAside()
{
    // Thirty bytes end in the middle of the JSON, as a file cut off while being written would.
    const QByteArray cutShort = service_to_json({songEntry("A", "a")}).left(30);
    QVERIFY(writeAll(m_harness->recoveryFile(), cutShort));
    auto w = m_harness->window();
    // Not offered, not deleted: put aside, and the operator told where.
    QTRY_COMPARE(m_harness->boxes.boxes.size(), 1);
    const QDir folder = QFileInfo(m_harness->recoveryFile()).dir();
    const QStringList aside = folder.entryList({QStringLiteral("recovery-unreadable-*.korivel")});
    // The name has a changing part, so the file is looked up by pattern; finding one also shows
    // that the damaged file was not copied twice.
    QCOMPARE(aside.size(), 1);
    // The bytes must be unchanged, so that whatever can still be read from them is not lost.
    QCOMPARE(readAll(folder.filePath(aside.front())), cutShort);
    QCOMPARE(m_harness->boxes.boxes.front().kind, QStringLiteral("warning"));
    QVERIFY2(m_harness->boxes.boxes.front().text.contains(aside.front()),
             qPrintable(m_harness->boxes.boxes.front().text));
    QVERIFY(w->workspace().empty());
    // This run's own recovery file takes the old name again; the kept one stays.
    w->calisma_alanina_ekle(songEntry("B", "b"));
    QTRY_VERIFY(QFile::exists(m_harness->recoveryFile()));
    // The new entry's recovery file is written beside the kept file and not over it.
    QCOMPARE(readAll(folder.filePath(aside.front())), cutShort);
}

void TestRunningOrder::fullDiskLosesNothingInMemory()
{
    // The program's folder on a full disk: no recovery file can be written.
    ScratchTmpfs disk(2 * 1024 * 1024);
    // The small file system may not be available on this machine; the reason given then becomes
    // the skip message.
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString base = disk.path() + QStringLiteral("/korivel");
    QVERIFY(QDir().mkpath(base + QStringLiteral("/data")));
    QVERIFY(writeAll(base + QStringLiteral("/settings.json"), R"({"show_tutorial": false})"));
    // Built by hand because Harness::window() uses its own base folder, and here the base must lie
    // on the small disk. Boxes and dialogs are still recorded by the harness.
    ShellContext context{AppPaths::fromBase(base), &m_harness->boxes, [](const QUrl&) {},
                         &m_harness->dialogs, [] { return QDate(2026, 12, 14); }};
    // Declared after the disk, so it is destroyed first and does not outlive the file system it
    // writes to.
    SunumUygulamasi w(context);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    fill(w, {"A"});
    // The first entry is written while there is still room. These bytes are the last good state,
    // which the failed writes must leave in place.
    const QByteArray before = readAll(w.recoveryFile());
    QVERIFY(disk.fillLeaving(0));

    Entries expected{songEntry("A", "a")};
    for (int i = 0; i < 200; ++i) {
        // Long titles, used as text too, make the recovery data far larger than the file already
        // there, so it cannot fit into space that is already taken.
        const QString title = QStringLiteral("Uzun %1 ").arg(i) + QString(2000, QLatin1Char('x'));
        w.calisma_alanina_ekle(song_label_prefix() + title, title, title);
        expected.push_back(songEntry(title, title));
    }
    rows(w)[0]->setFocus();
    key(w, Qt::Key_Down, Qt::AltModifier);
    // Alt+Down moved A below the first long title, and the expected list is changed in the same
    // way: a reorder must work without a recovery file as well.
    std::swap(expected[0], expected[1]);
    QCOMPARE(titles(w).mid(0, 2), (QStringList{expected[0].title, expected[1].title}));
    QVERIFY(w.workspace() == expected);
    // More than 200 changes could not be saved, and the operator must not get a box for any of
    // them.
    QVERIFY(m_harness->boxes.boxes.isEmpty());
    // The last whole recovery file is still there, and no temporary file.
    QCOMPARE(readAll(w.recoveryFile()), before);
    // Beside them the lock that keeps a second Korivel from this file.
    QCOMPARE(QDir(base).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"korivel.lock", "recovery.korivel", "settings.json"}));
}

QTEST_MAIN(TestRunningOrder)
#include "tst_running_order.moc"
