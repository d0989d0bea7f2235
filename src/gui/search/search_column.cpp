#include "search/search_column.h"

#include "search/result_button.h"
#include "search/search_field.h"
#include "widgets/scroll_list.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include <utility>

SearchColumn::SearchColumn(Parts parts, const TextMap& texts, QWidget* panelParent, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)),
      m_panel(new SearchPanel(m_parts.names, texts.value(m_parts.headingKey),
                              texts.value(m_parts.placeholderKey), panelParent))
{
    if (!m_parts.hintLineName.isEmpty())
        m_hintLine = m_panel->addHintLine(m_parts.hintLineName);
    // The search runs first, so that Down finds the rebuilt list.
    connect(field(), &SearchField::keyReleased, this, [this](QKeyEvent* released) {
        emit searchAsked(released);
        focusFirstResult(released);
    });
    connect(field(), &SearchField::returnPressed, this, &SearchColumn::onReturn);
}

void SearchColumn::search()
{
    const QString text = field()->text();
    list()->clearRows();
    for (const std::size_t i : m_parts.find(text)) {
        ResultButton* button = m_parts.makeResult(i);
        connect(button, &ResultButton::picked, this, &SearchColumn::picked);
        list()->appendRow(button);
        // Shown here rather than from the layout's queued call, so that the
        // rebuilt list is laid out once instead of twice.
        button->show();
    }
    emit searched(text);
}

void SearchColumn::showHint(const QString& text, bool refused)
{
    m_hintLine->setText(text);
    if (m_hintLine->property("refused").toBool() != refused) {
        m_hintLine->setProperty("refused", refused);
        m_hintLine->style()->unpolish(m_hintLine);
        m_hintLine->style()->polish(m_hintLine);
    }
}

void SearchColumn::retranslate(const TextMap& texts)
{
    m_panel->retranslate(texts.value(m_parts.headingKey), texts.value(m_parts.placeholderKey));
}

void SearchColumn::focusFirstResult(const QKeyEvent* released)
{
    if (!released || released->key() != Qt::Key_Down ||
        (released->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    const QList<QWidget*> results = list()->rows();
    if (results.isEmpty())
        return;
    results.first()->setFocus(Qt::TabFocusReason);
    list()->ensureWidgetVisible(results.first(), 0, 0);
}

void SearchColumn::onReturn()
{
    switch (m_parts.takeEnter ? m_parts.takeEnter() : EnterTaken::No) {
    case EnterTaken::No:
        addBestResult();
        return;
    case EnterTaken::WithoutEntry:
        return;
    case EnterTaken::WithEntry:
        field()->selectAll();
        return;
    }
}

void SearchColumn::addBestResult()
{
    // The results are in store order; Enter adds the one the typed text
    // names best, else the first.
    QList<ResultButton*> results;
    QStringList titles;
    for (QWidget* row : list()->rows()) {
        if (auto* result = qobject_cast<ResultButton*>(row)) {
            results << result;
            titles << result->entry().title;
        }
    }
    const qsizetype chosen = m_parts.bestMatch(titles, field()->text());
    if (chosen < 0)
        return;
    emit picked(results[chosen]->entry());
    // The next typing replaces the text; the results stay until then.
    field()->selectAll();
}
