#include "app/settings.h"

#include "common/file_descriptor.h"
#include "common/json_nesting.h"
#include "common/json_string.h"
#include "common/regular_file.h"
#include "common/safe_save.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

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
    case Settings::value_t::binary:
        // A number kept as its text (see kept_numbers()): plain ASCII.
        out.append(value.get_binary().begin(), value.get_binary().end());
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

// Whether text (a whole token) is a number as JSON writes one:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool is_json_number(std::string_view text)
{
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - start;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    if (at < text.size() && text[at] == '0')
        ++at;
    else if (digits() == 0)
        return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digits() == 0)
            return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == text.size();
}

// Whether the library refuses the number: one beyond the range of a double
// is no value to it (an integer beyond 64 bits is read as a double, one too
// small for a double as zero, as the library does).
bool is_unholdable(std::string_view token)
{
    double value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc::result_out_of_range)
        return false;
    // Out of range either way: past the largest double, or below the
    // smallest. The magnitude tells which: the place of the first nonzero
    // digit against the point, plus the exponent.
    const std::size_t e = token.find_first_of("eE");
    const std::string_view mantissa = token.substr(0, e);
    long long magnitude = 0;
    const std::size_t point = mantissa.find('.');
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false; // zero
    const std::size_t whole = point == std::string_view::npos ? mantissa.size() : point;
    magnitude = first < whole ? (long long)(whole - first) : -(long long)(first - whole);
    if (e != std::string_view::npos) {
        long long exponent = 0;
        std::string_view digits = token.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        for (const char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

// The numbers of a settings text that the library cannot hold, by their
// place among the scalar values (strings, numbers, true, false, null, in
// the order they stand; keys not counted), each with its text. In text,
// each is overwritten with null and spaces, so that it parses. Bytes that
// are no JSON are walked all the same: the parser refuses them after.
std::vector<std::pair<std::size_t, std::string>> kept_numbers(QByteArray& text)
{
    std::vector<std::pair<std::size_t, std::string>> kept;
    std::size_t ordinal = 0;
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size;) {
        const char c = text[at];
        if (c == '"') {
            ++at;
            while (at < size && text[at] != '"')
                at += text[at] == '\\' ? 2 : 1;
            ++at;
            qsizetype next = at;
            while (next < size && (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' ||
                                   text[next] == '\r'))
                ++next;
            if (next >= size || text[next] != ':')
                ++ordinal; // a value, not a key
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            const qsizetype start = at;
            while (at < size &&
                   (text[at] == '-' || text[at] == '+' || text[at] == '.' || text[at] == 'e' ||
                    text[at] == 'E' || (text[at] >= '0' && text[at] <= '9')))
                ++at;
            const std::string_view token(text.constData() + start, std::size_t(at - start));
            if (is_json_number(token) && is_unholdable(token)) {
                kept.emplace_back(ordinal, std::string(token));
                // Every unholdable number is at least five characters long.
                std::memcpy(text.data() + start, "null", 4);
                std::memset(text.data() + start + 4, ' ', std::size_t(at - start - 4));
            }
            ++ordinal;
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            while (at < size && text[at] >= 'a' && text[at] <= 'z')
                ++at;
            ++ordinal;
            continue;
        }
        ++at;
    }
    return kept;
}

Settings parse_settings(QByteArray bytes)
{
    const auto kept = kept_numbers(bytes);
    std::size_t ordinal = 0;
    std::size_t next = 0;
    const Settings::parser_callback_t putBack = [&](int, Settings::parse_event_t event,
                                                    Settings& parsed) {
        if (event != Settings::parse_event_t::value)
            return true;
        if (next < kept.size() && kept[next].first == ordinal) {
            const std::string& token = kept[next].second;
            parsed = Settings::binary(std::vector<std::uint8_t>(token.begin(), token.end()));
            ++next;
        }
        ++ordinal;
        return true;
    };
    try {
        Settings parsed =
            Settings::parse(bytes.cbegin(), bytes.cend(), putBack, /*allow_exceptions=*/false);
        // Every kept number found its place, or the walk met bytes the
        // parser read otherwise: then nothing is trusted.
        if (!parsed.is_object() || next != kept.size())
            return default_settings();
        return parsed;
    } catch (const std::exception&) {
        // Whatever else the library may throw (memory, a type error):
        // the file counts as unreadable.
        return default_settings();
    }
}

// Whether a regular file past the bound stands at path.
bool is_too_large_file(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_size > kMaxSettingsFileBytes;
}

} // namespace

Settings default_settings()
{
    Settings settings = Settings::object();
    settings[kShowTutorial] = true;
    return settings;
}

SettingsRead read_settings(const QString& settingsFile)
{
    SettingsRead read{default_settings(), false};
    FileReadFailure failure;
    const std::optional<QByteArray> file =
        read_regular_file(settingsFile, kMaxSettingsFileBytes, failure);
    if (!file) {
        read.tooLarge = failure.kind == FileReadFailure::Kind::TooLarge;
        return read;
    }
    const QByteArray& bytes = *file;
    // The parser would skip a byte-order mark silently; the file format does
    // not allow one.
    // Nor a NUL byte, which JSON has no place for but which the parser takes
    // as the end of the input, accepting whatever came before it.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.contains('\0') ||
        nests_deeper_than(bytes, kMaxNesting))
        return read;
    read.settings = parse_settings(bytes);
    return read;
}

Settings load_settings(const QString& settingsFile)
{
    return read_settings(settingsFile).settings;
}

void save_settings(const Settings& settings, const QString& settingsFile)
{
    const std::string text = settings_to_text(settings);
    // What could not be read back is not written; a file too large to be
    // read is the church's, and stays.
    if (qint64(text.size()) > kMaxSettingsFileBytes || is_too_large_file(settingsFile))
        return;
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
