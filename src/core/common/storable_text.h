#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Which characters a text may hold to be written into an XML 1.0 part (the
// deck) or kept in a file that the deck is later built from (service and
// recovery files). XML 1.0 allows tab, line feed, carriage return and every
// code point from U+0020 up, except the surrogate range and U+FFFE/U+FFFF.
// Anything else cannot be stored and must be refused, never dropped.

struct UnstorableCharacter {
    qsizetype index = 0;    // UTF-16 index in the text
    char32_t codePoint = 0; // the lone surrogate itself for a broken pair
};

// True for a UTF-16 unit outside the surrogate range that XML 1.0 allows.
inline bool is_storable_bmp(char16_t c)
{
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    return c != 0xFFFE && c != 0xFFFF;
}

// The first character of text that cannot be stored, or nothing.
std::optional<UnstorableCharacter> find_unstorable_character(QStringView text);

// Removes from text every character that cannot be stored, a broken
// surrogate pair one unit at a time, for text taken from outside that is to
// be kept rather than refused. Gives how many units were removed.
int remove_unstorable_characters(QString& text);
