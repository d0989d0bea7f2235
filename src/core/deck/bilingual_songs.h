#pragma once

#include "deck/deck_options.h"
#include "deck/deck_plan.h"
#include "session/workspace_entry.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Songs in two languages (WorkspaceEntry::text2).
//
// A text's sections: a mark line (its first character "[", as the song file
// writes "[V1]") starts a section; a text without any mark is cut at blank
// lines instead. Each section's lines are its prepared slide lines
// (prepared_slide_lines). The two languages pair section by section, in
// order; a section one language lacks stands alone.
//
// "Both": a pair whose two sections hold the same number of lines goes
// line by line: each slide alternates a line of the first (as a song slide
// shows it, 42 pt bold) and the matching line of the second below it
// (kSecondTextPt regular in kSecondTextColor), the pairs of a section cut
// into the fewest slides, their sizes differing by at most one, that each
// hold at most options.linesPerSlide lines (both languages counted) and fit
// at kMinBilingualScale or more (a single pair that fits at no such scale
// gets a slide of its own, shrunk by the fit). Otherwise the first's section
// comes on its own slides (cut as a song's section is, at
// options.linesPerSlide lines) and then the second's section on slides of
// its own, in kSecondTextColor. The footer names both titles
// (bilingual_footer). Each slide's sectionMarker is the marker of the
// section its lines come from: the first's on a line-by-line slide, each
// language's own on its slides alone. Never fails; the plan is never empty.

struct SongSectionPair {
    QStringList first;
    QStringList second;
    // The mark line each section starts with, trimmed ("[V1]"); empty in a
    // text without marks, or for a section that language lacks.
    QString firstMarker = {};
    QString secondMarker = {};
};

// The section pairs of two song texts.
std::vector<SongSectionPair> song_section_pairs(const QString& first, const QString& second);

std::vector<ContentSlidePlan> plan_bilingual_song_slides(const QString& first,
                                                         const QString& second,
                                                         const QString& footer,
                                                         const DeckOptions& options);

// Whether entry is a song with a second language.
bool song_in_two_languages(const WorkspaceEntry& entry);

// The song as its second language alone shows it: title2 (the title when
// empty) and text2, cut as any song.
WorkspaceEntry second_language_song(const WorkspaceEntry& entry);

// The slides a song in two languages gives under the choice that holds for
// it (translations_for()): nothing for the first language, or for a song in
// one language, which the deck shows as always.
std::optional<std::vector<ContentSlidePlan>> plan_song_in_languages(const WorkspaceEntry& entry,
                                                                    const DeckOptions& options);

// All paragraphs of a content slide's text body, in order: text, then
// secondText, then moreText.
std::vector<PlannedParagraph> content_paragraphs(const ContentSlidePlan& slide);
