/*
 * Carries only a layout's index, counted from zero, which slides turn into a part name.
 */
#pragma once

#include "deck/pptx/presentation.h"

namespace pptx {

class SlideLayoutImpl final : public SlideLayout {
public:
    explicit SlideLayoutImpl(int index)
        : m_index(index)
    {
    }
    int index() const override { return m_index; }

private:
    int m_index;
};

} // namespace pptx
