#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// How the bytes of a song file were turned into text.
enum class SongTextEncoding {
    Utf8Bom,     // UTF-8 named by its byte-order mark
    Utf16LEBom,  // UTF-16 little endian, named by its byte-order mark
    Utf16BEBom,  // UTF-16 big endian, named by its byte-order mark
    Utf8,        // no mark; the bytes are valid UTF-8
    Windows1254, // no mark and not valid UTF-8: assumed to be the Turkish Windows code page
    XmlRules,    // an XML document: its declaration (or UTF-8 without one) named it
};

struct DecodedSongText {
    QString text; // without the byte-order mark; line ends as in the file
    SongTextEncoding encoding = SongTextEncoding::Utf8;
};

// Decodes a text file (ChordPro, plain text, or XML whose declared encoding
// could not be used): a byte-order mark names the encoding, else valid UTF-8
// is taken as UTF-8, else the bytes are read as Windows-1254 (Turkish).
//
// Gives nothing for bytes that are no text: a NUL character, a byte that
// Windows-1254 leaves unassigned (as ICU's table has it), UTF-16 with an
// unpaired surrogate or an odd number of bytes, or more
// control characters (other than tab, line feed, form feed and carriage
// return) than one in twenty characters. So a picture or an archive with
// a ".txt" name is refused rather than read as a song.
std::optional<DecodedSongText> decode_song_text(const QByteArray& bytes);

// True when bytes, after an optional byte-order mark and white space, begin
// with "<": the file is to be read as XML.
bool looks_like_xml(const QByteArray& bytes);
