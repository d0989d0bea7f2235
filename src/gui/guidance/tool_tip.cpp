/*
 * Shows a text beside the pointer while it is over a widget. An event filter turns Enter into the
 * start of a single-shot timer, and Leave into stopping that timer and closing the window. When
 * the timer fires, the window is built afresh. A tip has at most one window, held in a guarded
 * pointer that empties itself if the widget destroys the window first.
 */
#include "guidance/tool_tip.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

ToolTip::ToolTip(QWidget* widget, const QString& text)
    : QObject(widget), m_widget(widget), m_text(text)
{
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(kShowDelayMs);
    connect(&m_showTimer, &QTimer::timeout, this, [this] { showtip(); });
    widget->installEventFilter(this);
}

bool ToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget) {
        if (event->type() == QEvent::Enter)
            enter(event);
        else if (event->type() == QEvent::Leave)
            leave(event);
    }
    // The widget keeps its own reaction to the pointer (hover colour).
    return false;
}

void ToolTip::enter(QEvent*)
{
    schedule();
}

void ToolTip::leave(QEvent*)
{
    unschedule();
    hidetip();
}

void ToolTip::schedule()
{
    unschedule();
    m_showTimer.start();
    // Read after the start, since a stopped timer has no valid id.
    m_id = m_showTimer.timerId();
}

void ToolTip::unschedule()
{
    const std::optional<int> id = std::exchange(m_id, std::nullopt);
    // Stopping a timer that already fired does nothing.
    if (id)
        m_showTimer.stop();
}

QString ToolTip::shownText(const QString& text)
{
    // Empty lines count: 15 lines ending in a line feed split into 16 parts, so the marker
    // appears.
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() <= kMaxLines)
        return text;
    return lines.first(kMaxLines).join(QLatin1Char('\n')) + QStringLiteral("\n\n... (devamı var)");
}

void ToolTip::showtip(QEvent*)
{
    // One slot: a window still open would otherwise be lost to hidetip.
    hidetip();

    // The offset keeps the window from opening under the pointer, where it could take the pointer
    // from the widget and set off a Leave.
    const QPoint position = QCursor::pos() + QPoint(15, 15);
    auto* window = new QWidget(m_widget, Qt::ToolTip | Qt::FramelessWindowHint);
    window->setObjectName(QStringLiteral("tipwindow"));
    m_tipwindow = window;

    auto* label = new QLabel(shownText(m_text), window);
    // Lyrics are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral(
        "QLabel { background-color: #2b2b2b; color: white; border: 1px solid;"
        " padding: 10px; font-family: Arial; font-size: 11pt; font-weight: normal; }"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label);

    window->adjustSize();
    window->move(position);
    window->show();
}

void ToolTip::hidetip()
{
    QPointer<QWidget> window = std::exchange(m_tipwindow, nullptr);
    delete window.data();
}

ToolTip* replace_tool_tip(QWidget* widget, const QString& text)
{
    // Direct children only, so the tip of a nested widget is left alone.
    if (auto* old = widget->findChild<ToolTip*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The open window is a child of the widget, not of the tip, so deleting the tip alone
        // would leave it on the screen.
        old->hidetip();
        delete old;
    }
    return new ToolTip(widget, text);
}
