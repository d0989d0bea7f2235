#pragma once

#include <QString>

// A hover tip shows its text line by line as it is, without wrapping: a
// song's lyrics are short lines already. A verse is one long line, which
// would run far past the window. break_long_lines cuts every line longer
// than columns UTF-16 units at its last space within that width, as a
// reader breaks lines, so that the tip keeps a readable width.
//
// Only the ordinary space breaks a line (never a no-break space); the
// spaces at a cut are dropped, the line ends already there are kept, and
// nothing else changes, so the words read the same. A word longer than
// columns stays whole on a line of its own. columns below 1 changes
// nothing.
QString break_long_lines(const QString& text, qsizetype columns);
