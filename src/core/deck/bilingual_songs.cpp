/*
 * Plans the slides of a song held in two languages. Each text is cut into sections, the sections
 * are paired by position, and a pair becomes either line-by-line slides, when both sides have the
 * same number of lines, or separate slides for each language. Slides are appended to one vector in
 * song order, so the slides of a section stay together. plan_song_in_languages() starts from an
 * entry: it picks the plan by the translation choice and returns nothing when the song is to be
 * planned as an ordinary one.
 */
#include "deck/bilingual_songs.h"

#include "deck/bilingual_slides.h"
#include "deck/slide_geometry.h"
#include "deck/slide_groups.h"
#include "deck/slide_text.h"
#include "deck/text_fit.h"

#include <algorithm>

namespace sg = slide_geometry;

namespace {

bool is_mark(const QString& line)
{
    return trim_slide_text_line(line).startsWith(u'[');
}

struct Section {
    QString marker; // the mark line that starts it, trimmed; empty in an unmarked text
    QStringList lines;
};

// One mark anywhere switches the whole text to cutting at marks, and blank lines then end nothing:
// "[V1]", "a", "", "b", "[C]", "c" gives two sections, not three. Lines ahead of the first mark
// form a section with an empty marker.
std::vector<Section> sections_of(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    const bool marked = std::any_of(lines.begin(), lines.end(), is_mark);
    std::vector<Section> sections;
    QString marker;
    QStringList current;
    const auto close = [&] {
        const QStringList prepared = prepared_slide_lines(current.join(u'\n'));
        // A mark with no lines under it leaves no section, so it takes no position in the pairing.
        if (!prepared.isEmpty())
            sections.push_back({marker, prepared});
        current.clear();
    };
    for (const QString& line : lines) {
        if (marked ? is_mark(line) : trim_slide_text_line(line).isEmpty()) {
            // Closing comes before the marker changes, since close() reads marker by reference;
            // the other order would label the finished lines with the next section's mark.
            close();
            if (marked)
                marker = trim_slide_text_line(line).toString();
        } else {
            current << line;
        }
    }
    close();
    return sections;
}

PlannedParagraph first_paragraph(const QString& text)
{
    return {text, sg::kGroupTextPt, true, sg::kGroupTextColor, pptx::Alignment::Center};
}

PlannedParagraph second_paragraph(const QString& text)
{
    return {text, kSecondTextPt, false, kSecondTextColor, pptx::Alignment::Center};
}

std::vector<FitParagraph> fit_paragraphs(const std::vector<PlannedParagraph>& paragraphs)
{
    std::vector<FitParagraph> out;
    for (const PlannedParagraph& p : paragraphs)
        out.push_back({p.text, p.sizePt});
    return out;
}

// A slide of pairs [from, to) of two sections of equal length.
ContentSlidePlan paired_slide(const SongSectionPair& pair, qsizetype from, qsizetype to,
                              const QString& footer)
{
    // Planned from one line to get the footer and the rest of the slide; the group, the paragraphs
    // and the fit are replaced below. The range must not be empty, as paragraphs[0] and
    // paragraphs[1] are read unchecked.
    ContentSlidePlan slide = plan_content_slide({pair.first[from]}, footer);
    std::vector<PlannedParagraph> paragraphs;
    QStringList group;
    for (qsizetype i = from; i < to; ++i) {
        paragraphs.push_back(first_paragraph(pair.first[i]));
        paragraphs.push_back(second_paragraph(pair.second[i]));
        group << pair.first[i] << pair.second[i];
    }
    slide.group = group;
    slide.text = paragraphs[0];
    slide.secondText = paragraphs[1];
    // With three pairs, text and secondText hold the first pair and moreText the four paragraphs
    // of the other two, still alternating.
    slide.moreText.assign(paragraphs.begin() + 2, paragraphs.end());
    slide.fit = fit_text(fit_paragraphs(paragraphs), sg::kGroupText);
    slide.sectionMarker = pair.firstMarker;
    return slide;
}

// group holds the lines of both languages, so a pair counts as two: a limit of 4 leaves room for
// two pairs.
bool readable(const ContentSlidePlan& slide, int linesPerSlide)
{
    return slide.group.size() <= linesPerSlide && slide.fit.scale() >= kMinBilingualScale;
}

// Tries one slide, then two and so on, and keeps the first count at which each slide passes. Five
// pairs under a limit of 4 give 10 lines on one slide, 6 and 4 on two, then 4, 4 and 2 on three,
// which is taken if the text also fits.
void add_paired(const SongSectionPair& pair, const QString& footer, int linesPerSlide,
                std::vector<ContentSlidePlan>& slides)
{
    const qsizetype n = pair.first.size();
    for (qsizetype count = 1; count <= n; ++count) {
        std::vector<ContentSlidePlan> tried;
        bool all = true;
        qsizetype from = 0;
        for (qsizetype s = 0; s < count; ++s) {
            // Balanced: the earlier slides take the larger share.
            const qsizetype size = n / count + (s < n % count ? 1 : 0);
            tried.push_back(paired_slide(pair, from, from + size, footer));
            // A single pair cannot be cut further, so it passes whatever its fit; that is why the
            // search ends at count == n at the latest.
            all = all && (size == 1 || readable(tried.back(), linesPerSlide));
            from += size;
        }
        if (all || count == n) {
            slides.insert(slides.end(), tried.begin(), tried.end());
            return;
        }
    }
}

void add_alone(const QStringList& lines, const QString& marker, bool second, const QString& footer,
               const DeckOptions& options, std::vector<ContentSlidePlan>& slides)
{
    DeckOptions cut;
    cut.linesPerSlide = options.linesPerSlide;
    cut.keepSectionsTogether = true;
    // The lines come without their mark, so a made-up one is put in front to have them cut as one
    // section; the real mark goes into sectionMarker.
    for (const QStringList& group :
         metni_gruplara_bol(QStringLiteral("[S]\n") + lines.join(u'\n'), cut)) {
        ContentSlidePlan slide = plan_content_slide(group, footer);
        slide.sectionMarker = marker;
        if (second)
            slide.text.color = kSecondTextColor;
        slides.push_back(std::move(slide));
    }
}

} // namespace

