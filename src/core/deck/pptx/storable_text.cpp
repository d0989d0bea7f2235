/*
 * Stops text that a presentation cannot store by throwing an Error that a person can act on. The
 * check itself is find_unstorable_character(); what is added here is the message, with the
 * character's code and a shortened, readable quotation of the text. Text that passes costs only
 * the search.
 */
#include "deck/pptx/storable_text.h"

#include "deck/pptx/presentation.h"

namespace pptx {

namespace {

// The text as a person can read it in a one-line message: line ends and
// tabs become spaces, unstorable characters the replacement character,
// and a long text is cut.
QString quoted_for_message(QStringView text)
{
    constexpr qsizetype kMaxShown = 60;
    QString shown;
    shown.reserve(qMin(text.size(), kMaxShown) + 1);
    // The limit counts UTF-16 units and is tested before each step, so a pair starting at the 60th
    // unit is kept whole and shown reaches 61.
    for (qsizetype i = 0; i < text.size() && shown.size() < kMaxShown; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r' || c == u'\t') {
            shown += u' ';
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                   && QChar::isLowSurrogate(text[i + 1].unicode())) {
            shown += text[i];
            shown += text[i + 1];
            ++i;
        } else if (QChar::isSurrogate(c) || !is_storable_bmp(c)) {
            shown += QChar(QChar::ReplacementCharacter);
        } else {
            shown += text[i];
        }
    }
    // Each unit read adds exactly one unit to shown, so a shorter result means the text was cut;
    // exactly 60 units get no ellipsis.
    if (shown.size() < text.size())
        shown += u'\u2026';
    return shown;
}

} // namespace

void require_storable_text(QStringView text)
{
    const auto bad = find_unstorable_character(text);
    if (!bad)
        return;
    // Padded to four digits: 0x1F gives "U+001F".
    const QString code =
        QStringLiteral("U+")
        + QString::number(static_cast<uint>(bad->codePoint), 16).toUpper().rightJustified(4, u'0');
    const bool half = QChar::isSurrogate(bad->codePoint);
    const QString kind = half ? QStringLiteral(" (half of a broken character pair)") : QString();
    // One arg() call fills all three places at once, so a "%2" inside the quoted text is not taken
    // for a placeholder.
    throw Error(half ? ErrorKind::TextBrokenPair : ErrorKind::Text,
                QStringLiteral("The text \u201C%1\u201D cannot be stored in the presentation: "
                               "it holds the character %2%3, which a presentation file "
                               "cannot hold.")
                    .arg(quoted_for_message(text), code, kind),
                {quoted_for_message(text), code});
}

} // namespace pptx
