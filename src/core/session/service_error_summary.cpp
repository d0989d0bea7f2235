#include "session/service_error_summary.h"

QString service_error_summary(const ServiceError& error, ServiceAction action,
                              const QMap<QString, QString>& texts)
{
    using Problem = ServiceError::Problem;
    const bool saving = action == ServiceAction::Save;
    const auto say = [&texts](const char* key) { return texts.value(QString::fromLatin1(key)); };
    switch (error.problem) {
    case Problem::None:
        return {};
    case Problem::NotFound:
        return say(saving ? "servis_ozet_klasor_yok" : "servis_ozet_bulunamadi");
    case Problem::NoPermission:
        return say(saving ? "servis_ozet_izin_kaydet" : "servis_ozet_izin_ac");
    case Problem::NotAFile:
        // Saving onto a folder or a device is a wrong place, not a wrong file.
        return say(saving ? "servis_ozet_yazilamadi" : "servis_hata_bicim");
    case Problem::TooLarge:
        return say("servis_ozet_buyuk");
    case Problem::Utf16:
    case Problem::NotUtf8:
    case Problem::NotAService:
        return say("servis_hata_bicim");
    case Problem::NotJson:
        // Save writes only the head on the first line: a file broken there
        // never was a service file; one broken further down was, and got
        // damaged (cut short, edited by hand).
        if (error.line <= 1)
            return say("servis_hata_bicim");
        return say("servis_ozet_bozuk_satir").arg(error.line);
    case Problem::NewerVersion:
        return say("servis_ozet_yeni");
    case Problem::BadEntry:
        return say("servis_ozet_bozuk_oge").arg(error.entry);
    case Problem::TooManyEntries:
        return say("servis_ozet_cok_oge");
    case Problem::BadCharacter:
        // On save the workspace holds the character; on open, the file.
        if (saving)
            return say("servis_ozet_karakter").arg(error.entry);
        return say("servis_ozet_bozuk_oge").arg(error.entry);
    case Problem::WorkspaceTooLarge:
    case Problem::WorkspaceTooManyEntries:
        return say("servis_ozet_kayit_buyuk");
    case Problem::DiskFull:
        return say("servis_ozet_disk_dolu");
    case Problem::ReadOnlyDisk:
        return say("servis_ozet_salt_okunur");
    case Problem::Failed:
        return say(saving ? "servis_ozet_yazilamadi" : "servis_ozet_okunamadi");
    }
    return {};
}
