#pragma once

#include "app/paths.h"
#include "guidance/link_opener.h"

class MessageBoxes;

// What the main window takes from outside: the program's fixed places and
// the seams for what blocks or leaves the program. The defaults are the
// real ones; tests pass recorders.
struct ShellContext {
    AppPaths paths;
    MessageBoxes* messageBoxes = nullptr; // nullptr: modal QMessageBox boxes
    LinkOpener openLink;                  // empty: the desktop's handler
    QString qtTranslationsDir{};          // empty: Qt's own translations folder
};
