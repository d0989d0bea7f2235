// Any bytes as a song file that the song editor opens: reading never
// crashes or hangs, gives at most kMaxSongbookEntries hymn numbers, and a
// song it gives can be sung and, when its fields pass the editor's check,
// written as a song file that the library reads back with the same title
// and lyrics in both languages.
#include "fuzz_support.h"
#include "import/song/song_file_writer.h"
#include "library/song_library.h"
#include "song_editor/song_draft.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    FUZZ_CHECK(songbooks_in_song_file(input).size() <= size_t(kMaxSongbookEntries),
               QString::fromLatin1(input.left(200)));
    const std::optional<SongDraft> draft = song_draft_from_file(input);
    if (!draft)
        return 0;
    const SungDraft sung = sing_draft(*draft);
    if (check_song_draft(*draft).failed())
        return 0;
    const SongFileContent content = song_file_content(*draft, sung);
    const std::optional<IlahiKaydi> back = parse_song_document(song_file_bytes(content));
    FUZZ_CHECK(back.has_value(), fuzz_show(content.title));
    FUZZ_CHECK(back->title == content.title && back->lyrics == content.lyrics,
               fuzz_show(content.title));
    FUZZ_CHECK(back->lyrics2 == content.lyrics2, fuzz_show(content.lyrics2));
    return 0;
}
