/*
 * Both functions work only on the code passed in and never read errno, so callers can save it
 * first.
 */
#include "common/file_error.h"

#include <cerrno>
#include <cstring>

FileErrorKind file_error_kind(int code)
{
    switch (code) {
    case 0:
        return FileErrorKind::None;
    case ENOENT:
    case ENOTDIR:
        return FileErrorKind::Missing;
    case EACCES:
    case EPERM:
        return FileErrorKind::NoPermission;
    case EISDIR:
        return FileErrorKind::NotAFile;
    case EEXIST:
        return FileErrorKind::Exists;
    case ENOSPC:
    case EDQUOT:
        return FileErrorKind::DiskFull;
    case EROFS:
        return FileErrorKind::ReadOnlyDisk;
    default:
        return FileErrorKind::Other;
    }
}

QString system_error_words(int code)
{
    // strerror answers in the locale's encoding and may reuse its buffer on a later call; the
    // QString keeps its own copy.
    return QString::fromLocal8Bit(std::strerror(code));
}
