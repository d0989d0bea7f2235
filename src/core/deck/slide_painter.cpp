#include "deck/slide_painter.h"

#include "deck/bilingual_songs.h"
#include "deck/bundled_font.h"
#include "deck/bundled_font_widths.h"
#include "deck/pptx/image_check.h"
#include "deck/slide_geometry.h"
#include "common/regular_file.h"

#include <QBuffer>
#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace sg = slide_geometry;

namespace {

constexpr double kPointsPerEmu = 1.0 / double(sg::kEmuPerPoint);
// Images are kept at 72 dots per inch, so that a font's point size is
// one unit of the slide's coordinates.
constexpr int kDotsPerMeterAt72Dpi = 2835;

double pt(pptx::Emu emu)
{
    return double(emu) * kPointsPerEmu;
}

QColor color_of(pptx::Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The bundled font, registered with the application once; its family
// stands for "Georgia" in bold text.
QString bold_family()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(bundled_font_resource());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? bundled_font_family() : families.first();
    }();
    return family;
}

// Regular text is not in the bundled font: Georgia where the system has
// it, else another serif face. Font configurations that know Gelasio as
// Georgia's stand-in would give the bundled bold face instead.
QStringList regular_families()
{
    static const QStringList families = [] {
        const QString georgia = QStringLiteral("Georgia");
        if (QFontInfo(QFont(georgia)).family() == georgia)
            return QStringList{georgia};
        return QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                           QStringLiteral("Times New Roman")};
    }();
    return families;
}

// The font of a line at sizePt in the painter's coordinates, whatever the
// dots per inch of the device it paints on.
QFont slide_font(const QPainter& painter, double sizePt, bool bold)
{
    QFont font;
    font.setFamilies(bold ? QStringList{bold_family()} : regular_families());
    font.setStyleHint(QFont::Serif);
    font.setBold(bold);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    font.setPointSizeF(std::max(sizePt * 72.0 / double(dpi > 0 ? dpi : 72), 0.01));
    // Widths as the fitting measured them: advances added up, no kerning,
    // no hinting that would move letters to whole pixels.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void paint_lines(QPainter& painter, const std::vector<PlacedTextLine>& lines)
{
    for (const PlacedTextLine& line : lines) {
        if (line.text.isEmpty())
            continue;
        const QFont font = slide_font(painter, line.sizePt, line.bold);
        painter.setFont(font);
        painter.setPen(color_of(line.color));
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(line.text);
        const double x = line.alignment == pptx::Alignment::Right
                             ? line.rightPt - width
                             : (line.leftPt + line.rightPt - width) / 2;
        painter.drawText(QPointF(x, line.baselinePt), line.text);
    }
}

// A picture that cannot be read: the deck run will refuse it, so the
// preview shows its place as a crossed-out box.
void paint_missing_picture(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setBrush(QColor(220, 220, 220));
    QPen pen(QColor(201, 52, 52));
    pen.setWidthF(std::max(box.width(), box.height()) / 40);
    painter.setPen(pen);
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    painter.restore();
}

void paint_picture(QPainter& painter, const QString& path, const QRectF& box,
                   SlidePictures& pictures)
{
    const QImage image = pictures.picture(path);
    if (image.isNull())
        paint_missing_picture(painter, box);
    else
        painter.drawImage(box, image); // stretched, as in the deck
}

void paint_footer(QPainter& painter, const PlannedParagraph& footer)
{
    if (footer.text.isEmpty())
        return;
    // The footer box is not fitted: top-anchored, wrapped in its width,
    // below its empty first paragraph; what runs further is cut by the slide.
    const double inset = pt(sg::kInsetLeftRight);
    const double top = pt(sg::kFooter.top + sg::kInsetTopBottom) + empty_paragraph_height_pt(1.0);
    const QRectF area(pt(sg::kFooter.left) + inset, top, pt(sg::kFooter.width) - 2 * inset,
                      slide_height_pt() - top);
    painter.setFont(slide_font(painter, footer.sizePt, footer.bold.value_or(false)));
    painter.setPen(color_of(footer.color));
    painter.drawText(area, int(Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap), footer.text);
}

void paint_content_slide(QPainter& painter, const DeckPlan& plan, const ContentSlidePlan& slide,
                         SlidePictures& pictures)
{
    painter.fillRect(QRectF(0, 0, slide_width_pt(), slide_height_pt()), color_of(sg::kGround));
    paint_lines(painter, content_slide_lines(slide));
    if (plan.emblemPicturePath) {
        paint_picture(painter, *plan.emblemPicturePath, slide_box_pt(sg::kEmblemPicture), pictures);
    } else {
        for (const sg::CrossPart& part : sg::kCross) {
            painter.setBrush(color_of(part.fill));
            if (part.outlined) {
                // A reader's default outline: 0.75 pt.
                QPen pen(color_of(sg::kBeamOutline));
                pen.setWidthF(0.75);
                painter.setPen(pen);
            } else {
                painter.setPen(Qt::NoPen);
            }
            painter.drawRect(slide_box_pt(part.box));
        }
    }
    paint_footer(painter, slide.footer);
    if (slide.credits)
        paint_lines(painter, place_fitted_lines({*slide.credits}, slide.creditsFit, sg::kCredits));
}

void paint_closing_slide(QPainter& painter, const ClosingSlidePlan& closing,
                         SlidePictures& pictures)
{
    const QRectF whole(0, 0, slide_width_pt(), slide_height_pt());
    if (closing.picturePath) {
        // No ground of its own: white shows through transparent parts, as
        // the template's background does.
        painter.fillRect(whole, Qt::white);
        paint_picture(painter, *closing.picturePath, whole, pictures);
        return;
    }
    painter.fillRect(whole, color_of(sg::kGround));
    paint_lines(painter, closing_slide_lines(closing));
}

} // namespace

