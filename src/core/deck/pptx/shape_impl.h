/*
 * Records the place, paint and text of a rectangle or text box until write() turns them into a
 * shape element.
 */
#pragma once

#include "deck/pptx/presentation.h"
#include "deck/pptx/slide_item.h"
#include "deck/pptx/text_frame_impl.h"

namespace pptx {

class ShapeImpl final : public Shape, public SlideItem {
public:
    enum class Kind { Rectangle, TextBox };

    ShapeImpl(Kind kind, Emu left, Emu top, Emu width, Emu height);

    void setNoFill() override;
    void setSolidFill(Rgb color) override;
    void setNoOutline() override;
    void setOutlineColor(Rgb color) override;
    TextFrame& textFrame() override { return m_textFrame; }

    void write(XmlWriter& w, int shapeId) const override;

private:
    // Unset differs from None: a rectangle left Unset takes its paint from the style written with
    // it.
    enum class Paint { Unset, None, Solid };

    Kind m_kind;
    Emu m_left;
    Emu m_top;
    Emu m_width;
    Emu m_height;
    Paint m_fill = Paint::Unset;
    // Read only while m_fill is Solid; likewise m_outlineColor with m_outline.
    Rgb m_fillColor;
    Paint m_outline = Paint::Unset;
    Rgb m_outlineColor;
    TextFrameImpl m_textFrame;
};

} // namespace pptx
