#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pptx {

struct PackagePart {
    QString name;          // part name without the leading slash
    QString contentType;
    QByteArray data;
    bool compress = true;  // XML is deflated, pictures are stored as they are
};

// Writes the parts, in the given order, as a zip package at path. The
// package is made in memory and saved through save_file_atomically()
// (common/safe_save.h): a temporary file beside the target, renamed over
// it only when everything has been written, so a failure leaves an
// existing file untouched. The folder is never created. Every entry has
// the same fixed time stamp, so equal parts give an equal file.
// Throws Error with a description a person understands.
void write_package(const QString& path, const std::vector<PackagePart>& parts);

} // namespace pptx
