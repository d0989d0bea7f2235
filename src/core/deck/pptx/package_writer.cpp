#include "deck/pptx/package_writer.h"

#include "common/file_error.h"
#include "common/safe_save.h"
#include "deck/pptx/presentation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cerrno>
#include <ctime>
#include <limits>
#include <memory>
#include <new>
#include <unistd.h>

namespace pptx {

namespace {

// Deflate level 6 is zlib's own balance; our XML is repetitive enough that
// a lower level gains little size and a higher one costs time.
constexpr zip_uint32_t kDeflateLevel = 6;

// zip_discard frees the archive and drops its pending changes; zip_close in its place would write
// a half-filled package when an exception unwinds.
struct ZipDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipDiscarder>;

struct ZipSourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipSourceHandle = std::unique_ptr<zip_source_t, ZipSourceFreer>;

// 2000-01-01 00:00 local time: local, because zip stores local DOS time,
// so the same stamp appears whatever the machine's time zone.
time_t fixed_entry_time()
{
    std::tm tm{};
    tm.tm_year = 100;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

QString native_path(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// kind's arguments are the deck's path, then more; a failure of the file
// system adds its errno.
[[noreturn]] void fail_save(ErrorKind kind, const QString& path, const QString& reason,
                            const QStringList& more = {}, int systemError = 0)
{
    throw Error(kind,
                QStringLiteral("The presentation could not be saved as \u201C%1\u201D: %2.")
                    .arg(native_path(path), reason),
                QStringList{native_path(path)} + more, systemError);
}

// Turns a libzip error into the reason shown to the operator.
[[noreturn]] void fail_from_zip_error(const QString& path, int code, int sys)
{
    QString detail;
    if (sys != 0) {
        detail = system_error_words(sys);
    } else {
        zip_error_t plain;
        zip_error_init_with_code(&plain, code);
        detail = QString::fromLocal8Bit(zip_error_strerror(&plain));
        zip_error_fini(&plain);
    }
    // The operator is told an errno in the words of its kind (it follows
    // the arguments); only the zip library's own reason is an argument.
    const QStringList reason = sys != 0 ? QStringList() : QStringList{detail};
    const QString folder = native_path(QFileInfo(path).absolutePath());
    switch (code) {
    case ZIP_ER_TMPOPEN:
        fail_save(ErrorKind::SaveCannotCreate, path,
                  QStringLiteral("no file can be written in the folder \u201C%1\u201D (%2)")
                      .arg(folder, detail),
                  QStringList{folder} + reason, sys);
    case ZIP_ER_WRITE:
    case ZIP_ER_CLOSE:
        fail_save(ErrorKind::SaveWriteFailed, path,
                  QStringLiteral("writing the file failed (%1); an earlier file of that "
                                 "name was left as it was")
                      .arg(detail),
                  reason, sys);
    case ZIP_ER_RENAME:
        fail_save(
            ErrorKind::SaveReplaceFailed, path,
            QStringLiteral("the finished file could not replace the old one (%1)").arg(detail),
            reason, sys);
    case ZIP_ER_MEMORY:
        fail_save(ErrorKind::OutOfMemory, path, QStringLiteral("there is not enough memory"));
    default:
        fail_save(ErrorKind::SaveFailed, path, detail, reason, sys);
    }
}

[[noreturn]] void fail_from_zip_error(const QString& path, zip_error_t* error)
{
    const int code = zip_error_code_zip(error);
    // The second code is an errno only for errors of type ZIP_ET_SYS. For a zlib error it is a
    // zlib code, which strerror would describe wrongly.
    const int sys = zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
    fail_from_zip_error(path, code, sys);
}

// The atomic save's failure at step, as libzip's failure of that step.
[[noreturn]] void fail_from_save(const QString& path, SaveStep step, int error)
{
    switch (step) {
    case SaveStep::Create:
        fail_from_zip_error(path, ZIP_ER_TMPOPEN, error);
    case SaveStep::Write:
        fail_from_zip_error(path, ZIP_ER_WRITE, error);
    case SaveStep::Replace:
        fail_from_zip_error(path, ZIP_ER_RENAME, error);
    case SaveStep::None:
        break;
    }
    fail_from_zip_error(path, ZIP_ER_INTERNAL, error);
}

void check_target(const QString& path)
{
    if (path.isEmpty())
        fail_save(ErrorKind::SaveNoName, path, QStringLiteral("no file name was given"));
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        fail_save(ErrorKind::SaveFolderMissing, path,
                  QStringLiteral("the folder \u201C%1\u201D does not exist")
                      .arg(native_path(folder.absoluteFilePath())),
                  {native_path(folder.absoluteFilePath())});
    if (!folder.isDir())
        fail_save(ErrorKind::SaveNotAFolder, path,
                  QStringLiteral("\u201C%1\u201D is not a folder")
                      .arg(native_path(folder.absoluteFilePath())),
                  {native_path(folder.absoluteFilePath())});
    if (target.isDir())
        fail_save(ErrorKind::SaveInTheWay, path, QStringLiteral("a folder of that name is in the way"));
    if (target.exists() && !target.isFile())
        fail_save(ErrorKind::SaveInTheWay, path,
                  QStringLiteral("something that is not a regular file is in the way"));
    // The save replaces the file by renaming a new one over it, which the
    // folder's rights allow even where the file itself may not be written.
    if (target.exists() && !target.isWritable()) {
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno == EROFS)
            fail_save(ErrorKind::SaveReadOnlyDisk, path,
                      QStringLiteral("the disk holding it is read-only (%1)")
                          .arg(system_error_words(EROFS)),
                      {}, EROFS);
        fail_save(ErrorKind::SaveWriteProtected, path,
                  QStringLiteral("the file is write-protected"));
    }
}

// The file a link at path leads to: the deck replaces that file rather than
// the link (a dangling link's target is created).
QString follow_links(const QString& path)
{
    // The limit of 40 ends a circle of links. If the last hop still shows a link, the original
    // path is returned unresolved.
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

} // namespace

void write_package(const QString& requestedPath, const std::vector<PackagePart>& parts)
{
    const QString path = requestedPath.isEmpty() ? requestedPath : follow_links(requestedPath);
    check_target(path);

    // In memory: libzip writing a file seeks back over every entry's header,
    // and each seek flushes the stream, so a deck of thousands of small
    // parts would cost thousands of writes.
    zip_error_t openError;
    zip_error_init(&openError);
    ZipSourceHandle buffer(zip_source_buffer_create(nullptr, 0, 0, &openError));
    ZipHandle archive(buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &openError)
                             : nullptr);
    if (!archive) {
        const int code = zip_error_code_zip(&openError);
        zip_error_fini(&openError);
        fail_from_zip_error(path, code, 0);
    }
    zip_error_fini(&openError);
    // The archive now owns the buffer; one more hold keeps it for reading
    // after the archive is closed.
    zip_source_keep(buffer.get());

    const time_t stamp = fixed_entry_time();
    for (const PackagePart& part : parts) {
        zip_source_t* source = zip_source_buffer(archive.get(), part.data.constData(),
                                                 zip_uint64_t(part.data.size()), 0);
        if (!source)
            fail_from_zip_error(path, zip_get_error(archive.get()));
        const zip_int64_t index = zip_file_add(archive.get(), part.name.toUtf8().constData(),
                                               source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail_from_zip_error(path, zip_get_error(archive.get()));
        }
        const auto entry = zip_uint64_t(index);
        if (zip_set_file_compression(archive.get(), entry,
                                     part.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                     part.compress ? kDeflateLevel : 0)
                != 0
            || zip_file_set_mtime(archive.get(), entry, stamp, 0) != 0)
            fail_from_zip_error(path, zip_get_error(archive.get()));
    }

    if (zip_close(archive.get()) != 0)
        fail_from_zip_error(path, zip_get_error(archive.get())); // archive discarded below
    archive.release();   // zip_close freed it

    QByteArray bytes;
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_source_open(buffer.get()) < 0)
            fail_from_zip_error(path, zip_source_error(buffer.get()));
        if (zip_source_stat(buffer.get(), &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > zip_uint64_t(std::numeric_limits<qsizetype>::max())) {
            zip_source_close(buffer.get());
            fail_from_zip_error(path, ZIP_ER_INTERNAL, 0);
        }
        try {
            bytes.resize(qsizetype(stat.size));
        } catch (const std::bad_alloc&) {
            zip_source_close(buffer.get());
            fail_from_zip_error(path, ZIP_ER_MEMORY, 0);
        }
        const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), stat.size);
        zip_source_close(buffer.get());
        if (read != zip_int64_t(stat.size))
            fail_from_zip_error(path, zip_source_error(buffer.get()));
    }
    buffer.reset();
    SaveStep step = SaveStep::None;
    if (const int error =
            save_file_atomically(path, bytes, Durability::Cached, ExistingFile::Replace, &step))
        fail_from_save(path, step, error);
}

} // namespace pptx
