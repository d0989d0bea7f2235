/*
 * Lays the slides out as a scrolling grid of captioned thumbnails and keeps one of them selected.
 * Cell positions are not stored: painting, hit testing and scrolling derive them from the viewport
 * width and the scroll bar value through columns() and cellRect(). Mouse and keys go through
 * select(), which clamps the index, scrolls it into view and emits selectedChanged. Pictures come
 * from the shared SlideImages, so its plan must be set before setCaptions() is called.
 */
#include "preview/slide_grid.h"

#include "deck/slide_images.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kGap = 12;
constexpr int kCaptionHeight = 22;
constexpr int kCellWidth = SlideGrid::kThumbWidth + kGap;
constexpr int kCellHeight = SlideGrid::kThumbHeight + kCaptionHeight + kGap;

} // namespace

SlideGrid::SlideGrid(SlideImages& images, QWidget* parent)
    : QAbstractScrollArea(parent), m_images(images)
{
    setObjectName(QStringLiteral("slide_grid"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMinimumWidth(kCellWidth + kGap + 20);
    verticalScrollBar()->setSingleStep(kCellHeight / 4);
}

int SlideGrid::slideCount() const
{
    return m_images.slideCount();
}

// Emits selectedChanged even when the number stays the same, since another slide may now stand
// behind it. If 10 slides shrink to 6 while 8 is selected, select(5) emits instead. The scroll
// range is updated first because select() scrolls within it.
void SlideGrid::setCaptions(const QStringList& captions)
{
    m_captions = captions;
    updateScrollRange();
    // The selection stays on its number while it exists.
    if (m_selected >= slideCount())
        select(slideCount() - 1);
    else
        emit selectedChanged(m_selected);
    viewport()->update();
}

int SlideGrid::columns() const
{
    // At least 1, as cellRect() and updateScrollRange() divide by it.
    return std::max(1, (viewport()->width() - kGap) / kCellWidth);
}

QRect SlideGrid::cellRect(int index) const
{
    // In viewport coordinates, without the gap. With 4 columns, index 9 lies in column 1 of row 2.
    const int column = index % columns();
    const int row = index / columns();
    return QRect(kGap + column * kCellWidth,
                 kGap + row * kCellHeight - verticalScrollBar()->value(), kThumbWidth,
                 kThumbHeight + kCaptionHeight);
}

int SlideGrid::indexAt(QPoint pos) const
{
    // Tops never decrease with the index, so the first cell starting below the point ends the
    // search. A point in a gap gives -1.
    for (int i = 0; i < slideCount(); ++i) {
        const QRect cell = cellRect(i);
        if (cell.top() > pos.y())
            break;
        if (cell.contains(pos))
            return i;
    }
    return -1;
}

void SlideGrid::updateScrollRange()
{
    // Rounds up: 10 slides in 4 columns take (10 + 3) / 4 = 3 rows.
    const int rows = (slideCount() + columns() - 1) / columns();
    const int height = kGap + rows * kCellHeight;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
}

void SlideGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void SlideGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), QColor(0x1f, 0x1f, 0x1f));
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(kThumbWidth * ratio), qRound(kThumbHeight * ratio));
    // Rows above the exposed area are skipped without looking at them.
    const int firstRow =
        std::max(0, (event->rect().top() + verticalScrollBar()->value()) / kCellHeight - 1);
    for (int i = firstRow * columns(); i < slideCount(); ++i) {
        const QRect cell = cellRect(i);
        if (cell.top() > event->rect().bottom())
            break;
        // Tested before the image is requested, so slides out of view are not drawn.
        if (!cell.intersects(event->rect()))
            continue;
        const QRect thumb(cell.topLeft(), QSize(kThumbWidth, kThumbHeight));
        // The image is sized in device pixels; setting its ratio makes the painter show it at
        // thumbnail size, sharp on scaled screens.
        QImage image = m_images.image(i, pixels);
        image.setDevicePixelRatio(ratio);
        painter.drawImage(thumb.topLeft(), image);
        if (i == m_selected) {
            // The offsets put the 3-pixel frame around the picture rather than over it.
            painter.setPen(QPen(QColor(0x2F, 0xA5, 0x72), 3));
            painter.drawRect(thumb.adjusted(-2, -2, 1, 1));
        }
        const QRect caption(cell.left(), thumb.bottom() + 3, kThumbWidth, kCaptionHeight - 3);
        const QString text = QString::number(i + 1) + QStringLiteral(". ") + m_captions.value(i);
        painter.setPen(QColor(0xdc, 0xe4, 0xee));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, caption.width()));
    }
}

void SlideGrid::scrollContentsBy(int, int)
{
    // Cells take their place from the scroll bar value while painting, so a repaint is all that
    // scrolling needs.
    viewport()->update();
}

void SlideGrid::select(int index)
{
    if (slideCount() == 0)
        return;
    // With 10 slides in 4 columns, Down from 7 asks for 11 and lands on 9; Up from 2 asks for -2
    // and lands on 0.
    index = std::clamp(index, 0, slideCount() - 1);
    const bool changed = index != m_selected;
    m_selected = index;
    ensureVisible(index);
    viewport()->update();
    if (changed)
        emit selectedChanged(index);
}

void SlideGrid::ensureVisible(int index)
{
    const QRect cell = cellRect(index);
    QScrollBar* bar = verticalScrollBar();
    // The cell's top already has the scroll value taken off. At value 200 a top of -30 gives 200 -
    // 30 - 12 = 158, leaving one gap above the cell.
    if (cell.top() < 0)
        bar->setValue(bar->value() + cell.top() - kGap);
    else if (cell.bottom() > viewport()->height())
        bar->setValue(bar->value() + cell.bottom() - viewport()->height() + kGap);
}

void SlideGrid::mousePressEvent(QMouseEvent* event)
{
    const int index = indexAt(event->position().toPoint());
    if (index >= 0)
        select(index);
    QAbstractScrollArea::mousePressEvent(event);
}

void SlideGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        select(m_selected - 1);
        break;
    case Qt::Key_Right:
        select(m_selected + 1);
        break;
    case Qt::Key_Up:
        select(m_selected - columns());
        break;
    case Qt::Key_Down:
        select(m_selected + columns());
        break;
    case Qt::Key_Home:
        select(0);
        break;
    case Qt::Key_End:
        select(slideCount() - 1);
        break;
    default:
        // Escape is not handled here and travels up to PreviewWindow, which closes on it.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}
