#include "library/tip_lines.h"

namespace {

QStringView without_leading_spaces(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    return text.sliced(start);
}

QStringView without_trailing_spaces(QStringView text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

void append_broken(QString& out, QStringView line, qsizetype columns)
{
    while (line.size() > columns) {
        // The last space that leaves at most columns before it; failing
        // that, the first space after them (a word longer than a line).
        // A cut needs a word before it: spaces opening the line stay.
        qsizetype cut = line.lastIndexOf(QLatin1Char(' '), columns);
        if (cut < 0 || without_trailing_spaces(line.first(cut)).isEmpty())
            cut = line.indexOf(QLatin1Char(' '), columns);
        if (cut < 0)
            break;
        const QStringView head = without_trailing_spaces(line.first(cut));
        if (head.isEmpty())
            break;
        out += head;
        out += QLatin1Char('\n');
        line = without_leading_spaces(line.sliced(cut));
    }
    out += line;
}

} // namespace

QString break_long_lines(const QString& text, qsizetype columns)
{
    if (columns < 1 || text.size() <= columns)
        return text;
    QString out;
    out.reserve(text.size() + text.size() / columns + 1);
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const QStringView line =
            QStringView(text).sliced(start, (end < 0 ? text.size() : end) - start);
        append_broken(out, line, columns);
        if (end < 0)
            break;
        out += QLatin1Char('\n');
        start = end + 1;
    }
    return out;
}
