#pragma once

#include "library/song_library.h"

#include <QStringView>

#include <optional>

// Reads a song document that keeps to the plain form in which song files
// are written, in one pass and without the general XML reader: an optional
// XML declaration (version 1.0), comments and white space around one root
// element; elements and attributes with ASCII names and no namespace
// prefix or declaration; character data, CDATA sections, comments, the five
// predefined entities and character references in content (an attribute
// value holding a reference goes to the general reader). The title, lyrics,
// hymn numbers and credits follow the same rules as read_song_xml() gives
// them.
//
// Anything outside that form gives nothing, also a document that is not
// well-formed: a processing instruction, a document type declaration, any
// other entity, a name outside ASCII, a character that XML does not allow,
// nesting deeper than a song needs. The caller then hands the document to
// the general reader, which decides. So this reader never rejects a song;
// it only accepts those it is certain of.
std::optional<IlahiKaydi> read_plain_song(QStringView document);
