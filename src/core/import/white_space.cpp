#include "import/white_space.h"

QString collapse_white_space(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            space = true;
            continue;
        }
        // A byte-order mark inside text is an invisible leftover of joined
        // files; JSON readers take one at the start of a string away.
        if (c == QChar(0xFEFF))
            continue;
        if (space && !out.isEmpty())
            out += QLatin1Char(' ');
        space = false;
        out += c;
    }
    return out;
}
