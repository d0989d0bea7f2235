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

// The texts of the features that came after the first 18 keys (service
// files, the slide preview, scripture references...): the same two
// languages, every key in both, no key shared with the table above. The
// window looks a key up in the table above first, then here.
LangData make_feature_texts();

// The feature text keys in the table's own order.
const QStringList& feature_text_keys();
