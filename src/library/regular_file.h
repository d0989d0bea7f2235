#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole content of path when it names a regular file (a symbolic link
// counts as what it points to). A folder, a named pipe, a device, a broken
// link or a read error give nothing; a named pipe is never waited on.
std::optional<QByteArray> read_regular_file(const QString& path);

// The same, for a file of at most maxBytes: a larger one gives nothing, and
// no more than maxBytes + 1 bytes are ever read, however the file grows.
std::optional<QByteArray> read_regular_file(const QString& path, qint64 maxBytes);

// The same for the entry `name` of the open folder `folder` (a descriptor;
// AT_FDCWD for the working folder), read into `bytes`, whose storage is
// kept from one call to the next so that reading many files allocates
// little. False, with `bytes` unspecified, where the above gives nothing.
// A maxBytes of zero or more bounds the file as above; -1 means no bound.
bool read_regular_file_at(int folder, const char* name, QByteArray& bytes, qint64 maxBytes = -1);
