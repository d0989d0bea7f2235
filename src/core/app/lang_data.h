#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The texts of one interface language, by text key.
using TextMap = QMap<QString, QString>;

// The texts of the language the interface shows now, asked for at the
// moment they are needed, so a switch of language reaches them.
using CurrentTexts = std::function<TextMap()>;

// The interface text table: language code ("tr", "en") to its texts. Both
// languages hold every key; the window looks a key up here and nowhere else.
using LangData = QMap<QString, TextMap>;

LangData make_lang_data();

// Every text key in the table's own order: the 18 keys of the program's
// first design (the main window and the guide), then those of the features
// that came after (service files, the slide preview, scripture references...).
const QStringList& text_keys();
