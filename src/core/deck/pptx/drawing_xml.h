#pragma once

#include "deck/pptx/presentation.h"

namespace pptx {

class XmlWriter;

// Small DrawingML pieces shared by the shapes of a slide.
void write_transform(XmlWriter& w, Emu left, Emu top, Emu width, Emu height);
void write_rect_geometry(XmlWriter& w);
void write_solid_fill(XmlWriter& w, Rgb color);
// <p:cNvPr id=".." name="<base> <id - 1>"/>
void write_non_visual_name(XmlWriter& w, int shapeId, const char16_t* baseName);

} // namespace pptx
