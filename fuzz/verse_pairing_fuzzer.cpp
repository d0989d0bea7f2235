// Any bytes as two verse files (split at the first 0x1E byte): the pairing
// of the two translations is symmetric and its counts add up, and the
// slides of both texts of their first places fit their box.
#include "deck/bilingual_slides.h"
#include "deck/slide_geometry.h"
#include "deck/text_fit.h"
#include "fuzz_support.h"
#include "library/translation_match.h"
#include "library/verse_store.h"

#include <algorithm>

namespace {

// Limits only the slide planning below; places past the eighth still go through the pairing
// checks.
constexpr std::size_t kPlacesPlanned = 8;

bool holds(std::span<const std::uint32_t> records, std::size_t record)
{
    return std::find(records.begin(), records.end(), std::uint32_t(record)) != records.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    // The separator belongs to neither file: with it at index 2, the first takes bytes 0 and 1 and
    // the second starts at byte 3. Without one, the whole input is the first file and the second
    // is empty; later 0x1E bytes stay in the second.
    const qsizetype split = input.indexOf('\x1E');
    const std::vector<AyetKaydi> first = parse_verse_json(split < 0 ? input : input.left(split));
    const std::vector<AyetKaydi> second =
        split < 0 ? std::vector<AyetKaydi>() : parse_verse_json(input.mid(split + 1));
    const TranslationMatch match(first, second);
    const QString shown = QString::fromUtf8(input.left(200));

    BilingualVerse verse{QStringLiteral("A 1:1"), QStringLiteral("B 1:1"), {}};
    for (std::size_t i = 0; i < first.size(); ++i) {
        QStringList texts;
        for (const std::uint32_t j : match.second_for(i)) {
            // The bound comes first, because j is then handed to first_for and used as an index
            // into second.
            FUZZ_CHECK(j < second.size(), shown);
            FUZZ_CHECK(holds(match.first_for(j), i), shown);
            texts << second[j].metin;
        }
        // A verse without a partner still takes a place, with an empty second text, so one-sided
        // places are planned too.
        if (verse.places.size() < kPlacesPlanned)
            verse.places.push_back({first[i].metin, texts.join(u'\n')});
    }
    // The loop above starts from the first file and cannot see a pair that only the second side
    // lists; this one walks the other direction.
    for (std::size_t j = 0; j < second.size(); ++j)
        for (const std::uint32_t i : match.first_for(j))
            FUZZ_CHECK(i < first.size() && holds(match.second_for(i), j), shown);

    const TranslationAgreement& agreement = match.agreement();
    FUZZ_CHECK(agreement.both >= 0 && agreement.onlyFirst >= 0 && agreement.onlySecond >= 0, shown);
    FUZZ_CHECK(agreement.sameTextPlaces <= agreement.pairedPlaces, shown);
    FUZZ_CHECK(agreement.joinedOrSplit <= agreement.pairedPlaces, shown);

    DeckOptions options;
    options.linesPerSlide = kMaxLinesPerSlide;
    for (const ContentSlidePlan& slide : plan_bilingual_slides(verse, options)) {
        // Rebuilds the paragraphs in slide order, first text then second, so that the layout
        // measured here has the plan's own sizes and scale.
        std::vector<FitParagraph> body{{slide.text.text, slide.text.sizePt}};
        if (slide.secondText)
            body.push_back({slide.secondText->text, slide.secondText->sizePt});
        // The least scale is no promise to fit; any other must.
        if (slide.fit.scale() > 0.011)
            FUZZ_CHECK(
                text_layout_fits(lay_out_text(body, slide_geometry::kGroupText, slide.fit.scale()),
                                 slide_geometry::kGroupText),
                shown);
    }
    return 0;
}
