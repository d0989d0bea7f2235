#pragma once

#include "deck/deck_plan.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

// Slides of a deck plan drawn as pictures, from the same plan the deck file
// is written from: the ground, the text lines as the fitting laid them out
// (each planned line drawn as one line, never wrapped again), the emblem,
// the footer, the closing slide. Drawing needs a QGuiApplication (fonts)
// but no widgets. Nothing here fails: a picture that cannot be read is
// drawn as a marked empty box, text the font lacks falls back to another
// font or a missing-glyph box, text that overflows is clipped by the slide.

// The slide in points: 13.333 in x 7.5 in.
double slide_width_pt();
double slide_height_pt();
// A box of slide_geometry in points.
QRectF slide_box_pt(const SlideBox& box);

// One line of a slide's text, placed in points.
struct PlacedTextLine {
    QString text;
    double sizePt = 0; // shown size: the planned size times the fit's scale
    bool bold = false;
    pptx::Rgb color;
    pptx::Alignment alignment = pptx::Alignment::Center;
    double leftPt = 0; // the text area across: lines align inside it
    double rightPt = 0;
    double topPt = 0; // the line's band: top and height
    double heightPt = 0;
    double baselinePt = 0;
};

// The lines of paragraphs laid out by fit in box, as a middle-anchored
// text body with its empty first paragraph above them. Paragraph i's lines
// are fit.layout.lines[i], in order.
std::vector<PlacedTextLine> place_fitted_lines(const std::vector<PlannedParagraph>& paragraphs,
                                               const TextFit& fit, const SlideBox& box);

// The group text of a content slide, and the text of a closing slide
// (none when it is a picture).
std::vector<PlacedTextLine> content_slide_lines(const ContentSlidePlan& slide);
std::vector<PlacedTextLine> closing_slide_lines(const ClosingSlidePlan& closing);

// The pictures of a plan ("hac", "arkaplan"), read once per file and kept
// while the file keeps its size and time. A file the deck writer would
// refuse (not a regular file, not a whole PNG or JPEG by its content, not
// decodable) gives a null image. Large pictures are kept reduced to at most
// kMaxSide pixels a side: enough for any preview.
class SlidePictures final {
public:
    static constexpr int kMaxSide = 2048;

    QImage picture(const QString& path);

private:
    static QImage readPicture(QByteArray bytes);

    struct Entry {
        QDateTime modified;
        qint64 size = -1;
        QImage image;
    };
    QHash<QString, Entry> m_entries;
};

// Draws slide `index` of plan (0 .. plan.slideCount() - 1, the closing
// slide last) with painter, whose coordinates are the slide's points
// (scale it to the target first). An index out of range draws nothing.
void paint_slide(QPainter& painter, const DeckPlan& plan, int index, SlidePictures& pictures);

// Slide `index` of plan drawn into a new image of size pixels (the slide
// stretched to it; give it the slide's 16:9 shape).
QImage draw_slide(const DeckPlan& plan, int index, QSize size, SlidePictures& pictures);
