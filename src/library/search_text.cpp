#include "library/search_text.h"

#include <unicode/ustring.h>

#include <algorithm>

namespace {

bool is_ascii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

QString search_lower(QStringView text)
{
    if (text.isEmpty())
        return {};
    // The root locale (""), not the default one: a Turkish system locale
    // must not bring in the Turkish dotless-i rules.
    static constexpr char kRootLocale[] = "";
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto sourceLength = static_cast<int32_t>(text.size());
    QString lowered(text.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_strToLower(reinterpret_cast<UChar*>(lowered.data()),
                                  static_cast<int32_t>(lowered.size()), source, sourceLength,
                                  kRootLocale, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // Full mappings may lengthen the text (İ takes two units).
        lowered.resize(length);
        status = U_ZERO_ERROR;
        length = u_strToLower(reinterpret_cast<UChar*>(lowered.data()), length, source,
                              sourceLength, kRootLocale, &status);
    }
    if (U_FAILURE(status))
        return text.toString();
    lowered.truncate(length);
    return lowered;
}

std::string search_lower_utf8(QStringView text)
{
    if (is_ascii(text)) {
        // The default mapping of ASCII is A-Z to a-z and nothing else;
        // this path only saves time on the many plain-ASCII texts.
        std::string lowered(std::size_t(text.size()), '\0');
        std::transform(text.begin(), text.end(), lowered.begin(), [](QChar c) {
            const char16_t unit = c.unicode();
            return static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit);
        });
        return lowered;
    }
    return search_lower(text).toStdString();
}

qsizetype code_point_count(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}
