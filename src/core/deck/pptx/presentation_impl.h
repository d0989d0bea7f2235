/*
 * Holds the state of one deck: its size, layouts, pictures, slides and section starts. Slides are
 * added on layouts taken from layout() and share the deck's media store. save() reads this state
 * through the const methods that build the parts and changes none of it, so a deck can be saved,
 * extended and saved again.
 */
#pragma once

#include "deck/pptx/media_store.h"
#include "deck/pptx/package_parts.h"
#include "deck/pptx/presentation.h"
#include "deck/pptx/slide_impl.h"
#include "deck/pptx/slide_layout_impl.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace pptx {

class PresentationImpl final : public Presentation {
public:
    PresentationImpl();
    // Slides are constructed with a reference to m_media and layouts are recognised by their
    // address, so a copy would not be independent of its source.
    PresentationImpl(const PresentationImpl&) = delete;
    PresentationImpl& operator=(const PresentationImpl&) = delete;

    void setSlideSize(Emu width, Emu height) override;
    Emu slideWidth() const override { return m_width; }
    Emu slideHeight() const override { return m_height; }
    const SlideLayout& layout(int index) const override;
    Slide& addSlide(const SlideLayout& layout) override;
    int slideCount() const override { return int(m_slides.size()); }
    void startSection(const QString& name) override;
    void save(const QString& path) const override;

    // Must match the template, which has to supply slideLayout1.xml to slideLayout11.xml.
    static constexpr int kLayoutCount = 11;

private:
    std::vector<PackagePart> packageParts() const;
    void addPackageRelationships(std::vector<PackagePart>& out) const;
    void addDocumentProperties(std::vector<PackagePart>& out) const;
    void addPresentation(std::vector<PackagePart>& out) const;
    void addSlideMaster(std::vector<PackagePart>& out) const;
    void addSlideLayouts(std::vector<PackagePart>& out) const;
    void addSlides(std::vector<PackagePart>& out) const;
    void addNotesMaster(std::vector<PackagePart>& out) const;
    int notesCount() const;
    std::vector<parts::Section> sections() const;

    // 12192000 / 914400 is 13.33 inches and 6858000 / 914400 is 7.5, a 16:9 slide.
    Emu m_width = 12192000;
    Emu m_height = 6858000;
    std::array<SlideLayoutImpl, kLayoutCount> m_layouts;
    // Declared before m_slides so that it outlives the slides that refer to it.
    MediaStore m_media;
    std::vector<std::unique_ptr<SlideImpl>> m_slides;
    std::vector<std::pair<QString, int>> m_sectionStarts; // name, first slide
};

} // namespace pptx
