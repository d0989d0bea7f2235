/*
 * Keeps undo and redo for the running order by watching its changed signal: record() files the
 * state before each edit, and undo() and redo() put a state from the history back.
 */
#include "shell/running_order_undo.h"

#include "session/running_order.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <utility>

// m_last starts with the present order, so the first edit has a state to go back to.
RunningOrderUndo::RunningOrderUndo(QWidget* window, RunningOrder& order)
    : QObject(window), m_order(order), m_last(order.entries())
{
    // Both redo keys, whatever the desktop's own habit.
    const std::pair<QKeyCombination, void (RunningOrderUndo::*)()> keys[] = {
        {Qt::CTRL | Qt::Key_Z, &RunningOrderUndo::undo},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, &RunningOrderUndo::redo},
        {Qt::CTRL | Qt::Key_Y, &RunningOrderUndo::redo},
    };
    for (const auto& [key, slot] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        connect(shortcut, &QShortcut::activated, this, slot);
    }
    connect(&m_order, &RunningOrder::changed, this, &RunningOrderUndo::record);
}

void RunningOrderUndo::record()
{
    std::vector<WorkspaceEntry> now = m_order.entries();
    // An undo or redo also changes the order; recording it would enter it as a new edit.
    if (!m_applying)
        m_history.record(std::move(m_last), now);
    // Refilled in both cases, since the next edit needs the state just before it.
    m_last = std::move(now);
}

void RunningOrderUndo::undo()
{
    if (auto back = m_history.undo(m_order.entries()))
        apply(std::move(*back));
}

void RunningOrderUndo::redo()
{
    if (auto forward = m_history.redo(m_order.entries()))
        apply(std::move(*forward));
}

void RunningOrderUndo::apply(std::vector<WorkspaceEntry> order)
{
    // The flag works only while changed is delivered inside setEntries(), as a direct connection
    // does.
    m_applying = true;
    m_order.setEntries(std::move(order));
    m_applying = false;
}
