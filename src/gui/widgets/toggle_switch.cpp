/*
 * Draws a checkable button by hand from the palette; QAbstractButton supplies the clicking and the
 * checked state. sizeHint() and paintEvent() share the track and gap constants, so the text starts
 * where the width calculation expects it.
 */
#include "widgets/toggle_switch.h"

#include <QPainter>

ToggleSwitch::ToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return {kTrackWidth + kTextGap + textWidth, qMax(kTrackHeight, fontMetrics().height()) + 4};
}

QSize ToggleSwitch::minimumSizeHint() const
{
    return sizeHint();
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();

    // The half-pixel offset puts the one-pixel focus outline on pixel centres, which keeps its
    // straight edges sharp under antialiasing.
    const QRectF track(0.5, (height() - kTrackHeight) / 2.0 + 0.5, kTrackWidth - 1,
                       kTrackHeight - 1);
    const QColor trackColour =
        isChecked() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid);
    painter.setPen(hasFocus() ? QPen(pal.color(QPalette::Highlight).lighter(140), 1) : Qt::NoPen);
    painter.setBrush(underMouse() ? trackColour.lighter(115) : trackColour);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const qreal knob = kTrackHeight - 6;
    // The knob keeps 3 pixels from the track's end: the track spans 0.5 to 35.5 and the knob is 12
    // wide, so it starts at 20.5 when on and 3.5 when off.
    const qreal knobX = isChecked() ? track.right() - 3 - knob : track.left() + 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pal.color(QPalette::BrightText));
    painter.drawEllipse(QRectF(knobX, track.top() + 3, knob, knob));

    painter.setPen(
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect textRect(kTrackWidth + kTextGap, 0, width() - kTrackWidth - kTextGap, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
}
