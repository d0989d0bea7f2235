#pragma once

#include <QLineEdit>

// A single-line entry that reports every key release it receives, also for
// keys that change nothing (arrows, Shift), so the search runs on each.
class SearchField final : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void keyReleased(QKeyEvent* event);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
};
