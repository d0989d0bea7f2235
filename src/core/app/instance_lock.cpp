#include "app/instance_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

InstanceLock::InstanceLock(const QString& settingsFile)
    : InstanceLock(Folder{QFileInfo(settingsFile).absolutePath()})
{
}

InstanceLock::InstanceLock(const Folder& folder_)
    : m_folder(QDir::toNativeSeparators(QDir::cleanPath(QDir(folder_.path).absolutePath())))
{
    const QDir folder(m_folder);
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
        auto lock = std::make_unique<QLockFile>(folder.filePath(lockFileName(slot)));
        // Age says nothing about a Korivel left running over the weekend;
        // only a holder that no longer runs makes a lock stale.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_state = State::Held;
            m_slot = slot;
            m_recoveryFile = QDir::toNativeSeparators(folder.filePath(recoveryFileName(slot)));
            m_lock = std::move(lock);
            return;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            // Read-only, no permission, no folder: the next slot fares no better.
            m_state = State::FolderNotUsable;
            return;
        }
        m_state = State::AllSlotsHeld;
    }
}

InstanceLock::~InstanceLock() = default;

QString InstanceLock::lockFileName(int slot)
{
    return slot == 1 ? QStringLiteral("korivel.lock") : QStringLiteral("korivel-%1.lock").arg(slot);
}

QString InstanceLock::recoveryFileName(int slot)
{
    return slot == 1 ? QStringLiteral("recovery.korivel")
                     : QStringLiteral("recovery-%1.korivel").arg(slot);
}
