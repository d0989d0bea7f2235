#include "import/song/song_order.h"

#include "common/storable_text.h"

#include "import/song/song_text.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// How well a language variant fits the song: lower is better.
int variant_rank(const SongSection& section, const QString& language)
{
    // Tested before the language, so a transliteration in the song's own language still ranks
    // last.
    if (!section.transliteration.isEmpty())
        return 3;
    if (!language.isEmpty() && section.lang == language)
        return 0;
    if (section.lang.isEmpty())
        return 1;
    return 2;
}

QString primary_subtag(const QString& lang)
{
    const qsizetype dash = lang.indexOf(QLatin1Char('-'));
    return (dash < 0 ? lang : lang.left(dash)).trimmed().toLower();
}

// The sections to sing from, one per label where a label has language
// variants, in file order; empty ones left out. With secondPrimary (the
// primary subtag of the second language kept), the second lyrics sing that
// language's variants: a label with another variant sings one of those, and
// a label only that language has keeps its place without lines, so the two
// lyrics pair section by section.
std::vector<SongSection> chosen_sections(const ImportedSong& song, const QString& secondPrimary,
                                         std::vector<SongNote>& notes)
{
    const auto inSecond = [&](const SongSection& section) {
        return !secondPrimary.isEmpty() && section.transliteration.isEmpty() &&
               primary_subtag(section.lang) == secondPrimary;
    };
    // Labels that have language variants, and those with a variant not in
    // the second language.
    QSet<QString> varied;
    QSet<QString> notOnlySecond;
    for (const SongSection& section : song.sections)
        if (!section.lang.isEmpty() || !section.transliteration.isEmpty())
            varied.insert(section.label.toUpper());
    for (const SongSection& section : song.sections)
        if (!inSecond(section))
            notOnlySecond.insert(section.label.toUpper());
    // The best variant of each varied label: the first of the best rank.
    QHash<QString, size_t> best;
    for (size_t i = 0; i < song.sections.size(); ++i) {
        const SongSection& section = song.sections[i];
        const QString key = section.label.toUpper();
        if (!varied.contains(key) || (inSecond(section) && notOnlySecond.contains(key)))
            continue;
        const auto it = best.find(key);
        if (it == best.end())
            best.insert(key, i);
        else if (variant_rank(section, song.language) <
                 variant_rank(song.sections[*it], song.language))
            *it = i;
    }
    std::vector<SongSection> chosen;
    QSet<QString> decided;
    for (size_t i = 0; i < song.sections.size(); ++i) {
        const QString key = song.sections[i].label.toUpper();
        if (const auto it = best.constFind(key); it != best.cend()) {
            if (decided.contains(key))
                continue;
            decided.insert(key);
            chosen.push_back(song.sections[*it]);
        } else {
            chosen.push_back(song.sections[i]);
        }
        bool empty = true;
        for (const QString& line : chosen.back().lines)
            empty = empty && line.trimmed().isEmpty();
        if (empty) {
            notes.push_back({SongNote::Kind::EmptySectionDropped, chosen.back().label, 0});
            chosen.pop_back();
        } else if (!notOnlySecond.contains(key)) {
            chosen.back().lines.clear(); // sung in the second lyrics alone
        }
    }
    return chosen;
}

bool any_lyric_line(const std::vector<SongSection>& sections)
{
    for (const SongSection& section : sections)
        for (const QString& line : section.lines)
            if (!line.trimmed().isEmpty())
                return true;
    return false;
}

// Sections by label, upper-cased; the first of each label.
QHash<QString, int> sections_by_label(const std::vector<SongSection>& sections)
{
    QHash<QString, int> byLabel;
    for (size_t i = 0; i < sections.size(); ++i) {
        const QString key = sections[i].label.toUpper();
        if (!byLabel.contains(key))
            byLabel.insert(key, int(i));
    }
    return byLabel;
}

int find_section(const QHash<QString, int>& byLabel, const QString& name)
{
    const QString key = name.toUpper();
    int found = byLabel.value(key, -1);
    // An exact match comes first, then an added "1", then a removed one. The digit tests keep
    // numbers whole: "V1" may fall back to "V", but "V11" never becomes "V1", and "V1" is never
    // tried as "V11".
    if (found < 0 && !key.isEmpty() && !key.back().isDigit())
        found = byLabel.value(key + QLatin1Char('1'), -1);
    if (found < 0 && key.size() > 1 && key.endsWith(QLatin1Char('1')) &&
        !key.at(key.size() - 2).isDigit())
        found = byLabel.value(key.chopped(1), -1);
    return found;
}

