#pragma once

#include "import/song/song_model.h"

#include <QString>

#include <functional>

// Songs written as text in two languages, one after the other, each part
// under a language mark line:
//   plain text   "[language: tr]" (also "[dil: tr]")
//   ChordPro     "{meta: language tr}" (also "{meta: language: tr}")
// The code is two or three letters with optional subtags ("en-US"); the
// mark is the whole line (white space around it aside), any case. Each part
// is a song of its own as the format writes one, its own title line first.
enum class LanguageMarks { PlainText, ChordPro };

// The most marks a text is read in parts at; later mark lines stay lines of
// the part before them (the slides leave lines beginning "[" out).
inline constexpr std::size_t kMaxLanguageParts = 16;

// The language of line when it is a mark of this kind; empty otherwise.
QString language_mark(const QString& line, LanguageMarks marks);

// Reads text with read. Without a mark, or with only one that is not
// preceded by text, this is read(text) (the mark line dropped, its
// language the song's). Otherwise each part (the text before the first
// mark, when it has a lyric, and the text after each mark) is read alone:
// the song is the first part's, its sections' lang set to the part's
// language (text before any mark counts as the undetermined language
// "und"), and every later part adds its sections, marked with its language,
// and its title as that language's title (ImportedSong::languageTitles).
// A later part's authors that the song does not name yet are added, and its
// copyright, CCLI number, songbooks and alternative titles fill each of
// these that the song has none of (credits and the CCLI footer usually end
// the whole text, so they come in the last part). A
// part without a lyric line adds nothing and is noted
// (LanguageWithoutText, with the mark's line; at most kMaxSongNotes such). Notes keep their lines in
// the whole text. Which languages are kept is sing()'s choice. Fails as the
// first part's read fails.
SongReadResult read_in_languages(const QString& text, LanguageMarks marks,
                                 const std::function<SongReadResult(const QString&)>& read);
