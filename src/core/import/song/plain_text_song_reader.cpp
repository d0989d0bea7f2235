#include "import/song/plain_text_song_reader.h"

#include "import/song/song_text.h"
#include "library/hymn_numbers.h"

#include <QHash>

#include <algorithm>

namespace {

// A chord as chord sheets write it: a root A to G, a sharp or flat, then
// quality and extension tokens ("m", "maj7", "sus4", "add9", "b5"...), then
// a bass note after "/", the whole perhaps in parentheses.
bool is_chord(QStringView word)
{
    if (word.startsWith(u'(') && word.endsWith(u')') && word.size() > 2)
        word = word.sliced(1, word.size() - 2);
    const auto root = [](QStringView& rest) {
        if (rest.isEmpty() || rest.front() < u'A' || rest.front() > u'G')
            return false;
        rest = rest.sliced(1);
        if (!rest.isEmpty() && (rest.front() == u'#' || rest.front() == u'b' ||
                                rest.front() == u'\u266F' || rest.front() == u'\u266D'))
            rest = rest.sliced(1);
        return true;
    };
    QStringView rest = word;
    if (!root(rest))
        return false;
    static const char16_t* const tokens[] = {u"maj", u"min", u"dim", u"aug", u"sus", u"add",
                                             u"m",   u"M",   u"#",   u"b",   u"+",   u"-"};
    while (!rest.isEmpty() && rest.front() != u'/') {
        if (rest.front().isDigit() && rest.front().unicode() < 128) {
            rest = rest.sliced(1);
            continue;
        }
        bool matched = false;
        for (const char16_t* token : tokens) {
            const QStringView t(token);
            if (rest.startsWith(t)) {
                rest = rest.sliced(t.size());
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    if (rest.isEmpty())
        return true;
    rest = rest.sliced(1); // the "/" of a bass note
    return root(rest) && rest.isEmpty();
}

// Words that stand in chord lines besides chords: bars, dashes, "N.C.",
// repeat counts.
bool is_chord_line_filler(QStringView word)
{
    if (word == u"|" || word == u"/" || word == u"%" || word == u"N.C." || word == u"NC" ||
        word == u"N.C")
        return true;
    if (std::all_of(word.begin(), word.end(), [](QChar c) { return c == u'-'; }))
        return true;
    QStringView count = word;
    if (count.startsWith(u'(') && count.endsWith(u')') && count.size() > 2)
        count = count.sliced(1, count.size() - 2);
    return count.size() > 1 && count.front() == u'x' &&
           std::all_of(count.begin() + 1, count.end(),
                       [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

bool is_chord_line(const QString& trimmed)
{
    bool anyChord = false;
    for (const QStringView word : QStringView(trimmed).split(u' ', Qt::SkipEmptyParts)) {
        if (is_chord(word))
            anyChord = true;
        else if (!is_chord_line_filler(word))
            return false;
    }
    return anyChord;
}

// "-- Title: X" gives {"title", "X"}; "-- Start of chorus" gives
// {"start of chorus", ""}.
std::optional<std::pair<QString, QString>> directive_of(const QString& trimmed)
{
    if (!trimmed.startsWith(QLatin1String("-- ")))
        return std::nullopt;
    const QString body = trimmed.mid(3).trimmed();
    const qsizetype colon = body.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::pair{collapse_white_space(body).toLower(), QString()};
    return std::pair{collapse_white_space(body.left(colon)).toLower(),
                     collapse_white_space(body.mid(colon + 1))};
}

// "CCLI Song # 1234", "CCLI Song No. 1234", "CCLI # 1234", "CCLI: 1234".
bool is_ccli_song_line(const QString& trimmed)
{
    if (!trimmed.startsWith(QLatin1String("CCLI"), Qt::CaseInsensitive))
        return false;
    QStringView rest = QStringView(trimmed).sliced(4).trimmed();
    for (const QStringView word : {QStringView(u"Song"), QStringView(u"Şarkı")})
        if (rest.startsWith(word, Qt::CaseInsensitive))
            rest = rest.sliced(word.size()).trimmed();
    for (const QStringView word : {QStringView(u"Number"), QStringView(u"Numarası"),
                                   QStringView(u"No."), QStringView(u"No"), QStringView(u"#")})
        if (rest.startsWith(word, Qt::CaseInsensitive)) {
            rest = rest.sliced(word.size()).trimmed();
            break;
        }
    if (rest.startsWith(u':'))
        rest = rest.sliced(1).trimmed();
    return !rest.isEmpty() && rest.front().isDigit() && rest.front().unicode() < 128;
}

bool is_copyright_line(const QString& trimmed)
{
    return trimmed.startsWith(QChar(0xA9)) ||
           trimmed.startsWith(QLatin1String("copyright"), Qt::CaseInsensitive) ||
           trimmed.startsWith(QLatin1String("(c)"), Qt::CaseInsensitive);
}

bool is_licence_line(const QString& trimmed)
{
    return trimmed.contains(QLatin1String("CCLI Licen"), Qt::CaseInsensitive) ||
           trimmed.contains(QLatin1String("SongSelect"), Qt::CaseInsensitive) ||
           trimmed.contains(QLatin1String("ccli.com"), Qt::CaseInsensitive) ||
           trimmed.startsWith(QLatin1String("All rights reserved"), Qt::CaseInsensitive);
}

void read_footer(const QStringList& lines, qsizetype from, ImportedSong& song)
{
    song.ccli = ccli_digits(lines[from]);
    for (qsizetype i = from + 1; i < lines.size(); ++i) {
        const QString trimmed = collapse_white_space(lines[i]);
        if (trimmed.isEmpty() || is_licence_line(trimmed))
            continue;
        if (is_copyright_line(trimmed)) {
            song.copyright = song.copyright.isEmpty() ? trimmed : song.copyright + u' ' + trimmed;
        } else if (song.authors.isEmpty()) {
            for (const QString& name : trimmed.split(QLatin1Char('|'))) {
                const QString author = name.trimmed();
                if (!author.isEmpty())
                    song.authors << author;
            }
        }
    }
}

// The line after a title line "317. Title" shows it to be one: a blank
// line, a section name or a stanza number ("1. Rab..."), or nothing. A
// first line followed straight by more words is the first stanza's.
bool stands_apart(const QStringList& lines, qsizetype next)
{
    if (next >= lines.size())
        return true;
    const QString following = collapse_white_space(lines[next]);
    if (following.isEmpty() || section_mark_for_name(following))
        return true;
    qsizetype digits = 0;
    while (digits < following.size() && following[digits] >= u'0' && following[digits] <= u'9')
        ++digits;
    return digits > 0 && digits < following.size() &&
           (following[digits] == u'.' || following[digits] == u')');
}

// A title line "317. Büyüksün Rab" standing apart: the number goes to the
// song's hymn numbers (a hymnal without a name), the title keeps the rest.
void take_hymn_number(ImportedSong& song, const QStringList& lines, qsizetype titleLine)
{
    const std::optional<NumberedTitle> numbered = numbered_title(song.title);
    if (!numbered || !stands_apart(lines, titleLine + 1))
        return;
    song.title = numbered->title;
    song.songbooks.push_back({QString(), numbered->number});
}

struct Block {
    QString mark; // explicit mark (a section name or the chorus block), or empty
    QStringList lines;
    int blanksBefore = 0;
    QStringList recallsAfter;  // choruses repeated after this block
    bool doubleSpaced = false; // one line, or single lines merged: set when merging (see below)
};

} // namespace

SongReadResult read_plain_text_song(const QString& text)
{
    SongReadResult result;
    ImportedSong song;
    QStringList lines = split_song_lines(text);

    // The footer first, so that none of it is taken for lyrics.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (is_ccli_song_line(collapse_white_space(lines[i]))) {
            read_footer(lines, i, song);
            lines = lines.first(i);
            break;
        }
    }
    while (!lines.isEmpty() && collapse_white_space(lines.last()).isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && is_copyright_line(collapse_white_space(lines.last())) &&
           song.copyright.isEmpty()) {
        song.copyright = collapse_white_space(lines.takeLast());
    }

    std::vector<Block> blocks;
    QStringList leadingRecalls;
    int blanks = 0;
    bool titleFound = false;
    bool inChorus = false;
    const auto start_block = [&](const QString& mark) {
        Block& block = blocks.emplace_back();
        block.mark = mark;
        block.blanksBefore = blanks;
        blanks = 0;
    };
    for (const QString& raw : std::as_const(lines)) {
        const QString trimmed = collapse_white_space(raw);
        if (const auto directive = directive_of(trimmed)) {
            const auto& [name, value] = *directive;
            if (name == QLatin1String("title") && !titleFound) {
                song.title = value;
                titleFound = true;
            } else if (name == QLatin1String("subtitle") && !value.isEmpty()) {
                song.alternativeTitles << value;
            } else if (name == QLatin1String("start of chorus")) {
                start_block(QStringLiteral("C"));
                inChorus = true;
            } else if (name == QLatin1String("end of chorus")) {
                inChorus = false;
                blanks = 2; // the next line starts a new section
            } else if (name == QLatin1String("chorus")) {
                (blocks.empty() ? leadingRecalls : blocks.back().recallsAfter)
                    << QStringLiteral("C");
                blanks = 2;
            } else {
                blanks = std::max(blanks, 2); // new page, column break...: a section ends
            }
            continue;
        }
        if (trimmed.isEmpty()) {
            ++blanks;
            continue;
        }
        // A text that begins with a section name ("1.") has no title line;
        // the song is then named by its first lyric line.
        if (!titleFound && !section_mark_for_name(trimmed)) {
            song.title = trimmed;
            titleFound = true;
            take_hymn_number(song, lines, &raw - lines.constData());
            blanks = 2;
            continue;
        }
        if (const std::optional<QString> mark = section_mark_for_name(trimmed)) {
            titleFound = true;
            start_block(*mark);
            inChorus = false;
            continue;
        }
        if (is_chord_line(trimmed))
            continue;
        const bool startsNew = blocks.empty() || (blanks > 0 && !blocks.back().lines.isEmpty() &&
                                                  !(inChorus && blanks < 2));
        if (startsNew)
            blocks.emplace_back().blanksBefore = blanks;
        blocks.back().lines << trimmed;
        blanks = 0;
    }

    // Double-spaced text: runs of one-line blocks, one blank line apart,
    // are one section.
    std::vector<Block> merged;
    for (Block& block : blocks) {
        const bool single = block.lines.size() == 1;
        if (!merged.empty() && single && block.mark.isEmpty() && block.blanksBefore == 1 &&
            merged.back().doubleSpaced && merged.back().recallsAfter.isEmpty()) {
            merged.back().lines << block.lines;
            merged.back().recallsAfter = block.recallsAfter;
            continue;
        }
        block.doubleSpaced = single;
        merged.push_back(std::move(block));
    }

    song.order = leadingRecalls;
    QHash<QString, int> sectionOf;  // label -> index into song.sections
    QHash<QString, int> lastNumber; // label -> the last number given to a copy of it
    int verses = 0;
    const auto free_mark = [&](const QString& base, int& number) {
        QString mark;
        do
            mark = base + QString::number(++number);
        while (sectionOf.contains(mark));
        return mark;
    };
    for (Block& block : merged) {
        if (block.lines.isEmpty()) {
            song.order << block.recallsAfter;
            continue;
        }
        QString mark = block.mark;
        bool repeat = false;
        if (mark.isEmpty()) {
            mark = free_mark(QStringLiteral("V"), verses);
        } else if (const auto same = sectionOf.constFind(mark); same != sectionOf.cend()) {
            // The same name with the same words is that section sung again;
            // with other words it is a section of its own.
            repeat = song.sections[size_t(*same)].lines == block.lines;
            if (!repeat) {
                int& number = lastNumber[mark];
                number = std::max(number, 1);
                mark = free_mark(mark + QLatin1Char('.'), number);
            }
        }
        if (!repeat) {
            sectionOf.insert(mark, int(song.sections.size()));
            song.sections.push_back({mark, {}, {}, block.lines});
        }
        song.order << mark << block.recallsAfter;
    }
    result.song = std::move(song);
    return result;
}
