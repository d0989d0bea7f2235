#pragma once

#include <QtGlobal>

// What becomes of lone verse digits, a poem's line numbers that a source
// left in the text ("RAB çobanımdır, 2 Eksiğim olmaz."; see
// mend_source_damage() in bible_checks.h).
enum class VerseDigits {
    Mend,       // made line breaks when kMinDigitVersesToMend verses or more show them
    Keep,       // left in the text, counted
    MendAlways, // made line breaks however few verses show them
};

// A source shows its poems' line numbers in hundreds of verses (a whole
// Bible in thousands); fewer may be numbers of the text itself.
inline constexpr qint64 kMinDigitVersesToMend = 100;
