#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <string>

// The settings file next to the executable: one JSON object whose members
// keep their order. Only `show_tutorial` means anything to the program; every
// other member is carried through a load and a save unchanged.
using Settings = nlohmann::ordered_json;

// {"show_tutorial": true}
Settings default_settings();

// Reads the file anew on every call. Anything but a readable file holding one
// JSON object in strict UTF-8 (missing, a folder, a byte-order mark, bad
// UTF-8, a syntax error, an array, arrays and objects nested more than 256
// levels deep ...) gives the default settings.
Settings load_settings(const QString& settingsFile);

// Replaces the file with the compact one-line form of settings. Never
// reports: a save that cannot be done leaves the old file as it was.
void save_settings(const Settings& settings, const QString& settingsFile);

// Whether the first-run guide opens at start: a missing key counts as true;
// false, null, zero, "", [] and {} count as false, every other value as true.
bool show_tutorial_requested(const Settings& settings);

// The exact text save_settings writes: one line, ", " and ": " separators,
// everything outside printable ASCII as lower-case \uXXXX escapes.
std::string settings_to_text(const Settings& settings);
