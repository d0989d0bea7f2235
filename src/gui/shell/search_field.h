#pragma once

#include <QLineEdit>

// A single-line entry that reports every key release it receives, also for
// keys that change nothing (arrows, Shift), so the search runs on each.
// Escape empties it; the release of Escape then runs the search as any key.
class SearchField final : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void keyReleased(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
