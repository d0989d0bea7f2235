#pragma once

#include <QByteArray>
#include <QString>

// Saving a file so that it is never lost half-written: the one routine for
// the settings, service, recovery, verse and imported song files.

enum class Durability {
    Synced, // flushed to the disk before the rename: survives a power cut
    Cached, // left to the system cache: survives a crash or kill of the program
};

// What becomes of a file that already has the name.
enum class ExistingFile {
    Replace, // the new file takes its place in one step
    Keep,    // the save fails with EEXIST, even for a file that appears while writing
};

// The step of a save that failed: making the temporary file (the folder
// takes no new file), writing it, or putting it in the old file's place.
enum class SaveStep { None, Create, Write, Replace };

// Saves bytes as the file `name` of the open folder `folder` (a descriptor,
// AT_FDCWD for the working folder) through a new hidden temporary file in
// the same folder (".<name>.XXXXXX", or ".korivel-save.XXXXXX" where that
// would be too long a name) and a rename, so an old file stays whole until
// the new one is complete. The new file keeps the rights of the file it
// replaces, or gets 0644. A synced save reserves the room for all bytes
// before writing, so a full disk fails before anything is written. With
// ExistingFile::Keep the rename refuses to replace (renameat2's
// RENAME_NOREPLACE, or a hard link where the file system lacks it).
// Returns 0, or the errno of the step that failed (EISDIR when the name is
// a folder and is to be replaced, EEXIST when it is taken and kept), that
// step in failedAt when it is given (Replace for both); on failure the
// temporary file is removed and the folder is as it was.
int save_file_atomically_at(int folder, const QByteArray& name, const QByteArray& bytes,
                            Durability durability, ExistingFile existing = ExistingFile::Replace,
                            SaveStep* failedAt = nullptr);

// The same for the file at path (a folder that cannot be opened fails at
// Create).
int save_file_atomically(const QString& path, const QByteArray& bytes, Durability durability,
                         ExistingFile existing = ExistingFile::Replace,
                         SaveStep* failedAt = nullptr);

// Renames the file at from to to, never replacing a file of that name (as
// ExistingFile::Keep). Returns 0, or the errno (EEXIST when to is taken).
int rename_without_replacing(const char* from, const char* to);
