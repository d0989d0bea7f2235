#pragma once

#include "session/service_file.h"

#include <QDateTime>
#include <QString>

#include <vector>

// The recovery file keeps the workspace of the running program, so that a
// crash, a kill or a power cut loses nothing. It is a service file in the
// folder of the settings file; the program writes it on every change of the
// workspace and removes it when its window is closed normally. Only this
// program writes it. Each running Korivel keeps its own (app/instance_lock.h).

// The recovery file of the first instance slot, "recovery.korivel", the one
// a Korivel running alone keeps.
QString recovery_file_path(const QString& settingsFile);

// Replaces the recovery file with entries, atomically. Not synced to the
// disk, so that a change stays instant with a thousand entries; the rename
// keeps an older whole file where the new one did not get written. A
// workspace that read_service_file would refuse (check_readable_size) is not
// written: the file keeps the last workspace that fits. The error is for
// tests: the program goes on without a recovery file.
ServiceError write_recovery_file(const QString& path, const std::vector<WorkspaceEntry>& entries);
// The same for a service already in its file form (service_from_lines),
// whose lines tell its entry count.
ServiceError write_recovery_file(const QString& path, const QByteArray& serviceJson);

// What the recovery file offers at start.
struct RecoveryOffer {
    std::vector<WorkspaceEntry> entries;
    // Where a file that could not be read was put aside (the file itself
    // when it could not be renamed); empty when none was.
    QString keptAs;
    ServiceError error; // why it could not be read
    QString translations; // the service's member "translations" (ServiceRead)
};

// Its entries when it is a service file holding at least one. A service
// file that holds none, an empty file, a pipe or a device offers nothing
// and is removed; a folder of that name is left alone. A file that cannot
// be read as a service file (damaged, of another format or version, too
// large) is never removed: it is renamed aside, beside it, as
// "recovery-unreadable-2027-01-04-104811.korivel" (the time now, and "-2",
// "-3" ... where that name is taken), so that no later write replaces it.
// Temporary files a killed write left beside it are removed.
RecoveryOffer take_recovery(const QString& path, const QDateTime& now);
// take_recovery(path, now).entries
std::vector<WorkspaceEntry> take_recovery_entries(const QString& path);

// Removes the recovery file, if there is one; a folder of that name stays.
void remove_recovery_file(const QString& path);
