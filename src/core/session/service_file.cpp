/*
 * Writes a workspace as versioned JSON with one entry a line, and reads such files back under
 * strict checks. Saving checks texts and counts, builds each line with service_entry_line, joins
 * them in service_from_lines, checks the size and then replaces the file atomically. Reading loads
 * a bounded regular file; parse_service tests the raw bytes before the JSON parser sees them, then
 * the head, then each entry through read_entry. Failures come back as ServiceError values, and a
 * read that fails returns no entries. Writer and reader share their limits and text check, so a
 * change to one side usually needs the other.
 */
#include "session/service_file.h"

#include "common/file_error.h"
#include "common/json_nesting.h"
#include "common/json_string.h"
#include "common/regular_file.h"
#include "common/safe_save.h"
#include "common/storable_text.h"
#include "common/utf8.h"
#include "library/song_library.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

// How the line of a text entry begins; no other line begins so.
constexpr char kTextEntryLineStart[] = R"({"kind": "text")";

using Problem = ServiceError::Problem;
using Json = nlohmann::json;

// What number holds depends on the problem: a limit in bytes, a byte offset, a count of entries or
// a version. service_error_text reads it by the same rule.
ServiceError error_of(Problem problem, qint64 number = 0)
{
    ServiceError error;
    error.problem = problem;
    error.number = number;
    return error;
}

// entry counts from 1, as it is shown to the operator. An empty member blames the entry itself
// rather than one of its members.
ServiceError entry_error(Problem problem, int entry, const char* member, qint64 number = 0)
{
    ServiceError error = error_of(problem, number);
    error.entry = entry;
    error.member = QString::fromLatin1(member);
    return error;
}

Problem problem_of(FileErrorKind kind)
{
    switch (kind) {
    case FileErrorKind::Missing:
        return Problem::NotFound;
    case FileErrorKind::NoPermission:
        return Problem::NoPermission;
    case FileErrorKind::NotAFile:
        return Problem::NotAFile;
    case FileErrorKind::DiskFull:
        return Problem::DiskFull;
    case FileErrorKind::ReadOnlyDisk:
        return Problem::ReadOnlyDisk;
    // Kinds without a problem of their own become Failed; system_error keeps the errno beside it,
    // so the exact reason can still be told.
    default:
        return Problem::Failed;
    }
}

ServiceError system_error(int code)
{
    ServiceError error = error_of(problem_of(file_error_kind(code)));
    error.systemError = code;
    return error;
}

// UTF-16 text starts with its byte-order mark, or, without one, has a zero
// byte beside each ASCII character of "{".
bool looks_like_utf16(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // True when exactly one of the first two bytes is zero: "{" is 7B 00 in little-endian and 00
    // 7B in big-endian order. Two zero bytes do not count here and fall to the zero-byte check in
    // parse_service.
    return bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0');
}

// The line (1 for the first) that holds the byte at offset; an offset past
// the end counts as on the last line.
qint64 line_at(const QByteArray& bytes, qint64 offset)
{
    const qsizetype end = qBound<qsizetype>(0, qsizetype(offset), bytes.size());
    return qint64(QByteArrayView(bytes.constData(), end).count('\n')) + 1;
}

ServiceError check_text(const QString& text, int entry, const char* member)
{
    if (const auto bad = find_unstorable_character(text))
        return entry_error(Problem::BadCharacter, entry, member, bad->codePoint);
    return {};
}

// A credit as the song library would keep it: storable text within its
// bounds; else nothing.
std::optional<QString> credit_text(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const std::string& utf8 = value.get_ref<const std::string&>();
    // Tested before the conversion, so an oversized string is never converted. UTF-8 needs at most
    // 4 bytes a character, so no text within the bound is refused here; the exact length is tested
    // below in UTF-16 units.
    if (utf8.size() > std::size_t(kMaxSongCreditCharacters) * 4)
        return std::nullopt;
    const QString text = QString::fromStdString(utf8);
    if (text.size() > kMaxSongCreditCharacters || find_unstorable_character(text))
        return std::nullopt;
    return text;
}

