/*
 * Drives a whole main window through simulated keys, clicks and pointer moves, then checks its
 * widgets, texts, message boxes, guide windows and settings file. Each test builds its own
 * MainWindowFixture with a chosen data folder state and settings content, asks it for a window,
 * and reads widgets back by object name. The fixture is declared before the window, so the window
 * is destroyed first and the fixture outlives it. Expected wording comes from one language table
 * shared by the tests, while the free helper functions find guides, snapshot texts and work out
 * click positions. Timing matters: several tests wait for the window to be exposed before they
 * measure or click.
 */
#include "support/workspace_values.h"
#include "app/settings.h"
#include "guidance/tool_tip.h"
#include "guidance/tutorial_window.h"
#include "support/main_window_fixture.h"
#include "support/test_files.h"
#include "shell/scroll_list.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

// Lets dataFolderCheck_data store this type in a test column and QFETCH read it back. The macro
// has to stand outside any namespace, hence its place above the anonymous one.
Q_DECLARE_METATYPE(MainWindowFixture::Data)

namespace {

// Guides are found as descendants of the main window, even though they show as windows of their
// own. The list is built anew at each call, so its size is the number of guides alive at that
// moment, and a pointer taken from it is good only until that guide is deleted.
QList<TutorialWindow*> guides(const QWidget* window)
{
    return window->findChildren<TutorialWindow*>();
}

// Every text a widget shows, keyed by the widget.
QMap<const QObject*, QString> visibleTexts(const QWidget* window)
{
    // Keys are widget addresses, so two snapshots can be compared entry by entry as long as no
    // widget is replaced in between. For a line edit the value is placeholder, a null character,
    // then typed text: a change in either part shows, and text moving from one part to the other
    // cannot look the same.
    QMap<const QObject*, QString> texts;
    // findChildren leaves out the window itself, so its title is put in by hand.
    texts.insert(window, window->windowTitle());
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<const QLabel*>(w))
            texts.insert(w, label->text());
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            texts.insert(w, button->text());
        else if (auto* edit = qobject_cast<const QLineEdit*>(w))
            texts.insert(w, edit->placeholderText() + QChar(0) + edit->text());
    }
    return texts;
}

