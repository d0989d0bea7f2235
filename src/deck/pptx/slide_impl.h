/*
 * Holds one slide while the deck is built: its layout number, an optional background and its
 * items. Pictures are kept as indexes into the shared MediaStore, which relationships() matches
 * with the part names it is given.
 */
#pragma once

#include "deck/pptx/package_parts.h"
#include "deck/pptx/presentation.h"
#include "deck/pptx/shape_impl.h"
#include "deck/pptx/slide_item.h"

#include <QByteArray>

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

    QByteArray xml() const;
    // rId1 is the layout; the pictures follow in the order first used.
    std::vector<parts::Relationship> relationships(const std::vector<QString>& mediaPartNames) const;

private:
    Shape& addShape(ShapeImpl::Kind kind, Emu left, Emu top, Emu width, Emu height);

    int m_layoutIndex;
    // Not owned: the store must outlive the slide.
    MediaStore& m_media;
    std::optional<Rgb> m_background;
    std::vector<std::unique_ptr<SlideItem>> m_items;
    // With {4, 0} here, picture 4 is rId2 and picture 0 is rId3.
    std::vector<int> m_mediaUsed;   // media index per relationship rId2, rId3, ...
};

} // namespace pptx
