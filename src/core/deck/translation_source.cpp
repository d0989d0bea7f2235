/*
 * Turns a verse entry into pairs of texts: the entry must match its passage in the first store
 * word for word, is cut back into verses by counting line feeds, and each verse is set beside its
 * partners from the second store.
 */
#include "deck/translation_source.h"

std::optional<BilingualVerse> StoreBilingualSource::verse(const WorkspaceEntry& entry) const
{
    if (entry.kind != EntryKind::Verse || entry.edited || !m_stores.hasSecond())
        return std::nullopt;
    const TwoTranslations::FoundPassage found = m_stores.findPassage(entry.title);
    if (found.second || found.passage.status != Passage::Status::Found)
        return std::nullopt;
    const PassageIndex& first = m_stores.passages(false);
    if (entry.text != first.numbered_text(found.passage))
        return std::nullopt;
    const TranslationMatch* match = m_stores.match();
    const std::vector<std::size_t>& records = found.passage.verses;
    const bool numbered = records.size() > 1;

    BilingualVerse verse;
    verse.firstLabel = entry.title;
    const QStringList lines = entry.text.split(u'\n');
    // Each record takes as many lines as its own text has, so a verse with one line feed takes
    // two. This holds only because the entry was found equal to numbered_text above.
    qsizetype line = 0;
    const std::uint32_t* lastPlace = nullptr;
    bool anySecond = false;
    for (const std::size_t record : records) {
        const AyetKaydi& own = m_stores.record(record);
        const qsizetype count = own.metin.count(u'\n') + 1;
        const QString firstText = lines.mid(line, count).join(u'\n');
        line += count;
        const auto partners = match->second_for(record);
        // Records whose partners start at the same address share one place: their first texts are
        // joined and the second text is not repeated. A record without partners clears lastPlace,
        // so the next one cannot join it.
        if (!partners.empty() && partners.data() == lastPlace) {
            verse.places.back().first += u'\n' + firstText;
            continue;
        }
        lastPlace = partners.empty() ? nullptr : partners.data();
        QStringList second;
        for (const std::uint32_t partner : partners) {
            const AyetKaydi& other = m_stores.record(m_stores.firstSize() + partner);
            second << (numbered ? number_text(other.ayet) + u' ' + other.metin : other.metin);
        }
        anySecond = anySecond || !second.isEmpty();
        verse.places.push_back({firstText, second.join(u'\n')});
    }
    if (!anySecond)
        return std::nullopt;
    const Passage inSecond = m_stores.passages(true).find(entry.title);
    verse.secondLabel = inSecond.status == Passage::Status::Found ? inSecond.label : QString();
    return verse;
}
