#pragma once

#include "deck/pptx/presentation.h"

// Where everything sits on a slide of the service deck, and its colours:
// one place for the deck writer, the preview, the tests and the benchmarks.
// Lengths in EMU (914,400 per inch), origin at the slide's top left corner.

struct SlideBox {
    pptx::Emu left = 0;
    pptx::Emu top = 0;
    pptx::Emu width = 0;
    pptx::Emu height = 0;
};

namespace slide_geometry {

// 13.333 in x 7.5 in (13.333 exactly, not 13 1/3).
inline constexpr pptx::Emu kSlideWidth = 12191695;
inline constexpr pptx::Emu kSlideHeight = 6858000;
// Every slide goes on the template's blank layout.
inline constexpr int kBlankLayout = 6;

inline constexpr pptx::Emu kEmuPerPoint = 12700;

// Content slide, bottom to top: the group's text, the emblem (a picture or
// the drawn cross), the footer.
inline constexpr SlideBox kGroupText{914400, 457200, 10362895, 4846320};
inline constexpr SlideBox kEmblemPicture{5724144, 5577840, 731520, 1097280};
inline constexpr SlideBox kFooter{457200, 5943600, 11277295, 731520};
// Closing slide: the text variant's one rectangle; the picture variant
// covers the whole slide.
inline constexpr SlideBox kClosingText{914400, 914400, 10362895, 5029200};
inline constexpr SlideBox kWholeSlide{0, 0, kSlideWidth, kSlideHeight};

// A text rectangle's default insets, which every reader applies when the
// body sets none (0.1 in left and right, 0.05 in top and bottom).
inline constexpr pptx::Emu kInsetLeftRight = 91440;
inline constexpr pptx::Emu kInsetTopBottom = 45720;

inline constexpr pptx::Rgb kGround{245, 245, 220};
inline constexpr pptx::Rgb kGroupTextColor{30, 30, 30};
inline constexpr pptx::Rgb kShadow{160, 150, 130};
inline constexpr pptx::Rgb kBeam{139, 69, 19};
inline constexpr pptx::Rgb kBeamOutline{90, 40, 10};
inline constexpr pptx::Rgb kFooterColor{100, 100, 100};

inline constexpr double kGroupTextPt = 42;
inline constexpr double kFooterPt = 22;
// The empty first paragraph of every text body takes the template's
// default: 18 pt Arial.
inline constexpr double kEmptyParagraphPt = 18;

// The drawn cross, bottom to top: each shadow is its beam moved 0.03 in
// right and down, drawn first so the beams cover it. Beams are outlined in
// kBeamOutline (width left to the reader's default), shadows are not.
struct CrossPart {
    SlideBox box;
    pptx::Rgb fill;
    bool outlined = false;
};
inline constexpr CrossPart kCross[] = {
    {{6053328, 5879592, 137160, 640080}, kShadow, false}, // v_shadow
    {{5934456, 6062472, 374904, 137160}, kShadow, false}, // h_shadow
    {{6025896, 5852160, 137160, 640080}, kBeam, true},    // v_beam
    {{5907024, 6035040, 374904, 137160}, kBeam, true},    // h_beam
};

// A song slide with a credits line: the group's text in the upper part of
// kGroupText and the credits, small, in the rest of it, down to the
// emblem's top, so neither reaches the other, the emblem or the footer.
inline constexpr SlideBox kGroupTextWithCredits{914400, 457200, 10362895, 4297680};
inline constexpr SlideBox kCredits{914400, 4754880, 10362895, 822960};
inline constexpr double kCreditsPt = 12;

} // namespace slide_geometry