// Gives the middle of a widget in window coordinates, which clicks sent to a window handle need.
// Such clicks go through window-level delivery, where a modal window can block them. The window
// must be an ancestor of the widget, as mapTo requires.
QPoint centreIn(const QWidget* window, const QWidget* w)
{
    return w->mapTo(window, w->rect().center());
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself: it fills the table of rows, and the slot of the same name without the suffix
// runs once per row.
class TestMainWindow final : public QObject {
    Q_OBJECT

private slots:
    void fieldsCarryTheirNames_data();
    void fieldsCarryTheirNames();
    void windowShape();
    void panelsShareTheWidth();
    void switchRelabelsTheSixTexts();
    void dataFolderCheck_data();
    void dataFolderCheck();
    void settingsPastTheBoundAreToldOnceAndKept();
    void startupTimer_data();
    void startupTimer();
    void startupGuideFollowsTheLanguageAtThatMoment();
    void helpOpensANewGuideEachTime();
    void guideBlocksTheMainWindow();
    void guideKeepsHoverTipsShut_data();
    void guideKeepsHoverTipsShut();
    void keyReleaseRunsTheSearch_data();
    void keyReleaseRunsTheSearch();

private:
    // Built once for the test object and const, so no test can alter the wording that another one
    // compares against.
    const LangData m_langData = make_lang_data();
};

void TestMainWindow::fieldsCarryTheirNames_data()
{
    // An empty container means the parent is not checked. An empty textKey goes with frames and
    // scroll areas, whose texts are not compared. A leading '=' marks a literal: "=EN" expects the
    // text "EN", whereas "ilahiler" is looked up in the Turkish table.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("textKey"); // its Turkish text at start, or a fixed text

    QTest::newRow("sol_panel") << "sol_panel"
                               << "QFrame"
                               << ""
                               << "";
    QTest::newRow("lbl_ilahiler") << "lbl_ilahiler"
                                  << "QLabel"
                                  << "sol_panel"
                                  << "ilahiler";
    QTest::newRow("search_ilahiler") << "search_ilahiler"
                                     << "QLineEdit"
                                     << "sol_panel"
                                     << "ilahi_ara";
    QTest::newRow("liste_ilahiler") << "liste_ilahiler"
                                    << "QScrollArea"
                                    << "sol_panel"
                                    << "";
    QTest::newRow("orta_panel") << "orta_panel"
                                << "QFrame"
                                << ""
                                << "";
    QTest::newRow("lbl_ayetler") << "lbl_ayetler"
                                 << "QLabel"
                                 << "orta_panel"
                                 << "kutsal_kitap";
    QTest::newRow("search_ayetler") << "search_ayetler"
                                    << "QLineEdit"
                                    << "orta_panel"
                                    << "ayet_ara";
    QTest::newRow("liste_ayetler") << "liste_ayetler"
                                   << "QScrollArea"
                                   << "orta_panel"
                                   << "";
    QTest::newRow("sag_panel") << "sag_panel"
                               << "QFrame"
                               << ""
                               << "";
    QTest::newRow("sag_ust_frame") << "sag_ust_frame"
                                   << "QFrame"
                                   << "sag_panel"
                                   << "";
    QTest::newRow("lbl_calisma") << "lbl_calisma"
                                 << "QLabel"
                                 << "sag_ust_frame"
                                 << "calisma_alani";
    // The kind may name a base class, because the test asks inherits() and not for the exact
    // class.
    QTest::newRow("lang_switch") << "lang_switch"
                                 << "QAbstractButton"
                                 << "sag_ust_frame"
                                 << "=EN";
    QTest::newRow("btn_help") << "btn_help"
                              << "QPushButton"
                              << "sag_ust_frame"
                              << "=?";
    QTest::newRow("liste_calisma") << "liste_calisma"
                                   << "QScrollArea"
                                   << "sag_panel"
                                   << "";
    QTest::newRow("btn_hazirla") << "btn_hazirla"
                                 << "QPushButton"
                                 << "sag_panel"
                                 << "hazirla_btn";
}

void TestMainWindow::fieldsCarryTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QString, textKey);

    MainWindowFixture fixture;
    auto window = fixture.makeWindow();
    const auto found = window->findChildren<QWidget*>(name);
    // The search goes through all levels below the window, so a second widget with the same name
    // anywhere in it fails here.
    QCOMPARE(found.size(), 1);
    QWidget* w = found.first();
    QVERIFY2(w->inherits(kind.toLatin1()), w->metaObject()->className());
    // Checks the direct parent, which is stricter than the search above: a widget moved into a
    // nested frame is still found but fails this line.
    if (!container.isEmpty())
        QCOMPARE(w->parentWidget()->objectName(), container);

    const QString expected =
        textKey.startsWith('=') ? textKey.mid(1) : m_langData["tr"].value(textKey);
    // The casts choose which text to compare. Line edits are checked by placeholder, since their
    // own text is what a user types. A frame or scroll area matches no branch, so its expected
    // value goes unused.
    if (auto* label = qobject_cast<QLabel*>(w))
        QCOMPARE(label->text(), expected);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(button->text(), expected);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        QCOMPARE(edit->placeholderText(), expected);
}

void TestMainWindow::windowShape()
{
    MainWindowFixture fixture;
    auto window = fixture.makeWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Korivel"));
    QCOMPARE(window->size(), QSize(1200, 750));
    QCOMPARE(window->minimumSize(), QSize(1000, 600));
    QCOMPARE(window->current_lang(), QStringLiteral("tr"));
    // Unchecked stands for Turkish; switchRelabelsTheSixTexts shows that checking the switch gives
    // "en".
    QVERIFY(!window->findChild<QAbstractButton*>("lang_switch")->isChecked());
    QVERIFY(window->kutsal_kitap_verisi().empty());
    QVERIFY(window->ilahi_verisi().empty());
    QVERIFY(titlesAndTexts(window->workspace()).empty());

    // Header row: heading on the left, "?", a 5-pixel gap, the switch at the right end.
    window->show();
    // Positions inside the header are settled by the layout once the window is shown, so the
    // geometry is read after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* header = window->findChild<QWidget*>("sag_ust_frame");
    auto* heading = window->findChild<QWidget*>("lbl_calisma");
    auto* help = window->findChild<QWidget*>("btn_help");
    auto* toggle = window->findChild<QWidget*>("lang_switch");
    QCOMPARE(heading->x(), 0);
    // QRect::right() is left + width - 1, so a switch that ends flush in a header 380 wide has its
    // right at 379.
    QCOMPARE(toggle->geometry().right(), header->width() - 1);
    // The extra 1 makes up for right() naming the last pixel inside. With help at x 100 and width
    // 30, right() is 129; a switch at x 135 then gives 135 - 129 - 1 = 5.
    QCOMPARE(toggle->x() - help->geometry().right() - 1, 5);
    QCOMPARE(help->width(), 30);
    QCOMPARE(window->findChild<QWidget*>("btn_hazirla")->height(), 50);
}

