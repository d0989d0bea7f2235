#pragma once

#include "import/bible/bible_text.h"

#include <QIODevice>

// Reads a Zefania XML Bible (XMLBIBLE > BIBLEBOOK bnumber/bname > CHAPTER
// cnumber > VERS vnumber), streaming, under the XML rules of
// xml_bible_source.h. Element names are matched in any case.
//
// Books: bnumber 1-66 is the canonical order; a book without a usable
// bnumber is looked up by bname (English or Turkish name); any other book
// keeps its bname. A book with neither is reported and its verses left out.
// The language is INFORMATION > language ("ENG", "TUR", "de").
//
// Kept: the words of a verse, also inside STYLE, gr (Strong's numbers; the
// number itself is an attribute), SUP and any other inline markup.
// Dropped: NOTE, XREF, MEDIA and their content; CAPTION, REMARK and PROLOG
// (they stand between verses). BR becomes a space. White space is collapsed
// (VerseCollector); a fault of one verse (bad number, empty, the same verse
// twice) is reported and the verse left out. A fault of the XML refuses the
// whole file (failed), with its line.
BibleText read_zefania(QIODevice& device, const BibleReadLimits& limits = {});
