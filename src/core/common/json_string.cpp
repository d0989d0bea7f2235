#include "common/json_string.h"

#include "common/utf8.h"

#include <array>
#include <cstdio>

namespace {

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
    const auto* at = reinterpret_cast<const unsigned char*>(s.data()) + i;
    if (*at < 0x80) {
        ++i;
        return *at;
    }
    const auto* end = reinterpret_cast<const unsigned char*>(s.data()) + s.size();
    const int length = utf8_sequence_length(at, end);
    if (length == 0) {
        ++i;
        return 0xfffd;
    }
    i += std::size_t(length);
    return utf8_code_point(at, length);
}

} // namespace

// Only quote, backslash and the control characters need escapes, and none
// of them occurs inside a multi-byte sequence, so the text is copied in runs.
void append_json_string(QByteArray& out, QByteArrayView utf8, JsonControlEscapes escapes)
{
    const bool named = escapes == JsonControlEscapes::Named;
    out += '"';
    qsizetype run = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(utf8.data() + run, i - run);
        run = i + 1;
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (named && c == '\n') {
            out += "\\n";
        } else if (named && c == '\r') {
            out += "\\r";
        } else if (named && c == '\t') {
            out += "\\t";
        } else {
            static const char hex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            out.append(escape, 6);
        }
    }
    out.append(utf8.data() + run, utf8.size() - run);
    out += '"';
}

void append_json_string(QByteArray& out, const QString& text, JsonControlEscapes escapes)
{
    append_json_string(out, QByteArrayView(text.toUtf8()), escapes);
}

void append_ascii_json_string(std::string& out, const std::string& s)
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

