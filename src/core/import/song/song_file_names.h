#pragma once

#include <QString>

#include <functional>

// The most bytes (UTF-8) a song file name takes, extension included; a
// length every common file system allows.
inline constexpr int kMaxSongFileNameBytes = 100;

// The file name for a song with this title, before any collision is
// resolved: the title in NFC with its letters kept (Turkish ones too),
// characters that common file systems refuse or treat specially (/ \ : * ?
// " < > | and control characters) replaced by "_", invisible format
// characters (U+FEFF, direction marks) removed, white space runs as one
// space, leading full stops and spaces and trailing full stops and spaces
// removed (a name beginning with a full stop is hidden, and the song
// library passes over it), a name Windows reserves (CON, NUL, COM1...) given
// a trailing "_", then cut at a character boundary so that with ".xml" it
// fits in kMaxSongFileNameBytes. A title that leaves nothing ("/", "..",
// control characters only) gives "ilahi.xml".
QString song_file_name(const QString& title);

// The first of name (one that song_file_name() gave), "stem (2).xml",
// "stem (3).xml"... for which taken() says no, each cut to fit
// kMaxSongFileNameBytes. taken is asked with the candidate names; the
// caller decides what counts (an existing file, a name given earlier in the
// same run, case folded or not).
QString unique_song_file_name(const QString& name,
                              const std::function<bool(const QString&)>& taken);
