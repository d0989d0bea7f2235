/*
 * Gathers what one slide is to hold (background, drawn items, relationships, notes) through the
 * calls of the Slide interface, and gives it out as bytes through xml(). The shape calls return a
 * reference, so the caller can go on filling a shape already added. xml() is const and works on
 * the state gathered so far.
 */
#pragma once

#include "deck/pptx/package_parts.h"
#include "deck/pptx/presentation.h"
#include "deck/pptx/shape_impl.h"
#include "deck/pptx/slide_item.h"

#include <QByteArray>
#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace pptx {

class MediaStore;

class SlideImpl final : public Slide {
public:
    SlideImpl(int layoutIndex, MediaStore& media);

    void setSolidBackground(Rgb color) override;
    Shape& addRectangle(Emu left, Emu top, Emu width, Emu height) override;
    Shape& addTextBox(Emu left, Emu top, Emu width, Emu height) override;
    void addPicture(const QString& imagePath, Emu left, Emu top, Emu width, Emu height) override;
    void setNotes(const QStringList& paragraphs) override;
    // The notes page's paragraphs, when the slide has one.
    const std::optional<QStringList>& notes() const { return m_notes; }

    QByteArray xml() const;
    // The layout first, then the pictures in the order first used.
    const parts::RelationshipList& relationships() const { return m_relationships; }

private:
    Shape& addShape(ShapeImpl::Kind kind, Emu left, Emu top, Emu width, Emu height);

    int m_layoutIndex;
    // Referenced, not owned: the store must outlive the slide.
    MediaStore& m_media;
    std::optional<Rgb> m_background;
    // Held by pointer, so an item stays put when the vector grows and references to it survive
    // later additions.
    std::vector<std::unique_ptr<SlideItem>> m_items;
    parts::RelationshipList m_relationships;
    QHash<int, QString> m_relationshipByMedia;
    std::optional<QStringList> m_notes;
};

} // namespace pptx
