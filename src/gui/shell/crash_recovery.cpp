#include "shell/crash_recovery.h"

#include "library/recovery_file.h"
#include "library/running_order.h"
#include "shell/message_boxes.h"

#include <QTimer>
#include <QWidget>

#include <utility>

CrashRecovery::CrashRecovery(QWidget* window, QString path, MessageBoxes& boxes,
                             RunningOrder& order, CurrentTexts texts)
    : QObject(window), m_window(window), m_path(std::move(path)), m_boxes(boxes), m_order(order),
      m_texts(std::move(texts))
{
    connect(&m_order, &RunningOrder::changed, this, &CrashRecovery::write);
}

void CrashRecovery::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_pending = take_recovery_entries(m_path);
}

void CrashRecovery::write()
{
    // What the last run left is read before the first write replaces it.
    loadOnce();
    m_written = true;
    // A failure (full disk, read-only folder) costs only the recovery file:
    // the running order itself is in memory and stays as it is.
    write_recovery_file(m_path, m_order.serviceJson());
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
    loadOnce();
    std::vector<WorkspaceEntry> entries = std::exchange(m_pending, {});
    if (entries.empty())
        return;
    const TextMap texts = m_texts();
    const auto text = [&texts](const char* key) { return texts.value(QString::fromLatin1(key)); };
    if (m_boxes.question(m_window, text("kurtarma_baslik"),
                         text("kurtarma_mesaj").arg(entries.size()), text("soru_evet"),
                         text("soru_hayir"))) {
        // Anything added before the answer stays, after the recovered entries.
        for (const WorkspaceEntry& entry : m_order.entries())
            entries.push_back(entry);
        m_order.replaceAll(std::move(entries));
    } else if (!m_written) {
        remove_recovery_file(m_path);
    }
}

void CrashRecovery::windowClosed()
{
    remove_recovery_file(m_path);
}
