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
// The non-visual part of a shape tree's own group, as every slide and notes
// page begins it: <p:nvGrpSpPr> with id 1, no name, no properties.
void write_tree_group_names(XmlWriter& w);

} // namespace pptx
