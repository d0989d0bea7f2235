#pragma once

#include "import/white_space.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Small text rules shared by the song readers.

// collapse_white_space() is in white_space.h.

// Splits text at line ends: CR LF, a lone CR or LF, and U+2028 / U+2029.
QStringList split_song_lines(const QString& text);

// The short section mark for a section name written out in English or
// Turkish, as song books and exports name them: "Verse 1", "Kıta 1" and
// "Ayet 1" give "V1", "Chorus", "Refrain", "Nakarat" and "Koro" give "C", "Bridge" and
// "Köprü" (or "Kopru") "B", "Pre-Chorus" "P", "Tag" "T", "Ending", "Outro"
// and "Son" "E", "Intro" "I", "Ara" and "Interlude" "A"; a number after the
// name is kept ("Chorus 2" gives "C2"), and so is one before it ("1. Kıta"
// gives "V1", "(2. ayet)" "V2"). A verse number alone, as hymnals print it, names that verse:
// "1.", "2)", "3 -", "[4]" give "V1" to "V4". Any case; a trailing colon and
// surrounding brackets or parentheses are allowed. Nothing for any other
// text ("1. Rab benim çobanım", "3, 2, 1, Amin"), so a lyric line is never
// taken for a section name.
std::optional<QString> section_mark_for_name(QStringView name);

// True for a line that only separates parts of a text: dashes (-, –, —),
// underscores, "=" and bars ("|", "||"), perhaps with spaces between; no
// lyric line is made of these alone. trimmed: the line without the white
// space around it; an empty line is no separator.
bool is_separator_line(QStringView trimmed);

// The number of a CCLI song number as written ("CCLI Song # 1234567",
// "1234567", "CCLI: 123"): its digits, or an empty string when it holds
// none or more than 10.
QString ccli_digits(QStringView text);
