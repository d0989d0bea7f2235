// Any bytes as a PowerPoint deck handed to the song import: bytes that
// begin as a zip are the deck itself; any others are one slide's XML, put
// twice into a small deck (written by Korivel when the first byte is odd,
// by another program when it is even), so that the slide reader and the
// grouping see every shape of XML. Reading never crashes, hangs or throws;
// the songs and passed-over slides it gives lie within the deck, in order;
// every song has words, and sings into a song file that the song library
// reads back with exactly its title and lyrics.
#include "deck_maker.h"
#include "fuzz_support.h"
#include "import/song/pptx_song_reader.h"
#include "import/song/song_file_writer.h"
#include "import/song/song_order.h"
#include "library/song_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray input = fuzz_bytes(data, size);
    if (!looks_like_deck(input)) {
        DeckMaker maker;
        if (!input.isEmpty() && (input.front() & 1))
            maker.application = QStringLiteral("Korivel");
        maker.slides << input << input;
        input = maker.bytes();
    }
    const DeckSongs deck = read_deck_songs(input);
    const QString shown = QString::fromLatin1(input.left(64).toHex());
    FUZZ_CHECK(!deck.error || (deck.songs.empty() && deck.passed.empty()), shown);
    FUZZ_CHECK(deck.slideCount <= kMaxDeckSlides, shown);
    int last = 0;
    for (const PassedSlides& passed : deck.passed) {
        FUZZ_CHECK(passed.firstSlide > last && passed.firstSlide <= passed.lastSlide, shown);
        FUZZ_CHECK(passed.lastSlide <= deck.slideCount, shown);
        FUZZ_CHECK(!passed.reason.key.isEmpty(), shown);
        last = passed.lastSlide;
    }
    last = 0;
    for (const DeckSong& found : deck.songs) {
        FUZZ_CHECK(found.firstSlide > last && found.firstSlide <= found.lastSlide, shown);
        FUZZ_CHECK(found.lastSlide <= deck.slideCount, shown);
        last = found.lastSlide;
        FUZZ_CHECK(!found.song.title.isEmpty(), shown);
        FUZZ_CHECK(!found.song.sections.empty(), fuzz_show(found.song.title));
        for (const SongSection& section : found.song.sections)
            FUZZ_CHECK(!section.lines.isEmpty(), fuzz_show(found.song.title));
        const SungSong sung = sing(found.song);
        if (sung.tooLong)
            continue;
        FUZZ_CHECK(!sung.marks.isEmpty(), fuzz_show(found.song.title));
        SongFileContent content;
        content.title = sung.title;
        content.lyrics = sung.lyrics;
        const std::optional<IlahiKaydi> back = parse_song_document(song_file_bytes(content));
        FUZZ_CHECK(back.has_value(), fuzz_show(sung.title));
        FUZZ_CHECK(back->title == sung.title, fuzz_show(sung.title));
        FUZZ_CHECK(back->lyrics == sung.lyrics, fuzz_show(sung.lyrics));
    }
    return 0;
}
