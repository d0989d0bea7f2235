#pragma once

#include "library/verse_store.h"

#include <QString>

#include <vector>

// Writes verses (in store order, books named in English) as a Bible file
// of a published format, for measuring the importers on a whole Bible:
// Zefania (XMLBIBLE > BIBLEBOOK bnumber/bname > CHAPTER > VERS) or OSIS
// with container verses, as mod2osis writes it. A book's number is its
// place among the 66 of bible_books(), found by book_by_name() (0 for a
// name it does not know). False when the file cannot be written.
bool write_zefania(const std::vector<AyetKaydi>& verses, const QString& path);
bool write_osis(const std::vector<AyetKaydi>& verses, const QString& path);

// The same as a folder of USFM files, one a book ("01-GEN.usfm": \id, \h,
// \c and \v markers), as Bible societies publish them. The folder must exist.
bool write_usfm_folder(const std::vector<AyetKaydi>& verses, const QString& folder);
