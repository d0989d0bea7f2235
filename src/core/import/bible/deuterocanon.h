#pragma once

#include "library/bible_books.h"

#include <QStringView>

#include <span>

// The books some Bibles hold beyond the 66 (the deuterocanon, or
// apocrypha), as OSIS and USFM name them, with an English and a Turkish
// name. They stay outside bible_books(): the verse store and the window know
// them only by the name the verse file gives.
//
// The English names are those of the SBL handbook. The Turkish ones follow
// the Turkish Catholic and Orthodox usage where it is settled (Tobit, Yudit,
// Bilgelik, Sirak, Baruk, Makabeler); the rest are plain descriptions in
// the same form ("Yeremya'nın Mektubu", "Grekçe Ester").
//
// No name ends in a number, so that a reference to it never reads as a
// chapter of another book: Psalm 151 (AddPs) is "Additional Psalm" /
// "Ek Mezmur", since "Psalm 151:1" is Psalms 151:1 to every reader.
std::span<const BibleBook> deuterocanon_books();

// The entry of deuterocanon_books() that id names (an OSIS id or a USFM
// code, any case, or one of its two names in book_name_key() form), or
// nullptr.
const BibleBook* deuterocanon_book(QStringView id);
