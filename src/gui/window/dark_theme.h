#pragma once

class QApplication;

// Fusion with a dark palette and blue accents, plus the few style rules the
// palette cannot express (rounded buttons and entries, hover colours). Set
// once, before the first window.
void apply_dark_theme(QApplication& app);
