#pragma once

#include <QString>
#include <QStringView>

#include <string>

// Folding for the search's second match, the one that finds "İsa" for
// "isa" and "Çoban" for "coban": the text is decomposed canonically (NFD),
// every non-spacing mark (general category Mn) is removed, the Unicode
// default full lower-case mapping is applied (no language rule, as
// search_lower()), and the dotless ı becomes i. So İ, I, ı and i fold
// alike, and ç, ş, ğ, ö, ü, â, î, û fold to c, s, g, o, u, a, i, u.
// Compatibility forms stay apart ("ﬁ" is not "fi", "ß" is not "ss"); a
// decomposed ü and a precomposed one fold alike. The folded text may be
// shorter than the text, or longer (a Hangul syllable becomes its letters).
// An unpaired surrogate is kept as it is. Never fails.
QString search_fold(QStringView text);

// The same, appended to out as UTF-8 (an unpaired surrogate is written as
// U+FFFD). Latin, Greek and Cyrillic text and common punctuation are folded
// by a table made once; a text with any other character is folded as a
// whole by search_fold(). Gives fold_follows_lowering(text), found on the
// way.
bool append_search_fold_utf8(QStringView text, std::string& out);

// True when every character of text folds by that table, character by
// character: then a text joined from such pieces folds as the pieces do one
// by one.
bool folds_by_table(QStringView text);

// True when every character of text is one for which the plain match
// implies the folded one: it lower-cases and folds without regard to its
// neighbours, and folding its lower case gives its own folding. For two
// texts q and t of such characters, search_lower(q) contained in
// search_lower(t) means search_fold(q) contained in search_fold(t), so a
// search need not look for plain matches outside the folded ones. Holds for
// every character of the table except the capital sigma, whose lower case
// depends on what follows it; false for every character beyond the table.
bool fold_follows_lowering(QStringView text);
