/*
 * Draws one slide image centred in the widget over a near-black fill. showSlide() only stores the
 * index and schedules a repaint; the picture is asked for at paint time, in the size slideRect()
 * gives.
 */
#include "preview/slide_view.h"

#include "deck/slide_images.h"
#include "deck/slide_painter.h"

#include <QPaintEvent>
#include <QPainter>

SlideView::SlideView(SlideImages& images, QWidget* parent) : QWidget(parent), m_images(images)
{
    setObjectName(QStringLiteral("slide_view"));
    setMinimumSize(320, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SlideView::showSlide(int index)
{
    m_slide = index;
    update();
}

QRect SlideView::slideRect() const
{
    // Scaled by 100 before rounding, so fractional point sizes keep their proportions in whole
    // numbers.
    const QSize shape(qRound(slide_width_pt() * 100), qRound(slide_height_pt() * 100));
    const QSize size = shape.scaled(rect().adjusted(8, 8, -8, -8).size(), Qt::KeepAspectRatio);
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(rect().center());
    return placed;
}

void SlideView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x1f, 0x1f, 0x1f));
    const QRect target = slideRect();
    const qreal ratio = devicePixelRatioF();
    // Requested in device pixels: a 640x360 target at ratio 1.5 asks for 960x540. Setting the
    // ratio below makes it cover 640x360 again.
    QImage image = m_images.image(m_slide, target.size() * ratio);
    if (image.isNull())
        return;
    image.setDevicePixelRatio(ratio);
    painter.drawImage(target.topLeft(), image);
}
