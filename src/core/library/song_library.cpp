#include "library/song_library.h"

#include "library/entity_expansion.h"
#include "library/plain_song_reader.h"
#include "common/regular_file.h"
#include "library/xml_text_decoder.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

#include <dirent.h>

bool song_entity_expansion_allowed(QStringView text)
{
    // The reader limits what one reference expands into, not how often an
    // entity is referenced: three megabytes of references to one entity of
    // 4,000 characters expand to gigabytes. References may add up to 8 Mi
    // characters to a song, or as many as the document itself holds when
    // that is more; no song written by hand comes near either.
    const qint64 allowed = std::max<qint64>(8 * 1024 * 1024, text.size());
    return entity_expansion_bound(text, kSongEntityExpansionLimit, allowed) <= allowed;
}

namespace {

// The character data of the element the reader has just entered, up to its
// first child element; the rest of the element is passed over.
QString leading_text(QXmlStreamReader& reader)
{
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::StartElement:
            reader.skipCurrentElement(); // the child
            while (reader.readNext() != QXmlStreamReader::EndElement && !reader.atEnd()) {
                if (reader.tokenType() == QXmlStreamReader::StartElement)
                    reader.skipCurrentElement();
            }
            return text;
        case QXmlStreamReader::EndElement:
            return text;
        default:
            break; // comments and processing instructions: the text around them joins
        }
    }
    return text;
}

bool is_plain(const QXmlStreamReader& reader, QLatin1String name)
{
    return reader.namespaceUri().isEmpty() && reader.name() == name;
}

// Walks the whole document, so that a fault anywhere in it is found.
std::optional<IlahiKaydi> read_song(QXmlStreamReader& reader)
{
    std::optional<QString> title;
    std::optional<QString> lyrics;
    std::optional<QString> title2;
    std::optional<QString> lyrics2;
    std::vector<HymnNumber> numbers;
    QStringList authors;
    std::optional<QString> copyright;
    std::optional<QString> ccli;
    if (!reader.readNextStartElement())
        return std::nullopt; // no root element
    while (reader.readNextStartElement()) {
        if (!title && is_plain(reader, QLatin1String("title"))) {
            title = leading_text(reader);
        } else if (!lyrics && is_plain(reader, QLatin1String("lyrics"))) {
            lyrics = leading_text(reader);
        } else if (authors.size() < kMaxSongAuthors && is_plain(reader, QLatin1String("author"))) {
            authors.append(leading_text(reader));
        } else if (!copyright && is_plain(reader, QLatin1String("copyright"))) {
            copyright = leading_text(reader);
        } else if (!ccli && is_plain(reader, QLatin1String("ccli"))) {
            ccli = leading_text(reader);
        } else if (!title2 && is_plain(reader, QLatin1String("title_2"))) {
            title2 = leading_text(reader);
        } else if (!lyrics2 && is_plain(reader, QLatin1String("lyrics_2"))) {
            lyrics2 = leading_text(reader);
        } else {
            if (numbers.size() < kMaxHymnNumbersPerSong &&
                is_plain(reader, QLatin1String("songbook"))) {
                const QXmlStreamAttributes attributes = reader.attributes();
                add_hymn_number(numbers, attributes.value(QLatin1String("name")),
                                attributes.value(QLatin1String("entry")));
            }
            reader.skipCurrentElement();
        }
    }
    while (!reader.atEnd())
        reader.readNext(); // after the root: only comments, PIs and white space are allowed
    if (reader.hasError())
        return std::nullopt;
    IlahiKaydi song{title.value_or(untitled_song_title()),
                    lyrics.value_or(QString()),
                    {},
                    std::move(numbers),
                    authors,
                    copyright.value_or(QString()),
                    ccli.value_or(QString()),
                    title2.value_or(QString()),
                    lyrics2.value_or(QString())};
    bound_song_credits(song);
    return song;
}

QString bounded_credit(const QString& text)
{
    QString out = text.trimmed();
    if (out.size() > kMaxSongCreditCharacters) {
        qsizetype size = kMaxSongCreditCharacters;
        if (out.at(size - 1).isHighSurrogate())
            --size;
        out.truncate(size);
        out = out.trimmed();
    }
    return out;
}

} // namespace

