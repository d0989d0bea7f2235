#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A small tmpfs that a test mounts itself to make a full or read-only disk.
// It lives in a mount namespace of this process alone, so the mount goes
// away with the process even when the process dies; the host never sees it.
//
// Layout: path() is the root ("home"); workFolder() is "Desktop" inside it,
// the folder the saves go to; filler files stay in the root, so a listing of
// workFolder() shows only what the saves left.
class ScratchTmpfs final {
public:
    // sizeBytes: the file system's size; inodes: how many files it may hold
    // (0 leaves the kernel's default).
    explicit ScratchTmpfs(qint64 sizeBytes, int inodes = 0)
    {
        if (!m_mountPoint.isValid()) {
            m_error = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        m_error = enterPrivateMountNamespace();
        if (!m_error.isEmpty())
            return;
        QByteArray options = "mode=0755,size=" + QByteArray::number(sizeBytes);
        if (inodes > 0)
            options += ",nr_inodes=" + QByteArray::number(inodes);
        if (::mount("korivel-test", nativePath().constData(), "tmpfs", 0, options.constData())
            != 0) {
            m_error = QStringLiteral("mounting a tmpfs failed: %1").arg(reason(errno));
            return;
        }
        m_mounted = true;
        if (!QDir(path()).mkdir(QStringLiteral("Desktop")))
            m_error = QStringLiteral("no Desktop folder on the new tmpfs");
    }

    ~ScratchTmpfs()
    {
        if (m_mounted)
            ::umount2(nativePath().constData(), MNT_DETACH);
    }

    ScratchTmpfs(const ScratchTmpfs&) = delete;
    ScratchTmpfs& operator=(const ScratchTmpfs&) = delete;

    // Empty when the tmpfs is ready, otherwise why it is not (for QSKIP).
    QString error() const { return m_error; }

    QString path() const { return m_mountPoint.path(); }
    QString workFolder() const { return QDir(path()).filePath(QStringLiteral("Desktop")); }

    qint64 freeBytes() const
    {
        struct statvfs info {};
        if (::statvfs(nativePath().constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    qint64 freeInodes() const
    {
        struct statvfs info {};
        if (::statvfs(nativePath().constData(), &info) != 0)
            return -1;
        return qint64(info.f_favail);
    }

    // Writes a filler file until the file system takes no more bytes, then
    // gives back `leave` bytes (rounded up to whole pages). Returns false
    // when the file system did not behave as a full one.
    bool fillLeaving(qint64 leave = 0)
    {
        const QByteArray name = QFile::encodeName(QDir(path()).filePath(QStringLiteral("filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray chunk(64 * 1024, 'f');
        qint64 written = 0;
        int lastErrno = 0;
        for (;;) {
            const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
            if (n < 0) {
                lastErrno = errno;
                break;
            }
            written += n;
        }
        const long page = ::sysconf(_SC_PAGESIZE);
        const qint64 giveBack = (leave + page - 1) / page * page;
        const bool ok = lastErrno == ENOSPC && giveBack <= written
                        && ::ftruncate(fd, written - giveBack) == 0;
        ::close(fd);
        return ok && freeBytes() == giveBack;
    }

    // Creates empty files until no inode is left, so no new file can be made
    // at all. Returns false when the file system did not run out of them.
    bool useUpInodes()
    {
        const QDir root(path());
        for (int i = 0;; ++i) {
            const QByteArray name =
                QFile::encodeName(root.filePath(QStringLiteral("inode-%1").arg(i)));
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0)
                return errno == ENOSPC && freeInodes() == 0;
            ::close(fd);
        }
    }

    // Makes the whole file system read-only: every write fails with EROFS,
    // for root as well.
    bool remountReadOnly()
    {
        return ::mount(nullptr, nativePath().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
               == 0;
    }

    // Everything in workFolder() other than the given names.
    QStringList strayEntries(const QStringList& expected) const
    {
        QStringList stray;
        for (const QString& name : QDir(workFolder()).entryList(QDir::AllEntries | QDir::Hidden
                                                                | QDir::System
                                                                | QDir::NoDotAndDotDot))
            if (!expected.contains(name))
                stray << name;
        return stray;
    }

    // Moves this process into a mount namespace of its own (once) whose
    // mounts do not propagate back. Empty on success, else the reason.
    static QString enterPrivateMountNamespace()
    {
        static const QString result = [] {
            if (::unshare(CLONE_NEWNS) != 0)
                return QStringLiteral("no private mount namespace for this process (%1); "
                                      "the full-disk tests need root")
                    .arg(reason(errno));
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return QStringLiteral("the mounts could not be made private (%1)")
                    .arg(reason(errno));
            return QString();
        }();
        return result;
    }

private:
    static QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
    QByteArray nativePath() const { return QFile::encodeName(m_mountPoint.path()); }

    QTemporaryDir m_mountPoint;   // destroyed last, after the unmount
    QString m_error;
    bool m_mounted = false;
};
