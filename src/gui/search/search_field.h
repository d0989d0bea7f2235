#pragma once

#include <QLineEdit>

// A single-line entry that reports every key release it receives, also for
// keys that change nothing (arrows, Shift), so the search runs on each.
// Escape empties it; the release of Escape then runs the search as any key.
// The undo and redo keys are not the field's: they undo changes of the
// workspace, through the window's shortcuts.
//
// A text of several lines (is_bulletin()) pasted in by the paste keys, the
// context menu's paste, the middle button or a drop is not put into the
// field, which would join its lines: linesPasted() hands it on whole. Any
// other text is pasted as a line edit pastes it.
class SearchField final : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void keyReleased(QKeyEvent* event);
    void linesPasted(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Hands text on when it is a list; false for any other text.
    bool takeLines(const QString& text);
    void pasteClipboard();
};
