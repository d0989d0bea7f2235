/*
 * Builds the verse file's JSON and puts it on disk without losing the file that was there.
 * VerseFileBuilder appends one record per verse to a single buffer, and finish() closes the array
 * and hands the buffer over. write_verse_file() first compares the old file with the new bytes,
 * then keeps the old one through keep_backup(), and only then replaces it. Failures travel as
 * errno values, which failure_of() turns into a VerseFileWrite.
 */
#include "import/bible/verse_file_writer.h"

#include "common/file_error.h"
#include "common/json_string.h"
#include "common/regular_file.h"
#include "common/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

// A plain number is written as a JSON integer, 16 as 16; the other form, such as "15-16", as a
// JSON string.
void append_number(QByteArray& out, const AyetKaydi::Number& number)
{
    if (const auto* value = std::get_if<long long>(&number))
        out += QByteArray::number(*value);
    else
        append_json_string(out, std::get<QString>(number), JsonControlEscapes::Numeric);
}

// Sorts an errno into the few problems a caller tells apart and keeps the code itself for the
// exact wording.
VerseFileWrite failure_of(int code)
{
    VerseFileWrite write;
    switch (file_error_kind(code)) {
    case FileErrorKind::NotAFile:
        write.problem = VerseFileWrite::Problem::NotAFile;
        break;
    case FileErrorKind::Missing:
        write.problem = VerseFileWrite::Problem::NoFolder;
        break;
    default:
        write.problem = VerseFileWrite::Problem::Failed;
        break;
    }
    write.systemError = code;
    return write;
}

bool holds_bytes(const QString& file, const QByteArray& bytes)
{
    // The size is compared first, so a file of another length is not read at all. A file that
    // cannot be read counts as different, and the write then goes on to the backup.
    if (QFileInfo(file).size() != bytes.size())
        return false;
    const auto old = read_regular_file(file);
    return old && *old == bytes;
}

// Keeps the verse file under a backup name of its own: a second name for
// the same file where the file system has hard links, else a copy that
// reaches its name by a rename that refuses to replace. Either way an
// existing backup is never touched; a taken name moves on to the next
// counter. Returns the name, or the failure.
VerseFileWrite keep_backup(const QDir& folder, const QString& file, const QString& fileName,
                           const QDateTime& now)
{
    const QByteArray from = QFile::encodeName(file);
    constexpr int kMaxCounter = 1000;
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        const QString backup = folder.filePath(verse_backup_name(fileName, now, counter));
        // The link gives the old contents a second name without copying them. This relies on the
        // new file arriving by a rename: writing into the old file in place would change the
        // backup too.
        if (::link(from.constData(), QFile::encodeName(backup).constData()) == 0) {
            VerseFileWrite kept;
            kept.backup = backup;
            return kept;
        }
        if (errno == EEXIST)
            continue;
        // These codes mean that a link cannot be made here though a copy may still work; any other
        // error ends the attempt.
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP)
            return failure_of(errno);
        // No hard links here: a copy that refuses to replace.
        const auto old = read_regular_file(file);
        // The failed read leaves no errno to pass on, so it is told as an input/output error.
        if (!old)
            return failure_of(EIO);
        const int error =
            save_file_atomically(backup, *old, Durability::Synced, ExistingFile::Keep);
        // The name was taken between the failed link and the copy, so the next counter is tried.
        if (error == EEXIST)
            continue;
        if (error != 0)
            return failure_of(error);
        VerseFileWrite kept;
        kept.backup = backup;
        return kept;
    }
    return failure_of(EEXIST);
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
    // Of the 80, 42 bytes are the braces, member names, quotes and the ",\n" before the record; 38
    // are left for the two numbers together.
    return 80 + bound(kitap) + bound(metin);
}

qsizetype VerseFileBuilder::json_line_size(const QString& kitap, QByteArrayView metinUtf8)
{
    qsizetype bytes = json_line_size(kitap, QString()) + metinUtf8.size();
    // The bytes themselves are already counted, so only the growth by escaping is added: 5 more
    // for a control character, 1 for a quote or backslash. Without the cast, bytes from 0x80 up
    // would be negative where char is signed and would count as control characters.
    for (const char c : metinUtf8)
        bytes += static_cast<unsigned char>(c) < 0x20 ? 5 : (c == '"' || c == '\\') ? 1 : 0;
    return bytes;
}

void VerseFileBuilder::reserve(qsizetype moreBytes)
{
    // The spare bytes leave room for the three that finish() appends.
    m_bytes.reserve(m_bytes.size() + moreBytes + 4);
}

