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

namespace {

// What ends a section of kept lines besides the end of the text.
enum class SectionEnds { None, Markers, MarkersAndBlankLines };

struct PreparedText {
    QList<QStringList> sections; // the kept lines; one section without ends
    bool sectioned = false;      // a section end was met (see SectionEnds)
};

PreparedText prepare(const QString& text, SectionEnds ends)
{
    PreparedText prepared;
    prepared.sections.append(QStringList());
    bool blankSeen = false;
    for (const QStringView piece : QStringView(text).split(u'\n')) {
        const QStringView line = trim_slide_text_line(piece);
        if (line.isEmpty()) {
            blankSeen = true;
            continue;
        }
        if (line.front() == u'.')
            continue;
        if (line.front() == u'[') {
            if (ends != SectionEnds::None) {
                prepared.sectioned = true;
                if (!prepared.sections.back().isEmpty())
                    prepared.sections.append(QStringList());
            }
            continue;
        }
        // A blank line counts only between two kept lines: blanks at the
        // start or the end of a text end nothing.
        if (blankSeen && ends == SectionEnds::MarkersAndBlankLines &&
            !prepared.sections.back().isEmpty()) {
            prepared.sectioned = true;
            prepared.sections.append(QStringList());
        }
        blankSeen = false;
        // QString::remove scans from the left without overlap: "///"
        // leaves "/", "////" leaves nothing.
        prepared.sections.back() << line.toString().remove(QStringLiteral("//"));
    }
    if (prepared.sections.size() > 1 && prepared.sections.back().isEmpty())
        prepared.sections.removeLast();
    return prepared;
}

// One section cut into groups of linesPerSlide, the last taking what
// remains; or, balanced, into as many groups as that gives, of sizes that
// differ by at most one, the larger first.
void cut_section(const QStringList& lines, qsizetype linesPerSlide, bool balanced,
                 QList<QStringList>& groups)
{
    if (!balanced) {
        for (qsizetype i = 0; i < lines.size(); i += linesPerSlide)
            groups << lines.mid(i, linesPerSlide);
        return;
    }
    const qsizetype count = (lines.size() + linesPerSlide - 1) / linesPerSlide;
    if (count == 0)
        return;
    const qsizetype smaller = lines.size() / count;
    const qsizetype larger = lines.size() % count; // how many take one line more
    qsizetype at = 0;
    for (qsizetype g = 0; g < count; ++g) {
        const qsizetype size = smaller + (g < larger ? 1 : 0);
        groups << lines.mid(at, size);
        at += size;
    }
}

QList<QStringList> cut_text(const QString& text, const DeckOptions& options, SectionEnds ends)
{
    const qsizetype linesPerSlide = clamped_lines_per_slide(options.linesPerSlide);
    const PreparedText prepared =
        prepare(text, options.keepSectionsTogether ? ends : SectionEnds::None);
    if (prepared.sections.size() == 1 && prepared.sections.front().isEmpty())
        return {QStringList{QString()}};
    QList<QStringList> groups;
    for (const QStringList& lines : prepared.sections)
        cut_section(lines, linesPerSlide, prepared.sectioned, groups);
    return groups;
}

} // namespace

QList<QStringList> metni_gruplara_bol(const QString& text)
{
    return metni_gruplara_bol(text, DeckOptions{});
}

QList<QStringList> metni_gruplara_bol(const QString& text, const DeckOptions& options)
{
    return cut_text(text, options, SectionEnds::Markers);
}

QList<QStringList> own_text_groups(const QString& text, const DeckOptions& options)
{
    return cut_text(text, options, SectionEnds::MarkersAndBlankLines);
}

QStringList prepared_slide_lines(const QString& text)
{
    return prepare(text, SectionEnds::None).sections.front();
}

QStringList prepared_line_markers(const QString& text)
{
    // The same walk as prepare(), keeping the marker instead of dropping it.
    QStringList markers;
    QString marker;
    for (const QStringView piece : QStringView(text).split(u'\n')) {
        const QStringView line = trim_slide_text_line(piece);
        if (line.isEmpty() || line.front() == u'.')
            continue;
        if (line.front() == u'[') {
            marker = line.toString();
            continue;
        }
        markers << marker;
    }
    return markers;
}
