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
    // "(Am7)" is tested as "Am7". "()" is too short to be stripped and then fails at the root.
    if (word.startsWith(u'(') && word.endsWith(u')') && word.size() > 2)
        word = word.sliced(1, word.size() - 2);
    // Consumes a root letter and its optional accidental from the front of rest; used for the
    // chord and again for its bass note.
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
    // The first match wins, so "maj" and "min" must stand before "m": otherwise "maj7" would lose
    // its "m" and fail on "aj7".
    static const char16_t* const tokens[] = {u"maj", u"min", u"dim", u"aug", u"sus", u"add",
                                             u"m",   u"M",   u"#",   u"b",   u"+",   u"-"};
    // Each pass consumes one digit or one token, so the loop ends. "F#m7/C#" loses "F#", "m" and
    // "7" and stops at "/"; "Amen" loses "A" and "m" and fails on "en".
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
    // The bass must be a bare root: "D/F#" passes, while "C/" and "C/Gm" fail.
    return root(rest) && rest.isEmpty();
}

// Words that stand in chord lines besides chords: bars, dashes, "N.C.",
// repeat counts.
bool is_chord_line_filler(QStringView word)
{
    if (word == u"|" || word == u"/" || word == u"%" || word == u"N.C." || word == u"NC" ||
        word == u"N.C")
        return true;
    // An empty word would pass this test too; is_chord_line() skips empty parts, so none gets
    // here.
    if (std::all_of(word.begin(), word.end(), [](QChar c) { return c == u'-'; }))
        return true;
    QStringView count = word;
    if (count.startsWith(u'(') && count.endsWith(u')') && count.size() > 2)
        count = count.sliced(1, count.size() - 2);
    // "x2" and "(x2)" pass; a lone "x" does not, as at least one digit must follow.
    return count.size() > 1 && count.front() == u'x' &&
           std::all_of(count.begin() + 1, count.end(),
                       [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

bool is_chord_line(const QString& trimmed)
{
    // Fillers alone do not make a chord line, so "- -" stays a lyric. One ordinary word also keeps
    // the line: "Am I" fails on "I".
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
    // Only the first colon separates name and value: "-- Title: A: B" gives {"title", "A: B"}.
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
    // The optional words are peeled off from the left: "Song No. 1234" becomes "No. 1234", then
    // "1234".
    for (const QStringView word : {QStringView(u"Song"), QStringView(u"Şarkı")})
        if (rest.startsWith(word, Qt::CaseInsensitive))
            rest = rest.sliced(word.size()).trimmed();
    // "No." must come before "No", or the full stop would be left over and the digit test would
    // fail.
    for (const QStringView word : {QStringView(u"Number"), QStringView(u"Numarası"),
                                   QStringView(u"No."), QStringView(u"No"), QStringView(u"#")})
        if (rest.startsWith(word, Qt::CaseInsensitive)) {
            rest = rest.sliced(word.size()).trimmed();
            break;
        }
    if (rest.startsWith(u':'))
        rest = rest.sliced(1).trimmed();
    // The digit is required so that "CCLI License # 12" does not start the footer: its rest begins
    // with "License".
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
        // Licence lines are skipped first, so that none of them can be taken for the authors.
        if (trimmed.isEmpty() || is_licence_line(trimmed))
            continue;
        if (is_copyright_line(trimmed)) {
            song.copyright = song.copyright.isEmpty() ? trimmed : song.copyright + u' ' + trimmed;
        } else if (song.authors.isEmpty()) {
            // Once a name is stored, later unrecognized lines are ignored. "A | B" gives two
            // authors.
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

// What a credit line gives: a name for the authors, the copyright, or the
// title of the song it was translated from.
struct Credit {
    enum class Kind { Authors, Copyright, OriginalTitle };
    Kind kind;
    QString value;
};

// The words that name what a credit line credits, lower-cased; "original"
// ones name the song's original title.
bool is_credit_word(const QString& word, bool& original)
{
    static const QStringList authors{
        QStringLiteral("söz"),        QStringLiteral("sözler"),
        QStringLiteral("sözleri"),    QStringLiteral("müzik"),
        QStringLiteral("müziği"),     QStringLiteral("beste"),
        QStringLiteral("besteci"),    QStringLiteral("besteleyen"),
        QStringLiteral("çeviri"),     QStringLiteral("çeviren"),
        QStringLiteral("tercüme"),    QStringLiteral("words"),
        QStringLiteral("lyrics"),     QStringLiteral("music"),
        QStringLiteral("composer"),   QStringLiteral("translation"),
        QStringLiteral("translator"), QStringLiteral("translated by"),
    };
    static const QStringList originals{
        QStringLiteral("orijinal"),     QStringLiteral("orijinali"),
        QStringLiteral("orijinal adı"), QStringLiteral("orijinal başlık"),
        QStringLiteral("original"),     QStringLiteral("original title"),
    };
    if (originals.contains(word)) {
        original = true;
        return true;
    }
    return authors.contains(word);
}

// A line that credits the song's makers, as song sheets print them at the
// start or the end: "Söz: ...", "Müzik: ...", "Söz ve Müzik: ...",
// "Words & Music: ...", "Translated by ...", "Orijinal: ...", "© ...".
std::optional<Credit> credit_of(const QString& trimmed)
{
    if (is_copyright_line(trimmed))
        return Credit{Credit::Kind::Copyright, trimmed};
    // Lower-casing "İ" leaves a combining dot after the "i".
    const QString lower = trimmed.toLower().remove(QChar(0x0307));
    if (lower.startsWith(QLatin1String("translated by ")))
        return Credit{Credit::Kind::Authors, trimmed.mid(14).trimmed()};
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    if (colon <= 0 || colon > 32)
        return std::nullopt;
    const QString value = trimmed.mid(colon + 1).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    QString names = lower.left(lower.indexOf(QLatin1Char(':')));
    for (const QString& joint : {QStringLiteral(" ve "), QStringLiteral(" and "),
                                 QStringLiteral("&"), QStringLiteral("/"), QStringLiteral(",")})
        names.replace(joint, QString(QChar(0x1F)));
    bool original = false;
    for (const QString& word : names.split(QChar(0x1F)))
        if (!is_credit_word(collapse_white_space(word), original))
            return std::nullopt;
    return Credit{original ? Credit::Kind::OriginalTitle : Credit::Kind::Authors, value};
}

void take_credit(const Credit& credit, ImportedSong& song)
{
    switch (credit.kind) {
    case Credit::Kind::Copyright:
        song.copyright =
            song.copyright.isEmpty() ? credit.value : song.copyright + u' ' + credit.value;
        return;
    case Credit::Kind::OriginalTitle:
        if (!song.alternativeTitles.contains(credit.value))
            song.alternativeTitles << credit.value;
        return;
    case Credit::Kind::Authors:
        break;
    }
    QString names = credit.value;
    for (const QString& joint :
         {QStringLiteral(" ve "), QStringLiteral(" and "), QStringLiteral("&"), QStringLiteral("/"),
          QStringLiteral(";"), QStringLiteral(",")})
        names.replace(joint, QString(QChar(0x1F)));
    for (const QString& name : names.split(QChar(0x1F))) {
        const QString author = collapse_white_space(name);
        if (!author.isEmpty() && !song.authors.contains(author))
            song.authors << author;
    }
}

// A run of lyric lines before it has its final label. It may have no lines and still carry a mark
// or recalls.
struct Block {
    QString mark; // explicit mark (a section name or the chorus block), or empty
    QStringList lines;
    // Blank lines counted, or at least 2 after a directive that ends a section; the merge joins
    // only at exactly 1.
    int blanksBefore = 0;
    QStringList recallsAfter;  // choruses repeated after this block
    bool doubleSpaced = false; // one line, or single lines merged: set when merging (see below)
};

// A block of credit lines only, standing apart from the lyrics.
bool is_credit_block(const Block& block)
{
    if (!block.mark.isEmpty() || block.lines.isEmpty())
        return false;
    return std::all_of(block.lines.begin(), block.lines.end(),
                       [](const QString& line) { return credit_of(line).has_value(); });
}

// Credits at the start of the song (after its title) or at its end, each
// set apart by a blank line, go into the song's data; a credit-like line
// among lyric lines ("Söz: verdim sana") stays a lyric.
void take_credit_blocks(std::vector<Block>& blocks, QStringList& leadingRecalls, ImportedSong& song)
{
    const auto take = [&song](const Block& block) {
        for (const QString& line : block.lines)
            take_credit(*credit_of(line), song);
    };
    qsizetype first = 0;
    while (first < qsizetype(blocks.size()) && is_credit_block(blocks[size_t(first)])) {
        take(blocks[size_t(first)]);
        leadingRecalls << blocks[size_t(first)].recallsAfter;
        ++first;
    }
    blocks.erase(blocks.begin(), blocks.begin() + first);
    size_t last = blocks.size();
    while (last > 1 && blocks[last - 1].blanksBefore > 0 && is_credit_block(blocks[last - 1]))
        --last;
    for (size_t i = last; i < blocks.size(); ++i) {
        take(blocks[i]);
        blocks[last - 1].recallsAfter << blocks[i].recallsAfter;
    }
    blocks.erase(blocks.begin() + qsizetype(last), blocks.end());
}

// The number a hymnal prints at the start of a stanza's first line ("1.
// Gökteki Baba", "2) ..."): its value, and where its text begins; 0 when the
// line begins with none.
int stanza_number(const QString& line, qsizetype& textStart)
{
    qsizetype at = 0;
    while (at < line.size() && at < 3 && line.at(at) >= QLatin1Char('0') &&
           line.at(at) <= QLatin1Char('9'))
        ++at;
    if (at == 0 || at >= line.size() - 2 ||
        (line.at(at) != QLatin1Char('.') && line.at(at) != QLatin1Char(')')) ||
        line.at(at + 1) != QLatin1Char(' ') || !line.at(at + 2).isLetter())
        return 0;
    textStart = at + 2;
    return line.left(at).toInt();
}

// Stanza numbers 1, 2, 3... in this order at the starts of two or more
// unnamed stanzas are the hymnal's, not the words: they are taken off.
// A single number, or numbers out of order, stay as written.
void remove_stanza_numbers(std::vector<Block>& blocks)
{
    std::vector<std::pair<Block*, qsizetype>> numbered;
    for (Block& block : blocks) {
        if (!block.mark.isEmpty() || block.lines.isEmpty())
            continue;
        qsizetype textStart = 0;
        const int number = stanza_number(block.lines.first(), textStart);
        if (number == 0)
            continue;
        if (number != int(numbered.size()) + 1)
            return;
        numbered.emplace_back(&block, textStart);
    }
    if (numbered.size() < 2)
        return;
    for (auto& [block, textStart] : numbered)
        block->lines.first() = block->lines.first().mid(textStart);
}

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
        if (is_separator_line(trimmed)) {
            blanks = std::max(blanks, 2); // a rule between parts ends a section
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

    take_credit_blocks(blocks, leadingRecalls, song);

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

    remove_stanza_numbers(merged);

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