void TestMainWindow::panelsShareTheWidth()
{
    MainWindowFixture fixture;
    auto window = fixture.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Covers the starting size, the minimum size and a larger one.
    for (const QSize size : {QSize(1200, 750), QSize(1000, 600), QSize(1700, 900)}) {
        window->resize(size);
        // A resize may reach a shown window late, so the size is polled; the event pass after it
        // lets pending layout work finish before widths are read.
        QTRY_COMPARE(window->size(), size);
        QApplication::processEvents();
        const int left = window->findChild<QWidget*>("sol_panel")->width();
        const int middle = window->findChild<QWidget*>("orta_panel")->width();
        const int right = window->findChild<QWidget*>("sag_panel")->width();
        // A width that does not divide by three leaves spare pixels: 1000 shared out gives 334,
        // 333 and 333. Neighbours may therefore differ by one pixel.
        QVERIFY2(qAbs(left - middle) <= 1 && qAbs(middle - right) <= 1,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(left).arg(middle).arg(right)));
        // The panels fill the full height, 10 pixels from the edges.
        QCOMPARE(window->findChild<QWidget*>("sag_panel")->height(),
                 window->centralWidget()->height() - 20);
    }
}

void TestMainWindow::switchRelabelsTheSixTexts()
{
    MainWindowFixture fixture;
    auto window = fixture.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Things that must stay: a workspace row and typed text in a field.
    window->calisma_alanina_ekle(QString::fromUtf8("\xF0\x9F\x8E\xB5 \xC4\xB0sa"), "b", "m");
    auto* songField = window->findChild<QLineEdit*>("search_ilahiler");
    songField->setFocus();
    typeText(songField, QString::fromUtf8("\xC4\xB0\xC5\x9F"));

    // Taken after the row and the typed text are in place, so both belong to what the switch must
    // leave alone.
    const auto turkish = visibleTexts(window.get());
    auto* toggle = window->findChild<QAbstractButton*>("lang_switch");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(toggle->isChecked());
    QCOMPARE(window->current_lang(), QStringLiteral("en"));

    const auto english = visibleTexts(window.get());
    // The same keys mean the switch relabels existing widgets and neither creates nor deletes any
    // that show text.
    QCOMPARE(english.keys(), turkish.keys());
    // Holds just the entries that differ, by object name. A text that changes without being
    // expected, such as the workspace row or the window title, adds an entry and fails the
    // comparison below.
    QMap<QString, QString> changed;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (it.value() != turkish.value(it.key()))
            changed.insert(it.key()->objectName(), it.value());
    }
    const TextMap& en = m_langData["en"];
    const QChar sep(0);
    // Field values use the form built by visibleTexts. The song field must keep its typed text
    // after the separator, and the verse field, where nothing was typed, ends with the separator.
    const QMap<QString, QString> expected{
        {"lbl_ilahiler", en["ilahiler"]},
        {"search_ilahiler", en["ilahi_ara"] + sep + songField->text()},
        {"lbl_ayetler", en["kutsal_kitap"]},
        {"search_ayetler", en["ayet_ara"] + sep},
        {"lbl_calisma", en["calisma_alani"]},
        {"btn_hazirla", en["hazirla_btn"]},
    };
    QCOMPARE(changed, expected);

    // Switching back must restore the whole first snapshot, typed text and workspace row included.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(window->current_lang(), QStringLiteral("tr"));
    QCOMPARE(visibleTexts(window.get()), turkish);
}

