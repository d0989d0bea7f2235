#pragma once

#include "import/song/song_model.h"

#include <QString>

// Text files that stand in song folders beside the songs and are none: a
// licence or read-me that came with a collection, or prose. Plain text is
// read as a song whatever it holds, so these are told apart before a song
// is written from them.

// The most sections a plain text song may have; a hymn of many verses has
// some twenty, a licence text a hundred paragraphs and more.
inline constexpr int kMaxPlainTextSongSections = 60;
// A line longer than this is a paragraph of prose, not a sung line.
inline constexpr int kProseLineChars = 120;

enum class NotASong {
    No,
    DocumentName,    // named LICENSE, LICENCE, COPYING or README
    Prose,           // most of its lines are longer than kProseLineChars
    TooManySections, // more than kMaxPlainTextSongSections sections
};

// True for a file name (no folder) whose part before the first full stop
// is LICENSE, LICENCE, COPYING or README in any case: "LICENSE",
// "copying.txt", "ReadMe.md", "COPYING.LESSER".
bool is_document_file_name(const QString& fileName);

// Whether a song read from plain text reads as a song: No unless more than
// kMaxPlainTextSongSections sections, or at least half of its lyric lines
// longer than kProseLineChars characters.
NotASong plain_text_not_a_song(const ImportedSong& song);
