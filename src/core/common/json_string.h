#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// JSON strings as our files write them, quotes included. Both never fail.

// How the control characters are escaped in append_json_string.
enum class JsonControlEscapes {
    Named,   // \n, \r, \t by name, the others as \u00XX: the service and recovery files
    Numeric, // all as \u00XX, tab as \u0009: the verse file, whose bytes stay as ever written
};

// text in UTF-8 as it is; quote, backslash and the control characters
// escaped by the given rule. A lone surrogate becomes what
// QString::toUtf8() makes of it, a question mark.
void append_json_string(QByteArray& out, const QString& text,
                        JsonControlEscapes escapes = JsonControlEscapes::Named);

// The same for text already in well-formed UTF-8.
void append_json_string(QByteArray& out, QByteArrayView utf8,
                        JsonControlEscapes escapes = JsonControlEscapes::Named);

// utf8 with everything outside printable ASCII escaped (\b, \f, \n, \r, \t
// by name, the rest as \uXXXX, surrogate pairs beyond U+FFFF); a byte that
// does not start a well-formed sequence (only possible for strings built in
// code) is written as U+FFFD. The settings file.
void append_ascii_json_string(std::string& out, const std::string& utf8);
