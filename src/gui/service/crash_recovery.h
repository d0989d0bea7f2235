#pragma once

#include "app/lang_data.h"
#include "session/service_file.h"
#include "session/workspace_entry.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class InstanceLock;
class MessageBoxes;
class QWidget;
class WorkspaceModel;

// The recovery file of the main window (session/recovery_file.h): written
// on every change of the workspace, offered back once after a run that
// did not end normally, removed when the window closes normally.
//
// Which recovery file is this run's, the instance lock of the state folder
// (beside the settings, or the user's state folder when installed) decides (app/instance_lock.h): a second Korivel running beside the
// first gets a file of its own, so neither offers nor overwrites the
// other's. When the folder takes no lock file (read-only, no permission)
// the run keeps no recovery file, and the operator is told so once, where
// the recovery question would stand; with every instance slot held, the
// run keeps none without a word.
//
// What the last run left is read once, before this run's first write
// replaces it. The offer is made once, after the window is first shown:
// yes puts the recovered entries before anything added in the meantime; no
// removes the file unless this run has written its own already. A recovery
// file that could not be read was put aside (session/recovery_file.h): in
// place of the question, the operator is told where it is kept and why it
// could not be read. settled()
// follows the offer (or the notice, or nothing to say), so that the window
// opens nothing over the question before it is answered.
class CrashRecovery final : public QObject {
    Q_OBJECT

public:
    CrashRecovery(QWidget* window, const QString& stateFolder, MessageBoxes& boxes,
                  WorkspaceModel& workspace, CurrentTexts texts);
    ~CrashRecovery() override;

    // Empty when this run keeps no recovery file.
    const QString& path() const { return m_path; }
    // The instance slot this run holds: 1 for the first Korivel, 2 for one
    // started while the first runs...; 0 when it holds none.
    int instanceSlot() const;

    // True while a question (or the notice) is ahead or open: the last
    // run's recovery file holds entries, or the folder takes no lock file,
    // and the offer has not been answered yet. The first-run guide waits
    // while this holds.
    bool questionAhead();
    // Runs then once the offer is over: at once when no question is ahead.
    void afterQuestion(std::function<void()> then);

    // The window was shown: schedules the offer, the first time only.
    void windowShown();
    // The window closed normally.
    void windowClosed();

signals:
    // The offer was answered, or there was nothing to ask.
    void settled();

private:
    // Asks once whether to bring back the entries the last run left.
    void offer();
    void write();
    void loadOnce();

    QWidget* m_window;
    std::unique_ptr<InstanceLock> m_lock;
    QString m_path;
    MessageBoxes& m_boxes;
    WorkspaceModel& m_workspace;
    CurrentTexts m_texts;
    bool m_offered = false; // the offer is scheduled
    bool m_loaded = false;  // the last run's recovery file was read
    bool m_written = false; // this run wrote the recovery file
    bool m_settled = false; // the offer is over
    bool m_asking = false;  // its box is up
    std::vector<WorkspaceEntry> m_pending;
    QString m_keptAs;          // where an unreadable recovery file was put aside
    ServiceError m_unreadable; // why it could not be read
    QString m_pendingTranslations; // the recovered service's, with m_pending
    std::function<void()> m_afterQuestion;
};
