#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps two Korivel processes that share a settings folder from sharing a
// recovery file. Each running Korivel holds one numbered slot of the folder
// of the settings file: a lock file, and the recovery file that goes with
// it. Slot 1 is "korivel.lock" with "recovery.korivel" (the name a single
// Korivel has always used); slot n > 1 is "korivel-n.lock" with
// "recovery-n.korivel". A Korivel takes the lowest slot that no running
// Korivel holds, so a second one started beside the first neither offers
// nor overwrites the first's recovery file, and keeps its own; what a
// killed or crashed Korivel left in its slot is offered by the next Korivel
// that takes that slot (with one Korivel at a time, always slot 1).
//
// A lock left by a process that no longer runs (killed, crashed, the
// computer switched off) is stale and taken over. A lock is never judged
// stale by its age: a Korivel may run for days.
//
// Fails without throwing: when the folder takes no file (read-only, no
// permission, missing) the lock holds nothing, recoveryFile() is empty and
// the program runs without a recovery file; when every slot is held the
// same. The lock is released when the object is destroyed; a killed
// process leaves its lock file, which is then stale.
class InstanceLock final {
public:
    static constexpr int kMaxSlots = 8;

    enum class State {
        Held,            // this process holds a slot
        FolderNotUsable, // no lock file could be made in the folder
        AllSlotsHeld,    // kMaxSlots other Korivel processes run
    };

    // The folder of the lock and recovery files, named as it is.
    struct Folder {
        QString path;
    };

    // The slots of the folder of settingsFile (a portable Korivel keeps them
    // beside its settings).
    explicit InstanceLock(const QString& settingsFile);
    explicit InstanceLock(const Folder& folder);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return m_state; }
    // 1 for the first slot; 0 when no slot is held.
    int slot() const { return m_slot; }
    // The recovery file of the slot held; empty when none is held.
    QString recoveryFile() const { return m_recoveryFile; }
    // The folder the slots are in, as the operator may be told of it.
    QString folder() const { return m_folder; }

    // The lock and recovery file names of slot n (1 and up).
    static QString lockFileName(int slot);
    static QString recoveryFileName(int slot);

private:
    QString m_folder;
    State m_state = State::FolderNotUsable;
    int m_slot = 0;
    QString m_recoveryFile;
    std::unique_ptr<QLockFile> m_lock;
};
