/*
 * Turns text into a single-line form by testing each UTF-16 unit with one predicate and spelling
 * out those that fail it. Text with nothing to escape is returned after a single scan, with no
 * escaped string built.
 */
#include "common/shown_name.h"

#include <algorithm>

namespace {

bool needs_escape(char16_t c)
{
    // These ranges all lie outside the surrogates, so going unit by unit never splits a pair.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString escape_control_characters(QStringView text)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return needs_escape(c.unicode()); }))
        return text.toString();
    QString shown;
    shown.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!needs_escape(u))
            shown += c;
        else if (u == '\t')
            shown += QLatin1String("\\t");
        else if (u == '\n')
            shown += QLatin1String("\\n");
        else if (u == '\r')
            shown += QLatin1String("\\r");
        else if (u <= 0xFF)
            shown += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
    }
    return shown;
}
