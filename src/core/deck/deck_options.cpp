/*
 * Small rules that bring a church's deck choices into the form in which the slides are cut and
 * closed.
 */
#include "deck/deck_options.h"

#include <algorithm>

namespace {

bool is_blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

bool ClosingWords::isEmpty() const
{
    return is_blank(turkishLine) && is_blank(englishLine) && is_blank(verse);
}

int clamped_lines_per_slide(int linesPerSlide)
{
    return std::clamp(linesPerSlide, kMinLinesPerSlide, kMaxLinesPerSlide);
}

// Works on a copy, so a verse between two songs leaves the songs' section setting as it was.
DeckOptions cut_options_for(const DeckOptions& options, EntryKind kind)
{
    DeckOptions cut = options;
    switch (kind) {
    case EntryKind::Verse:
        cut.keepSectionsTogether = false;
        break;
    case EntryKind::Song:
    case EntryKind::Text:
        break;
    }
    return cut;
}
