#include "library/plain_song_reader.h"

#include <QString>

#include <algorithm>
#include <deque>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Deeper nesting than this goes to the general reader, which copes with
// any depth; songs nest three levels.
constexpr int kMaxDepth = 64;
// Elements with more attributes than this go to the general reader, which
// checks them for repeated names.
constexpr int kMaxAttributes = 16;

// Equality of two short names, without the general comparison's set-up.
bool same(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.utf16(), a.utf16() + a.size(), b.utf16());
}

bool is_space(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool is_name_start(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool is_name_char(char16_t c)
{
    return is_name_start(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

// A code point that an XML 1.0 document may hold.
bool is_xml_char(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text of one matched element, gathered from the pieces that the
// document holds it in. A value held in one piece without carriage returns
// (the usual case) is copied once, at its exact size.
class Value final {
public:
    void add(QStringView piece)
    {
        if (m_pieces == 0 && !piece.contains(u'\r')) {
            m_first = piece;
            m_pieces = 1;
            return;
        }
        spill();
        const qsizetype old = m_text.size();
        m_text.resize(old + piece.size()); // the most the piece can take
        char16_t* const begin = reinterpret_cast<char16_t*>(m_text.data());
        char16_t* to = begin + old;
        const char16_t* from = piece.utf16();
        const char16_t* const end = from + piece.size();
        // Line ends: carriage return plus line feed, and a lone carriage
        // return, become one line feed.
        for (;;) {
            const char16_t* const carriageReturn = std::find(from, end, u'\r');
            to = std::copy(from, carriageReturn, to);
            if (carriageReturn == end)
                break;
            *to++ = u'\n';
            from = carriageReturn + 1;
            if (from != end && *from == u'\n')
                ++from;
        }
        m_text.truncate(to - begin);
    }

    // A character from a reference: taken as it is, a carriage return too.
    void add_char(char32_t c)
    {
        spill();
        if (c > 0xFFFF) {
            m_text += QChar(QChar::highSurrogate(c));
            m_text += QChar(QChar::lowSurrogate(c));
        } else {
            m_text += QChar(char16_t(c));
        }
    }

    QString take()
    {
        if (m_pieces == 1)
            return m_first.toString();
        m_text.squeeze();
        return std::move(m_text);
    }

private:
    void spill()
    {
        if (m_pieces == 1)
            m_text = m_first.toString();
        m_pieces = 2;
    }

    QStringView m_first;
    int m_pieces = 0;
    QString m_text;
};

// A few names, kept as bare pointers and sizes so that making room for
// them costs nothing: an array of views would be cleared first, for every
// tag.
template <int N> class Names final {
public:
    void set(int i, QStringView name)
    {
        m_data[i] = name.utf16();
        m_size[i] = name.size();
    }
    QStringView at(int i) const { return QStringView(m_data[i], m_size[i]); }

private:
    const char16_t* m_data[N];
    qsizetype m_size[N];
};

class PlainSongReader final {
public:
    explicit PlainSongReader(QStringView text)
        : m_text(text), m_data(text.utf16()), m_size(text.size())
    {
    }

    std::optional<IlahiKaydi> read()
    {
        if (!declaration() || !misc() || !at_char(u'<') || !element() || !misc() || m_at != m_size)
            return std::nullopt;
        IlahiKaydi song{m_title ? m_title->take() : untitled_song_title(),
                        m_lyrics ? m_lyrics->take() : QString(),
                        {},
                        std::move(m_numbers),
                        {},
                        m_copyright ? m_copyright->take() : QString(),
                        m_ccli ? m_ccli->take() : QString(),
                        m_title2 ? m_title2->take() : QString(),
                        m_lyrics2 ? m_lyrics2->take() : QString()};
        for (Value& author : m_authors)
            song.authors.append(author.take());
        bound_song_credits(song);
        return song;
    }

private:
    bool at_char(char16_t c) const { return m_at < m_size && m_data[m_at] == c; }

    template <std::size_t N> bool at_text(const char16_t (&text)[N]) const
    {
        constexpr qsizetype size = N - 1; // without the terminating zero
        return m_size - m_at >= size && std::equal(text, text + size, m_data + m_at);
    }

    void skip_spaces()
    {
        while (m_at < m_size && is_space(m_data[m_at]))
            ++m_at;
    }

    bool skip_required_spaces()
    {
        const qsizetype start = m_at;
        skip_spaces();
        return m_at > start;
    }

    // A name of ASCII letters, digits, '.', '-' and '_'; empty when there
    // is none. A colon or any other character ends it, and the caller then
    // finds the wrong character next.
    QStringView name()
    {
        const qsizetype start = m_at;
        if (m_at < m_size && is_name_start(m_data[m_at])) {
            ++m_at;
            while (m_at < m_size && is_name_char(m_data[m_at]))
                ++m_at;
        }
        return m_text.sliced(start, m_at - start);
    }

    // Checks the character at m_at and steps over it (two units for a
    // surrogate pair).
    bool step_char()
    {
        const char16_t c = m_data[m_at];
        if (QChar::isHighSurrogate(c)) {
            if (m_at + 1 >= m_size || !QChar::isLowSurrogate(m_data[m_at + 1]))
                return false;
            m_at += 2;
            return true;
        }
        if (QChar::isLowSurrogate(c) || !is_xml_char(c))
            return false;
        ++m_at;
        return true;
    }

    // Eq, then a quoted value of allowed characters without markup or
    // references; the value itself is not needed.
    bool quoted_value(QStringView* value = nullptr)
    {
        skip_spaces();
        if (!at_char(u'='))
            return false;
        ++m_at;
        skip_spaces();
        if (!at_char(u'"') && !at_char(u'\''))
            return false;
        const char16_t quote = m_data[m_at++];
        const qsizetype start = m_at;
        while (m_at < m_size && m_data[m_at] != quote) {
            if (m_data[m_at] == u'<' || m_data[m_at] == u'&' || !step_char())
                return false;
        }
        if (m_at >= m_size)
            return false;
        if (value)
            *value = m_text.sliced(start, m_at - start);
        ++m_at;
        return true;
    }

    // <?xml version="1.0" encoding="..." standalone="..."?>, the last two
    // optional, at the very start. Any other processing instruction is
    // left to the general reader.
    bool declaration()
    {
        if (!at_text(u"<?"))
            return true;
        if (!at_text(u"<?xml") || m_at + 5 >= m_size || !is_space(m_data[m_at + 5]))
            return false;
        m_at += 5;
        QStringView value;
        skip_spaces();
        if (name() != u"version" || !quoted_value(&value) || value != u"1.0")
            return false;
        bool spaced = skip_required_spaces();
        if (spaced && at_text(u"encoding")) {
            m_at += 8;
            if (!quoted_value(&value) || !is_encoding_name(value))
                return false;
            spaced = skip_required_spaces();
        }
        if (spaced && at_text(u"standalone")) {
            m_at += 10;
            if (!quoted_value(&value) || (value != u"yes" && value != u"no"))
                return false;
            skip_spaces();
        }
        if (!at_text(u"?>"))
            return false;
        m_at += 2;
        return true;
    }

    static bool is_encoding_name(QStringView name)
    {
        if (name.isEmpty() ||
            !((name[0] >= u'a' && name[0] <= u'z') || (name[0] >= u'A' && name[0] <= u'Z')))
            return false;
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                  (u >= u'0' && u <= u'9') || u == u'.' || u == u'_' || u == u'-'))
                return false;
        }
        return true;
    }

    // White space and comments, before and after the root element.
    bool misc()
    {
        for (;;) {
            skip_spaces();
            if (!at_text(u"<!--"))
                return true;
            if (!comment())
                return false;
        }
    }

    // <!-- ... --> at m_at; "--" may not stand inside.
    bool comment()
    {
        m_at += 4;
        while (m_at < m_size) {
            if (m_data[m_at] == u'-' && m_at + 1 < m_size && m_data[m_at + 1] == u'-') {
                if (m_at + 2 < m_size && m_data[m_at + 2] == u'>') {
                    m_at += 3;
                    return true;
                }
                return false;
            }
            if (!step_char())
                return false;
        }
        return false;
    }

    // <![CDATA[ ... ]]> at m_at; the content is character data.
    bool cdata(Value* value)
    {
        m_at += 9;
        const qsizetype start = m_at;
        while (m_at < m_size) {
            if (m_data[m_at] == u']' && at_text(u"]]>")) {
                if (value)
                    value->add(m_text.sliced(start, m_at - start));
                m_at += 3;
                return true;
            }
            if (!step_char())
                return false;
        }
        return false;
    }

    // A reference in content, at the '&'.
    bool reference(Value* value)
    {
        ++m_at;
        // Every reference this reader knows is shorter than this.
        constexpr qsizetype kLongest = 10;
        qsizetype end = m_at;
        while (end < m_size && end - m_at <= kLongest && m_data[end] != u';')
            ++end;
        if (end >= m_size || m_data[end] != u';')
            return false;
        const QStringView body = m_text.sliced(m_at, end - m_at);
        m_at = end + 1;
        char32_t c = 0;
        if (body == u"lt")
            c = u'<';
        else if (body == u"gt")
            c = u'>';
        else if (body == u"amp")
            c = u'&';
        else if (body == u"apos")
            c = u'\'';
        else if (body == u"quot")
            c = u'"';
        else if (!character_reference(body, &c))
            return false;
        if (value)
            value->add_char(c);
        return true;
    }

    static bool character_reference(QStringView body, char32_t* c)
    {
        if (body.size() < 2 || body[0] != u'#')
            return false;
        const bool hex = body[1] == u'x';
        const QStringView digits = body.sliced(hex ? 2 : 1);
        if (digits.isEmpty() || digits.size() > 7)
            return false;
        char32_t code = 0;
        for (const QChar digit : digits) {
            const char16_t d = digit.unicode();
            if (d >= u'0' && d <= u'9')
                code = code * (hex ? 16 : 10) + (d - u'0');
            else if (hex && d >= u'a' && d <= u'f')
                code = code * 16 + (d - u'a' + 10);
            else if (hex && d >= u'A' && d <= u'F')
                code = code * 16 + (d - u'A' + 10);
            else
                return false;
        }
        if (!is_xml_char(code))
            return false;
        *c = code;
        return true;
    }

    // Steps over units that need no look in character data: anything but
    // '<', '&', ']', the control characters other than tab, line feed and
    // carriage return, and U+D800 and above. Eight units at a time where it
    // can.
    void skip_plain_units()
    {
#ifdef __SSE2__
        // Unsigned comparisons of 16-bit units, done as signed ones on
        // units with their top bit flipped.
        const __m128i flip = _mm_set1_epi16(-0x8000);
        const __m128i belowSpace = _mm_set1_epi16(0x20 - 0x8000);
        const __m128i belowSurrogates = _mm_set1_epi16(0xD7FF - 0x8000);
        const __m128i less = _mm_set1_epi16(u'<');
        const __m128i amp = _mm_set1_epi16(u'&');
        const __m128i bracket = _mm_set1_epi16(u']');
        const __m128i tab = _mm_set1_epi16(u'\t');
        const __m128i lineFeed = _mm_set1_epi16(u'\n');
        const __m128i carriageReturn = _mm_set1_epi16(u'\r');
        while (m_size - m_at >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_data + m_at));
            const __m128i flipped = _mm_xor_si128(units, flip);
            const __m128i lineSpace = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi16(units, tab), _mm_cmpeq_epi16(units, lineFeed)),
                _mm_cmpeq_epi16(units, carriageReturn));
            const __m128i control =
                _mm_andnot_si128(lineSpace, _mm_cmplt_epi16(flipped, belowSpace));
            const __m128i special =
                _mm_or_si128(_mm_or_si128(control, _mm_cmpgt_epi16(flipped, belowSurrogates)),
                             _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, less),
                                                       _mm_cmpeq_epi16(units, amp)),
                                          _mm_cmpeq_epi16(units, bracket)));
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
            if (mask != 0) {
                m_at += __builtin_ctz(mask) / 2;
                return;
            }
            m_at += 8;
        }
