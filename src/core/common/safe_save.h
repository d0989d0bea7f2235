#pragma once

#include <QByteArray>
#include <QString>

// Saving a file so that it is never lost half-written: the one routine for
// the settings, service and recovery files.

enum class Durability {
    Synced, // flushed to the disk before the rename: survives a power cut
    Cached, // left to the system cache: survives a crash or kill of the program
};

// Replaces the file at path with bytes through a temporary file in the same
// folder (".<name>.XXXXXX") and a rename, so the old file stays whole until
// the new one is complete. The new file keeps the rights of the file it
// replaces, or gets 0644. A synced save reserves the room for all bytes
// before writing, so a full disk fails before anything is written.
// Returns 0, or the errno of the step that failed (EISDIR when path is a
// folder); on failure the temporary file is removed.
int save_file_atomically(const QString& path, const QByteArray& bytes, Durability durability);
