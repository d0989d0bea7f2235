/*
 * Refuses text that XML cannot hold: control characters other than tab and line ends, U+FFFE,
 * U+FFFF and surrogates without their partner. requireStorableText looks for the first such
 * character and throws an Error quoting the text in readable form; the text itself is never
 * changed.
 */
#include "deck/pptx/storable_text.h"

#include "deck/pptx/presentation.h"

namespace pptx {

namespace {

// Surrogates pass this test, so callers must deal with them first.
bool isStorableBmp(char16_t c)
{
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    return c != 0xFFFE && c != 0xFFFF;
}

// The text as a person can read it in a one-line message: line ends and
// tabs become spaces, unstorable characters the replacement character,
// and a long text is cut.
QString quotedForMessage(QStringView text)
{
    constexpr qsizetype kMaxShown = 60;
    QString shown;
    shown.reserve(qMin(text.size(), kMaxShown) + 1);
    // The limit is tested between characters and a pair is added whole, so shown can reach 61
    // units but never ends in half a pair.
    for (qsizetype i = 0; i < text.size() && shown.size() < kMaxShown; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r' || c == u'\t') {
            shown += u' ';
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                   && QChar::isLowSurrogate(text[i + 1].unicode())) {
            shown += text[i];
            shown += text[i + 1];
            ++i;
        } else if (QChar::isSurrogate(c) || !isStorableBmp(c)) {
            shown += QChar(QChar::ReplacementCharacter);
        } else {
            shown += text[i];
        }
    }
    // Each branch adds as many units as it reads, so a shorter result means the text was cut.
    if (shown.size() < text.size())
        shown += u'\u2026';
    return shown;
}

} // namespace

std::optional<UnstorableCharacter> findUnstorableCharacter(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // This range holds no controls and no surrogates, so ordinary text skips the other tests.
        if (c >= 0x20 && c < 0xD800)
            continue;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
                ++i;
                continue;
            }
            // The position counts UTF-16 units, and the code is the lone half itself.
            return UnstorableCharacter{i, c};
        }
        if (QChar::isLowSurrogate(c) || !isStorableBmp(c))
            return UnstorableCharacter{i, c};
    }
    return std::nullopt;
}

void requireStorableText(QStringView text)
{
    const auto bad = findUnstorableCharacter(text);
    if (!bad)
        return;
    // At least four digits: the character 0x1 is shown as U+0001.
    const QString code =
        QStringLiteral("U+")
        + QString::number(static_cast<uint>(bad->codePoint), 16).toUpper().rightJustified(4, u'0');
    const QString kind = QChar::isSurrogate(bad->codePoint)
                             ? QStringLiteral(" (half of a broken character pair)")
                             : QString();
    // One arg call fills all three places at once, so a "%2" inside the quoted text is not taken
    // for a placeholder.
    throw Error(QStringLiteral("The text \u201C%1\u201D cannot be stored in the presentation: "
                               "it holds the character %2%3, which a presentation file "
                               "cannot hold.")
                    .arg(quotedForMessage(text), code, kind));
}

} // namespace pptx
