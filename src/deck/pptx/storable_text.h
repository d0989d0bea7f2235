#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pptx {

// XML 1.0 allows tab, line feed, carriage return and every code point from
// U+0020 up, except the surrogate range and U+FFFE/U+FFFF. Anything else
// cannot be stored in a part and must be refused, never dropped.
struct UnstorableCharacter {
    qsizetype index = 0;        // UTF-16 index in the text
    char32_t codePoint = 0;     // the lone surrogate itself for a broken pair
};

std::optional<UnstorableCharacter> findUnstorableCharacter(QStringView text);

// Throws Error naming the character (U+XXXX) and quoting the text when
// text holds a character that cannot be stored.
void requireStorableText(QStringView text);

} // namespace pptx
