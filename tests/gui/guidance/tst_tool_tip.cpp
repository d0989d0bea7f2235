/*
 * Drives a ToolTip through idle, pending and shown by sending enter and leave events to its button
 * and reading id() and tipwindow(). Further tests call showtip() directly to check the 15-line
 * cut, the place beside the pointer and the plain text label, or destroy the button under a
 * pending or open tip. init() makes a new button and tip for each test; the button owns the tip,
 * so cleanup() destroys both and then looks for tip windows left behind.
 */
#include "guidance/tool_tip.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kMarker = QString::fromUtf8("... (devam\xC4\xB1 var)");

// The tail is joined on without a separator: numberedLines(14, "\n") is 14 lines plus an empty
// fifteenth.
QString numberedLines(int count, const QString& tail = {})
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join('\n') + tail;
}

// The event goes straight to the widget, so the test does not depend on where the real pointer is,
// and the handler has run when this returns.
void sendEnter(QWidget* w)
{
    const QPointF local(5, 5);
    QEnterEvent event(local, local, w->mapToGlobal(local));
    QApplication::sendEvent(w, &event);
}

void sendLeave(QWidget* w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

// Searches the application's top-level widgets instead of asking m_tip, so it also finds windows
// whose ToolTip is already gone, and hidden ones.
QList<QWidget*> openTipWindows()
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("tipwindow"))
            found << w;
    }
    return found;
}

} // namespace

class TestToolTip final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pendingShownIdle();
    void reenterRestartsTheDelay();
    void leaveWithoutEnterDoesNothing();
    void shownText_data();
    void shownText();
    void tipSitsBesidePointerAndIsPlain();
    void destroyedWidget_data();
    void destroyedWidget();

private:
    std::unique_ptr<QPushButton> m_button;
    // Owned by m_button as its child; not to be used once the button is reset.
    ToolTip* m_tip = nullptr;
};

void TestToolTip::init()
{
    m_button = std::make_unique<QPushButton>(QStringLiteral("Song"));
    m_button->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_button.get()));
    m_tip = new ToolTip(m_button.get(), QStringLiteral("first line\nsecond line"));
}

void TestToolTip::cleanup()
{
    m_button.reset();
    // Checked with no event loop pass after the reset, so the tip window has to go together with
    // the button.
    QVERIFY(openTipWindows().isEmpty());
}

void TestToolTip::pendingShownIdle()
{
    QCOMPARE(m_tip->parent(), m_button.get());
    QVERIFY(!m_tip->id() && !m_tip->tipwindow()); // idle

    sendEnter(m_button.get());
    QVERIFY(m_tip->id() && !m_tip->tipwindow()); // pending

    sendLeave(m_button.get());
    QVERIFY(!m_tip->id() && !m_tip->tipwindow()); // idle, and the timer is gone
    // Waits 200 ms past the full delay, long enough for a timer that survived the leave event to
    // open a tip.
    QTest::qWait(ToolTip::kShowDelayMs + 200);
    QVERIFY(!m_tip->tipwindow());

    sendEnter(m_button.get());
    QTest::qWait(ToolTip::kShowDelayMs / 2);
    QVERIFY(!m_tip->tipwindow());
    QTRY_VERIFY(m_tip->tipwindow()); // shown
    QVERIFY(m_tip->id());            // the spent timer stays in id
    QCOMPARE(openTipWindows().size(), 1);

    const QPointer<QWidget> window = m_tip->tipwindow();
    sendLeave(m_button.get());
    QVERIFY(!m_tip->id() && !m_tip->tipwindow());
    // sendLeave() runs no event loop, so a deletion put off with deleteLater() would still leave
    // the pointer set here.
    QVERIFY(window.isNull()); // destroyed, not hidden for later
}

void TestToolTip::reenterRestartsTheDelay()
{
    sendEnter(m_button.get());
    // The two waits add up to 550 ms. The check tells a restarted timer from a surviving one only
    // while kShowDelayMs lies between 250 and 550.
    QTest::qWait(300);
    sendLeave(m_button.get());
    sendEnter(m_button.get());
    QTest::qWait(250); // over 500 ms after the first entry, 250 after the last
    QVERIFY(!m_tip->tipwindow());
    QTRY_VERIFY(m_tip->tipwindow());
}