#endif
        while (m_at < m_size) {
            const char16_t c = m_data[m_at];
            if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c >= 0xD800 || c == u'<' ||
                c == u'&' || c == u']')
                return;
            ++m_at;
        }
    }

    // Character data up to the next '<' or '&'; "]]>" may not stand in it.
    bool char_data(Value* value)
    {
        const qsizetype start = m_at;
        for (;;) {
            skip_plain_units();
            if (m_at >= m_size)
                break;
            const char16_t c = m_data[m_at];
            if (c == u'<' || c == u'&')
                break;
            if (c == u'\n' || c == u'\t' || c == u'\r') {
                ++m_at;
            } else if (c == u']') {
                if (at_text(u"]]>"))
                    return false;
                ++m_at;
            } else if (!step_char()) {
                return false;
            }
        }
        if (value && m_at > start)
            value->add(m_text.sliced(start, m_at - start));
        return true;
    }

    // The attributes of a `songbook` element that make a hymn number.
    struct SongbookAttributes {
        QStringView name;
        QStringView entry;
    };

    // A start tag at m_at (on the '<'): its name, its attributes checked.
    // Sets empty when the tag closes itself. With songbook, the values of
    // its name and entry attributes are set there.
    bool start_tag(QStringView* tagName, bool* empty, SongbookAttributes* songbook = nullptr)
    {
        ++m_at;
        *tagName = name();
        if (tagName->isEmpty())
            return false;
        Names<kMaxAttributes> attributes;
        int count = 0;
        for (;;) {
            const bool spaced = skip_required_spaces();
            if (at_text(u"/>")) {
                m_at += 2;
                *empty = true;
                return true;
            }
            if (at_char(u'>')) {
                ++m_at;
                *empty = false;
                return true;
            }
            if (!spaced || count == kMaxAttributes)
                return false;
            const QStringView attribute = name();
            QStringView value;
            // Namespace declarations change what the names mean: the
            // general reader handles them.
            if (attribute.isEmpty() || attribute.startsWith(u"xmlns") || !quoted_value(&value))
                return false;
            if (songbook && same(attribute, u"name"))
                songbook->name = value;
            else if (songbook && same(attribute, u"entry"))
                songbook->entry = value;
            for (int i = 0; i < count; ++i) {
                if (same(attributes.at(i), attribute))
                    return false;
            }
            attributes.set(count++, attribute);
        }
    }

    // The root element, at its '<'. Walks the whole element; the first
    // `title` and `lyrics` among the root's children give their text up to
    // their own first child.
    bool element()
    {
        Names<kMaxDepth> open;
        int depth = 0;
        Value* capture = nullptr; // the value being gathered, if any
        int captureDepth = 0;

        for (;;) {
            // At a '<' that starts a tag, a comment or a section; before
            // the root only its start tag.
            if (depth == 0 && (at_text(u"</") || at_text(u"<!") || at_text(u"<?")))
                return false;
            if (at_text(u"</")) {
                m_at += 2;
                if (!same(name(), open.at(depth - 1)))
                    return false;
                skip_spaces();
                if (!at_char(u'>'))
                    return false;
                ++m_at;
                if (capture && depth == captureDepth)
                    capture = nullptr;
                if (--depth == 0)
                    return true;
            } else if (at_text(u"<!--")) {
                if (!comment())
                    return false;
            } else if (at_text(u"<![CDATA[")) {
                if (depth == 0 || !cdata(capture))
                    return false;
            } else if (at_text(u"<!") || at_text(u"<?")) {
                return false;
            } else {
                QStringView tagName;
                bool empty = false;
                SongbookAttributes songbook;
                if (depth == kMaxDepth ||
                    !start_tag(&tagName, &empty, depth == 1 ? &songbook : nullptr))
                    return false;
                if (depth == 1 && same(tagName, u"songbook"))
                    add_hymn_number(m_numbers, songbook.name, songbook.entry);
                capture = nullptr; // a child ends the gathering
                if (depth == 1)
                    capture = match_child(tagName, empty);
                if (capture)
                    captureDepth = depth + 1;
                if (!empty)
                    open.set(depth++, tagName);
                if (depth == 0)
                    return true; // an empty root
            }
            // Content up to the next tag.
            for (;;) {
                if (!char_data(capture))
                    return false;
                if (m_at >= m_size)
                    return false;
                if (m_data[m_at] == u'<')
                    break;
                if (!reference(capture))
                    return false;
            }
        }
    }

    // The value a child of the root with this name gives, when it is the
    // first `title`, `lyrics`, `title_2`, `lyrics_2`, `copyright` or `ccli`,
    // or one of the first kMaxSongAuthors `author`s; nothing for any other
    // child.
    Value* match_child(QStringView tagName, bool empty)
    {
        Value* value = nullptr;
        if (!m_title && same(tagName, u"title"))
            value = &m_title.emplace();
        else if (!m_lyrics && same(tagName, u"lyrics"))
            value = &m_lyrics.emplace();
        else if (m_authors.size() < std::size_t(kMaxSongAuthors) && same(tagName, u"author"))
            value = &m_authors.emplace_back();
        else if (!m_copyright && same(tagName, u"copyright"))
            value = &m_copyright.emplace();
        else if (!m_ccli && same(tagName, u"ccli"))
            value = &m_ccli.emplace();
        else if (!m_title2 && same(tagName, u"title_2"))
            value = &m_title2.emplace();
        else if (!m_lyrics2 && same(tagName, u"lyrics_2"))
            value = &m_lyrics2.emplace();
        return empty ? nullptr : value;
    }

    QStringView m_text;
    const char16_t* m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
    std::optional<Value> m_title;
    std::optional<Value> m_lyrics;
    std::optional<Value> m_title2;
    std::optional<Value> m_lyrics2;
    std::vector<HymnNumber> m_numbers;
    // A deque, so that the value being gathered stays where it is while
    // later authors are added.
    std::deque<Value> m_authors;
    std::optional<Value> m_copyright;
    std::optional<Value> m_ccli;
};

} // namespace

std::optional<IlahiKaydi> read_plain_song(QStringView document)
{
    return PlainSongReader(document).read();
}
