/*
 * Builds a row's hover tip from the same slide groups the deck uses. Text shown in a second
 * language is tried first; when that yields nothing, the entry's own groups are used. Songs then
 * gain their credits below and their file line above, while other kinds return early.
 */
#include "deck/row_tip.h"

#include "deck/bilingual_slides.h"
#include "deck/deck_plan.h"
#include "deck/bilingual_songs.h"
#include "deck/slide_groups.h"
#include "deck/slide_tip.h"

namespace {

constexpr qsizetype kRowTipColumns = 60;

// A verse in the second translation or in both: the slides that
// plan_deck() gives it, one group after another.
std::optional<QString> translated_tip(const WorkspaceEntry& entry, const DeckOptions& options)
{
    // Asked before the verse test below, which would turn every song away.
    if (const auto song = plan_song_in_languages(entry, options)) {
        QList<QStringList> groups;
        for (const ContentSlidePlan& slide : *song)
            groups << slide.group;
        return slide_tip_text(groups, kRowTipColumns);
    }
    const TranslationChoice choice = translations_for(entry, options);
    // The test for options.bilingual must stay ahead of its use below, as it may be null.
    if (entry.kind != EntryKind::Verse || !options.bilingual || choice == TranslationChoice::First)
        return std::nullopt;
    // A verse with no bilingual counterpart gives nothing, so the caller falls back to the entry's
    // own text.
    const std::optional<BilingualVerse> verse = options.bilingual->verse(entry);
    if (!verse)
        return std::nullopt;
    // The second translation alone is cut like any entry, by putting its text in a substitute
    // entry; both together need the bilingual plan below.
    if (choice == TranslationChoice::Second)
        return slide_tip_text(entry_slide_groups(second_translation_entry(entry, *verse), options),
                              kRowTipColumns);
    QList<QStringList> groups;
    for (const ContentSlidePlan& slide : plan_bilingual_slides(*verse, options))
        groups << slide.group;
    return slide_tip_text(groups, kRowTipColumns);
}

} // namespace

QString workspace_row_tip(const WorkspaceEntry& entry, const std::vector<IlahiKaydi>& songs,
                          const QString& fileLine, const DeckOptions& options)
{
    const std::optional<QString> translated = translated_tip(entry, options);
    QString tip = translated ? *translated
                             : slide_tip_text(entry_slide_groups(entry, options), kRowTipColumns);
    if (entry.kind != EntryKind::Song)
        return tip;
    if (const QString credits = entry_credits_line(entry, options); !credits.isEmpty())
        tip += QStringLiteral("\n\n") + credits;
    const QString file = song_file_of(songs, entry.title, entry.text);
    // arg() runs on fileLine before the tip is joined on, so a "%1" in the song's text stays as
    // written.
    return file.isEmpty() ? tip : fileLine.arg(file) + QStringLiteral("\n\n") + tip;
}
