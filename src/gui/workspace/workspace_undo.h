#pragma once

#include "session/workspace_entry.h"
#include "session/workspace_history.h"

#include <QObject>

#include <vector>

class QWidget;
class WorkspaceModel;

// Undo and redo of the workspace from the keyboard: Ctrl+Z undoes the
// last change, Ctrl+Shift+Z and Ctrl+Y redo it (shortcuts of the window, so
// they work wherever its focus is; the search fields leave these keys to
// them). Every change the order announces is one step, whatever made it (an
// add, a remove, a move or drag, an opened service, a recovery, an edit);
// undoing puts back the whole order as it was, and the list redraws only
// the rows that differ. Bounds and memory: WorkspaceHistory.
class WorkspaceUndo final : public QObject {
    Q_OBJECT

public:
    WorkspaceUndo(QWidget* window, WorkspaceModel& workspace);

    void undo();
    void redo();
    const WorkspaceHistory& history() const { return m_history; }

private:
    void record();
    void apply(std::vector<WorkspaceEntry> entries);

    WorkspaceModel& m_workspace;
    WorkspaceHistory m_history;
    std::vector<WorkspaceEntry> m_last; // the order as the last change left it
    bool m_applying = false;
};
