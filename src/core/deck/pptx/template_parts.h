#pragma once

#include <QByteArray>
#include <QString>

namespace pptx {

// A part of the default template, kept as a readable XML resource under
// src/deck/pptx/template. name is the part name, e.g. "ppt/theme/theme1.xml".
// Throws Error if the resource is missing (a broken build).
QByteArray template_part(const QString& name);

} // namespace pptx
