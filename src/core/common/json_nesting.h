#pragma once

#include <QByteArray>

// Whether the brackets and braces of json, outside its strings, nest deeper
// than limit. Meant to run before a JSON parser: copying, comparing or
// destroying a parsed value recurses once per level, so a file nested some
// thousands of levels deep would overflow the stack; this scan needs no
// stack and builds nothing. Bytes that are no JSON at all give an answer
// too, which the parser then refuses on its own.
bool nests_deeper_than(const QByteArray& json, int limit);
