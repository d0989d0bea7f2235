#pragma once

#include "deck/pptx/presentation.h"
#include "deck/pptx/slide_item.h"

#include <QString>

namespace pptx {

// A picture on a slide: the stored image, stretched over the given box.
class PictureItem final : public SlideItem {
public:
    PictureItem(const QString& relationshipId, Emu left, Emu top, Emu width, Emu height);
    void write(XmlWriter& w, int shapeId) const override;

private:
    QString m_relationshipId;
    Emu m_left;
    Emu m_top;
    Emu m_width;
    Emu m_height;
};

} // namespace pptx
