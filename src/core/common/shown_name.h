#pragma once

#include <QString>
#include <QStringView>

// A file name (or any outside text) as one line of a report may show it:
// each control character is written as an escape, so that a name holding a
// line feed cannot start a line of its own, nor a carriage return or a
// terminal escape rewrite one. Tab, line feed and carriage return become
// "\t", "\n" and "\r"; any other C0 or C1 control, DEL, the line and
// paragraph separators and the bidirectional overrides and isolates
// (which reorder what follows on screen) become "\xHH" or "\uHHHH".
// Everything else, a backslash too, is kept as it is; never fails.
QString escape_control_characters(QStringView text);
