/*
 * Walks UTF-16 text and judges each unit or surrogate pair by the XML 1.0 rule, either reporting
 * the first offender or stripping them all. Both walks accept the same characters, so a stripped
 * text passes the search.
 */
#include "common/storable_text.h"

std::optional<UnstorableCharacter> find_unstorable_character(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // Tab, line feed and carriage return miss this shortcut and are let through by
        // is_storable_bmp below.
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

int remove_unstorable_characters(QString& text)
{
    int removed = 0;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            // Taking the low half here moves i on, so the loop does not judge it as a lone
            // surrogate.
            out += text[++i];
        } else if (!QChar::isSurrogate(c) && is_storable_bmp(c)) {
            out += text[i];
        } else {
            ++removed;
        }
    }
    if (removed)
        text = std::move(out);
    return removed;
}