// The credits member of a song entry. Credits are an addition the words of
// the service do not depend on: a member of any other shape gives none and
// the entry is read all the same.
SongCredits read_credits(const Json& value)
{
    if (!value.is_object())
        return {};
    const auto authors = value.find("authors");
    const auto copyright = value.find("copyright");
    const auto ccli = value.find("ccli");
    if (authors == value.end() || !authors->is_array() || authors->size() > kMaxSongAuthors ||
        copyright == value.end() || ccli == value.end())
        return {};
    SongCredits credits;
    for (const Json& author : *authors) {
        const std::optional<QString> text = credit_text(author);
        // One bad author drops the credits as a whole, so a song is never shown with part of its
        // authors.
        if (!text)
            return {};
        credits.authors.append(*text);
    }
    const std::optional<QString> copyrightText = credit_text(*copyright);
    const std::optional<QString> ccliText = credit_text(*ccli);
    if (!copyrightText || !ccliText)
        return {};
    credits.copyright = *copyrightText;
    credits.ccli = *ccliText;
    // Written only when the song has one.
    if (const auto hymn = value.find("hymn_number"); hymn != value.end()) {
        const std::optional<QString> hymnText = credit_text(*hymn);
        if (!hymnText)
            return {};
        credits.hymnNumber = *hymnText;
    }
    return credits;
}

// Fills out from one element of the entries array. After an error out may be partly filled, so the
// caller must discard it, as parse_service does by clearing all entries.
ServiceError read_entry(const Json& item, int entry, std::int64_t version, WorkspaceEntry& out)
{
    if (!item.is_object())
        return entry_error(Problem::BadEntry, entry, "");
    QString values[3];
    const char* const members[3] = {"kind", "title", "text"};
    // These three members are required of each kind; the first that is missing or not a string is
    // the one the error names.
    for (int i = 0; i < 3; ++i) {
        const auto found = item.find(members[i]);
        if (found == item.end() || !found->is_string())
            return entry_error(Problem::BadEntry, entry, members[i]);
        values[i] = utf8_text(found->get_ref<const std::string&>());
    }
    // Song stands unless another kind matches, and the last branch refuses any word that is not
    // "song". A "text" entry in a version 1 file ends there too, as that kind exists only from
    // version 2.
    EntryKind kind = EntryKind::Song;
    if (values[0] == QLatin1String("verse"))
        kind = EntryKind::Verse;
    else if (values[0] == QLatin1String("text") && version >= 2)
        kind = EntryKind::Text;
    else if (values[0] != QLatin1String("song"))
        return entry_error(Problem::BadEntry, entry, "kind");
    // Starts at 1: the kind has already been matched against fixed words and needs no character
    // check.
    for (int i = 1; i < 3; ++i) {
        if (ServiceError error = check_text(values[i], entry, members[i]); error.failed())
            return error;
    }
    // Replaces the whole entry, so the optional members below must be set after this call or they
    // would be lost.
    out = make_workspace_entry(kind, values[1], values[2]);
    // A row's own translations: a short string, else passed over.
    if (const auto own = item.find("translations");
        own != item.end() && own->is_string() && own->get_ref<const std::string&>().size() <= 16)
        out.translations = QString::fromStdString(own->get_ref<const std::string&>());
    if (kind == EntryKind::Song) {
        if (const auto credits = item.find("credits"); credits != item.end())
            out.credits = read_credits(*credits);
    }
    // A song's second language: optional strings, checked as the text is.
    const char* const second[2] = {"title_2", "text_2"};
    QString* const secondValues[2] = {&out.title2, &out.text2};
    // These members may be absent, but unlike credits they hold words of the service, so a wrong
    // type or a bad character fails the entry instead of being passed over.
    for (int i = 0; i < 2; ++i) {
        const auto found = item.find(second[i]);
        if (found == item.end())
            continue;
        if (!found->is_string())
            return entry_error(Problem::BadEntry, entry, second[i]);
        const QString value = utf8_text(found->get_ref<const std::string&>());
        if (ServiceError error = check_text(value, entry, second[i]); error.failed())
            return error;
        *secondValues[i] = value;
    }
    // A second title counts only along with a second text. service_entry_line keeps the same rule,
    // so what is read here can be written again unchanged.
    if (out.text2.isEmpty())
        out.title2.clear();
    return {};
}

