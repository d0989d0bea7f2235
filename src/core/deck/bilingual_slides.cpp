#include "deck/bilingual_slides.h"

#include "deck/slide_geometry.h"
#include "deck/slide_text.h"
#include "deck/text_fit.h"

#include <algorithm>

namespace sg = slide_geometry;

namespace {

// A place's text as the verse cut prepares its lines (trimmed, markers and
// blank lines dropped), without the empty line a text with none gets.
QStringList prepared_lines(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    DeckOptions cut;
    cut.linesPerSlide = kMaxLinesPerSlide;
    QStringList lines;
    for (const QStringList& group : metni_gruplara_bol(text, cut))
        lines += group;
    lines.removeAll(QString());
    return lines;
}

// One language's share of a slide.
struct Piece {
    QStringList first;
    QStringList second;
    int lineCount() const { return int(first.size() + second.size()); }
};

// lines cut into `count` runs of about equal length: whole lines when
// there are as many lines as runs or more, else at spaces, the words dealt
// out by their characters and never split.
QList<QStringList> cut_into(const QStringList& lines, int count)
{
    QList<QStringList> runs(count);
    if (lines.size() >= count) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            runs[int(i * count / lines.size())] << lines[i];
        return runs;
    }
    const QStringList words = lines.join(u' ').split(u' ', Qt::SkipEmptyParts);
    qsizetype total = 0;
    for (const QString& w : words)
        total += w.size() + 1;
    qsizetype done = 0;
    QList<QStringList> wordsOf(count);
    for (const QString& w : words) {
        // The run whose share the middle of this word falls in.
        const qsizetype middle = done + (w.size() + 1) / 2;
        const int run = std::min(count - 1, int(middle * count / std::max<qsizetype>(total, 1)));
        wordsOf[run] << w;
        done += w.size() + 1;
    }
    for (int i = 0; i < count; ++i)
        if (!wordsOf[i].isEmpty())
            runs[i] << wordsOf[i].join(u' ');
    return runs;
}

std::vector<FitParagraph> paragraphs_of(const Piece& piece)
{
    std::vector<FitParagraph> out;
    out.push_back({piece.first.join(u'\n'), sg::kGroupTextPt});
    if (!piece.second.isEmpty())
        out.push_back({piece.second.join(u'\n'), kSecondTextPt});
    return out;
}

bool readable(const Piece& piece, int linesPerSlide)
{
    return piece.lineCount() <= linesPerSlide &&
           fit_text(paragraphs_of(piece), sg::kGroupText).scale() >= kMinBilingualScale;
}

// A place's pieces: the fewest that are each readable, the two texts cut
// at matching places (line by line when each language has as many lines as
// pieces or more, else by words).
std::vector<Piece> pieces_of(const QStringList& first, const QStringList& second, int linesPerSlide)
{
    std::vector<Piece> pieces;
    for (int count = 1; count <= kMaxBilingualPieces; ++count) {
        pieces.clear();
        const QList<QStringList> firstRuns = cut_into(first, count);
        const QList<QStringList> secondRuns = cut_into(second, count);
        bool all = true;
        for (int i = 0; i < count; ++i) {
            Piece piece{firstRuns[i], secondRuns[i]};
            if (piece.lineCount() == 0)
                continue;
            all = all && readable(piece, linesPerSlide);
            pieces.push_back(std::move(piece));
        }
        if (all)
            break;
    }
    return pieces;
}

ContentSlidePlan slide_of(const Piece& piece, const QString& footer)
{
    ContentSlidePlan slide = plan_content_slide(piece.first, footer);
    if (!piece.second.isEmpty()) {
        slide.group += piece.second;
        slide.secondText = PlannedParagraph{piece.second.join(u'\n'), kSecondTextPt, false,
                                            kSecondTextColor, pptx::Alignment::Center};
        slide.fit = fit_text(paragraphs_of(piece), sg::kGroupText);
    }
    return slide;
}

} // namespace

TranslationChoice translations_for(const WorkspaceEntry& entry, const DeckOptions& options)
{
    return translation_choice(entry.translations).value_or(options.translations);
}

QString bilingual_footer(const QString& firstLabel, const QString& secondLabel)
{
    if (secondLabel.isEmpty() || secondLabel == firstLabel)
        return firstLabel;
    return firstLabel + QStringLiteral(" \u00B7 ") + secondLabel;
}

std::vector<ContentSlidePlan> plan_bilingual_slides(const BilingualVerse& verse,
                                                    const DeckOptions& options)
{
    const int linesPerSlide = clamped_lines_per_slide(options.linesPerSlide);
    const QString footer = bilingual_footer(verse.firstLabel, verse.secondLabel);
    std::vector<ContentSlidePlan> slides;
    const int versesPerSlide = clamped_verses_per_slide(options.versesPerSlide);
    Piece current;
    int placesOnSlide = 0;
    for (const BilingualPlace& place : verse.places) {
        const std::vector<Piece> pieces =
            pieces_of(prepared_lines(place.first), prepared_lines(place.second), linesPerSlide);
        if (pieces.size() > 1) {
            // A verse cut for want of room: each piece on a slide of its own.
            if (current.lineCount() > 0)
                slides.push_back(slide_of(current, footer));
            current = {};
            placesOnSlide = 0;
            for (const Piece& piece : pieces)
                slides.push_back(slide_of(piece, footer));
            continue;
        }
        for (const Piece& piece : pieces) {
            Piece together{current.first + piece.first, current.second + piece.second};
            if (current.lineCount() > 0 &&
                (placesOnSlide >= versesPerSlide || !readable(together, linesPerSlide))) {
                slides.push_back(slide_of(current, footer));
                together = piece;
                placesOnSlide = 0;
            }
            current = std::move(together);
            ++placesOnSlide;
        }
    }
    if (current.lineCount() > 0 || slides.empty())
        slides.push_back(
            slide_of(current.lineCount() > 0 ? current : Piece{{QString()}, {}}, footer));
    return slides;
}

WorkspaceEntry second_translation_entry(const WorkspaceEntry& entry, const BilingualVerse& verse)
{
    QStringList texts;
    for (const BilingualPlace& place : verse.places)
        texts << (place.second.isEmpty() ? place.first : place.second);
    WorkspaceEntry shown = entry;
    shown.title = verse.secondLabel.isEmpty() ? entry.title : verse.secondLabel;
    shown.text = texts.join(u'\n');
    return shown;
}
