/*
 * Checks how entries added to the window's workspace show up as rows, and how a row's button takes
 * its entry out again. Entries go in through calisma_alanina_ekle(), and the tests then compare
 * two views of them: the data from workspace() and the widgets from the list's entries(). The data
 * must be right at once, while checks that depend on layout or on a widget's deletion wait for the
 * event loop. Each test gets a fresh fixture and a window that is already on screen.
 */
#include "support/window_harness.h"
#include "support/workspace_values.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

using Pairs = std::vector<std::pair<QString, QString>>;

namespace {

QList<CalismaOgesi*> rows(const SunumUygulamasi& window)
{
    return window.findChild<WorkspaceList*>("liste_calisma")->entries();
}

QString shownLabel(const CalismaOgesi* row)
{
    return row->findChild<QLabel*>()->text();
}

// Clicks the row's only looked-up button with a real mouse event. The row may be deleted
// afterwards, so callers that look at it again hold it in a QPointer.
void pressRemove(CalismaOgesi* row)
{
    QTest::mouseClick(row->findChild<QPushButton*>(), Qt::LeftButton);
}

} // namespace

class TestWorkspacePanel final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesAppearInOrder();
    void removeOne_data();
    void removeOne();
    void sameEntryTwiceMakesTwoRows();
    void anyStringsAreTaken();
    void theListScrolls();

private:
    // Declared before the window it makes, so that the window is also destroyed first if cleanup()
    // has not run.
    std::unique_ptr<WindowHarness> m_fixture;
    std::unique_ptr<SunumUygulamasi> m_window;
};

void TestWorkspacePanel::init()
{
    m_fixture = std::make_unique<WindowHarness>();
    m_window = m_fixture->makeWindow();
    m_window->show();
    // Rows need a shown window to get their geometry. A failure here makes QtTest skip the test
    // function.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestWorkspacePanel::cleanup()
{
    // The window goes before the fixture that made it.
    m_window.reset();
    m_fixture.reset();
}

void TestWorkspacePanel::entriesAppearInOrder()
{
    const QString song = QString::fromUtf8("\xF0\x9F\x8E\xB5 ");
    const QString verse = QString::fromUtf8("\xF0\x9F\x93\x96 ");
    // The arguments are the label shown in the row, the title and the text. Only the last two are
    // compared through workspace(); the label is read from the widget.
    m_window->calisma_alanina_ekle(song + "Amazing Grace", "Amazing Grace", "Line 1\nLine 2\n");
    // The spaces around the text must come back untouched, as must the closing line break of the
    // entry before.
    m_window->calisma_alanina_ekle(verse + "Yuhanna 3:16", "Yuhanna 3:16", "  Tanr\xC4\xB1 ");
    m_window->calisma_alanina_ekle(song + "Kutsal", "Kutsal", "");

    QCOMPARE(titlesAndTexts(m_window->workspace()),
             (Pairs{{"Amazing Grace", "Line 1\nLine 2\n"},
                    {"Yuhanna 3:16", QString::fromUtf8("  Tanr\xC4\xB1 ")},
                    {"Kutsal", ""}}));
    const auto shown = rows(*m_window);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shownLabel(shown[0]), song + "Amazing Grace");
    QCOMPARE(shownLabel(shown[1]), verse + "Yuhanna 3:16");
    // Rows stack top to bottom, each with its own "X" at the right end.
    QTRY_VERIFY(shown[0]->y() < shown[1]->y() && shown[1]->y() < shown[2]->y());
    for (CalismaOgesi* row : shown) {
        auto* remove = row->findChild<QPushButton*>();
        QCOMPARE(remove->text(), QStringLiteral("X"));
        QCOMPARE(remove->width(), 30);
        // QRect::right() is the last pixel inside the button, hence the - 1. In a row 200 wide, a
        // button from 165 to 194 leaves 200 - 194 - 1 = 5 pixels free.
        QCOMPARE(row->width() - remove->geometry().right() - 1, 5);
    }
    // Reading changes nothing.
    QCOMPARE(titlesAndTexts(m_window->workspace()).size(), std::size_t(3));
}

void TestWorkspacePanel::removeOne_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("middle of three") << 3 << 1 << QStringList{"t0", "t2"};
    QTest::newRow("first of three") << 3 << 0 << QStringList{"t1", "t2"};
    QTest::newRow("last of three") << 3 << 2 << QStringList{"t0", "t1"};
    QTest::newRow("the only one") << 1 << 0 << QStringList{};
}

