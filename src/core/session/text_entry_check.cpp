/*
 * Decides whether a title and a text may become an own text entry, and words the refusal.
 * check_text_entry runs the same checks on both fields and stops at the first problem. The result
 * carries the kind, the field and, for a bad character, its code point, from which
 * text_entry_problem_words later picks and fills the message.
 */
#include "session/text_entry_check.h"

#include "common/storable_text.h"
#include "library/search_text.h"

namespace {

bool is_blank(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    // An empty string gets here too and so counts as blank.
    return true;
}

TextEntryProblem check_field(const QString& value, TextEntryProblem::Field field)
{
    using Kind = TextEntryProblem::Kind;
    if (is_blank(value))
        return {Kind::Blank, field, 0};
    // size() counts UTF-16 units, of which a code point takes one or two, so a short value skips
    // the full count. 150,000 emoji of two units each are 300,000 units, yet pass.
    if (value.size() > kMaxTextEntryCharacters && code_point_count(value) > kMaxTextEntryCharacters)
        return {Kind::TooLong, field, 0};
    if (const auto bad = find_unstorable_character(value))
        return {Kind::BadCharacter, field, bad->codePoint};
    return {};
}

} // namespace

TextEntryProblem check_text_entry(const QString& title, const QString& text)
{
    if (const TextEntryProblem problem = check_field(title, TextEntryProblem::Field::Title);
        problem.failed())
        return problem;
    return check_field(text, TextEntryProblem::Field::Text);
}

QString code_point_label(char32_t codePoint)
{
    // Four is the least width, not a fixed one: 7 gives U+0007 and 0x1F600 gives U+1F600.
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

QString text_entry_problem_words(const TextEntryProblem& problem, const TextMap& texts)
{
    using Kind = TextEntryProblem::Kind;
    const bool inTitle = problem.field == TextEntryProblem::Field::Title;
    switch (problem.kind) {
    case Kind::None:
        break;
    case Kind::Blank:
        return texts.value(inTitle ? QStringLiteral("metin_hata_baslik_bos")
                                   : QStringLiteral("metin_hata_metin_bos"));
    case Kind::TooLong:
        // One message serves both fields, so inTitle plays no part here.
        return texts.value(QStringLiteral("metin_hata_uzun")).arg(kMaxTextEntryCharacters);
    case Kind::BadCharacter:
        return texts
            .value(inTitle ? QStringLiteral("metin_hata_baslik_karakter")
                           : QStringLiteral("metin_hata_metin_karakter"))
            .arg(code_point_label(problem.codePoint));
    }
    return {};
}
