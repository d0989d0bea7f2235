#pragma once

#include <QString>

struct DesktopFolder;

// Where the deck is written: the desktop, or a folder the church chose.
struct DeckDestination {
    QString path;          // where Pazar_Sunumu.pptx is written
    bool fellBack = false; // a chosen folder was missing or not writable: the desktop
};

// chosenFolder empty: deck_output_path(desktop, homeDir). Otherwise
// chosenFolder/Pazar_Sunumu.pptx when it is an absolute path naming an
// existing directory (a symbolic link counts as what it points to) that this
// process may create files in; else the desktop path with fellBack set. A
// file, a missing path, a broken link or a folder without write permission
// falls back. Nothing is created; never fails.
DeckDestination deck_destination(const QString& chosenFolder, const DesktopFolder& desktop,
                                 const QString& homeDir);
