// Any text through slide preparation: never empty, groups of one to four
// lines, no "//" left, and white space at either end of a line only where
// a "//" next to it was removed. Every group is fitted into the slide's text
// rectangle: the fitted layout fits (unless even the least scale cannot
// hold it) and keeps every character that is not a space. A passage's cut
// and an own text's cut with sections kept take the same lines.
#include "deck/slide_geometry.h"
#include "deck/slide_groups.h"
#include "deck/slide_text.h"
#include "deck/text_fit.h"
#include "fuzz_support.h"

#include <algorithm>

namespace {

bool is_space(QChar c)
{
    return is_slide_text_space(c.unicode());
}

bool starts_or_ends_with_space(const QString& line)
{
    return !line.isEmpty() && (is_space(line.front()) || is_space(line.back()));
}

// The input lines that survive preparation, trimmed but with their "//"
// still in place, in order.
QStringList kept_input_lines(const QString& text)
{
    QStringList kept;
    for (const QString& piece : text.split(u'\n')) {
        qsizetype begin = 0;
        qsizetype end = piece.size();
        while (begin < end && is_space(piece[begin]))
            ++begin;
        while (end > begin && is_space(piece[end - 1]))
            --end;
        const QString line = piece.mid(begin, end - begin);
        if (line.isEmpty() || line.front() == u'.' || line.front() == u'[')
            continue;
        kept << line;
    }
    return kept;
}

QString withoutSpaces(QString text)
{
    text.remove(u' ');
    text.remove(u'\n');
    return text;
}

void checkFit(const QStringList& group, const QString& shown)
{
    const SlideBox& box = slide_geometry::kGroupText;
    const TextFit fit = fit_text({{group.join(u'\n'), slide_geometry::kGroupTextPt}}, box);
    FUZZ_CHECK(!fit.fontScale || (*fit.fontScale >= 1000 && *fit.fontScale < 100000), shown);
    FUZZ_CHECK(text_layout_fits(fit.layout, box) || fit.fontScale == 1000, shown);
    FUZZ_CHECK(fit.layout.lines.size() == 1, shown);
    FUZZ_CHECK(withoutSpaces(fit.layout.lines[0].join(QString())) ==
                   withoutSpaces(group.join(QString())),
               shown);
}

// The other cuts of the same text take the same lines, in order, and break
// their own rules nowhere: a passage's slide holds at most four verses and
// is shrunk only when it holds one; kept sections are balanced within.
void checkOtherCuts(const QString& text, const QStringList& prepared, const QString& shown)
{
    QStringList verseLines;
    const QList<QStringList> verseGroups = verse_slide_groups(text, kMaxVersesPerSlide);
    const bool numbered = starts_with_verse_number(prepared.front());
    for (const QStringList& group : verseGroups) {
        FUZZ_CHECK(!group.isEmpty(), shown);
        const qsizetype verses =
            numbered ? std::count_if(group.begin(), group.end(),
                                     [](const QString& l) { return starts_with_verse_number(l); })
                     : group.size();
        FUZZ_CHECK(verses >= 1 && verses <= kMaxVersesPerSlide, shown);
        if (verses > 1)
            FUZZ_CHECK(text_fits_at_full_size({{group.join(u'\n'), slide_geometry::kGroupTextPt}},
                                              slide_geometry::kGroupText),
                       shown);
        verseLines += group;
    }
    FUZZ_CHECK(verseLines == prepared, shown);

    DeckOptions kept;
    kept.keepSectionsTogether = true;
    QStringList ownLines;
    for (const QStringList& group : own_text_groups(text, kept)) {
        FUZZ_CHECK(group.size() >= 1 && group.size() <= kDefaultLinesPerSlide, shown);
        ownLines += group;
    }
    FUZZ_CHECK(ownLines == prepared, shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz_text(data, size);
    const QList<QStringList> groups = metni_gruplara_bol(text);
    const QString shown = fuzz_show(text);

    FUZZ_CHECK(!groups.isEmpty(), shown);
    QStringList prepared;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        FUZZ_CHECK(groups[g].size() >= 1 && groups[g].size() <= 4, shown);
        // Only the last group may be short.
        if (g + 1 < groups.size())
            FUZZ_CHECK(groups[g].size() == 4, shown);
        prepared += groups[g];
        checkFit(groups[g], shown);
    }

    const QStringList source = kept_input_lines(text);
    if (source.isEmpty()) {
        FUZZ_CHECK(groups.size() == 1 && groups[0] == QStringList{QString()}, shown);
        return 0;
    }
    FUZZ_CHECK(prepared.size() == source.size(), shown);
    checkOtherCuts(text, prepared, shown);
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const QString& line = prepared[i];
        FUZZ_CHECK(!line.contains(QStringLiteral("//")), shown);
        FUZZ_CHECK(!line.contains(u'\n'), shown);
        // Removing "//" only takes characters away: the prepared line is the
        // source line with some "//" pairs cut out.
        FUZZ_CHECK(line.size() <= source[i].size() && (source[i].size() - line.size()) % 2 == 0,
                   shown);
        if (starts_or_ends_with_space(line)) {
            const bool spaceAtStart = is_space(line.front());
            const bool spaceAtEnd = is_space(line.back());
            FUZZ_CHECK(!spaceAtStart || source[i].startsWith(QStringLiteral("//")), shown);
            FUZZ_CHECK(!spaceAtEnd || source[i].endsWith(QStringLiteral("//")), shown);
        }
    }
    return 0;
}
