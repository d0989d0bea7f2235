/*
 * Chooses the operator's sentence for a ServiceError by its problem and fills in the error's
 * fields. What error.number means depends on the problem (a byte limit, an offset, a count, a
 * version or a code point), so each case converts it in its own way. File system failures share
 * file_system_reason, which puts the reason's words into a common frame.
 */
#include "session/service_error_text.h"

#include "app/file_error_text.h"
#include "session/text_entry_check.h"

namespace {

// The file system's reason for error: its errno's words, or, with no errno
// (a folder or a device found before opening), the words of its kind.
QString file_system_reason(const ServiceError& error, FileErrorKind kind, const TextMap& texts)
{
    const QString words = error.systemError != 0 ? file_error_words(error.systemError, texts)
                                                 : file_error_kind_words(kind, texts);
    return texts.value(QStringLiteral("servis_hata_neden")).arg(words);
}

} // namespace

QString service_error_text(const ServiceError& error, const TextMap& texts)
{
    using Problem = ServiceError::Problem;
    const auto say = [&texts](const char* key) { return texts.value(QString::fromLatin1(key)); };
    switch (error.problem) {
    case Problem::None:
        return {};
    case Problem::NotFound:
        return file_system_reason(error, FileErrorKind::Missing, texts);
    case Problem::NoPermission:
        return file_system_reason(error, FileErrorKind::NoPermission, texts);
    case Problem::NotAFile:
        return file_system_reason(error, FileErrorKind::NotAFile, texts);
    case Problem::TooLarge:
        // The number is the size limit in bytes, not the size of the file, and is shown in whole
        // units of 1024 * 1024 bytes.
        return say("servis_hata_buyuk").arg(error.number / (1024 * 1024));
    case Problem::Utf16:
        return say("servis_hata_utf16");
    case Problem::NotUtf8:
        // The offset counts from 0 and the operator's bytes from 1: a bad first byte has number 0
        // and shows as 1.
        return say("servis_hata_utf8").arg(error.number + 1);
    case Problem::NotJson:
        // A number of 0 is raised to 1, so the text never speaks of a byte before the first.
        return say("servis_hata_json").arg(qMax<qint64>(error.number, 1));
    case Problem::NotAService:
        return say("servis_hata_bicim");
    case Problem::NewerVersion:
        return say("servis_hata_surum").arg(error.number).arg(kServiceVersion);
    case Problem::BadEntry:
        // An empty member means the entry as a whole is not a JSON object, so there is no member
        // to name.
        if (error.member.isEmpty())
            return say("servis_hata_oge_nesne").arg(error.entry);
        return say("servis_hata_oge").arg(error.entry).arg(error.member);
    case Problem::TooManyEntries:
        return say("servis_hata_cok_oge").arg(error.number).arg(kMaxServiceEntries);
    case Problem::BadCharacter:
        return say("servis_hata_karakter")
            .arg(error.entry)
            .arg(error.member)
            .arg(code_point_label(char32_t(error.number)));
    case Problem::WorkspaceTooLarge:
        return say("servis_hata_kayit_buyuk").arg(error.number / (1024 * 1024));
    case Problem::WorkspaceTooManyEntries:
        return say("servis_hata_kayit_cok_oge").arg(error.number).arg(kMaxServiceEntries);
    case Problem::DiskFull:
        return file_system_reason(error, FileErrorKind::DiskFull, texts);
    case Problem::ReadOnlyDisk:
        return file_system_reason(error, FileErrorKind::ReadOnlyDisk, texts);
    case Problem::Failed:
        return file_system_reason(error, FileErrorKind::Other, texts);
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new Problem gets no case here.
    return {};
}
