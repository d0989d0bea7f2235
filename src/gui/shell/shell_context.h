#pragma once

#include "app/paths.h"
#include "guidance/link_opener.h"

#include <QDate>

#include <functional>

class FileDialogs;
class MessageBoxes;
class SongDialogs;
class PrintDialogs;
class TextDialogs;

// What the main window takes from outside: the program's fixed places and
// the seams for what blocks or leaves the program. The defaults are the
// real ones; tests pass recorders.
struct ShellContext {
    AppPaths paths;
    MessageBoxes* messageBoxes = nullptr; // nullptr: modal QMessageBox boxes
    LinkOpener openLink;                  // empty: the desktop's handler
    FileDialogs* fileDialogs = nullptr;   // nullptr: QFileDialog
    std::function<QDate()> today = {};    // empty: the system clock
    QString qtTranslationsDir{};          // empty: Qt's own translations folder
    TextDialogs* textDialogs = nullptr;   // nullptr: TextEntryDialog
    SongDialogs* songDialogs = nullptr;   // nullptr: SongEditorDialog and message boxes
    PrintDialogs* printDialogs = nullptr; // nullptr: QPrintDialog
};
