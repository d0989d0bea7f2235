#include "common/safe_save.h"

#include "common/file_descriptor.h"
#include "common/write_all.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int save_file_atomically(const QString& path, const QByteArray& bytes, Durability durability)
{
    const QFileInfo target(path);
    if (target.isDir())
        return EISDIR;
    QByteArray temporary = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") +
                                             target.fileName() + QStringLiteral(".XXXXXX"));
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return errno;

    const auto fail = [&](int code) {
        ::unlink(temporary.constData());
        return code;
    };
    // mkostemp makes the file private; a saved file gets the usual rights,
    // or keeps those of the file it replaces.
    struct stat old {};
    mode_t mode = 0644;
    if (::stat(QFile::encodeName(path).constData(), &old) == 0)
        mode = old.st_mode & 07777;
    if (::fchmod(fd.get(), mode) != 0)
        return fail(errno);
    // Room for the whole text is taken first, so a full disk fails here
    // rather than part-way through. Not for a cached write: it is made on
    // every change and must stay quick (the reservation costs more than the
    // write itself there), and a failure part-way leaves the old file whole
    // all the same.
    if (durability == Durability::Synced && !bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return fail(reserved);
    }
    if (const int error = write_all(fd.get(), bytes))
        return fail(error);
    if (durability == Durability::Synced && ::fsync(fd.get()) != 0)
        return fail(errno);
    if (!fd.close())
        return fail(errno);
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        return fail(errno);
    return 0;
}
