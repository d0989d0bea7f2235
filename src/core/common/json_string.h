#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// JSON strings as our files write them, quotes included. Both never fail.

// text in UTF-8 as it is; quote, backslash and the control characters
// escaped (\n, \r, \t by name, the others as \u00XX). The service and
// recovery files.
void append_json_string(QByteArray& out, const QString& text);

// utf8 with everything outside printable ASCII escaped (\b, \f, \n, \r, \t
// by name, the rest as \uXXXX, surrogate pairs beyond U+FFFF); a byte that
// does not start a well-formed sequence (only possible for strings built in
// code) is written as U+FFFD. The settings file.
void append_ascii_json_string(std::string& out, const std::string& utf8);