// The mark line of a section: its label on one line, in brackets, with
// nothing in it that could end the bracket or the line early.
QString mark_line(const QString& label)
{
    QString mark = label;
    remove_unstorable_song_characters(mark);
    mark = collapse_white_space(mark);
    // A label "V1 [alt]" gives "[V1 [alt)]", so the only closing bracket is the last character.
    mark.replace(QLatin1Char(']'), QLatin1Char(')'));
    return QLatin1Char('[') + mark + QLatin1Char(']');
}

// "V", "V1", "V12" (not "V2.2", a second section under one name).
bool is_label_of(const QString& label, QLatin1Char kind)
{
    if (label.isEmpty() || label.front() != kind)
        return false;
    // all_of() is true for an empty range, which is what accepts a bare "V". The letter must match
    // in case, unlike in find_section().
    return std::all_of(label.begin() + 1, label.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The section languages in file order, each once (by primary subtag).
QStringList section_languages(const ImportedSong& song)
{
    QStringList languages;
    QStringList primaries;
    for (const SongSection& section : song.sections) {
        if (!section.transliteration.isEmpty() || section.lang.trimmed().isEmpty())
            continue;
        const QString primary = primary_subtag(section.lang);
        if (!primaries.contains(primary)) {
            primaries << primary;
            languages << section.lang.trimmed();
        }
    }
    return languages;
}

// A section's line as the lyrics keep it ("..." becomes "…").
QString sung_line(QString line, int& removed)
{
    removed += remove_unstorable_song_characters(line);
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1String("...")))
        line = QChar(0x2026) + trimmed.mid(3);
    return line;
}

// The two languages a song is sung in (see sing()); second is empty for a
// song in one.
struct LanguagePair {
    QString first;
    QString second;
    QStringList others; // further languages, not kept
};

LanguagePair language_pair(const ImportedSong& song)
{
    const QStringList languages = section_languages(song);
    if (languages.size() < 2)
        return {};
    qsizetype first = 0;
    for (qsizetype i = 0; i < languages.size(); ++i)
        if (!song.language.isEmpty() && languages[i] == song.language)
            first = i;
    LanguagePair pair{languages[first], languages[first == 0 ? 1 : 0], {}};
    for (qsizetype i = 0; i < languages.size(); ++i)
        if (i != first && languages[i] != pair.second)
            pair.others << languages[i];
    return pair;
}

