#pragma once

#include "app/settings.h"

#include <QString>

// The language the window starts in: beside show_tutorial (settings.h) the
// other start-up setting of settings.json, two members:
//   start_language  "turkish" | "last_used"
//   last_language   "tr" | "en": the language switched to last
enum class StartLanguage { Turkish, LastUsed };

struct StartLanguageSetting {
    StartLanguage start = StartLanguage::Turkish;
    QString last = QStringLiteral("tr");
};

// Never fails: a member that is missing, of the wrong type or of another
// value gives its default.
StartLanguageSetting start_language_setting(const Settings& settings);

// Writes both members into settings (an object), keeping every other one; a
// member whose value is the default and that was absent is not written. A
// last language other than "en" is written as "tr".
void store_start_language(Settings& settings, const StartLanguageSetting& setting);

// "tr" unless start is LastUsed and last is "en".
QString start_language(const StartLanguageSetting& setting);