void TestMainWindow::dataFolderCheck_data()
{
    QTest::addColumn<MainWindowFixture::Data>("data");
    QTest::addColumn<bool>("box");
    QTest::newRow("folder") << MainWindowFixture::Data::Folder << false;
    QTest::newRow("missing") << MainWindowFixture::Data::Missing << true;
    // The check is about the name being present: a plain file called data raises no box either.
    QTest::newRow("plain file named data") << MainWindowFixture::Data::PlainFile << false;
}

void TestMainWindow::dataFolderCheck()
{
    QFETCH(MainWindowFixture::Data, data);
    QFETCH(bool, box);

    MainWindowFixture fixture(data);
    auto window = fixture.makeWindow();
    // The fixture records message boxes in a list, so they can be counted and inspected here. The
    // box is expected by the time makeWindow returns.
    QCOMPARE(fixture.boxes.boxes.size(), box ? 1 : 0);
    if (box) {
        const auto& shown = fixture.boxes.boxes.first();
        QCOMPARE(shown.kind, QStringLiteral("error"));
        QCOMPARE(shown.title, QString::fromUtf8("Eksik Klas\xC3\xB6r"));
        QCOMPARE(shown.text, m_langData["tr"]["hata_veri_yok"]);
        // The parent is the main window itself, so the box belongs to it even though it appears
        // during start-up.
        QCOMPARE(shown.parent, window.get());
    }
    // Start-up goes on either way: the window is whole, the lists empty.
    QVERIFY(window->findChild<QWidget*>("btn_hazirla"));
    QVERIFY(window->ilahi_verisi().empty() && window->kutsal_kitap_verisi().empty());
    // Turns the event loop for a moment, so that a second box raised with a delay would still be
    // counted.
    QTest::qWait(50);
    QCOMPARE(fixture.boxes.boxes.size(), box ? 1 : 0);
}

void TestMainWindow::settingsPastTheBoundAreToldOnceAndKept()
{
    // The filler alone is as long as the bound, so the rest of the JSON pushes the file past it.
    // The JSON is well formed and says show_tutorial is false; a guide that opens all the same
    // proves that the content was not used.
    const QByteArray settings = R"({"show_tutorial": false, "lines_per_slide": 2, "x": ")" +
                                QByteArray(kMaxSettingsFileBytes, 'a') + R"("})";
    MainWindowFixture fixture(MainWindowFixture::Data::Folder, settings);
    auto window = fixture.makeWindow();
    QCOMPARE(fixture.boxes.boxes.size(), 1);
    const auto& shown = fixture.boxes.boxes.first();
    QCOMPARE(shown.kind, QStringLiteral("warning"));
    QCOMPARE(shown.title, m_langData["tr"]["ayarlar_buyuk_baslik"]);
    QVERIFY2(shown.text.contains(fixture.settingsFile()), qPrintable(shown.text.left(300)));
    QVERIFY(shown.text.contains(QStringLiteral("16 MB")));
    // The run goes on defaults (the guide opens, as with no file), and
    // ticking its box and pressing OK leaves the file as it was.
    window->show();
    QTRY_COMPARE(guides(window.get()).size(), 1);
    TutorialWindow* guide = guides(window.get()).first();
    guide->findChild<QCheckBox*>("checkbox")->setChecked(true);
    QTest::mouseClick(guide->findChild<QPushButton*>("btn_ok"), Qt::LeftButton);
    QTRY_COMPARE(guides(window.get()).size(), 0);
    // Destroys the window before the last checks, so a box or a file write during teardown would
    // be caught too.
    window.reset();
    QCOMPARE(fixture.boxes.boxes.size(), 1);
    QCOMPARE(readAll(fixture.settingsFile()), settings);
}

void TestMainWindow::startupTimer_data()
{
    QTest::addColumn<QByteArray>("settings"); // null: no settings file
    QTest::addColumn<bool>("guide");
    QTest::newRow("no file") << QByteArray() << true;
    QTest::newRow("false") << QByteArray(R"({"show_tutorial": false})") << false;
    QTest::newRow("true") << QByteArray(R"({"show_tutorial": true})") << true;
    QTest::newRow("empty object") << QByteArray("{}") << true;
    QTest::newRow("string false") << QByteArray(R"({"show_tutorial": "false"})") << true;
    // The number 0 counts as false, while the string "false" in the row above does not and the
    // guide opens.
    QTest::newRow("zero") << QByteArray(R"({"show_tutorial": 0})") << false;
    // With a byte-order mark in front, the false value has no effect and the guide opens as it
    // does with no file.
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF{\"show_tutorial\": false}") << true;
}

