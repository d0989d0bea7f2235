#pragma once

#include "deck/slide_geometry.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// Fitting slide text into its rectangle the way PowerPoint lays it out, so
// that the deck can carry the font scale PowerPoint would compute itself
// (PowerPoint does not shrink text on opening a file; it trusts the
// a:normAutofit fontScale that the file holds).
//
// The model, for text in the bundled font's widths (bundled_font.h; Georgia
// Bold's), every paragraph measured bold whatever its weight:
// - the text area is the box less the default insets (0.1 in left and
//   right, 0.05 in top and bottom);
// - each paragraph's line feeds are line breaks; a line wraps at spaces
//   (the spaces where it wraps take no room), and a word wider than the
//   line is broken between its letters;
// - a character the font lacks (emoji, CJK, other scripts) counts one em
//   wide, so such text is never wider than the model says;
// - a line is as high as the font's ascender plus descender at its size
//   (Georgia's: 1.136 em, no line gap); the empty first paragraph every
//   text body starts with is one 18 pt Arial line (1.15 em);
// - text fits when its lines wrap in 99 % of the area's width and stand in
//   95 % of its height: the safety margin against rounding in a reader.
// The fitted scale is the largest of PowerPoint's steps that fits: 2.5 %
// steps down to 25 %, finer ones below (0.5 % to 5 %, then 0.1 %), never
// under 1 %, the least a file may hold. Nothing here fails or throws.

// One paragraph of a text body (after the empty first one).
struct FitParagraph {
    QString text; // line feeds are line breaks
    double sizePt = 18;
};

// The text laid out at one scale.
struct TextLayout {
    // Per paragraph, its lines as shown: the text's own line breaks and the
    // wrapped ones, with the spaces at a wrap dropped.
    std::vector<QStringList> lines;
    // The height of the whole text, the empty first paragraph included.
    double heightPt = 0;
    // The widest line.
    double widthPt = 0;
};

struct TextFit {
    // a:normAutofit's fontScale, in 1000ths of a percent (92500 is 92.5 %),
    // or nothing when the text fits at full size. Every size in the body,
    // the empty first paragraph's too, is shown at this scale.
    std::optional<int> fontScale;
    // The layout at that scale: what the slide shows.
    TextLayout layout;

    double scale() const { return fontScale ? *fontScale / 100000.0 : 1.0; }
};

// The text area of box, in points: its size less the default insets.
double text_area_width_pt(const SlideBox& box);
double text_area_height_pt(const SlideBox& box);

// One line's height at sizePt.
double text_line_height_pt(double sizePt);

// The height of the empty first paragraph at scale: the first line of every
// layout's heightPt, above the paragraphs' lines.
double empty_paragraph_height_pt(double scale);

// The width of text set on one line at sizePt.
double text_width_pt(QStringView text, double sizePt);

// The paragraphs laid out in box with every size multiplied by scale.
TextLayout lay_out_text(const std::vector<FitParagraph>& paragraphs, const SlideBox& box,
                        double scale);

// Whether a layout fits box with the safety margin.
bool text_layout_fits(const TextLayout& layout, const SlideBox& box);

// The paragraphs fitted into box: no fontScale when they fit at full size,
// else the largest step that fits (the least step when nothing fits).
TextFit fit_text(const std::vector<FitParagraph>& paragraphs, const SlideBox& box);

// Whether the paragraphs fit box at full size: exactly when
// fit_text(paragraphs, box) gives no fontScale, at the cost of one layout.
bool text_fits_at_full_size(const std::vector<FitParagraph>& paragraphs, const SlideBox& box);
