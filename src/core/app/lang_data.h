#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The texts of one interface language, by text key.
using TextMap = QMap<QString, QString>;

// The interface text table: language code ("tr", "en") to its texts. Both
// languages hold every key; the window looks a key up here and nowhere else.
using LangData = QMap<QString, TextMap>;

LangData make_lang_data();

// Every text key in the table's own order: the 18 keys of the program's
// first design (the main window and the guide), then those of the features
// that came after (service files, the slide preview, scripture references...).
const QStringList& text_keys();
inline constexpr qsizetype kFirstTextKeys = 18;
QStringList first_text_keys();
QStringList later_text_keys();

// The part of table that holds keys, in both languages.
LangData texts_of(const LangData& table, const QStringList& keys);
