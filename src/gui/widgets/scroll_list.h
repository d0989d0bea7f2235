#pragma once

#include <QList>
#include <QScrollArea>

class QVBoxLayout;

// A vertically scrolling column of rows, stacked from the top in the order
// they were appended. Each row gets `vertical` pixels above and below and
// `horizontal` pixels on its left and right, and is stretched across the list.
class ScrollList : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollList(int vertical, int horizontal, QWidget* parent = nullptr);

    void appendRow(QWidget* row);
    // Puts a new row at index (0 is the top; past the end appends).
    void insertRow(QWidget* row, int index);
    // Takes the row out at once; the widget itself is deleted later, so a
    // row may ask for its own removal from one of its signals.
    void removeRow(QWidget* row);
    // Deletes every row at once, with whatever the rows own (hover tips).
    void clearRows();
    QList<QWidget*> rows() const;
    // Puts an existing row at index (0 is the top), the others keeping
    // their order.
    void moveRow(QWidget* row, int index);

protected:
    // Up and Down move the keyboard focus to the row above or below the
    // focused one (or the row holding it), scrolling it into view. Up on
    // the first row and Down on the last are left to the parent.
    void keyPressEvent(QKeyEvent* event) override;
    // The row that is or holds the focus widget, or nullptr.
    QWidget* focusedRow() const;
    QWidget* content() const { return m_content; }

private:
    QWidget* m_content;
    QVBoxLayout* m_layout;
};