// Begins with a comma, so it must follow another member of the entry's object.
void append_credits(QByteArray& line, const SongCredits& credits)
{
    line += R"(, "credits": {"authors": [)";
    for (qsizetype i = 0; i < credits.authors.size(); ++i) {
        if (i > 0)
            line += ", ";
        append_json_string(line, credits.authors[i]);
    }
    line += R"(], "copyright": )";
    append_json_string(line, credits.copyright);
    line += R"(, "ccli": )";
    append_json_string(line, credits.ccli);
    // Left out when empty; read_credits treats this member alone as optional.
    if (!credits.hymnNumber.isEmpty()) {
        line += R"(, "hymn_number": )";
        append_json_string(line, credits.hymnNumber);
    }
    line += '}';
}

} // namespace

// The result must hold no raw line feed: the file has one entry a line, and write_recovery_file
// works out the number of entries from the line feeds.
QByteArray service_entry_line(const WorkspaceEntry& entry)
{
    QByteArray line;
    // An estimate that spares reallocations, not a limit: a title of 10 and a text of 90 units
    // reserve 3 * 100 / 2 + 48 = 198 bytes, and a longer line simply grows.
    line.reserve(3 * (entry.title.size() + entry.text.size() + entry.text2.size()) / 2 + 48);
    switch (entry.kind) {
    case EntryKind::Song:
        line += R"({"kind": "song", "title": )";
        break;
    case EntryKind::Verse:
        line += R"({"kind": "verse", "title": )";
        break;
    case EntryKind::Text:
        // service_from_lines knows a text entry by this very beginning. Were the line to start
        // differently, the file would be marked version 1 and read_entry would refuse the entry.
        line += kTextEntryLineStart;
        line += R"(, "title": )";
        break;
    }
    append_json_string(line, entry.title);
    line += R"(, "text": )";
    append_json_string(line, entry.text);
    if (!entry.translations.isEmpty()) {
        line += R"(, "translations": )";
        append_json_string(line, entry.translations);
    }
    if (entry.kind == EntryKind::Song && !entry.credits.isEmpty())
        append_credits(line, entry.credits);
    if (!entry.text2.isEmpty()) {
        if (!entry.title2.isEmpty()) {
            line += R"(, "title_2": )";
            append_json_string(line, entry.title2);
        }
        line += R"(, "text_2": )";
        append_json_string(line, entry.text2);
    }
    line += '}';
    return line;
}

// Joins finished lines without checking them; each must be an object as service_entry_line makes
// it. Callers that keep the lines can rebuild the file without encoding every entry again.
QByteArray service_from_lines(const std::vector<QByteArray>& lines, const QString& translations)
{
    QByteArray out;
    // 80 bytes for the head and the end, and 2 for the comma and line feed of each entry.
    qsizetype size = 80;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    out.reserve(size);
    out += R"({"format": ")";
    out += kServiceFormat;
    // Version 1 unless a text entry needs 2: older builds keep opening
    // every file that holds songs and verses only.
    const bool hasText = std::any_of(lines.begin(), lines.end(), [](const QByteArray& line) {
        return line.startsWith(kTextEntryLineStart);
    });
    out += R"(", "version": )";
    out += hasText ? "2" : "1";
    if (!translations.isEmpty()) {
        out += R"(, "translations": )";
        append_json_string(out, translations);
    }
    out += R"(, "entries": [)";
    bool first = true;
    for (const QByteArray& line : lines) {
        // The separator goes before a line, not after it, so the last entry has no trailing comma,
        // which JSON would not allow.
        out += first ? "\n" : ",\n";
        first = false;
        out += line;
    }
    out += lines.empty() ? "]}\n" : "\n]}\n";
    return out;
}

