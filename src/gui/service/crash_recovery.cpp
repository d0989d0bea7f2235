#include "service/crash_recovery.h"

#include "app/instance_lock.h"
#include "seams/message_boxes.h"
#include "session/recovery_file.h"
#include "session/service_error_text.h"
#include "session/workspace_model.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <utility>

CrashRecovery::CrashRecovery(QWidget* window, const QString& stateFolder, MessageBoxes& boxes,
                             WorkspaceModel& workspace, CurrentTexts texts)
    : QObject(window), m_window(window), m_lock(std::make_unique<InstanceLock>(InstanceLock::Folder{stateFolder})),
      m_path(m_lock->recoveryFile()), m_boxes(boxes), m_workspace(workspace),
      m_texts(std::move(texts))
{
    connect(&m_workspace, &WorkspaceModel::changed, this, &CrashRecovery::write);
}

CrashRecovery::~CrashRecovery() = default;

int CrashRecovery::instanceSlot() const
{
    return m_lock->slot();
}

void CrashRecovery::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_path.isEmpty())
        return;
    RecoveryOffer offer = take_recovery(m_path, QDateTime::currentDateTime());
    m_pending = std::move(offer.entries);
    m_keptAs = offer.keptAs;
    m_unreadable = offer.error;
    m_pendingTranslations = offer.translations;
}

void CrashRecovery::write()
{
    if (m_path.isEmpty())
        return;
    // What the last run left is read before the first write replaces it.
    loadOnce();
    m_written = true;
    // A failure (full disk, read-only folder) costs only the recovery file:
    // the workspace itself is in memory and stays as it is.
    write_recovery_file(m_path, m_workspace.serviceJson());
}

bool CrashRecovery::questionAhead()
{
    if (m_settled)
        return false;
    if (m_asking)
        return true;
    loadOnce();
    return !m_pending.empty() || !m_keptAs.isEmpty() ||
           m_lock->state() == InstanceLock::State::FolderNotUsable;
}

void CrashRecovery::afterQuestion(std::function<void()> then)
{
    if (questionAhead())
        m_afterQuestion = std::move(then);
    else
        then();
}

void CrashRecovery::windowShown()
{
    if (m_offered)
        return;
    m_offered = true;
    // Once the window is on the screen, so the question stands over it.
    QTimer::singleShot(0, this, &CrashRecovery::offer);
}

void CrashRecovery::offer()
{
    if (m_settled)
        return;
    loadOnce();
    std::vector<WorkspaceEntry> entries = std::exchange(m_pending, {});
    const TextMap texts = m_texts();
    const auto text = [&texts](const char* key) { return texts.value(QString::fromLatin1(key)); };
    // A box runs its own event loop: timers fire while it is up.
    m_asking = true;
    if (m_lock->state() == InstanceLock::State::FolderNotUsable) {
        m_boxes.information(m_window, text("kurtarma_yok_baslik"),
                            text("kurtarma_yok_mesaj").arg(m_lock->folder()));
    } else if (!m_keptAs.isEmpty()) {
        m_boxes.warning(m_window, text("kurtarma_okunamadi_baslik"),
                        text("kurtarma_okunamadi_mesaj")
                            .arg(m_keptAs, service_error_text(m_unreadable, texts)));
    } else if (!entries.empty()) {
        if (m_boxes.question(m_window, text("kurtarma_baslik"),
                             text("kurtarma_mesaj").arg(entries.size()), text("soru_evet"),
                             text("soru_hayir"))) {
            // Anything added before the answer stays, after the recovered entries.
            for (const WorkspaceEntry& entry : m_workspace.entries())
                entries.push_back(entry);
            // Its translations too: none named is the first, which a
            // service file never names.
            m_workspace.replaceAll(std::move(entries), m_pendingTranslations);
        } else if (!m_written) {
            remove_recovery_file(m_path);
        }
    }
    m_asking = false;
    m_settled = true;
    emit settled();
    if (const auto then = std::exchange(m_afterQuestion, {}))
        then();
}

void CrashRecovery::windowClosed()
{
    if (!m_path.isEmpty())
        remove_recovery_file(m_path);
}
