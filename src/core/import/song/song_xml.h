#pragma once

#include "import/song/song_model.h"

#include <QString>
#include <QXmlStreamAttributes>

#include <vector>

// A small element tree of an XML song document, for the song readers that
// take XML (OpenLyrics, OpenSong). A song document is small (the importer
// reads at most kMaxSongFileBytes of it), so holding it whole costs a few
// times its size and lets each reader look at it in any order.
struct SongXmlElement {
    QString name;         // local name
    QString namespaceUri; // empty when in no namespace
    QXmlStreamAttributes attributes;
    qint64 line = 0;
    std::vector<SongXmlElement> elements; // child elements, in order
    // The content in document order: a piece of character data (entity and
    // character references resolved, CDATA included, comments and
    // processing instructions left out) or the index of a child element.
    struct Child {
        QString text;
        int element = -1; // an index into elements, or -1 for text
    };
    std::vector<Child> children;

    // The value of the attribute with this local name (in any namespace),
    // or an empty string.
    QString attribute(QLatin1String localName) const;
    // The first child element with this local name, or nullptr.
    const SongXmlElement* child(QLatin1String localName) const;
    // Every character of the element and of all elements inside it.
    QString allText() const;
};

// Parses document into root. Entity references are expanded only within
// the song library's own allowance (song_entity_expansion_allowed(), with
// kSongEntityExpansionLimit per reference): a document that goes beyond it
// is refused before parsing. External entities are never loaded (the Qt
// reader does not). Nesting deeper than kMaxSongXmlDepth, more elements
// than kMaxSongXmlElements, a document that is not well-formed, and one
// without a root element give an error with the line where it was found.
struct SongXmlParse {
    SongReadError error = SongReadError::None;
    QString detail;
    int line = 0;
};
SongXmlParse parse_song_xml(const QString& document, SongXmlElement& root);

// The same for a reader: true when document was parsed into root; false
// when it could not be, with the error, its detail and its line put into
// result for the reader to give back.
bool read_song_xml(const QString& document, SongXmlElement& root, SongReadResult& result);
