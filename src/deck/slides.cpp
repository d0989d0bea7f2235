/*
 * Draws the deck's two kinds of slide: one for a group of lines, with an emblem and a footer, and
 * the closing one. Both place their shapes by the fixed boxes below, in EMU for a 13.333 x 7.5 in
 * slide, and add text through one helper. Later shapes lie over earlier ones, so the order of the
 * calls matters. Pictures are optional: when the lookup finds no file, drawn beams or written text
 * take their place.
 */
#include "deck/slides.h"

#include <QDir>
#include <QFileInfo>

using pptx::Alignment;
using pptx::CharacterProperties;
using pptx::Emu;
using pptx::Rgb;

namespace {

const QString kTypeface = QStringLiteral("Georgia");

constexpr Rgb kGround{245, 245, 220};
constexpr Rgb kGroupText{30, 30, 30};
constexpr Rgb kShadow{160, 150, 130};
constexpr Rgb kBeam{139, 69, 19};
constexpr Rgb kBeamOutline{90, 40, 10};
constexpr Rgb kFooterText{100, 100, 100};

struct Box {
    Emu left, top, width, height;
};

constexpr Box kTextBox{914400, 457200, 10362895, 4846320};
constexpr Box kEmblemPicture{5724144, 5577840, 731520, 1097280};
// The right margin equals the left: 457200 + 11277295 = 11734495, which is 457200 short of the
// slide's width. The box crosses the emblem's area; right alignment keeps a short footer clear of
// it.
constexpr Box kFooter{457200, 5943600, 11277295, 731520};
constexpr Box kClosingText{914400, 914400, 10362895, 5029200};

// The drawn cross, bottom to top: each shadow is its beam moved 0.03 in
// right and down, drawn first so the beams cover it.
struct CrossPart {
    Box box;
    Rgb fill;
    bool outlined;
};
// Both beams share one centre line: 6025896 + 137160 / 2 and 5907024 + 374904 / 2 are both
// 6094476. A beam that is moved needs its shadow moved by the same amount.
constexpr CrossPart kCross[] = {
    {{6053328, 5879592, 137160, 640080}, kShadow, false},   // v_shadow
    {{5934456, 6062472, 374904, 137160}, kShadow, false},   // h_shadow
    {{6025896, 5852160, 137160, 640080}, kBeam, true},      // v_beam
    {{5907024, 6035040, 374904, 137160}, kBeam, true},      // h_beam
};

pptx::Shape& addRectangle(pptx::Slide& slide, const Box& b)
{
    return slide.addRectangle(b.left, b.top, b.width, b.height);
}

// The paragraph goes after those the frame already holds. An empty bold is passed on as unset,
// which is not the same as false.
void appendParagraph(pptx::TextFrame& frame, const QString& text, Alignment alignment,
                     double sizePt, std::optional<bool> bold, Rgb color)
{
    pptx::Paragraph& p = frame.addParagraph();
    p.setText(text);
    p.setAlignment(alignment);
    CharacterProperties props;
    props.sizePt = sizePt;
    props.bold = bold;
    props.typeface = kTypeface;
    props.color = color;
    p.setCharacterProperties(props);
}

} // namespace

std::optional<QString> resim_yolu_bul(const QString& dataDir, const QString& baseName)
{
    const QDir dir(dataDir);
    // The order is the preference: with both hac.png and hac.jpg present, the .png is returned.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        const QString path = dir.filePath(baseName + QLatin1String(extension));
        if (QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}

void icerik_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                        const QStringList& group, const QString& orijinal_baslik,
                        const std::optional<QString>& ozel_hac_yolu)
{
    pptx::Slide& slide = deck.addSlide(blankLayout);
    slide.setSolidBackground(kGround);

    pptx::Shape& text = addRectangle(slide, kTextBox);
    text.setNoFill();
    text.setNoOutline();
    pptx::TextFrame& frame = text.textFrame();
    frame.setWordWrap();
    frame.setShrinkOnOverflow();
    frame.setMiddleAnchor();
    // The whole group is one paragraph, its lines joined by line feeds, so one alignment and one
    // format cover them all.
    appendParagraph(frame, group.join(u'\n'), Alignment::Center, 42, true, kGroupText);

    if (ozel_hac_yolu) {
        slide.addPicture(*ozel_hac_yolu, kEmblemPicture.left, kEmblemPicture.top,
                         kEmblemPicture.width, kEmblemPicture.height);
    } else {
        for (const CrossPart& part : kCross) {
            pptx::Shape& rect = addRectangle(slide, part.box);
            rect.setSolidFill(part.fill);
            if (part.outlined)
                rect.setOutlineColor(kBeamOutline);
            else
                rect.setNoOutline();
        }
    }

    // Added last, so it lies over the emblem where the boxes overlap.
    pptx::Shape& footer = slide.addTextBox(kFooter.left, kFooter.top, kFooter.width, kFooter.height);
    appendParagraph(footer.textFrame(), orijinal_baslik, Alignment::Right, 22, std::nullopt,
                    kFooterText);
}

void kapanis_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                         const QString& dataDir)
{
    pptx::Slide& slide = deck.addSlide(blankLayout);
    if (const auto picture = resim_yolu_bul(dataDir, QStringLiteral("arkaplan"))) {
        // The picture takes the deck's current size, so setSlideSize must come before this call.
        // Ground and texts are then left out.
        slide.addPicture(*picture, 0, 0, deck.slideWidth(), deck.slideHeight());
        return;
    }

    slide.setSolidBackground(kGround);
    pptx::Shape& text = addRectangle(slide, kClosingText);
    text.setNoFill();
    text.setNoOutline();
    pptx::TextFrame& frame = text.textFrame();
    frame.setWordWrap();
    frame.setMiddleAnchor();
    appendParagraph(frame, QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00"),
                    Alignment::Center, 44, true, Rgb{30, 30, 30});
    appendParagraph(frame, QStringLiteral("\nEnglish Service at 10.30 am"), Alignment::Center, 44,
                    false, Rgb{60, 60, 60});
    appendParagraph(frame,
                    QStringLiteral("\n\n\"Bazılarının alışkanlık edindiği gibi, bir araya gelmekten "
                                   "vazgeçmeyelim; birbirimizi daha çok yüreklendirelim.\"\n"
                                   "(İbraniler 10:25)"),
                    Alignment::Center, 26, std::nullopt, Rgb{80, 80, 80});
}
