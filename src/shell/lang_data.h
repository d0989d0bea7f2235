#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The texts of one interface language, by text key.
using TextMap = QMap<QString, QString>;

// The interface text table: language code ("tr", "en") to its texts. Both
// languages hold the same 18 keys.
using LangData = QMap<QString, TextMap>;

LangData make_lang_data();

// The 18 text keys in the table's own order.
const QStringList& text_keys();
