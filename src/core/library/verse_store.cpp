#include "library/verse_store.h"

#include "common/regular_file.h"
#include "common/utf8.h"

#include <array>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <locale.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

QString number_text(const AyetKaydi::Number& number)
{
    if (const auto* text = std::get_if<QString>(&number))
        return *text;
    return QString::number(std::get<long long>(number));
}

namespace {

constexpr int kMaxRecordNumberDigits = 9;

std::optional<int> digits_number(QStringView text)
{
    if (text.isEmpty() || text.size() > kMaxRecordNumberDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value > 0 ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<int> record_number(const AyetKaydi::Number& number)
{
    if (const auto* value = std::get_if<long long>(&number)) {
        if (*value < 1 || *value > INT_MAX)
            return std::nullopt;
        return int(*value);
    }
    return digits_number(std::get<QString>(number));
}

std::optional<std::pair<int, int>> record_verse_range(const AyetKaydi::Number& number)
{
    if (const auto single = record_number(number))
        return std::make_pair(*single, *single);
    const auto* text = std::get_if<QString>(&number);
    if (!text)
        return std::nullopt;
    qsizetype dash = text->indexOf(QLatin1Char('-'));
    if (dash < 0)
        dash = text->indexOf(QChar(0x2013));
    if (dash < 0)
        return std::nullopt;
    const auto first = digits_number(QStringView(*text).left(dash));
    const auto last = digits_number(QStringView(*text).mid(dash + 1));
    if (!first || !last || *last < *first)
        return std::nullopt;
    return std::make_pair(*first, *last);
}

namespace {

// Reads the verse file in one pass over its bytes, building the records as
// it goes; the file is never held as a JSON tree. The grammar is JSON's
// (RFC 8259) in full, strings checked to be well-formed UTF-8, and any
// fault anywhere fails the whole file. A record counts only when it is an
// object directly in the top-level array whose four members have their
// kind; with a repeated member name the last one counts, as it would in a
// JSON object. Nesting is followed on a stack of its own, so any depth is
// read without recursion.
class VerseFileParser final {
public:
    VerseFileParser(const char* begin, const char* end)
        : m_at(reinterpret_cast<const unsigned char*>(begin)),
          m_end(reinterpret_cast<const unsigned char*>(end))
    {
    }

    std::optional<std::vector<AyetKaydi>> parse()
    {
        skip_spaces();
        if (!at('['))
            return std::nullopt; // the top level must be an array
        ++m_at;
        m_open.push_back('[');
        if (!containers())
            return std::nullopt;
        skip_spaces();
        if (m_at != m_end)
            return std::nullopt;
        return std::move(m_verses);
    }

private:
    enum Field { Kitap, Bolum, Ayet, Metin, FieldCount, OtherField = FieldCount };
    // A member's value when it has one of the accepted kinds.
    using Value = std::optional<AyetKaydi::Number>;

    bool at(char c) const { return m_at < m_end && *m_at == c; }

    void skip_spaces()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool in_record() const { return m_open.size() == 2 && m_open[1] == '{'; }

    // The containers from just inside the top-level array to its end.
    bool containers()
    {
        bool first = true;
        for (;;) {
            skip_spaces();
            const char kind = m_open.back();
            const char close = kind == '[' ? ']' : '}';
            if (at(close) && first) {
                if (!close_container())
                    return false;
            } else {
                Field field = OtherField;
                if (kind == '{' && !member_name(&field))
                    return false;
                skip_spaces();
                bool opened = false;
                if (!value(field, &opened))
                    return false;
                if (opened) {
                    first = true;
                    continue;
                }
            }
            // After a value or a closed container: a comma or the end of
            // the enclosing one.
            for (;;) {
                if (m_open.empty())
                    return true;
                skip_spaces();
                if (at(',')) {
                    ++m_at;
                    first = false;
                    break;
                }
                if (!at(m_open.back() == '[' ? ']' : '}') || !close_container())
                    return false;
            }
        }
    }

    bool close_container()
    {
        ++m_at;
        if (in_record())
            finish_record();
        m_open.pop_back();
        return true;
    }

    // "name" : at m_at; which field it names, when it is a record's member.
    bool member_name(Field* field)
    {
        if (!at('"'))
            return false;
        const bool wanted = in_record();
        std::string_view name;
        if (!string(wanted ? &name : nullptr))
            return false;
        skip_spaces();
        if (!at(':'))
            return false;
        ++m_at;
        if (wanted)
            *field = field_named(name);
        return true;
    }

    static Field field_named(std::string_view name)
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

    // One value at m_at. A container is only opened (opened = true); its
    // content follows in the loop of containers().
    bool value(Field field, bool* opened)
    {
        if (m_at >= m_end)
            return false;
        const bool keep = in_record() && field != OtherField;
        switch (*m_at) {
        case '[':
        case '{':
            if (keep)
                m_fields[field] = Value{};
            if (*m_at == '{' && m_open.size() == 1)
                m_fields = {}; // a record begins
            m_open.push_back(char(*m_at++));
            *opened = true;
            return true;
        case '"': {
            std::string_view text;
            if (!string(keep ? &text : nullptr))
                return false;
            if (keep)
                m_fields[field] = Value{AyetKaydi::Number{text_value(field, text)}};
            return true;
        }
        case 't':
            return literal("true", field, keep);
        case 'f':
            return literal("false", field, keep);
        case 'n':
            return literal("null", field, keep);
        default: {
            Value number;
            if (!this->number(&number))
                return false;
            if (keep)
                m_fields[field] = std::move(number);
            return true;
        }
        }
    }

    bool literal(std::string_view word, Field field, bool keep)
    {
        if (std::size_t(m_end - m_at) < word.size() ||
            std::memcmp(m_at, word.data(), word.size()) != 0)
            return false;
        m_at += word.size();
        if (keep)
            m_fields[field] = Value{};
        return true;
    }

    // A book name repeats from verse to verse: the text is shared.
    QString text_value(Field field, std::string_view utf8)
    {
        if (field != Kitap)
            return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        if (utf8 != m_lastBookUtf8) {
            m_lastBookUtf8 = utf8;
            m_lastBook = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        }
        return m_lastBook;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; only a whole number
    // within the range of long long has a kind a record accepts. A whole
    // number is one without fraction and exponent that fits 64 bits (signed
    // when negative); any other number is a floating-point one, and one too
    // large for a double fails the whole file, as JSON readers have it.
    bool number(Value* value)
    {
        const unsigned char* const start = m_at;
        const bool negative = at('-');
        if (negative)
            ++m_at;
        if (m_at >= m_end || *m_at < '0' || *m_at > '9')
            return false;
        unsigned long long magnitude = 0;
        bool fits = true; // in 64 bits, unsigned
        if (*m_at == '0') {
            ++m_at;
        } else {
            while (m_at < m_end && *m_at >= '0' && *m_at <= '9') {
                const unsigned digit = *m_at++ - '0';
                if (magnitude > (~0ull - digit) / 10)
                    fits = false;
                else if (fits)
                    magnitude = magnitude * 10 + digit;
            }
        }
        bool whole = true;
        if (at('.')) {
            ++m_at;
            if (!digits())
                return false;
            whole = false;
        }
        if (at('e') || at('E')) {
            ++m_at;
            if (at('+') || at('-'))
                ++m_at;
            if (!digits())
                return false;
            whole = false;
        }
        constexpr unsigned long long kSmallest = 1ull << 63; // magnitude of the smallest long long
        if (whole && fits && (!negative || magnitude <= kSmallest)) {
            if (negative)
                *value = AyetKaydi::Number{static_cast<long long>(0ull - magnitude)};
            else if (magnitude < kSmallest)
                *value = AyetKaydi::Number{static_cast<long long>(magnitude)};
            return true;
        }
        return finite_number(start, m_at);
    }

    // True when the number [begin, end) is a finite double.
    static bool finite_number(const unsigned char* begin, const unsigned char* end)
    {
        // Read in the C locale, whatever the program's is.
        static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        const std::string text(reinterpret_cast<const char*>(begin), std::size_t(end - begin));
        return std::isfinite(::strtod_l(text.c_str(), nullptr, cLocale));
    }

    bool digits()
    {
        const unsigned char* start = m_at;
        while (m_at < m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        return m_at > start;
    }

    // A string at its opening quote. Its text as UTF-8, if asked for: a
    // view of the file's own bytes when it holds no escape, else of the
    // text with its escapes resolved, valid until the next string.
    bool string(std::string_view* text)
    {
        ++m_at;
        const unsigned char* const start = m_at;
        const unsigned char* run = m_at; // bytes not yet copied to m_unescaped
        bool escaped = false;
        for (;;) {
            skip_plain_bytes();
            if (m_at >= m_end)
                return false;
            const unsigned char c = *m_at;
            if (c == '"')
                break;
            if (c < 0x20)
                return false; // a raw control character
            if (c < 0x80) {
                ++m_at;
                if (c != '\\')
                    continue;
                std::string* out = text ? &m_unescaped : nullptr;
                if (out && !escaped)
                    out->clear();
                escaped = true;
                if (out)
                    out->append(reinterpret_cast<const char*>(run), std::size_t(m_at - 1 - run));
                if (!escape(out))
                    return false;
                run = m_at;
            } else if (!utf8_sequence()) {
                return false;
            }
        }
        if (text && escaped) {
            m_unescaped.append(reinterpret_cast<const char*>(run), std::size_t(m_at - run));
            *text = m_unescaped;
        } else if (text) {
            *text =
                std::string_view(reinterpret_cast<const char*>(start), std::size_t(m_at - start));
        }
        ++m_at;
        return true;
    }

    // Steps over printable ASCII other than the quote and the backslash,
    // sixteen bytes at a time where it can: most of a verse text.
    void skip_plain_bytes()
    {
#ifdef __SSE2__
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        // Signed, so bytes from 0x80 up count as below the space too.
        const __m128i space = _mm_set1_epi8(0x20);
        while (m_end - m_at >= 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_at));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                _mm_cmplt_epi8(block, space));
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
            if (mask != 0) {
                m_at += __builtin_ctz(mask);
                return;
            }
            m_at += 16;
        }
#endif
        while (m_at < m_end && *m_at >= 0x20 && *m_at < 0x80 && *m_at != '"' && *m_at != '\\')
            ++m_at;
    }

    // The rest of an escape, after the backslash.
    bool escape(std::string* out)
    {
        if (m_at >= m_end)
            return false;
        const unsigned char c = *m_at++;
        char plain = 0;
        switch (c) {
        case '"':
            plain = '"';
            break;
        case '\\':
            plain = '\\';
            break;
        case '/':
            plain = '/';
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u': {
            char32_t code = 0;
            if (!hex4(&code))
                return false;
            if (code >= 0xDC00 && code <= 0xDFFF)
                return false; // a low surrogate without its high one
            if (code >= 0xD800 && code <= 0xDBFF) {
                char32_t low = 0;
                if (std::size_t(m_end - m_at) < 2 || m_at[0] != '\\' || m_at[1] != 'u')
                    return false;
                m_at += 2;
                if (!hex4(&low) || low < 0xDC00 || low > 0xDFFF)
                    return false;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            if (out)
                append_utf8(*out, code);
            return true;
        }
        default:
            return false;
        }
        if (out)
            *out += plain;
        return true;
    }

    bool hex4(char32_t* code)
    {
        if (m_end - m_at < 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            const unsigned char c = *m_at++;
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            *code = *code * 16 + digit;
        }
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes at m_at.
    bool utf8_sequence()
    {
        const int length = utf8_sequence_length(m_at, m_end);
        m_at += length;
        return length != 0;
    }

    void finish_record()
    {
        const auto* kitap = text_of(Kitap);
        const auto* metin = text_of(Metin);
        if (!kitap || !metin || !m_fields[Bolum] || !m_fields[Ayet])
            return;
        m_verses.push_back({std::move(*kitap), std::move(*m_fields[Bolum]),
                            std::move(*m_fields[Ayet]), std::move(*metin)});
    }

    QString* text_of(Field field)
    {
        auto& value = m_fields[std::size_t(field)];
        return value ? std::get_if<QString>(&*value) : nullptr;
    }

    const unsigned char* m_at;
    const unsigned char* const m_end;
    std::string m_open; // '[' or '{' for each container we are in
    std::vector<AyetKaydi> m_verses;
    std::array<Value, FieldCount> m_fields;
    std::string m_unescaped; // the last string that held escapes, resolved
    std::string m_lastBookUtf8;
    QString m_lastBook;
};

} // namespace

QString reference_label(const AyetKaydi& verse)
{
    return verse.kitap + QLatin1Char(' ') + number_text(verse.bolum) + QLatin1Char(':') +
           number_text(verse.ayet);
}

std::vector<AyetKaydi> parse_verse_json(const QByteArray& json)
{
    // The parser would step over a byte-order mark without a word; the
    // verse file must not have one.
    // Nor a NUL byte: JSON has no place for one, and the parser would take
    // it as the end of the input.
    if (json.startsWith("\xEF\xBB\xBF") || json.contains('\0'))
        return {};
    VerseFileParser parser(json.constData(), json.constData() + json.size());
    return parser.parse().value_or(std::vector<AyetKaydi>{});
}

std::vector<AyetKaydi> load_verse_file(const QString& path)
{
    const auto bytes = read_regular_file(path);
    if (!bytes)
        return {};
    return parse_verse_json(*bytes);
}
