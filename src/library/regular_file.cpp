#include "library/regular_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<QByteArray> read_regular_file(const QString& path)
{
    QByteArray data;
    if (!read_regular_file_at(AT_FDCWD, QFile::encodeName(path).constData(), data))
        return std::nullopt;
    return data;
}

bool read_regular_file_at(int folder, const char* name, QByteArray& bytes)
{
    // O_NONBLOCK keeps open() from waiting for a writer when the name is a
    // named pipe; the type is then checked on the opened descriptor, so the
    // file cannot be swapped between the check and the read.
    const FileDescriptor fd(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return false;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;

    // One byte more than the size: a file that did not grow then fills
    // less than the buffer. A read from a regular file gives less than it
    // was asked for only at the end of the file, so that short read ends
    // the loop without one more call to find the end.
    bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 64 * 1024); // the file grew while we read it
        const auto wanted = static_cast<size_t>(bytes.size() - filled);
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        filled += got;
        if (static_cast<size_t>(got) < wanted)
            break;
    }
    bytes.truncate(filled);
    return true;
}
