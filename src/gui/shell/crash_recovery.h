#pragma once

#include "app/lang_data.h"
#include "library/workspace_entry.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class MessageBoxes;
class QWidget;
class RunningOrder;

// The recovery file of the main window (library/recovery_file.h): written
// on every change of the running order, offered back once after a run that
// did not end normally, removed when the window closes normally.
//
// What the last run left is read once, before this run's first write
// replaces it. The offer is made once, after the window is first shown:
// yes puts the recovered entries before anything added in the meantime; no
// removes the file unless this run has written its own already.
class CrashRecovery final : public QObject {
    Q_OBJECT

public:
    CrashRecovery(QWidget* window, QString path, MessageBoxes& boxes, RunningOrder& order,
                  CurrentTexts texts);

    const QString& path() const { return m_path; }

    // The window was shown: schedules the offer, the first time only.
    void windowShown();
    // The window closed normally.
    void windowClosed();

private:
    // Asks once whether to bring back the entries the last run left.
    void offer();
    void write();
    void loadOnce();

    QWidget* m_window;
    const QString m_path;
    MessageBoxes& m_boxes;
    RunningOrder& m_order;
    CurrentTexts m_texts;
    bool m_offered = false; // the offer is scheduled
    bool m_loaded = false;  // the last run's recovery file was read
    bool m_written = false; // this run wrote the recovery file
    std::vector<WorkspaceEntry> m_pending;
};
