#include "app/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cstdio>

namespace {

constexpr const char* kShowTutorial = "show_tutorial";

// Copying or comparing a JSON value recurses once per level of nesting, and
// adding a member to an object copies the members already there: a value
// nested a few thousand levels deep overflows the stack. A settings file is
// never nested like that by hand, so deeper files count as unreadable.
constexpr int kMaxNesting = 256;

// Whether brackets and braces outside strings nest deeper than limit. Runs
// before the parser, so the deep value is never built.
bool nests_deeper_than(const QByteArray& json, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
                return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

void append_u_escape(std::string& out, unsigned unit)
{
    std::array<char, 7> buf{};
    std::snprintf(buf.data(), buf.size(), "\\u%04x", unit & 0xffffu);
    out += buf.data();
}

// Decodes one code point starting at i and advances i. A byte that does not
// start a well-formed UTF-8 sequence (only possible for strings built in
// code, the parser rejects them) is taken as U+FFFD so the writer never fails.
char32_t next_code_point(const std::string& s, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, cp = lead & 0x1f, minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, cp = lead & 0x0f, minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    }
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xfffd;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (c & 0x3f);
    }
    if (cp < minimum || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        ++i;
        return 0xfffd;
    }
    i += length;
    return cp;
}

void write_string(std::string& out, const std::string& s)
{
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = next_code_point(s, i);
        switch (cp) {
        case U'"':
            out += "\\\"";
            break;
        case U'\\':
            out += "\\\\";
            break;
        case U'\b':
            out += "\\b";
            break;
        case U'\f':
            out += "\\f";
            break;
        case U'\n':
            out += "\\n";
            break;
        case U'\r':
            out += "\\r";
            break;
        case U'\t':
            out += "\\t";
            break;
        default:
            if (cp >= 0x20 && cp <= 0x7e) {
                out += static_cast<char>(cp);
            } else if (cp > 0xffff) {
                const char32_t v = cp - 0x10000;
                append_u_escape(out, 0xd800 + (v >> 10));
                append_u_escape(out, 0xdc00 + (v & 0x3ff));
            } else {
                append_u_escape(out, cp);
            }
        }
    }
    out += '"';
}

void write_value(std::string& out, const Settings& value)
{
    switch (value.type()) {
    case Settings::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first)
                out += ", ";
            first = false;
            write_string(out, key);
            out += ": ";
            write_value(out, member);
        }
        out += '}';
        break;
    }
    case Settings::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first)
                out += ", ";
            first = false;
            write_value(out, element);
        }
        out += ']';
        break;
    }
    case Settings::value_t::string:
        write_string(out, value.get_ref<const std::string&>());
        break;
    default:
        // Numbers, booleans and null: the library's own spelling keeps each
        // value exact (integers in full, floats in their shortest round-trip
        // form) and is plain ASCII.
        out += value.dump();
        break;
    }
}

bool is_falsy(const Settings& value)
{
    switch (value.type()) {
    case Settings::value_t::null:
        return true;
    case Settings::value_t::boolean:
        return !value.get<bool>();
    case Settings::value_t::number_integer:
        return value.get<std::int64_t>() == 0;
    case Settings::value_t::number_unsigned:
        return value.get<std::uint64_t>() == 0;
    case Settings::value_t::number_float:
        return value.get<double>() == 0.0;
    case Settings::value_t::string:
        return value.get_ref<const std::string&>().empty();
    case Settings::value_t::array:
    case Settings::value_t::object:
        return value.empty();
    default:
        return false;
    }
}

} // namespace

Settings default_settings()
{
    Settings settings = Settings::object();
    settings[kShowTutorial] = true;
    return settings;
}

Settings load_settings(const QString& settingsFile)
{
    QFile file(settingsFile);
    if (!QFileInfo(settingsFile).isFile() || !file.open(QIODevice::ReadOnly))
        return default_settings();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return default_settings();
    // The parser would skip a byte-order mark silently; the file format does
    // not allow one.
    if (bytes.startsWith("\xEF\xBB\xBF") || nests_deeper_than(bytes, kMaxNesting))
        return default_settings();

    Settings parsed = Settings::parse(bytes.cbegin(), bytes.cend(), nullptr,
                                      /*allow_exceptions=*/false);
    if (!parsed.is_object())
        return default_settings();
    return parsed;
}

void save_settings(const Settings& settings, const QString& settingsFile)
{
    const std::string text = settings_to_text(settings);
    // A temporary file beside the old one, renamed over it once it is
    // complete: a failed write never leaves a cut-short settings file. Where
    // the folder takes no new file but the file itself is writable, the file
    // is written in place as the last resort.
    QSaveFile file(settingsFile);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

bool show_tutorial_requested(const Settings& settings)
{
    const auto it = settings.find(kShowTutorial);
    return it == settings.end() || !is_falsy(*it);
}

std::string settings_to_text(const Settings& settings)
{
    std::string out;
    write_value(out, settings);
    return out;
}
