#include "deck/slide_text.h"

#include <algorithm>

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
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

QList<QStringList> metni_gruplara_bol(const QString& text)
{
    return metni_gruplara_bol(text, DeckOptions{});
}

QList<QStringList> metni_gruplara_bol(const QString& text, const DeckOptions& options)
{
    const qsizetype linesPerSlide = clamped_lines_per_slide(options.linesPerSlide);
    // The kept lines, split into runs at the section markers; without
    // keepSectionsTogether one run holds them all.
    QList<QStringList> sections(1);
    for (const QStringView piece : QStringView(text).split(u'\n')) {
        const QStringView line = trim_slide_text_line(piece);
        if (line.isEmpty() || line.front() == u'.')
            continue;
        if (line.front() == u'[') {
            if (options.keepSectionsTogether && !sections.back().isEmpty())
                sections.append(QStringList());
            continue;
        }
        // QString::remove scans from the left without overlap: "///"
        // leaves "/", "////" leaves nothing.
        sections.back() << line.toString().remove(QStringLiteral("//"));
    }
    if (sections.size() == 1 && sections.front().isEmpty())
        return {QStringList{QString()}};

    QList<QStringList> groups;
    for (const QStringList& lines : std::as_const(sections)) {
        for (qsizetype i = 0; i < lines.size(); i += linesPerSlide)
            groups << lines.mid(i, linesPerSlide);
    }
    return groups;
}
