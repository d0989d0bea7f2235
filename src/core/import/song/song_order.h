#pragma once

#include "import/song/song_model.h"

#include <QString>
#include <QStringList>

// The lyrics of a song as they are sung, ready for a song file.
struct SungSong {
    QString title;        // the song's title, or its first lyric line when it has none
    QString lyrics;       // every sung section: its mark line "[X]", then its lines
    QStringList marks;    // the sections in sung order ("V1", "C", "V2", "C")
    int sectionCount = 0; // distinct sections sung
    bool tooLong = false; // the sung lyrics would pass kMaxSungLyricsChars (lyrics empty then)
    // The song in its second language (see sing()); all empty for a song
    // in one language.
    QString language2;
    QString title2;
    QString lyrics2;
    std::vector<SongNote> notes;
};

// The most characters the sung lyrics of one song may hold: a small file
// whose order repeats a long section many times does not grow without end.
inline constexpr qsizetype kMaxSungLyricsChars = 4 * 1024 * 1024;
// The most notes kept for one song (each distinct name missing from the
// order is noted once).
inline constexpr size_t kMaxSongNotes = 20;

// Works out the sung lyrics of song.
//
// Where a section exists in several languages (OpenLyrics), the one in the
// song's own language is sung (else one without a language, else the first),
// never a transliteration when another is there. Sections without any line
// are left out (noted). The order names sections by label, without regard
// to case (the first section of a label); "C" finds "C1" and "C1" finds "C"
// when only that one exists; a name of no section is noted once and passed
// over; sections the order never names are noted and not sung. Work and
// memory grow linearly with the song, up to kMaxSungLyricsChars. Without an order, or when no name
// of it finds a section, the sections are sung in file order.
//
// The lyrics: for each sung section its mark line ("[C]"; the song library's
// slides leave such lines out), then its lines; an empty line between
// sections. A line that begins with "..." starts with "…" instead, so the
// slides keep it; other lines that begin with "." or "[" are noted, as the
// slides leave them out. Characters that an XML document cannot carry
// (control characters other than tab and line feed, U+FFFE, U+FFFF, lone
// surrogates) are removed from the title and lyrics, and noted.
//
// Two languages: the languages of the sections (SongSection::lang, never a
// transliteration) in file order, compared by their primary subtag without
// regard to case. The first is the song's own language when a section has
// it, else the first met; the second is the next. Further languages are
// not kept (noted once, OtherLanguagesDropped). lyrics2 then follows the
// sung order of lyrics section for section: each sung section's mark line,
// then the lines of the section of the same label in the second language
// (none when it has no such section), so the two pair section by section;
// the sections may differ in length. A section in the second language is
// sung there only: a label with a variant in another language sings that
// one in lyrics, and a label only the second language has keeps just its
// mark line in lyrics (unless no section of lyrics would then have a lyric
// line: then the sections are chosen as for one language). It is left empty when no second-language
// section has a lyric line. title2 is the file's title in the second
// language (languageTitles), if any; when lyrics2 is kept, title is the
// file's title in the first language likewise, where it gives one (else
// song.title, as for a song in one language). Both lyrics together stay within
// kMaxSungLyricsChars (tooLong otherwise).
SungSong sing(const ImportedSong& song);

// Hymnals print the chorus once, after the first verse, and sing it after
// every verse. When song.order (a plain text song's file order) is exactly
// that shape (a verse, then the song's one chorus section, named nowhere
// else in the order, then at least one more verse), the chorus is put after
// every later verse too: V1 C V2 V3 becomes V1 C V2 C V3 C, and V1 C V2 B
// V3 becomes V1 C V2 C B V3 C. An empty song.order (an OpenLyrics or
// OpenSong song without a verse order) stands for the sections' labels in
// file order, each once and only those with words; the order is then set. Verses are labels "V",
// "V2"..., the chorus a label "C" or "C1"... Gives the chorus's label when the order was changed,
// an empty string (and song untouched) otherwise: a chorus written twice or
// more, a song of a chorus only, a chorus before the first verse, two
// chorus sections.
QString repeat_chorus_after_verses(ImportedSong& song);

// Removes characters that an XML document cannot carry, and carriage
// returns (a song's line ends are line feeds); gives how many.
int remove_unstorable_song_characters(QString& text);
