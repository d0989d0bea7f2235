#include "search/search_panel.h"

#include "search/search_field.h"
#include "widgets/scroll_list.h"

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
    m_fieldToList = new QSpacerItem(0, kFieldToListSpace, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(m_fieldToList);
    layout->addWidget(m_list, 1);
}

QLabel* SearchPanel::addHintLine(const QString& objectName)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    const int at = layout->indexOf(m_fieldToList);
    layout->removeItem(m_fieldToList);
    delete m_fieldToList;
    m_fieldToList = nullptr;

    auto* hint = new QLabel(this);
    hint->setObjectName(objectName);
    hint->setFixedHeight(kFieldToListSpace);
    hint->setContentsMargins(2, 0, 0, 0);
    // A long passage must not widen the panel; it is cut at the edge.
    hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    hint->setTextFormat(Qt::PlainText);
    layout->insertWidget(at, hint);
    return hint;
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

void SearchPanel::retranslate(const QString& heading, const QString& placeholder)
{
    m_heading->setText(heading);
    m_field->setPlaceholderText(placeholder);
}
