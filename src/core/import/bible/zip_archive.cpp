/*
 * Reads the entries of a zip held in memory through libzip and sorts them into kept members,
 * members passed over with a reason, and a count of unwanted ones. Tests on the name and the
 * header come first; then unpack() fetches the head, the caller's test judges it, and only a
 * wanted member longer than the head is unpacked in full. The running total of kept bytes ties the
 * entries together: it narrows the room for later ones, so archive order decides which still fit.
 */
#include "import/bible/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

// Up to this unpacked size the ratio is not tested, since a small repetitive file can pack very
// tightly.
constexpr qint64 kRatioFloorBytes = 1024 * 1024;
constexpr qint64 kReadPiece = 64 * 1024;

// zip_discard() frees the archive without writing anything back and, unlike zip_close(), has no
// failure to handle.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using MemberFile = std::unique_ptr<zip_file_t, MemberCloser>;

ImportMessage message(const char* key, const QStringList& args = {})
{
    return {QString::fromLatin1(key), args};
}

// A name that would lead out of the folder it is unpacked into.
bool climbs_out(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return true;
    // Backslashes count as separators, so "a\..\b" is caught as well; ".." must be a whole part,
    // so "a..b" passes. The copy is needed because replace() changes the string in place.
    const QStringList parts =
        QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

// Unpacks up to limit bytes of member into out; false when the member
// holds more, or cannot be read (reason set).
bool unpack(zip_t* archive, zip_uint64_t index, qint64 limit, QByteArray& out,
            ImportMessage& reason)
{
    MemberFile file(zip_fopen_index(archive, index, 0));
    if (!file) {
        // Encryption that the header did not state shows up only here, when the member is opened.
        const int code = zip_error_code_zip(zip_get_error(archive));
        reason =
            code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_ENCRNOTSUPP
                ? message("ice_aktar_zip_sifreli")
                : message("ice_aktar_zip_okunamadi", {QString::fromUtf8(zip_strerror(archive))});
        return false;
    }
    out.clear();
    for (;;) {
        // One byte more than the limit is asked for, to tell a member of exactly limit bytes from
        // a longer one. With a limit of 256 KiB and full reads, four pieces fill it and the fifth
        // asks for 1 byte: 0 back means the end, 1 means too large. As out never exceeds limit
        // here, piece is at least 1, and a read of 0 can only be the end.
        const qint64 room = limit + 1 - out.size();
        const qint64 piece = std::min(kReadPiece, room);
        const qsizetype before = out.size();
        out.resize(before + piece);
        const zip_int64_t got = zip_fread(file.get(), out.data() + before, zip_uint64_t(piece));
        if (got < 0) {
            reason = message("ice_aktar_zip_okunamadi",
                             {QString::fromUtf8(zip_file_strerror(file.get()))});
            return false;
        }
        // A read may give less than was asked for; this cuts off the unfilled tail before the size
        // is judged.
        out.resize(before + got);
        if (out.size() > limit) {
            reason = message("ice_aktar_zip_buyuk", {megabytes(limit)});
            return false;
        }
        if (got == 0) {
            // Each piece was room for 64 KB: a small member gives back what
            // it did not fill, so that thousands of them do not hold it.
            if (out.capacity() - out.size() > out.size())
                out.squeeze();
            return true;
        }
    }
}

} // namespace

bool looks_like_zip(QByteArrayView head)
{
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06");
}

ZipContents read_zip_archive(const QByteArray& bytes, const ZipLimits& limits,
                             const std::function<bool(const QByteArray& head)>& wanted)
{
    return read_zip_archive(
        bytes, limits, [](const QString&) { return true; }, wanted);
}

