#pragma once

#include "common/storable_text.h"

#include <QStringView>

namespace pptx {

// Throws Error naming the character (U+XXXX) and quoting the text when
// text holds a character that cannot be stored (common/storable_text.h).
void requireStorableText(QStringView text);

} // namespace pptx
