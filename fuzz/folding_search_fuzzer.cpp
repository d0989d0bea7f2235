// The song and verse searches on any records and any query, against both
// rules written out plainly: the lower-cased query contained in a
// lower-cased field, and the folded query in a folded field. The result
// must keep every record the lower-cased rule finds, in the same relative
// order (its first `limit` when it finds that many), and fill the room left
// with the first records only the folded rule finds, all in store order.
//
// The input is text (see fuzz_text): its first line the query, every
// further line one record, "title<TAB>lyrics" for a song and, for the verse
// made of the same line, "book<TAB>text<TAB>verse number".
#include "fuzz_support.h"
#include "library/search_fold.h"
#include "library/search_text.h"
#include "library/song_index.h"
#include "library/verse_index.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using Found = std::vector<std::size_t>;

struct Rules {
    QString lowered;
    QString folded; // empty when the folded rule is not asked
};

bool holds(const QStringList& fields, const QString& query, QString (*convert)(QStringView))
{
    return std::any_of(fields.begin(), fields.end(),
                       [&](const QString& field) { return convert(field).contains(query); });
}

// What the search must give, from the fields of each record.
Found expected(const std::vector<QStringList>& records, const Rules& rules, std::size_t limit)
{
    Found plain;
    Found foldedOnly;
    const bool plainAsked = rules.lowered.isValidUtf16();
    const bool foldedAsked = !rules.folded.isEmpty() && rules.folded.isValidUtf16();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (plainAsked && holds(records[i], rules.lowered, search_lower))
            plain.push_back(i);
        else if (foldedAsked && holds(records[i], rules.folded, search_fold))
            foldedOnly.push_back(i);
    }
    if (plain.size() >= limit) {
        plain.resize(limit);
        return plain;
    }
    foldedOnly.resize(std::min(foldedOnly.size(), limit - plain.size()));
    Found all;
    std::merge(plain.begin(), plain.end(), foldedOnly.begin(), foldedOnly.end(),
               std::back_inserter(all));
    return all;
}

// Every record the plain rule alone finds is in found, in the same order.
bool keeps_plain_result(const Found& found, const std::vector<QStringList>& records,
                        const QString& lowered, std::size_t limit)
{
    Found plain;
    for (std::size_t i = 0; i < records.size() && plain.size() < limit; ++i) {
        if (lowered.isValidUtf16() && holds(records[i], lowered, search_lower))
            plain.push_back(i);
    }
    Found kept;
    std::copy_if(found.begin(), found.end(), std::back_inserter(kept), [&](std::size_t i) {
        return std::find(plain.begin(), plain.end(), i) != plain.end();
    });
    return kept == plain;
}

QString show(const Found& found)
{
    QStringList numbers;
    for (const std::size_t i : found)
        numbers << QString::number(i);
    return numbers.join(QLatin1Char(' '));
}

void check(const Found& found, const std::vector<QStringList>& records, const Rules& rules,
           std::size_t limit, const QString& query)
{
    const Found wanted = expected(records, rules, limit);
    FUZZ_CHECK(found == wanted, fuzz_show(query) + QStringLiteral(": ") + show(found) +
                                    QStringLiteral(" instead of ") + show(wanted));
    FUZZ_CHECK(keeps_plain_result(found, records, rules.lowered, limit), fuzz_show(query));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringList lines = fuzz_text(data, size).split(QLatin1Char('\n'));
    const QString query = lines.takeFirst();

    // The stores hold valid text: a lone surrogate in a record is replaced.
    std::vector<IlahiKaydi> songs;
    std::vector<AyetKaydi> verses;
    std::vector<QStringList> songFields;
    std::vector<QStringList> verseFields;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList parts = QString::fromUtf8(lines[i].toUtf8()).split(QLatin1Char('\t'));
        const QString first = parts.value(0);
        const QString second = parts.value(1);
        const QString number = parts.size() > 2 ? parts[2] : QString::number(i + 1);
        songs.push_back({first, second});
        songFields.push_back({first, second});
        const long long chapter = i % 3 + 1;
        verses.push_back({first, chapter, number, second});
        verseFields.push_back(
            {first + QLatin1Char(' ') + QString::number(chapter) + QLatin1Char(':') + number,
             second});
    }

    const SongIndex songIndex(songs);
    const VerseIndex verseIndex(verses);
    const Rules songRules{search_lower(query), search_fold(query)};
    Rules verseRules = songRules;
    const bool verseSearched = code_point_count(verseRules.lowered) >= 2;
    if (code_point_count(verseRules.folded) < 2)
        verseRules.folded.clear();
    for (const std::size_t limit : {std::size_t(1), std::size_t(3), std::size_t(50)}) {
        check(songIndex.find(query, limit), songFields, songRules, limit, query);
        const Found verseFound = verseIndex.find(query, limit);
        if (verseSearched)
            check(verseFound, verseFields, verseRules, limit, query);
        else
            FUZZ_CHECK(verseFound.empty(), fuzz_show(query));
    }
    return 0;
}
