/*
 * Splits a text at its language mark lines, has the caller's read function read each part as a
 * song of its own, and joins the results into one song. language_mark() recognises the marks, and
 * each Part remembers where it began so that notes can point into the whole text. The first part
 * with a lyric becomes the song; later ones add sections, titles and missing credits.
 */
#include "import/song/song_languages.h"

#include "import/song/song_order.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {

struct Part {
    QString lang;
    int markLine = 0;  // the mark's line (1-based); 0 for the text before any mark
    int firstLine = 1; // the part's first line in the whole text
    QString text;
};

// A read without a song counts as having no lyric, and so do lines of white space alone.
bool has_lyric(const SongReadResult& read)
{
    if (!read.song)
        return false;
    for (const SongSection& section : read.song->sections)
        for (const QString& line : section.lines)
            if (!line.trimmed().isEmpty())
                return true;
    return false;
}

void add_notes(std::vector<SongNote>& to, const std::vector<SongNote>& notes, int firstLine)
{
    for (SongNote note : notes) {
        if (note.line > 0)
            note.line += firstLine - 1;
        to.push_back(std::move(note));
    }
}

// Credits, the CCLI footer and hymn numbers usually close the whole text,
// so they come in the last part: what the song lacks is taken from a later
// part, and authors it does not name yet join it.
void take_credits(ImportedSong& song, ImportedSong&& part)
{
    for (QString& author : part.authors)
        if (!song.authors.contains(author))
            song.authors << std::move(author);
    if (song.copyright.isEmpty())
        song.copyright = std::move(part.copyright);
    if (song.ccli.isEmpty())
        song.ccli = std::move(part.ccli);
    if (song.songbooks.empty())
        song.songbooks = std::move(part.songbooks);
    if (song.alternativeTitles.isEmpty())
        song.alternativeTitles = std::move(part.alternativeTitles);
}

} // namespace

QString language_mark(const QString& line, LanguageMarks marks)
{
    static const QRegularExpression plain(
        QStringLiteral("^\\s*\\[\\s*(?:language|dil)\\s*:\\s*([A-Za-z]{2,3}(?:-[A-Za-z0-9]{1,8})*)"
                       "\\s*\\]\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression chordPro(
        QStringLiteral("^\\s*\\{\\s*meta\\s*:\\s*language\\s*:?\\s*"
                       "([A-Za-z]{2,3}(?:-[A-Za-z0-9]{1,8})*)\\s*\\}\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // A cheap test that spares most lines the regular expression; a line over 64 characters is not
    // taken as a mark.
    if (line.size() > 64 || !line.contains(marks == LanguageMarks::PlainText ? u'[' : u'{'))
        return {};
    const QRegularExpressionMatch match =
        (marks == LanguageMarks::PlainText ? plain : chordPro).match(line);
    // The code is returned in the file's own case: "[Language: EN-us]" gives "EN-us".
    return match.hasMatch() ? match.captured(1) : QString();
}

SongReadResult read_in_languages(const QString& text, LanguageMarks marks,
                                 const std::function<SongReadResult(const QString&)>& read)
{
    std::vector<Part> parts(1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The list starts with the part before any mark, so it holds 17 parts after 16 marks; from
        // then on a mark line is ordinary text.
        const QString lang = parts.size() > kMaxLanguageParts ? QString()
                                                              : language_mark(lines[i], marks);
        if (lang.isEmpty()) {
            parts.back().text += lines[i];
            parts.back().text += QLatin1Char('\n');
            continue;
        }
        parts.push_back({lang, int(i + 1), int(i + 2), {}});
    }
    // No mark: the original text is read, not the copy, which has a line feed added at its end.
    if (parts.size() == 1)
        return read(text);
    const bool leading = !parts.front().text.trimmed().isEmpty();
    if (!leading)
        parts.erase(parts.begin());
    else
        parts.front().lang = QStringLiteral("und");
    // Only one mark with nothing but white space before it leads here, since leading text would
    // make a second part.
    if (parts.size() == 1) {
        SongReadResult result = read(parts.front().text);
        if (result.song)
            result.song->language = parts.front().lang;
        std::vector<SongNote> notes;
        add_notes(notes, result.notes, parts.front().firstLine);
        result.notes = std::move(notes);
        return result;
    }

    SongReadResult result;
    std::vector<SongNote> notes;
    bool first = true;
    for (const Part& part : parts) {
        SongReadResult partRead = read(part.text);
        if (!has_lyric(partRead)) {
            // Until a part has given the song, an error ends the whole reading; after that, such a
            // part is only noted.
            if (first && partRead.error != SongReadError::None)
                return partRead;
            if (notes.size() < kMaxSongNotes)
                notes.push_back({SongNote::Kind::LanguageWithoutText, part.lang, part.markLine});
            continue;
        }
        add_notes(notes, partRead.notes, part.firstLine);
        for (SongSection& section : partRead.song->sections)
            section.lang = part.lang;
        // The first part's title is recorded too, so that title_in() can find either language's
        // title.
        if (!partRead.song->title.isEmpty())
            partRead.song->languageTitles.push_back({part.lang, partRead.song->title});
        if (first) {
            result = std::move(partRead);
            result.song->language = part.lang;
            first = false;
            continue;
        }
        ImportedSong& song = *result.song;
        for (SongSection& section : partRead.song->sections)
            song.sections.push_back(std::move(section));
        for (LanguageTitle& title : partRead.song->languageTitles)
            song.languageTitles.push_back(std::move(title));
        take_credits(song, std::move(*partRead.song));
    }
    // Lets the reader itself decide what a text without lyrics gives.
    if (first) // no part with a lyric
        result = read(QString());
    // Replaces the first part's own notes, which are already in the list with their lines moved.
    result.notes = std::move(notes);
    return result;
}
