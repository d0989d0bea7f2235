/*
 * Turns the outcome of a song import into messages: a text key with its arguments, and the error
 * number of a failed system call where there is one. song_file_entry() picks the line by the
 * file's status, then appends the reader's notes, then those of a deck. Names of formats,
 * encodings and slide ranges, and the reason a file failed, are turned into words here, since they
 * stand as arguments inside another message. The outer message stays a key until render_entry() or
 * render_message() words it. Nothing is kept between calls.
 */
#include "import/song/song_import_report.h"

#include "import/song/not_a_song.h"

namespace {

// Gives the text as the table holds it, placeholders and all; encoding_name() fills those of its
// texts with arg().
QString text_of(const TextMap& texts, const char* key)
{
    return texts.value(QLatin1String(key));
}

// Product names are the same in any language and stand here as literals; the descriptive names
// come from the text table. A stated version follows the name, so formatVersion "0.9" gives
// "OpenLyrics 0.9".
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
    case SongFormat::Deck:
        return text_of(texts, result.deckKind == DeckKind::Korivel
                                  ? "sarki_aktar_bicim_sunu_korivel"
                                  : "sarki_aktar_bicim_sunu");
    // Leaves the switch for the text after it. With no default case, a compiler that warns about
    // unhandled enumerators can point out a newly added format.
    case SongFormat::Unknown:
        break;
    }
    return text_of(texts, "sarki_aktar_bicim_bilinmiyor");
}

// Declared ahead because slides_name() uses it before its definition. The default for args stands
// here alone: C++ does not let the definition repeat it.
ImportMessage message(const char* key, const QStringList& args = {});

// "slide 4" or "slides 4–9".
QString slides_name(int first, int last, const TextMap& texts)
{
    // A single slide has its own key with one argument: 4 and 4 give "sarki_aktar_slayt" with "4",
    // while 4 and 9 give "sarki_aktar_slaytlar" with "4" and "9".
    return render_message(first == last ? message("sarki_aktar_slayt", {QString::number(first)})
                                        : message("sarki_aktar_slaytlar",
                                                  {QString::number(first), QString::number(last)}),
                          texts);
}

QString encoding_name(const SongFileResult& result, const TextMap& texts)
{
    // Must come before the switch: for a deck the slide range takes the encoding's place in the
    // line, and result.encoding is not looked at.
    if (result.format == SongFormat::Deck) // a deck's song: where in the deck it stands
        return slides_name(result.firstSlide, result.lastSlide, texts);
    // One text serves the three encodings with a byte order mark; its placeholder takes the
    // encoding's name.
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
    // The encoding was settled by XML's own rules, so the name comes from the declaration, handled
    // after the switch.
    case SongTextEncoding::XmlRules:
        break;
    }
    // Without a declaration, and with no mark, XML is UTF-8.
    if (result.declaredEncoding.isEmpty())
        return QStringLiteral("UTF-8");
    // Upper case evens out how files spell the name: "iso-8859-9" is shown as "ISO-8859-9".
    return text_of(texts, "sarki_aktar_kodlama_xml").arg(result.declaredEncoding.toUpper());
}

ImportMessage message(const char* key, const QStringList& args)
{
    return {QLatin1String(key), args};
}

// A failure of the file system: its errno's words follow args.
ImportMessage system_failure(const char* key, int systemError, const QStringList& args = {})
{
    return {QLatin1String(key), args, systemError};
}

