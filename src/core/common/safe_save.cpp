#include "common/safe_save.h"

#include "common/file_descriptor.h"
#include "common/write_all.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new hidden temporary file in folder for the file name, opened for
// writing, its name put in temporary; -1, with errno set, when none can
// be made.
int create_temporary_file(int folder, const QByteArray& name, QByteArray& temporary)
{
    constexpr qsizetype kSuffix = 7; // ".XXXXXX"
    const QByteArray stem =
        name.size() + 1 + kSuffix <= NAME_MAX ? "." + name : QByteArray(".korivel-save");
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[kSuffix + 1];
        std::snprintf(suffix, sizeof suffix, ".%06x",
                      unsigned(QRandomGenerator::global()->bounded(0x1000000)));
        temporary = stem + suffix;
        const int fd =
            ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Renames without replacing: renameat2's RENAME_NOREPLACE where the file
// system has it, else a hard link (which fails on an existing name) and the
// removal of the temporary name.
int rename_no_replace(int folder, const char* from, const char* to)
{
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::linkat(folder, from, folder, to, 0) != 0)
        return errno;
    ::unlinkat(folder, from, 0);
    return 0;
}

} // namespace

int save_file_atomically_at(int folder, const QByteArray& name, const QByteArray& bytes,
                            Durability durability, ExistingFile existing, SaveStep* failedAt)
{
    if (failedAt)
        *failedAt = SaveStep::None;
    const auto failed = [failedAt](SaveStep step, int code) {
        if (failedAt)
            *failedAt = step;
        return code;
    };
    struct stat old {};
    const bool exists = ::fstatat(folder, name.constData(), &old, 0) == 0;
    if (exists && existing == ExistingFile::Keep)
        return failed(SaveStep::Replace, EEXIST);
    if (exists && S_ISDIR(old.st_mode))
        return failed(SaveStep::Replace, EISDIR);
    QByteArray temporary;
    FileDescriptor fd(create_temporary_file(folder, name, temporary));
    if (fd.get() < 0)
        return failed(SaveStep::Create, errno);

    const auto fail = [&](SaveStep step, int code) {
        ::unlinkat(folder, temporary.constData(), 0);
        return failed(step, code);
    };
    // The temporary file is made private; a saved file gets the usual
    // rights, or keeps those of the file it replaces.
    if (::fchmod(fd.get(), exists ? old.st_mode & 07777 : 0644) != 0)
        return fail(SaveStep::Write, errno);
    // Room for the whole text is taken first, so a full disk fails here
    // rather than part-way through. Not for a cached write: it is made on
    // every change and must stay quick (the reservation costs more than the
    // write itself there), and a failure part-way leaves the old file whole
    // all the same.
    if (durability == Durability::Synced && !bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return fail(SaveStep::Write, reserved);
    }
    if (const int error = write_all(fd.get(), bytes))
        return fail(SaveStep::Write, error);
    if (durability == Durability::Synced && ::fsync(fd.get()) != 0)
        return fail(SaveStep::Write, errno);
    if (!fd.close())
        return fail(SaveStep::Write, errno);
    if (existing == ExistingFile::Keep) {
        if (const int error = rename_no_replace(folder, temporary.constData(), name.constData()))
            return fail(SaveStep::Replace, error);
    } else if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        return fail(SaveStep::Replace, errno);
    }
    return 0;
}

int save_file_atomically(const QString& path, const QByteArray& bytes, Durability durability,
                         ExistingFile existing, SaveStep* failedAt)
{
    const QFileInfo target(path);
    // O_PATH: the folder need only be searchable, as for a plain open().
    const FileDescriptor folder(::open(QFile::encodeName(target.absolutePath()).constData(),
                                       O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        const int error = errno;
        if (failedAt)
            *failedAt = SaveStep::Create;
        return error;
    }
    return save_file_atomically_at(folder.get(), QFile::encodeName(target.fileName()), bytes,
                                   durability, existing, failedAt);
}

int rename_without_replacing(const char* from, const char* to)
{
    return rename_no_replace(AT_FDCWD, from, to);
}
