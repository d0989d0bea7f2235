#include "deck/text_fit.h"

#include "deck/bundled_font_widths.h"

#include <algorithm>
#include <array>

namespace {

constexpr double kWidthShare = 0.99;
constexpr double kHeightShare = 0.95;
// Arial's ascender, descender and line gap: the empty first paragraph.
constexpr double kEmptyParagraphLineEm = 1.15;
constexpr double kPointsPerEmu = 1.0 / double(slide_geometry::kEmuPerPoint);

// Advance widths by code point: a direct table for the first 1024 code
// points (all of Latin and its extensions the font has), a search above.
class AdvanceTable final {
public:
    AdvanceTable()
    {
        m_low.fill(kBundledFontUnitsPerEm);
        for (int i = 0; i < kBundledFontAdvanceCount; ++i) {
            const GlyphAdvance& a = kBundledFontAdvances[i];
            if (a.codePoint < m_low.size())
                m_low[a.codePoint] = a.advance;
        }
    }

    int advance(char32_t codePoint) const
    {
        if (codePoint < m_low.size())
            return m_low[codePoint];
        const GlyphAdvance* end = kBundledFontAdvances + kBundledFontAdvanceCount;
        const GlyphAdvance* found =
            std::lower_bound(kBundledFontAdvances, end, codePoint,
                             [](const GlyphAdvance& a, char32_t cp) { return a.codePoint < cp; });
        return found != end && found->codePoint == codePoint ? found->advance
                                                             : kBundledFontUnitsPerEm;
    }

private:
    std::array<int, 1024> m_low{};
};

const AdvanceTable& advances()
{
    static const AdvanceTable table;
    return table;
}

// One code point of a line: where it starts in the text and how wide it is.
struct Glyph {
    qsizetype at; // UTF-16 index
    int advance;  // font units
    bool space;
};

std::vector<Glyph> glyphs_of(QStringView line)
{
    std::vector<Glyph> glyphs;
    glyphs.reserve(std::size_t(line.size()));
    const AdvanceTable& table = advances();
    for (qsizetype i = 0; i < line.size();) {
        char32_t cp = line[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(cp) && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(line[i], line[i + 1]);
            length = 2;
        }
        glyphs.push_back({i, table.advance(cp), cp == U' '});
        i += length;
    }
    return glyphs;
}

// A line of text between line feeds, measured once for every scale tried.
struct HardLine {
    QStringView text;
    std::vector<Glyph> glyphs;
};

struct MeasuredParagraph {
    double sizePt;
    std::vector<HardLine> lines;
};

std::vector<MeasuredParagraph> measure(const std::vector<FitParagraph>& paragraphs)
{
    std::vector<MeasuredParagraph> out;
    out.reserve(paragraphs.size());
    for (const FitParagraph& paragraph : paragraphs) {
        MeasuredParagraph measured{paragraph.sizePt, {}};
        for (QStringView line : QStringView(paragraph.text).split(u'\n'))
            measured.lines.push_back({line, glyphs_of(line)});
        out.push_back(std::move(measured));
    }
    return out;
}

// Greedy wrapping of one line of text in maxUnits font units, the way
// PowerPoint fills a line: whole words while they fit, the spaces at a wrap
// dropped, a word wider than the line broken between its letters. Returns
// the number of lines; their text goes to out when it is given.
int wrap_line(const HardLine& line, double maxUnits, QStringList* out, double& widestUnits)
{
    const std::vector<Glyph>& glyphs = line.glyphs;
    const std::size_t n = glyphs.size();
    std::size_t lineStart = 0; // first glyph of the current line
    std::size_t lineEnd = 0;   // past its last word
    double lineUnits = 0;      // up to lineEnd
    bool hasWord = false;
    int count = 0;
    std::size_t i = 0;
    const auto finishLine = [&](std::size_t end, double units) {
        ++count;
        widestUnits = std::max(widestUnits, units);
        if (!out)
            return;
        const qsizetype from = lineStart < n ? glyphs[lineStart].at : line.text.size();
        const qsizetype to = end < n ? glyphs[end].at : line.text.size();
        out->append(line.text.mid(from, to - from).toString());
    };

    while (i < n) {
        double spaceUnits = 0;
        const std::size_t spaceStart = i;
        while (i < n && glyphs[i].space)
            spaceUnits += glyphs[i++].advance;
        if (i == n)
            break; // trailing spaces hang
        const std::size_t wordStart = i;
        double wordUnits = 0;
        while (i < n && !glyphs[i].space)
            wordUnits += glyphs[i++].advance;

        if (lineUnits + spaceUnits + wordUnits <= maxUnits) {
            lineUnits += spaceUnits + wordUnits;
            lineEnd = i;
            hasWord = true;
            continue;
        }
        // The word starts a new line; the spaces before it go with the wrap,
        // but those at the start of the text stay.
        if (hasWord)
            finishLine(lineEnd, lineUnits);
        const std::size_t from = hasWord ? wordStart : spaceStart;
        lineStart = from;
        lineUnits = 0;
        for (std::size_t g = from; g < wordStart; ++g)
            lineUnits += glyphs[g].advance;
        // Letter by letter while the word is wider than a line.
        for (std::size_t g = wordStart; g < i; ++g) {
            if (lineUnits + glyphs[g].advance > maxUnits && g > lineStart) {
                finishLine(g, lineUnits);
                lineStart = g;
                lineUnits = 0;
            }
            lineUnits += glyphs[g].advance;
        }
        lineEnd = i;
        hasWord = true;
    }
    if (hasWord) {
        finishLine(lineEnd, lineUnits);
    } else { // empty, or only spaces: one line
        ++count;
        if (out)
            out->append(line.text.toString());
    }
    return count;
}

TextLayout lay_out(const std::vector<MeasuredParagraph>& paragraphs, const SlideBox& box,
                   double scale, bool withLines)
{
    TextLayout layout;
    if (withLines)
        layout.lines.reserve(paragraphs.size());
    const double areaWidth = text_area_width_pt(box) * kWidthShare;
    layout.heightPt = empty_paragraph_height_pt(scale);
    for (const MeasuredParagraph& paragraph : paragraphs) {
        const double sizePt = paragraph.sizePt * scale;
        const double unitsPerPt = double(kBundledFontUnitsPerEm) / sizePt;
        QStringList lines;
        int count = 0;
        double widestUnits = 0;
        for (const HardLine& line : paragraph.lines)
            count +=
                wrap_line(line, areaWidth * unitsPerPt, withLines ? &lines : nullptr, widestUnits);
        layout.heightPt += double(count) * text_line_height_pt(sizePt);
        layout.widthPt = std::max(layout.widthPt, widestUnits / unitsPerPt);
        if (withLines)
            layout.lines.push_back(std::move(lines));
    }
    return layout;
}

} // namespace

