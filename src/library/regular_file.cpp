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
    return read_regular_file(path, -1);
}

std::optional<QByteArray> read_regular_file(const QString& path, qint64 maxBytes)
{
    // O_NONBLOCK keeps open() from waiting for a writer when the name is a
    // named pipe; the type is then checked on the opened descriptor, so the
    // file cannot be swapped between the check and the read.
    const FileDescriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const bool bounded = maxBytes >= 0;
    if (bounded && info.st_size > maxBytes)
        return std::nullopt;

    QByteArray data;
    data.resize(static_cast<qsizetype>(info.st_size));
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (bounded && filled > maxBytes)
                return std::nullopt; // it grew past the bound while we read it
            data.resize(data.size() + (bounded ? 1 : 64 * 1024)); // the file grew
        }
        const ssize_t got =
            ::read(fd.get(), data.data() + filled, static_cast<size_t>(data.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += got;
    }
    data.truncate(filled);
    return data;
}
