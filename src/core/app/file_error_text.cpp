/*
 * Turns the errno of a failed file operation into words for the operator: the errno is sorted into
 * a kind, the kind gives a text key, and the key is looked up in the caller's language. A kind
 * without a key gives an empty string.
 */
#include "app/file_error_text.h"

QString file_error_text_key(FileErrorKind kind)
{
    switch (kind) {
    case FileErrorKind::None:
    case FileErrorKind::Other:
        return {};
    case FileErrorKind::Missing:
        return QStringLiteral("dosya_hata_yok");
    case FileErrorKind::NoPermission:
        return QStringLiteral("dosya_hata_izin");
    case FileErrorKind::NotAFile:
        return QStringLiteral("dosya_hata_dosya_degil");
    case FileErrorKind::Exists:
        return QStringLiteral("dosya_hata_var");
    case FileErrorKind::DiskFull:
        return QStringLiteral("dosya_hata_disk_dolu");
    case FileErrorKind::ReadOnlyDisk:
        return QStringLiteral("dosya_hata_salt_okunur");
    }
    return {};
}

QString file_error_kind_words(FileErrorKind kind, const TextMap& texts)
{
    const QString key = file_error_text_key(kind);
    return key.isEmpty() ? QString() : texts.value(key);
}

QString file_error_words(int code, const TextMap& texts)
{
    if (code == 0)
        return {};
    const FileErrorKind kind = file_error_kind(code);
    // Other has no key, so without this branch the lookup below would return nothing and the
    // message would lose its reason.
    if (kind == FileErrorKind::Other)
        return system_error_words(code);
    return file_error_kind_words(kind, texts);
}
