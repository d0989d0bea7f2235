#pragma once

#include "import/song_model.h"

#include <QString>

// The namespace of OpenLyrics documents.
inline constexpr char kOpenLyricsNamespace[] = "http://openlyrics.info/namespace/2009/song";

// Reads an OpenLyrics song (0.7, 0.8 and 0.9): a root element `song` in
// the OpenLyrics namespace (or in none, when its `lyrics` hold `verse`
// elements).
//
// Takes: the titles (the first in the song's own language, else the first;
// the others become alternative titles), the authors, `copyright`,
// `ccliNo`, `verseOrder` (split at any white space), and every
// `lyrics/verse` with its `name`, `lang` and `translit` as one section per
// element (labels upper-cased: "v1" gives "V1"). The song's own language is
// the `xml:lang` of `song`, else the `lang` of its first title.
//
// Lines: `<br/>` is the only line break; other white space, line feeds and
// indentation included, collapses to one space and each line is trimmed. A
// verse's `lines` elements follow one another, and in 0.7 each `line`
// element is one line. Chords are dropped, and the words a 0.9 chord wraps
// are kept where they stand (no space is added at a chord, so a chord inside
// a word leaves the word whole). `comment` is dropped; the text of `tag`
// and of any other element is kept.
//
// Fails (see SongReadResult) on XML that is not well-formed or goes beyond
// the song library's entity allowance or kMaxSongXmlDepth, and on another
// root element. A song without any lyric line is still given; refusing it is
// left to the caller.
SongReadResult read_openlyrics(const QString& document);

// True when document's root element is an OpenLyrics song by the rules
// above. Reads no further than the root and, without a namespace, its
// lyrics; never expands an entity.
bool is_openlyrics(const QString& document);