// Gives the words for a problem alone, without the path. What result.detail holds depends on the
// problem (a count, a parser's message, a name), so each case decides whether and where it goes
// among the arguments. Limits are taken from their constants, so the report follows when a limit
// changes.
ImportMessage problem_message(const SongFileResult& result)
{
    using Problem = SongFileResult::Problem;
    switch (result.problem) {
    case Problem::Missing:
        return message("sarki_aktar_hata_yok");
    case Problem::DocumentFile:
        return message("sarki_aktar_atla_belge");
    case Problem::Prose:
        return message("sarki_aktar_atla_duz_yazi", {QString::number(kProseLineChars)});
    // The number found comes first, the limit second; the text's placeholders rely on this order.
    case Problem::TooManySections:
        return message("sarki_aktar_atla_cok_bolum",
                       {result.detail, QString::number(kMaxPlainTextSongSections)});
    case Problem::NotRegular:
        return message("sarki_aktar_hata_dosya_degil");
    case Problem::ReadFailed:
        return system_failure("sarki_aktar_hata_okuma", result.systemError);
    // The same problem is worded differently for a deck; both texts take the same single argument.
    case Problem::TooLarge:
        return message(result.format == SongFormat::Deck ? "sarki_aktar_hata_sunu_buyuk"
                                                         : "sarki_aktar_hata_buyuk",
                       {result.detail});
    case Problem::NotText:
        return message("sarki_aktar_hata_metin_degil");
    case Problem::NotWellFormed:
        return message("sarki_aktar_hata_xml", {QString::number(result.line), result.detail});
    case Problem::EntitiesTooLarge:
        return message("sarki_aktar_hata_varlik");
    case Problem::TooDeep:
        return message("sarki_aktar_hata_derin", {QString::number(kMaxSongXmlDepth)});
    case Problem::TooManyElements:
        return message("sarki_aktar_hata_cok_oge", {QString::number(kMaxSongXmlElements)});
    case Problem::NotASong:
        return message("sarki_aktar_hata_ilahi_degil", {result.detail});
    case Problem::EmptySong:
        return message("sarki_aktar_hata_bos");
    case Problem::TooLong:
        return message("sarki_aktar_hata_uzun");
    case Problem::FolderUnusable:
        return system_failure("sarki_aktar_hata_klasor", result.systemError);
    case Problem::WriteFailed:
        return system_failure("sarki_aktar_hata_yazma", result.systemError);
    case Problem::NotReadBack:
        return message("sarki_aktar_hata_geri_okuma");
    // Two file names besides the system's error: the song that would have been replaced, then the
    // backup that could not be written.
    case Problem::BackupFailed:
        return system_failure("sarki_aktar_hata_yedek", result.systemError,
                              {result.fileName, result.detail});
    case Problem::HiddenFolder:
        return message("sarki_aktar_atla_gizli");
    case Problem::FolderSeen:
        return message("sarki_aktar_atla_dongu");
    // A deck's reader may hand over a finished message, which is passed on unchanged; the general
    // text serves when there is none.
    case Problem::DeckUnreadable:
        return result.deckError ? *result.deckError : message("sarki_aktar_hata_sunum_degil");
    case Problem::DeckWithoutSongs:
        return message("sarki_aktar_hata_sunu_ilahisiz");
    // These give an empty message. The two duplicates are worded in song_file_entry(), which needs
    // the title and the matching file as well.
    case Problem::None:
    case Problem::SameCcli:
    case Problem::SameSong:
        break;
    }
    return {};
}

// A note's text takes its detail; only ChorusMarkWithoutChorus and LanguageWithoutText also show
// the line, so a line set on another kind does not reach the report.
ImportMessage note_message(const SongNote& note)
{
    switch (note.kind) {
    case SongNote::Kind::OrderNamesMissingSection:
        return message("sarki_aktar_not_sira_eksik", {note.detail});
    case SongNote::Kind::SectionNotInOrder:
        return message("sarki_aktar_not_sirada_yok", {note.detail});
    case SongNote::Kind::EmptySectionDropped:
        return message("sarki_aktar_not_bos_bolum", {note.detail});
    case SongNote::Kind::LineHiddenOnSlides:
        return message("sarki_aktar_not_gizli_satir", {note.detail});
    case SongNote::Kind::ControlCharactersRemoved:
        return message("sarki_aktar_not_denetim", {note.detail});
    case SongNote::Kind::ChorusRepeated:
        return message("sarki_aktar_not_nakarat", {note.detail});
    case SongNote::Kind::ReplacedEarlier:
        return message("sarki_aktar_not_duzeltme", {note.detail});
    case SongNote::Kind::WouldReplaceEarlier:
        return message("sarki_aktar_not_duzeltme_deneme", {note.detail});
    case SongNote::Kind::SameTitleOtherSource:
        return message("sarki_aktar_not_ayni_baslik", {note.detail});
    case SongNote::Kind::ChorusSungAtMarks:
        return message("sarki_aktar_not_nakarat_isaret", {note.detail});
    case SongNote::Kind::ChorusMarkWithoutChorus:
        return message("sarki_aktar_not_nakarat_yok", {note.detail, QString::number(note.line)});
    case SongNote::Kind::OtherLanguagesDropped:
        return message("sarki_aktar_not_diger_diller", {note.detail});
    case SongNote::Kind::LanguageWithoutText:
        return message("sarki_aktar_not_dil_bos", {note.detail, QString::number(note.line)});
    }
    // Each kind returns above; this only gives the function a value for a number outside the
    // enumeration.
    return {};
}

