#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstddef>

// Mends OSIS whose container verses are not well-formed by themselves, as
// CrossWire's mod2osis writes some verses of Debian's KJV and WEB modules:
// a leftover USFM marker where an end tag should be (<divineName>LORD\+nd*),
// a stray end tag (\nd JEHOVAH</divineName>), <list>/<item> elements that
// open in one verse and close in another.
//
// Each <verse osisID="…">…</verse> container (found by its start tag and
// the next </verse>) is checked on its own; one whose tags do not balance is
// mended: an end tag closes the open elements above the element it names,
// an end tag naming no open element is dropped, elements left open are
// closed at the verse's end, leftover USFM markers (\nd, \+nd*, \f*) are
// removed, and a bare & or < is escaped. Verses that balance and hold no
// backslash (outside a note, title, figure or reading, whose text is left
// out anyway) or bare & are copied unchanged, as is everything between
// verses. Linear in the size of the text.
//
// The output is at most twice as large as the input: a mend that would
// make it larger (a text of bare & becomes five times its size) is not
// done, and nor is one of a verse that opens more than 1024 elements at
// once; the repair then fails. It holds the input and one output of
// exactly its size (measured first, in a pass that writes nothing), and
// only small bookkeeping beside them.
inline constexpr std::size_t kMaxListedMends = 1000;

struct OsisRepair {
    QByteArray text;    // the input itself when no verse needed mending; empty when failed
    QStringList verses; // the osisIDs of the first kMaxListedMends mended verses, in order
    qint64 mended = 0;  // how many verses were mended
    bool failed = false;
    bool tooLarge = false; // failed: the output would pass twice the input
};

OsisRepair repair_osis_verses(const QByteArray& utf8);
