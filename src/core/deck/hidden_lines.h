#pragma once

#include <QString>

#include <vector>

// What the slides will not show of an own text as it was typed, so that the
// dialog can say so while the operator types: every line that
// metni_gruplara_bol() drops because its first character (after trimming)
// is "." or "[", and every kept line from which it removes "//". Blank
// lines are dropped too, but they show nothing anyway and are not named.
struct HiddenLine {
    enum class Reason { FullStop, Bracket, SlashesRemoved };
    qsizetype number = 0; // 1 for the first line (lines are split at line feeds)
    QString beginning;    // the trimmed line, cut after kHiddenLineBeginning
                          // characters (whole code points) with "..." added
    Reason reason = Reason::FullStop;

    friend bool operator==(const HiddenLine&, const HiddenLine&) = default;
};

struct HiddenLines {
    std::vector<HiddenLine> lines; // the first `limit` of them, top to bottom
    qsizetype count = 0;           // how many there are in all
};

// One pass over text; no failure. limit bounds what is kept (a 200,000-
// character text of hidden lines is counted, not copied).
HiddenLines hidden_lines(const QString& text, qsizetype limit);

inline constexpr qsizetype kHiddenLineBeginning = 30;
