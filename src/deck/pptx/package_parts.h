#pragma once

#include "deck/pptx/package_writer.h"
#include "deck/pptx/presentation.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The generated parts of the package, one small function per part. The
// fixed parts come from the template resources (template_parts.h).
namespace pptx::parts {

namespace ns {
inline constexpr char16_t kRelationships[] =
    u"http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr char16_t kOfficeRel[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr char16_t kDrawing[] = u"http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr char16_t kPresentation[] =
    u"http://schemas.openxmlformats.org/presentationml/2006/main";
} // namespace ns

namespace type {
inline constexpr char16_t kSlide[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
inline constexpr char16_t kSlideLayout[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout";
inline constexpr char16_t kSlideMaster[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster";
inline constexpr char16_t kTheme[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
inline constexpr char16_t kImage[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
} // namespace type

struct Relationship {
    QString id;
    QString type;
    QString target;
};

// [Content_Types].xml for the given parts: a Default for every extension
// whose parts share one content type, an Override for every other part.
QByteArray contentTypesXml(const std::vector<PackagePart>& parts);

QByteArray relationshipsXml(const std::vector<Relationship>& relationships);

// docProps/app.xml
QByteArray appPropertiesXml(int slideCount);

// ppt/presentation.xml: the template's part with the slide list filled in
// (slide i gets id 256 + i and relationship rId<firstSlideRelId + i>) and
// the slide size set.
QByteArray presentationXml(const QByteArray& templatePart, Emu width, Emu height, int slideCount,
                           int firstSlideRelId);

} // namespace pptx::parts
