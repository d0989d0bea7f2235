#pragma once

#include <QString>

#include <memory>
#include <optional>

// The choices a church makes about its deck. Every default gives the
// slides of songs and own texts, and the closing slide, the program always
// built, byte for byte, so a church that never chose anything sees no
// change there; a passage's verses are grouped by fit whatever the options.

// The closing slide's three parts as the church wrote them; an empty part
// gives back the specified text of that part. A part of white space only
// counts as empty.
struct ClosingWords {
    QString turkishLine;  // replaces "Türkçe Toplantı Her Pazar Saat 13.00"
    QString englishLine;  // replaces "English Service at 10.30 am"
    QString verse;        // replaces the closing verse paragraph
    bool isEmpty() const; // all three empty

    friend bool operator==(const ClosingWords&, const ClosingWords&) = default;
};

inline constexpr int kMinLinesPerSlide = 2, kMaxLinesPerSlide = 6, kDefaultLinesPerSlide = 4;
inline constexpr int kMinVersesPerSlide = 1, kMaxVersesPerSlide = 4, kDefaultVersesPerSlide = 4;

class BilingualSource; // bilingual_slides.h

// Which translation a verse entry shows when the data folder holds two:
// the first (as ever), the second, or both on each slide.
enum class TranslationChoice { First, Second, Both };

// "first", "second", "both"; any other text gives nothing.
std::optional<TranslationChoice> translation_choice(const QString& name);
QString translation_choice_name(TranslationChoice choice);
// Which slides of a song carry its credits line.
enum class CreditSlides { None, First, Last, Every };

struct DeckOptions {
    // A song's or own text's marker line (one the cut drops because it
    // begins with "[") ends the slide before it, so that no slide mixes two
    // sections. A verse entry's text is cut without it.
    bool keepSectionsTogether = false;
    // kMinLinesPerSlide..kMaxLinesPerSlide; the cut clamps a value outside.
    int linesPerSlide = kDefaultLinesPerSlide;
    ClosingWords closingWords;
    // A verse entry's slide holds at most this many verses, fewer where
    // they would not stand at full size (slide_groups.h);
    // kMinVersesPerSlide..kMaxVersesPerSlide, clamped. Lines per slide do
    // not bound a verse entry's slides.
    int versesPerSlide = kDefaultVersesPerSlide;
    // Which translation verses show, and where the second's texts come from
    // (set by the window from the verse stores; never saved). Without a
    // source every choice shows the first.
    TranslationChoice translations = TranslationChoice::First;
    std::shared_ptr<const BilingualSource> bilingual{};
    // A song with credits shows them on these of its slides (deck_plan.h);
    // None leaves every slide as it always was.
    CreditSlides songCredits = CreditSlides::None;
    // The church's CCLI licence number (is_ccli_licence()), or empty.
    QString ccliLicence = {};
    // The interface language ("tr" or "en") of the deck's own words: the
    // licence's label on the credits line.
    QString language = QStringLiteral("tr");
    // Every content slide gets a notes page for the presenter's view
    // (deck_plan.h); off, no slide has one.
    bool slideNotes = false;

    friend bool operator==(const DeckOptions&, const DeckOptions&) = default;
};

// linesPerSlide brought into kMinLinesPerSlide..kMaxLinesPerSlide.
int clamped_lines_per_slide(int linesPerSlide);

// versesPerSlide brought into kMinVersesPerSlide..kMaxVersesPerSlide.
int clamped_verses_per_slide(int versesPerSlide);

// The most digits a CCLI licence number is given.
inline constexpr int kMaxCcliLicenceDigits = 12;

// Whether text is a plausible CCLI licence number: 1..kMaxCcliLicenceDigits
// ASCII digits and nothing else (no letters, spaces or signs).
bool is_ccli_licence(const QString& text);