void TestToolTip::leaveWithoutEnterDoesNothing()
{
    sendLeave(m_button.get());
    QVERIFY(!m_tip->id() && !m_tip->tipwindow());
    // Both calls must also be harmless in the idle state, with no window to close and no timer to
    // stop.
    m_tip->hidetip();
    m_tip->unschedule();
    QVERIFY(!m_tip->id() && !m_tip->tipwindow());
}

void TestToolTip::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("two lines") << "a\nb"
                               << "a\nb";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("15 lines") << numberedLines(15) << numberedLines(15);
    // One line over the limit: the first 15 stay, then an empty line and the marker follow.
    QTest::newRow("16 lines") << numberedLines(16) << numberedLines(15) + "\n\n" + kMarker;
    QTest::newRow("40 lines") << numberedLines(40) << numberedLines(15) + "\n\n" + kMarker;
    // The final line feed opens an empty sixteenth line, which is enough to cause the cut.
    QTest::newRow("15 lines and a final line feed")
        << numberedLines(15, "\n") << numberedLines(15) + "\n\n" + kMarker;
    // Here the final line feed makes exactly 15 lines, so the text passes unchanged and keeps it.
    QTest::newRow("14 lines and a final line feed")
        << numberedLines(14, "\n") << numberedLines(14, "\n");
    // 20 line feeds make 21 empty lines. The first 15 of them are joined by 14 line feeds, and two
    // more lead to the marker.
    QTest::newRow("empty lines count") << QString(20, '\n') << QString(14, '\n') + "\n\n" + kMarker;
    QTest::newRow("only line feeds split") << "a\r\nb\rc"
                                           << "a\r\nb\rc";
    QTest::newRow("markup stays text") << "<b>bold</b>"
                                       << "<b>bold</b>";
}

void TestToolTip::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    // A second tip on the same button, beside m_tip, and owned by the button too. showtip() opens
    // it without the delay.
    auto* tip = new ToolTip(m_button.get(), text);
    tip->showtip();
    QVERIFY(tip->tipwindow());
    auto* label = tip->tipwindow()->findChild<QLabel*>();
    QVERIFY(label);
    QCOMPARE(label->text(), shown);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    tip->hidetip();
}

void TestToolTip::tipSitsBesidePointerAndIsPlain()
{
    QCursor::setPos(m_button->mapToGlobal(QPoint(7, 9)));
    // Read back instead of assumed, so the expected place still holds if the platform did not put
    // the pointer exactly there.
    const QPoint pointer = QCursor::pos();
    m_tip->showtip();
    QWidget* window = m_tip->tipwindow();
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QVERIFY(window->isVisible());
    QCOMPARE(window->parent(), m_button.get());
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window->pos(), pointer + QPoint(15, 15));

    auto* label = window->findChild<QLabel*>();
    QVERIFY(label);
    QVERIFY(!label->wordWrap());
    QVERIFY(label->alignment().testFlag(Qt::AlignLeft));
    QCOMPARE(label->geometry(), window->rect()); // no space around the label

    // The pointer moving on does not move an open tip.
    QCursor::setPos(pointer + QPoint(30, 3));
    QApplication::processEvents();
    QCOMPARE(window->pos(), pointer + QPoint(15, 15));
}

void TestToolTip::destroyedWidget_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("pending") << false;
    QTest::newRow("shown") << true;
}

void TestToolTip::destroyedWidget()
{
    QFETCH(bool, shown);

    sendEnter(m_button.get());
    if (shown)
        QTRY_VERIFY(m_tip->tipwindow());
    // Null from the start in the pending row, where the tip check and the wait below carry the
    // test.
    const QPointer<QWidget> window = m_tip->tipwindow();
    const QPointer<ToolTip> tip = m_tip;

    m_button.reset();
    QVERIFY(tip.isNull());
    QVERIFY(window.isNull());
    QTest::qWait(ToolTip::kShowDelayMs + 200); // a pending timer would fire here
    QVERIFY(openTipWindows().isEmpty());
}

QTEST_MAIN(TestToolTip)
#include "tst_tool_tip.moc"
