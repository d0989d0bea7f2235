/*
 * Turns the outcome of a passage lookup into the one-line text shown for it and whether that text
 * is a refusal, with one text key per outcome.
 */
#include "library/passage_hint.h"

PassageHint passage_hint(const Passage& passage, const TextMap& texts)
{
    const auto text = [&texts](const char* key) { return texts.value(QLatin1String(key)); };
    switch (passage.status) {
    case Passage::Status::NotAReference:
        return {};
    case Passage::Status::NotFound:
        return {text("pasaj_bulunamadi").arg(passage.label), true};
    case Passage::Status::TooLong:
        return {
            text("pasaj_cok_uzun").arg(passage.label, QString::number(PassageIndex::kMaxVerses)),
            true};
    // A lone verse's label is already its record's own reference, so its text takes no count.
    case Passage::Status::Found:
        if (passage.verses.size() == 1)
            return {text("pasaj_ipucu_tek").arg(passage.label), false};
        return {text("pasaj_ipucu").arg(passage.label, QString::number(passage.verses.size())),
                false};
    }
    return {};
}