ZipContents read_zip_archive(const QByteArray& bytes, const ZipLimits& limits,
                             const std::function<bool(const QString& name)>& wantedName,
                             const std::function<bool(const QByteArray& head)>& wanted)
{
    ZipContents contents;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads straight from bytes, which must stay
    // unchanged until archive is gone.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        contents.error =
            message("ice_aktar_zip_acilamadi", {QString::fromUtf8(zip_error_strerror(&error))});
        zip_error_fini(&error);
        return contents;
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        // Opening takes over the source only when it succeeds, so it is freed here and nowhere
        // else.
        zip_source_free(source);
        contents.error =
            message("ice_aktar_zip_acilamadi", {QString::fromUtf8(zip_error_strerror(&error))});
        zip_error_fini(&error);
        return contents;
    }
    zip_error_fini(&error);

    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries < 0 || entries > limits.maxEntries) {
        contents.error = message("ice_aktar_zip_cok_oge", {QString::number(limits.maxEntries)});
        return contents;
    }
    qint64 total = 0;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !stat.name)
            continue;
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(QLatin1Char('/')))
            continue; // a folder
        // This comes before the other tests, so an unwanted name is only counted, even if it is
        // encrypted or would climb out.
        if (!wantedName(name)) {
            ++contents.otherFiles;
            continue;
        }
        const auto passOver = [&](ImportMessage reason) {
            contents.passedOver.push_back({name, std::move(reason)});
        };
        if (climbs_out(name)) {
            passOver(message("ice_aktar_zip_yol"));
            continue;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            passOver(message("ice_aktar_zip_sifreli"));
            continue;
        }
        // With the default limits and 200 MiB kept, 56 MiB are left, so room is 56 and tooLarge
        // names the total of 256. No kept member exceeds its room, so total stays within
        // maxTotalBytes and room never turns negative, which the unsigned cast below relies on.
        const qint64 room = std::min(limits.maxMemberBytes, limits.maxTotalBytes - total);
        // The bound that applies, in the words: the member's own, or what
        // is left of the archive's total.
        const ImportMessage tooLarge =
            room < limits.maxMemberBytes
                ? message("ice_aktar_zip_toplam", {megabytes(limits.maxTotalBytes)})
                : message("ice_aktar_zip_buyuk", {megabytes(limits.maxMemberBytes)});
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(room)) {
            passOver(tooLarge);
            continue;
        }
        // The division is whole: 2 MiB packed into 10,000 bytes gives 209 and is passed over at a
        // limit of 200. A packed size of 0 counts as 1, to avoid dividing by zero.
        if ((stat.valid & ZIP_STAT_SIZE) && (stat.valid & ZIP_STAT_COMP_SIZE) &&
            stat.size > zip_uint64_t(kRatioFloorBytes) &&
            stat.size / std::max<zip_uint64_t>(stat.comp_size, 1) > zip_uint64_t(limits.maxRatio)) {
            passOver(message("ice_aktar_zip_oran", {QString::number(limits.maxRatio)}));
            continue;
        }
        // The head first, so that an unwanted member is not unpacked whole.
        QByteArray head;
        ImportMessage reason;
        const bool whole =
            unpack(archive.get(), zip_uint64_t(i), std::min(limits.headBytes, room), head, reason);
        // "Too large" here only means that the member goes on beyond its head; any other reason is
        // a real failure.
        if (!whole && reason.key != QLatin1String("ice_aktar_zip_buyuk")) {
            passOver(reason);
            continue;
        }
        // After a cut-short unpack, head holds one byte more than its limit, hence left().
        if (!wanted(head.left(limits.headBytes))) {
            ++contents.otherFiles;
            continue;
        }
        // A member that ended within its head is complete and is not unpacked again. A longer one
        // is opened anew and read from its first byte, as unpack() clears out.
        QByteArray member = std::move(head);
        if (!whole && !unpack(archive.get(), zip_uint64_t(i), room, member, reason)) {
            // unpack() knows only room and would name 56 MB in the example above; tooLarge names
            // the limit that was really set.
            passOver(reason.key == QLatin1String("ice_aktar_zip_buyuk") ? tooLarge : reason);
            continue;
        }
        // The bytes really unpacked are added, not the size the header states.
        total += member.size();
        contents.members.push_back({name, std::move(member)});
    }
    return contents;
}
