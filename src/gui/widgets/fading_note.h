#pragma once

#include <QLabel>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

// A line for a short confirmation the operator sees without closing
// anything ("Saved: 2026-12-20.korivel"): it shows the text at once, keeps
// it for kShowMs, fades it out over kFadeMs and is then empty. A new note
// restarts the whole. The label keeps its size while empty, so nothing
// around it moves when a note comes or goes.
class FadingNote final : public QLabel {
    Q_OBJECT

public:
    static constexpr int kShowMs = 3000;
    static constexpr int kFadeMs = 800;

    explicit FadingNote(QWidget* parent = nullptr);

    void showNote(const QString& text);

private:
    QGraphicsOpacityEffect* m_opacity;
    QTimer* m_hold;
    QPropertyAnimation* m_fade;
};
