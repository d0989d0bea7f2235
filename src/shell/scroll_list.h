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
    // Takes the row out at once; the widget itself is deleted later, so a
    // row may ask for its own removal from one of its signals.
    void removeRow(QWidget* row);
    // Deletes every row at once, with whatever the rows own (hover tips).
    void clearRows();
    QList<QWidget*> rows() const;

private:
    QWidget* m_content;
    QVBoxLayout* m_layout;
};
