#pragma once

#include <QString>

// The style sheet of the main window, by object name: the looks the window
// states itself; everything else comes from the theme.
QString main_window_style();
