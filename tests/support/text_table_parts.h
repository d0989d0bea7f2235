#pragma once

#include "app/lang_data.h"

// The text table's two parts as the tests read them: the 18 keys of the
// main window and the guide, which come first, and the keys of the features
// that came after.
inline constexpr qsizetype kFirstTextKeys = 18;

inline QStringList first_text_keys()
{
    return text_keys().first(kFirstTextKeys);
}

inline QStringList later_text_keys()
{
    return text_keys().sliced(kFirstTextKeys);
}

// The part of table that holds keys, in both languages.
inline LangData texts_of(const LangData& table, const QStringList& keys)
{
    LangData part;
    for (auto language = table.cbegin(); language != table.cend(); ++language) {
        TextMap texts;
        for (const QString& key : keys)
            texts.insert(key, language->value(key));
        part.insert(language.key(), texts);
    }
    return part;
}