void VerseFileBuilder::beginRecord(const QString& kitap, const AyetKaydi::Number& bolum,
                                   const AyetKaydi::Number& ayet)
{
    // The separator goes before each record but the first, so no comma is left dangling before the
    // closing bracket.
    if (m_count++ > 0)
        m_bytes += ",\n";
    m_bytes += "{\"kitap\":";
    append_json_string(m_bytes, kitap, JsonControlEscapes::Numeric);
    m_bytes += ",\"bolum\":";
    append_number(m_bytes, bolum);
    m_bytes += ",\"ayet\":";
    append_number(m_bytes, ayet);
    m_bytes += ",\"metin\":";
}

void VerseFileBuilder::add(const QString& kitap, const AyetKaydi::Number& bolum,
                           const AyetKaydi::Number& ayet, const QString& metin)
{
    beginRecord(kitap, bolum, ayet);
    append_json_string(m_bytes, metin, JsonControlEscapes::Numeric);
    m_bytes += '}';
}

void VerseFileBuilder::add(const QString& kitap, const AyetKaydi::Number& bolum,
                           const AyetKaydi::Number& ayet, QByteArrayView metinUtf8)
{
    beginRecord(kitap, bolum, ayet);
    append_json_string(m_bytes, metinUtf8, JsonControlEscapes::Numeric);
    m_bytes += '}';
}

QByteArray VerseFileBuilder::finish()
{
    m_bytes += "\n]\n";
    m_count = 0;
    // The buffer is moved out, not copied, and then started afresh. The count is reset too, so a
    // caller who wants count() must ask before finish(). With no verses the result is "[\n\n]\n",
    // still a valid empty array.
    QByteArray done = std::move(m_bytes);
    m_bytes = "[\n";
    return done;
}

QByteArray verse_file_bytes(const std::vector<AyetKaydi>& verses)
{
    VerseFileBuilder builder;
    qsizetype size = 0;
    // A first pass adds up the upper bounds, so that the second can fill a buffer reserved once.
    for (const AyetKaydi& verse : verses)
        size += VerseFileBuilder::json_line_size(verse.kitap, verse.metin);
    builder.reserve(size);
    for (const AyetKaydi& verse : verses)
        builder.add(verse.kitap, verse.bolum, verse.ayet, verse.metin);
    return builder.finish();
}

QString verse_backup_name(const QDateTime& time, int counter)
{
    return verse_backup_name(QLatin1String(kVerseFileName), time, counter);
}

QString verse_backup_name(const QString& fileName, const QDateTime& time, int counter)
{
    QString base = fileName;
    // Only a ".json" ending is cut off; a name without it is kept whole before the stamp.
    if (base.endsWith(QLatin1String(".json")))
        base.chop(5);
    const QString stamp = time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = counter > 1 ? QLatin1Char('-') + QString::number(counter) : QString();
    return base + QLatin1Char('-') + stamp + suffix + QStringLiteral(".json.bak");
}

VerseFileWrite write_verse_file(const QString& dataFolder, const QByteArray& bytes,
                                const QDateTime& now)
{
    return write_verse_file(dataFolder, QLatin1String(kVerseFileName), bytes, now);
}

VerseFileWrite write_verse_file(const QString& dataFolder, const QString& fileName,
                                const QByteArray& bytes, const QDateTime& now)
{
    // Found before writing, each is told as the errno the write would meet.
    if (!QFileInfo(dataFolder).isDir())
        return failure_of(ENOENT);
    const QDir folder(dataFolder);
    const QString file = folder.filePath(fileName);
    const QFileInfo target(file);
    // Anything of that name that is not a regular file is refused before a backup is tried.
    if (target.exists() && !target.isFile())
        return failure_of(EISDIR);
    VerseFileWrite result;
    if (target.isFile()) {
        if (holds_bytes(file, bytes)) {
            result.unchanged = true;
            return result;
        }
        // On success the result carries the backup's path and is returned as it is once the new
        // file stands.
        result = keep_backup(folder, file, fileName, now);
        if (result.problem != VerseFileWrite::Problem::None) {
            result.atBackup = true;
            return result;
        }
    }
    // The error is held in a local, so removing the backup cannot change the code that is
    // reported.
    if (const int error = save_file_atomically(file, bytes, Durability::Synced)) {
        // The backup is a second copy of the unchanged file; it goes.
        if (!result.backup.isEmpty())
            QFile::remove(result.backup);
        return failure_of(error);
    }
    return result;
}
