#include "deck/deck_plan.h"

#include "common/regular_file.h"
#include "common/utf8.h"
#include "deck/bilingual_slides.h"
#include "deck/bilingual_songs.h"
#include "deck/data_pictures.h"
#include "deck/slide_groups.h"

#include <QDir>

namespace {

using pptx::Alignment;
using pptx::Rgb;

constexpr Rgb kServiceColor{30, 30, 30};
constexpr Rgb kSecondServiceColor{60, 60, 60};
constexpr Rgb kVerseColor{80, 80, 80};
constexpr double kServicePt = 44;
constexpr double kVersePt = 26;

std::vector<FitParagraph> fit_paragraphs(const std::vector<PlannedParagraph>& paragraphs)
{
    std::vector<FitParagraph> out;
    out.reserve(paragraphs.size());
    for (const PlannedParagraph& p : paragraphs)
        out.push_back({p.text, p.sizePt});
    return out;
}

// The closing text in the three paragraphs of the fixed text: the first
// line as the first service (bold), the second as the second service, the
// rest as the verse, with the same empty lines between them.
std::vector<PlannedParagraph> closing_paragraphs(const QStringList& lines)
{
    std::vector<PlannedParagraph> out;
    if (!lines.isEmpty())
        out.push_back({lines[0], kServicePt, true, kServiceColor, Alignment::Center});
    if (lines.size() > 1)
        out.push_back({QStringLiteral("\n") + lines[1], kServicePt, false, kSecondServiceColor,
                       Alignment::Center});
    if (lines.size() > 2)
        out.push_back({QStringLiteral("\n\n") + lines.mid(2).join(u'\n'), kVersePt, std::nullopt,
                       kVerseColor, Alignment::Center});
    return out;
}

const QStringList& default_closing_lines();

// A closing part as the slide shows it: line ends as line feeds, trimmed;
// blank gives back fallback.
QString closingPart(const QString& words, const QString& fallback)
{
    QString part = words;
    part.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    part = part.trimmed();
    return part.isEmpty() ? fallback : part;
}

// The three parts in the three paragraphs of the fixed text.
std::vector<PlannedParagraph> closingWordsParagraphs(const ClosingWords& words)
{
    const QStringList& fixed = default_closing_lines();
    return closing_paragraphs({closingPart(words.turkishLine, fixed[0]),
                              closingPart(words.englishLine, fixed[1]),
                              closingPart(words.verse, fixed.mid(2).join(u'\n'))});
}

const QStringList& default_closing_lines()
{
    static const QStringList lines{
        QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00"),
        QStringLiteral("English Service at 10.30 am"),
        QStringLiteral("\"Bazılarının alışkanlık edindiği gibi, bir araya gelmekten vazgeçmeyelim; "
                       "birbirimizi daha çok yüreklendirelim.\""),
        QStringLiteral("(İbraniler 10:25)")};
    return lines;
}

bool is_text_character(char16_t c)
{
    return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
}

// The slide sorter shows a section's name on one line.
QString section_name(const QString& orijinal_baslik)
{
    QString name = orijinal_baslik;
    for (QChar& c : name)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    return name;
}

// A verse entry in the second translation or in both, when options ask
// for it and the source holds the entry; false leaves it to the first.
bool plan_in_translations(const WorkspaceEntry& entry, int index, const DeckOptions& options,
                          DeckPlan& plan, SectionPlan& section)
{
    if (std::optional<std::vector<ContentSlidePlan>> song =
            plan_song_in_languages(entry, options)) {
        if (translations_for(entry, options) == TranslationChoice::Second)
            section.name = section_name(second_language_song(entry).title);
        for (ContentSlidePlan& slide : *song) {
            slide.entryIndex = index;
            plan.contentSlides.push_back(std::move(slide));
            ++section.slideCount;
        }
        plan.sections.push_back(section);
        return true;
    }
    const TranslationChoice choice = translations_for(entry, options);
    if (choice == TranslationChoice::First || !options.bilingual || entry.kind != EntryKind::Verse)
        return false;
    const std::optional<BilingualVerse> verse = options.bilingual->verse(entry);
    if (!verse)
        return false;
    std::vector<ContentSlidePlan> slides;
    if (choice == TranslationChoice::Both) {
        slides = plan_bilingual_slides(*verse, options);
    } else {
        const WorkspaceEntry second = second_translation_entry(entry, *verse);
        section.name = section_name(second.title);
        for (const QStringList& group : entry_slide_groups(second, options))
            slides.push_back(plan_content_slide(group, second.title));
    }
    for (ContentSlidePlan& slide : slides) {
        slide.entryIndex = index;
        plan.contentSlides.push_back(std::move(slide));
        ++section.slideCount;
    }
    plan.sections.push_back(section);
    return true;
}

} // namespace

