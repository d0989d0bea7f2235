#pragma once

#include <QString>

// The kinds of file-system failure that callers tell apart, sorted once from
// an errno, so that every file routine names the same errors the same way.
enum class FileErrorKind {
    None,         // 0: no error
    Missing,      // ENOENT, ENOTDIR: no such file, or its folder is missing
    NoPermission, // EACCES, EPERM
    NotAFile,     // EISDIR: a folder where a file was meant
    Exists,       // EEXIST: the name is taken
    DiskFull,     // ENOSPC, EDQUOT
    ReadOnlyDisk, // EROFS
    Other,        // anything else: the errno itself tells it
};

FileErrorKind file_error_kind(int code);

// The system's own words for an errno, as the error message of a failure of
// kind Other shows them.
QString system_error_words(int code);
