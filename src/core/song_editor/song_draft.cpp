/*
 * Turns a song draft into the content of a song file, and a song file back into a draft.
 * check_song_draft() reports a draft's first problem, sing_draft() reads the lyrics as a plain
 * text song and works out what is sung, song_file_content() joins that result with the draft's
 * credit fields, and song_preview_entry() makes a workspace entry of it. On the way back,
 * song_draft_from_file() sings its own short form of the lyrics through sing_draft() to see
 * whether it still gives the same song. The functions share no state beyond constant tables.
 */
#include "song_editor/song_draft.h"

#include "common/storable_text.h"
#include "import/song/plain_text_song_reader.h"
#include "import/song/song_format.h"
#include "import/song/song_text.h"
#include "import/song/song_xml.h"
#include "import/white_space.h"
#include "library/search_text.h"
#include "library/song_library.h"
#include "library/xml_text_decoder.h"
#include "session/text_entry_check.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace {

using Field = SongDraftProblem::Field;
using Kind = SongDraftProblem::Kind;

// Decides whether a title counts as blank: one made of punctuation only, such as "...", has no
// letter or digit and is refused.
bool has_letter_or_digit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

SongDraftProblem too_long_or_bad(const QString& value, Field field, qsizetype limit)
{
    // size() counts UTF-16 units, which are never fewer than the code points, so the full count is
    // taken only when the units exceed the limit. With a limit of 10, six characters of two units
    // each make 12 units but count as 6 and pass.
    if (value.size() > limit && code_point_count(value) > limit)
        return {field, Kind::TooLong, 0, limit};
    if (const auto bad = find_unstorable_character(value))
        return {field, Kind::BadCharacter, bad->codePoint, 0};
    // Line ends and tabs are white space to a one-line field; any other
    // control character is refused as in the lyrics.
    for (const QChar c : value)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return {field, Kind::BadCharacter, c.unicode(), 0};
    return {};
}

// Takes ASCII digits only, where QChar::isDigit() would also take those of other scripts. The
// check for empty is needed because all_of() is true of an empty range.
bool all_digits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QStringList split_list(const QString& text, const QRegularExpression& separators)
{
    QStringList items;
    for (const QString& part : text.split(separators)) {
        // Each part is cleaned before it is compared, so parts that differ only in what cleaning
        // removes count as one. "A;;A;B" parted at ";" gives A and B: the empty part and the
        // second A are dropped, and the order stays.
        QString item = collapse_white_space(part);
        remove_unstorable_song_characters(item);
        if (!item.isEmpty() && !items.contains(item))
            items << item;
    }
    return items;
}

QString cleaned(const QString& text)
{
    QString value = collapse_white_space(text);
    remove_unstorable_song_characters(value);
    return value;
}

// The heading line that names a section the way section_mark_for_name()
// reads it back; empty for a label it has no name for.
QString heading_of(const QString& label)
{
    // "C2" becomes "Nakarat 2:" and "V3" becomes "3.". A bare "V" gets no heading, nor does a
    // label with anything after its digits, such as "C2a".
    static const QRegularExpression numbered(QStringLiteral("^([VCBPTEIA])([0-9]*)$"));
    const QRegularExpressionMatch match = numbered.match(label);
    if (!match.hasMatch())
        return {};
    const QString kind = match.captured(1);
    const QString number = match.captured(2);
    if (kind == QLatin1String("V"))
        return number.isEmpty() ? QString() : number + QLatin1Char('.');
    static const QMap<QString, QString> names{{QStringLiteral("C"), QStringLiteral("Nakarat")},
                                              {QStringLiteral("B"), QStringLiteral("Köprü")},
                                              {QStringLiteral("P"), QStringLiteral("Pre-Chorus")},
                                              {QStringLiteral("T"), QStringLiteral("Tag")},
                                              {QStringLiteral("E"), QStringLiteral("Ending")},
                                              {QStringLiteral("I"), QStringLiteral("Intro")},
                                              {QStringLiteral("A"), QStringLiteral("Ara")}};
    return names.value(kind) + (number.isEmpty() ? QString() : QLatin1Char(' ') + number) +
           QLatin1Char(':');
}

