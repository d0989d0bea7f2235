#pragma once

#include "import/song/song_model.h"

#include <QString>

// Reads a song written as plain text, as word processors and CCLI
// SongSelect export it.
//
// Title: the first line that is not blank, unless it names a section (then
// the song has none and is named by its first lyric line); a line
// "-- Title: X" instead gives X, as chord-sheet tools write it; "-- Subtitle: X" is an
// alternative title. A first line "317. Büyüksün Rab" (numbered_title())
// followed by a blank line, a section name, a stanza number or nothing is
// the title "Büyüksün Rab" of hymn 317 (a hymn number without a hymnal
// name); followed straight by more words it stays the whole title, as the
// first line of a numbered stanza.
//
// Sections: a line that only names a section ("Verse 1", "Chorus",
// "Nakarat", "Kıta 2", "[Bridge]", "Chorus:", a verse number "1." or "2)"
// as hymnals print it...) starts that section and is not a lyric line
// (section_mark_for_name()); otherwise blank lines separate sections, which
// are numbered V1, V2... Text that is double-spaced (single lines between
// single blank lines) is one section: two or more blank lines, a section
// name or a directive end it. "-- Start of chorus" ... "-- End of chorus"
// enclose the chorus, "-- Chorus" repeats the last chorus in the sung order,
// other "-- " lines are layout directives and are dropped. A section whose
// name and words equal an earlier one is that one sung again. The order
// given is the file's: every section as it comes, and each "-- Chorus";
// the importer may then repeat a chorus written once
// (repeat_chorus_after_verses()).
//
// Credits: at the song's start (after the title) or at its end, set apart
// by a blank line, a run of credit lines ("Söz: ...", "Müzik: ...", "Beste:
// ...", "Çeviri: ...", "Söz ve Müzik: ...", "Words: ...", "Music: ...",
// "Translated by ...", "©...") gives the authors (split at ",", ";", "&",
// "/", " ve ", " and ") and the copyright; "Orijinal: X" (or "Original:")
// gives X as an alternative title. Such a line among lyric lines stays a
// lyric.
//
// Stanza numbers: when two or more unnamed stanzas begin with "1. ", "2. ",
// "3. "... (or "1) "...) in this order, the numbers are taken off their
// first lines; a single number, or numbers out of order, stay as written.
//
// Dropped: separator lines (is_separator_line(): dashes, "||"), which end a
// section as a blank line does; chord lines (every word a chord such as "D", "A7", "F#m/C#",
// "N.C.", or a bar "|"), leading and trailing white space of each line.
//
// The CCLI footer, from a line "CCLI Song # N" (or "CCLI Song No. N",
// "CCLI # N") to the end, goes into the metadata, not the lyrics: N is the
// CCLI number, a line beginning with "©" or "Copyright" the copyright, the
// first other line the authors (split at "|"), and the licence lines ("For
// use solely with the SongSelect...", "CCLI License # ...") are dropped.
// A "©" line at the end of the lyrics, just before the footer, is the
// copyright as well.
//
// Never fails; a text without lyrics gives a song without sections.
SongReadResult read_plain_text_song(const QString& text);
