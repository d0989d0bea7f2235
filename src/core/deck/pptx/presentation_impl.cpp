/*
 * Builds a deck in memory and, on save, turns it into a list of package parts that goes to
 * write_package(). Setters and addSlide() only record state. save() calls packageParts(), whose
 * add... methods append to one shared vector in a fixed order, and the content types are worked
 * out last from the finished list. Part names are spelled out again wherever one part refers to
 * another, so slide, layout and notes numbering must stay the same in all these methods. The
 * errors' constructors and the mapping from error kind to text key are here too.
 */
#include "deck/pptx/presentation_impl.h"

#include "deck/pptx/package_parts.h"
#include "deck/pptx/package_writer.h"
#include "deck/pptx/storable_text.h"
#include "deck/pptx/template_parts.h"

#include <QUuid>

#include <algorithm>
#include <utility>

namespace pptx {

namespace {

const QString kPresentationType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.");
const QString kOfficeRelBase =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// Appends tail to the common prefix: "slide+xml" gives
// "application/vnd.openxmlformats-officedocument.presentationml.slide+xml".
QString presentation_type(const char* tail)
{
    return kPresentationType + QLatin1String(tail);
}

// The name serves twice, as the key of the template's data and as the part's name in the package,
// so this fits only parts that keep their template name. The notes theme, a copy under another
// name, is added by hand in addNotesMaster().
void add_template_part(std::vector<PackagePart>& out, const QString& name, const QString& type)
{
    out.push_back({name, type, template_part(name), true});
}

// The list must be the same one whose add() gave the ids used in the owning part's XML, and it
// must be complete by now, because its XML is made here.
void add_relationships(std::vector<PackagePart>& out, const QString& name,
                       const parts::RelationshipList& rels, bool compress = true)
{
    out.push_back({name, QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"),
                   parts::relationships_xml(rels.items()), compress});
}

// For kLayoutCount this expands to SlideLayoutImpl(0), SlideLayoutImpl(1) and so on to
// SlideLayoutImpl(10), so the layout at place i is made with index i.
template <std::size_t... I>
std::array<SlideLayoutImpl, sizeof...(I)> make_layouts(std::index_sequence<I...>)
{
    return {SlideLayoutImpl(int(I))...};
}

} // namespace

Error::Error(const QString& description) : Error(ErrorKind::Internal, description, {description})
{
}

// The base class gets the description as UTF-8 for what(), while m_description keeps the QString
// for description().
Error::Error(ErrorKind kind, const QString& description, QStringList args, int systemError)
    : std::runtime_error(description.toStdString()), m_description(description), m_kind(kind),
      m_args(std::move(args)), m_systemError(systemError)
{
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// kind added without a key. SaveReadOnlyDisk and SaveFailed share one key, so a key does not lead
// back to a single kind.
QString error_text_key(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Internal:
        return QStringLiteral("sunum_hata_ic");
    case ErrorKind::OutOfMemory:
        return QStringLiteral("sunum_hata_bellek");
    case ErrorKind::SaveNoName:
        return QStringLiteral("sunum_hata_ad_yok");
    case ErrorKind::SaveFolderMissing:
        return QStringLiteral("sunum_hata_klasor_yok");
    case ErrorKind::SaveNotAFolder:
        return QStringLiteral("sunum_hata_klasor_degil");
    case ErrorKind::SaveInTheWay:
        return QStringLiteral("sunum_hata_yol_kapali");
    case ErrorKind::SaveReadOnlyDisk: // the deck, then the words of EROFS
        return QStringLiteral("sunum_hata_kaydedilemedi");
    case ErrorKind::SaveWriteProtected:
        return QStringLiteral("sunum_hata_yazma_korumali");
    case ErrorKind::SaveCannotCreate:
        return QStringLiteral("sunum_hata_klasore_yazilamiyor");
    case ErrorKind::SaveWriteFailed:
        return QStringLiteral("sunum_hata_yazilamadi");
    case ErrorKind::SaveReplaceFailed:
        return QStringLiteral("sunum_hata_degistirilemedi");
    case ErrorKind::SaveFailed:
        return QStringLiteral("sunum_hata_kaydedilemedi");
    case ErrorKind::Picture:
        return QStringLiteral("sunum_hata_resim");
    case ErrorKind::Text:
        return QStringLiteral("sunum_hata_metin");
    case ErrorKind::TextBrokenPair:
        return QStringLiteral("sunum_hata_metin_yarim");
    }
    // Reached only by a value that is no enumerator, which then gets the words of an internal
    // error.
    return QStringLiteral("sunum_hata_ic");
}

std::unique_ptr<Presentation> Presentation::create()
{
    return std::make_unique<PresentationImpl>();
}

PresentationImpl::PresentationImpl()
    : m_layouts(make_layouts(std::make_index_sequence<kLayoutCount>()))
{
}

// Both sides are checked before either is stored, so a throw leaves the old size whole. The limits
// themselves are allowed: 914400 (1 inch) passes and 914399 throws.
void PresentationImpl::setSlideSize(Emu width, Emu height)
{
    const auto fits = [](Emu side) { return side >= kMinSlideSide && side <= kMaxSlideSide; };
    if (!fits(width) || !fits(height))
        throw Error(QStringLiteral("A slide of %1 x %2 EMU cannot be stored: each side must lie "
                                   "between 1 inch and 56 inches.")
                        .arg(width)
                        .arg(height));
    m_width = width;
    m_height = height;
}

// Valid indexes are 0 to 10. The reference points into m_layouts and lives as long as the
// presentation; addSlide() recognises a layout by this address, so callers must pass on the
// reference and not a copy.
const SlideLayout& PresentationImpl::layout(int index) const
{
    if (index < 0 || index >= kLayoutCount)
        throw Error(QStringLiteral("The presentation template has no slide layout number %1; "
                                   "it has layouts 0 to %2.")
                        .arg(index)
                        .arg(kLayoutCount - 1));
    return m_layouts[std::size_t(index)];
}

Slide& PresentationImpl::addSlide(const SlideLayout& layout)
{
    // Ownership is decided by address, not by index, since the layouts of every presentation carry
    // the same indexes. The layout must lie within the storage of m_layouts, from its first
    // element up to, but not including, its end.
    const auto* own = static_cast<const void*>(&layout);
    if (own < static_cast<const void*>(m_layouts.data()) ||
        own >= static_cast<const void*>(m_layouts.data() + m_layouts.size()))
        throw Error(QStringLiteral("A slide can only be added on a layout of its own "
                                   "presentation."));
    // Each slide is allocated on its own, so the returned reference stays valid when m_slides
    // grows. All slides share m_media, which lets a picture used on several slides be stored once.
    m_slides.push_back(std::make_unique<SlideImpl>(layout.index(), m_media));
    return *m_slides.back();
}

// A section is recorded as its name and the index of the slide to be added next. Starting A,
// adding three slides, starting B and adding two records A at 0 and B at 3. Both checks come
// before the entry is made, so a throw leaves the sections as they were.
void PresentationImpl::startSection(const QString& name)
{
    if (m_sectionStarts.empty() && !m_slides.empty())
        throw Error(QStringLiteral("A section cannot start after the first slide when no section "
                                   "holds the slides before it."));
    require_storable_text(name);
    m_sectionStarts.emplace_back(name, slideCount());
}

// Each section's id is a GUID derived from its place and name, so that the
// same deck gives the same file.
std::vector<parts::Section> PresentationImpl::sections() const
{
    // Part of every section id: another value here would change the ids of all sections in newly
    // saved decks.
    static const QUuid kNamespace(QStringLiteral("{6f6b0e4e-5d0b-4c52-9a1e-4b6f72697665}"));
    std::vector<parts::Section> out;
    out.reserve(m_sectionStarts.size());
    for (std::size_t i = 0; i < m_sectionStarts.size(); ++i) {
        const auto& [name, first] = m_sectionStarts[i];
        // A section ends where the next one starts, and the last ends with the deck. With starts 0
        // and 3 and five slides, the first section gets slides 0 to 2 (count 3) and the second
        // gets 3 and 4 (count 2). Two starts with no slide between them give a section of count 0.
        const int end =
            i + 1 < m_sectionStarts.size() ? m_sectionStarts[i + 1].second : slideCount();
        // The place is part of the hashed text so that sections of the same name differ: "0/Intro"
        // and "1/Intro" give two ids.
        const QUuid id = QUuid::createUuidV5(kNamespace, QString::number(i) + u'/' + name);
        out.push_back({name, id.toString(QUuid::WithBraces).toUpper(), first, end - first});
    }
    return out;
}

// The package, part by part, in the order it is written: the content types
// first (readers look for them there), then the document properties, the
// presentation and what it refers to, the slides and the pictures. Every
// relationship id is given by the list it is added to.
std::vector<PackagePart> PresentationImpl::packageParts() const
{
    std::vector<PackagePart> out;
    // Only an estimate to save reallocations; the vector may grow past it, for example because a
    // slide with notes takes four parts and not two.
    out.reserve(32 + 2 * m_slides.size() + m_media.media().size());
    // Holds the first place with empty data, which is filled in at the end when all the other
    // parts are known.
    out.push_back({QStringLiteral("[Content_Types].xml"),
                   QStringLiteral("application/vnd.openxmlformats-package.content-types+xml"),
                   {},
                   true});
    addPackageRelationships(out);
    addDocumentProperties(out);
    addPresentation(out);
    addSlideMaster(out);
    addSlideLayouts(out);
    addSlides(out);
    if (notesCount() > 0)
        addNotesMaster(out);
    // PNG and JPEG data is compressed already, so deflating it again would cost time for little
    // gain.
    for (const MediaStore::Media& media : m_media.media())
        out.push_back({media.partName, media.contentType, media.bytes, false});
    // Must stay the last step: a part appended after it would be in the package but missing from
    // the content types. It also relies on the content types still being the first element.
    out.front().data = parts::content_types_xml(out);
    return out;
}

// The relationships of the package itself, so the targets are relative to its root, unlike those
// of the parts further down.
void PresentationImpl::addPackageRelationships(std::vector<PackagePart>& out) const
{
    parts::RelationshipList rels;
    rels.add(kOfficeRelBase + QLatin1String("officeDocument"),
             QStringLiteral("ppt/presentation.xml"));
    rels.add(QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/"
                            "metadata/core-properties"),
             QStringLiteral("docProps/core.xml"));
    rels.add(kOfficeRelBase + QLatin1String("extended-properties"),
             QStringLiteral("docProps/app.xml"));
    add_relationships(out, QStringLiteral("_rels/.rels"), rels);
}

