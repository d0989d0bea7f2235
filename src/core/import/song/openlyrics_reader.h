#pragma once

#include "import/song/song_model.h"

#include <QString>
#include <QStringList>

#include <vector>

// The namespace of OpenLyrics documents.
inline constexpr char kOpenLyricsNamespace[] = "http://openlyrics.info/namespace/2009/song";

// One title as a song file gives it.
struct SongTitleCandidate {
    QString text;
    QString lang;        // as written ("tr", "en-US"), or empty
    bool transliterated; // a transliteration (OpenLyrics `translit`): in no language of its own
};

// The languages a song's shown title is looked for in, as the operator
// reads them: the operator's language (language: "tr" or "en"), then
// Turkish, then English.
QStringList title_languages_for(const QString& language);
// title_languages_for("tr").
QStringList default_title_languages();

// The index of the title to show: the first title in the first of
// languages that has one (compared by the primary subtag, any case;
// transliterations never count), else the first written in Latin letters
// only (every letter of it; a transliteration counts), else the first.
// 0 for an empty list.
size_t choose_song_title(const std::vector<SongTitleCandidate>& titles,
                         const QStringList& languages);

// Reads an OpenLyrics song (0.7, 0.8 and 0.9): a root element `song` in
// the OpenLyrics namespace (or in none, when its `lyrics` hold `verse`
// elements).
//
// Takes: the titles (the one shown is chosen by choose_song_title() from
// titleLanguages; the others, in file order, become alternative titles),
// the authors, `copyright`, `ccliNo`, each `songbooks/songbook` with an
// `entry` (its `name` and `entry`; a songbook without an entry is passed
// over), `verseOrder` (split at any white
// space), and every `lyrics/verse` with its `name`, `lang` and `translit` as
// one section per element (labels upper-cased: "v1" gives "V1"). The song's own language is
// the `xml:lang` of `song`, else the `lang` of its first title.
//
// Lines: `<br/>` is the only line break; other white space, line feeds and
// indentation included, collapses to one space and each line is trimmed. A
// verse's `lines` elements follow one another, and in 0.7 each `line`
// element is one line. Chords are dropped, and the words a 0.9 chord wraps
// are kept where they stand (no space is added at a chord, so a chord inside
// a word leaves the word whole). Separator lines (is_separator_line()) are
// dropped. `comment` is dropped; the text of `tag`
// and of any other element is kept.
//
// Fails (see SongReadResult) on XML that is not well-formed or goes beyond
// the song library's entity allowance or kMaxSongXmlDepth, and on another
// root element. A song without any lyric line is still given; refusing it is
// left to the caller.
SongReadResult read_openlyrics(const QString& document,
                               const QStringList& titleLanguages = default_title_languages());

// True when document's root element is an OpenLyrics song by the rules
// above. Reads no further than the root and, without a namespace, its
// lyrics; never expands an entity.
bool is_openlyrics(const QString& document);
