#pragma once

#include <QFrame>
#include <QString>

#include "session/workspace_entry.h"

class QLabel;
class QPushButton;

// The row of one workspace entry: the display label on the left, the "X"
// remove button on the right. It keeps a copy of the entry it was built
// from, which never changes; the workspace itself is held elsewhere.
//
// The row takes the keyboard focus (Tab, or a click on its label) and then
// shows a frame. Delete and Backspace ask for its removal as "X" does;
// Alt+Up and Alt+Down ask to move it one place; Enter and a double click
// ask to edit it. An entry edited for this service shows a pencil mark
// between its label and "X".
class CalismaOgesi final : public QFrame {
    Q_OBJECT

public:
    explicit CalismaOgesi(WorkspaceEntry entry, QWidget* parent = nullptr);

    const QString& displayLabel() const { return m_entry.label; }
    const QString& orijinal_baslik() const { return m_entry.title; }
    const QString& orijinal_metin() const { return m_entry.text; }

    // What a screen reader says for "X".
    void setRemoveButtonTexts(const QString& name, const QString& description);
    // What a screen reader says for the edited mark (no mark: nothing).
    void setEditedMarkTexts(const QString& name, const QString& description);
    // The mark of an edited entry; nullptr for an entry as it came.
    QLabel* editedMark() const { return m_mark; }

signals:
    // The row's "X" was pressed.
    void removeRequested(CalismaOgesi* entry);
    // Alt+Up (-1) or Alt+Down (+1).
    void moveRequested(CalismaOgesi* entry, int step);
    // Enter, or a double click.
    void editRequested(CalismaOgesi* entry);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const WorkspaceEntry m_entry;
    QLabel* m_label;
    QLabel* m_mark = nullptr;
    QPushButton* m_btn_remove;
};
