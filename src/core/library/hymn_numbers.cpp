/*
 * Turns hymn numbers, typed or stored in song records, into positions in the song list.
 * hymn_number_of() parses both sides, so the keys HymnNumberIndex stores and the query its find()
 * gets agree on what a number is. main_hymnal() picks one hymnal to look in, and numbers_first()
 * puts number hits ahead of text hits. Positions refer to the vector the index was built from, so
 * a changed song list needs a new index.
 */
#include "library/hymn_numbers.h"

#include <algorithm>
#include <utility>

std::optional<int> hymn_number_of(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 16)
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Testing inside the loop keeps value from overflowing: it is at most 99999 before a step,
        // so at most 999999 after it. Leading zeros leave it at 0 and pass.
        if (value > kMaxHymnNumber)
            return std::nullopt;
    }
    if (value < 1)
        return std::nullopt;
    return value;
}

QStringList hymnals_of(const std::vector<IlahiKaydi>& songs)
{
    QStringList names;
    for (const IlahiKaydi& song : songs)
        for (const HymnNumber& number : song.hymnNumbers)
            names << number.hymnal;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return code_point_less(a, b); });
    // std::unique drops only neighbours that are equal, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<QString> main_hymnal(const std::vector<IlahiKaydi>& songs,
                                   const std::optional<QString>& chosen)
{
    // Songs per hymnal; a song with two numbers in one hymnal counts once.
    QHash<QString, int> counts;
    for (const IlahiKaydi& song : songs) {
        QStringList seen;
        for (const HymnNumber& number : song.hymnNumbers) {
            if (seen.contains(number.hymnal))
                continue;
            seen << number.hymnal;
            ++counts[number.hymnal];
        }
    }
    if (counts.isEmpty())
        return std::nullopt;
    // A chosen hymnal in which no song has a number falls through to the count below.
    if (chosen && counts.contains(*chosen))
        return chosen;
    std::optional<QString> best;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // QHash gives its entries in no fixed order, so the tie rule is what makes the result
        // repeatable. best is set before it is read here, since the first count is at least 1 and
        // beats bestCount 0.
        if (it.value() > bestCount ||
            (it.value() == bestCount && code_point_less(it.key(), *best))) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

QString hymn_number_in(const IlahiKaydi& song, const QString& hymnal)
{
    for (const HymnNumber& number : song.hymnNumbers)
        if (number.hymnal == hymnal)
            return number.number;
    return {};
}

HymnNumberIndex::HymnNumberIndex(const std::vector<IlahiKaydi>& songs,
                                 std::optional<QString> hymnal)
    : m_hymnal(std::move(hymnal))
{
    if (!m_hymnal)
        return;
    for (std::size_t i = 0; i < songs.size(); ++i) {
        for (const HymnNumber& number : songs[i].hymnNumbers) {
            if (number.hymnal != *m_hymnal)
                continue;
            // A song listed under one number twice is listed once.
            if (const std::optional<int> value = hymn_number_of(number.number)) {
                std::vector<std::size_t>& found = m_songs[*value];
                // i only grows, so a repeat of this song can only be the last entry: numbers "12"
                // and "012" in one song both give 12, and the second is dropped.
                if (found.empty() || found.back() != i)
                    found.push_back(i);
            }
        }
    }
}

std::vector<std::size_t> HymnNumberIndex::find(QStringView query) const
{
    const std::optional<int> value = hymn_number_of(query);
    if (!value)
        return {};
    return m_songs.value(*value);
}

std::optional<NumberedTitle> numbered_title(QStringView line)
{
    const QStringView text = line.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9')
        ++digits;
    // The size test comes before the two reads it guards: "317." has 3 digits and size 4, and 3 +
    // 2 > 4 ends it.
    if (digits == 0 || digits + 2 > text.size() || text[digits] != u'.' ||
        !text[digits + 1].isSpace())
        return std::nullopt;
    if (!hymn_number_of(text.first(digits)))
        return std::nullopt;
    const QString title = text.sliced(digits + 1).toString().simplified();
    if (title.isEmpty())
        return std::nullopt;
    return NumberedTitle{text.first(digits).toString(), title};
}

std::vector<std::size_t> numbers_first(const std::vector<std::size_t>& numberHits,
                                       const std::vector<std::size_t>& searchHits,
                                       std::size_t limit)
{
    std::vector<std::size_t> results;
    for (const std::size_t i : numberHits) {
        if (results.size() == limit)
            return results;
        results.push_back(i);
    }
    for (const std::size_t i : searchHits) {
        if (results.size() == limit)
            break;
        // Only songs already listed by number are skipped; repeats within either list are kept as
        // they come.
        if (std::find(numberHits.begin(), numberHits.end(), i) == numberHits.end())
            results.push_back(i);
    }
    return results;
}
