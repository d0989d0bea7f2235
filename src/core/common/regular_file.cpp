#include "common/regular_file.h"

#include "common/file_descriptor.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(FileReadFailure* failure, FileReadFailure::Kind kind, int systemError = 0)
{
    if (failure)
        *failure = {kind, systemError};
    return false;
}

} // namespace

std::optional<QByteArray> read_regular_file(const QString& path)
{
    return read_regular_file(path, -1);
}

std::optional<QByteArray> read_regular_file(const QString& path, qint64 maxBytes)
{
    FileReadFailure ignored;
    return read_regular_file(path, maxBytes, ignored);
}

std::optional<QByteArray> read_regular_file(const QString& path, qint64 maxBytes,
                                            FileReadFailure& failure)
{
    QByteArray data;
    if (!read_regular_file_at(AT_FDCWD, QFile::encodeName(path).constData(), data, maxBytes,
                              &failure))
        return std::nullopt;
    return data;
}

int open_regular_file_at(int folder, const char* name, FileReadFailure& failure, qint64* size)
{
    // O_NONBLOCK keeps open() from waiting for a writer when the name is a
    // named pipe; the type is then checked on the opened descriptor, so the
    // file cannot be swapped between the check and the read.
    using Kind = FileReadFailure::Kind;
    failure = {};
    FileDescriptor fd(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0)
        failure = {Kind::System, errno};
    else if (!S_ISREG(info.st_mode))
        failure.kind = Kind::NotRegular;
    if (failure.kind != Kind::None)
        return -1;
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    if (size)
        *size = info.st_size;
    return fd.release();
}

bool read_regular_file_at(int folder, const char* name, QByteArray& bytes, qint64 maxBytes,
                          FileReadFailure* failure)
{
    using Kind = FileReadFailure::Kind;
    FileReadFailure opening;
    qint64 size = 0;
    const FileDescriptor fd(open_regular_file_at(folder, name, opening, &size));
    if (fd.get() < 0)
        return fail(failure, opening.kind, opening.systemError);
    const bool bounded = maxBytes >= 0;
    if (bounded && size > maxBytes)
        return fail(failure, Kind::TooLarge);

    // One byte more than the size: a file that did not grow then fills
    // less than the buffer. Once the size fstat gave is read, a short read
    // is the end of the file, so no further call is needed to find it; a
    // short read before that (a network file system, a signal) goes on.
    bytes.resize(static_cast<qsizetype>(size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bounded && filled > maxBytes)
                return fail(failure, Kind::TooLarge); // it grew past the bound while read
            bytes.resize(bytes.size() + (bounded ? 1 : 64 * 1024)); // the file grew
        }
        const auto wanted = static_cast<size_t>(bytes.size() - filled);
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(failure, Kind::System, errno);
        }
        if (got == 0)
            break;
        filled += got;
        if (static_cast<size_t>(got) < wanted && filled >= size)
            break;
    }
    bytes.truncate(filled);
    return true;
}

void DirectoryCloser::operator()(DIR* directory) const
{
    ::closedir(directory);
}

bool may_be_regular(const dirent& entry)
{
    switch (entry.d_type) {
    case DT_DIR:
    case DT_FIFO:
    case DT_CHR:
    case DT_BLK:
    case DT_SOCK:
        return false;
    default:
        return true;
    }
}
