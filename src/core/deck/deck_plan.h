#pragma once

#include "deck/deck_options.h"
#include "deck/pptx/presentation.h"
#include "deck/text_fit.h"
#include "session/workspace_entry.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Every decision about the deck, made once from the workspace entries and
// the data folder: which slides, in which order, with which text, at which
// fitted size, with which pictures. The deck writer builds the file from a
// plan and the preview draws the same plan, so both always agree.
// Planning reads the data folder (the pictures' names, kapanis.txt) but
// never fails: a picture that exists but is no picture is found out by the
// writer when it stores it.

// A paragraph of a slide's text body, after the empty first one.
struct PlannedParagraph {
    QString text; // line feeds are line breaks
    double sizePt = 18;
    std::optional<bool> bold; // unset: not written
    pptx::Rgb color;
    pptx::Alignment alignment = pptx::Alignment::Center;
};

// A content slide: one slide group of one entry, in slide_geometry's
// layout: the group's text in kGroupText, the emblem, the footer.
struct ContentSlidePlan {
    int entryIndex = 0;      // the workspace entry it comes from
    QStringList group;       // one slide group of entry_slide_groups() (slide_groups.h)
    PlannedParagraph text;   // the group's lines joined by line feeds, 42 pt bold
    // A verse in both translations: the second's text, below the first in
    // the same body (bilingual_slides.h); fit is then of the two together.
    std::optional<PlannedParagraph> secondText;
    // A song in both languages line by line (bilingual_songs.h): the
    // paragraphs after secondText, the two languages' lines alternating.
    std::vector<PlannedParagraph> moreText;
    TextFit fit;             // of text in kGroupText
    PlannedParagraph footer; // orijinal_baslik, 22 pt, right (not fitted)
    // Where the text is fitted: kGroupText, or kGroupTextWithCredits on a
    // slide with a credits line.
    SlideBox textBox = slide_geometry::kGroupText;
    // The song's credits line in kCredits (kCreditsPt, centred, at full
    // size: cut with an ellipsis to what fits there), when the slide has one.
    std::optional<PlannedParagraph> credits = {};
    TextFit creditsFit = {}; // of credits in kCredits, at full size
    // A song in both languages (bilingual_songs.h): the section marker line
    // of the section its lines come from ("[V2]", trimmed), empty before any
    // marker. The notes page names this section.
    QString sectionMarker = {};
    // The notes page's paragraphs, with DeckOptions::slideNotes: for a song
    // or an own text the section of its text the slide's lines come from
    // ("Kıta 2" for "[V2]") and what comes next (the next slide's first
    // line, or after the entry's last slide the next entry's title); for a
    // verse its reference and the next entry's title. In the language of
    // DeckOptions::language.
    std::optional<QStringList> notes = {};
};

// The closing slide: the picture "arkaplan" over the whole slide, or the
// text in kClosingText (the service times and verse, or the lines of
// data/kapanis.txt).
struct ClosingSlidePlan {
    std::optional<QString> picturePath;       // when set, the slide is this picture only
    std::vector<PlannedParagraph> paragraphs; // empty with a picture
    TextFit fit;                              // of paragraphs in kClosingText
    bool fromKapanisFile = false;             // the text came from data/kapanis.txt
    bool fromClosingWords = false;            // the text came from the church's ClosingWords
};

// A section of the deck: one per entry, named by its orijinal_baslik (line
// breaks and tabs as spaces), and "Kapanış" for the closing slide.
struct SectionPlan {
    QString name;
    int firstSlide = 0; // index into the deck's slides
    int slideCount = 0;
};

struct DeckPlan {
    // The picture "hac" of the data folder for every content slide, or
    // nothing for the drawn cross (slide_geometry::kCross).
    std::optional<QString> emblemPicturePath;
    // The content slides in deck order; the closing slide follows them.
    std::vector<ContentSlidePlan> contentSlides;
    ClosingSlidePlan closing;
    std::vector<SectionPlan> sections;

    int slideCount() const { return int(contentSlides.size()) + 1; }
};

// The largest kapanis.txt that is read; a larger file is left alone.
inline constexpr qint64 kClosingTextMaxBytes = 64 * 1024;

// The plan of the deck for entries, in order, with the pictures and
// kapanis.txt of dataDir (a missing folder means none of them), cut and
// closed as options say (entry_slide_groups(entry, options) for every
// entry). The default options give the songs' and own texts' slides and the
// closing slide the program always built.
DeckPlan plan_deck(const std::vector<WorkspaceEntry>& entries, const QString& dataDir,
                   const DeckOptions& options = {});

// The credits line of a song as its slides show it: the authors (", "
// between them), "© " and the copyright, "CCLI " and the song's number, and
// when the song has any of these, licenceLabel and the church's licence;
// the parts joined by " · ", line breaks and tabs as spaces. Empty for a
// song without credits, whatever the licence.
QString credits_line(const SongCredits& credits, const QString& licence,
                     const QString& licenceLabel);

// The credits line the slides of entry show under options, cut as
// fitted_credits_line() cuts it: empty for a verse, an own text, a song
// without credits, and with CreditSlides::None.
QString entry_credits_line(const WorkspaceEntry& entry, const DeckOptions& options);

// A section marker line ("[V2]", "[C]", "[Bu hafta]") as a notes page
// names it in language ("tr" or "en"): V verse, C chorus, B bridge,
// P pre-chorus, I intro, E ending, each with its number when it has one;
// any other marker its words without the brackets; empty for "".
QString section_marker_name(const QString& marker, const QString& language);

// line cut at a character boundary, with "…", to the longest start that
// fits kCredits at kCreditsPt at full size; line itself when it fits.
QString fitted_credits_line(const QString& line);

// Gives the content slide a credits line of text (not empty): the text box
// becomes kGroupTextWithCredits and all its text (content_paragraphs(), both
// languages on a slide in two) is fitted again there; the
// second form takes the line's fit in kCredits as made already.
void add_credits_line(ContentSlidePlan& slide, const QString& text);
void add_credits_line(ContentSlidePlan& slide, const QString& text, const TextFit& creditsFit);

// The plan of one content slide with the credits line credits (as
// fitted_credits_line() cut it; creditsFit its fit in kCredits): the same
// as plan_content_slide() and then add_credits_line(), at the cost of one
// fit of the group.
ContentSlidePlan plan_content_slide(const QStringList& group, const QString& orijinal_baslik,
                                    const QString& credits, const TextFit& creditsFit);

// The plan of one content slide for one group (entryIndex 0).
ContentSlidePlan plan_content_slide(const QStringList& group, const QString& orijinal_baslik);

// The plan of the closing slide for the data folder. The first that
// applies: the picture "arkaplan" of dataDir; words, when not empty, in the
// three paragraphs of the fixed text (each empty part giving back that
// part's fixed text, sizes, weights and colours kept); the lines of
// kapanis.txt; the fixed text. words' line feeds (and carriage returns) are
// line breaks; each part is trimmed.
ClosingSlidePlan plan_closing_slide(const QString& dataDir, const ClosingWords& words = {});

// The fixed text of the closing slide as its three parts: what each empty
// part of ClosingWords gives back (the verse's two lines joined by a line
// feed).
ClosingWords fixed_closing_words();

// The lines of dataDir/kapanis.txt when it is a readable regular file of
// at most kClosingTextMaxBytes of UTF-8 text (no other control characters than
// tab and line ends) holding at least one non-blank line; else nothing.
// Lines are trimmed; blank lines at the start and end are dropped.
std::optional<QStringList> read_closing_text_lines(const QString& dataDir);