void TestMainWindow::startupTimer()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, guide);

    MainWindowFixture fixture(MainWindowFixture::Data::Folder, settings);
    auto window = fixture.makeWindow();
    window->show();
    QCOMPARE(guides(window.get()).size(), 0);
    // The guide must come after a delay, not with the window: none may exist after 250 ms. Only
    // then does the polling below wait for it.
    QTest::qWait(250);
    QCOMPARE(guides(window.get()).size(), 0);
    if (guide) {
        QTRY_COMPARE(guides(window.get()).size(), 1);
        QCOMPARE(guides(window.get()).first()->windowTitle(), m_langData["tr"]["tut_title"]);
    }
    // Rows without a guide get 750 ms in all for one to turn up wrongly, and rows with a guide get
    // time to show that no second one follows.
    QTest::qWait(500);
    QCOMPARE(guides(window.get()).size(), guide ? 1 : 0);
    // Start-up writes nothing.
    QFile file(fixture.settingsFile());
    // In the "no file" row the open fails and gives an empty array, which compares equal to the
    // null settings. Content written by start-up would break the match.
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), settings);
}

void TestMainWindow::startupGuideFollowsTheLanguageAtThatMoment()
{
    MainWindowFixture fixture(MainWindowFixture::Data::Folder, QByteArray());
    auto window = fixture.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The null settings above mean no file, so the guide will open by itself. This click has to
    // come before it does; the title then shows that the language is read when the guide opens,
    // not when the window is built.
    QTest::mouseClick(window->findChild<QAbstractButton*>("lang_switch"), Qt::LeftButton);
    QTRY_COMPARE(guides(window.get()).size(), 1);
    QCOMPARE(guides(window.get()).first()->windowTitle(), m_langData["en"]["tut_title"]);
}

void TestMainWindow::helpOpensANewGuideEachTime()
{
    MainWindowFixture fixture;
    auto window = fixture.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* help = window->findChild<QPushButton*>("btn_help");

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreIn(window.get(), help));
    QCOMPARE(guides(window.get()).size(), 1);
    // QPointer turns null when the guide is deleted, which is how the test tells that closing
    // destroys the guide and does not just hide it.
    QPointer<TutorialWindow> first = guides(window.get()).first();
    QVERIFY(QTest::qWaitForWindowExposed(first.data()));
    auto* box = first->findChild<QCheckBox*>("checkbox");
    QTest::mouseClick(box, Qt::LeftButton);
    first->close(); // the close control: ticked box, nothing saved
    QTRY_VERIFY(first.isNull());

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreIn(window.get(), help));
    QCOMPARE(guides(window.get()).size(), 1);
    TutorialWindow* second = guides(window.get()).first();
    // The first guide's box was ticked and then closed without OK, so an unticked box here shows
    // that the tick was not carried over.
    QVERIFY(!second->findChild<QCheckBox*>("checkbox")->isChecked());

    // No check for an open guide: each call opens one more.
    window->open_tutorial_manually();
    QCOMPARE(guides(window.get()).size(), 2);
    // 24 bytes is the length of {"show_tutorial": false}, so a write that changed the length would
    // show.
    QCOMPARE(QFile(fixture.settingsFile()).size(), qint64(24)); // untouched
}

