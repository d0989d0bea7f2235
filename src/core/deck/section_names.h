#pragma once

#include "app/lang_data.h"

#include <QString>
#include <QStringView>

#include <optional>

// The words a person reads for a song's section mark, as the song files
// write marks on lines of their own: "[V1]", "[C]", "[C2]", "[B]"... (the
// importer's short marks: V verse, C chorus, B bridge, P pre-chorus, T tag,
// E ending, I intro, A interlude, each with an optional number).

// The mark of a marker line: the text between "[" and "]" of a trimmed line
// that is nothing else ("[V1]" gives "V1"); nothing for any other line.
std::optional<QString> section_mark_of_line(QStringView line);

// The words for a mark in the texts' language: "V2" gives "Kıta 2" /
// "Verse 2", "C" gives "Nakarat" / "Chorus", "C2" "Nakarat 2" / "Chorus 2",
// "B" "Köprü" / "Bridge"... A mark of another form is given back as it is
// ("Outro", "Verse 1" stay as written).
QString section_words(const QString& mark, const TextMap& texts);
