#pragma once

#include <QByteArray>
#include <QString>

namespace pptx {

// Structural checks that a decoder may forgive but a strict reader of the
// package does not: a PNG must be whole chunks with correct checksums up
// to IEND, a JPEG must end its scan with an EOI marker. Returns an empty
// string when the bytes are sound, else the reason in a few words.
QString pngStructureProblem(const QByteArray& bytes);
QString jpegStructureProblem(const QByteArray& bytes);

} // namespace pptx
