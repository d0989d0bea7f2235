/*
 * Turns an imported song into one lyrics text with a bracketed mark line above each section.
 * sing() first reduces the sections to one per label where variants exist, then resolves the
 * song's order to indexes into that reduced list, and writes the text from those indexes. What was
 * dropped, not found or changed on the way is collected as notes.
 */
#include "import/song_order.h"

#include "import/song_text.h"

#include <set>

namespace {

// One tagged section is enough: every section with that label then competes for a single place.
// Labels without a tagged section keep all their duplicates.
bool has_variants(const std::vector<SongSection>& sections, const QString& label)
{
    for (const SongSection& section : sections)
        if (section.label.compare(label, Qt::CaseInsensitive) == 0 &&
            (!section.lang.isEmpty() || !section.transliteration.isEmpty()))
            return true;
    return false;
}

// How well a language variant fits the song: lower is better.
int variant_rank(const SongSection& section, const QString& language)
{
    // Tested first, so a transliteration ranks last even in the song's own language. For a song in
    // "en": "en" gives 0, untagged 1, "de" 2, transliterated 3.
    if (!section.transliteration.isEmpty())
        return 3;
    if (!language.isEmpty() && section.lang == language)
        return 0;
    if (section.lang.isEmpty())
        return 1;
    return 2;
}

// The sections to sing from, one per label where a label has language
// variants, in file order; empty ones left out.
std::vector<SongSection> chosen_sections(const ImportedSong& song, std::vector<SongNote>& notes)
{
    std::vector<SongSection> chosen;
    std::set<QString> decided;
    for (size_t i = 0; i < song.sections.size(); ++i) {
        const SongSection& section = song.sections[i];
        const QString key = section.label.toUpper();
        if (has_variants(song.sections, section.label)) {
            if (decided.count(key))
                continue;
            // Decided before the check for emptiness: if the best variant is empty, the label is
            // dropped and no other variant takes its place.
            decided.insert(key);
            const SongSection* best = &section;
            for (size_t j = i + 1; j < song.sections.size(); ++j) {
                const SongSection& other = song.sections[j];
                // Strictly lower, so the earlier section wins a tie.
                if (other.label.toUpper() == key &&
                    variant_rank(other, song.language) < variant_rank(*best, song.language))
                    best = &other;
            }
            chosen.push_back(*best);
        } else {
            chosen.push_back(section);
        }
        bool empty = true;
        for (const QString& line : chosen.back().lines)
            empty = empty && line.trimmed().isEmpty();
        if (empty) {
            notes.push_back({SongNote::Kind::EmptySectionDropped, chosen.back().label, 0});
            chosen.pop_back();
        }
    }
    return chosen;
}

// Returns the first match or -1, ignoring case. An exact label wins; then "V" also finds "V1", and
// "C1" finds "C". "V11" does not fall back to "V1", as a digit stands before its last 1.
int find_section(const std::vector<SongSection>& sections, const QString& name)
{
    const auto find = [&](const QString& label) {
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].label.compare(label, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    int found = find(name);
    if (found < 0 && !name.isEmpty() && !name.back().isDigit())
        found = find(name + QLatin1Char('1'));
    if (found < 0 && name.size() > 1 && name.endsWith(QLatin1Char('1')) &&
        !name.at(name.size() - 2).isDigit())
        found = find(name.chopped(1));
    return found;
}

// A "]" inside the label becomes ")", so the only "]" is the closing one: "Verse [2]" gives
// "[Verse [2)]".
QString mark_line(const QString& label)
{
    QString mark = label;
    mark.replace(QLatin1Char(']'), QLatin1Char(')'));
    return QLatin1Char('[') + mark + QLatin1Char(']');
}

} // namespace

int remove_unstorable_characters(QString& text)
{
    int removed = 0;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A valid surrogate pair is kept whole and skips the test below, which drops lone halves.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out += text.at(i);
            out += text.at(++i);
            continue;
        }
        const bool allowed = (c >= 0x20 && !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF) ||
                             c == '\t' || c == '\n';
        if (allowed)
            out += QChar(c);
        else
            ++removed;
    }
    if (removed)
        text = std::move(out);
    return removed;
}

SungSong sing(const ImportedSong& song)
{
    SungSong sung;
    const std::vector<SongSection> sections = chosen_sections(song, sung.notes);

    std::vector<int> sequence;
    std::set<int> named;
    int entries = 0;
    for (const QString& name : song.order) {
        // Names that match nothing count towards the limit too.
        if (++entries > kMaxOrderEntries) {
            sung.notes.push_back({SongNote::Kind::OrderTooLong, QString::number(kMaxOrderEntries), 0});
            break;
        }
        const int found = find_section(sections, name);
        if (found < 0) {
            sung.notes.push_back({SongNote::Kind::OrderNamesMissingSection, name, 0});
            continue;
        }
        sequence.push_back(found);
        named.insert(found);
    }
    // Also reached when the order has names but none matched; the sections are then sung in file
    // order.
    if (sequence.empty()) {
        for (size_t i = 0; i < sections.size(); ++i)
            sequence.push_back(int(i));
    } else {
        for (size_t i = 0; i < sections.size(); ++i)
            if (!named.count(int(i)))
                sung.notes.push_back({SongNote::Kind::SectionNotInOrder, sections[i].label, 0});
    }

    std::set<QString> hidden;
    int removed = 0;
    QString lyrics;
    for (const int index : sequence) {
        const SongSection& section = sections[size_t(index)];
        if (!lyrics.isEmpty())
            lyrics += QLatin1String("\n\n");
        lyrics += mark_line(section.label);
        for (QString line : section.lines) {
            removed += remove_unstorable_characters(line);
            const QString trimmed = line.trimmed();
            // Must come before the test for a leading dot: "...and" becomes "…and", which no
            // longer starts with one and needs no note.
            if (trimmed.startsWith(QLatin1String("..."))) {
                line = QChar(0x2026) + trimmed.mid(3);
            } else if ((trimmed.startsWith(QLatin1Char('.')) ||
                        trimmed.startsWith(QLatin1Char('['))) &&
                       hidden.insert(trimmed).second) {
                sung.notes.push_back({SongNote::Kind::LineHiddenOnSlides, trimmed, 0});
            }
            lyrics += QLatin1Char('\n');
            lyrics += line;
        }
        // Checked after each section, so a long order of repeats stops soon after passing the
        // limit. The result then carries the notes and earlier marks, but no lyrics or title.
        if (lyrics.size() > kMaxSungLyricsChars) {
            sung.tooLong = true;
            return sung;
        }
        sung.marks << section.label;
    }
    // Counts distinct sections, while marks holds one per time sung: V1, C, V1 gives 2 sections
    // and 3 marks.
    sung.sectionCount = int(std::set<int>(sequence.begin(), sequence.end()).size());
    sung.lyrics = std::move(lyrics);

    sung.title = song.title;
    removed += remove_unstorable_characters(sung.title);
    sung.title = collapse_white_space(sung.title);
    // Without a title, the first sung line that is not blank after cleaning becomes the title. Its
    // removed characters are not added again, as the lyrics loop has counted them.
    for (const int index : sequence) {
        for (QString line : sections[size_t(index)].lines) {
            if (!sung.title.isEmpty())
                break;
            remove_unstorable_characters(line);
            sung.title = collapse_white_space(line);
        }
    }
    if (removed)
        sung.notes.push_back({SongNote::Kind::ControlCharactersRemoved, QString::number(removed), 0});
    return sung;
}
