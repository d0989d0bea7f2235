#include "shell/search_panel.h"

#include "shell/scroll_list.h"
#include "shell/search_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

SearchPanel::SearchPanel(const SearchPanelNames& names, const QString& heading,
                         const QString& placeholder, QWidget* parent)
    : QFrame(parent), m_heading(new QLabel(heading, this)), m_field(new SearchField(this)),
      m_list(new ScrollList(2, 0, this))
{
    setObjectName(names.panel);
    m_heading->setObjectName(names.heading);
    m_field->setObjectName(names.field);
    m_field->setPlaceholderText(placeholder);
    m_list->setObjectName(names.list);

    // Heading 10 above and below, centred; field 10 left, right and below;
    // list 10 on every side (its top space adds to the field's).
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(m_heading, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addWidget(m_field);
    layout->addSpacing(20);
    layout->addWidget(m_list, 1);
}

void SearchPanel::keyPressEvent(QKeyEvent* event)
{
    // Only what the result list left over reaches here: Up on its first row.
    if (event->key() == Qt::Key_Up && m_list->isAncestorOf(QApplication::focusWidget())) {
        m_field->setFocus(Qt::BacktabFocusReason);
        return;
    }
    QFrame::keyPressEvent(event);
}
