/*
 * Collects slides, sections, pictures and the slide size in memory and turns them into the parts
 * of a presentation package when it is saved. The slides share one media store and know their
 * pictures by index; packageParts pairs those indexes with part names. Part names and relationship
 * ids are made from running numbers, so the places that build them must count alike. A deck with
 * sections must start the first one before its first slide. Values that cannot be stored throw
 * Error in the call that passes them.
 */
#include "deck/pptx/presentation_impl.h"

#include "deck/pptx/package_parts.h"
#include "deck/pptx/package_writer.h"
#include "deck/pptx/storable_text.h"
#include "deck/pptx/template_parts.h"

#include <QUuid>

namespace pptx {

namespace {

const QString kPresentationType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.");
const QString kOfficeRelBase =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// The prefix already ends in a dot, so the tail "slide+xml" gives the full type ending in
// "presentationml.slide+xml".
QString presentationType(const char* tail)
{
    return kPresentationType + QLatin1String(tail);
}

// Expands to one SlideLayoutImpl per number in the sequence, in order, so a layout's position in
// the array is also the number it was made with.
template <std::size_t... I>
std::array<SlideLayoutImpl, sizeof...(I)> makeLayouts(std::index_sequence<I...>)
{
    return {SlideLayoutImpl(int(I))...};
}

} // namespace

// The base class gets the message as UTF-8 for what(); m_description keeps the QString itself.
Error::Error(const QString& description)
    : std::runtime_error(description.toStdString()), m_description(description)
{
}

std::unique_ptr<Presentation> Presentation::create()
{
    return std::make_unique<PresentationImpl>();
}

PresentationImpl::PresentationImpl()
    : m_layouts(makeLayouts(std::make_index_sequence<kLayoutCount>()))
{
}

// Both sides are checked before either is stored, so a refused size leaves the old one in place.
// The limits themselves are allowed.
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

// The reference points into m_layouts, which is how addSlide recognises it later; a copy of the
// layout would be refused there.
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
    // The address decides, not the number: a layout of another presentation may have the same
    // index but lies outside this array.
    const auto* own = static_cast<const void*>(&layout);
    if (own < static_cast<const void*>(m_layouts.data()) ||
        own >= static_cast<const void*>(m_layouts.data() + m_layouts.size()))
        throw Error(QStringLiteral("A slide can only be added on a layout of its own "
                                   "presentation."));
    // The slide gets the presentation's own media store. Each slide is a separate heap object, so
    // the reference returned here stays valid while m_slides grows.
    m_slides.push_back(std::make_unique<SlideImpl>(layout.index(), m_media));
    return *m_slides.back();
}

void PresentationImpl::startSection(const QString& name)
{
    // Sections must cover the deck without a gap, so the first one has to start at slide 0. Later
    // ones may start anywhere, as the section before them takes the slides up to that point.
    if (m_sectionStarts.empty() && !m_slides.empty())
        throw Error(QStringLiteral("A section cannot start after the first slide when no section "
                                   "holds the slides before it."));
    // Checked before the section is recorded, so a bad name fails here and leaves the list as it
    // was.
    requireStorableText(name);
    // The count of slides so far is the zero-based index of the next slide, the first one this
    // section will hold.
    m_sectionStarts.emplace_back(name, slideCount());
}

// Each section's id is a GUID derived from its place and name, so that the
// same deck gives the same file.
std::vector<parts::Section> PresentationImpl::sections() const
{
    // Every section id is hashed from this value, so changing it changes the ids of all decks.
    static const QUuid kNamespace(QStringLiteral("{6f6b0e4e-5d0b-4c52-9a1e-4b6f72697665}"));
    std::vector<parts::Section> out;
    out.reserve(m_sectionStarts.size());
    for (std::size_t i = 0; i < m_sectionStarts.size(); ++i) {
        const auto& [name, first] = m_sectionStarts[i];
        // A section ends where the next begins, the last one at the end of the deck. With 5 slides
        // and starts at 0 and 3 the counts are 3 and 2; two starts at the same slide leave the
        // earlier section with 0.
        const int end =
            i + 1 < m_sectionStarts.size() ? m_sectionStarts[i + 1].second : slideCount();
        // The place is hashed along with the name, so two sections of the same name still get
        // different ids.
        const QUuid id = QUuid::createUuidV5(kNamespace, QString::number(i) + u'/' + name);
        out.push_back({name, id.toString(QUuid::WithBraces).toUpper(), first, end - first});
    }
    return out;
}

