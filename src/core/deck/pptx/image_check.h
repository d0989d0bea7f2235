#pragma once

#include <QByteArray>
#include <QString>

namespace pptx {

// How many megabytes of pixels a picture may decode to: large photos are
// stored and shown, rather than refused by the image reader's smaller
// default. The deck writer and the preview use the same bound.
inline constexpr int kPictureDecodeLimitMb = 1024;

// Structural checks that a decoder may forgive but a strict reader of the
// package does not: a PNG must be whole chunks with correct checksums up
// to IEND, a JPEG must end its scan with an EOI marker. Returns an empty
// string when the bytes are sound, else the reason in a few words.
QString png_structure_problem(const QByteArray& bytes);
QString jpeg_structure_problem(const QByteArray& bytes);

} // namespace pptx
