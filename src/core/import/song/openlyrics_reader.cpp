/*
 * Turns an OpenLyrics document into an ImportedSong. The XML is first read whole into a tree of
 * SongXmlElement; once the root is accepted, the properties and then the verses are copied from
 * that tree into the song. The title shown follows the caller's list of languages, not the
 * language of the song, and the titles passed over are kept as alternatives. is_openlyrics() works
 * on the raw text without building a tree, so the check of the root in read_openlyrics() remains
 * the deciding one.
 */
#include "import/song/openlyrics_reader.h"

#include "import/song/song_text.h"
#include "import/song/song_xml.h"

namespace {

// A root in a foreign namespace is refused whatever it holds. Without a namespace the name `song`
// alone proves too little, so a verse inside lyrics has to confirm it.
bool is_open_lyrics_root(const SongXmlElement& root)
{
    if (root.name != QLatin1String("song"))
        return false;
    if (root.namespaceUri == QLatin1String(kOpenLyricsNamespace))
        return true;
    if (!root.namespaceUri.isEmpty())
        return false;
    const SongXmlElement* lyrics = root.child(QLatin1String("lyrics"));
    return lyrics && lyrics->child(QLatin1String("verse"));
}

// The text of a lines element (or of anything inside one): line feeds
// where a line ends, the white space of the file as single spaces.
void append_lines_text(const SongXmlElement& element, QString& out)
{
    // Text and elements are walked in document order: a negative index marks a piece of text, any
    // other is a position in element.elements.
    for (const SongXmlElement::Child& piece : element.children) {
        if (piece.element < 0) {
            // Line feeds of the file become spaces here, so that a line feed in out always stands
            // for a real line end and lines_of() can split on it.
            for (const QChar c : piece.text)
                out += c.isSpace() ? QLatin1Char(' ') : c;
            continue;
        }
        const SongXmlElement& child = element.elements[size_t(piece.element)];
        if (child.name == QLatin1String("br")) {
            out += QLatin1Char('\n');
        } else if (child.name == QLatin1String("comment")) {
            continue;
        } else if (child.name == QLatin1String("line")) {
            append_lines_text(child, out); // 0.7: one element per line
            out += QLatin1Char('\n');
        } else {
            // Nothing is added around the inner text, so "A<chord>ma</chord>zing" comes out as
            // "Amazing".
            append_lines_text(child, out); // chord (0.9 wraps words), tag, beam...
        }
    }
}

QStringList lines_of(const SongXmlElement& verse)
{
    QString text;
    for (const SongXmlElement& lines : verse.elements) {
        if (lines.name != QLatin1String("lines"))
            continue;
        // Keeps the last line of one lines element from running into the first of the next.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        append_lines_text(lines, text);
    }
    QStringList result;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString collapsed = collapse_white_space(line);
        if (!is_separator_line(collapsed))
            result << collapsed;
    }
    // Empty lines at either end come from the markup, such as the line feed that follows the last
    // 0.7 line element, and are no part of the verse.
    while (!result.isEmpty() && result.first().isEmpty())
        result.removeFirst();
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

QString xml_lang(const SongXmlElement& element)
{
    // The qualified name includes the prefix, so a plain `lang` attribute is not taken for
    // `xml:lang`.
    for (const QXmlStreamAttribute& attribute : element.attributes)
        if (attribute.qualifiedName() == QLatin1String("xml:lang"))
            return attribute.value().toString();
    return {};
}

// Compares the part of lang before the first hyphen, ignoring case: "en-GB" matches "en", "eng"
// does not. An empty lang matches nothing, not even an empty language.
bool primary_language_is(const QString& lang, const QString& language)
{
    const QStringView primary = QStringView(lang).left(
        lang.indexOf(QLatin1Char('-')) < 0 ? lang.size() : lang.indexOf(QLatin1Char('-')));
    return !primary.isEmpty() && primary.compare(language, Qt::CaseInsensitive) == 0;
}

// Digits, spaces and punctuation are passed over, but a single letter of another script gives
// false. A text without letters, such as "123", is false too.
bool in_latin_letters(const QString& text)
{
    bool anyLetter = false;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        if (c.script() != QChar::Script_Latin)
            return false;
        anyLetter = true;
    }
    return anyLetter;
}

} // namespace

// The given language comes first and is not repeated: "de" gives de, tr, en, while "en" gives en,
// tr.
QStringList title_languages_for(const QString& language)
{
    QStringList languages{language};
    for (const QString& fallback : {QStringLiteral("tr"), QStringLiteral("en")})
        if (!languages.contains(fallback))
            languages << fallback;
    return languages;
}

QStringList default_title_languages()
{
    return title_languages_for(QStringLiteral("tr"));
}

size_t choose_song_title(const std::vector<SongTitleCandidate>& titles,
                         const QStringList& languages)
{
    // Languages are the outer loop, so their order outweighs the order of the titles: with tr, en
    // wanted and titles in en, tr, the result is 1. Transliterated titles are left to the search
    // by script below.
    for (const QString& language : languages)
        for (size_t i = 0; i < titles.size(); ++i)
            if (!titles[i].transliterated && primary_language_is(titles[i].lang, language))
                return i;
    for (size_t i = 0; i < titles.size(); ++i)
        if (in_latin_letters(titles[i].text))
            return i;
    // Also the result for an empty list, so a caller must check the size before using it as an
    // index.
    return 0;
}

