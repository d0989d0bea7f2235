/*
 * Adds each verse's label and text to a corpus and searches it with the lower-cased query.
 */
#include "library/verse_index.h"

#include "library/search_text.h"

VerseIndex::VerseIndex(const std::vector<AyetKaydi>& verses)
{
    for (const AyetKaydi& verse : verses)
        m_corpus.add_record({reference_label(verse), verse.metin});
}

std::vector<std::size_t> VerseIndex::find(const QString& rawQuery, std::size_t limit) const
{
    const QString query = search_lower(rawQuery);
    // Counted after lower-casing, so a lone İ already counts as two.
    if (code_point_count(query) < kMinimumQueryLength)
        return {};
    return m_corpus.find(query, limit);
}
