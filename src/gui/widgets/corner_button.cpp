/*
 * Keeps a fixed-size button over a panel's top corner by watching the panel's events. The
 * constructor installs the filter and places the button once; later resizes and layout requests
 * call place() again, and the filter still passes the events on.
 */
#include "widgets/corner_button.h"

#include <QEvent>
#include <QIcon>
#include <QLayout>

namespace {

const char* const kStyle = R"(
QPushButton { background-color: #444444; padding: 2px 0px; }
QPushButton:hover { background-color: #666666; }
QPushButton:focus { border: 2px solid #5dadf0; padding: 0px 0px; }
)";

} // namespace

CornerButton::CornerButton(QWidget* panel, Corner corner, const QIcon& icon, QSize iconSize)
    : QPushButton(panel), m_panel(panel), m_corner(corner)
{
    setIcon(icon);
    setIconSize(iconSize);
    setFixedSize(kSide, kSide);
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QString::fromLatin1(kStyle));
    m_panel->installEventFilter(this);
    place();
}

bool CornerButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    return QPushButton::eventFilter(watched, event);
}

void CornerButton::place()
{
    QLayout* layout = m_panel->layout();
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    const int side = m_corner == Corner::TopLeft ? margins.left() : margins.right();
    QRect row(0, side, 0, kSide);
    if (layout && layout->count() > 0 && layout->itemAt(0)->geometry().isValid())
        row = layout->itemAt(0)->geometry();
    const int x = m_corner == Corner::TopLeft ? side : m_panel->width() - side - kSide;
    // The + 1 makes up for QRect::center() rounding down on even heights: a row at y 10, 30 high,
    // has its centre at 24, so the button starts at 13 with 3 pixels free above and below.
    setGeometry(x, row.center().y() + 1 - kSide / 2, kSide, kSide);
    raise();
}
