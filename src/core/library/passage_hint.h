#pragma once

#include "app/lang_data.h"
#include "library/passage_index.h"

#include <QString>

// The line under the verse field: what Enter would do with the typed text
// when it reads as a Bible reference. A found passage's count is followed
// by the verses of its range the store lacks and the records that hold
// several verses ("↵ Romalılar 8:28-39 · 11 ayet; 8:39 yok"); a reference
// whose book no name fits says that the name is not known. Empty text for
// any other input (the search alone answers then). `refused` is true when
// Enter would add nothing (the store lacks the verses, or the passage is
// too long), so the line can read in a warning colour; an unknown book is
// not refused, since Enter then searches the text. Texts come from the
// given text table (keys "pasaj_ipucu", "pasaj_ipucu_tek",
// "pasaj_bulunamadi", "pasaj_cok_uzun", "pasaj_eksik_ayet",
// "pasaj_birlesik_ayet", "pasaj_kitap_bilinmiyor"); a missing key gives an
// empty line. Never fails.
struct PassageHint {
    QString text;
    bool refused = false;
};

PassageHint passage_hint(const Passage& passage, const TextMap& texts);
