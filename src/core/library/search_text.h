#pragma once

#include <QString>
#include <QStringView>

#include <string>

// Lower-casing for the searches: the Unicode default full mapping with no
// language rule (İ becomes i + U+0307, Σ at a word end becomes ς), applied
// to the whole string so that context-dependent mappings see their context.
QString search_lower(QStringView text);

// The same, written as UTF-8.
std::string search_lower_utf8(QStringView text);

// The same, appended to out.
void append_search_lower_utf8(QStringView text, std::string& out);

// True when every character of text lower-cases on its own, whatever
// stands around it, by a table made once: then a text joined from such
// pieces lower-cases as the pieces do one by one. Holds for the Latin
// letters up to U+024F (Turkish and Western European text); a text with
// any other character is lower-cased as a whole.
bool lowers_by_table(QStringView text);

// The number of code points; an unpaired surrogate counts as one.
qsizetype code_point_count(QStringView text);
