/*
 * Produces the XML of a song file and puts bytes on disk under a chosen name. write_song_file_at()
 * fills a temporary file in the target folder and only then gives it the final name, so that name
 * never stands for a half-written file while the program runs. Errors travel as errno values until
 * failure_of() sorts them into kinds. Nothing here flushes to disk; that is left to the caller.
 */
#include "import/song_file_writer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QXmlStreamWriter>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

QByteArray song_file_bytes(const SongFileContent& content)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("song"));
    writer.writeTextElement(QStringLiteral("title"), content.title);
    for (const QString& author : content.authors)
        writer.writeTextElement(QStringLiteral("author"), author);
    if (!content.copyright.isEmpty())
        writer.writeTextElement(QStringLiteral("copyright"), content.copyright);
    if (!content.ccli.isEmpty())
        writer.writeTextElement(QStringLiteral("ccli"), content.ccli);
    for (const QString& title : content.alternativeTitles)
        writer.writeTextElement(QStringLiteral("alternative_title"), title);
    writer.writeTextElement(QStringLiteral("lyrics"), content.lyrics);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

namespace {

SongWriteFailure failure_of(int error)
{
    switch (error) {
    case EEXIST:
        return {SongWriteFailure::Kind::Exists, error};
    case ENOSPC:
    case EDQUOT:
        return {SongWriteFailure::Kind::DiskFull, error};
    case EROFS:
        return {SongWriteFailure::Kind::ReadOnly, error};
    case EACCES:
    case EPERM:
        return {SongWriteFailure::Kind::Denied, error};
    default:
        return {SongWriteFailure::Kind::Other, error};
    }
}

bool write_all(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write() may take fewer bytes than asked: if it takes 4 of 10, at moves on by 4 and 6 are
        // left for the next round. An interrupted call is repeated. On failure errno is left for
        // the caller to read.
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// Renames without replacing: renameat2's RENAME_NOREPLACE where the file
// system has it, else a hard link (which fails on an existing name) and the
// removal of the temporary name.
int rename_no_replace(int folder, const char* from, const char* to)
{
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return 0;
    // These codes can mean that the flag is not supported, so the hard link is tried. Any other
    // error, EEXIST among them, is the final answer.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::linkat(folder, from, folder, to, 0) != 0)
        return errno;
    ::unlinkat(folder, from, 0);
    return 0;
}

} // namespace

SongWriteFailure write_song_file_at(int folder, const QString& name, const QByteArray& bytes,
                                    bool replace)
{
    const QByteArray target = QFile::encodeName(name);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary =
            ".korivel-import-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        // O_EXCL makes a taken name fail with EEXIST, which leads to another random name; any
        // other error ends the function.
        fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            return failure_of(errno);
    }
    if (fd < 0)
        return failure_of(EEXIST);
    int error = 0;
    if (!write_all(fd, bytes))
        error = errno;
    // close() can report a write error that came late, so its result counts too, but the first
    // error is the one kept.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0) {
        if (replace)
            error = ::renameat(folder, temporary.constData(), folder, target.constData()) == 0
                        ? 0
                        : errno;
        else
            error = rename_no_replace(folder, temporary.constData(), target.constData());
    }
    // A failed write, close or rename all end here, so the temporary name is removed in each case.
    if (error != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        return failure_of(error);
    }
    return {};
}
