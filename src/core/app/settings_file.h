#pragma once

#include "app/settings.h"

#include <QString>

#include <functional>

// The one owner of settings.json for a run: the file is read once, when
// this is made (read_settings()), and every change goes through change(),
// which edits the value held here and writes the whole of it
// (save_settings(): a save that cannot be done leaves the old file as it
// was, and a file past the bound is never replaced). The guide's flag and
// the church's members are members of the one value. Nothing here reports:
// tooLarge() says what the start met.
class SettingsFile final {
public:
    explicit SettingsFile(QString path);

    const QString& path() const { return m_path; }
    const Settings& settings() const { return m_settings; }
    // The file was past kMaxSettingsFileBytes at the start: the defaults.
    bool tooLarge() const { return m_tooLarge; }

    // Edits the value and writes it.
    void change(const std::function<void(Settings&)>& edit);

private:
    QString m_path;
    Settings m_settings;
    bool m_tooLarge = false;
};
