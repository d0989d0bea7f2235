// Any bytes as the settings file: loading never fails, a load/save/load
// round trip gives the same object, and what is saved is exactly one line of
// printable ASCII. The church's members read from it are each within their
// rule, and storing them back changes no other member and reads back the same.
#include "deck/church_settings.h"
#include "app/settings.h"
#include "fuzz_support.h"
#include "support/test_files.h"

#include "common/storable_text.h"
#include "library/search_text.h"
#include "session/text_entry_check.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <set>
#include <string>

namespace {

const QString& settings_file()
{
    static QTemporaryDir dir;
    static const QString path = QDir(dir.path()).filePath(QStringLiteral("settings.json"));
    return path;
}

// The deepest nesting of arrays and objects, as the parser's own events
// count it; -1 when the bytes are not one JSON document.
int nesting_depth(const QByteArray& bytes)
{
    struct Depth final : nlohmann::json_sax<Settings> {
        int depth = 0;
        int deepest = 0;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return enter(); }
        bool key(string_t&) override { return true; }
        bool end_object() override { return leave(); }
        bool start_array(std::size_t) override { return enter(); }
        bool end_array() override { return leave(); }
        bool parse_error(std::size_t, const std::string&,
                         const nlohmann::detail::exception&) override
        {
            return false;
        }
        bool enter()
        {
            deepest = std::max(deepest, ++depth);
            return true;
        }
        bool leave()
        {
            --depth;
            return true;
        }
    } counter;
    return Settings::sax_parse(bytes.cbegin(), bytes.cend(), &counter) ? counter.deepest : -1;
}

bool within_text_rule(const QString& text)
{
    return code_point_count(text) <= kMaxTextEntryCharacters &&
           !find_unstorable_character(text).has_value();
}

// The members read are each within their rule; stored back into the
// settings they read back the same, and every other member keeps its place
// and value.
void check_church_members(const Settings& settings, const QString& detail)
{
    const ChurchSettings church = church_settings(settings);
    const DeckOptions& deck = church.deck;
    FUZZ_CHECK(deck.linesPerSlide >= kMinLinesPerSlide && deck.linesPerSlide <= kMaxLinesPerSlide,
               detail);
    FUZZ_CHECK(within_text_rule(deck.closingWords.turkishLine), detail);
    FUZZ_CHECK(within_text_rule(deck.closingWords.englishLine), detail);
    FUZZ_CHECK(within_text_rule(deck.closingWords.verse), detail);
    FUZZ_CHECK(church.deckFolder.isEmpty() || QDir::isAbsolutePath(church.deckFolder), detail);
    FUZZ_CHECK(church.lastLanguage == QLatin1String("tr") ||
                   church.lastLanguage == QLatin1String("en"),
               detail);
    FUZZ_CHECK(start_language(church) == QLatin1String("tr") ||
                   start_language(church) == QLatin1String("en"),
               detail);

    Settings stored = settings;
    store_church_settings(stored, church);
    FUZZ_CHECK(church_settings(stored) == church, detail);
    static const std::set<std::string> kChurchMembers{
        "keep_sections_together", "lines_per_slide", "closing_turkish_line", "closing_english_line",
        "closing_verse",          "deck_folder",     "start_language",       "last_language"};
    auto next = stored.begin();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        FUZZ_CHECK(next != stored.end() && next.key() == it.key(), detail);
        if (!kChurchMembers.count(it.key()))
            FUZZ_CHECK(*next == *it, detail);
        ++next;
    }
    // Only church members are added, none for a church of defaults; storing
    // the same again changes nothing.
    FUZZ_CHECK(stored.size() == settings.size() || !(church == ChurchSettings{}), detail);
    for (; next != stored.end(); ++next)
        FUZZ_CHECK(kChurchMembers.count(next.key()) == 1, detail);
    Settings again = stored;
    store_church_settings(again, church);
    FUZZ_CHECK(again == stored, detail);
}

// Whether a value anywhere in settings is a number kept as its text.
bool holds_kept_number(const Settings& settings)
{
    if (settings.is_binary())
        return true;
    if (settings.is_object() || settings.is_array()) {
        for (const auto& value : settings)
            if (holds_kept_number(value))
                return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = settings_file();
    const QByteArray input = fuzz_bytes(data, size);
    FUZZ_CHECK(writeAll(path, input), path);

    const Settings first = load_settings(path);
    FUZZ_CHECK(first.is_object(), QString::fromUtf8(input.left(200)));

    // The parser's own verdict, as an independent reading of the rules: a
    // strict UTF-8 JSON object without a byte-order mark, nested at most 256
    // levels deep, is taken as it is; anything else gives the default.
    // The parser stops at a NUL byte as if the input ended there; JSON text
    // has no place for one, so such input is not JSON.
    const bool readable =
        !input.startsWith("\xEF\xBB\xBF") && !input.contains('\0') && nesting_depth(input) <= 256;
    const Settings reference =
        readable ? Settings::parse(input.cbegin(), input.cend(), nullptr, false) : Settings();
    // Where the parser refuses the text for a number beyond a double's range
    // alone, the settings keep every other member and that number as its
    // text (binary), which a save writes back as it stood.
    if (reference.is_object())
        FUZZ_CHECK(first == reference, QString::fromUtf8(input.left(200)));
    else
        FUZZ_CHECK(first == default_settings() || (readable && holds_kept_number(first)),
                   QString::fromUtf8(input.left(200)));

    save_settings(first, path);
    const QByteArray written = readAll(path);
    FUZZ_CHECK(load_settings(path) == first, QString::fromLatin1(written.left(200)));
    FUZZ_CHECK(written.toStdString() == settings_to_text(first),
               QString::fromLatin1(written.left(200)));
    for (const char c : written)
        FUZZ_CHECK(c >= 0x20 && c <= 0x7e, QString::fromLatin1(written.left(200)));

    check_church_members(first, QString::fromUtf8(input.left(200)));

    const Settings second = load_settings(path);
    FUZZ_CHECK(second == first, QString::fromLatin1(written.left(200)));
    FUZZ_CHECK(show_tutorial_requested(second) == show_tutorial_requested(first),
               QString::fromLatin1(written.left(200)));
    return 0;
}
