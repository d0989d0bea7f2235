#pragma once

#include "import/song/song_model.h"

#include <QString>

// Reads an OpenSong song: a root element `song` in no namespace whose
// `lyrics` is text. Korivel's own song files have the same form and are read
// the same way.
//
// Takes: `title`, each `author`, `copyright`, `ccli`, `aka` and
// `alternative_title` (alternative titles), `presentation` (the order,
// split at white space; empty means the file's order), `hymn_number` (a
// hymn number without a hymnal name) and Korivel's `songbook` elements
// (name and entry attributes; one without an entry is passed over).
//
// Lyrics: a line "[X]" starts the section labelled X (as written, trimmed).
// Lines beginning with "." (chords) and ";" (comments) are dropped. A lyric
// line's leading space goes; "_" (syllable spacing under chords) is removed;
// "||" and "|" break the line there. Blank lines and separator lines
// ("--", "---": is_separator_line()) are dropped. Under one
// section, lines that begin with a digit are the hymn-style numbered verses:
// "1..." goes to verse 1, "2..." to verse 2, and the section [V] becomes
// V1, V2...; an unnumbered line there belongs to every numbered verse.
// Lines before any section mark form a section labelled "V".
//
// Fails on XML that is not well-formed or beyond the song library's entity
// allowance or kMaxSongXmlDepth, and on another root element.
SongReadResult read_opensong(const QString& document);
