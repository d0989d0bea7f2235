/*
 * Turns verse records into JSON bytes and puts such bytes on disk in place of the present verse
 * file. The bytes are built in memory first; the writing function then checks the folder, keeps
 * the present file as the backup and only after that replaces it. A backup that fails ends the
 * write, so the old file is not replaced before it has been kept.
 */
#include "import/verse_file_writer.h"

#include "library/regular_file.h"
#include "library/service_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <unistd.h>

namespace {

void append_json_string(QByteArray& out, const QString& text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8(); // lone surrogates become U+FFFD
    for (const char c : utf8) {
        // Plain char may be signed, and the bytes of a letter such as ı (C4 B1) would then be
        // negative and pass for control characters below.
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

void append_number(QByteArray& out, const AyetKaydi::Number& number)
{
    if (const auto* value = std::get_if<long long>(&number))
        out += QByteArray::number(*value);
    else
        append_json_string(out, std::get<QString>(number));
}

// Whatever is not one of the two disk cases comes out as Failed, so callers test error.failed()
// first.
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
    // A temporary name left by an interrupted run is removed before linking, because link()
    // refuses a name that exists.
    const QByteArray temporary = QFile::encodeName(backup + QStringLiteral(".tmp"));
    ::unlink(temporary.constData());
    // Both names then lead to the same content. The backup keeps the old text only because the
    // verse file is later replaced by a rename; writing into it in place would change the backup
    // too.
    if (::link(from.constData(), temporary.constData()) == 0) {
        if (::rename(temporary.constData(), QFile::encodeName(backup).constData()) == 0)
            return {};
        ::unlink(temporary.constData());
    }
    const auto old = read_regular_file(file);
    if (!old) {
        // The reader gives no cause for its failure, so the general I/O error supplies the words.
        ServiceError error;
        error.problem = ServiceError::Problem::Failed;
        error.system = QStringLiteral("%1: %2").arg(file, QString::fromLocal8Bit(std::strerror(EIO)));
        return error;
    }
    return write_file_atomically(backup, *old, Durability::Synced);
}

} // namespace

QByteArray verse_file_bytes(const std::vector<AyetKaydi>& verses)
{
    QByteArray out;
    // Only an estimate to save reallocations: a text of 100 units reserves 150 bytes, and the
    // array still grows if that is too little.
    qsizetype size = 4;
    for (const AyetKaydi& verse : verses)
        size += 48 + verse.kitap.size() + verse.metin.size() * 3 / 2;
    out.reserve(size);
    out += "[\n";
    bool first = true;
    for (const AyetKaydi& verse : verses) {
        // The comma goes before each record but the first, so none trails; no verses give
        // "[\n\n]\n", still a valid array.
        if (!first)
            out += ",\n";
        first = false;
        out += "{\"kitap\":";
        append_json_string(out, verse.kitap);
        out += ",\"bolum\":";
        append_number(out, verse.bolum);
        out += ",\"ayet\":";
        append_number(out, verse.ayet);
        out += ",\"metin\":";
        append_json_string(out, verse.metin);
        out += '}';
    }
    out += "\n]\n";
    return out;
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
        VerseFileWrite failed = failure_of(error);
        // failure_of() starts from a fresh result, so the backup already made must be carried
        // over.
        failed.backedUp = result.backedUp;
        return failed;
    }
    return result;
}
