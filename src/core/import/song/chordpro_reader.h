#pragma once

#include "import/song/song_model.h"

#include <QString>

// Reads a ChordPro song from its text.
//
// Takes: `{title}`/`{t}` (the first is the title; more become alternative
// titles), `{subtitle}`/`{st}` (an alternative title), `{artist}`,
// `{composer}`, `{lyricist}` (authors), `{copyright}`, `{ccli}` and
// `{meta: name value}` for these names.
//
// Sections: `{start_of_verse}`/`{sov}` ... `{end_of_verse}`/`{eov}` (V1,
// V2...), chorus (`soc`/`eoc`: C, then C2 for a second different chorus),
// bridge (`sob`/`eob`: B), and custom `{start_of_X}` ... `{end_of_X}` (the
// upper-cased X); a label after a colon that names a known section ("Verse
// 2", "Nakarat") gives that mark. `{chorus}` repeats the last chorus (or the
// one its label names) at that place in the sung order; it is no new
// section. Text outside any section forms verses separated by blank lines.
// `{comment: Verse 1}` (also `c`, `ci`, `cb`, `highlight`) that names a
// section starts that section; any other comment is dropped.
//
// A comment that names the chorus (`{c: Chorus}`, `{ci: (Nakarat)}`, `{c:
// Koro 2}`, `{c: Repeat Chorus}`, `{c: Chorus x2}`, `{c: Tekrar: Nakarat}`)
// names the chorus written right after it (its words with no blank line
// between, or a chorus block, blank lines between allowed; or words after
// a blank line when no chorus of that name is written before). Otherwise
// (a blank line and words, another directive, or the end follow) it marks
// where the chorus is sung, as lead sheets write it: with chorusAtMarks,
// the chorus it names by number, else the last chorus before it, is put
// into the sung order there, twice for "x2" (at most four times; noted once
// per song: ChorusSungAtMarks); a mark with no such chorus inserts nothing
// and is noted (ChorusMarkWithoutChorus, with its line; each mark's words
// once, at most five a song). A `{chorus}` right
// after the mark sings it once. Without chorusAtMarks such marks are
// dropped.
//
// Dropped: inline chords `[G]` (the words around them close up, so a chord
// inside a word leaves it whole), separator lines (is_separator_line(),
// taken as blank lines), `#` comment lines, tab and grid blocks
// (`sot`/`eot`, `sog`/`eog`, `start_of_tab`, `start_of_grid`) and other
// non-lyric blocks (abc, ly, svg, textblock), every other directive.
//
// The sung order is the file's: each section once where it stands, plus
// each `{chorus}` recall. Never fails; a text with no lyric line gives a
// song without sections, which the import rejects as empty.
SongReadResult read_chordpro(const QString& text, bool chorusAtMarks = true);

// True when text holds a line that is a ChordPro directive this reader
// knows (`{title: ...}`, `{soc}`, `{start_of_verse}`...).
bool is_chordpro(const QString& text);
