/*
 * Reads the small signs found in song texts: line ends, section names, separator lines and CCLI
 * numbers. The functions share no state and can be called in any order. A section name is first
 * brought to one form (single spaces, lower case, no colon or brackets), then read either as a
 * number with an optional word after it or as a word with an optional number after it. Both paths
 * look the word up in mark_of_section_word().
 */
#include "import/song/song_text.h"

// The result has at least one entry, and a line end at the very end adds an empty one: "a\r\nb\n"
// gives "a", "b", "".
QStringList split_song_lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (c != '\n' && c != '\r' && c != 0x2028 && c != 0x2029)
            continue;
        lines << text.sliced(start, at - start);
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (c == '\r' && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    lines << text.sliced(start);
    return lines;
}

namespace {

// The mark of a known section word, lower-cased; empty for any other word.
QString mark_of_section_word(const QString& word)
{
    if (word == QLatin1String("verse") || word == u"kıta" || word == QLatin1String("kita") ||
        word == QLatin1String("ayet"))
        return QStringLiteral("V");
    if (word == QLatin1String("chorus") || word == QLatin1String("refrain") ||
        word == QLatin1String("nakarat") || word == QLatin1String("koro"))
        return QStringLiteral("C");
    if (word == QLatin1String("bridge") || word == u"köprü" || word == QLatin1String("kopru"))
        return QStringLiteral("B");
    if (word == QLatin1String("pre-chorus") || word == QLatin1String("prechorus"))
        return QStringLiteral("P");
    if (word == QLatin1String("tag"))
        return QStringLiteral("T");
    if (word == QLatin1String("intro"))
        return QStringLiteral("I");
    if (word == QLatin1String("ending") || word == QLatin1String("outro") ||
        word == QLatin1String("son"))
        return QStringLiteral("E");
    if (word == QLatin1String("ara") || word == QLatin1String("interlude"))
        return QStringLiteral("A");
    return {};
}

// The ASCII digits at the start of text (at most three), moved past.
QString leading_number(QStringView& text)
{
    qsizetype end = 0;
    // Reading goes on to a fourth digit so that a longer number is noticed: "1234" is refused
    // whole, with text left as it was, instead of being split into "123" and "4".
    while (end < text.size() && end < 4 && text.at(end) >= QLatin1Char('0') &&
           text.at(end) <= QLatin1Char('9'))
        ++end;
    if (end == 0 || end > 3)
        return {};
    const QString number = text.left(end).toString();
    text = text.sliced(end).trimmed();
    return number;
}

} // namespace

std::optional<QString> section_mark_for_name(QStringView name)
{
    // Lower-casing maps "KITA" to "kita" and "KÖPRÜ" to "köprü", both listed.
    QString text = collapse_white_space(name).toLower();
    // The colon goes before the brackets are looked at, so "[Verse 1]:" is accepted, while "[Verse
    // 1:]" keeps its colon and fails the digit check below.
    if (text.endsWith(QLatin1Char(':')))
        text = text.chopped(1).trimmed();
    bool bracketed = false;
    if (text.startsWith(QLatin1Char('[')) || text.startsWith(QLatin1Char('('))) {
        const QChar close = text.front() == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char(')');
        if (!text.endsWith(close))
            return std::nullopt;
        // The closing sign differs from the opening one, so text holds at least two characters
        // here and the length cannot be negative.
        text = text.sliced(1, text.size() - 2).trimmed();
        bracketed = true;
    }
    // A number first: a verse number as hymnals print it ("1.", "2)",
    // "3 -", "[4]"), or the number of a named section ("1. Kıta"). A number
    // followed by anything else ("1. Rab benim çobanım", "3, 2, 1, Amin")
    // is lyrics.
    QStringView rest(text);
    if (const QString number = leading_number(rest); !number.isEmpty()) {
        // A bare "4" may be a lyric line or a page number, so only brackets make it a verse.
        if (rest.isEmpty())
            return bracketed ? std::optional<QString>(QLatin1Char('V') + number) : std::nullopt;
        const QChar separator = rest.front();
        if (separator != QLatin1Char('.') && separator != QLatin1Char(')') &&
            separator != QLatin1Char('-'))
            return std::nullopt;
        rest = rest.sliced(1).trimmed();
        if (rest.isEmpty())
            return QLatin1Char('V') + number;
        const QString mark = mark_of_section_word(rest.toString());
        if (mark.isEmpty())
            return std::nullopt;
        return mark + number;
    }
    qsizetype end = 0;
    // The hyphen counts as part of the word so that "pre-chorus" stays whole; "chorus2" still
    // splits into "chorus" and "2".
    while (end < text.size() && (text.at(end).isLetter() || text.at(end) == QLatin1Char('-')))
        ++end;
    const QString word = text.left(end);
    const QString number = text.mid(end).trimmed();
    if (number.size() > 3)
        return std::nullopt;
    // An empty number passes, so "chorus" gives plain "C"; "verse 1 2" fails on its inner space.
    for (const QChar c : number)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const QString mark = mark_of_section_word(word);
    if (mark.isEmpty())
        return std::nullopt;
    return mark + number;
}

bool is_separator_line(QStringView trimmed)
{
    bool any = false;
    for (const QChar c : trimmed) {
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        if (u != u'-' && u != u'_' && u != u'=' && u != u'|' && u != 0x2010 && u != 0x2012 &&
            u != 0x2013 && u != 0x2014 && u != 0x2015 && u != 0x2212)
            return false;
        // Stays false for an empty or all-space line, which is therefore no separator.
        any = true;
    }
    return any;
}

QString ccli_digits(QStringView text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else if (!digits.isEmpty())
            break; // the first run of digits is the number
    }
    // A longer run is refused rather than cut, since its first ten digits would be a different
    // number.
    if (digits.size() > 10)
        return {};
    return digits;
}
