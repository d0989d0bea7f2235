// Any bytes as the settings file: loading never fails, a load/save/load
// round trip gives the same object, and what is saved is exactly one line of
// printable ASCII.
#include "app/settings.h"
#include "fuzz_support.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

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
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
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
    const bool readable = !input.startsWith("\xEF\xBB\xBF") && !input.contains('\0')
                          && nesting_depth(input) <= 256;
    const Settings reference = readable
                                   ? Settings::parse(input.cbegin(), input.cend(), nullptr, false)
                                   : Settings();
    if (reference.is_object())
        FUZZ_CHECK(first == reference, QString::fromUtf8(input.left(200)));
    else
        FUZZ_CHECK(first == default_settings(), QString::fromUtf8(input.left(200)));

    save_settings(first, path);
    const QByteArray written = readAll(path);
    FUZZ_CHECK(written.toStdString() == settings_to_text(first), QString::fromLatin1(written.left(200)));
    for (const char c : written)
        FUZZ_CHECK(c >= 0x20 && c <= 0x7e, QString::fromLatin1(written.left(200)));

    const Settings second = load_settings(path);
    FUZZ_CHECK(second == first, QString::fromLatin1(written.left(200)));
    FUZZ_CHECK(show_tutorial_requested(second) == show_tutorial_requested(first),
               QString::fromLatin1(written.left(200)));
    return 0;
}