void add_hymn_number(std::vector<HymnNumber>& numbers, QStringView hymnal, QStringView number)
{
    if (numbers.size() >= kMaxHymnNumbersPerSong || hymnal.size() > 4 * kMaxHymnalNameChars ||
        number.size() > 4 * kMaxHymnNumberChars)
        return;
    HymnNumber added{hymnal.toString().simplified(), number.toString().simplified()};
    if (added.number.isEmpty() || added.hymnal.size() > kMaxHymnalNameChars ||
        added.number.size() > kMaxHymnNumberChars)
        return;
    numbers.push_back(std::move(added));
}

void bound_song_credits(IlahiKaydi& song)
{
    QStringList authors;
    for (const QString& author : song.authors) {
        if (authors.size() == kMaxSongAuthors)
            break;
        const QString bounded = bounded_credit(author);
        if (!bounded.isEmpty())
            authors.append(bounded);
    }
    song.authors = authors;
    song.copyright = bounded_credit(song.copyright);
    song.ccli = bounded_credit(song.ccli);
}

const QString& untitled_song_title()
{
    static const QString title = QStringLiteral("İsimsiz");
    return title;
}

bool code_point_less(QStringView a, QStringView b)
{
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (mismatch.second == b.end())
        return false;
    if (mismatch.first == a.end())
        return true;
    // UTF-16 units order code points correctly except that surrogates
    // (characters beyond U+FFFF) must come after U+E000..U+FFFF: move the
    // surrogates up and the units above them down.
    const auto rank = [](char16_t unit) -> unsigned {
        if (unit >= 0xE000)
            return unit - 0x800u;
        if (unit >= 0xD800)
            return unit + 0x2000u;
        return unit;
    };
    return rank(mismatch.first->unicode()) < rank(mismatch.second->unicode());
}

std::optional<IlahiKaydi> read_song_xml(const QString& document)
{
    if (!song_entity_expansion_allowed(document))
        return std::nullopt;
    // Handing the reader text rather than bytes keeps it from decoding a
    // second time. It never loads external entities.
    QXmlStreamReader reader(document);
    reader.setEntityExpansionLimit(kSongEntityExpansionLimit);
    reader.setNamespaceProcessing(true);
    return read_song(reader);
}

std::optional<IlahiKaydi> parse_song_document(const QByteArray& bytes)
{
    const std::optional<QString> text = decode_xml_document(bytes);
    if (!text)
        return std::nullopt;
    // Nearly every song file is in the plain form, which is read in one
    // pass; anything else goes to the general reader.
    if (auto song = read_plain_song(*text))
        return song;
    return read_song_xml(*text);
}

std::optional<IlahiKaydi> read_song_file(const QString& path)
{
    const auto bytes = read_regular_file(path);
    if (!bytes)
        return std::nullopt;
    return parse_song_document(*bytes);
}

std::vector<IlahiKaydi> load_song_folder(const QString& folder)
{
    std::vector<IlahiKaydi> songs;
    const Directory directory(::opendir(QFile::encodeName(folder).constData()));
    if (!directory)
        return songs;
    QByteArray bytes; // one buffer for every file
    while (const dirent* entry = ::readdir(directory.get())) {
        // Names are taken as the bytes they are; a hidden name (".", ".."
        // among them) is left out.
        if (entry->d_name[0] == '.' || !may_be_regular(*entry))
            continue;
        if (!read_regular_file_at(::dirfd(directory.get()), entry->d_name, bytes))
            continue;
        if (auto song = parse_song_document(bytes)) {
            song->fileName = QFile::decodeName(entry->d_name);
            songs.push_back(std::move(*song));
        }
    }
    sort_by_title(songs);
    return songs;
}

void sort_by_title(std::vector<IlahiKaydi>& songs)
{
    std::stable_sort(songs.begin(), songs.end(), [](const IlahiKaydi& a, const IlahiKaydi& b) {
        return code_point_less(a.title, b.title);
    });
}

QString song_file_of(const std::vector<IlahiKaydi>& songs, const QString& title,
                     const QString& lyrics)
{
    const auto first = std::lower_bound(
        songs.begin(), songs.end(), title,
        [](const IlahiKaydi& song, const QString& t) { return code_point_less(song.title, t); });
    for (auto song = first; song != songs.end() && song->title == title; ++song) {
        if (song->lyrics == lyrics)
            return song->fileName;
    }
    return {};
}
