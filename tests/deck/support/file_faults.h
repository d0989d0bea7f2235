#pragma once

#include <QString>

#include <sys/resource.h>

// Faults of the file system that a test causes on purpose.

// Makes a folder really unwritable, also for root: the mode bits and, where
// the process may set it, the file system's immutable flag. Undone on
// destruction so that the temporary folder can be removed.
class UnwritableFolder final {
public:
    explicit UnwritableFolder(const QString& path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Whether creating a file there really fails for this process.
    bool holds() const;

private:
    QString m_path;
    int m_fd = -1;
    bool m_immutable = false;
};

// Limits the size of any file this process writes, so that a save fails
// part-way through as on a full disk.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