// A title as the song file keeps it; empty when it has no letter or digit
// ("///", ".." name nothing).
QString stored_title(QString title, int& removed)
{
    removed += remove_unstorable_song_characters(title);
    title = collapse_white_space(title);
    if (std::none_of(title.begin(), title.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        title.clear();
    return title;
}

// The file's title in the language of primary subtag primary, if any.
std::optional<QString> title_in(const ImportedSong& song, const QString& primary)
{
    for (const LanguageTitle& title : song.languageTitles)
        if (primary_subtag(title.lang) == primary)
            return title.title;
    return std::nullopt;
}

// The second language's lyrics and title, following the sung marks; the
// title then the first language's, where the file gives one (titleRemoved
// then counts what was removed from it).
void sing_second_language(const ImportedSong& song, const LanguagePair& pair, SungSong& sung,
                          int& removed, int& titleRemoved)
{
    if (pair.second.isEmpty())
        return;
    const QString& second = pair.second;
    if (!pair.others.isEmpty())
        sung.notes.push_back(
            {SongNote::Kind::OtherLanguagesDropped, pair.others.join(QLatin1String(", ")), 0});
    const QString secondPrimary = primary_subtag(second);

    QHash<QString, const SongSection*> byLabel;
    for (const SongSection& section : song.sections)
        if (section.transliteration.isEmpty() && primary_subtag(section.lang) == secondPrimary &&
            !byLabel.contains(section.label.toUpper()))
            byLabel.insert(section.label.toUpper(), &section);
    QString lyrics;
    bool anyLine = false;
    for (const QString& label : sung.marks) {
        if (!lyrics.isEmpty())
            lyrics += QLatin1String("\n\n");
        lyrics += mark_line(label);
        if (const SongSection* section = byLabel.value(label.toUpper())) {
            for (const QString& line : section->lines) {
                lyrics += QLatin1Char('\n');
                lyrics += sung_line(line, removed);
                anyLine = anyLine || !line.trimmed().isEmpty();
            }
        }
        if (lyrics.size() + sung.lyrics.size() > kMaxSungLyricsChars) {
            sung.tooLong = true;
            sung.lyrics.clear();
            return;
        }
    }
    if (!anyLine)
        return;
    sung.language2 = second;
    sung.lyrics2 = std::move(lyrics);
    if (const std::optional<QString> title = title_in(song, secondPrimary)) {
        QString text = *title;
        removed += remove_unstorable_song_characters(text);
        sung.title2 = collapse_white_space(text);
    }
    if (const std::optional<QString> title = title_in(song, primary_subtag(pair.first))) {
        int firstRemoved = 0;
        if (QString text = stored_title(*title, firstRemoved); !text.isEmpty()) {
            sung.title = std::move(text);
            titleRemoved = firstRemoved;
        }
    }
}

} // namespace

QString repeat_chorus_after_verses(ImportedSong& song)
{
    const QLatin1Char verse('V');
    const QLatin1Char chorus('C');
    QString chorusLabel;
    for (const SongSection& section : song.sections) {
        if (!is_label_of(section.label, chorus))
            continue;
        if (!chorusLabel.isEmpty() && chorusLabel != section.label)
            return {}; // two chorus sections: which one follows which verse is unknown
        chorusLabel = section.label;
    }
    QStringList order = song.order;
    if (order.isEmpty()) {
        // No order given: the sections as the file holds them, each label
        // once (OpenLyrics gives one section per language) and only those
        // with words, as they will be sung.
        for (const SongSection& section : song.sections) {
            const bool words =
                std::any_of(section.lines.begin(), section.lines.end(),
                            [](const QString& line) { return !line.trimmed().isEmpty(); });
            if (words && !order.contains(section.label, Qt::CaseInsensitive))
                order << section.label;
        }
    }
    if (chorusLabel.isEmpty() || order.size() < 3 || !is_label_of(order[0], verse) ||
        order[1] != chorusLabel || order.count(chorusLabel) != 1)
        return {};
    QStringList sung{order[0], order[1]};
    bool laterVerse = false;
    for (qsizetype i = 2; i < order.size(); ++i) {
        sung << order[i];
        if (is_label_of(order[i], verse)) {
            sung << chorusLabel;
            laterVerse = true;
        }
    }
    if (!laterVerse)
        return {};
    song.order = sung;
    return chorusLabel;
}

int remove_unstorable_song_characters(QString& text)
{
    // Broken pairs go first, so that removing a carriage return between the
    // halves of one never joins them.
    const int removed = remove_unstorable_characters(text);
    const qsizetype before = text.size();
    text.remove(QLatin1Char('\r'));
    return removed + int(before - text.size());
}

SungSong sing(const ImportedSong& song)
{
    SungSong sung;
    const LanguagePair pair = language_pair(song);
    std::vector<SongSection> sections =
        chosen_sections(song, primary_subtag(pair.second), sung.notes);
    if (!pair.second.isEmpty() && !any_lyric_line(sections)) {
        // Only the second language has words: it is sung in the first lyrics too.
        sung.notes.clear();
        sections = chosen_sections(song, QString(), sung.notes);
    }

    std::vector<int> sequence;
    std::set<int> named;
    const QHash<QString, int> byLabel = sections_by_label(sections);
    std::set<QString> missing;
    for (const QString& name : song.order) {
        const int found = find_section(byLabel, name);
        if (found < 0) {
            if (missing.insert(name).second)
                sung.notes.push_back({SongNote::Kind::OrderNamesMissingSection, name, 0});
            continue;
        }
        sequence.push_back(found);
        named.insert(found);
    }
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
            removed += remove_unstorable_song_characters(line);
            const QString trimmed = line.trimmed();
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
        if (lyrics.size() > kMaxSungLyricsChars) {
            sung.tooLong = true;
            return sung;
        }
        sung.marks << section.label;
    }
    sung.sectionCount = int(std::set<int>(sequence.begin(), sequence.end()).size());
    sung.lyrics = std::move(lyrics);

    int titleRemoved = 0;
    sung.title = stored_title(song.title, titleRemoved);
    for (const int index : sequence) {
        for (QString line : sections[size_t(index)].lines) {
            if (!sung.title.isEmpty())
                break;
            remove_unstorable_song_characters(line);
            sung.title = collapse_white_space(line);
        }
    }
    sing_second_language(song, pair, sung, removed, titleRemoved);
    removed += titleRemoved;
    if (sung.tooLong)
        return sung;
    if (removed)
        sung.notes.push_back(
            {SongNote::Kind::ControlCharactersRemoved, QString::number(removed), 0});
    if (sung.notes.size() > kMaxSongNotes)
        sung.notes.resize(kMaxSongNotes);
    return sung;
}
