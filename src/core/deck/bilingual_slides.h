#pragma once

#include "deck/deck_options.h"
#include "deck/deck_plan.h"
#include "session/workspace_entry.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Verse slides in two translations.
//
// A verse entry both translations hold comes as a BilingualVerse: its
// places (a verse, or the verses a bridge joins) in passage order, each
// with the first translation's text as the entry holds it and the second's.
// The slides of "both" keep each place's two texts on one slide: the first
// as a verse slide shows it today (42 pt bold), below it the second in
// kSecondTextPt regular in kSecondTextColor, the two fitted together by
// fit_text(). Places follow one another on a slide while they number at
// most options.versesPerSlide, their lines together (both languages') stay
// within options.linesPerSlide and the fit keeps kMinBilingualScale; a place that alone would pass
// either is cut into as few pieces as keep both within them (at most kMaxBilingualPieces), each on
// a slide of its own, the two texts at matching places: the first's and the second's are each cut
// into that many runs of about equal length (whole lines where a text has as many lines as pieces,
// else at spaces). The footer names both references: "Yuhanna 3:16 · John 3:16".
//
// Never fails; a place with neither text gives no slide, and an entry with
// no place gives the one empty slide a verse's cut gives.

inline constexpr double kSecondTextPt = 32;
inline constexpr pptx::Rgb kSecondTextColor{139, 69, 19}; // the cross's beam
inline constexpr double kMinBilingualScale = 0.75;
inline constexpr int kMaxBilingualPieces = 8;

struct BilingualPlace {
    QString first;  // the first translation's text (may be empty: the second alone)
    QString second; // the second's (may be empty: the first alone)
};

struct BilingualVerse {
    QString firstLabel;  // the entry's title
    QString secondLabel; // the same passage as the second store names it
    std::vector<BilingualPlace> places;
};

// Gives the two translations of a verse entry, or nothing when the entry is
// not a passage whose text is the one the first store gives (an own edit
// keeps the entry to its own text).
class BilingualSource {
public:
    virtual ~BilingualSource() = default;
    virtual std::optional<BilingualVerse> verse(const WorkspaceEntry& entry) const = 0;
};

// The slides of one entry in both translations (entryIndex 0).
std::vector<ContentSlidePlan> plan_bilingual_slides(const BilingualVerse& verse,
                                                    const DeckOptions& options);

// The entry as the second translation alone shows it: the second's texts
// (a place it lacks from the first), one place after another on new lines,
// under the second's reference.
WorkspaceEntry second_translation_entry(const WorkspaceEntry& entry, const BilingualVerse& verse);

// What an entry shows: its own translations (WorkspaceEntry::translations)
// when it names a choice, else options.translations.
TranslationChoice translations_for(const WorkspaceEntry& entry, const DeckOptions& options);

// The footer of both: "first · second", or one of them when they are equal.
QString bilingual_footer(const QString& firstLabel, const QString& secondLabel);
