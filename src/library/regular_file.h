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
