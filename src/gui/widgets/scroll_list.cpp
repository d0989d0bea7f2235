#include "widgets/scroll_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

ScrollList::ScrollList(int vertical, int horizontal, QWidget* parent)
    : QScrollArea(parent), m_content(new QWidget), m_layout(new QVBoxLayout(m_content))
{
    m_content->setObjectName(QStringLiteral("rows"));
    // Outer spaces do not merge: two neighbours are 2 * vertical apart.
    m_layout->setContentsMargins(horizontal, vertical, horizontal, vertical);
    m_layout->setSpacing(2 * vertical);
    m_layout->addStretch(1);
    setWidget(m_content);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // A click on a row must not pull the keyboard out of the search field
    // the operator is typing in; the wheel still scrolls.
    setFocusPolicy(Qt::NoFocus);
}

void ScrollList::appendRow(QWidget* row)
{
    m_layout->insertWidget(m_layout->count() - 1, row);
}

void ScrollList::insertRow(QWidget* row, int index)
{
    // The last item is the stretch below the rows.
    m_layout->insertWidget(qBound(0, index, m_layout->count() - 1), row);
}

void ScrollList::removeRow(QWidget* row)
{
    m_layout->removeWidget(row);
    row->hide();
    row->deleteLater();
}

void ScrollList::clearRows()
{
    const QList<QWidget*> all = rows();
    for (QWidget* row : all) {
        m_layout->removeWidget(row);
        delete row;
    }
}

QList<QWidget*> ScrollList::rows() const
{
    QList<QWidget*> list;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (QWidget* w = m_layout->itemAt(i)->widget())
            list << w;
    }
    return list;
}

void ScrollList::moveRow(QWidget* row, int index)
{
    m_layout->removeWidget(row);
    m_layout->insertWidget(qBound(0, index, m_layout->count() - 1), row);
}

QWidget* ScrollList::focusedRow() const
{
    QWidget* focus = QApplication::focusWidget();
    while (focus && focus->parentWidget() != m_content)
        focus = focus->parentWidget();
    return focus;
}

void ScrollList::keyPressEvent(QKeyEvent* event)
{
    const bool up = event->key() == Qt::Key_Up;
    const bool down = event->key() == Qt::Key_Down;
    if ((!up && !down) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    const QList<QWidget*> all = rows();
    const qsizetype at = all.indexOf(focusedRow());
    const qsizetype next = at + (up ? -1 : 1);
    if (at < 0 || next < 0 || next >= all.size()) {
        // Not ours to handle: the panel around may take it.
        event->ignore();
        return;
    }
    all[next]->setFocus(up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    ensureWidgetVisible(all[next], 0, 0);
}
