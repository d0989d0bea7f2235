/*
 * Reads a Zefania Bible in one pass over the tokens of XmlBibleSource, keeping its place in a few
 * local variables. Start tags set the book and chapter, which hold for the verses that follow.
 * Text is gathered from the start of a verse to its end tag and then handed to the VerseCollector,
 * which fills the result. A depth mark makes the loop skip everything inside a dropped element.
 */
#include "import/bible/zefania_reader.h"

#include "import/bible/book_table.h"
#include "import/bible/xml_bible_source.h"

namespace {

bool is_dropped_in_verse(const QXmlStreamReader& xml)
{
    return is_element(xml, QLatin1StringView("NOTE")) || is_element(xml, QLatin1StringView("XREF")) ||
           is_element(xml, QLatin1StringView("MEDIA"));
}

// With index -1 the book is known by its name alone; usable is false when it has neither.
struct Book {
    int index = -1;
    QString name;
    bool usable = false;
};

Book book_of(const QXmlStreamAttributes& attributes)
{
    Book book;
    book.name = attributes.value(QLatin1StringView("bname")).toString().trimmed();
    bool numeric = false;
    const qint64 number = attributes.value(QLatin1StringView("bnumber")).toLongLong(&numeric);
    book.index = numeric ? book_by_zefania_number(number) : -1;
    // The name is tried only when the number is missing, unreadable or not known, so a good number
    // wins over a name that disagrees.
    if (book.index < 0 && !book.name.isEmpty())
        book.index = book_by_name(book.name);
    book.usable = book.index >= 0 || !book.name.isEmpty();
    return book;
}

} // namespace

BibleText read_zefania(QIODevice& device, const BibleReadLimits& limits)
{
    BibleText out;
    out.format = QStringLiteral("Zefania");
    VerseCollector verses(out, limits);
    XmlBibleSource source(device, limits, out);
    // The parser may be looked at here but must be advanced through source.next(), or the depth
    // and the limits would miss tokens.
    QXmlStreamReader& xml = source.xml();

    Book book;
    QString chapter;
    bool inVerse = false;
    int verseDepth = 0;
    int droppedDepth = 0; // depth of the dropped element the reader is inside, or 0
    QString verse;
    QString text;
    qint64 verseLine = 0;
    bool gap = false; // a dropped element just ended
    bool inLanguage = false;
    QString language;

    while (source.next()) {
        switch (xml.tokenType()) {
        case QXmlStreamReader::StartElement:
            // Tags inside a dropped element change nothing here, yet the source still counts their
            // depth.
            if (droppedDepth)
                break;
            if (inVerse) {
                // Any other element in a verse matches neither test, so its tags vanish and its
                // words are kept.
                if (is_dropped_in_verse(xml))
                    droppedDepth = source.depth();
                else if (is_element(xml, QLatin1StringView("BR")))
                    text += QLatin1Char(' ');
            } else if (is_element(xml, QLatin1StringView("BIBLEBOOK"))) {
                book = book_of(xml.attributes());
                // Both cases are reported, but only the book without a name loses its verses; one
                // with an unknown name keeps them under it.
                if (!book.usable)
                    out.problem({book.name, {}, {}, source.line()},
                                QStringLiteral("ice_aktar_sorun_kitap_adsiz"),
                                {xml.attributes().value(QLatin1StringView("bnumber")).toString()});
                else if (book.index < 0)
                    out.problem({book.name, {}, {}, source.line()},
                                QStringLiteral("ice_aktar_sorun_kitap_bilinmiyor"), {book.name});
            } else if (is_element(xml, QLatin1StringView("CHAPTER"))) {
                chapter = xml.attributes().value(QLatin1StringView("cnumber")).toString();
            } else if (is_element(xml, QLatin1StringView("VERS"))) {
                inVerse = true;
                verseDepth = source.depth();
                verse = xml.attributes().value(QLatin1StringView("vnumber")).toString();
                // The line is taken at the start tag, so a report about the verse points to where
                // it begins.
                verseLine = source.line();
                text.clear();
                gap = false;
            } else if (is_element(xml, QLatin1StringView("CAPTION")) ||
                       is_element(xml, QLatin1StringView("REMARK")) ||
                       is_element(xml, QLatin1StringView("PROLOG"))) {
                droppedDepth = source.depth();
            } else if (is_element(xml, QLatin1StringView("language"))) {
                inLanguage = true;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (droppedDepth) {
                // A NOTE opened at depth 5 ends when the depth falls to 4. A STYLE within it opens
                // at 6 and ends at 5, which is not less, so the dropping goes on.
                if (source.depth() < droppedDepth) {
                    droppedDepth = 0;
                    gap = true;
                }
                break;
            }
            // Any end tag closes the language, so later text cannot run into it.
            inLanguage = false;
            // With the verse at depth 4, an inner STYLE ends at 4 and the verse itself at 3.
            if (inVerse && source.depth() < verseDepth) {
                inVerse = false;
                // A false from add() ends the reading at once, with out as it stands.
                if (book.usable &&
                    !verses.add(book.index, book.name, chapter, verse, text, verseLine))
                    return out;
            }
            break;
        case QXmlStreamReader::Characters:
            if (droppedDepth)
                break;
            if (inVerse) {
                append_verse_text(text, xml.text(), gap);
                // Checked after each run of text, so an overlong verse is noticed before its end
                // tag. The break leaves only the switch; the test of out.failed below ends the
                // loop.
                if (!verses.verse_fits(text.size(), {book.name, chapter, verse, verseLine}))
                    break;
            } else if (inLanguage && language.size() < 64) {
                // The length is tested before the run is added, so one run may go past 64 and
                // those after it are ignored.
                language += xml.text();
            }
            break;
        default:
            break;
        }
        if (out.failed)
            break;
    }
    // A refused file gets no language.
    if (!out.failed)
        out.language = language.trimmed();
    verses.finish();
    return out;
}
