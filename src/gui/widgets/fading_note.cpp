/*
 * Runs a note through a chain: showNote() starts the hold timer, its timeout starts the opacity
 * animation, and the animation's end clears the text.
 */
#include "widgets/fading_note.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

FadingNote::FadingNote(QWidget* parent)
    : QLabel(parent), m_opacity(new QGraphicsOpacityEffect(this)), m_hold(new QTimer(this)),
      m_fade(new QPropertyAnimation(m_opacity, "opacity", this))
{
    setGraphicsEffect(m_opacity);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    m_hold->setSingleShot(true);
    m_hold->setInterval(kShowMs);
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_hold, &QTimer::timeout, m_fade, [this] { m_fade->start(); });
    connect(m_fade, &QPropertyAnimation::finished, this, &QLabel::clear);
}

void FadingNote::showNote(const QString& text)
{
    // stop() does not emit finished, so a fade cut short here cannot clear the new text.
    m_fade->stop();
    m_opacity->setOpacity(1.0);
    setText(text);
    m_hold->start();
}
