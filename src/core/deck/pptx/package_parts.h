#pragma once

#include "deck/pptx/package_writer.h"
#include "deck/pptx/presentation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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
inline constexpr char16_t kPowerPoint2010[] =
    u"http://schemas.microsoft.com/office/powerpoint/2010/main";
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
inline constexpr char16_t kNotesSlide[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide";
inline constexpr char16_t kNotesMaster[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesMaster";
} // namespace type

struct Relationship {
    QString id;
    QString type;
    QString target;
};

// The relationships of one part. Each gets the next id, rId1, rId2, ..., as
// it is added, so no id is ever written by hand.
class RelationshipList final {
public:
    // Returns the new relationship's id.
    QString add(const QString& type, const QString& target);
    const std::vector<Relationship>& items() const { return m_items; }

private:
    std::vector<Relationship> m_items;
};

// [Content_Types].xml for the given parts: a Default for every extension
// whose parts share one content type, an Override for every other part.
QByteArray content_types_xml(const std::vector<PackagePart>& parts);

QByteArray relationships_xml(const std::vector<Relationship>& relationships);

// docProps/app.xml
QByteArray app_properties_xml(int slideCount, int notesCount = 0);

// A PowerPoint section: its name, a braced GUID and its slides, as
// indexes into the slide list.
struct Section {
    QString name;
    QString id;
    int firstSlide = 0;
    int slideCount = 0;
};

// ppt/presentation.xml: the template's part with the master's relationship
// id, the slide list filled in (slide i gets id 256 + i and the relationship
// slideRelIds[i]), the slide size set and, when there are sections,
// PowerPoint's section list in the part's extension list.
QByteArray presentation_xml(const QByteArray& templatePart, Emu width, Emu height,
                            const QString& masterRelId, const std::vector<QString>& slideRelIds,
                            const std::vector<Section>& sections = {},
                            const QString& notesMasterRelId = {});

// ppt/notesSlides/notesSlideN.xml: the slide's picture and the notes
// placeholder holding paragraphs, as the notes master places them.
QByteArray notes_slide_xml(const QStringList& paragraphs);

} // namespace pptx::parts
