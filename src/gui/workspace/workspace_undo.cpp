/*
 * Keeps a copy of the order as last seen and, on each change signal, compares it with the model's
 * present entries to record a step. Undo and redo pass the present entries to the history and
 * write back what it returns. That write may signal a change too, so a flag keeps it from becoming
 * a step.
 */
#include "workspace/workspace_undo.h"

#include "session/workspace_model.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <utility>

WorkspaceUndo::WorkspaceUndo(QWidget* window, WorkspaceModel& workspace)
    : QObject(window), m_workspace(workspace), m_last(workspace.entries())
{
    // Both redo keys, whatever the desktop's own habit.
    const std::pair<QKeyCombination, void (WorkspaceUndo::*)()> keys[] = {
        {Qt::CTRL | Qt::Key_Z, &WorkspaceUndo::undo},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, &WorkspaceUndo::redo},
        {Qt::CTRL | Qt::Key_Y, &WorkspaceUndo::redo},
    };
    for (const auto& [key, slot] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        connect(shortcut, &QShortcut::activated, this, slot);
    }
    connect(&m_workspace, &WorkspaceModel::changed, this, &WorkspaceUndo::record);
}

void WorkspaceUndo::record()
{
    std::vector<WorkspaceEntry> now = m_workspace.entries();
    // The model also announces the service's translations, which change no
    // entry and are no step.
    if (!m_applying && now != m_last)
        m_history.record(std::move(m_last), now);
    // Refreshed even while applying: after an undo the next step must start from the restored
    // order, not the one before it.
    m_last = std::move(now);
}

void WorkspaceUndo::undo()
{
    if (auto back = m_history.undo(m_workspace.entries()))
        apply(std::move(*back));
}

void WorkspaceUndo::redo()
{
    if (auto forward = m_history.redo(m_workspace.entries()))
        apply(std::move(*forward));
}

void WorkspaceUndo::apply(std::vector<WorkspaceEntry> entries)
{
    m_applying = true;
    m_workspace.setEntries(std::move(entries));
    m_applying = false;
}
