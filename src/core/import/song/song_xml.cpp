/*
 * Builds a tree of elements from an XML song document and offers lookups on it. parse_song_xml()
 * checks the entity allowance, finds the root and lets read_element() descend recursively, with
 * one Limits object shared by all levels. A stop inside the recursion travels up as false, and
 * parse_song_xml() then works out which error to give. read_song_xml() passes that error on in a
 * SongReadResult.
 */
#include "import/song/song_xml.h"

#include "library/song_library.h"

#include <QXmlStreamReader>

QString SongXmlElement::attribute(QLatin1String localName) const
{
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == localName)
            return attribute.value().toString();
    return {};
}

const SongXmlElement* SongXmlElement::child(QLatin1String localName) const
{
    for (const SongXmlElement& element : elements)
        if (element.name == localName)
            return &element;
    return nullptr;
}

QString SongXmlElement::allText() const
{
    QString text;
    // children mixes text pieces and element indexes, so following it keeps document order:
    // "a<b>c</b>d" is held as "a", index 0, "d" and gives "acd".
    for (const Child& piece : children)
        text += piece.element < 0 ? piece.text : elements[size_t(piece.element)].allText();
    return text;
}

namespace {

// Reads the content of the element just started into element; false when
// the nesting goes too deep or the reader stops on an error.
struct Limits {
    bool tooDeep = false;
    bool tooMany = false;
    // Counted over the whole tree, without the root.
    int elements = 0;
};

// The reader must stand on the start tag of element. On true it stands on the matching end tag, so
// the caller can go on with the next sibling.
bool read_element(QXmlStreamReader& reader, SongXmlElement& element, int depth, Limits& limits)
{
    element.name = reader.name().toString();
    element.namespaceUri = reader.namespaceUri().toString();
    element.attributes = reader.attributes();
    element.line = reader.lineNumber();
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (depth + 1 > kMaxSongXmlDepth) {
                limits.tooDeep = true;
                return false;
            }
            if (++limits.elements > kMaxSongXmlElements) {
                limits.tooMany = true;
                return false;
            }
            element.elements.emplace_back();
            element.children.push_back({QString(), int(element.elements.size() - 1)});
            // The reference from back() holds during the call, because this level's vector does
            // not grow until the child is done. Later siblings may move the elements, which is why
            // children keeps indexes and not pointers.
            if (!read_element(reader, element.elements.back(), depth + 1, limits))
                return false;
            break;
        }
        case QXmlStreamReader::Characters:
            if (!element.children.empty() && element.children.back().element < 0)
                element.children.back().text += reader.text();
            else
                element.children.push_back({reader.text().toString(), -1});
            break;
        case QXmlStreamReader::EndElement:
            return true;
        default:
            break; // comments and processing instructions: the text around them joins
        }
    }
    return false;
}

} // namespace

// root should be empty on entry, since child elements are appended to it. After a failure it may
// hold part of the tree.
SongXmlParse parse_song_xml(const QString& document, SongXmlElement& root)
{
    if (!song_entity_expansion_allowed(document))
        return {SongReadError::EntitiesTooLarge, QString(), 0};
    QXmlStreamReader reader(document);
    reader.setEntityExpansionLimit(kSongEntityExpansionLimit);
    reader.setNamespaceProcessing(true);
    Limits limits;
    bool rootRead = false;
    // Reads on past the root's end tag, so that an error after it still reaches hasError() below.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (!read_element(reader, root, 1, limits))
                break;
            rootRead = true;
        }
    }
    // The limits are tested before hasError(), because a stop at a limit is no error to the reader
    // itself.
    if (limits.tooDeep)
        return {SongReadError::TooDeep, QString::number(kMaxSongXmlDepth),
                int(reader.lineNumber())};
    if (limits.tooMany)
        return {SongReadError::TooManyElements, QString::number(kMaxSongXmlElements),
                int(reader.lineNumber())};
    if (reader.hasError())
        return {SongReadError::NotWellFormed, reader.errorString(), int(reader.lineNumber())};
    if (!rootRead)
        return {SongReadError::NotWellFormed, QStringLiteral("no root element"), 0};
    return {};
}

bool read_song_xml(const QString& document, SongXmlElement& root, SongReadResult& result)
{
    const SongXmlParse parse = parse_song_xml(document, root);
    if (parse.error == SongReadError::None)
        return true;
    result.error = parse.error;
    result.errorDetail = parse.detail;
    result.errorLine = parse.line;
    return false;
}
