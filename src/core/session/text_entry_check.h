#pragma once

#include "app/lang_data.h"

#include <QString>

// What an own text entry of the workspace (announcements, a prayer, a
// song not in the library) must be before the dialog takes it: a title and
// a text, neither blank (white space only counts as blank), neither longer
// than kMaxTextEntryCharacters code points, and neither holding a character
// a service file refuses (a control character other than tab, line feed and
// carriage return, a lone surrogate, U+FFFE or U+FFFF), so that every entry
// the dialog makes can be saved, recovered and put on a slide.
//
// The length bound keeps one entry's slides and its undo copies within
// reason: 200,000 code points is a long booklet, about 2,000 slides.
inline constexpr qsizetype kMaxTextEntryCharacters = 200000;

struct TextEntryProblem {
    enum class Field { Title, Text };
    enum class Kind {
        None,
        Blank,
        TooLong,
        BadCharacter, // codePoint: the first such character
    };

    Kind kind = Kind::None;
    Field field = Field::Title;
    char32_t codePoint = 0;

    bool failed() const { return kind != Kind::None; }
};

// The first problem, the title checked before the text; Kind::None when
// both may be taken as they are. Nothing is trimmed or changed.
TextEntryProblem check_text_entry(const QString& title, const QString& text);

// "U+0007": a code point as the operator's messages name it, at least four
// upper-case hex digits.
QString code_point_label(char32_t codePoint);

// The operator's words for problem from texts (the text table's entries
// "metin_hata_..."), the title's or the text's as problem.field says; empty
// for Kind::None.
QString text_entry_problem_words(const TextEntryProblem& problem, const TextMap& texts);
