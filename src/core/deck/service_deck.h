#pragma once

#include "deck/deck_options.h"
#include "session/workspace_entry.h"

#include <QString>

#include <vector>

// "<home>/Desktop/Pazar_Sunumu.pptx" with the platform's separators.
QString deck_output_path(const QString& homeDir);

// Builds the whole deck from the entries, in order (each entry's title is
// the footer of its slides, its text is cut into slide groups), and saves it to
// outputPath: a 13.333 x 7.5 in deck on the blank layout, one content slide
// per slide group, the emblem picture "hac" of dataDir looked up once, the
// closing slide last. Nothing is written before the save, and a save that
// fails leaves an existing file at outputPath as it was; the folder is
// never created. Any failure throws pptx::Error, whose kind and arguments
// are the operator's words (pptx::error_text_key()). options shape the cut and the
// closing slide as plan_deck() says; the defaults give the same bytes as
// ever.
void write_service_deck(const std::vector<WorkspaceEntry>& entries, const QString& dataDir,
                         const QString& outputPath, const DeckOptions& options = {});

struct DesktopFolder;

// The deck's path in the desktop folder that find_desktop_folder() found;
// without one, deck_output_path(homeDir), whose save then fails for the
// missing Desktop folder as it always did.
QString deck_output_path(const DesktopFolder& desktop, const QString& homeDir);
