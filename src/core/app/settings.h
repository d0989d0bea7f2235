#pragma once

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <string>

// The settings file next to the executable: one JSON object whose members
// keep their order. Only `show_tutorial` means anything to the program; every
// other member is carried through a load and a save unchanged.
using Settings = nlohmann::ordered_json;

// The bound on settings.json, read and written alike. The largest file the
// program writes itself (four texts of the own-text limit, each character
// written as \uXXXX escapes) stays well below it; a file past it is never
// read, and never replaced.
inline constexpr qint64 kMaxSettingsFileBytes = 16LL * 1024 * 1024;

// {"show_tutorial": true}
Settings default_settings();

struct SettingsRead {
    Settings settings;
    bool tooLarge = false; // the file is past kMaxSettingsFileBytes: defaults
};

// Reads the file anew on every call. Anything but a readable regular file
// of at most kMaxSettingsFileBytes holding one JSON object in strict UTF-8
// (missing, a folder, a pipe, a byte-order mark, bad UTF-8, a syntax error,
// an array, arrays and objects nested more than 256 levels deep ...) gives
// the default settings.
// A number the JSON library cannot hold (beyond the range of a double, as
// 1e400, -1e400 or an integer of 400 digits) does not spoil the file:
// it is kept as a binary value holding its text, which no reader of a
// member takes as a number (so that member gets its default) and which
// save writes back as the very text it was.
SettingsRead read_settings(const QString& settingsFile);
Settings load_settings(const QString& settingsFile); // read_settings(...).settings

// Replaces the file with the compact one-line form of settings. Never
// reports: a save that cannot be done leaves the old file as it was. A file
// in place past kMaxSettingsFileBytes is left as it is, as is the file when
// the text would pass that bound.
void save_settings(const Settings& settings, const QString& settingsFile);

// Whether the first-run guide opens at start: a missing key counts as true;
// false, null, zero, "", [] and {} count as false, every other value as true.
bool show_tutorial_requested(const Settings& settings);

// The exact text save_settings writes: one line, ", " and ": " separators,
// everything outside printable ASCII as lower-case \uXXXX escapes, a
// number kept as its text (see read_settings) as that text.
std::string settings_to_text(const Settings& settings);
