/*
 * Turns a parsed song XML tree into an ImportedSong by one pass over the root's direct children,
 * matched by name. Metadata goes through leading_text and white-space collapsing, while the lyrics
 * text keeps its line breaks for read_lyrics. That function cuts the text into labelled blocks,
 * and add_block makes one or more sections of each, cleaning the lines on the way. The verse digit
 * has to be tested and cut off before cleaning, since one raw line can become several or none.
 */
#include "import/song/opensong_reader.h"

#include "import/song/song_text.h"
#include "import/song/song_xml.h"

#include <map>

namespace {

// The text of a child element, up to its own first child (as the song
// library reads its elements).
QString leading_text(const SongXmlElement& element)
{
    QString text;
    for (const SongXmlElement::Child& piece : element.children) {
        // A child with an element index ends the text, so "ab<i>c</i>d" gives "ab".
        if (piece.element >= 0)
            break;
        text += piece.text;
    }
    return text;
}

// One lyric line cleaned of OpenSong's layout marks; "|" and "||" give
// several lines.
QStringList clean_lyric_line(QString line)
{
    line.remove(QLatin1Char('_'));
    QStringList parts;
    // "a || b" splits into "a ", "" and " b"; the empty middle part is dropped, leaving two lines.
    for (const QString& part : line.split(QLatin1Char('|'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty() && !is_separator_line(trimmed))
            parts << trimmed;
    }
    return parts;
}

bool is_numbered(const QString& line)
{
    // isDigit() also accepts digits of other scripts; the bound of 128 keeps only 0 to 9.
    return !line.isEmpty() && line.at(0).isDigit() && line.at(0).unicode() < 128;
}

// The lines of one [X] block, split into numbered verses when its lines
// begin with digits.
void add_block(const QString& label, const QStringList& raw, std::vector<SongSection>& sections)
{
    // Ordered by digit, so sections come out as V1, V2 even when the file has verse 2 first. Lines
    // "1a", "2b", "1c", "2d" under [V] give V1 with a, c and V2 with b, d.
    std::map<int, QStringList> numbered;
    bool anyNumbered = false;
    for (const QString& line : raw)
        anyNumbered = anyNumbered || is_numbered(line);
    if (!anyNumbered) {
        SongSection section{label, {}, {}, {}};
        for (const QString& line : raw)
            section.lines << clean_lyric_line(line);
        sections.push_back(std::move(section));
        return;
    }
    // Creates every verse before any line is added, so that an unnumbered line standing above the
    // first numbered one still reaches them all.
    for (const QString& line : raw)
        if (is_numbered(line))
            numbered[line.at(0).digitValue()];
    for (const QString& line : raw) {
        if (is_numbered(line)) {
            numbered[line.at(0).digitValue()] << clean_lyric_line(line.mid(1));
        } else {
            for (auto& [number, lines] : numbered)
                lines << clean_lyric_line(line);
        }
    }
    for (auto& [number, lines] : numbered)
        sections.push_back({label + QString::number(number), {}, {}, lines});
}

std::vector<SongSection> read_lyrics(const QString& lyrics)
{
    std::vector<SongSection> sections;
    QString label = QStringLiteral("V");
    QStringList block;
    bool inBlock = false;
    for (const QString& line : split_song_lines(lyrics)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // A marked block is kept even without lines, as a section with none; text before the
            // first mark needs at least one line to count.
            if (inBlock || !block.isEmpty())
                add_block(label, block, sections);
            label = trimmed.mid(1, trimmed.size() - 2).trimmed();
            block.clear();
            inBlock = true;
            continue;
        }
        // Tests the untrimmed line: "." or ";" marks a chord or comment only in the first column,
        // and after a space it is lyric text.
        if (trimmed.isEmpty() || line.startsWith(QLatin1Char('.')) ||
            line.startsWith(QLatin1Char(';')))
            continue;
        // A lyric line begins with a space (or a verse digit); the space is
        // layout, not text.
        block << (line.startsWith(QLatin1Char(' ')) ? line.mid(1) : line);
    }
    if (inBlock || !block.isEmpty())
        add_block(label, block, sections);
    return sections;
}

} // namespace

SongReadResult read_opensong(const QString& document)
{
    SongReadResult result;
    SongXmlElement root;
    if (!read_song_xml(document, root, result))
        return result;
    if (root.name != QLatin1String("song") || !root.namespaceUri.isEmpty()) {
        result.error = SongReadError::NotASong;
        result.errorDetail = root.name;
        return result;
    }
    ImportedSong song;
    bool titleSeen = false;
    for (const SongXmlElement& element : root.elements) {
        if (!element.namespaceUri.isEmpty())
            continue;
        const QString value = collapse_white_space(leading_text(element));
        // The first title wins even when it is empty; later ones match no branch.
        if (element.name == QLatin1String("title") && !titleSeen) {
            song.title = value;
            titleSeen = true;
        } else if (element.name == QLatin1String("author") && !value.isEmpty()) {
            song.authors << value;
        } else if (element.name == QLatin1String("copyright")) {
            song.copyright = value;
        } else if (element.name == QLatin1String("ccli")) {
            song.ccli = ccli_digits(value);
        } else if ((element.name == QLatin1String("aka") ||
                    element.name == QLatin1String("alternative_title")) &&
                   !value.isEmpty()) {
            song.alternativeTitles << value;
        } else if (element.name == QLatin1String("hymn_number") && !value.isEmpty()) {
            song.songbooks.push_back({QString(), value});
        } else if (element.name == QLatin1String("songbook")) {
            // Korivel's own song files: one element per hymnal.
            const QString entry = collapse_white_space(element.attribute(QLatin1String("entry")));
            if (!entry.isEmpty())
                song.songbooks.push_back(
                    {collapse_white_space(element.attribute(QLatin1String("name"))), entry});
        } else if (element.name == QLatin1String("presentation")) {
            // The value is already collapsed, so splitting at a single space also covers tabs and
            // line feeds.
            song.order = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else if (element.name == QLatin1String("lyrics") && song.sections.empty()) {
            // A further lyrics element is read only while the earlier ones have given no section.
            song.sections = read_lyrics(leading_text(element));
        }
    }
    result.song = std::move(song);
    return result;
}
