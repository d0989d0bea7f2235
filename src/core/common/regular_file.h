#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

#include <dirent.h>

// The whole content of path when it names a regular file (a symbolic link
// counts as what it points to). A folder, a named pipe, a device, a broken
// link or a read error give nothing; a named pipe is never waited on.
std::optional<QByteArray> read_regular_file(const QString& path);

// The same, for a file of at most maxBytes: a larger one gives nothing, and
// no more than maxBytes + 1 bytes are ever read, however the file grows.
std::optional<QByteArray> read_regular_file(const QString& path, qint64 maxBytes);

// Why one of the reads below gave nothing.
struct FileReadFailure {
    enum class Kind {
        None,
        System,     // a call failed: systemError holds its errno
        NotRegular, // a folder, a named pipe, a device
        TooLarge,   // more than maxBytes, or grew past it while read
    };
    Kind kind = Kind::None;
    int systemError = 0;
};

// The bounded read above, telling why it gave nothing.
std::optional<QByteArray> read_regular_file(const QString& path, qint64 maxBytes,
                                            FileReadFailure& failure);

// Opens the entry `name` of the open folder `folder` (a descriptor;
// AT_FDCWD for the working folder) for reading when it is a regular file (a
// symbolic link counts as what it points to), and gives the descriptor,
// blocking as usual, for the caller to close. A named pipe is opened without
// waiting for a writer and then refused, a device never read. -1 when the
// open fails (failure says System with its errno) or the file is not
// regular (NotRegular). size, when given, gets the file's size.
int open_regular_file_at(int folder, const char* name, FileReadFailure& failure,
                         qint64* size = nullptr);

// The same for the entry `name` of the open folder `folder` (a descriptor;
// AT_FDCWD for the working folder), read into `bytes`, whose storage is
// kept from one call to the next so that reading many files allocates
// little. False, with `bytes` unspecified, where the above gives nothing.
// A maxBytes of zero or more bounds the file as above; -1 means no bound.
// failure, when given, says why it gave false.
bool read_regular_file_at(int folder, const char* name, QByteArray& bytes, qint64 maxBytes = -1,
                          FileReadFailure* failure = nullptr);

// An open folder listing, closed on every way out.
struct DirectoryCloser {
    void operator()(DIR* directory) const;
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

// False for a listing entry whose type says it is surely no regular file (a
// folder, a named pipe, a device, a socket), so that it is passed over
// without being opened (a device is never opened). Links, and entries whose
// type the file system does not report, give true: they are decided on the
// opened file, as read_regular_file_at() does.
bool may_be_regular(const dirent& entry);