// The lines the slides show of sung lyrics, in order, a section break as
// an empty entry: what two forms of a song must share to be the same song.
QStringList sung_lines(const QString& lyrics)
{
    QStringList lines;
    for (const QString& line : lyrics.split(QLatin1Char('\n'))) {
        // The section's name is dropped, so two forms that name or number their sections
        // differently can still compare equal. Empty lines are skipped, which leaves an empty
        // entry to mean a section break and nothing else.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            lines << QString();
        else if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// The pointers are borrowed: the sections must stay alive and in place during the call. Blank
// lines within a section are left out, so an empty line in the result only ever parts blocks.
QString sections_text(const std::vector<const SongSection*>& sections)
{
    QStringList blocks;
    for (const SongSection* section : sections) {
        QStringList block;
        const QString heading = heading_of(section->label);
        if (!heading.isEmpty())
            block << heading;
        for (const QString& line : section->lines)
            if (!collapse_white_space(line).isEmpty())
                block << line;
        blocks << block.join(QLatin1Char('\n'));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

} // namespace

// The checks run in a fixed order and the first failure is returned, so a draft with several
// problems reports them one at a time.
SongDraftProblem check_song_draft(const SongDraft& draft)
{
    if (!has_letter_or_digit(draft.title))
        return {Field::Title, Kind::Blank, 0, 0};
    if (const SongDraftProblem problem =
            too_long_or_bad(draft.title, Field::Title, kMaxSongTitleCharacters);
        problem.failed())
        return problem;
    // The length and the characters of these lyrics are settled before sing_draft() has to read
    // them.
    if (draft.lyrics.size() > kMaxSongLyricsCharacters &&
        code_point_count(draft.lyrics) > kMaxSongLyricsCharacters)
        return {Field::Lyrics, Kind::TooLong, 0, kMaxSongLyricsCharacters};
    if (const auto bad = find_unstorable_character(draft.lyrics))
        return {Field::Lyrics, Kind::BadCharacter, bad->codePoint, 0};
    // Blank is judged by what would be sung, not by the text as typed: lyrics that yield no
    // section mark are refused even when they hold characters.
    if (sing_draft(draft).sung.marks.isEmpty())
        return {Field::Lyrics, Kind::Blank, 0, 0};
    if (draft.lyrics2.size() > kMaxSongLyricsCharacters &&
        code_point_count(draft.lyrics2) > kMaxSongLyricsCharacters)
        return {Field::Lyrics2, Kind::TooLong, 0, kMaxSongLyricsCharacters};
    if (const auto bad = find_unstorable_character(draft.lyrics2))
        return {Field::Lyrics2, Kind::BadCharacter, bad->codePoint, 0};
    const QString number = draft.hymnNumber.trimmed();
    // An empty number is allowed; otherwise it runs from 1 to 999999. "007" passes, "000" fails as
    // zero, and "0000012" fails for its seven digits. The length is tested before toInt(), so the
    // conversion cannot overflow.
    if (!number.isEmpty() && (!all_digits(number) || number.size() > 6 || number.toInt() == 0))
        return {Field::HymnNumber, Kind::NotANumber, 0, 0};
    // The rows refer to the draft's own strings, and their order is the order in which problems
    // are reported.
    const struct {
        const QString& value;
        Field field;
    } credits[] = {{draft.authors, Field::Authors},
                   {draft.copyright, Field::Copyright},
                   {draft.ccli, Field::Ccli},
                   {draft.alternativeTitle, Field::AlternativeTitle}};
    for (const auto& credit : credits)
        if (const SongDraftProblem problem =
                too_long_or_bad(credit.value, credit.field, kMaxSongFieldCharacters);
            problem.failed())
            return problem;
    // An entry without usable digits is refused here because song_file_content() stores only what
    // ccli_digits() returns, and would otherwise put the number found in the lyrics in its place.
    const QString ccli = draft.ccli.trimmed();
    if (!ccli.isEmpty() && ccli_digits(ccli).isEmpty())
        return {Field::Ccli, Kind::NotANumber, 0, 0};
    return {};
}

QString song_draft_problem_words(const SongDraftProblem& problem, const TextMap& texts)
{
    static const QMap<Field, QString> fieldKeys{
        {Field::Title, QStringLiteral("ilahi_alan_baslik")},
        {Field::Lyrics, QStringLiteral("ilahi_alan_sozler")},
        {Field::HymnNumber, QStringLiteral("ilahi_alan_numara")},
        {Field::Authors, QStringLiteral("ilahi_alan_yazarlar")},
        {Field::Copyright, QStringLiteral("ilahi_alan_telif")},
        {Field::Ccli, QStringLiteral("ilahi_alan_ccli")},
        {Field::AlternativeTitle, QStringLiteral("ilahi_alan_diger_baslik")},
        {Field::Lyrics2, QStringLiteral("erisim_sarki_ikinci_dil")}};
    const QString field = texts.value(fieldKeys.value(problem.field));
    switch (problem.kind) {
    case Kind::None:
        return {};
    // Only the title has its own words here. Any other field is worded as blank lyrics, the one
    // other case check_song_draft() reports as blank.
    case Kind::Blank:
        return texts.value(problem.field == Field::Title ? QStringLiteral("ilahi_hata_baslik_bos")
                                                         : QStringLiteral("ilahi_hata_sozler_bos"));
    case Kind::TooLong:
        return texts.value(QStringLiteral("ilahi_hata_uzun")).arg(field).arg(problem.limit);
    // Both values go into one arg() call, which fills the places in a single pass, so a place
    // marker inside the first value is not filled by the second.
    case Kind::BadCharacter:
        return texts.value(QStringLiteral("ilahi_hata_karakter"))
            .arg(field, code_point_label(problem.codePoint));
    case Kind::NotANumber:
        return texts.value(QStringLiteral("ilahi_hata_numara")).arg(field);
    }
    return {};
}

SungDraft sing_draft(const SongDraft& draft)
{
    SungDraft result;
    // The title line is given, so the reader never takes the first lyric
    // line for the title.
    SongReadResult read = read_plain_text_song(QStringLiteral("-- Title: -\n") + draft.lyrics);
    if (read.song)
        result.song = std::move(*read.song);
    result.song.title = draft.title;
    // This runs before the second language is added, so it sees only the sections of the first.
    result.repeatedChorus = repeat_chorus_after_verses(result.song);
    if (!draft.lyrics2.trimmed().isEmpty()) {
        SongReadResult second =
            read_plain_text_song(QStringLiteral("-- Title: -\n") + draft.lyrics2);
        // When the second text cannot be read as a song, the result stays a song in one language,
        // without language keys.
        if (second.song) {
            // Two languages by two keys of our own; the file names neither
            // unless it named the second before.
            for (SongSection& section : result.song.sections)
                section.lang = QStringLiteral("1");
            for (SongSection& section : second.song->sections) {
                section.lang = QStringLiteral("2");
                result.song.sections.push_back(std::move(section));
            }
            result.song.language = QStringLiteral("1");
            // The second title is listed under the same key as the second sections, which is what
            // ties it to them.
            result.song.languageTitles.push_back({QStringLiteral("2"), draft.title2});
        }
    }
    result.sung = sing(result.song);
    return result;
}

QString sung_order_line(const QStringList& marks, const TextMap& texts)
{
    // The third group keeps whatever follows the digits, so "V1a" is shown as "1a" and "C2" as the
    // chorus word followed by 2. A bare "V" is shown as 1.
    static const QRegularExpression label(QStringLiteral("^([A-Z])([0-9]*)(.*)$"));
    static const QMap<QString, QString> nameKeys{
        {QStringLiteral("C"), QStringLiteral("ilahi_bolum_nakarat")},
        {QStringLiteral("B"), QStringLiteral("ilahi_bolum_kopru")},
        {QStringLiteral("P"), QStringLiteral("ilahi_bolum_on_nakarat")},
        {QStringLiteral("T"), QStringLiteral("ilahi_bolum_ek")},
        {QStringLiteral("E"), QStringLiteral("ilahi_bolum_son")},
        {QStringLiteral("I"), QStringLiteral("ilahi_bolum_giris")},
        {QStringLiteral("A"), QStringLiteral("ilahi_bolum_ara")}};
    QStringList words;
    for (const QString& mark : marks) {
        const QRegularExpressionMatch match = label.match(mark);
        const QString kind = match.captured(1);
        // A mark of an unknown form or kind is shown as it stands rather than dropped, so the line
        // still has one item for each mark.
        if (!match.hasMatch() || (kind != QLatin1String("V") && !nameKeys.contains(kind))) {
            words << mark;
            continue;
        }
        const QString number = match.captured(2) + match.captured(3);
        if (kind == QLatin1String("V"))
            words << (number.isEmpty() ? QStringLiteral("1") : number);
        else
            words << texts.value(nameKeys.value(kind)) +
                         (number.isEmpty() ? QString() : QLatin1Char(' ') + number);
    }
    return words.join(QStringLiteral(" \u00B7 "));
}

SongFileContent song_file_content(const SongDraft& draft, const SungDraft& sung)
{
    // Names are parted by ";" alone: a single credit often holds commas
    // ("Old Irish, tr. Mary E. Byrne").
    static const QRegularExpression names(QStringLiteral(";"));
    static const QRegularExpression titles(QStringLiteral(";"));
    SongFileContent content;
    content.title = sung.sung.title;
    content.lyrics = sung.sung.lyrics;
    content.authors = split_list(draft.authors, names);
    if (content.authors.isEmpty())
        content.authors = split_list(sung.song.authors.join(QLatin1Char(';')), titles);
    content.copyright = cleaned(draft.copyright);
    if (content.copyright.isEmpty())
        content.copyright = cleaned(sung.song.copyright);
    content.ccli = ccli_digits(draft.ccli);
    if (content.ccli.isEmpty())
        content.ccli = sung.song.ccli;
    for (const QString& title :
         split_list(draft.alternativeTitle.isEmpty() ? sung.song.alternativeTitles.join(u';')
                                                     : draft.alternativeTitle,
                    titles))
        if (title != content.title)
            content.alternativeTitles << title;
    // The draft's own number goes first because song_draft_from_file() reads the first songbook
    // back into these fields. Without a number no entry is made for the hymnal.
    if (const QString number = draft.hymnNumber.trimmed(); !number.isEmpty())
        content.songbooks.push_back({cleaned(draft.hymnalName), number});
    for (const SongbookEntry& book : draft.otherSongbooks)
        content.songbooks.push_back({cleaned(book.name), cleaned(book.entry)});
    content.lyrics2 = sung.sung.lyrics2;
    // The second title and language are written only beside second lyrics that are really sung.
    if (!content.lyrics2.isEmpty()) {
        content.title2 = cleaned(draft.title2);
        content.language2 = cleaned(draft.language2);
    }
    return content;
}

// Follows make_song_entry() in how the second language is taken over, but leaves the credits
// empty.
WorkspaceEntry song_preview_entry(const SongFileContent& content)
{
    WorkspaceEntry entry = make_workspace_entry(EntryKind::Song, content.title, content.lyrics);
    if (!content.lyrics2.trimmed().isEmpty()) {
        entry.title2 = content.title2;
        entry.text2 = content.lyrics2;
    }
    return entry;
}

std::optional<SongDraft> song_draft_from_file(const QByteArray& bytes)
{
    const SongFileRead file = read_song_bytes(bytes);
    // Only a readable song in the OpenSong format becomes a draft; for anything else the caller
    // gets no draft at all.
    if (file.notText || !file.read.song || file.format != SongFormat::OpenSong)
        return std::nullopt;
    const ImportedSong& song = *file.read.song;
    SongDraft draft;
    draft.title = song.title;
    draft.authors = song.authors.join(QStringLiteral("; "));
    draft.copyright = song.copyright;
    draft.ccli = song.ccli;
    draft.alternativeTitle = song.alternativeTitles.join(QStringLiteral("; "));
    // The first songbook fills the fields for one hymnal and the rest are carried along, the
    // reverse of the order song_file_content() writes.
    std::vector<SongbookEntry> books = songbooks_in_song_file(bytes);
    if (!books.empty()) {
        draft.hymnalName = books.front().name;
        draft.hymnNumber = books.front().entry;
        draft.otherSongbooks.assign(books.begin() + 1, books.end());
    }

    // The sections as the file sings them, and as written once each.
    std::vector<const SongSection*> sung;
    std::vector<const SongSection*> once;
    // The key is the label together with the lines: a chorus repeated word for word is kept once,
    // while two sections that share a label but differ in their words both stay.
    std::set<std::pair<QString, QStringList>> seen;
    for (const SongSection& section : song.sections) {
        sung.push_back(&section);
        if (seen.insert({section.label, section.lines}).second)
            once.push_back(&section);
    }
    const QStringList wanted = sung_lines(sing(song).lyrics);
    // The short form is tried first. A file that sings verse 1, chorus, verse 2, chorus shortens
    // to verse 1, chorus, verse 2; if singing that repeats the chorus after verse 2, the lines
    // match and it is kept. Otherwise every section is written out as sung, so that no repeat is
    // lost or added.
    SongDraft compact = draft;
    compact.lyrics = sections_text(once);
    draft.lyrics = sung_lines(sing_draft(compact).sung.lyrics) == wanted ? compact.lyrics
                                                                         : sections_text(sung);
    if (const std::optional<IlahiKaydi> record = parse_song_document(bytes);
        record && !record->lyrics2.trimmed().isEmpty()) {
        // The second lyrics as sung, each section under its name.
        std::vector<SongSection> second;
        // A line such as "[V1]" opens a section labelled V1, and the lines after it are gathered
        // there until the next such line. The two end tests need two different characters, so the
        // length passed to mid() is never negative.
        for (const QString& line : record->lyrics2.split(u'\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
                second.push_back({trimmed.mid(1, trimmed.size() - 2), {}, {}, {}});
            } else if (!second.empty()) {
                second.back().lines << line;
            }
        }
        // Pointers are taken only now that the list is complete, since a later push_back() could
        // move the sections and leave them dangling. Sections without any text are passed over, so
        // no heading stands alone.
        std::vector<const SongSection*> all;
        for (const SongSection& section : second)
            if (!section.lines.join(QString()).trimmed().isEmpty())
                all.push_back(&section);
        draft.lyrics2 = sections_text(all);
        draft.title2 = record->title2;
        draft.language2 = second_language_in_song_file(bytes);
    }
    return draft;
}

// Yields an empty list both for a file without songbooks and for one that cannot be decoded or
// parsed, so a caller cannot tell these apart.
std::vector<SongbookEntry> songbooks_in_song_file(const QByteArray& bytes)
{
    std::vector<SongbookEntry> books;
    // A plain byte search comes first, so a file without this tag is neither decoded nor parsed.
    if (!bytes.contains("<songbook"))
        return books;
    const std::optional<QString> document = decode_xml_document(bytes);
    if (!document)
        return books;
    SongXmlElement root;
    if (parse_song_xml(*document, root).error != SongReadError::None)
        return books;
    for (const SongXmlElement& element : root.elements) {
        if (element.name != QLatin1String("songbook") || !element.namespaceUri.isEmpty())
            continue;
        books.push_back({collapse_white_space(element.attribute(QLatin1String("name"))),
                         collapse_white_space(element.attribute(QLatin1String("entry")))});
        // Entries past the limit are ignored, and those kept are the first in the file's order.
        if (books.size() == size_t(kMaxSongbookEntries))
            break;
    }
    return books;
}
