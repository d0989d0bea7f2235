/*
 * Turns a song's fields into the XML bytes of a song file, picks two values back out of such
 * bytes, and puts bytes into a folder under a given name. The two lookups search the raw bytes for
 * the exact tags that song_file_bytes() emits, so a change to an element's name, its attribute or
 * their spacing there must be made in them too. Nothing here keeps state between calls.
 */
#include "import/song/song_file_writer.h"

#include "common/file_error.h"
#include "common/safe_save.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cctype>

QByteArray song_file_bytes(const SongFileContent& content)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("song"));
    writer.writeTextElement(QStringLiteral("title"), content.title);
    // An empty list writes no element, while title and lyrics are written even when empty.
    for (const QString& author : content.authors)
        writer.writeTextElement(QStringLiteral("author"), author);
    if (!content.copyright.isEmpty())
        writer.writeTextElement(QStringLiteral("copyright"), content.copyright);
    if (!content.ccli.isEmpty())
        writer.writeTextElement(QStringLiteral("ccli"), content.ccli);
    for (const QString& title : content.alternativeTitles)
        writer.writeTextElement(QStringLiteral("alternative_title"), title);
    for (const SongbookEntry& book : content.songbooks) {
        // The attributes must follow at once: the writer accepts them only until the next element
        // or text is written.
        writer.writeEmptyElement(QStringLiteral("songbook"));
        writer.writeAttribute(QStringLiteral("name"), book.name);
        writer.writeAttribute(QStringLiteral("entry"), book.entry);
    }
    if (!content.source.isEmpty())
        writer.writeTextElement(QStringLiteral("source"), content.source);
    writer.writeTextElement(QStringLiteral("lyrics"), content.lyrics);
    if (!content.lyrics2.isEmpty()) {
        writer.writeStartElement(QStringLiteral("lyrics_2"));
        if (!content.language2.isEmpty())
            writer.writeAttribute(QStringLiteral("lang"), content.language2);
        writer.writeCharacters(content.lyrics2);
        writer.writeEndElement();
        // Inside the lyrics2 test, so a second title without second lyrics is not written.
        if (!content.title2.isEmpty())
            writer.writeTextElement(QStringLiteral("title_2"), content.title2);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

QString source_in_song_file(const QByteArray& bytes)
{
    // A file name is short; a longer element is none we wrote.
    constexpr qsizetype kMaxSourceBytes = 4096;
    // The writer escapes "<" in every value, so a title or lyric that contains this tag as text
    // cannot match here.
    const qsizetype start = bytes.indexOf("<source>");
    if (start < 0)
        return {};
    const qsizetype end = bytes.indexOf("</source>", start);
    if (end < 0 || end - start > kMaxSourceBytes)
        return {};
    // 9 is the length of "</source>": the reader gets the one element as a whole document and
    // resolves its references, so "A &amp;amp; B.xml" gives "A &amp; B.xml".
    QXmlStreamReader reader(bytes.mid(start, end - start + 9));
    if (!reader.readNextStartElement())
        return {};
    const QString text = reader.readElementText();
    // A child element inside source is an error to readElementText(), and gives an empty string
    // too.
    return reader.hasError() ? QString() : text;
}

QString second_language_in_song_file(const QByteArray& bytes)
{
    constexpr QByteArrayView start("<lyrics_2 lang=\"");
    const qsizetype at = bytes.indexOf(start);
    if (at < 0)
        return {};
    const qsizetype from = at + start.size();
    const qsizetype end = bytes.indexOf('"', from);
    // From 1 to 35 characters pass: lang="" and a value with no closing quote both give an empty
    // result.
    if (end < 0 || end - from > 35 || end == from)
        return {};
    const QByteArray code = bytes.mid(from, end - from);
    // The cast matters: std::isalnum() is undefined for a negative char, which a byte above 0x7F
    // may be.
    for (const char c : code)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-'))
            return {};
    return QString::fromLatin1(code);
}

namespace {

// The errno is kept beside every kind, so a caller can still report the exact cause.
SongWriteFailure failure_of(int error)
{
    switch (file_error_kind(error)) {
    case FileErrorKind::Exists:
        return {SongWriteFailure::Kind::Exists, error};
    case FileErrorKind::DiskFull:
        return {SongWriteFailure::Kind::DiskFull, error};
    case FileErrorKind::ReadOnlyDisk:
        return {SongWriteFailure::Kind::ReadOnly, error};
    case FileErrorKind::NoPermission:
        return {SongWriteFailure::Kind::Denied, error};
    default:
        return {SongWriteFailure::Kind::Other, error};
    }
}

} // namespace

SongWriteFailure write_song_file_at(int folder, const QString& name, const QByteArray& bytes,
                                    bool replace)
{
    // Zero means success, and any other value is an errno.
    if (const int error =
            save_file_atomically_at(folder, QFile::encodeName(name), bytes, Durability::Cached,
                                    replace ? ExistingFile::Replace : ExistingFile::Keep))
        return failure_of(error);
    return {};
}
