#pragma once

#include <QLineEdit>

// A single-line entry that reports every key release it receives, also for
// keys that change nothing (arrows, Shift), so the search runs on each.
// Escape empties it; the release of Escape then runs the search as any key.
// The undo and redo keys are not the field's: they undo changes of the
// workspace, through the window's shortcuts.
class SearchField final : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void keyReleased(QKeyEvent* event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