double slide_width_pt()
{
    return pt(sg::kSlideWidth);
}

double slide_height_pt()
{
    return pt(sg::kSlideHeight);
}

QRectF slide_box_pt(const SlideBox& box)
{
    return QRectF(pt(box.left), pt(box.top), pt(box.width), pt(box.height));
}

std::vector<PlacedTextLine> place_fitted_lines(const std::vector<PlannedParagraph>& paragraphs,
                                               const TextFit& fit, const SlideBox& box)
{
    std::vector<PlacedTextLine> placed;
    const double scale = fit.scale();
    const double areaTop = pt(box.top + sg::kInsetTopBottom);
    const double areaHeight = text_area_height_pt(box);
    const double left = pt(box.left + sg::kInsetLeftRight);
    const double right = left + text_area_width_pt(box);
    // Middle anchor: the whole body, its empty first paragraph included, is
    // centred in the area (and spills evenly above and below when too high).
    double top =
        areaTop + (areaHeight - fit.layout.heightPt) / 2 + empty_paragraph_height_pt(scale);
    const std::size_t count = std::min(paragraphs.size(), fit.layout.lines.size());
    for (std::size_t p = 0; p < count; ++p) {
        const PlannedParagraph& paragraph = paragraphs[p];
        const double sizePt = paragraph.sizePt * scale;
        const double lineHeight = text_line_height_pt(sizePt);
        const double ascent =
            sizePt * double(kBundledFontAscender) / double(kBundledFontUnitsPerEm);
        for (const QString& line : fit.layout.lines[p]) {
            placed.push_back({line, sizePt, paragraph.bold.value_or(false), paragraph.color,
                              paragraph.alignment, left, right, top, lineHeight, top + ascent});
            top += lineHeight;
        }
    }
    return placed;
}

std::vector<PlacedTextLine> content_slide_lines(const ContentSlidePlan& slide)
{
    return place_fitted_lines(content_paragraphs(slide), slide.fit, slide.textBox);
}

std::vector<PlacedTextLine> closing_slide_lines(const ClosingSlidePlan& closing)
{
    if (closing.picturePath)
        return {};
    return place_fitted_lines(closing.paragraphs, closing.fit, sg::kClosingText);
}

QImage SlidePictures::picture(const QString& path)
{
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    const auto found = m_entries.constFind(path);
    if (found != m_entries.constEnd() && found->modified == modified && found->size == size)
        return found->image;

    Entry entry{modified, size, {}};
    // Only a regular file is read: a named pipe under a picture's name must
    // not stop the window.
    if (std::optional<QByteArray> bytes = read_regular_file(path))
        entry.image = readPicture(*bytes);
    m_entries.insert(path, entry);
    return entry.image;
}

// A picture the deck writer takes (pptx/media_store.cpp): PNG or JPEG by
// content, decodable, whole; anything else is null.
QImage SlidePictures::readPicture(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader::allocationLimit() < pptx::kPictureDecodeLimitMb)
        QImageReader::setAllocationLimit(pptx::kPictureDecodeLimitMb);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    const bool png = format == "png";
    if (!png && format != "jpeg" && format != "jpg")
        return {};
    if (!(png ? pptx::png_structure_problem(bytes) : pptx::jpeg_structure_problem(bytes)).isEmpty())
        return {};
    // Upright, as the deck stores a turned phone photo.
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > kMaxSide || full.height() > kMaxSide))
        reader.setScaledSize(full.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
    return reader.read();
}

void paint_slide(QPainter& painter, const DeckPlan& plan, int index, SlidePictures& pictures)
{
    if (index < 0 || index >= plan.slideCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(QRectF(0, 0, slide_width_pt(), slide_height_pt()), Qt::IntersectClip);
    if (index < int(plan.contentSlides.size()))
        paint_content_slide(painter, plan, plan.contentSlides[std::size_t(index)], pictures);
    else
        paint_closing_slide(painter, plan.closing, pictures);
    painter.restore();
}

QImage draw_slide(const DeckPlan& plan, int index, QSize size, SlidePictures& pictures)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeterAt72Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt72Dpi);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(double(image.width()) / slide_width_pt(),
                  double(image.height()) / slide_height_pt());
    paint_slide(painter, plan, index, pictures);
    return image;
}