std::optional<QStringList> read_closing_text_lines(const QString& dataDir)
{
    const std::optional<QByteArray> bytes = read_regular_file(
        QDir(dataDir).filePath(QStringLiteral("kapanis.txt")), kClosingTextMaxBytes);
    if (!bytes)
        return std::nullopt;
    const std::optional<QString> decoded = decode_utf8(*bytes);
    if (!decoded)
        return std::nullopt;
    const QString& text = *decoded;
    for (const QChar c : text)
        if (!is_text_character(c.unicode()))
            return std::nullopt;

    QStringList lines;
    for (QStringView line : QStringView(text).split(u'\n'))
        lines.append(line.trimmed().toString());
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    return lines;
}

ContentSlidePlan plan_content_slide(const QStringList& group, const QString& orijinal_baslik)
{
    ContentSlidePlan slide;
    slide.group = group;
    slide.text = {group.join(u'\n'), slide_geometry::kGroupTextPt, true,
                  slide_geometry::kGroupTextColor, Alignment::Center};
    slide.fit = fit_text({{slide.text.text, slide.text.sizePt}}, slide_geometry::kGroupText);
    slide.footer = {orijinal_baslik, slide_geometry::kFooterPt, std::nullopt,
                    slide_geometry::kFooterColor, Alignment::Right};
    return slide;
}

ClosingSlidePlan plan_closing_slide(const QString& dataDir, const ClosingWords& words)
{
    ClosingSlidePlan closing;
    closing.picturePath = resim_yolu_bul(dataDir, QStringLiteral("arkaplan"));
    if (closing.picturePath)
        return closing;
    if (!words.isEmpty()) {
        closing.fromClosingWords = true;
        closing.paragraphs = closingWordsParagraphs(words);
    } else {
        const std::optional<QStringList> fileLines = read_closing_text_lines(dataDir);
        closing.fromKapanisFile = fileLines.has_value();
        closing.paragraphs = closing_paragraphs(fileLines ? *fileLines : default_closing_lines());
    }
    closing.fit = fit_text(fit_paragraphs(closing.paragraphs), slide_geometry::kClosingText);
    return closing;
}

DeckPlan plan_deck(const std::vector<WorkspaceEntry>& entries, const QString& dataDir,
                   const DeckOptions& options)
{
    DeckPlan plan;
    plan.emblemPicturePath = resim_yolu_bul(dataDir, QStringLiteral("hac"));
    plan.sections.reserve(entries.size() + 1);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const WorkspaceEntry& entry = entries[e];
        SectionPlan section{section_name(entry.title), int(plan.contentSlides.size()), 0};
        if (plan_in_translations(entry, int(e), options, plan, section))
            continue;
        for (const QStringList& group : entry_slide_groups(entry, options)) {
            plan.contentSlides.push_back(plan_content_slide(group, entry.title));
            plan.contentSlides.back().entryIndex = int(e);
            ++section.slideCount;
        }
        plan.sections.push_back(section);
    }
    plan.closing = plan_closing_slide(dataDir, options.closingWords);
    plan.sections.push_back({QStringLiteral("Kapanış"), int(plan.contentSlides.size()), 1});
    return plan;
}

ClosingWords fixed_closing_words()
{
    const QStringList& fixed = default_closing_lines();
    return {fixed[0], fixed[1], fixed.mid(2).join(u'\n')};
}
