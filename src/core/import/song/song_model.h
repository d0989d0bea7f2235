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
    QString language; // the song's own language where the file says it (OpenLyrics)
    std::vector<SongSection> sections; // in file order
    // The labels in the order they are sung, as the file gives them; empty
    // when the file gives no order (the sections are then sung in file order).
    QStringList order;
};

// Why a file gave no song.
enum class SongReadError {
    None,
    NotWellFormed,    // XML that a strict reader rejects; detail: the reader's message
    EntitiesTooLarge, // entity references that would expand beyond the song library's allowance
    TooDeep,          // XML nested deeper than any song needs
    TooManyElements,  // XML with more elements than any song needs (kMaxSongXmlElements)
    NotASong,         // XML of another kind (root element or namespace unknown)
};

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
