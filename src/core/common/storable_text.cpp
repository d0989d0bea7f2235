#include "common/storable_text.h"

std::optional<UnstorableCharacter> find_unstorable_character(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0xD800)
            continue;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
                ++i;
                continue;
            }
            return UnstorableCharacter{i, c};
        }
        if (QChar::isLowSurrogate(c) || !is_storable_bmp(c))
            return UnstorableCharacter{i, c};
    }
    return std::nullopt;
}
