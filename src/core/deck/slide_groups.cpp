#include "deck/slide_groups.h"

#include "deck/slide_geometry.h"
#include "deck/slide_text.h"
#include "deck/text_fit.h"

#include <algorithm>

namespace {

// Past the ASCII digits that start at `at`, or `at` itself when none do.
qsizetype skip_digits(QStringView line, qsizetype at)
{
    while (at < line.size() && line[at] >= u'0' && line[at] <= u'9')
        ++at;
    return at;
}

// Past a separator and the digits after it, or nothing moved when the
// separator is not there or no digit follows it.
qsizetype skip_part(QStringView line, qsizetype at, char16_t separator)
{
    if (at >= line.size() || line[at] != separator)
        return at;
    const qsizetype end = skip_digits(line, at + 1);
    return end > at + 1 ? end : at;
}

// The verses of a text: each a run of prepared lines.
QList<QStringList> verses_of(const QStringList& lines)
{
    QList<QStringList> verses;
    const bool numbered = !lines.isEmpty() && starts_with_verse_number(lines.front());
    for (const QString& line : lines) {
        if (!numbered || starts_with_verse_number(line) || verses.isEmpty())
            verses.append(QStringList{line});
        else
            verses.back() << line;
    }
    return verses;
}

bool stands_at_full_size(const QStringList& group)
{
    return text_fits_at_full_size({{group.join(u'\n'), slide_geometry::kGroupTextPt}},
                                  slide_geometry::kGroupText);
}

} // namespace

bool starts_with_verse_number(QStringView line)
{
    qsizetype at = skip_digits(line, 0);
    if (at == 0)
        return false;
    at = skip_part(line, at, u':');
    at = skip_part(line, at, u'-');
    return at < line.size() && line[at] == u' ';
}

QList<QStringList> verse_slide_groups(const QString& text, int versesPerSlide)
{
    const QList<QStringList> verses = verses_of(prepared_slide_lines(text));
    if (verses.isEmpty())
        return {QStringList{QString()}};
    const int most = clamped_verses_per_slide(versesPerSlide);
    QList<QStringList> groups;
    QStringList slide;
    int versesOnSlide = 0;
    for (const QStringList& verse : verses) {
        if (versesOnSlide > 0) {
            // More text never fits better: a slide whose one verse does
            // not stand at full size takes no other.
            if (versesOnSlide < most && stands_at_full_size(slide + verse)) {
                slide << verse;
                ++versesOnSlide;
                continue;
            }
            groups << slide;
        }
        slide = verse;
        versesOnSlide = 1;
    }
    groups << slide;
    return groups;
}

QList<QStringList> entry_slide_groups(const WorkspaceEntry& entry, const DeckOptions& options)
{
    switch (entry.kind) {
    case EntryKind::Verse:
        // A church that asks for fewer lines a slide gets no more verses
        // a slide than that either, as before verses were fitted.
        return verse_slide_groups(entry.text,
                                  std::min(clamped_verses_per_slide(options.versesPerSlide),
                                           clamped_lines_per_slide(options.linesPerSlide)));
    case EntryKind::Text:
        return own_text_groups(entry.text, options);
    case EntryKind::Song:
        break;
    }
    return metni_gruplara_bol(entry.text, options);
}
