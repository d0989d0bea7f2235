#include "import/song/song_file_writer.h"

#include "common/file_descriptor.h"
#include "common/write_all.h"

#include <QFile>
#include <QRandomGenerator>
#include <QXmlStreamReader>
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
    if (!content.source.isEmpty())
        writer.writeTextElement(QStringLiteral("source"), content.source);
    writer.writeTextElement(QStringLiteral("lyrics"), content.lyrics);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

QString source_in_song_file(const QByteArray& bytes)
{
    // A file name is short; a longer element is none we wrote.
    constexpr qsizetype kMaxSourceBytes = 4096;
    const qsizetype start = bytes.indexOf("<source>");
    if (start < 0)
        return {};
    const qsizetype end = bytes.indexOf("</source>", start);
    if (end < 0 || end - start > kMaxSourceBytes)
        return {};
    QXmlStreamReader reader(bytes.mid(start, end - start + 9));
    if (!reader.readNextStartElement())
        return {};
    const QString text = reader.readElementText();
    return reader.hasError() ? QString() : text;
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

// A new hidden temporary file in folder, opened for writing, its name put
// in temporary; -1, with error set, when none can be made.
int create_temporary_file(int folder, QByteArray& temporary, int& error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            ".korivel-import-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd =
            ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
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

SongWriteFailure write_song_file_at(int folder, const QString& name, const QByteArray& bytes,
                                    bool replace)
{
    const QByteArray target = QFile::encodeName(name);
    QByteArray temporary;
    int error = 0;
    FileDescriptor fd(create_temporary_file(folder, temporary, error));
    if (fd.get() < 0)
        return failure_of(error);
    error = write_all(fd.get(), bytes);
    if (!fd.close() && error == 0)
        error = errno;
    if (error == 0) {
        if (replace)
            error = ::renameat(folder, temporary.constData(), folder, target.constData()) == 0
                        ? 0
                        : errno;
        else
            error = rename_no_replace(folder, temporary.constData(), target.constData());
    }
    if (error != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        return failure_of(error);
    }
    return {};
}
