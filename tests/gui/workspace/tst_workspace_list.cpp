// The workspace list as the operator works it, through the window's
// events: dragging and moving rows, Alt+arrows and Delete, and the deck
// after a new order.
#include "deck_reader.h"
#include "guidance/tool_tip.h"
#include "search/result_button.h"
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_message_boxes.h"
#include "support/scratch_tmpfs.h"
#include "support/song_files.h"
#include "support/test_files.h"
#include "support/four_songs_window.h"
#include "support/workspace_values.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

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


using Harness = FourSongsHarness;

// Each test function, and each data row of one, gets its own Harness: QtTest calls init() before
// it and cleanup() after it, so no test starts with the rows or recorded message boxes of another.
class TestWorkspaceList final : public QObject {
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

private:
    std::unique_ptr<Harness> m_harness;
};

void TestWorkspaceList::init()
{
    m_harness = std::make_unique<Harness>();
}

void TestWorkspaceList::cleanup()
{
    // Dropped here and not left to the assignment in init(), which would build the new harness
    // while the old one was still alive.
    m_harness.reset();
}

// --- Reorder -------------------------------------------------------------------

void TestWorkspaceList::dragMovesARow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("gap"); // the gap the row is dropped into: 0 above the first row
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first to the end") << 0 << 4 << QStringList{"B", "C", "D", "A"};
    QTest::newRow("last to the top") << 3 << 0 << QStringList{"D", "A", "B", "C"};
    QTest::newRow("down one gap") << 1 << 3 << QStringList{"A", "C", "B", "D"};
    QTest::newRow("up into the middle") << 3 << 1 << QStringList{"A", "D", "B", "C"};
    // Gap 3 is the dragged row's own lower edge, so the drop must leave the order as it is.
    QTest::newRow("dropped where it was") << 2 << 3 << QStringList{"A", "B", "C", "D"};
}

// Checks the order three times over one drag: unchanged while the button is held, as expected
// after the release, and the same again in the recovery file.
void TestWorkspaceList::dragMovesARow()
{
    QFETCH(int, from);
    QFETCH(int, gap);
    QFETCH(QStringList, expected);

    auto w = m_harness->window();
    fill(*w, {"A", "B", "C", "D"});
    const QList<CalismaOgesi*> before = rows(*w);
    // Waits until the layout has placed the rows; before that their geometry would give useless
    // drag points.
    QTRY_VERIFY(before[3]->y() > before[2]->y());
    // Row geometry is relative to this shared parent, so gapY is too, and the drop point has to be
    // mapped from it. QRect::bottom() is the last pixel inside the row, hence + 4 below the last
    // row against - 3 above the others: both land 3 pixels outside the row.
    QWidget* content = before[0]->parentWidget();
    // The gap's middle: the rows stand 6 pixels apart.
    const int gapY =
        gap < 4 ? before[gap]->geometry().top() - 3 : before[3]->geometry().bottom() + 4;
    const QPoint start = in(*w, before[from]->findChild<QLabel*>(), QPoint(20, 8));
    const QPoint target = in(*w, content, QPoint(60, gapY));

    // The events go to the window and not to a row, so Qt finds the receiving widget from the
    // position, as it does for a real mouse. That is why start and target are window coordinates.
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, start);
    // A first step of 12 pixels, more than Qt's default drag distance of 10, comes before the jump
    // to the gap.
    QTest::mouseMove(w->windowHandle(), start + QPoint(0, 12));
    QTest::mouseMove(w->windowHandle(), target);
    // The marker line stands in the gap while the row is held.
    QFrame* marker = workspaceList(*w)->dropMarker();
    QVERIFY(marker->isVisible());
    QVERIFY2(std::abs(marker->geometry().center().y() - gapY) <= 3,
             qPrintable(QStringLiteral("marker at %1, gap at %2")
                            .arg(marker->geometry().center().y())
                            .arg(gapY)));
    // Holding the row over a gap only shows the marker; the order may change on release alone.
    QCOMPARE(titles(*w), (QStringList{"A", "B", "C", "D"}));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, target);

    QVERIFY(!marker->isVisible());
    QCOMPARE(titles(*w), expected);
    // The rows themselves moved, each with its own values.
    for (CalismaOgesi* row : rows(*w))
        QCOMPARE(row->displayLabel(), song_label_prefix() + row->orijinal_baslik());
    // The recovery file follows at once.
    const ServiceRead kept = read_service_file(w->recoveryFile());
    // Read straight after the release with no waiting, so the file must already be written by the
    // time the release has been handled.
    QVERIFY(kept.entries == w->workspace());
}

// Cancels one drag with the key and a second by leaving the list, in the same window. The start
// point serves both because the first drag must leave the rows where they were.
void TestWorkspaceList::escapeOrLeavingTheListCancelsADrag()
{
    auto w = m_harness->window();
    fill(*w, {"A", "B", "C"});
    QTRY_VERIFY(rows(*w)[2]->y() > rows(*w)[1]->y());
    const QPoint start = in(*w, rows(*w)[0]->findChild<QLabel*>(), QPoint(20, 8));
    QFrame* marker = workspaceList(*w)->dropMarker();

    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(w->windowHandle(), start + QPoint(0, 90));
    QVERIFY(marker->isVisible());
    key(*w, Qt::Key_Escape);
    QVERIFY(!marker->isVisible());
    // The button is still down after Escape. This late release must not drop the row, and it ends
    // the press so that the next one starts afresh.
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, start + QPoint(0, 90));
    QCOMPARE(titles(*w), (QStringList{"A", "B", "C"}));

    // Released over another panel: nothing moves.
    const QWidget* songs = w->findChild<QWidget*>(QStringLiteral("sol_panel"));
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, start);
    // Moves inside the list first, so that the next move leaves it in the middle of a drag.
    QTest::mouseMove(w->windowHandle(), start + QPoint(0, 90));
    QTest::mouseMove(w->windowHandle(), in(*w, songs, songs->rect().center()));
    // The marker has to go as soon as the pointer leaves, while the button is still held.
    QVERIFY(!marker->isVisible());
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {},
                        in(*w, songs, songs->rect().center()));
    QCOMPARE(titles(*w), (QStringList{"A", "B", "C"}));
}

