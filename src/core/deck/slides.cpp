/*
 * Writes planned slides into a presentation as shapes, pictures and notes. Text, sizes, colours
 * and the fit come decided in the plan, and nothing is measured here. Both kinds of slide send
 * their paragraphs through one helper, so the typeface is set in a single place. The overloads
 * that take raw input build a plan first and forward it, so both ways in end in the same drawing
 * code.
 */
#include "deck/slides.h"

#include "deck/slide_geometry.h"

namespace sg = slide_geometry;

namespace {

const QString kTypeface = QStringLiteral("Georgia");

pptx::Shape& add_rectangle(pptx::Slide& slide, const SlideBox& b)
{
    return slide.addRectangle(b.left, b.top, b.width, b.height);
}

// The planned size is stored unscaled, because the frame carries the fit's scale: at 90000 (90 %)
// a 40 pt paragraph is stored as 40 and shown at 36. Scaling here as well would shrink the text
// twice.
void append_paragraph(pptx::TextFrame& frame, const PlannedParagraph& planned)
{
    // Adds below the frame's own empty first paragraph, whose height the fit counts; filling that
    // one instead would move the text away from the measured layout.
    pptx::Paragraph& p = frame.addParagraph();
    p.setText(planned.text);
    p.setAlignment(planned.alignment);
    pptx::CharacterProperties props;
    props.sizePt = planned.sizePt;
    props.bold = planned.bold;
    props.typeface = kTypeface;
    props.color = planned.color;
    p.setCharacterProperties(props);
}

} // namespace

void icerik_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                        const ContentSlidePlan& plan,
                        const std::optional<QString>& emblemPicturePath)
{
    pptx::Slide& slide = deck.addSlide(blankLayout);
    slide.setSolidBackground(sg::kGround);

    pptx::Shape& text = add_rectangle(slide, plan.textBox);
    text.setNoFill();
    text.setNoOutline();
    pptx::TextFrame& frame = text.textFrame();
    frame.setWordWrap();
    frame.setShrinkOnOverflow(plan.fit.fontScale);
    frame.setMiddleAnchor();
    append_paragraph(frame, plan.text);
    if (plan.secondText)
        append_paragraph(frame, *plan.secondText);
    for (const PlannedParagraph& more : plan.moreText)
        append_paragraph(frame, more);

    // An unset optional, not an empty path, selects the drawn cross; a path that is set goes to
    // the writer as it is.
    if (emblemPicturePath) {
        const SlideBox& b = sg::kEmblemPicture;
        slide.addPicture(*emblemPicturePath, b.left, b.top, b.width, b.height);
    } else {
        for (const sg::CrossPart& part : sg::kCross) {
            pptx::Shape& rect = add_rectangle(slide, part.box);
            rect.setSolidFill(part.fill);
            if (part.outlined)
                rect.setOutlineColor(sg::kBeamOutline);
            else
                rect.setNoOutline();
        }
    }

    const SlideBox& f = sg::kFooter;
    pptx::Shape& footer = slide.addTextBox(f.left, f.top, f.width, f.height);
    append_paragraph(footer.textFrame(), plan.footer);

    if (plan.notes)
        slide.setNotes(*plan.notes);

    if (plan.credits) {
        pptx::Shape& credits = add_rectangle(slide, sg::kCredits);
        credits.setNoFill();
        credits.setNoOutline();
        // This frame is given no font scale; plan.fit goes to the main text alone.
        pptx::TextFrame& creditsFrame = credits.textFrame();
        creditsFrame.setWordWrap();
        creditsFrame.setMiddleAnchor();
        append_paragraph(creditsFrame, *plan.credits);
    }
}

void kapanis_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                         const ClosingSlidePlan& plan)
{
    pptx::Slide& slide = deck.addSlide(blankLayout);
    // A picture replaces everything: the early return leaves out the ground and the paragraphs,
    // even if the plan holds some.
    if (plan.picturePath) {
        slide.addPicture(*plan.picturePath, 0, 0, deck.slideWidth(), deck.slideHeight());
        return;
    }

    slide.setSolidBackground(sg::kGround);
    pptx::Shape& text = add_rectangle(slide, sg::kClosingText);
    text.setNoFill();
    text.setNoOutline();
    pptx::TextFrame& frame = text.textFrame();
    frame.setWordWrap();
    // This frame shrinks nothing unless its text would overflow.
    if (plan.fit.fontScale)
        frame.setShrinkOnOverflow(plan.fit.fontScale);
    frame.setMiddleAnchor();
    for (const PlannedParagraph& paragraph : plan.paragraphs)
        append_paragraph(frame, paragraph);
}

void icerik_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                        const QStringList& group, const QString& orijinal_baslik,
                        const std::optional<QString>& ozel_hac_yolu)
{
    icerik_slaydi_ekle(deck, blankLayout, plan_content_slide(group, orijinal_baslik),
                       ozel_hac_yolu);
}

void kapanis_slaydi_ekle(pptx::Presentation& deck, const pptx::SlideLayout& blankLayout,
                         const QString& dataDir)
{
    kapanis_slaydi_ekle(deck, blankLayout, plan_closing_slide(dataDir));
}
