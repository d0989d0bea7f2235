#pragma once

#include "import/bible/bible_text.h"

#include <QByteArray>

// A USFM book file is read whole; one larger than this is refused (the
// longest book, Psalms, takes under 1 MB; with word alignment a few MB).
inline constexpr qint64 kMaxUsfmFileBytes = 64 * 1024 * 1024;

// Reads one USFM book (UTF-8, with or without byte-order mark; anything
// else refuses the file with the line of the first bad byte).
//
// The book is the code of "\id CODE"; its name (for --names source, and for
// a book outside the 66) is "\h", else "\toc1", else the code. Without an
// \id the file is refused. "\c N" starts a chapter, "\v N" a verse; a
// range "\v 15-16" stays the verse "15-16". A verse runs across paragraph
// and poetry markers (\p, \m, \q1, \pi, \li, \b, table cells …), each a
// space.
//
// Kept: the words, also inside character markers (\add, \nd, \wj, \w …);
// the space after an opening marker is syntax, not text; "\w word|attrs\w*"
// keeps "word". Dropped: footnotes \f…\f*, \fe…\fe*, cross references
// \x…\x*, \rq…\rq*, \fig…\fig*, alternate and published numbers
// \va \vp \ca; whole lines of headings and titles (\s…, \ms, \mr, \r, \d,
// \sp, \mt…, \cl, \cd), introductions (\ip, \is …), identification (\ide,
// \rem, \toc…, \usfm, \sts); milestones (\zaln-s |…\*, \zaln-e\*, \ts\*,
// \qt-s …). A fault of one verse is reported and the verse left out.
BibleText read_usfm(const QByteArray& bytes, const BibleReadLimits& limits = {});