void TestWorkspacePanel::removeOne()
{
    QFETCH(int, count);
    QFETCH(int, removed);
    QFETCH(QStringList, left);

    for (int i = 0; i < count; ++i)
        m_window->calisma_alanina_ekle(QStringLiteral("n%1").arg(i), QStringLiteral("t%1").arg(i),
                                       QStringLiteral("m%1").arg(i));
    // Turns null once the row is deleted, which is how the test sees the widget go without
    // touching freed memory.
    const QPointer<CalismaOgesi> row = rows(*m_window).at(removed);
    pressRemove(row);

    // Gone from the workspace at once; the widget follows.
    Pairs expected;
    // Each text is derived from its title by swapping the letter, so "t2" expects "m2". This shows
    // that title and text stayed together.
    for (const QString& title : left)
        expected.emplace_back(title, QString(title).replace('t', 'm'));
    QCOMPARE(titlesAndTexts(m_window->workspace()), expected);
    QTRY_VERIFY(row.isNull());
    // Compared again after the deletion, which must not take a second entry with it.
    QCOMPARE(titlesAndTexts(m_window->workspace()), expected);
}

// Two entries equal in every string must stay separate rows, and removal must go by the row
// pressed, not by its content.
void TestWorkspacePanel::sameEntryTwiceMakesTwoRows()
{
    m_window->calisma_alanina_ekle("n", "b", "m");
    m_window->calisma_alanina_ekle("other", "o", "p");
    m_window->calisma_alanina_ekle("n", "b", "m");
    QCOMPARE(titlesAndTexts(m_window->workspace()), (Pairs{{"b", "m"}, {"o", "p"}, {"b", "m"}}));

    const auto before = rows(*m_window);
    const QPointer<CalismaOgesi> second = before[2];
    pressRemove(before[0]);
    QTRY_COMPARE(rows(*m_window).size(), 2);
    QCOMPARE(rows(*m_window).last(), second.data()); // the pressed row went, not its twin
    // The order tells the twins apart in the data too: had the last one gone, "b" would come
    // before "o".
    QCOMPARE(titlesAndTexts(m_window->workspace()), (Pairs{{"o", "p"}, {"b", "m"}}));
}

void TestWorkspacePanel::anyStringsAreTaken()
{
    // An entry of empty strings still takes a row, which is why the next one is looked up at index
    // 1.
    m_window->calisma_alanina_ekle("", "", "");
    m_window->calisma_alanina_ekle("<b>not bold</b> & more", "<i>x</i>", "a\r\nb");
    QCOMPARE(titlesAndTexts(m_window->workspace()), (Pairs{{"", ""}, {"<i>x</i>", "a\r\nb"}}));
    QCOMPARE(shownLabel(rows(*m_window).at(1)), QStringLiteral("<b>not bold</b> & more"));
    // text() returns the raw string whatever the format, so the check above would pass even if the
    // tags were rendered. Under QLabel's default, AutoText, this label could be shown as rich
    // text.
    QCOMPARE(rows(*m_window).at(1)->findChild<QLabel*>()->textFormat(), Qt::PlainText);
}

void TestWorkspacePanel::theListScrolls()
{
    auto* list = m_window->findChild<WorkspaceList*>("liste_calisma");
    for (int i = 0; i < 300; ++i)
        m_window->calisma_alanina_ekle(QStringLiteral("entry %1 ").arg(i) + QString(200, 'w'),
                                       QString::number(i), {});
    QCOMPARE(titlesAndTexts(m_window->workspace()).size(), std::size_t(300));
    // The scroll range is only known after the layout has run, so this waits for it.
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
    // A label wider than the list does not push the "X" out of reach.
    CalismaOgesi* row = rows(*m_window).first();
    // The button's corner is mapped into the viewport, the part that can be seen. Its last pixel
    // must lie left of the viewport's width even with 200 letters in the label.
    auto* remove = row->findChild<QPushButton*>();
    QVERIFY(row->mapTo(list->viewport(), remove->geometry().bottomRight()).x() <
            list->viewport()->width());
}

QTEST_MAIN(TestWorkspacePanel)
#include "tst_workspace_panel.moc"
