#pragma once

#include "library/song_library.h"

#include <QString>

#include <cstddef>
#include <vector>

// What tells a song apart from the other songs of its title, for a result
// list where several "Amazing Grace" would otherwise look the same.
//
// songs: the library, sorted by title (load_song_folder()), so that songs
// of one title stand together; index: the song asked about. Gives an empty
// string when no other song has exactly its title. Otherwise its first
// lyric line as a slide shows it (trimmed; blank lines and lines beginning
// with "." or "[" passed over, "//" removed, white space collapsed); when that is empty or another
// song of the title begins with the same line, the name of its file; when
// that is empty too, nothing. Looks only at the songs of that title.
QString song_distinction(const std::vector<IlahiKaydi>& songs, std::size_t index);

// The first lyric line of lyrics, by the rule above.
QString first_lyric_line(const QString& lyrics);