// The package, part by part, in the order it is written: the content types
// first (readers look for them there), then the document properties, the
// presentation and what it refers to, the slides and the pictures.
std::vector<PackagePart> PresentationImpl::packageParts() const
{
    using parts::Relationship;
    std::vector<PackagePart> out;
    // Each slide brings two parts, its XML and its relationships, and each picture one. The 32 is
    // only an allowance for the rest: a wrong guess costs a reallocation, nothing more.
    out.reserve(32 + 2 * m_slides.size() + m_media.media().size());
    const QString relsType =
        QStringLiteral("application/vnd.openxmlformats-package.relationships+xml");
    const auto fixed = [&out](const QString& name, const QString& type) {
        out.push_back({name, type, templatePart(name), true});
    };
    const auto rels = [&out, &relsType](const QString& name,
                                        const std::vector<Relationship>& list) {
        out.push_back({name, relsType, parts::relationshipsXml(list), true});
    };

    // Holds the first place with empty data; the content types list the other parts and can be
    // made only when all of them are in out.
    out.push_back({QStringLiteral("[Content_Types].xml"),
                   QStringLiteral("application/vnd.openxmlformats-package.content-types+xml"),
                   {},
                   true});
    // Targets here are relative to the root of the package.
    rels(QStringLiteral("_rels/.rels"),
         {{QStringLiteral("rId1"), kOfficeRelBase + QLatin1String("officeDocument"),
           QStringLiteral("ppt/presentation.xml")},
          {QStringLiteral("rId2"),
           QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/"
                          "metadata/core-properties"),
           QStringLiteral("docProps/core.xml")},
          {QStringLiteral("rId3"), kOfficeRelBase + QLatin1String("extended-properties"),
           QStringLiteral("docProps/app.xml")}});
    fixed(QStringLiteral("docProps/core.xml"),
          QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"));
    out.push_back({QStringLiteral("docProps/app.xml"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.extended-"
                                  "properties+xml"),
                   parts::appPropertiesXml(slideCount()), true});

    // Relationship ids of the presentation: the master is rId1 in the
    // template part; the slides follow the four fixed parts.
    constexpr int kFirstSlideRel = 6;
    out.push_back(
        {QStringLiteral("ppt/presentation.xml"), presentationType("presentation.main+xml"),
         parts::presentationXml(templatePart(QStringLiteral("ppt/presentation.xml")), m_width,
                                m_height, slideCount(), kFirstSlideRel, sections()),
         true});
    // Targets are relative to ppt/, the folder of the presentation part. Another fixed entry here
    // needs a higher kFirstSlideRel, or its id would clash with the first slide's.
    std::vector<Relationship> presentationRels{
        {QStringLiteral("rId1"), QString::fromUtf16(parts::type::kSlideMaster),
         QStringLiteral("slideMasters/slideMaster1.xml")},
        {QStringLiteral("rId2"), QString::fromUtf16(parts::type::kTheme),
         QStringLiteral("theme/theme1.xml")},
        {QStringLiteral("rId3"), kOfficeRelBase + QLatin1String("presProps"),
         QStringLiteral("presProps.xml")},
        {QStringLiteral("rId4"), kOfficeRelBase + QLatin1String("viewProps"),
         QStringLiteral("viewProps.xml")},
        {QStringLiteral("rId5"), kOfficeRelBase + QLatin1String("tableStyles"),
         QStringLiteral("tableStyles.xml")}};
    // Counts as presentationXml does, so each entry of its slide list finds its part: slide 0 is
    // rId6 and slide1.xml, slide 2 is rId8 and slide3.xml.
    for (int i = 0; i < slideCount(); ++i)
        presentationRels.push_back({QStringLiteral("rId%1").arg(kFirstSlideRel + i),
                                    QString::fromUtf16(parts::type::kSlide),
                                    QStringLiteral("slides/slide%1.xml").arg(i + 1)});
    rels(QStringLiteral("ppt/_rels/presentation.xml.rels"), presentationRels);

    fixed(QStringLiteral("ppt/presProps.xml"), presentationType("presProps+xml"));
    fixed(QStringLiteral("ppt/viewProps.xml"), presentationType("viewProps+xml"));
    fixed(QStringLiteral("ppt/theme/theme1.xml"),
          QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"));
    fixed(QStringLiteral("ppt/tableStyles.xml"), presentationType("tableStyles+xml"));

    fixed(QStringLiteral("ppt/slideMasters/slideMaster1.xml"), presentationType("slideMaster+xml"));
    // The master part is stored just as the template gives it, so the layout ids made here have to
    // be those its XML refers to. The theme takes the next free id after the layouts.
    std::vector<Relationship> masterRels;
    for (int i = 0; i < kLayoutCount; ++i)
        masterRels.push_back({QStringLiteral("rId%1").arg(i + 1),
                              QString::fromUtf16(parts::type::kSlideLayout),
                              QStringLiteral("../slideLayouts/slideLayout%1.xml").arg(i + 1)});
    masterRels.push_back({QStringLiteral("rId%1").arg(kLayoutCount + 1),
                          QString::fromUtf16(parts::type::kTheme),
                          QStringLiteral("../theme/theme1.xml")});
    rels(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"), masterRels);

    for (int i = 0; i < kLayoutCount; ++i) {
        fixed(QStringLiteral("ppt/slideLayouts/slideLayout%1.xml").arg(i + 1),
              presentationType("slideLayout+xml"));
        // Ids count within one relationships part only, so every layout can use rId1 for the
        // master.
        rels(QStringLiteral("ppt/slideLayouts/_rels/slideLayout%1.xml.rels").arg(i + 1),
             {{QStringLiteral("rId1"), QString::fromUtf16(parts::type::kSlideMaster),
               QStringLiteral("../slideMasters/slideMaster1.xml")}});
    }

    // A name's position here is the media index that slides keep for their pictures, so the order
    // of the store must be kept.
    std::vector<QString> mediaNames;
    mediaNames.reserve(m_media.media().size());
    for (const MediaStore::Media& media : m_media.media())
        mediaNames.push_back(media.partName);
    for (int i = 0; i < slideCount(); ++i) {
        const SlideImpl& slide = *m_slides[std::size_t(i)];
        out.push_back({QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1),
                       presentationType("slide+xml"), slide.xml(), true});
        rels(QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(i + 1),
             slide.relationships(mediaNames));
    }
    // One part per stored picture, however many slides show it.
    for (const MediaStore::Media& media : m_media.media())
        out.push_back({media.partName, media.contentType, media.bytes, false});

    // Must stay the last step: a part added after it would be missing from the content types.
    // front() is the empty entry placed at the start.
    out.front().data = parts::contentTypesXml(out);
    return out;
}

// The whole package is built in memory before writePackage is called, so an error while building
// it leaves the file at path untouched.
void PresentationImpl::save(const QString& path) const
{
    writePackage(path, packageParts());
}

} // namespace pptx
