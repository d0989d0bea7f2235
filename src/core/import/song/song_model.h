#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a song reader gives: a song in the shape every format shares, before
// the sung order is worked out and before anything is written.

// One section of a song (a verse, the chorus, a bridge...). label is the
// short mark the song file shows for it, such as "V1", "C", "B", or a name
// the file itself gives ("Verse 1" from a file that names its own sections
// stays as written when it is no known one). lang and transliteration are
// given by OpenLyrics only, where one section may exist in several
// languages.
struct SongSection {
    QString label;
    QString lang;
    QString transliteration;
    QStringList lines; // each line without line feed; empty lines kept where the file has them
};

struct SongbookEntry { QString name; QString entry; };

// A title the file gives in one language.
struct LanguageTitle {
    QString lang;
    QString title;
};

// Something a reader or the order expansion met and dealt with, for the
// report: what it was and where (a line of the input, when known; 0 if not).
struct SongNote {
    enum class Kind {
        OrderNamesMissingSection, // detail: the name in the order
        SectionNotInOrder,        // detail: the section's label (left out of the sung lyrics)
        EmptySectionDropped,      // detail: the section's label
        LineHiddenOnSlides,       // detail: the line (begins with "." or "[")
        ControlCharactersRemoved, // detail: how many
        ChorusRepeated,           // detail: the chorus's label, now sung after every verse
        ReplacedEarlier,          // detail: where the replaced file is kept
        WouldReplaceEarlier,      // (dry run) detail: the folder the replaced file would go to
        SameTitleOtherSource,     // detail: the file of that title, kept beside the new one
        ChorusSungAtMarks,        // detail: the chorus's label, also sung where the file marks it
        ChorusMarkWithoutChorus,  // detail: the mark ("Chorus 2"); line: where (nothing inserted)
        OtherLanguagesDropped,    // detail: the languages after the first two ("de, fr"), not kept
        LanguageWithoutText,      // detail: the language of a mark with no lyric after it; line
    };
    Kind kind;
    QString detail;
    int line = 0;
};

struct ImportedSong {
    QString title;
    QStringList alternativeTitles;
    QStringList authors;
    QString copyright;
    QString ccli;     // the CCLI song number, digits only; empty when not given
    std::vector<SongbookEntry> songbooks;
    QString language; // the song's own language where the file says it
    // Titles the file gives per language (the second language's title is
    // taken from here).
    std::vector<LanguageTitle> languageTitles;
    std::vector<SongSection> sections; // in file order
    // The labels in the order they are sung, as the file gives them; empty
    // when the file gives no order (the sections are then sung in file order).
    QStringList order;
};

// Why a song file was not imported: one list for the readers and the
// import, so that what a reader found reaches the report unchanged. The
// readers give only None and the five XML problems; the others are met
// around them (opening, checking and writing the file).
enum class SongProblem {
    None,
    NotWellFormed,    // XML that a strict reader rejects; detail: the reader's message; line
    EntitiesTooLarge, // entity references that would expand beyond the song library's allowance
    TooDeep,          // XML nested deeper than any song needs
    TooManyElements,  // XML with more elements than any song needs (kMaxSongXmlElements)
    NotASong,         // XML of another kind (root element or namespace unknown); detail: its name
    Missing,          // the input does not exist
    NotRegular,       // a folder inside a folder, a pipe, a device
    ReadFailed,       // systemError says why
    TooLarge,         // more than kMaxSongFileBytes
    NotText,          // binary data
    EmptySong,        // no lyric line
    TooLong,          // the sung lyrics pass kMaxSungLyricsChars
    FolderUnusable,   // the song folder could not be made or opened; systemError
    WriteFailed,      // see write
    NotReadBack,      // the written form would not read back the same (never expected)
    SameCcli,         // Duplicate: the CCLI number is in fileName already
    SameSong,         // Duplicate: the same title and lyrics are in fileName already
    BackupFailed,     // the song would replace fileName, whose backup could not be written
                      // into detail (systemError): nothing replaced
    HiddenFolder,     // Skipped: its name begins with a full stop
    FolderSeen,       // Skipped: a folder read before in this run (a link loop, say)
    DeckUnreadable,   // a deck that could not be read as a whole; the result's deckError says why
    DeckWithoutSongs, // a deck read, but no slide of it gave a song
    DocumentFile,     // Skipped: a text file named as a licence or read-me (not_a_song.h)
    Prose,            // Skipped: plain text of long lines, not lyrics
    TooManySections,  // Skipped: plain text of more sections than a song has; detail: how many
};

// The name the readers give it: why a file gave no song.
using SongReadError = SongProblem;

struct SongReadResult {
    std::optional<ImportedSong> song;
    QString formatVersion; // the version the file states (OpenLyrics), or empty
    SongReadError error = SongReadError::None;
    QString errorDetail;
    int errorLine = 0;
    std::vector<SongNote> notes;
};

// The nesting an XML song reader follows at most; deeper documents are
// rejected before anything is built from them.
inline constexpr int kMaxSongXmlDepth = 64;
// The most elements an XML song document may hold. A song in three
// languages with chords on every word has a few thousand; the bound keeps
// the element tree of a hostile file to a few megabytes.
inline constexpr int kMaxSongXmlElements = 50000;
