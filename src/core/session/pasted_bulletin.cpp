/*
 * Turns pasted text into workspace entries, one line at a time. read_bulletin bounds the text, has
 * non_blank_lines split it and cleaned_line normalise each line, then hands the line to entry_for,
 * which tries numbers, passages and titles in a fixed order and ends at by_title. One TitleSearch
 * is shared by the lines of a call, so the title index is built once at most. A line either adds
 * one entry or goes to notFound, so the two sizes together equal linesTaken. pasted_bulletin_words
 * needs only that result and the text table.
 */
#include "session/pasted_bulletin.h"

#include "library/best_match.h"
#include "library/folding_search.h"

#include <algorithm>

namespace {

// CR LF needs no case of its own: it counts as two line ends with an empty line between them,
// which non_blank_lines drops as blank.
bool is_line_end(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

// The lines of text, blank ones left out, at most `most` (the count of all
// is given through total).
QStringList non_blank_lines(QStringView text, int most, int* total)
{
    QStringList lines;
    int count = 0;
    qsizetype start = 0;
    // Runs one step past the last character, so a last line without a line end is still taken.
    // "a\r\nb" has size 4: i = 1 gives "a", i = 2 an empty line that is skipped, i = 4 gives "b",
    // so the count is 2.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !is_line_end(text[i]))
            continue;
        const QStringView line = text.sliced(start, i - start);
        start = i + 1;
        if (line.trimmed().isEmpty())
            continue;
        // The count goes on after `most` lines are kept, as the caller needs the number of all of
        // them.
        if (count++ < most)
            lines << line.toString();
    }
    if (total)
        *total = count;
    return lines;
}

QString cleaned_line(const QString& line)
{
    QString cleaned = line.simplified();
    static const QStringList bullets = {QStringLiteral("-"),      QStringLiteral("*"),
                                        QStringLiteral("\u2022"), QStringLiteral("\u00B7"),
                                        QStringLiteral("\u2013"), QStringLiteral("\u2014")};
    for (const QString& bullet : bullets) {
        // simplified() has trimmed the end, so a bullet with a space after it has a text behind
        // it: "- x" becomes "x", and a lone "-" stays. One bullet is taken off at most, so "- - x"
        // becomes "- x".
        if (cleaned.size() > 2 && cleaned.startsWith(bullet + u' '))
            return cleaned.sliced(bullet.size() + 1);
    }
    return cleaned;
}

// The first kMaxBulletinLineChars units of a line, without half a pair.
QString cut_line(const QString& line)
{
    // The line must be at least this long, which read_bulletin ensures by calling this for longer
    // lines only.
    QString cut = line.first(kMaxBulletinLineChars);
    if (QChar::isHighSurrogate(cut.back().unicode()))
        cut.chop(1);
    return cut;
}

WorkspaceEntry song_entry(const IlahiKaydi& song)
{
    return make_song_entry(song);
}

// The song titles alone, searched by the song search's two rules; made
// once per list, when a line first needs it.
class TitleSearch final {
public:
    explicit TitleSearch(const std::vector<IlahiKaydi>& songs) : m_songs(songs) {}

