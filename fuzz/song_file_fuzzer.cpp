// Any bytes as a song file, in whatever encoding they declare: reading
// never crashes or hangs, reading the file gives what reading its bytes
// gives, the one-pass reader of plain documents reads what the general XML
// reader reads wherever it takes a document on, and a song that is read
// holds only characters an XML document can carry, so the deck writer can
// always store it; its hymn numbers keep the library's bounds.
#include "common/storable_text.h"
#include "fuzz_support.h"
#include "library/plain_song_reader.h"
#include "library/song_library.h"
#include "library/xml_text_decoder.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QString& song_file()
{
    static QTemporaryDir dir;
    static const QString path = QDir(dir.path()).filePath(QStringLiteral("song.xml"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    const std::optional<IlahiKaydi> song = parse_song_document(input);

    if (const std::optional<QString> text = decode_xml_document(input)) {
        if (const std::optional<IlahiKaydi> plain = read_plain_song(*text)) {
            const std::optional<IlahiKaydi> general = read_song_xml(*text);
            FUZZ_CHECK(general.has_value(), QString::fromLatin1(input.left(200)));
            FUZZ_CHECK(plain->title == general->title && plain->lyrics == general->lyrics,
                       fuzz_show(plain->title) + QStringLiteral(" / ") + fuzz_show(plain->lyrics));
            FUZZ_CHECK(plain->hymnNumbers == general->hymnNumbers, fuzz_show(plain->title));
            FUZZ_CHECK(plain->authors == general->authors &&
                           plain->copyright == general->copyright && plain->ccli == general->ccli,
                       fuzz_show(plain->copyright) + QStringLiteral(" / ") +
                           fuzz_show(plain->ccli));
            FUZZ_CHECK(plain->authors.size() <= kMaxSongAuthors, fuzz_show(plain->title));
            FUZZ_CHECK(plain->title2 == general->title2 && plain->lyrics2 == general->lyrics2,
                       fuzz_show(plain->title2) + QStringLiteral(" / ") +
                           fuzz_show(plain->lyrics2));
        }
    }

    FUZZ_CHECK(writeAll(song_file(), input), song_file());
    const std::optional<IlahiKaydi> fromFile = read_song_file(song_file());
    FUZZ_CHECK(song.has_value() == fromFile.has_value(), QString::fromLatin1(input.left(200)));
    if (!song)
        return 0;
    FUZZ_CHECK(song->title == fromFile->title && song->lyrics == fromFile->lyrics,
               fuzz_show(song->title));
    FUZZ_CHECK(song->hymnNumbers == fromFile->hymnNumbers, fuzz_show(song->title));
    FUZZ_CHECK(song->hymnNumbers.size() <= kMaxHymnNumbersPerSong, fuzz_show(song->title));
    for (const HymnNumber& number : song->hymnNumbers) {
        FUZZ_CHECK(!number.number.isEmpty() && number.number.size() <= kMaxHymnNumberChars &&
                       number.hymnal.size() <= kMaxHymnalNameChars,
                   fuzz_show(number.number));
        FUZZ_CHECK(!find_unstorable_character(number.hymnal) &&
                       !find_unstorable_character(number.number),
                   fuzz_show(number.hymnal));
    }

    FUZZ_CHECK(!find_unstorable_character(song->title), fuzz_show(song->title));
    FUZZ_CHECK(!find_unstorable_character(song->lyrics), fuzz_show(song->lyrics));
    return 0;
}
