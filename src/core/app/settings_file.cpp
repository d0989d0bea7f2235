/*
 * Reads the settings at construction; each change edits that copy in memory, then saves it whole.
 */
#include "app/settings_file.h"

#include <utility>

SettingsFile::SettingsFile(QString path) : m_path(std::move(path))
{
    SettingsRead read = read_settings(m_path);
    m_settings = std::move(read.settings);
    m_tooLarge = read.tooLarge;
}

void SettingsFile::change(const std::function<void(Settings&)>& edit)
{
    edit(m_settings);
    // A failed save is not reported; the edit stays in memory.
    save_settings(m_settings, m_path);
}
