/*
 * Turns the result of a passage lookup into one line of text and a flag for the warning colour.
 * passage_hint() chooses the text by the passage's status, and gaps_text() adds the missing and
 * merged verses to a found one. Nothing is looked up in the store here; all facts come from the
 * Passage.
 */
#include "library/passage_hint.h"

namespace {

// A name typed longer than this is shown cut, with "..." after it.
constexpr qsizetype kMaxShownBookChars = 40;

// "; 8:39 yok", "; 8:38-39 birleşik": what the passage lacks or holds
// merged, after its count.
QString gaps_text(const Passage& passage, const TextMap& texts)
{
    QString text;
    const auto add = [&](const std::vector<VerseSpan>& spans, bool more, const char* key) {
        if (spans.empty())
            return;
        QString listed = spans_label(spans);
        // The lists stop at Passage::kMaxListedGaps entries, so the dots tell the reader that
        // there were more.
        if (more)
            listed += QStringLiteral(", ...");
        text += QStringLiteral("; ") + texts.value(QLatin1String(key)).arg(listed);
    };
    add(passage.missing, passage.moreMissing, "pasaj_eksik_ayet");
    add(passage.joined, passage.moreJoined, "pasaj_birlesik_ayet");
    return text;
}

} // namespace

PassageHint passage_hint(const Passage& passage, const TextMap& texts)
{
    const auto text = [&texts](const char* key) { return texts.value(QLatin1String(key)); };
    switch (passage.status) {
    case Passage::Status::NotAReference: {
        if (passage.unknownBook.isEmpty())
            return {};
        QString book = passage.unknownBook;
        if (book.size() > kMaxShownBookChars) {
            // QString counts UTF-16 units, so a cut after 40 could split a surrogate pair. When
            // unit 39 opens a pair, the cut moves to 39 and the whole character goes.
            const qsizetype cut = book.at(kMaxShownBookChars - 1).isHighSurrogate()
                                      ? kMaxShownBookChars - 1
                                      : kMaxShownBookChars;
            book = book.left(cut) + QStringLiteral("...");
        }
        return {text("pasaj_kitap_bilinmiyor").arg(book), false};
    }
    case Passage::Status::NotFound:
        return {text("pasaj_bulunamadi").arg(passage.label), true};
    case Passage::Status::TooLong:
        return {
            text("pasaj_cok_uzun").arg(passage.label, QString::number(PassageIndex::kMaxVerses)),
            true};
    case Passage::Status::Found:
        // A range can come down to one record: 8:38-39 with only 8:38 held still has 8:39 to
        // report. joined is left empty, as the record's label already shows its bridge. The braces
        // fill Passage by position, so a change to the order of its fields must be followed here.
        if (passage.verses.size() == 1)
            // A single record is named by its own label, merged verses and all.
            return {text("pasaj_ipucu_tek").arg(passage.label) + gaps_text({passage.status,
                                                                            {},
                                                                            {},
                                                                            passage.missing,
                                                                            {},
                                                                            passage.moreMissing,
                                                                            false,
                                                                            {}},
                                                                           texts),
                    false};
        return {text("pasaj_ipucu").arg(passage.label, QString::number(passage.verses.size())) +
                    gaps_text(passage, texts),
                false};
    }
    return {};
}
