/*
 * Turns the entries of a service into a plan of slides, with text, fit, credits and notes settled.
 * plan_deck takes the entries in order: plan_in_translations gets the first try, and when it
 * declines, the entry is cut by entry_slide_groups. Either way the slides go to the end of
 * plan.contentSlides and one section per entry goes to plan.sections, so a section's index is its
 * entry's index. plan_notes relies on that and runs once all the entries are planned. The closing
 * slide is planned apart and gets the last section.
 */
#include "deck/deck_plan.h"

#include "app/lang_data.h"
#include "common/regular_file.h"
#include "common/utf8.h"
#include "deck/bilingual_slides.h"
#include "deck/bilingual_songs.h"
#include "deck/data_pictures.h"
#include "deck/slide_groups.h"
#include "deck/slide_text.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

using pptx::Alignment;
using pptx::Rgb;

constexpr Rgb kServiceColor{30, 30, 30};
constexpr Rgb kSecondServiceColor{60, 60, 60};
constexpr Rgb kVerseColor{80, 80, 80};
constexpr double kServicePt = 44;
constexpr double kVersePt = 26;

// Only text and size enter the measurement; colour and alignment are left behind.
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
    // Each paragraph depends on the number of lines, so a closing text of one line gives one
    // paragraph and no empty ones after it.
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

// Declared ahead because closingWordsParagraphs uses it before its definition.
const QStringList& default_closing_lines();

// A closing part as the slide shows it: line ends as line feeds, trimmed;
// blank gives back fallback.
QString closingPart(const QString& words, const QString& fallback)
{
    QString part = words;
    // The pair must go first: replacing the lone carriage return first would turn "\r\n" into two
    // line feeds and add an empty line.
    part.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    part = part.trimmed();
    return part.isEmpty() ? fallback : part;
}

// The three parts in the three paragraphs of the fixed text.
std::vector<PlannedParagraph> closingWordsParagraphs(const ClosingWords& words)
{
    // The fallback works part by part, so a church that wrote only the English line keeps the
    // fixed first line and verse. Each part is one list element even when it holds line feeds, so
    // a part of two lines does not push the next one into the wrong paragraph.
    const QStringList& fixed = default_closing_lines();
    return closing_paragraphs({closingPart(words.turkishLine, fixed[0]),
                              closingPart(words.englishLine, fixed[1]),
                              closingPart(words.verse, fixed.mid(2).join(u'\n'))});
}

const QStringList& default_closing_lines()
{
    // Built on first use and kept, so the returned reference stays valid. Callers rely on the
    // order: 0 and 1 are the two service lines, and everything from 2 on is the verse.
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
    // Tests one UTF-16 unit at a time; the halves of a surrogate pair are above 0x20 and pass.
    return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
}

// The slide sorter shows a section's name on one line.
QString section_name(const QString& orijinal_baslik)
{
    // Characters are replaced one for one, so the length stays the same and "\r\n" becomes two
    // spaces; one_line() also collapses them.
    QString name = orijinal_baslik;
    for (QChar& c : name)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    return name;
}

// A song's credits line as its slides show it, cut and fitted once for all
// of them; empty text for none.
struct CreditsLine {
    QString text;
    TextFit fit;
};

bool slide_has_credits(CreditSlides slides, int index, int count)
{
    switch (slides) {
    case CreditSlides::None:
        return false;
    case CreditSlides::First:
        return index == 0;
    case CreditSlides::Last:
        // For a song of one slide, index 0 is also count - 1, so First and Last choose the same
        // slide.
        return index == count - 1;
    case CreditSlides::Every:
        return true;
    }
    return false;
}

