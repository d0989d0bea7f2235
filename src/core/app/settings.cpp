#include "app/settings.h"

#include "common/file_descriptor.h"
#include "common/json_nesting.h"
#include "common/json_string.h"
#include "common/safe_save.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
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
            append_ascii_json_string(out, key);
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
        append_ascii_json_string(out, value.get_ref<const std::string&>());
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
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    const int fd = file.get();
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const auto oldSize = info.st_size;
    const auto newSize = static_cast<off_t>(text.size());
    if (newSize > oldSize && ::posix_fallocate(fd, 0, newSize) != 0) {
        // Some file systems keep part of a failed reservation; a failure
        // to give it back leaves nothing more to do.
        if (::ftruncate(fd, oldSize) != 0)
            return;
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
    // A shorter text leaves the old tail until it is cut; nothing more can
    // be done when the cut fails.
    if (::ftruncate(fd, newSize) != 0)
        return;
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
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (save_file_atomically(settingsFile, bytes, Durability::Synced) != 0 &&
        folder_refuses_new_files(settingsFile)) {
        // The last resort, where the folder takes no new file but the file
        // itself may be written.
        write_in_place(settingsFile, text);
    }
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
