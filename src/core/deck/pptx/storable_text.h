#pragma once

#include "common/storable_text.h"

#include <QStringView>

namespace pptx {

// Throws Error naming the character (U+XXXX) and quoting the text when
// text holds a character that cannot be stored (common/storable_text.h).
void require_storable_text(QStringView text);

} // namespace pptx
