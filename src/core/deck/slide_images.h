#pragma once

#include "deck/deck_plan.h"
#include "deck/slide_painter.h"

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>

// The slides of a deck plan as images, drawn when first asked for and kept
// for the next time. A new plan keeps the images of the slides it did not
// change (same text, fit, footer and pictures), so a workspace that grows
// by one entry costs the drawing of that entry's slides only. Images are
// kept up to kMaxKeptBytes; the least recently used go first. Needs a
// QGuiApplication; nothing here fails (see slide_painter.h).
class SlideImages final {
public:
    static constexpr qsizetype kMaxKeptBytes = 96 * 1024 * 1024;

    SlideImages();

    void setPlan(DeckPlan plan);
    const DeckPlan& plan() const { return m_plan; }
    int slideCount() const { return m_plan.slideCount(); }

    // Slide index (0 .. slideCount() - 1) at size pixels; a null image for
    // an index out of range or an empty size.
    QImage image(int index, QSize size);

    // How many slide images have been drawn so far (not taken from the kept
    // ones).
    int drawCount() const { return m_drawCount; }

private:
    QString contentKey(int index) const;
    QString picturesStamp() const;

    DeckPlan m_plan;
    SlidePictures m_pictures;
    QCache<QString, QImage> m_kept;
    QString m_picturesStamp;
    int m_drawCount = 0;
};
