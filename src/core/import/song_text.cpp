/*
 * Three independent helpers for reading song files, none of which keeps state. One cuts text into
 * lines, one turns a section heading into a short mark such as "V2", and one takes a number out of
 * free text. A heading that is not recognised gives nothing, and text without a usable number
 * gives an empty string.
 */
#include "import/song_text.h"

// The piece after the last break is added too, so "a\r\nb\n" gives "a", "b" and "", and empty text
// gives one empty line.
QStringList split_song_lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (c != '\n' && c != '\r' && c != 0x2028 && c != 0x2029)
            continue;
        lines << text.sliced(start, at - start);
        // Without this step CR LF would count as two breaks and put an empty line between all
        // lines of such a file.
        if (c == '\r' && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    lines << text.sliced(start);
    return lines;
}

std::optional<QString> section_mark_for_name(QStringView name)
{
    // Lower-casing maps "KITA" to "kita" and "KÖPRÜ" to "köprü", both listed.
    QString text = collapse_white_space(name).toLower();
    // The colon goes before the brackets are looked at, so "[Verse 2]:" still ends with its "]"
    // below and gives "V2".
    if (text.endsWith(QLatin1Char(':')))
        text = text.chopped(1).trimmed();
    if (text.startsWith(QLatin1Char('[')) || text.startsWith(QLatin1Char('('))) {
        const QChar close = text.front() == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char(')');
        if (!text.endsWith(close))
            return std::nullopt;
        // The opening and closing characters differ, so at least two characters are here and the
        // length cannot be negative.
        text = text.sliced(1, text.size() - 2).trimmed();
    }
    qsizetype end = 0;
    while (end < text.size() && (text.at(end).isLetter() || text.at(end) == QLatin1Char('-')))
        ++end;
    const QString word = text.left(end);
    const QString number = text.mid(end).trimmed();
    // An empty number is fine and gives the bare mark: "Chorus" becomes "C".
    if (number.size() > 3)
        return std::nullopt;
    for (const QChar c : number)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    QString mark;
    if (word == QLatin1String("verse") || word == u"kıta" || word == QLatin1String("kita"))
        mark = QStringLiteral("V");
    else if (word == QLatin1String("chorus") || word == QLatin1String("refrain") ||
             word == QLatin1String("nakarat"))
        mark = QStringLiteral("C");
    else if (word == QLatin1String("bridge") || word == u"köprü" || word == QLatin1String("kopru"))
        mark = QStringLiteral("B");
    else if (word == QLatin1String("pre-chorus") || word == QLatin1String("prechorus"))
        mark = QStringLiteral("P");
    else if (word == QLatin1String("tag"))
        mark = QStringLiteral("T");
    else if (word == QLatin1String("intro"))
        mark = QStringLiteral("I");
    else if (word == QLatin1String("ending") || word == QLatin1String("outro"))
        mark = QStringLiteral("E");
    else
        return std::nullopt;
    return mark + number;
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