double text_area_width_pt(const SlideBox& box)
{
    return double(box.width - 2 * slide_geometry::kInsetLeftRight) * kPointsPerEmu;
}

double text_area_height_pt(const SlideBox& box)
{
    return double(box.height - 2 * slide_geometry::kInsetTopBottom) * kPointsPerEmu;
}

double text_line_height_pt(double sizePt)
{
    return sizePt * double(kBundledFontAscender + kBundledFontDescender) /
           double(kBundledFontUnitsPerEm);
}

double empty_paragraph_height_pt(double scale)
{
    return slide_geometry::kEmptyParagraphPt * scale * kEmptyParagraphLineEm;
}

double text_width_pt(QStringView text, double sizePt)
{
    double units = 0;
    for (const Glyph& g : glyphs_of(text))
        units += g.advance;
    return units * sizePt / double(kBundledFontUnitsPerEm);
}

TextLayout lay_out_text(const std::vector<FitParagraph>& paragraphs, const SlideBox& box,
                        double scale)
{
    return lay_out(measure(paragraphs), box, scale, true);
}

bool text_layout_fits(const TextLayout& layout, const SlideBox& box)
{
    return layout.heightPt <= text_area_height_pt(box) * kHeightShare &&
           layout.widthPt <= text_area_width_pt(box);
}

TextFit fit_text(const std::vector<FitParagraph>& paragraphs, const SlideBox& box)
{
    const std::vector<MeasuredParagraph> measured = measure(paragraphs);
    TextFit fit;
    if (text_layout_fits(lay_out(measured, box, 1.0, false), box)) {
        fit.layout = lay_out(measured, box, 1.0, true);
        return fit;
    }

    // The steps, largest first: 2.5 % down to 25 %, 0.5 % down to 5 %,
    // 0.1 % down to 1 %. Fitting only gets easier as the scale drops, so
    // the largest step that fits is found by bisection.
    static const std::vector<int> steps = [] {
        std::vector<int> s;
        for (int v = 97500; v >= 25000; v -= 2500)
            s.push_back(v);
        for (int v = 24500; v >= 5000; v -= 500)
            s.push_back(v);
        for (int v = 4900; v >= 1000; v -= 100)
            s.push_back(v);
        return s;
    }();
    std::size_t lo = 0;            // first candidate not yet known to fail
    std::size_t hi = steps.size(); // first known to fit (none yet)
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (text_layout_fits(lay_out(measured, box, steps[mid] / 100000.0, false), box))
            hi = mid;
        else
            lo = mid + 1;
    }
    // Nothing fits: the least scale a file holds.
    fit.fontScale = steps[std::min(hi, steps.size() - 1)];
    fit.layout = lay_out(measured, box, *fit.fontScale / 100000.0, true);
    return fit;
}

bool text_fits_at_full_size(const std::vector<FitParagraph>& paragraphs, const SlideBox& box)
{
    return text_layout_fits(lay_out(measure(paragraphs), box, 1.0, false), box);
}