// A song in two languages, or a verse entry, in the second language or
// translation or in both, when options ask for it and the entry has it;
// false leaves it to the first. A song's slides carry credits as a song in
// one language's do.
bool plan_in_translations(const WorkspaceEntry& entry, int index, const DeckOptions& options,
                          const CreditsLine& credits, DeckPlan& plan, SectionPlan& section)
{
    // An empty result leads on to the verse case below. Nothing in plan or section has been
    // changed by then, nor at any later return of false, so the caller can plan the entry afresh.
    if (std::optional<std::vector<ContentSlidePlan>> song =
            plan_song_in_languages(entry, options)) {
        // Only Second renames the section; with Both it keeps the name plan_deck gave it from the
        // entry's own title.
        if (translations_for(entry, options) == TranslationChoice::Second)
            section.name = section_name(second_language_song(entry).title);
        // The count is taken before the loop because CreditSlides::Last needs to know which slide
        // ends the song.
        const int count = int(song->size());
        for (int i = 0; i < count; ++i) {
            ContentSlidePlan& slide = (*song)[std::size_t(i)];
            if (!credits.text.isEmpty() && slide_has_credits(options.songCredits, i, count))
                add_credits_line(slide, credits.text, credits.fit);
            slide.entryIndex = index;
            plan.contentSlides.push_back(std::move(slide));
            // Counted together with each push, so the section covers exactly the slides from
            // firstSlide to firstSlide + slideCount - 1.
            ++section.slideCount;
        }
        plan.sections.push_back(section);
        return true;
    }
    const TranslationChoice choice = translations_for(entry, options);
    if (choice == TranslationChoice::First || !options.bilingual || entry.kind != EntryKind::Verse)
        return false;
    const std::optional<BilingualVerse> verse = options.bilingual->verse(entry);
    // The source has no second text for this entry, so the caller shows the first translation.
    if (!verse)
        return false;
    std::vector<ContentSlidePlan> slides;
    if (choice == TranslationChoice::Both) {
        slides = plan_bilingual_slides(*verse, options);
    } else {
        // The second translation is grouped from its own text, so its slides may break at other
        // verses than the first's. Its title goes on the section and on the footers.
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

// Gives nothing when the file is missing, over kClosingTextMaxBytes, not UTF-8, holds a control
// character or is blank. One bad character rejects the whole file, and plan_closing_slide then
// uses the fixed lines.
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
    // Splitting at the line feed alone is enough for Windows files, since trimming takes off the
    // carriage return. "\r\nA\r\n\r\nB\r\n" ends as "A", "", "B": empty lines go from the ends,
    // but one in the middle stays and counts as a line.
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

ContentSlidePlan plan_content_slide(const QStringList& group, const QString& orijinal_baslik,
                                    const QString& credits, const TextFit& creditsFit)
{
    ContentSlidePlan slide;
    slide.group = group;
    slide.text = {group.join(u'\n'), slide_geometry::kGroupTextPt, true,
                  slide_geometry::kGroupTextColor, Alignment::Center};
    // The box is set before the fit because the text is measured against it; the credits line
    // takes its space from the group text.
    slide.textBox = slide_geometry::kGroupTextWithCredits;
    slide.fit = fit_text({{slide.text.text, slide.text.sizePt}}, slide.textBox);
    slide.footer = {orijinal_baslik, slide_geometry::kFooterPt, std::nullopt,
                    slide_geometry::kFooterColor, Alignment::Right};
    slide.credits = PlannedParagraph{credits, slide_geometry::kCreditsPt, std::nullopt,
                                     slide_geometry::kFooterColor, Alignment::Center};
    // Taken ready-made from the caller, since the line is the same on each slide of a song that
    // carries it.
    slide.creditsFit = creditsFit;
    return slide;
}

ContentSlidePlan plan_content_slide(const QStringList& group, const QString& orijinal_baslik)
{
    ContentSlidePlan slide;
    slide.group = group;
    slide.text = {group.join(u'\n'), slide_geometry::kGroupTextPt, true,
                  slide_geometry::kGroupTextColor, Alignment::Center};
    // textBox keeps its default here, and the text is measured against the box used without
    // credits.
    slide.fit = fit_text({{slide.text.text, slide.text.sizePt}}, slide_geometry::kGroupText);
    slide.footer = {orijinal_baslik, slide_geometry::kFooterPt, std::nullopt,
                    slide_geometry::kFooterColor, Alignment::Right};
    return slide;
}

ClosingSlidePlan plan_closing_slide(const QString& dataDir, const ClosingWords& words)
{
    ClosingSlidePlan closing;
    // The sources are tried in order: the picture, the church's closing words, kapanis.txt, the
    // fixed lines. A picture ends the planning, so the plan then has no paragraphs and no fit.
    closing.picturePath = resim_yolu_bul(dataDir, QStringLiteral("arkaplan"));
    if (closing.picturePath)
        return closing;
    if (!words.isEmpty()) {
        closing.fromClosingWords = true;
        closing.paragraphs = closingWordsParagraphs(words);
    } else {
        const std::optional<QStringList> fileLines = read_closing_text_lines(dataDir);
        // Records whether the file was really used, not just present: a rejected file leaves this
        // false.
        closing.fromKapanisFile = fileLines.has_value();
        closing.paragraphs = closing_paragraphs(fileLines ? *fileLines : default_closing_lines());
    }
    // All the paragraphs are fitted together because they share one box.
    closing.fit = fit_text(fit_paragraphs(closing.paragraphs), slide_geometry::kClosingText);
    return closing;
}

namespace {

QString one_line(QString text)
{
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    // Runs of white space become one space and the ends are trimmed, so blank text comes back
    // empty; callers use that to leave a part out.
    return text.simplified();
}

// The table is made once: planning asks for its words slide by slide.
const TextMap& deck_texts(const QString& language)
{
    // The two maps are copied out of the table once, and the references returned to them stay
    // valid. Any language but "en" gets the Turkish words.
    static const LangData table = make_lang_data();
    static const TextMap turkish = table.value(QStringLiteral("tr"));
    static const TextMap english = table.value(QStringLiteral("en"));
    return language == QLatin1String("en") ? english : turkish;
}

QString licence_label(const QString& language)
{
    return deck_texts(language).value(QStringLiteral("kunye_lisans"));
}

// The section marker of each slide group of entry, from the marker lines
// the cut drops: groups are runs of the prepared lines, in order.
QStringList group_markers(const QString& text, const QList<QStringList>& groups)
{
    const QStringList markers = prepared_line_markers(text);
    QStringList out;
    // Index of the group's first prepared line. With groups of 4 and 2 lines the markers are read
    // at 0 and 4. A group past the end gets an empty marker, so the result has one element per
    // group.
    qsizetype line = 0;
    for (const QStringList& group : groups) {
        out << (line < markers.size() ? markers[line] : QString());
        line += group.size();
    }
    return out;
}

// The section marker of each of an entry's slides: of the text the slides
// show, or as the planner of a song in both languages recorded it.
QStringList slide_markers(const WorkspaceEntry& entry, const DeckOptions& options,
                          const std::vector<ContentSlidePlan>& slides, const SectionPlan& section,
                          const QList<QStringList>& groups)
{
    // Verse entries have no section markers, but the list still gets one element per slide.
    if (entry.kind == EntryKind::Verse)
        return QStringList(groups.size(), QString());
    if (!song_in_two_languages(entry))
        return group_markers(entry.text, groups);
    // The markers must come from the text the slides were cut from, or the line counts would not
    // match the groups.
    switch (translations_for(entry, options)) {
    case TranslationChoice::First:
        return group_markers(entry.text, groups);
    case TranslationChoice::Second:
        return group_markers(entry.text2, groups);
    case TranslationChoice::Both:
        break;
    }
    QStringList markers;
    // Slides in both languages cannot be traced back to the lines of one text, so the marker
    // stored on each slide is used.
    for (int i = 0; i < section.slideCount; ++i)
        markers << slides[std::size_t(section.firstSlide + i)].sectionMarker;
    return markers;
}

// Needs plan.sections to hold one section for each entry, in the order of entries, with their
// slides already in place.
void plan_notes(DeckPlan& plan, const std::vector<WorkspaceEntry>& entries,
                const DeckOptions& options)
{
    const QString& language = options.language;
    const TextMap& texts = deck_texts(language);
    const QString next = texts.value(QStringLiteral("notlar_sonraki"));
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const WorkspaceEntry& entry = entries[e];
        const SectionPlan& section = plan.sections[e];
        QList<QStringList> groups;
        // The groups are read back from the planned slides rather than cut again, so the notes
        // match what is shown in either language.
        for (int i = 0; i < section.slideCount; ++i)
            groups << plan.contentSlides[std::size_t(section.firstSlide + i)].group;
        const QStringList markers =
            slide_markers(entry, options, plan.contentSlides, section, groups);
        // Stays empty for the last entry, so its last slide announces nothing, not even the
        // closing slide.
        const QString nextEntry =
            e + 1 < entries.size() ? next.arg(section_name(entries[e + 1].title)) : QString();
        for (int i = 0; i < section.slideCount; ++i) {
            QStringList notes;
            if (entry.kind == EntryKind::Verse) {
                notes << section_name(entry.title);
                if (!nextEntry.isEmpty())
                    notes << nextEntry;
            } else {
                if (const QString name = section_marker_name(markers[i], language); !name.isEmpty())
                    notes << name;
                // In a song of three slides, the first two announce the first line of the slide
                // after them and the third announces the next entry. value(0) gives an empty
                // string for a group without lines, where an index would be out of range.
                if (i + 1 < section.slideCount)
                    notes << next.arg(groups[i + 1].value(0));
                else if (!nextEntry.isEmpty())
                    notes << nextEntry;
            }
            plan.contentSlides[std::size_t(section.firstSlide + i)].notes = notes;
        }
    }
}

} // namespace

// Turns a marker line into the words for the notes. "[v1]" gives the text of notlar_kita and " 1",
// "[C]" the text of notlar_nakarat alone, and "[Chorus]" stays "Chorus" because "horus" is not a
// number.
QString section_marker_name(const QString& marker, const QString& language)
{
    QString inner = marker.trimmed();
    if (inner.startsWith(u'['))
        inner.remove(0, 1);
    if (inner.endsWith(u']'))
        inner.chop(1);
    // White space is cleaned up after the brackets are off, so "[ ]" counts as empty and returns
    // here, before front() is called below.
    inner = one_line(inner);
    if (inner.isEmpty())
        return {};
    static const std::pair<char16_t, const char*> kKinds[] = {
        {u'v', "notlar_kita"},       {u'c', "notlar_nakarat"}, {u'b', "notlar_kopru"},
        {u'p', "notlar_on_nakarat"}, {u'i', "notlar_giris"},   {u'e', "notlar_bitis"}};
    // The trim lets "v 2" read like "v2".
    const QString number = inner.mid(1).trimmed();
    const bool numbered =
        number.isEmpty() ||
        std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (numbered) {
        const char16_t letter = inner.front().toLower().unicode();
        for (const auto& [kind, key] : kKinds) {
            if (kind != letter)
                continue;
            const QString name = deck_texts(language).value(QString::fromLatin1(key));
            return number.isEmpty() ? name : name + u' ' + number;
        }
    }
    // A word, or a letter that is not in the table such as "x2", is shown as it was written.
    return inner;
}

QString credits_line(const SongCredits& credits, const QString& licence,
                     const QString& licenceLabel)
{
    QStringList parts;
    QStringList authors;
    for (const QString& author : credits.authors)
        if (const QString shown = one_line(author); !shown.isEmpty())
            authors << shown;
    if (!authors.isEmpty())
        parts << authors.join(QStringLiteral(", "));
    if (QString copyright = one_line(credits.copyright); !copyright.isEmpty()) {
        // A copyright written with its sign keeps one.
        if (copyright.startsWith(u'©'))
            copyright = copyright.mid(1).trimmed();
        parts << QStringLiteral("© ") + copyright;
    }
    if (const QString ccli = one_line(credits.ccli); !ccli.isEmpty())
        parts << QStringLiteral("CCLI ") + ccli;
    // Tested before the licence is added: a licence number alone makes no credits line, so a song
    // without credits of its own shows none.
    if (parts.isEmpty())
        return {};
    if (const QString shown = one_line(licence); !shown.isEmpty())
        parts << licenceLabel + u' ' + shown;
    return parts.join(QStringLiteral(" · "));
}

QString fitted_credits_line(const QString& line)
{
    const auto fits = [](const QString& text) {
        return text_fits_at_full_size({{text, slide_geometry::kCreditsPt}},
                                      slide_geometry::kCredits);
    };
    if (fits(line))
        return line;
    // The longest start that fits with the ellipsis: fitting only shrinks
    // as the start grows, so a binary search over its length finds it.
    qsizetype low = 0;
    qsizetype high = line.size();
    const auto cut = [&line](qsizetype size) {
        // A cut between the halves of a surrogate pair would leave a broken character, so it moves
        // back by one.
        if (size > 0 && size < line.size() && line.at(size - 1).isHighSurrogate())
            --size;
        return line.left(size).trimmed() + QStringLiteral("…");
    };
    while (low < high) {
        // Rounded up so that the search ends: with low 3 and high 4, rounding down would give 3
        // again and low would never move.
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(cut(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    // low is the longest start found to fit. If no start fits, it is still 0 and the result is the
    // ellipsis alone.
    return cut(low);
}

// Gives for a single entry the same shortened text that plan_deck puts on its slides, or an empty
// string when the entry is not a song, credits are off or there are none.
QString entry_credits_line(const WorkspaceEntry& entry, const DeckOptions& options)
{
    if (entry.kind != EntryKind::Song || options.songCredits == CreditSlides::None)
        return {};
    const QString line =
        credits_line(entry.credits, options.ccliLicence, licence_label(options.language));
    return line.isEmpty() ? line : fitted_credits_line(line);
}

void add_credits_line(ContentSlidePlan& slide, const QString& text)
{
    // Measures the line for one slide; a caller with several slides measures once and passes the
    // fit to the other overload.
    add_credits_line(slide, text,
                     fit_text({{text, slide_geometry::kCreditsPt}}, slide_geometry::kCredits));
}

void add_credits_line(ContentSlidePlan& slide, const QString& text, const TextFit& creditsFit)
{
    slide.textBox = slide_geometry::kGroupTextWithCredits;
    // The slide was fitted to the box without credits, so its text must be measured again once the
    // box has changed.
    slide.fit = fit_text(fit_paragraphs(content_paragraphs(slide)), slide.textBox);
    slide.credits = PlannedParagraph{text, slide_geometry::kCreditsPt, std::nullopt,
                                     slide_geometry::kFooterColor, Alignment::Center};
    slide.creditsFit = creditsFit;
}

DeckPlan plan_deck(const std::vector<WorkspaceEntry>& entries, const QString& dataDir,
                   const DeckOptions& options)
{
    DeckPlan plan;
    // Looked up once for the whole deck, and only when credits are shown at all.
    const QString licenceLabel =
        options.songCredits == CreditSlides::None ? QString() : licence_label(options.language);
    plan.emblemPicturePath = resim_yolu_bul(dataDir, QStringLiteral("hac"));
    // One more than the entries, for the closing section.
    plan.sections.reserve(entries.size() + 1);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const WorkspaceEntry& entry = entries[e];
        // The first slide is the number of slides planned so far. The count starts at 0 and grows
        // with each slide added.
        SectionPlan section{section_name(entry.title), int(plan.contentSlides.size()), 0};
        // The credits line, cut and fitted once for all the song's slides.
        CreditsLine line;
        if (entry.kind == EntryKind::Song && options.songCredits != CreditSlides::None) {
            line.text = credits_line(entry.credits, options.ccliLicence, licenceLabel);
            if (!line.text.isEmpty()) {
                // Shortened first and then measured, so the fit belongs to the text that is shown.
                line.text = fitted_credits_line(line.text);
                line.fit =
                    fit_text({{line.text, slide_geometry::kCreditsPt}}, slide_geometry::kCredits);
            }
        }
        // True means that the slides and the section are already in the plan; going on would add
        // the entry twice.
        if (plan_in_translations(entry, int(e), options, line, plan, section))
            continue;
        const QString& credits = line.text;
        const TextFit& creditsFit = line.fit;
        const QList<QStringList> groups = entry_slide_groups(entry, options);
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const bool withCredits =
                !credits.isEmpty() &&
                slide_has_credits(options.songCredits, int(g), int(groups.size()));
            plan.contentSlides.push_back(
                withCredits ? plan_content_slide(groups[g], entry.title, credits, creditsFit)
                            : plan_content_slide(groups[g], entry.title));
            plan.contentSlides.back().entryIndex = int(e);
            ++section.slideCount;
        }
        // Added even when the entry gave no slides, because plan_notes finds an entry's section by
        // the entry's index.
        plan.sections.push_back(section);
    }
    plan.closing = plan_closing_slide(dataDir, options.closingWords);
    // Runs after the loop because a slide's notes may name the slide or the entry that follows.
    if (options.slideNotes)
        plan_notes(plan, entries, options);
    // The closing slide is not in contentSlides, so its section starts just past them: after 12
    // content slides it has first slide 12 and count 1.
    plan.sections.push_back({QStringLiteral("Kapanış"), int(plan.contentSlides.size()), 1});
    return plan;
}

ClosingWords fixed_closing_words()
{
    // Split as closingWordsParagraphs splits its fallbacks, so these words passed back as a
    // church's own give the same paragraphs as the fixed text.
    const QStringList& fixed = default_closing_lines();
    return {fixed[0], fixed[1], fixed.mid(2).join(u'\n')};
}
