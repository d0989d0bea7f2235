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
    return true;
}

TextEntryProblem check_field(const QString& value, TextEntryProblem::Field field)
{
    using Kind = TextEntryProblem::Kind;
    if (is_blank(value))
        return {Kind::Blank, field, 0};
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
