/*
 * Builds the verse file as a JSON array in memory and puts it in the data folder, keeping the file
 * that was there as a backup. A builder takes records one by one and finish() closes the array;
 * verse_file_bytes() does this for a whole list, reserving the space first. write_verse_file()
 * then takes the finished bytes. It makes the backup before it writes, so a failed backup leaves
 * the verse file as it was.
 */
#include "import/verse_file_writer.h"

#include "common/regular_file.h"
#include "library/service_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <unistd.h>

namespace {

void append_json_utf8(QByteArray& out, QByteArrayView utf8)
{
    out += '"';
    for (const char c : utf8) {
        // Where char is signed, the bytes of "ş" would be negative and fall below 0x20, to be
        // escaped as controls.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void append_json_string(QByteArray& out, const QString& text)
{
    append_json_utf8(out, text.toUtf8()); // lone surrogates become U+FFFD
}

// A whole number is written bare, as 3; one held as text is written in quotes, as "3a".
void append_number(QByteArray& out, const AyetKaydi::Number& number)
{
    if (const auto* value = std::get_if<long long>(&number))
        out += QByteArray::number(*value);
    else
        append_json_string(out, std::get<QString>(number));
}

// The system's own message is carried only for the general failure; a full or read-only disk is
// told by the problem alone.
VerseFileWrite failure_of(const ServiceError& error)
{
    VerseFileWrite write;
    switch (error.problem) {
    case ServiceError::Problem::DiskFull:
        write.problem = VerseFileWrite::Problem::DiskFull;
        break;
    case ServiceError::Problem::ReadOnlyDisk:
        write.problem = VerseFileWrite::Problem::ReadOnlyDisk;
        break;
    default:
        write.problem = VerseFileWrite::Problem::Failed;
        write.system = error.system;
        break;
    }
    return write;
}

// Keeps the verse file as the .bak: a second name for the same file,
// given through a temporary name and a rename so that an older .bak stays
// until the new one is complete; where the file system has no hard links,
// a copy.
ServiceError keep_backup(const QString& file, const QString& backup)
{
    const QByteArray from = QFile::encodeName(file);
    // The temporary name lies beside the backup, so the rename stays within one folder. A leftover
    // of that name is removed first, because link() fails when the name exists.
    const QByteArray temporary = QFile::encodeName(backup + QStringLiteral(".tmp"));
    ::unlink(temporary.constData());
    // Both names share one content, so the backup keeps the old verses only if the verse file is
    // then replaced by a new file, not overwritten in place.
    if (::link(from.constData(), temporary.constData()) == 0) {
        if (::rename(temporary.constData(), QFile::encodeName(backup).constData()) == 0)
            return {};
        ::unlink(temporary.constData());
    }
    // Reached when either the link or the rename failed.
    const auto old = read_regular_file(file);
    if (!old) {
        ServiceError error;
        error.problem = ServiceError::Problem::Failed;
        error.system = QStringLiteral("%1: %2").arg(file, QString::fromLocal8Bit(std::strerror(EIO)));
        return error;
    }
    return write_file_atomically(backup, *old, Durability::Synced);
}

} // namespace

VerseFileBuilder::VerseFileBuilder()
{
    m_bytes = "[\n";
}

qsizetype VerseFileBuilder::json_line_size(const QString& kitap, const QString& metin)
{
    // Each UTF-16 unit takes at most 3 bytes of UTF-8 (a surrogate pair 4
    // for 2); a control character escaped takes 6. Plain text is 1 to 1.
    const auto bound = [](const QString& text) {
        qsizetype bytes = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            bytes += u < 0x20 ? 6 : u < 0x80 ? (u == '"' || u == '\\' ? 2 : 1) : u < 0x800 ? 2 : 3;
        }
        return bytes;
    };
    // Keys, quotes, braces and the separator take 42 of the 80 bytes, leaving 38 for the two
    // numbers. A longer number only makes the buffer grow.
    return 80 + bound(kitap) + bound(metin);
}

qsizetype VerseFileBuilder::json_line_size(const QString& kitap, QByteArrayView metinUtf8)
{
    // Each byte is already counted once by size(), so only the extra is added: 5 for a control
    // byte written as six, 1 for a backslash before a quote.
    qsizetype bytes = json_line_size(kitap, QString()) + metinUtf8.size();
    for (const char c : metinUtf8)
        bytes += static_cast<unsigned char>(c) < 0x20 ? 5 : (c == '"' || c == '\\') ? 1 : 0;
    return bytes;
}

void VerseFileBuilder::reserve(qsizetype moreBytes)
{
    // The closing "\n]\n" of finish() fits in the 4 extra bytes.
    m_bytes.reserve(m_bytes.size() + moreBytes + 4);
}

void VerseFileBuilder::beginRecord(const QString& kitap, const AyetKaydi::Number& bolum,
                                   const AyetKaydi::Number& ayet)
{
    // The separator goes before each record but the first, so no comma is left before the closing
    // bracket.
    if (m_count++ > 0)
        m_bytes += ",\n";
    m_bytes += "{\"kitap\":";
    append_json_string(m_bytes, kitap);
    m_bytes += ",\"bolum\":";
    append_number(m_bytes, bolum);
    m_bytes += ",\"ayet\":";
    append_number(m_bytes, ayet);
    // The record stays open here; add() must append the text and the closing brace.
    m_bytes += ",\"metin\":";
}

void VerseFileBuilder::add(const QString& kitap, const AyetKaydi::Number& bolum,
                           const AyetKaydi::Number& ayet, const QString& metin)
{
    beginRecord(kitap, bolum, ayet);
    append_json_string(m_bytes, metin);
    m_bytes += '}';
}

void VerseFileBuilder::add(const QString& kitap, const AyetKaydi::Number& bolum,
                           const AyetKaydi::Number& ayet, QByteArrayView metinUtf8)
{
    beginRecord(kitap, bolum, ayet);
    append_json_utf8(m_bytes, metinUtf8);
    m_bytes += '}';
}

// With no records the result is still a valid, empty array. The count and opening bracket are set
// anew, so the builder can start another file.
QByteArray VerseFileBuilder::finish()
{
    m_bytes += "\n]\n";
    m_count = 0;
    QByteArray done = std::move(m_bytes);
    m_bytes = "[\n";
    return done;
}

QByteArray verse_file_bytes(const std::vector<AyetKaydi>& verses)
{
    VerseFileBuilder builder;
    qsizetype size = 0;
    for (const AyetKaydi& verse : verses)
        size += VerseFileBuilder::json_line_size(verse.kitap, verse.metin);
    builder.reserve(size);
    for (const AyetKaydi& verse : verses)
        builder.add(verse.kitap, verse.bolum, verse.ayet, verse.metin);
    return builder.finish();
}

VerseFileWrite write_verse_file(const QString& dataFolder, const QByteArray& bytes)
{
    if (!QFileInfo(dataFolder).isDir())
        return {VerseFileWrite::Problem::NoFolder, {}, false};
    const QDir folder(dataFolder);
    const QString file = folder.filePath(QLatin1String(kVerseFileName));
    VerseFileWrite result;
    if (QFileInfo(file).isFile()) {
        if (const ServiceError error = keep_backup(file, folder.filePath(QLatin1String(kVerseBackupName)));
            error.failed())
            return failure_of(error);
        result.backedUp = true;
    }
    if (const ServiceError error = write_file_atomically(file, bytes, Durability::Synced);
        error.failed()) {
        // The backup may have been made although the write failed, and the caller is told both.
        VerseFileWrite failed = failure_of(error);
        failed.backedUp = result.backedUp;
        return failed;
    }
    return result;
}
