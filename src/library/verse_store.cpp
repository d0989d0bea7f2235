#include "library/verse_store.h"

#include "library/regular_file.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

QString number_text(const AyetKaydi::Number& number)
{
    if (const auto* text = std::get_if<QString>(&number))
        return *text;
    return QString::number(std::get<long long>(number));
}

// Builds the records straight from the parser's events, so the file is
// never held as a JSON tree. A record counts only when all four members
// have their kind; with a repeated member name the last one counts, as it
// would in a JSON object.
class VerseCollector final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<AyetKaydi> take() { return std::move(m_verses); }

    bool null() override { return scalar(Value{}); }
    bool boolean(bool) override { return scalar(Value{}); }
    bool number_integer(number_integer_t value) override
    {
        return scalar(Value{AyetKaydi::Number{static_cast<long long>(value)}});
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        // A whole number beyond the range of long long cannot be held.
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<long long>::max()))
            return scalar(Value{});
        return scalar(Value{AyetKaydi::Number{static_cast<long long>(value)}});
    }
    bool number_float(number_float_t, const string_t&) override { return scalar(Value{}); }
    bool string(string_t& value) override
    {
        return scalar(Value{AyetKaydi::Number{QString::fromUtf8(value.data(),
                                                                qsizetype(value.size()))}});
    }
    bool binary(binary_t&) override { return scalar(Value{}); }

    bool start_object(std::size_t) override
    {
        if (m_depth == 0)
            return false; // the top level must be an array
        if (m_depth == 1) {
            m_fields = {};
        } else if (m_depth == 2) {
            markCurrentField(Value{});
        }
        ++m_depth;
        return true;
    }
    bool key(string_t& name) override
    {
        if (m_depth == 2)
            m_currentField = fieldIndex(name);
        return true;
    }
    bool end_object() override
    {
        --m_depth;
        if (m_depth == 1)
            finishRecord();
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (m_depth == 2)
            markCurrentField(Value{});
        ++m_depth;
        return true;
    }
    bool end_array() override
    {
        --m_depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception&) override
    {
        return false;
    }

private:
    enum Field { Kitap, Bolum, Ayet, Metin, FieldCount, OtherField = FieldCount };
    // A member's value when it has one of the accepted kinds.
    using Value = std::optional<AyetKaydi::Number>;

    static int fieldIndex(const std::string& name)
    {
        if (name == "kitap")
            return Kitap;
        if (name == "bolum")
            return Bolum;
        if (name == "ayet")
            return Ayet;
        if (name == "metin")
            return Metin;
        return OtherField;
    }

    bool scalar(Value value)
    {
        if (m_depth == 0)
            return false; // a lone scalar is not an array
        if (m_depth == 2)
            markCurrentField(std::move(value));
        return true;
    }

    void markCurrentField(Value value)
    {
        if (m_currentField < FieldCount)
            m_fields[std::size_t(m_currentField)] = std::move(value);
        m_currentField = OtherField;
    }

    void finishRecord()
    {
        const auto* kitap = textOf(Kitap);
        const auto* metin = textOf(Metin);
        if (!kitap || !metin || !m_fields[Bolum] || !m_fields[Ayet])
            return;
        m_verses.push_back({*kitap, *m_fields[Bolum], *m_fields[Ayet], *metin});
    }

    const QString* textOf(Field field) const
    {
        const auto& value = m_fields[std::size_t(field)];
        return value ? std::get_if<QString>(&*value) : nullptr;
    }

    std::vector<AyetKaydi> m_verses;
    std::array<Value, FieldCount> m_fields;
    int m_currentField = OtherField;
    int m_depth = 0;
};

} // namespace

QString reference_label(const AyetKaydi& verse)
{
    return verse.kitap + QLatin1Char(' ') + number_text(verse.bolum) + QLatin1Char(':')
           + number_text(verse.ayet);
}

std::vector<AyetKaydi> parse_verse_json(const QByteArray& json)
{
    // The parser would step over a byte-order mark without a word; the
    // verse file must not have one.
    // Nor a NUL byte: JSON has no place for one, and the parser would take
    // it as the end of the input.
    if (json.startsWith("\xEF\xBB\xBF") || json.contains('\0'))
        return {};
    VerseCollector collector;
    const auto* begin = reinterpret_cast<const std::uint8_t*>(json.constData());
    if (!nlohmann::json::sax_parse(begin, begin + json.size(), &collector))
        return {};
    return collector.take();
}

std::vector<AyetKaydi> load_verse_file(const QString& path)
{
    const auto bytes = read_regular_file(path);
    if (!bytes)
        return {};
    return parse_verse_json(*bytes);
}
