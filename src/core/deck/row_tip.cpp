#include "deck/row_tip.h"

#include "deck/deck_plan.h"
#include "deck/slide_groups.h"
#include "deck/slide_tip.h"

namespace {

constexpr qsizetype kRowTipColumns = 60;

} // namespace

QString workspace_row_tip(const WorkspaceEntry& entry, const std::vector<IlahiKaydi>& songs,
                          const QString& fileLine, const DeckOptions& options)
{
    QString tip = slide_tip_text(entry_slide_groups(entry, options), kRowTipColumns);
    if (entry.kind != EntryKind::Song)
        return tip;
    if (const QString credits = entry_credits_line(entry, options); !credits.isEmpty())
        tip += QStringLiteral("\n\n") + credits;
    const QString file = song_file_of(songs, entry.title, entry.text);
    return file.isEmpty() ? tip : fileLine.arg(file) + QStringLiteral("\n\n") + tip;
}