    // Gives positions in m_songs: records are added in the order of the songs, and by_title uses
    // the results as song indexes. The limit is the number of songs, so no match is cut off.
    std::vector<std::size_t> find(const QString& title)
    {
        if (!m_made) {
            std::size_t units = 0;
            for (const IlahiKaydi& song : m_songs)
                units += std::size_t(song.title.size());
            m_search.reserve(m_songs.size(), units);
            for (const IlahiKaydi& song : m_songs)
                m_search.addRecord({song.title});
            m_made = true;
        }
        return m_search.find(FoldingSearch::Query(title), m_songs.size());
    }

private:
    // A reference, not a copy: the songs must stay alive and unchanged while this object is used,
    // or the positions found no longer fit them.
    const std::vector<IlahiKaydi>& m_songs;
    FoldingSearch m_search;
    bool m_made = false;
};

std::optional<WorkspaceEntry> by_title(const QString& title, const BulletinSources& sources,
                                       TitleSearch& titleSearch)
{
    const std::vector<std::size_t> found = titleSearch.find(title);
    QStringList titles;
    for (const std::size_t i : found)
        titles << sources.songs[i].title;
    // The choice is a position in titles, which runs parallel to found, so it takes two steps back
    // to the song: with found = {4, 9} and chosen = 1 the song is number 9 of the list.
    const qsizetype chosen = named_song_match(titles, title);
    if (chosen < 0)
        return std::nullopt;
    return song_entry(sources.songs[found[std::size_t(chosen)]]);
}

std::optional<WorkspaceEntry> entry_for(const QString& line, const BulletinSources& sources,
                                        TitleSearch& titleSearch)
{
    if (hymn_number_of(line)) {
        const std::vector<std::size_t> songs = sources.hymnNumbers.find(line);
        if (songs.empty())
            return std::nullopt;
        return song_entry(sources.songs[songs.front()]);
    }
    // A numbered title whose number no song has goes straight to the title search and is not tried
    // as a Bible reference.
    if (const std::optional<NumberedTitle> numbered = numbered_title(line)) {
        const std::vector<std::size_t> songs = sources.hymnNumbers.find(numbered->number);
        if (!songs.empty())
            return song_entry(sources.songs[songs.front()]);
        return by_title(numbered->title, sources, titleSearch);
    }
    const Passage passage = sources.passages.find(line);
    if (passage.status == Passage::Status::Found)
        return make_workspace_entry(EntryKind::Verse, sources.passages.title(passage),
                                    sources.passages.numbered_text(passage));
    if (passage.status != Passage::Status::NotAReference)
        return std::nullopt;
    return by_title(line, sources, titleSearch);
}

} // namespace

bool is_bulletin(QStringView text)
{
    int total = 0;
    // With `most` at 0 no line is copied; only the count is wanted.
    non_blank_lines(text.first(std::min(text.size(), kMaxBulletinChars)), 0, &total);
    return total >= 2;
}

PastedBulletin read_bulletin(QStringView text, const BulletinSources& sources)
{
    PastedBulletin bulletin;
    QStringView read = text;
    if (read.size() > kMaxBulletinChars) {
        bulletin.textCut = true;
        read = read.first(kMaxBulletinChars);
        if (QChar::isHighSurrogate(read.back().unicode()))
            read.chop(1);
    }
    int total = 0;
    const QStringList lines = non_blank_lines(read, kMaxBulletinLines, &total);
    bulletin.linesTaken = int(lines.size());
    // 250 lines that are not blank give 200 taken and 50 left out. Lines behind the character cut
    // are in neither number.
    bulletin.linesLeftOut = total - bulletin.linesTaken;
    TitleSearch titleSearch(sources.songs);
    for (const QString& raw : lines) {
        const QString line = cleaned_line(raw);
        std::optional<WorkspaceEntry> entry;
        if (line.size() <= kMaxBulletinLineChars)
            entry = entry_for(line, sources, titleSearch);
        if (entry)
            bulletin.entries.push_back(std::move(*entry));
        else if (line.size() <= kMaxBulletinLineChars)
            bulletin.notFound << line;
        else
            bulletin.notFound << cut_line(line) + QStringLiteral("...");
    }
    return bulletin;
}

QString pasted_bulletin_words(const PastedBulletin& bulletin, const TextMap& texts)
{
    const auto say = [&texts](const char* key) { return texts.value(QString::fromLatin1(key)); };
    QStringList words{say("liste_eklendi").arg(bulletin.entries.size()).arg(bulletin.linesTaken)};
    if (!bulletin.notFound.isEmpty()) {
        words << QString() << say("liste_bulunamadi");
        // The smaller of the two sizes keeps first() within the list. With 25 lines not found, 20
        // are named and the next text counts the other 5.
        for (const QString& line : bulletin.notFound.first(
                 std::min<qsizetype>(bulletin.notFound.size(), kMaxNamedBulletinLines)))
            words << QStringLiteral("\u2022 ") + line;
        if (bulletin.notFound.size() > kMaxNamedBulletinLines)
            words << say("liste_daha").arg(bulletin.notFound.size() - kMaxNamedBulletinLines);
    }
    if (bulletin.linesLeftOut > 0)
        words << QString() << say("liste_sinir").arg(kMaxBulletinLines).arg(bulletin.linesLeftOut);
    if (bulletin.textCut)
        words << QString() << say("liste_kesildi").arg(kMaxBulletinChars);
    return words.join(u'\n');
}