// Pairs by position and never compares markers. Past the end of the shorter text, that side's
// lines and marker stay empty, which the planner tests for.
std::vector<SongSectionPair> song_section_pairs(const QString& first, const QString& second)
{
    const std::vector<Section> a = sections_of(first);
    const std::vector<Section> b = sections_of(second);
    std::vector<SongSectionPair> pairs(std::max(a.size(), b.size()));
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i < a.size()) {
            pairs[i].first = a[i].lines;
            pairs[i].firstMarker = a[i].marker;
        }
        if (i < b.size()) {
            pairs[i].second = b[i].lines;
            pairs[i].secondMarker = b[i].marker;
        }
    }
    return pairs;
}

std::vector<ContentSlidePlan> plan_bilingual_song_slides(const QString& first,
                                                         const QString& second,
                                                         const QString& footer,
                                                         const DeckOptions& options)
{
    const int linesPerSlide = clamped_lines_per_slide(options.linesPerSlide);
    std::vector<ContentSlidePlan> slides;
    for (const SongSectionPair& pair : song_section_pairs(first, second)) {
        // Four lines against three cannot be matched line by line, so such a pair falls through to
        // separate slides, the first language ahead of the second.
        if (!pair.first.isEmpty() && pair.first.size() == pair.second.size()) {
            add_paired(pair, footer, linesPerSlide, slides);
            continue;
        }
        if (!pair.first.isEmpty())
            add_alone(pair.first, pair.firstMarker, false, footer, options, slides);
        if (!pair.second.isEmpty())
            add_alone(pair.second, pair.secondMarker, true, footer, options, slides);
    }
    if (slides.empty())
        slides.push_back(plan_content_slide({QString()}, footer));
    return slides;
}

bool song_in_two_languages(const WorkspaceEntry& entry)
{
    return entry.kind == EntryKind::Song && !entry.text2.trimmed().isEmpty();
}

WorkspaceEntry second_language_song(const WorkspaceEntry& entry)
{
    WorkspaceEntry shown = entry;
    if (!entry.title2.trimmed().isEmpty())
        shown.title = entry.title2;
    shown.text = entry.text2;
    shown.title2.clear();
    shown.text2.clear();
    return shown;
}

std::optional<std::vector<ContentSlidePlan>> plan_song_in_languages(const WorkspaceEntry& entry,
                                                                    const DeckOptions& options)
{
    if (!song_in_two_languages(entry))
        return std::nullopt;
    switch (translations_for(entry, options)) {
    // Nothing here means "plan it as any song", not "no slides".
    case TranslationChoice::First:
        return std::nullopt;
    case TranslationChoice::Second: {
        const WorkspaceEntry second = second_language_song(entry);
        std::vector<ContentSlidePlan> slides;
        for (const QStringList& group : entry_slide_groups(second, options))
            slides.push_back(plan_content_slide(group, second.title));
        return slides;
    }
    case TranslationChoice::Both:
        return plan_bilingual_song_slides(entry.text, entry.text2,
                                          bilingual_footer(entry.title, entry.title2), options);
    }
    return std::nullopt;
}

// Puts the paragraphs back in the order paired_slide() fitted them in.
std::vector<PlannedParagraph> content_paragraphs(const ContentSlidePlan& slide)
{
    std::vector<PlannedParagraph> paragraphs{slide.text};
    if (slide.secondText)
        paragraphs.push_back(*slide.secondText);
    paragraphs.insert(paragraphs.end(), slide.moreText.begin(), slide.moreText.end());
    return paragraphs;
}
