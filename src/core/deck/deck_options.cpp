/*
 * Checks and normalises a church's deck choices with small functions that hold no state: numbers
 * are clamped, translation names map to the enum and back, and blank closing words count as empty.
 */
#include "deck/deck_options.h"

#include <algorithm>

namespace {

bool is_blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

bool ClosingWords::isEmpty() const
{
    return is_blank(turkishLine) && is_blank(englishLine) && is_blank(verse);
}

int clamped_lines_per_slide(int linesPerSlide)
{
    return std::clamp(linesPerSlide, kMinLinesPerSlide, kMaxLinesPerSlide);
}

int clamped_verses_per_slide(int versesPerSlide)
{
    return std::clamp(versesPerSlide, kMinVersesPerSlide, kMaxVersesPerSlide);
}

std::optional<TranslationChoice> translation_choice(const QString& name)
{
    if (name == QLatin1String("first"))
        return TranslationChoice::First;
    if (name == QLatin1String("second"))
        return TranslationChoice::Second;
    if (name == QLatin1String("both"))
        return TranslationChoice::Both;
    return std::nullopt;
}

QString translation_choice_name(TranslationChoice choice)
{
    switch (choice) {
    case TranslationChoice::Second:
        return QStringLiteral("second");
    case TranslationChoice::Both:
        return QStringLiteral("both");
    case TranslationChoice::First:
        break;
    }
    // First leaves the switch to reach this return, which also answers for a value outside the
    // enum.
    return QStringLiteral("first");
}

bool is_ccli_licence(const QString& text)
{
    // The empty test is needed because all_of is true for an empty range. Comparing with '0' and
    // '9' keeps out the digits of other scripts.
    if (text.isEmpty() || text.size() > kMaxCcliLicenceDigits)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
