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

// The number of code points; an unpaired surrogate counts as one.
qsizetype code_point_count(QStringView text);
