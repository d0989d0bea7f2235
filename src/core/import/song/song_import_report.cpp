#include "import/song/song_import_report.h"

#include "common/shown_name.h"

#include <cstring>

namespace {

QString text_of(const TextMap& texts, const char* key)
{
    return texts.value(QLatin1String(key));
}

QString system_message(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString format_name(const SongFileResult& result, const TextMap& texts)
{
    switch (result.format) {
    case SongFormat::OpenLyrics:
        return result.formatVersion.isEmpty()
                   ? QStringLiteral("OpenLyrics")
                   : QStringLiteral("OpenLyrics ") + result.formatVersion;
    case SongFormat::OpenSong:
        return QStringLiteral("OpenSong");
    case SongFormat::ChordPro:
        return QStringLiteral("ChordPro");
    case SongFormat::PlainText:
        return text_of(texts, "sarki_aktar_bicim_duz");
    case SongFormat::SongSelect:
        return text_of(texts, "sarki_aktar_bicim_songselect");
    case SongFormat::Unknown:
        break;
    }
    return text_of(texts, "sarki_aktar_bicim_bilinmiyor");
}

QString encoding_name(const SongFileResult& result, const TextMap& texts)
{
    const QString withMark = text_of(texts, "sarki_aktar_kodlama_bom");
    switch (result.encoding) {
    case SongTextEncoding::Utf8Bom:
        return withMark.arg(QStringLiteral("UTF-8"));
    case SongTextEncoding::Utf16LEBom:
        return withMark.arg(QStringLiteral("UTF-16 LE"));
    case SongTextEncoding::Utf16BEBom:
        return withMark.arg(QStringLiteral("UTF-16 BE"));
    case SongTextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case SongTextEncoding::Windows1254:
        return text_of(texts, "sarki_aktar_kodlama_1254");
    case SongTextEncoding::XmlRules:
        break;
    }
    return text_of(texts, "sarki_aktar_kodlama_xml");
}

QString write_problem(const SongFileResult& result, const TextMap& texts)
{
    switch (result.write.kind) {
    case SongWriteFailure::Kind::DiskFull:
        return text_of(texts, "sarki_aktar_hata_disk_dolu");
    case SongWriteFailure::Kind::ReadOnly:
        return text_of(texts, "sarki_aktar_hata_salt_okunur");
    case SongWriteFailure::Kind::Denied:
        return text_of(texts, "sarki_aktar_hata_izin");
    default:
        return text_of(texts, "sarki_aktar_hata_yazma").arg(system_message(result.systemError));
    }
}

QString problem_text(const SongFileResult& result, const TextMap& texts)
{
    using Problem = SongFileResult::Problem;
    switch (result.problem) {
    case Problem::Missing:
        return text_of(texts, "sarki_aktar_hata_yok");
    case Problem::NotRegular:
        return text_of(texts, "sarki_aktar_hata_dosya_degil");
    case Problem::ReadFailed:
        return text_of(texts, "sarki_aktar_hata_okuma").arg(system_message(result.systemError));
    case Problem::TooLarge:
        return text_of(texts, "sarki_aktar_hata_buyuk").arg(result.detail);
    case Problem::NotText:
        return text_of(texts, "sarki_aktar_hata_metin_degil");
    case Problem::NotWellFormed:
        return text_of(texts, "sarki_aktar_hata_xml").arg(result.line).arg(result.detail);
    case Problem::EntitiesTooLarge:
        return text_of(texts, "sarki_aktar_hata_varlik");
    case Problem::TooDeep:
        return text_of(texts, "sarki_aktar_hata_derin").arg(kMaxSongXmlDepth);
    case Problem::TooManyElements:
        return text_of(texts, "sarki_aktar_hata_cok_oge").arg(kMaxSongXmlElements);
    case Problem::NotASong:
        return text_of(texts, "sarki_aktar_hata_ilahi_degil").arg(result.detail);
    case Problem::EmptySong:
        return text_of(texts, "sarki_aktar_hata_bos");
    case Problem::TooLong:
        return text_of(texts, "sarki_aktar_hata_uzun");
    case Problem::FolderUnusable:
        return text_of(texts, "sarki_aktar_hata_klasor").arg(system_message(result.systemError));
    case Problem::WriteFailed:
        return write_problem(result, texts);
    case Problem::NotReadBack:
        return text_of(texts, "sarki_aktar_hata_geri_okuma");
    case Problem::BackupFailed:
        return text_of(texts, "sarki_aktar_hata_yedek")
            .arg(result.fileName, result.detail, system_message(result.systemError));
    case Problem::HiddenFolder:
        return text_of(texts, "sarki_aktar_atla_gizli");
    case Problem::FolderSeen:
        return text_of(texts, "sarki_aktar_atla_dongu");
    case Problem::None:
    case Problem::SameCcli:
    case Problem::SameSong:
        break;
    }
    return {};
}

QString note_text(const SongNote& note, const TextMap& texts)
{
    switch (note.kind) {
    case SongNote::Kind::OrderNamesMissingSection:
        return text_of(texts, "sarki_aktar_not_sira_eksik").arg(note.detail);
    case SongNote::Kind::SectionNotInOrder:
        return text_of(texts, "sarki_aktar_not_sirada_yok").arg(note.detail);
    case SongNote::Kind::EmptySectionDropped:
        return text_of(texts, "sarki_aktar_not_bos_bolum").arg(note.detail);
    case SongNote::Kind::LineHiddenOnSlides:
        return text_of(texts, "sarki_aktar_not_gizli_satir").arg(note.detail);
    case SongNote::Kind::ControlCharactersRemoved:
        return text_of(texts, "sarki_aktar_not_denetim").arg(note.detail);
    case SongNote::Kind::ChorusRepeated:
        return text_of(texts, "sarki_aktar_not_nakarat").arg(note.detail);
    case SongNote::Kind::ReplacedEarlier:
        return text_of(texts, "sarki_aktar_not_duzeltme").arg(note.detail);
    case SongNote::Kind::WouldReplaceEarlier:
        return text_of(texts, "sarki_aktar_not_duzeltme_deneme").arg(note.detail);
    case SongNote::Kind::SameTitleOtherSource:
        return text_of(texts, "sarki_aktar_not_ayni_baslik").arg(note.detail);
    }
    return {};
}

} // namespace

QStringList song_file_report_lines(const SongFileResult& result, const TextMap& texts, bool dryRun)
{
    using Status = SongFileResult::Status;
    QStringList lines;
    // Names from outside are shown escaped: a line feed in one must not
    // make a report line of its own.
    const QString path = escape_control_characters(result.path);
    const QString title = escape_control_characters(result.title);
    const QString fileName = escape_control_characters(result.fileName);
    switch (result.status) {
    case Status::Imported:
        lines << text_of(texts,
                         dryRun ? "sarki_aktar_satir_yazilacak" : "sarki_aktar_satir_yazildi")
                     .arg(path, format_name(result, texts), encoding_name(result, texts), title,
                          QString::number(result.sections), result.marks.join(QLatin1Char(' ')),
                          fileName);
        break;
    case Status::Duplicate:
        if (result.problem == SongFileResult::Problem::SameCcli)
            lines << text_of(texts, "sarki_aktar_satir_ayni_ccli")
                         .arg(path, title, result.ccli, fileName);
        else
            lines << text_of(texts, "sarki_aktar_satir_ayni").arg(path, title, fileName);
        break;
    case Status::Failed:
        lines << text_of(texts, "sarki_aktar_satir_hata")
                     .arg(path, escape_control_characters(problem_text(result, texts)));
        break;
    case Status::Skipped:
        lines << text_of(texts, "sarki_aktar_satir_atlandi")
                     .arg(path, escape_control_characters(problem_text(result, texts)));
        break;
    }
    for (const SongNote& note : result.notes)
        lines << QStringLiteral("  ") + escape_control_characters(note_text(note, texts));
    return lines;
}

QString song_import_summary_line(const SongImportSummary& summary, const TextMap& texts,
                                 bool dryRun)
{
    return text_of(texts, dryRun ? "sarki_aktar_ozet_deneme" : "sarki_aktar_ozet")
        .arg(summary.imported)
        .arg(summary.duplicates)
        .arg(summary.failed);
}
