#include "library/search_fold.h"

#include "library/search_text.h"
#include "library/table_utf8.h"

#include <QList>

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <array>

namespace {

// The table covers the Latin, Greek and Cyrillic letters and their marks
// (below U+0530) and general punctuation (the quotes, dashes and ellipsis of
// typeset text).
constexpr char16_t kLettersEnd = 0x530;
constexpr char16_t kPunctuationStart = 0x2000;
constexpr char16_t kPunctuationEnd = 0x2070;

constexpr char32_t kDotlessI = 0x0131;

// An entry's size for a character that is folded only as part of its text.
constexpr unsigned char kNotInTable = 0xFF;

struct FoldEntry {
    TableChar folded;
    bool followsLowering;
};

QString decomposed(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status))
        return text.toString();
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto sourceLength = static_cast<int32_t>(text.size());
    // A canonical decomposition is at most four times as long (U+1F82 and
    // the like take four units); the second call covers any longer one.
    QString result(text.size() * 4, Qt::Uninitialized);
    int32_t length =
        unorm2_normalize(nfd, source, sourceLength, reinterpret_cast<UChar*>(result.data()),
                         static_cast<int32_t>(result.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        result.resize(length);
        length = unorm2_normalize(nfd, source, sourceLength,
                                  reinterpret_cast<UChar*>(result.data()), length, &status);
    }
    if (U_FAILURE(status))
        return text.toString();
    result.truncate(length);
    return result;
}

// Whether the text's canonical decomposition holds a combining character
// that is not removed as a non-spacing mark: canonical ordering may move
// such a character past another, so that the text does not fold as its
// characters do one by one.
bool keeps_combining_character(QStringView text)
{
    const QString parts = decomposed(text);
    for (const char32_t c : QStringView(parts).toUcs4()) {
        if (u_getCombiningClass(UChar32(c)) != 0 && u_charType(UChar32(c)) != U_NON_SPACING_MARK)
            return true;
    }
    return false;
}

FoldEntry fold_entry(char16_t c)
{
    FoldEntry entry{};
    const QStringView character(&c, 1);
    const QByteArray folded = search_fold(character).toUtf8();
    // The capital sigma lower-cases by what follows it.
    if (c == 0x03A3 || keeps_combining_character(character) ||
        std::size_t(folded.size()) > sizeof(TableChar::bytes)) {
        entry.folded.size = kNotInTable;
        return entry;
    }
    entry.folded.size = static_cast<unsigned char>(folded.size());
    std::copy(folded.begin(), folded.end(), entry.folded.bytes);

    // Folding the lower case, character by character, must give the same.
    const QString lowered = search_lower(character);
    QString foldedLowered;
    bool joinable = !keeps_combining_character(lowered);
    for (const char32_t l : QStringView(lowered).toUcs4()) {
        const QString one = QString::fromUcs4(&l, 1);
        joinable = joinable && l != 0x03A3;
        foldedLowered += search_fold(one);
    }
    entry.followsLowering = joinable && foldedLowered.toUtf8() == folded;
    return entry;
}

class FoldTable final {
public:
    FoldTable()
    {
        for (char16_t c = 0; c < kLettersEnd; ++c)
            add(m_letters[c], c);
        for (char16_t c = kPunctuationStart; c < kPunctuationEnd; ++c)
            add(m_punctuation[c - kPunctuationStart], c);
    }

    const FoldEntry* entry(char16_t unit) const
    {
        const FoldEntry* found = nullptr;
        if (unit < kLettersEnd)
            found = &m_letters[unit];
        else if (unit >= kPunctuationStart && unit < kPunctuationEnd)
            found = &m_punctuation[unit - kPunctuationStart];
        return found && found->folded.size != kNotInTable ? found : nullptr;
    }

    std::size_t longest() const { return m_longest; }

private:
    void add(FoldEntry& entry, char16_t c)
    {
        entry = fold_entry(c);
        if (entry.folded.size != kNotInTable)
            m_longest = std::max<std::size_t>(m_longest, entry.folded.size);
    }

    std::array<FoldEntry, kLettersEnd> m_letters{};
    std::array<FoldEntry, kPunctuationEnd - kPunctuationStart> m_punctuation{};
    std::size_t m_longest = 1;
};

const FoldTable& fold_table()
{
    static const FoldTable table;
    return table;
}

} // namespace

QString search_fold(QStringView text)
{
    if (text.isEmpty())
        return {};
    const QString parts = decomposed(text);
    QString unmarked;
    unmarked.reserve(parts.size());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool pair =
            parts[i].isHighSurrogate() && i + 1 < parts.size() && parts[i + 1].isLowSurrogate();
        const char32_t c =
            pair ? QChar::surrogateToUcs4(parts[i], parts[i + 1]) : char32_t(parts[i].unicode());
        if (u_charType(UChar32(c)) != U_NON_SPACING_MARK) {
            unmarked += parts[i];
            if (pair)
                unmarked += parts[i + 1];
        }
        if (pair)
            ++i;
    }
    QString folded = search_lower(unmarked);
    folded.replace(QChar(kDotlessI), QLatin1Char('i'));
    return folded;
}

bool append_search_fold_utf8(QStringView text, std::string& out)
{
    const FoldTable& table = fold_table();
    bool follows = true;
    const bool byTable = append_by_table(
        text, out, table.longest(),
        [&table, &follows](char16_t unit) {
            const FoldEntry* entry = table.entry(unit);
            if (!entry)
                return static_cast<const TableChar*>(nullptr);
            follows = follows && entry->followsLowering;
            return &entry->folded;
        },
        [](QStringView whole) { return search_fold(whole).toStdString(); });
    return byTable && follows;
}

bool folds_by_table(QStringView text)
{
    const FoldTable& table = fold_table();
    return std::all_of(text.begin(), text.end(), [&table](QChar c) {
        return c.unicode() < 0x80 || table.entry(c.unicode());
    });
}

bool fold_follows_lowering(QStringView text)
{
    const FoldTable& table = fold_table();
    return std::all_of(text.begin(), text.end(), [&table](QChar c) {
        if (c.unicode() < 0x80)
            return true;
        const FoldEntry* entry = table.entry(c.unicode());
        return entry && entry->followsLowering;
    });
}
