#pragma once

#include "app/lang_data.h"
#include "import/song/song_file_writer.h"
#include "import/song/song_model.h"
#include "import/song/song_order.h"
#include "session/workspace_entry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A song as the song editor's fields hold it, and what the song library
// makes of it. The lyrics are written as a hymnal prints them and read by
// the plain-text song reader (read_plain_text_song()), as `korivel-import
// songs` reads a text file: "1.", "2)", "Nakarat:", "Chorus", "[Bridge]"
// name sections, blank lines part unnamed verses, a chorus written once
// after the first verse is sung after every verse
// (repeat_chorus_after_verses()), chord lines are dropped and a CCLI footer
// pasted with the words fills the credits the fields leave empty. The title
// comes from the title field alone, never from the first lyric line.

struct SongDraft {
    QString title;
    QString lyrics;     // as typed
    QString hymnNumber; // the number in the main hymnal, or empty
    QString authors;    // names parted by ";"
    QString copyright;
    QString ccli;             // the CCLI song number, or empty
    QString alternativeTitle; // more than one parted by ";"
    // What the fields do not show, kept as the file had it: the hymnal of
    // the number (its name) and the song's other hymnals.
    QString hymnalName;
    std::vector<SongbookEntry> otherSongbooks;
    // The song in a second language: its lyrics as typed, written as the
    // first's are (each section under the same name, so the two pair
    // section by section); empty for a song in one language. Its title and
    // language are not shown and kept as the file had them.
    QString lyrics2;
    QString title2;
    QString language2;
};

// The longest title the editor takes: it stands in the footer of every
// slide and in the result list, and a file name keeps at most 100 bytes of
// it (song_file_names.h).
inline constexpr qsizetype kMaxSongTitleCharacters = 200;
// The most lyrics the editor takes, in code points: the own text entries'
// bound (kMaxTextEntryCharacters), some 2,000 slides.
inline constexpr qsizetype kMaxSongLyricsCharacters = 200000;
// The most characters of a credit field (authors, copyright, alternative
// titles); the hymn number takes at most 6 digits, CCLI 10.
inline constexpr qsizetype kMaxSongFieldCharacters = 1000;

struct SongDraftProblem {
    enum class Field {
        None,
        Title,
        Lyrics,
        HymnNumber,
        Authors,
        Copyright,
        Ccli,
        AlternativeTitle,
        Lyrics2,
    };
    enum class Kind {
        None,
        Blank,        // the title has no letter or digit; the lyrics no line
        TooLong,      // limit: the bound
        BadCharacter, // codePoint: the first control character, lone surrogate, U+FFFE/U+FFFF
        NotANumber,   // the hymn number or the CCLI number is not a number
    };
    Field field = Field::None;
    Kind kind = Kind::None;
    char32_t codePoint = 0;
    qsizetype limit = 0;

    bool failed() const { return kind != Kind::None; }
};

// The first problem of the fields, in the order they are shown: the
// title's (a line feed or tab in it is white space, not a problem), the
// lyrics', then the others'. Kind::None when the draft can be saved.
SongDraftProblem check_song_draft(const SongDraft& draft);

// The operator's words for a problem, from texts (the "ilahi_hata_" rows).
QString song_draft_problem_words(const SongDraftProblem& problem, const TextMap& texts);

// The draft read and sung: the song the reader gives (with the fields'
// credits), its sung form (sing()), and whether a chorus was repeated.
// Second lyrics are read alike and sung after the first's marks
// (SungSong::lyrics2): a section of the first with no section of that name
// in the second has none there.
struct SungDraft {
    ImportedSong song;
    SungSong sung;
    QString repeatedChorus; // the chorus's label when it is sung after every verse
};

// Reads and sings the draft; never fails. Does not check it: a draft with
// problems sings as well as it can (for the live line while typing).
SungDraft sing_draft(const SongDraft& draft);

// How the song will be sung, for the line under the lyrics: the sections
// in sung order, parted by " · ", verses by their number ("1 · Nakarat ·
// 2 · Nakarat"), the others by their name from texts ("ilahi_bolum_*");
// the empty string when nothing is sung.
QString sung_order_line(const QStringList& marks, const TextMap& texts);

// The song file of a checked draft, as the song folder keeps it: title
// white space collapsed, lyrics as sung (mark lines and all), credits of
// the fields (a credit field left empty takes what a pasted CCLI footer
// gave), the hymn number as the first songbook entry, no source (an edited
// song is the operator's own; a later import of a file does not correct
// it).
SongFileContent song_file_content(const SongDraft& draft, const SungDraft& sung);

// The workspace entry the song's slides are planned from: the slides of
// the preview are the slides of a deck holding this song.
WorkspaceEntry song_preview_entry(const SongFileContent& content);

// The draft for editing a song file of the song folder (its bytes): the
// title and credits as the file gives them, the lyrics written back as a
// hymnal prints them, each section once under its name ("1.", "Nakarat:")
// when reading that back sings the same lines in the same order, else
// every section as sung. Nothing when the bytes are no song file that
// read_song_bytes() reads. Memory and work grow linearly with the bytes
// (the caller bounds them, as the song library does).
std::optional<SongDraft> song_draft_from_file(const QByteArray& bytes);

// The songbook entries of a song file as song_file_bytes() writes them:
// the attributes of each `songbook` element directly in the root, at most
// kMaxSongbookEntries; none when the file is not well-formed XML within the
// song library's bounds (no document type declaration, no entity beyond
// the predefined ones).
inline constexpr int kMaxSongbookEntries = 16;
std::vector<SongbookEntry> songbooks_in_song_file(const QByteArray& bytes);
