/*
 * Turns two members of the settings JSON into a StartLanguageSetting and back, and picks the
 * language from that pair. Reading and storing share the struct's defaults, so an absent member
 * means the same in both directions.
 */
#include "app/start_language.h"

#include <string>

namespace {

constexpr const char* kStartLanguage = "start_language";
constexpr const char* kLastLanguage = "last_language";

// The member's text when it is a string, else empty.
std::string text_member(const Settings& settings, const char* name)
{
    if (!settings.is_object())
        return {};
    const auto it = settings.find(name);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void put(Settings& settings, const char* name, const std::string& value, bool isDefault)
{
    // A member already present is overwritten even with its default: going from "last_used" back
    // to "turkish" must replace the old text, or the next read would still give LastUsed.
    if (isDefault && !settings.contains(name))
        return;
    settings[name] = value;
}

} // namespace

StartLanguageSetting start_language_setting(const Settings& settings)
{
    StartLanguageSetting setting;
    if (text_member(settings, kStartLanguage) == "last_used")
        setting.start = StartLanguage::LastUsed;
    const std::string last = text_member(settings, kLastLanguage);
    if (last == "tr" || last == "en")
        setting.last = QString::fromStdString(last);
    return setting;
}

void store_start_language(Settings& settings, const StartLanguageSetting& setting)
{
    const StartLanguageSetting defaults;
    put(settings, kStartLanguage,
        setting.start == StartLanguage::LastUsed ? "last_used" : "turkish",
        setting.start == defaults.start);
    // Narrowed before the default check, so "de" counts as "tr" and adds no member where none was.
    const std::string last = setting.last == QLatin1String("en") ? "en" : "tr";
    put(settings, kLastLanguage, last, QString::fromStdString(last) == defaults.last);
}

QString start_language(const StartLanguageSetting& setting)
{
    // A stored "en" has no effect while start is Turkish.
    if (setting.start == StartLanguage::LastUsed && setting.last == QLatin1String("en"))
        return QStringLiteral("en");
    return QStringLiteral("tr");
}