// Checks neither characters nor sizes; write_service_file does so around this call.
QByteArray service_to_json(const std::vector<WorkspaceEntry>& entries, const QString& translations)
{
    std::vector<QByteArray> lines;
    lines.reserve(entries.size());
    for (const WorkspaceEntry& entry : entries)
        lines.push_back(service_entry_line(entry));
    return service_from_lines(lines, translations);
}

// The checks run from cheap and general to specific, and the first failure decides the error. Each
// check relies on those before it: the parser sees only bytes of bounded size and nesting, in
// valid UTF-8 and without zero bytes.
ServiceRead parse_service(const QByteArray& input)
{
    ServiceRead result;
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Measured after the byte-order mark is gone, so the mark does not count towards the limit.
    if (bytes.size() > kMaxServiceFileBytes) {
        result.error = error_of(Problem::TooLarge, kMaxServiceFileBytes);
        return result;
    }
    // Comes before the UTF-8 check, which would otherwise report a byte-order mark such as FF FE
    // as a mere bad byte.
    if (looks_like_utf16(bytes)) {
        result.error = error_of(Problem::Utf16);
        return result;
    }
    if (const qsizetype bad = first_invalid_utf8(bytes); bad >= 0) {
        result.error = error_of(Problem::NotUtf8, bad);
        return result;
    }
    // JSON has no place for a zero byte, but the parser would take it as
    // the end of the input and accept whatever came before.
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) {
        result.error = error_of(Problem::NotJson, zero);
        result.error.line = line_at(bytes, zero);
        return result;
    }
    // The parser builds values iteratively but destroys them recursively;
    // a service nests three levels.
    if (nests_deeper_than(bytes, 64)) {
        result.error = error_of(Problem::NotAService);
        return result;
    }

    Json document;
    try {
        document = Json::parse(bytes.cbegin(), bytes.cend());
    } catch (const Json::parse_error& error) {
        result.error = error_of(Problem::NotJson, qint64(error.byte));
        // The parser counts from 1 and may stand one past the last byte.
        result.error.line = line_at(bytes, qint64(error.byte) - 1);
        return result;
    } catch (const std::exception&) {
        // Well-formed JSON the library cannot hold: a number beyond the
        // range of a double (out_of_range 406) is the one known case; any
        // other exception of the library counts the same. Such a file is
        // no service this program wrote.
        result.error = error_of(Problem::NotAService);
        return result;
    }

    // Gives a pointer into document, valid as long as document lives, or null when the member is
    // absent.
    const auto member = [&](const char* name) -> const Json* {
        const auto found = document.find(name);
        return found == document.end() ? nullptr : &*found;
    };
    if (!document.is_object()) {
        result.error = error_of(Problem::NotAService);
        return result;
    }
    const Json* format = member("format");
    const Json* version = member("version");
    const Json* entries = member("entries");
    if (!format || !format->is_string() ||
        format->get_ref<const std::string&>() != kServiceFormat || !version ||
        !version->is_number_integer() || version->get<std::int64_t>() < 1) {
        result.error = error_of(Problem::NotAService);
        return result;
    }
    // Tested before entries is looked at, so a file of a later version is reported as newer even
    // if its entries have another shape.
    if (version->get<std::int64_t>() > kServiceVersion) {
        result.error = error_of(Problem::NewerVersion, version->get<std::int64_t>());
        return result;
    }
    if (!entries || !entries->is_array()) {
        result.error = error_of(Problem::NotAService);
        return result;
    }
    // Must come before the resize below, so that the file cannot ask for more entries than the
    // limit.
    if (entries->size() > std::size_t(kMaxServiceEntries)) {
        result.error = error_of(Problem::TooManyEntries, qint64(entries->size()));
        return result;
    }
    result.entries.resize(entries->size());
    int number = 0;
    for (const Json& item : *entries) {
        ++number;
        if (ServiceError error =
                read_entry(item, number, version->get<std::int64_t>(), result.entries[number - 1]);
            error.failed()) {
            // No partial service is returned: if entry 3 of 5 is bad, the two already read are
            // dropped as well.
            result.entries.clear();
            result.error = error;
            return result;
        }
    }
    // An absent member leaves translations empty, while one that is too long or not a string
    // becomes kUnknownTranslations, so the caller can tell the two apart. An entry's own bad
    // translations are just ignored.
    if (const Json* translations = member("translations")) {
        constexpr std::size_t kMaxTranslationsBytes = 16;
        result.translations =
            translations->is_string() &&
                    translations->get_ref<const std::string&>().size() <= kMaxTranslationsBytes
                ? QString::fromStdString(translations->get_ref<const std::string&>())
                : QString::fromUtf16(kUnknownTranslations);
    }
    return result;
}

