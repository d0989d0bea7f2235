#pragma once

#include "deck/deck_options.h"
#include "library/song_library.h"
#include "session/workspace_entry.h"

#include <QString>

#include <vector>

// The hover tip of a workspace row: the entry's text broken as a verse
// result's tip is, to about the width of a panel (slide_tip_text), in the
// slide groups the deck plan gives the entry (entry_slide_groups). For a
// song that the library holds, a first line names its file: fileLine with
// the file name for its %1 (an empty fileLine gives an empty first line),
// put first so that the cut of a long tip never takes it; a song whose
// slides show a credits line (entry_credits_line) has it last, in whichever
// language its slides are. Never fails.
QString workspace_row_tip(const WorkspaceEntry& entry, const std::vector<IlahiKaydi>& songs,
                          const QString& fileLine, const DeckOptions& options = {});
