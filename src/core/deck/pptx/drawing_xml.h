#pragma once

#include "deck/pptx/presentation.h"

namespace pptx {

class XmlWriter;

// Small DrawingML pieces shared by the shapes of a slide.
void writeTransform(XmlWriter& w, Emu left, Emu top, Emu width, Emu height);
void writeRectGeometry(XmlWriter& w);
void writeSolidFill(XmlWriter& w, Rgb color);
// <p:cNvPr id=".." name="<base> <id - 1>"/>
void writeNonVisualName(XmlWriter& w, int shapeId, const char16_t* baseName);

} // namespace pptx