void TestWorkspaceList::altArrowsMoveAndDeleteRemoves()
{
    auto w = m_harness->window();
    fill(*w, {"A", "B", "C", "D"});
    rows(*w)[0]->setFocus(Qt::TabFocusReason);
    // Follows the widget and not the position: the later focus check shows that the very same row
    // travelled, and the pointer would turn null if the row were deleted and built anew.
    QPointer<CalismaOgesi> a = rows(*w)[0];

    key(*w, Qt::Key_Up, Qt::AltModifier); // already at the top
    QCOMPARE(titles(*w), (QStringList{"A", "B", "C", "D"}));
    key(*w, Qt::Key_Down, Qt::AltModifier);
    key(*w, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(titles(*w), (QStringList{"B", "C", "A", "D"}));
    QVERIFY(a->hasFocus());
    key(*w, Qt::Key_Down, Qt::AltModifier);
    // From B, C, A, D the first press brings A to the end; the second must neither wrap round nor
    // change anything.
    key(*w, Qt::Key_Down, Qt::AltModifier); // already at the bottom
    QCOMPARE(titles(*w), (QStringList{"B", "C", "D", "A"}));
    key(*w, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(titles(*w), (QStringList{"B", "C", "A", "D"}));

    // Plain arrows move the focus, not the rows.
    key(*w, Qt::Key_Up);
    QVERIFY(rows(*w)[1]->hasFocus());
    QCOMPARE(titles(*w), (QStringList{"B", "C", "A", "D"}));

    // Delete removes the focused row; the next row takes the focus.
    key(*w, Qt::Key_Delete);
    QCOMPARE(titles(*w), (QStringList{"B", "A", "D"}));
    // C was at index 1 and A has moved up into its place, so the same index now names the next
    // row.
    QVERIFY(rows(*w)[1]->hasFocus());
    // Takes the focus from A to D, the last row. Backspace then removes it just as Delete would.
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Backspace); // the last row: its upper neighbour takes over
    QCOMPARE(titles(*w), (QStringList{"B", "A"}));
    QVERIFY(rows(*w)[1]->hasFocus());
    QVERIFY(read_service_file(w->recoveryFile()).entries == w->workspace());
}

void TestWorkspaceList::clickOnTheLabelFocusesTheRow()
{
    auto w = m_harness->window();
    fill(*w, {"A", "B"});
    QLineEdit* songs = field(*w, "search_ilahiler");
    // Puts the focus elsewhere first, so that the row can only have it through the click.
    songs->setFocus();
    CalismaOgesi* row = rows(*w)[1];
    QTRY_VERIFY(row->isVisible());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      in(*w, row->findChild<QLabel*>(), QPoint(10, 5)));
    QVERIFY(row->hasFocus());
    // The frame shows: the row's edge takes the focus colour.
    const QImage focused = row->grab().toImage();
    // Samples one pixel in from the left edge at half height, where the frame runs clear of the
    // label and the button.
    QCOMPARE(QColor(focused.pixel(1, row->height() / 2)).name(), QStringLiteral("#5dadf0"));

    // The "X" removes without taking the focus.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      in(*w, rows(*w)[0]->findChild<QPushButton*>(), QPoint(5, 5)));
    QCOMPARE(titles(*w), QStringList{"B"});
    // Row B outlives the removal of A, so the pointer taken before is still good here.
    QVERIFY(row->hasFocus());
}

void TestWorkspaceList::theDeckFollowsTheNewOrder()
{
    auto w = m_harness->window();
    fill(*w, {"Alfa", "Beta", "Gama"});
    // Gama starts at index 2 and needs two steps up to reach the top.
    rows(*w)[2]->setFocus();
    key(*w, Qt::Key_Up, Qt::AltModifier);
    key(*w, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(titles(*w), (QStringList{"Gama", "Alfa", "Beta"}));

    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_hazirla")), Qt::LeftButton);
    // Exactly one box may appear, and it must be the information one; a second box or another kind
    // fails the test before the deck is opened.
    QCOMPARE(m_harness->boxes.boxes.size(), 1);
    QCOMPARE(m_harness->boxes.boxes.first().kind, QStringLiteral("information"));

    PackageReader package(m_harness->home() + QStringLiteral("/Desktop/Pazar_Sunumu.pptx"));
    QVERIFY(package.isOpen());
    const std::vector<SlideInfo> slides = readSlides(package);
    // Three entries give four slides. The loop below stops one short and looks at slides 0 to 2,
    // leaving out the last.
    QCOMPARE(slides.size(), std::size_t(4));
    QStringList footers;
    for (std::size_t i = 0; i + 1 < slides.size(); ++i) {
        QStringList texts;
        for (const ShapeInfo& shape : slides[i].shapes)
            for (const ParagraphInfo& p : shape.paragraphs)
                texts << p.text;
        // A title counts only if a whole paragraph equals it. Titles are gathered slide by slide,
        // so the resulting list shows the order of the entries in the deck, and a missing or
        // repeated title would show as well.
        for (const QString title : {"Alfa", "Beta", "Gama"})
            if (texts.contains(title))
                footers << title;
    }
    QCOMPARE(footers, (QStringList{"Gama", "Alfa", "Beta"}));
}

QTEST_MAIN(TestWorkspaceList)
#include "tst_workspace_list.moc"