// A deck's songs and the slides it passed over, in slide order.
void add_deck_notes(const SongFileResult& result, const TextMap& texts, ImportEntry& entry)
{
    // Merges two lists, each of which must already be sorted by first slide. Songs starting at
    // slides 2 and 8 and a passed slide 5 come out as 2, 5, 8. With both lists empty nothing is
    // added, so the caller need not ask whether the file is a deck.
    auto song = result.deckSongs.cbegin();
    auto passed = result.passedSlides.cbegin();
    while (song != result.deckSongs.cend() || passed != result.passedSlides.cend()) {
        // The end of passed is tested first, so it is not dereferenced there; the loop's condition
        // then guarantees that a song is left. When both start at the same slide the song goes
        // first.
        if (passed == result.passedSlides.cend() ||
            (song != result.deckSongs.cend() && song->firstSlide <= passed->firstSlide)) {
            entry.notes << message(
                "sarki_aktar_not_sunu_ilahi",
                {slides_name(song->firstSlide, song->lastSlide, texts), song->title});
            ++song;
        } else {
            // The reason is a message of its own and must be rendered before it can be an
            // argument.
            entry.notes << message("sarki_aktar_not_sunu_atlandi",
                                   {slides_name(passed->firstSlide, passed->lastSlide, texts),
                                    render_message(passed->reason, texts)});
            ++passed;
        }
    }
}

} // namespace

ImportProblem song_file_problem(const SongFileResult& result)
{
    // The middle field, the place within the source, stays empty.
    return {result.path, {}, problem_message(result)};
}

ImportEntry song_file_entry(const SongFileResult& result, const TextMap& texts, bool dryRun)
{
    using Status = SongFileResult::Status;
    ImportEntry entry;
    switch (result.status) {
    case Status::Imported:
        // The arguments are positional: the written and the dry-run text must both number their
        // placeholders in this order. The marks become one argument, such as "V1 C V2 C".
        entry.line = message(dryRun ? "sarki_aktar_satir_yazilacak" : "sarki_aktar_satir_yazildi",
                             {result.path, format_name(result, texts), encoding_name(result, texts),
                              result.title, QString::number(result.sections),
                              result.marks.join(QLatin1Char(' ')), result.fileName});
        break;
    case Status::Duplicate:
        // Only a match by CCLI number shows that number; any other duplicate gets the shorter
        // line.
        if (result.problem == SongFileResult::Problem::SameCcli)
            entry.line = message("sarki_aktar_satir_ayni_ccli",
                                 {result.path, result.title, result.ccli, result.fileName});
        else
            entry.line =
                message("sarki_aktar_satir_ayni", {result.path, result.title, result.fileName});
        break;
    // The line carries only the counts of slides and songs; the songs themselves follow as notes
    // from add_deck_notes().
    case Status::DeckRead:
        entry.line = message("sarki_aktar_satir_sunu", {result.path, format_name(result, texts),
                                                        QString::number(result.deckSlides),
                                                        QString::number(result.deckSongs.size())});
        break;
    case Status::Failed:
    case Status::Skipped: {
        // Built through song_file_problem(), so that the entry and the problem list give the same
        // reason. It is rendered here because it becomes the second argument of the line.
        const ImportProblem problem = song_file_problem(result);
        entry.line = message(result.status == Status::Failed ? "sarki_aktar_satir_hata"
                                                             : "sarki_aktar_satir_atlandi",
                             {problem.source, render_message(problem.message, texts)});
        break;
    }
    }
    // The reader's notes keep their order and stand before the slide notes.
    for (const SongNote& note : result.notes)
        entry.notes << note_message(note);
    add_deck_notes(result, texts, entry);
    return entry;
}

QStringList song_file_report_lines(const SongFileResult& result, const TextMap& texts, bool dryRun)
{
    return render_entry(song_file_entry(result, texts, dryRun), texts);
}

// The dry run changes the key, not the arguments: 12 imported, 3 duplicates and 1 failed give
// "12", "3", "1" either way.
ImportMessage song_import_summary(const SongImportSummary& summary, bool dryRun)
{
    return message(dryRun ? "sarki_aktar_ozet_deneme" : "sarki_aktar_ozet",
                   {QString::number(summary.imported), QString::number(summary.duplicates),
                    QString::number(summary.failed)});
}

QString song_import_summary_line(const SongImportSummary& summary, const TextMap& texts,
                                 bool dryRun)
{
    return render_message(song_import_summary(summary, dryRun), texts);
}
