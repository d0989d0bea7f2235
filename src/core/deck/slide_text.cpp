#include "deck/slide_text.h"

namespace {

constexpr qsizetype kLinesPerSlide = 4;

} // namespace

// Every character of the set lies in the BMP, so trimming by UTF-16 unit
// is trimming by code point: a surrogate is never white space.
QStringView trim_slide_text_line(QStringView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && is_slide_text_space(line[begin].unicode()))
        ++begin;
    while (end > begin && is_slide_text_space(line[end - 1].unicode()))
        --end;
    return line.sliced(begin, end - begin);
}

bool is_slide_text_space(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0
           || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029
           || c == 0x202F || c == 0x205F || c == 0x3000;
}

QList<QStringList> metni_gruplara_bol(const QString& text)
{
    QStringList lines;
    for (const QStringView piece : QStringView(text).split(u'\n')) {
        const QStringView line = trim_slide_text_line(piece);
        if (line.isEmpty() || line.front() == u'.' || line.front() == u'[')
            continue;
        // QString::remove scans from the left without overlap: "///"
        // leaves "/", "////" leaves nothing.
        lines << line.toString().remove(QStringLiteral("//"));
    }
    if (lines.isEmpty())
        return {QStringList{QString()}};

    QList<QStringList> groups;
    groups.reserve((lines.size() + kLinesPerSlide - 1) / kLinesPerSlide);
    for (qsizetype i = 0; i < lines.size(); i += kLinesPerSlide)
        groups << lines.mid(i, kLinesPerSlide);
    return groups;
}
