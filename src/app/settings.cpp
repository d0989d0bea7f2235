#include "app/settings.h"

#include "app/json_nesting.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kShowTutorial = "show_tutorial";

// Copying or comparing a JSON value recurses once per level of nesting, and
// adding a member to an object copies the members already there: a value
// nested a few thousand levels deep overflows the stack. A settings file is
// never nested like that by hand, so deeper files count as unreadable.
constexpr int kMaxNesting = 256;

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

// Whether the folder holding path takes no new file for want of rights. A
// full or read-only disk does not count: there, writing the file in place
// would fail as well, after cutting it.
bool folder_refuses_new_files(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(folder.constData(), W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

// Overwrites the existing regular file at path with text. The file is not
// cut first, and the room for a longer text is reserved before its first
// byte changes, so a disk without that room leaves the old file as it was.
void write_in_place(const QString& path, const std::string& text)
{
    // Non-blocking, so that a pipe of that name is refused instead of
    // waiting for a reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const auto oldSize = info.st_size;
    const auto newSize = static_cast<off_t>(text.size());
    if (newSize > oldSize && ::posix_fallocate(fd, 0, newSize) != 0) {
        // Some file systems keep part of a failed reservation.
        (void)::ftruncate(fd, oldSize);
        return;
    }
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n =
            ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
    (void)::ftruncate(fd, newSize);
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
    // Nor a NUL byte, which JSON has no place for but which the parser takes
    // as the end of the input, accepting whatever came before it.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.contains('\0') ||
        nests_deeper_than(bytes, kMaxNesting))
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
    // complete: a failed write never leaves a cut-short settings file.
    QSaveFile file(settingsFile);
    if (!file.open(QIODevice::WriteOnly)) {
        // The last resort, where the folder takes no new file but the file
        // itself may be written.
        if (folder_refuses_new_files(settingsFile))
            write_in_place(settingsFile, text);
        return;
    }
    // The explicit flush matters: a short text stays in the write buffer,
    // and commit() does not notice when its own final flush fails (a full
    // disk), so it would rename the empty temporary file over the old one.
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.flush()) {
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
