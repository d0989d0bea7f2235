#include "shell/scroll_list.h"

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
