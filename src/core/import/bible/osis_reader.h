#pragma once

#include "import/bible/bible_text.h"

#include <QIODevice>

// Reads an OSIS XML Bible, streaming, under the XML rules of
// xml_bible_source.h. Verses may be containers (<verse osisID="John.3.16">
// text </verse>, as CrossWire's mod2osis writes them) or milestones
// (<verse sID="John.3.16" osisID="John.3.16"/> text <verse eID="John.3.16"/>,
// possibly crossing paragraph and line elements); both may be mixed.
//
// Book, chapter and verse come from the verse's osisID "Book.Chapter.Verse"
// (a work prefix "Bible.KJV:" is passed over); an osisID naming several
// verses ("John.3.16 John.3.17") is the range "16-17". The book is the OSIS
// id of the 66; any other id (the deuterocanon: "Tob", "Sir") keeps the id
// as its name. The language is osisText's xml:lang.
//
// Kept: the words of a verse, also inside w (Strong's numbers are
// attributes), divineName, q, l, lg, transChange, hi, foreign, seg, name.
// Dropped with their content: note (footnotes, cross references), title
// (headings, psalm titles), figure, rdg. A p, l, lg, lb, list, item or div
// boundary counts as a space. Text outside verses is left out. A fault of
// one verse is reported and the verse left out; a fault of the XML refuses
// the whole file (failed) with its line; see osis_repair.h for the mended
// reading of mod2osis output.
BibleText read_osis(QIODevice& device, const BibleReadLimits& limits = {});
