// Any bytes as a song file to import, in whatever format they are taken
// for: reading and working out the sung order never crash or hang; a song
// that comes out is written as a song file that the song library reads
// back with exactly its title and lyrics, whose every section begins with
// its mark line, with its hymn numbers, and that holds only characters a
// slide can show. The
// chorus repetition, the title chosen for an English operator, and the
// source element read back from a written file and from the raw bytes
// (as the import reads song files already in its folder) hold the same;
// with the ChordPro chorus marks turned off the sections are the same.
#include "common/storable_text.h"
#include "fuzz_support.h"
#include "import/song/not_a_song.h"
#include "import/song/song_file_writer.h"
#include "import/song/song_format.h"
#include "import/song/song_order.h"
#include "library/song_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz_bytes(data, size);
    source_in_song_file(bytes); // must only not crash or hang
    const SongFileRead english = read_song_bytes(bytes, title_languages_for(QStringLiteral("en")));
    SongFileRead file = read_song_bytes(bytes);
    FUZZ_CHECK(english.read.song.has_value() == file.read.song.has_value(), QString());
    FUZZ_CHECK(file.read.song.has_value() ==
                   (file.read.error == SongReadError::None && !file.notText),
               QString::number(int(file.read.error)));
    // Turning the ChordPro chorus marks off changes the sung order only.
    const SongFileRead unmarked = read_song_bytes(bytes, default_title_languages(), false);
    FUZZ_CHECK(unmarked.read.song.has_value() == file.read.song.has_value(), QString());
    if (!file.read.song)
        return 0;
    FUZZ_CHECK(unmarked.read.song->sections.size() == file.read.song->sections.size(),
               QString::number(file.read.song->sections.size()));
    FUZZ_CHECK(unmarked.read.song->order.size() <= file.read.song->order.size(),
               file.read.song->order.join(u' '));
    plain_text_not_a_song(*file.read.song); // must only not crash
    const QStringList fileOrder = file.read.song->order;
    const QString chorus = repeat_chorus_after_verses(*file.read.song);
    FUZZ_CHECK(chorus.isEmpty() == (file.read.song->order == fileOrder),
               file.read.song->order.join(u' '));
    const SungSong sung = sing(*file.read.song);
    if (sung.tooLong || sung.marks.isEmpty())
        return 0;
    FUZZ_CHECK(sung.lyrics.startsWith(QLatin1Char('[')), fuzz_show(sung.lyrics));
    FUZZ_CHECK(!find_unstorable_character(sung.title), fuzz_show(sung.title));
    FUZZ_CHECK(!find_unstorable_character(sung.lyrics), fuzz_show(sung.lyrics));
    FUZZ_CHECK(!find_unstorable_character(sung.lyrics2), fuzz_show(sung.lyrics2));
    FUZZ_CHECK(!find_unstorable_character(sung.title2), fuzz_show(sung.title2));
    // The second language follows the first's marks.
    FUZZ_CHECK(sung.lyrics2.isEmpty() || sung.lyrics2.startsWith(QLatin1Char('[')),
               fuzz_show(sung.lyrics2));

    SongFileContent content;
    content.title = sung.title;
    content.lyrics = sung.lyrics;
    content.ccli = file.read.song->ccli;
    content.title2 = sung.title2;
    content.lyrics2 = sung.lyrics2;
    content.language2 = sung.language2;
    // The source is a file name, at most 255 bytes; the title stands in for
    // one, cut to a file name's length (a title may be far longer).
    QString source = sung.title.left(255);
    while (!source.isEmpty() && (source.toUtf8().size() > 255 || source.back().isHighSurrogate()))
        source.chop(source.size() > 1 && source.back().isLowSurrogate() ? 2 : 1);
    content.source = source;
    // The hymn numbers as the import stores them.
    std::vector<HymnNumber> numbers;
    for (SongbookEntry songbook : file.read.song->songbooks) {
        remove_unstorable_song_characters(songbook.name);
        remove_unstorable_song_characters(songbook.entry);
        add_hymn_number(numbers, songbook.name, songbook.entry);
    }
    for (const HymnNumber& number : numbers)
        content.songbooks.push_back({number.hymnal, number.number});
    const QByteArray written = song_file_bytes(content);
    FUZZ_CHECK(source_in_song_file(written) == source, fuzz_show(source));
    const std::optional<IlahiKaydi> back = parse_song_document(written);
    FUZZ_CHECK(back.has_value(), fuzz_show(sung.title));
    FUZZ_CHECK(back->title == sung.title,
               fuzz_show(back->title) + QStringLiteral(" / ") + fuzz_show(sung.title));
    FUZZ_CHECK(back->lyrics == sung.lyrics, fuzz_show(back->lyrics));
    FUZZ_CHECK(back->hymnNumbers == numbers, fuzz_show(sung.title));
    FUZZ_CHECK(back->lyrics2 == sung.lyrics2, fuzz_show(back->lyrics2));
    FUZZ_CHECK(back->title2 == (sung.lyrics2.isEmpty() ? QString() : sung.title2),
               fuzz_show(back->title2));
    return 0;
}
