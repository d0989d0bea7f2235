/*
 * Text helpers for songs: they squeeze white space, cut text into lines, turn a section heading
 * into a short mark and pick a number out of free text. They share no state; only the heading
 * matcher builds on another, squeezing the white space first so that its pattern meets trimmed
 * text.
 */
#include "import/song_text.h"

#include <QRegularExpression>

QString collapse_white_space(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            // A gap is only noted here and written before the next visible character, so white
            // space at either end vanishes: "  a \t b " gives "a b".
            space = !out.isEmpty();
            continue;
        }
        if (space)
            out += QLatin1Char(' ');
        space = false;
        out += c;
    }
    return out;
}

QStringList split_song_lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (c != '\n' && c != '\r' && c != 0x2028 && c != 0x2029)
            continue;
        lines << text.sliced(start, at - start);
        // CR LF is one break; without this skip "a\r\nb" would gain an empty line in the middle.
        if (c == '\r' && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    // The rest is added even when empty: "a\n" gives "a" and "", and empty text gives one empty
    // line.
    lines << text.sliced(start);
    return lines;
}

std::optional<QString> section_mark_for_name(QStringView name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[\\[(]?\\s*(verse|kıta|kita|chorus|refrain|nakarat|bridge|köprü|kopru|"
                       "pre-?chorus|tag|ending|outro|intro)\\s*(\\d{0,3})\\s*[\\])]?\\s*:?$"),
        QRegularExpression::CaseInsensitiveOption);
    // Lower-casing maps "KITA" to "kita" and "KÖPRÜ" to "köprü", both listed.
    const QRegularExpressionMatch match = pattern.match(collapse_white_space(name).toLower());
    if (!match.hasMatch())
        return std::nullopt;
    const QString word = match.captured(1);
    QString mark;
    if (word == QLatin1String("verse") || word == u"kıta" || word == QLatin1String("kita"))
        mark = QStringLiteral("V");
    else if (word == QLatin1String("chorus") || word == QLatin1String("refrain") ||
             word == QLatin1String("nakarat"))
        mark = QStringLiteral("C");
    else if (word == QLatin1String("bridge") || word == u"köprü" || word == QLatin1String("kopru"))
        mark = QStringLiteral("B");
    else if (word.startsWith(QLatin1String("pre")))
        mark = QStringLiteral("P");
    else if (word == QLatin1String("tag"))
        mark = QStringLiteral("T");
    else if (word == QLatin1String("intro"))
        mark = QStringLiteral("I");
    else
        mark = QStringLiteral("E");
    // "[Chorus 2]:" gives "C2", and a heading without a number gives the bare letter.
    return mark + match.captured(2);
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
    // A longer run is refused whole, not cut to ten digits.
    if (digits.size() > 10)
        return {};
    return digits;
}