void TestMainWindow::guideBlocksTheMainWindow()
{
    MainWindowFixture fixture;
    auto window = fixture.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWindow* handle = window->windowHandle();
    auto* field = window->findChild<QLineEdit*>("search_ilahiler");
    auto* toggle = window->findChild<QAbstractButton*>("lang_switch");
    auto* help = window->findChild<QPushButton*>("btn_help");
    // A key sent to the window handle goes to the focus widget, so the window is activated and the
    // field focused first.
    window->activateWindow();
    field->setFocus();
    QTest::keyClick(handle, Qt::Key_A);
    QCOMPARE(field->text(), QStringLiteral("a")); // the path works while nothing blocks it

    window->open_tutorial_manually();
    const QPointer<TutorialWindow> guide = guides(window.get()).first();
    QVERIFY(QTest::qWaitForWindowExposed(guide.data()));

    // Tries three inputs at once: a letter, the switch and the help button. If any got through,
    // the field would read "ab", the switch would be checked or a second guide would exist.
    QTest::keyClick(handle, Qt::Key_B);
    QTest::mouseClick(handle, Qt::LeftButton, {}, centreIn(window.get(), toggle));
    QTest::mouseClick(handle, Qt::LeftButton, {}, centreIn(window.get(), help));
    QCOMPARE(field->text(), QStringLiteral("a"));
    QVERIFY(!toggle->isChecked());
    QCOMPARE(guides(window.get()).size(), 1);

    // The guide itself takes input; once it is gone the window reacts again.
    auto* ok = guide->findChild<QPushButton*>("btn_ok");
    // Sent to the guide's own handle with a point in guide coordinates, since it is a separate
    // window.
    QTest::mouseClick(guide->windowHandle(), Qt::LeftButton, {}, centreIn(guide.data(), ok));
    QTRY_VERIFY(guide.isNull());
    QTest::mouseClick(handle, Qt::LeftButton, {}, centreIn(window.get(), toggle));
    QVERIFY(toggle->isChecked());
}

void TestMainWindow::guideKeepsHoverTipsShut_data()
{
    QTest::addColumn<bool>("guideOpen");
    QTest::newRow("no guide") << false;
    QTest::newRow("guide open") << true;
}

void TestMainWindow::guideKeepsHoverTipsShut()
{
    // The pointer resting on a widget of the main window opens its tip only
    // while no guide holds the input.
    QFETCH(bool, guideOpen);

    MainWindowFixture fixture;
    auto window = fixture.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* target = window->findChild<QPushButton*>("btn_hazirla");
    auto* tip = new ToolTip(target, QStringLiteral("lyrics"));
    // Parks the pointer near the corner, away from the button, so that the later move counts as
    // entering it.
    QTest::mouseMove(window->windowHandle(), QPoint(2, 2));
    if (guideOpen) {
        window->open_tutorial_manually();
        QVERIFY(QTest::qWaitForWindowExposed(guides(window.get()).first()));
    }

    QTest::mouseMove(window->windowHandle(), centreIn(window.get(), target));
    // Waits 300 ms longer than the show delay, so a tip that is absent was held back and is not
    // merely late.
    QTest::qWait(ToolTip::kShowDelayMs + 300);
    QCOMPARE(tip->tipwindow() != nullptr, !guideOpen);
}

void TestMainWindow::keyReleaseRunsTheSearch_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("list");
    QTest::newRow("songs") << "search_ilahiler"
                           << "liste_ilahiler";
    QTest::newRow("verses") << "search_ayetler"
                            << "liste_ayetler";
}

void TestMainWindow::keyReleaseRunsTheSearch()
{
    // Every key release in a field reaches its handler, also a key that
    // changes nothing; with empty stores the handler leaves an empty list.
    QFETCH(QString, field);
    QFETCH(QString, list);

    MainWindowFixture fixture;
    auto window = fixture.makeWindow();
    auto* edit = window->findChild<QLineEdit*>(field);
    auto* rows = window->findChild<ScrollList*>(list);
    // The label stands in for an old result row. Watching it through QPointer shows that the
    // handler deletes rows and does not just take them out of the list.
    const QPointer<QLabel> stale = new QLabel("stale");
    rows->appendRow(stale);
    QCOMPARE(rows->rows().size(), 1);

    // Left in an empty field changes no text, so a search tied to text changes would not run here.
    // Press and release are sent apart to tell which of them starts the search.
    QTest::keyPress(edit, Qt::Key_Left);
    QCOMPARE(rows->rows().size(), 1); // a press alone runs nothing
    QTest::keyRelease(edit, Qt::Key_Left);
    // Checked with no wait, so the list must be cleared and the label deleted by the time the
    // release returns.
    QVERIFY(rows->rows().isEmpty());
    QVERIFY(stale.isNull());
}

// Supplies a main() with a QApplication, which widgets need. The moc include after it is there
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
