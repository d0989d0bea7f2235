#pragma once

#include "import/song/openlyrics_reader.h"
#include "import/song/song_model.h"
#include "import/song_text_decoding.h"

#include <QByteArray>

enum class SongFormat {
    Unknown, // not recognised (see SongFileRead::error)
    OpenLyrics,
    OpenSong, // also Korivel's own song files
    ChordPro,
    PlainText,
    SongSelect, // plain text with a CCLI SongSelect footer
    Deck,       // a PowerPoint deck, many songs (pptx_song_reader.h); never from read_song_bytes()
};

// A song file read whatever its format.
struct SongFileRead {
    SongFormat format = SongFormat::Unknown;
    SongTextEncoding encoding = SongTextEncoding::Utf8;
    bool notText = false; // the bytes are no text at all (encoding then says nothing)
    SongReadResult read;
    // XmlRules: the encoding the XML declaration names, as written; empty
    // when it names none (the document is then UTF-8).
    QString declaredEncoding;
};

// Detects the format of a song file from its content (never its name) and
// reads it with that format's reader. Detection, in this order:
// - bytes that begin with "<" (after a byte-order mark and white space) are
//   XML, decoded by the XML rules (decode_xml_document()); when those fail
//   (say Windows-1254 bytes with no declaration) by decode_song_text().
//   An OpenLyrics root (is_openlyrics()) goes to read_openlyrics(), any other
//   to read_opensong(), which refuses roots other than `song`;
// - any other bytes are text (decode_song_text()); bytes that are no text
//   give notText. Text with a known ChordPro directive (is_chordpro()) goes
//   to read_chordpro(), all other text to read_plain_text_song(); plain text
//   whose CCLI footer gave a number is reported as SongSelect.
// Bytes that begin as a zip archive (looks_like_deck()) are a deck, which
// the import reads with read_deck_songs() before any of the above; given
// here, they are no text.
// titleLanguages: the languages the shown title is looked for in
// (choose_song_title()), for the formats that give titles in several.
// chorusAtMarks: ChordPro comments that mark where the chorus is sung put
// it there (read_chordpro()).
SongFileRead read_song_bytes(const QByteArray& bytes,
                             const QStringList& titleLanguages = default_title_languages(),
                             bool chorusAtMarks = true);
