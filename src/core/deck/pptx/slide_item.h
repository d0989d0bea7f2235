#pragma once

namespace pptx {

class XmlWriter;

// Something drawn on a slide's shape tree, written in the order added.
class SlideItem {
public:
    virtual ~SlideItem() = default;
    virtual void write(XmlWriter& w, int shapeId) const = 0;
};

} // namespace pptx
