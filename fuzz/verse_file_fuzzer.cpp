// Any bytes as the verse file: the streaming loader keeps exactly the
// records that a plain reading of the whole JSON document would keep.
#include "fuzz_support.h"
#include "library/verse_store.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <vector>

namespace {

// Non-negative literals parse as unsigned, and the library counts those as integers too, so the
// integer case excludes them and they get a range check of their own. So -5 takes the second
// branch and 5 the third, while 9223372036854775808, one past the largest long long, gives nothing
// rather than wrapping to a negative number. Fractions, booleans and null give nothing as well.
std::optional<AyetKaydi::Number> number_field(const nlohmann::json& value)
{
    if (value.is_string())
        return AyetKaydi::Number{QString::fromStdString(value.get<std::string>())};
    if (value.is_number_integer() && !value.is_number_unsigned())
        return AyetKaydi::Number{value.get<long long>()};
    if (value.is_number_unsigned()
        && value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<long long>::max()))
        return AyetKaydi::Number{static_cast<long long>(value.get<std::uint64_t>())};
    return std::nullopt;
}

// The parser would skip a leading byte-order mark silently, so input that begins with one is
// turned away before parsing and counts as holding no records.
std::vector<AyetKaydi> reference_records(const QByteArray& input)
{
    // The parser stops at a NUL byte as if the input ended there; JSON text
    // has no place for one.
    if (input.startsWith("\xEF\xBB\xBF") || input.contains('\0'))
        return {};
    // With exceptions off, malformed JSON comes back as a discarded value. That is no array, so
    // the next test covers broken input and other top-level types alike.
    const auto document = nlohmann::json::parse(input.cbegin(), input.cend(), nullptr, false);
    if (!document.is_array())
        return {};
    std::vector<AyetKaydi> records;
    for (const auto& element : document) {
        if (!element.is_object())
            continue;
        const auto kitap = element.find("kitap");
        const auto bolum = element.find("bolum");
        const auto ayet = element.find("ayet");
        const auto metin = element.find("metin");
        // The tests against end() must come first, since the type tests dereference the iterators.
        // One unusable field drops its own record only; the elements after it are still read.
        if (kitap == element.end() || bolum == element.end() || ayet == element.end()
            || metin == element.end() || !kitap->is_string() || !metin->is_string())
            continue;
        const auto chapter = number_field(*bolum);
        const auto verse = number_field(*ayet);
        if (!chapter || !verse)
            continue;
        records.push_back({QString::fromStdString(kitap->get<std::string>()), *chapter, *verse,
                           QString::fromStdString(metin->get<std::string>())});
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    const std::vector<AyetKaydi> loaded = parse_verse_json(input);
    const std::vector<AyetKaydi> expected = reference_records(input);

    const QString shown = QString::fromUtf8(input.left(200));
    // The counts are compared before the loop, which indexes expected by the size of loaded.
    FUZZ_CHECK(loaded.size() == expected.size(),
               QStringLiteral("%1 records, expected %2: %3")
                   .arg(loaded.size()).arg(expected.size()).arg(shown));
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        FUZZ_CHECK(loaded[i].kitap == expected[i].kitap, shown);
        FUZZ_CHECK(loaded[i].bolum == expected[i].bolum, shown);
        FUZZ_CHECK(loaded[i].ayet == expected[i].ayet, shown);
        FUZZ_CHECK(loaded[i].metin == expected[i].metin, shown);
        FUZZ_CHECK(reference_label(loaded[i]) == reference_label(expected[i]), shown);
    }
    return 0;
}
