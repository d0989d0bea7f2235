#pragma once

#include "app/lang_data.h"
#include "library/passage_index.h"

#include <QString>

// The line under the verse field: what Enter would do with the typed text
// when it reads as a Bible reference. Empty text for any other input (the
// search alone answers then). `refused` is true when Enter would add
// nothing (the store lacks the verses, or the passage is too long), so the
// line can read in a warning colour. Texts come from the given text table
// (keys "pasaj_ipucu", "pasaj_ipucu_tek", "pasaj_bulunamadi",
// "pasaj_cok_uzun"); a missing key gives an empty line. Never fails.
struct PassageHint {
    QString text;
    bool refused = false;
};

PassageHint passage_hint(const Passage& passage, const TextMap& texts);