// The core properties are the template's own, unchanged; the extended ones are made anew because
// they depend on the number of slides and notes pages.
void PresentationImpl::addDocumentProperties(std::vector<PackagePart>& out) const
{
    add_template_part(out, QStringLiteral("docProps/core.xml"),
                      QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"));
    out.push_back({QStringLiteral("docProps/app.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.extended-"
                                  "properties+xml"),
                   parts::app_properties_xml(slideCount(), notesCount()), true});
}

// The presentation part, its relationships and the fixed parts only it
// refers to: properties, view, theme and table styles.
void PresentationImpl::addPresentation(std::vector<PackagePart>& out) const
{
    // The ids returned by add() for the master, the slides and the notes master go into the
    // presentation's XML below, so this list is filled before that XML is made. Targets are
    // relative to ppt/.
    parts::RelationshipList rels;
    const QString master = rels.add(QString::fromUtf16(parts::type::kSlideMaster),
                                    QStringLiteral("slideMasters/slideMaster1.xml"));
    rels.add(QString::fromUtf16(parts::type::kTheme), QStringLiteral("theme/theme1.xml"));
    rels.add(kOfficeRelBase + QLatin1String("presProps"), QStringLiteral("presProps.xml"));
    rels.add(kOfficeRelBase + QLatin1String("viewProps"), QStringLiteral("viewProps.xml"));
    rels.add(kOfficeRelBase + QLatin1String("tableStyles"), QStringLiteral("tableStyles.xml"));
    std::vector<QString> slides;
    slides.reserve(m_slides.size());
    // Slide i is the file slide(i + 1).xml, the name addSlides() gives it, and the ids are
    // gathered in slide order.
    for (int i = 0; i < slideCount(); ++i)
        slides.push_back(rels.add(QString::fromUtf16(parts::type::kSlide),
                                  QStringLiteral("slides/slide%1.xml").arg(i + 1)));

    // Only a deck with notes names a notes master, after every other
    // relationship, so a deck without notes keeps its bytes.
    const QString notesMaster = notesCount() > 0
                                    ? rels.add(QString::fromUtf16(parts::type::kNotesMaster),
                                               QStringLiteral("notesMasters/notesMaster1.xml"))
                                    : QString();
    out.push_back(
        {QStringLiteral("ppt/presentation.xml"), presentation_type("presentation.main+xml"),
         parts::presentation_xml(template_part(QStringLiteral("ppt/presentation.xml")), m_width,
                                 m_height, master, slides, sections(), notesMaster),
         true});
    add_relationships(out, QStringLiteral("ppt/_rels/presentation.xml.rels"), rels);
    add_template_part(out, QStringLiteral("ppt/presProps.xml"), presentation_type("presProps+xml"));
    add_template_part(out, QStringLiteral("ppt/viewProps.xml"), presentation_type("viewProps+xml"));
    add_template_part(out, QStringLiteral("ppt/theme/theme1.xml"),
                      QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"));
    add_template_part(out, QStringLiteral("ppt/tableStyles.xml"),
                      presentation_type("tableStyles+xml"));
}

// The master's relationships: its layouts first, in the order the template
// part lists them, then the theme.
void PresentationImpl::addSlideMaster(std::vector<PackagePart>& out) const
{
    add_template_part(out, QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                      presentation_type("slideMaster+xml"));
    parts::RelationshipList rels;
    // The master's XML comes unchanged from the template and names its layouts by relationship id,
    // so the order of these calls has to match it. Adding the theme first would shift the ids of
    // the layouts.
    for (int i = 0; i < kLayoutCount; ++i)
        rels.add(QString::fromUtf16(parts::type::kSlideLayout),
                 QStringLiteral("../slideLayouts/slideLayout%1.xml").arg(i + 1));
    rels.add(QString::fromUtf16(parts::type::kTheme), QStringLiteral("../theme/theme1.xml"));
    add_relationships(out, QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"), rels);
}

// Each layout refers back to the one master, and the master lists the layouts in addSlideMaster();
// both sides count the files from 1 to kLayoutCount.
void PresentationImpl::addSlideLayouts(std::vector<PackagePart>& out) const
{
    for (int i = 0; i < kLayoutCount; ++i) {
        add_template_part(out, QStringLiteral("ppt/slideLayouts/slideLayout%1.xml").arg(i + 1),
                          presentation_type("slideLayout+xml"));
        parts::RelationshipList rels;
        rels.add(QString::fromUtf16(parts::type::kSlideMaster),
                 QStringLiteral("../slideMasters/slideMaster1.xml"));
        add_relationships(
            out, QStringLiteral("ppt/slideLayouts/_rels/slideLayout%1.xml.rels").arg(i + 1), rels);
    }
}

void PresentationImpl::addSlides(std::vector<PackagePart>& out) const
{
    for (int i = 0; i < slideCount(); ++i) {
        const SlideImpl& slide = *m_slides[std::size_t(i)];
        out.push_back({QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1),
                       presentation_type("slide+xml"), slide.xml(), true});
        if (!slide.notes()) {
            add_relationships(out, QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(i + 1),
                              slide.relationships());
            continue;
        }
        // A slide's notes page: numbered as its slide, related both ways.
        // The page and both parts' relationships are stored, not deflated:
        // they are small, and setting up deflate for each of a thousand
        // small parts costs more than the whole deck's other parts.
        parts::RelationshipList rels = slide.relationships();
        // rels is a copy, so the slide's own list stays as it was and a second save() does not add
        // the notes page twice. Adding at the end keeps the ids that the slide's pictures already
        // use.
        rels.add(QString::fromUtf16(parts::type::kNotesSlide),
                 QStringLiteral("../notesSlides/notesSlide%1.xml").arg(i + 1));
        add_relationships(out, QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(i + 1), rels,
                          false);
        out.push_back({QStringLiteral("ppt/notesSlides/notesSlide%1.xml").arg(i + 1),
                       presentation_type("notesSlide+xml"), parts::notes_slide_xml(*slide.notes()),
                       false});
        // The notes page points to the notes master, which packageParts() adds whenever a slide
        // has notes, and back to its slide.
        parts::RelationshipList notesRels;
        notesRels.add(QString::fromUtf16(parts::type::kNotesMaster),
                      QStringLiteral("../notesMasters/notesMaster1.xml"));
        notesRels.add(QString::fromUtf16(parts::type::kSlide),
                      QStringLiteral("../slides/slide%1.xml").arg(i + 1));
        add_relationships(out,
                          QStringLiteral("ppt/notesSlides/_rels/notesSlide%1.xml.rels").arg(i + 1),
                          notesRels, false);
    }
}

// Counts slides that were given notes, even an empty list, since that also makes a page. A result
// above 0 decides in both addPresentation() and packageParts() whether there is a notes master, so
// the two must keep the same test.
int PresentationImpl::notesCount() const
{
    return int(std::count_if(m_slides.begin(), m_slides.end(),
                             [](const auto& slide) { return slide->notes().has_value(); }));
}

// The notes master, on a theme of its own (a copy of the slides' theme), as
// PowerPoint keeps it.
void PresentationImpl::addNotesMaster(std::vector<PackagePart>& out) const
{
    add_template_part(out, QStringLiteral("ppt/notesMasters/notesMaster1.xml"),
                      presentation_type("notesMaster+xml"));
    parts::RelationshipList rels;
    rels.add(QString::fromUtf16(parts::type::kTheme), QStringLiteral("../theme/theme2.xml"));
    add_relationships(out, QStringLiteral("ppt/notesMasters/_rels/notesMaster1.xml.rels"), rels);
    // The data is that of theme1.xml under a new name, so add_template_part(), which uses one name
    // for both, does not fit.
    out.push_back({QStringLiteral("ppt/theme/theme2.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"),
                   template_part(QStringLiteral("ppt/theme/theme1.xml")), true});
}

// All parts are made before write_package() is called, so an error while making them comes before
// anything is written.
void PresentationImpl::save(const QString& path) const
{
    write_package(path, packageParts());
}

} // namespace pptx