bool is_openlyrics(const QString& document)
{
    // Only the start of the document is looked at: the root's name and
    // namespace, and the name of the first element inside its lyrics.
    const qsizetype root = document.indexOf(QLatin1String("<song"));
    if (root < 0)
        return false;
    if (document.indexOf(QLatin1String(kOpenLyricsNamespace), root) >= 0)
        return true;
    const qsizetype lyrics = document.indexOf(QLatin1String("<lyrics"), root);
    if (lyrics < 0)
        return false;
    // 7 is the length of "<lyrics", which puts the search past that tag's own bracket. An empty
    // lyrics element leads to its closing tag and so to false.
    const qsizetype firstChild = document.indexOf(QLatin1Char('<'), lyrics + 7);
    return firstChild >= 0 &&
           QStringView(document).sliced(firstChild).startsWith(QLatin1String("<verse"));
}

SongReadResult read_openlyrics(const QString& document, const QStringList& titleLanguages)
{
    SongReadResult result;
    SongXmlElement root;
    // result is handed over as well, and on failure it is returned just as the call left it.
    if (!read_song_xml(document, root, result))
        return result;
    if (!is_open_lyrics_root(root)) {
        result.error = SongReadError::NotASong;
        result.errorDetail = root.name;
        return result;
    }

    result.formatVersion = root.attribute(QLatin1String("version"));
    ImportedSong song;
    song.language = xml_lang(root);
    if (const SongXmlElement* properties = root.child(QLatin1String("properties"))) {
        std::vector<SongTitleCandidate> titles;
        if (const SongXmlElement* list = properties->child(QLatin1String("titles")))
            for (const SongXmlElement& title : list->elements)
                if (title.name == QLatin1String("title")) {
                    const QString text = collapse_white_space(title.allText());
                    if (!text.isEmpty())
                        titles.push_back({text, title.attribute(QLatin1String("lang")),
                                          !title.attribute(QLatin1String("translit")).isEmpty()});
                }
        // The song is sung in the language of its first title; the title
        // shown is the operator's.
        if (song.language.isEmpty() && !titles.empty())
            song.language = titles.front().lang;
        // Titles without a language and transliterated ones are left out here, but they still
        // compete for the title below and can become alternatives.
        for (const SongTitleCandidate& title : titles)
            if (!title.transliterated && !title.lang.isEmpty())
                song.languageTitles.push_back({title.lang, title.text});
        const size_t chosen = choose_song_title(titles, titleLanguages);
        for (size_t i = 0; i < titles.size(); ++i) {
            if (i == chosen)
                song.title = titles[i].text;
            else if (!song.alternativeTitles.contains(titles[i].text))
                song.alternativeTitles << titles[i].text;
        }
        // The same text may stand under two languages. If "Grace" is at 0 and 1 and 1 is chosen,
        // the loop has already stored the first one as an alternative, so it can be removed only
        // once the title is known.
        song.alternativeTitles.removeAll(song.title);
        if (const SongXmlElement* authors = properties->child(QLatin1String("authors")))
            for (const SongXmlElement& author : authors->elements)
                if (author.name == QLatin1String("author")) {
                    const QString name = collapse_white_space(author.allText());
                    if (!name.isEmpty() && !song.authors.contains(name))
                        song.authors << name;
                }
        if (const SongXmlElement* copyright = properties->child(QLatin1String("copyright")))
            song.copyright = collapse_white_space(copyright->allText());
        if (const SongXmlElement* ccli = properties->child(QLatin1String("ccliNo")))
            song.ccli = ccli_digits(ccli->allText());
        if (const SongXmlElement* songbooks = properties->child(QLatin1String("songbooks")))
            for (const SongXmlElement& songbook : songbooks->elements)
                if (songbook.name == QLatin1String("songbook")) {
                    const QString entry =
                        collapse_white_space(songbook.attribute(QLatin1String("entry")));
                    // A songbook counts only with an entry; its name may be empty.
                    if (!entry.isEmpty())
                        song.songbooks.push_back(
                            {collapse_white_space(songbook.attribute(QLatin1String("name"))),
                             entry});
                }
        // Skipping empty parts makes an empty verseOrder an empty list instead of one nameless
        // section.
        if (const SongXmlElement* order = properties->child(QLatin1String("verseOrder")))
            song.order =
                collapse_white_space(order->allText()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    if (const SongXmlElement* lyrics = root.child(QLatin1String("lyrics"))) {
        for (const SongXmlElement& verse : lyrics->elements) {
            if (verse.name != QLatin1String("verse"))
                continue;
            SongSection section;
            section.label = collapse_white_space(verse.attribute(QLatin1String("name"))).toUpper();
            section.lang = verse.attribute(QLatin1String("lang"));
            section.transliteration = verse.attribute(QLatin1String("translit"));
            section.lines = lines_of(verse);
            // A verse without lines is kept as a section, and one without a name gets an empty
            // label.
            song.sections.push_back(std::move(section));
        }
    }
    // Section labels were upper-cased above, so the order has to be as well: "v1 c v1" must become
    // V1, C, V1 to name the same sections.
    for (QString& name : song.order)
        name = name.toUpper();
    result.song = std::move(song);
    return result;
}