ServiceRead read_service_file(const QString& path)
{
    ServiceRead result;
    // The BOM that parse_service skips may come on top of the limit.
    FileReadFailure failure;
    // The 3 extra bytes let a file at the limit with a mark through. A file without one that is 1
    // to 3 bytes too long is read as well, but parse_service then refuses it with the same
    // TooLarge error.
    const std::optional<QByteArray> bytes =
        read_regular_file(path, kMaxServiceFileBytes + 3, failure);
    if (bytes)
        return parse_service(*bytes);
    switch (failure.kind) {
    case FileReadFailure::Kind::NotRegular:
        result.error = error_of(Problem::NotAFile);
        break;
    case FileReadFailure::Kind::TooLarge:
        result.error = error_of(Problem::TooLarge, kMaxServiceFileBytes);
        break;
    case FileReadFailure::Kind::System:
    case FileReadFailure::Kind::None:
        result.error = system_error(failure.systemError);
        break;
    }
    return result;
}

// Uses the same character check as read_entry, so a text that would make the file unreadable is
// found before it is written. The first bad character ends the search, and its entry number counts
// from 1.
ServiceError check_saveable(const std::vector<WorkspaceEntry>& entries)
{
    int number = 0;
    for (const WorkspaceEntry& entry : entries) {
        ++number;
        if (ServiceError error = check_text(entry.title, number, "title"); error.failed())
            return error;
        if (ServiceError error = check_text(entry.text, number, "text"); error.failed())
            return error;
        if (ServiceError error = check_text(entry.text2, number, "text_2"); error.failed())
            return error;
        if (ServiceError error = check_text(entry.title2, number, "title_2"); error.failed())
            return error;
    }
    return {};
}

// Applies the limits of parse_service to a workspace about to be written. The problems differ from
// those of reading, so the operator is told about the workspace and not about a file. The number
// is the actual count for too many entries, but the limit for too many bytes.
ServiceError check_readable_size(std::size_t entries, qsizetype bytes)
{
    if (entries > std::size_t(kMaxServiceEntries))
        return error_of(Problem::WorkspaceTooManyEntries, qint64(entries));
    if (bytes > kMaxServiceFileBytes)
        return error_of(Problem::WorkspaceTooLarge, kMaxServiceFileBytes);
    return {};
}

ServiceError write_file_atomically(const QString& path, const QByteArray& bytes,
                                   Durability durability)
{
    // A code of 0 means success; any other is an errno that system_error translates.
    if (const int code = save_file_atomically(path, bytes, durability))
        return system_error(code);
    return {};
}

ServiceError write_service_file(const QString& path, const std::vector<WorkspaceEntry>& entries,
                                const QString& translations)
{
    if (ServiceError error = check_saveable(entries); error.failed())
        return error;
    // Passes 0 bytes to test the count alone, so a workspace with too many entries is refused
    // before its JSON is built. The second call tests the real size. The file at path is not
    // touched until all checks have passed.
    if (ServiceError error = check_readable_size(entries.size(), 0); error.failed())
        return error;
    const QByteArray bytes = service_to_json(entries, translations);
    if (ServiceError error = check_readable_size(entries.size(), bytes.size()); error.failed())
        return error;
    return write_file_atomically(path, bytes, Durability::Synced);
}

QString default_service_file_name(QDate today)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so this is today on a Sunday and
    // otherwise the next one: Wednesday gives (7 - 3) % 7 = 4 days, Monday 6, Sunday 0.
    const QDate sunday = today.addDays((7 - today.dayOfWeek()) % 7);
    return sunday.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('.') +
           QLatin1String(kServiceSuffix);
}
