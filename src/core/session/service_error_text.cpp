#include "session/service_error_text.h"

#include "session/text_entry_check.h"

QString service_error_text(const ServiceError& error, const TextMap& texts)
{
    using Problem = ServiceError::Problem;
    const auto say = [&texts](const char* key) { return texts.value(QString::fromLatin1(key)); };
    switch (error.problem) {
    case Problem::None:
        return {};
    case Problem::NotFound:
        return say("servis_hata_bulunamadi");
    case Problem::NoPermission:
        return say("servis_hata_izin");
    case Problem::NotAFile:
        return say("servis_hata_dosya_degil");
    case Problem::TooLarge:
        return say("servis_hata_buyuk").arg(error.number / (1024 * 1024));
    case Problem::Utf16:
        return say("servis_hata_utf16");
    case Problem::NotUtf8:
        return say("servis_hata_utf8").arg(error.number + 1);
    case Problem::NotJson:
        return say("servis_hata_json").arg(qMax<qint64>(error.number, 1));
    case Problem::NotAService:
        return say("servis_hata_bicim");
    case Problem::NewerVersion:
        return say("servis_hata_surum").arg(error.number).arg(kServiceVersion);
    case Problem::BadEntry:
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
        return say("servis_hata_disk_dolu");
    case Problem::ReadOnlyDisk:
        return say("servis_hata_salt_okunur");
    case Problem::Failed:
        return error.system;
    }
    return {};
}
