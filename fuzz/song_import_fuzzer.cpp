// Any bytes as a song file to import, in whatever format they are taken
// for: reading and working out the sung order never crash or hang; a song
// that comes out is written as a song file that the song library reads
// back with exactly its title and lyrics, whose every section begins with
// its mark line, and that holds only characters a slide can show.
#include "common/storable_text.h"
#include "fuzz_support.h"
#include "import/song_file_writer.h"
#include "import/song_format.h"
#include "import/song_order.h"
#include "library/song_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SongFileRead file = read_song_bytes(fuzz_bytes(data, size));
    FUZZ_CHECK(file.read.song.has_value() ==
                   (file.read.error == SongReadError::None && !file.notText),
               QString::number(int(file.read.error)));
    if (!file.read.song)
        return 0;
    const SungSong sung = sing(*file.read.song);
    if (sung.tooLong || sung.marks.isEmpty())
        return 0;
    FUZZ_CHECK(sung.lyrics.startsWith(QLatin1Char('[')), fuzz_show(sung.lyrics));
    FUZZ_CHECK(!find_unstorable_character(sung.title), fuzz_show(sung.title));
    FUZZ_CHECK(!find_unstorable_character(sung.lyrics), fuzz_show(sung.lyrics));

    SongFileContent content;
    content.title = sung.title;
    content.lyrics = sung.lyrics;
    content.ccli = file.read.song->ccli;
    const std::optional<IlahiKaydi> back = parse_song_document(song_file_bytes(content));
    FUZZ_CHECK(back.has_value(), fuzz_show(sung.title));
    FUZZ_CHECK(back->title == sung.title,
               fuzz_show(back->title) + QStringLiteral(" / ") + fuzz_show(sung.title));
    FUZZ_CHECK(back->lyrics == sung.lyrics, fuzz_show(back->lyrics));
    return 0;
}
