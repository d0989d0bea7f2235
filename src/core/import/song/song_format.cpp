/*
 * Chooses the reader for a song file from its bytes, and records which format and encoding were
 * found. The bytes are decoded to text first, since the format tests and the readers work on text.
 * XML takes one path and returns from it; everything else is tried as ChordPro, then read as plain
 * text. Bytes that cannot be decoded set notText and reach no reader.
 */
#include "import/song/song_format.h"

#include "import/song/chordpro_reader.h"
#include "import/song/openlyrics_reader.h"
#include "import/song/opensong_reader.h"
#include "import/song/plain_text_song_reader.h"
#include "import/song/song_languages.h"
#include "library/xml_text_decoder.h"

SongFileRead read_song_bytes(const QByteArray& bytes, const QStringList& titleLanguages,
                             bool chorusAtMarks)
{
    SongFileRead file;
    if (looks_like_xml(bytes)) {
        QString document;
        if (std::optional<QString> text = decode_xml_document(bytes)) {
            document = std::move(*text);
            // The mark's encoding is reported in place of a declared one; only a document without
            // a mark fills declaredEncoding.
            switch (byte_order_mark(bytes)) {
            case ByteOrderMark::Utf8:
                file.encoding = SongTextEncoding::Utf8Bom;
                break;
            case ByteOrderMark::Utf16LE:
                file.encoding = SongTextEncoding::Utf16LEBom;
                break;
            case ByteOrderMark::Utf16BE:
                file.encoding = SongTextEncoding::Utf16BEBom;
                break;
            case ByteOrderMark::None:
                file.encoding = SongTextEncoding::XmlRules;
                file.declaredEncoding = QString::fromLatin1(xml_declared_encoding(bytes));
                break;
            }
        } else if (std::optional<DecodedSongText> decoded = decode_song_text(bytes)) {
            // The XML rules failed, so the encoding reported is the one decode_song_text() settled
            // on, and declaredEncoding stays empty.
            document = std::move(decoded->text);
            file.encoding = decoded->encoding;
        } else {
            file.notText = true;
            return file;
        }
        if (is_openlyrics(document)) {
            file.format = SongFormat::OpenLyrics;
            file.read = read_openlyrics(document, titleLanguages);
        } else {
            file.format = SongFormat::OpenSong;
            file.read = read_opensong(document);
        }
        // Only this error takes the format back; a file with another error still reports the
        // format whose reader refused it.
        if (file.read.error == SongReadError::NotASong)
            file.format = SongFormat::Unknown;
        return file;
    }
    std::optional<DecodedSongText> decoded = decode_song_text(bytes);
    if (!decoded) {
        file.notText = true;
        return file;
    }
    file.encoding = decoded->encoding;
    if (is_chordpro(decoded->text)) {
        file.format = SongFormat::ChordPro;
        // read_in_languages() is handed the reader as a callback that takes a part of the text, so
        // chorusAtMarks has to be captured.
        file.read =
            read_in_languages(decoded->text, LanguageMarks::ChordPro, [&](const QString& part) {
                return read_chordpro(part, chorusAtMarks);
            });
    } else {
        file.read =
            read_in_languages(decoded->text, LanguageMarks::PlainText,
                              [](const QString& part) { return read_plain_text_song(part); });
        // Known only after reading: the song must exist before its ccli is looked at, and a failed
        // read counts as PlainText.
        file.format = file.read.song && !file.read.song->ccli.isEmpty() ? SongFormat::SongSelect
                                                                        : SongFormat::PlainText;
    }
    return file;
}
