#pragma once

#include <unistd.h>

#include <utility>

// Owns a POSIX file descriptor and closes it on every way out. A negative
// descriptor (a failed open) owns nothing.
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

    // Gives the descriptor up to a new owner (fdopendir, say) without
    // closing it.
    int release() { return std::exchange(m_fd, -1); }

    // Closes now and reports whether the close went well (a full disk may
    // only show here on some file systems).
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};
