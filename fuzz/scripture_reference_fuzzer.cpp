// Any text as a Bible reference: the reader gives forward spans of positive
// numbers, at most the item limit, and its standard form reads back to the
// same spans; looking it up in a small store gives distinct verses of the
// named book, at most the passage limit, in chapter and verse order within
// each item; the verses named missing or joined lie within the reference's
// spans, are few, and only a found passage has them; the hint line comes out
// of any text.
#include "app/lang_data.h"
#include "fuzz_support.h"
#include "library/passage_hint.h"
#include "library/passage_index.h"
#include "library/scripture_reference.h"

#include <climits>
#include <set>
#include <utility>

namespace {

const std::vector<AyetKaydi>& store()
{
    static const std::vector<AyetKaydi> verses = [] {
        std::vector<AyetKaydi> v;
        for (int chapter = 1; chapter <= 3; ++chapter)
            for (int verse = 1; verse <= 90; ++verse)
                v.push_back({QStringLiteral("Psalms"), chapter, verse, QStringLiteral("p")});
        v.push_back({QStringLiteral("Yuhanna"), 3, 16, QStringLiteral("a")});
        v.push_back({QStringLiteral("Yuhanna"), QStringLiteral("3"), QStringLiteral("17"),
                     QStringLiteral("b")});
        v.push_back({QStringLiteral("Yuhanna"), 3, 16, QStringLiteral("again")});
        // Bridges: one, one that overlaps it (with an en dash), the first
        // again, and one written backwards.
        v.push_back({QStringLiteral("Yuhanna"), 3, QStringLiteral("18-19"), QStringLiteral("d")});
        v.push_back(
            {QStringLiteral("Yuhanna"), 3, QStringLiteral("19\u201321"), QStringLiteral("e")});
        v.push_back(
            {QStringLiteral("Yuhanna"), 3, QStringLiteral("18-19"), QStringLiteral("again")});
        v.push_back({QStringLiteral("Yuhanna"), 3, QStringLiteral("23-22"), QStringLiteral("f")});
        v.push_back({QStringLiteral("Juan"), 1, 1, QStringLiteral("c")});
        return v;
    }();
    return verses;
}

bool forward(const VerseSpan& s)
{
    if (s.fromChapter < 1 || s.toChapter < 1)
        return false;
    if (s.wholeChapters())
        return s.toVerse == 0 && s.toChapter >= s.fromChapter;
    return s.fromVerse >= 1 && s.toVerse >= 1 &&
           (s.toChapter > s.fromChapter ||
            (s.toChapter == s.fromChapter && s.toVerse >= s.fromVerse));
}

// Whether gap lies inside one of spans: a gap of whole chapters within
// the span's chapters, a gap of verses within its first and last verse.
bool within(const VerseSpan& gap, const std::vector<VerseSpan>& spans)
{
    const auto start = [](const VerseSpan& s) {
        return std::make_pair(s.fromChapter, s.fromVerse);
    };
    const auto end = [](const VerseSpan& s) {
        return std::make_pair(s.toChapter, s.wholeChapters() ? INT_MAX : s.toVerse);
    };
    for (const VerseSpan& span : spans) {
        if (gap.fromChapter < span.fromChapter || gap.toChapter > span.toChapter)
            continue;
        if (gap.wholeChapters() || (start(gap) >= start(span) && end(gap) <= end(span)))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz_text(data, size);
    const QString shown = fuzz_show(text);

    const auto reference = read_scripture_reference(text);
    if (reference) {
        FUZZ_CHECK(!reference->book.isEmpty(), shown);
        FUZZ_CHECK(!reference->spans.empty(), shown);
        FUZZ_CHECK(reference->spans.size() <= kMaxReferenceItems, shown);
        for (const VerseSpan& span : reference->spans)
            FUZZ_CHECK(forward(span), shown);
        const QString standard = reference->book + u' ' + spans_label(reference->spans);
        const auto again = read_scripture_reference(standard);
        FUZZ_CHECK(again && again->spans == reference->spans, shown + " / " + standard);
    }

    static const PassageIndex index(store());
    const Passage passage = index.find(text);
    FUZZ_CHECK(reference || passage.status == Passage::Status::NotAReference, shown);
    FUZZ_CHECK(passage.verses.size() <= PassageIndex::kMaxVerses, shown);
    FUZZ_CHECK((passage.status == Passage::Status::Found) == !passage.verses.empty(), shown);
    FUZZ_CHECK(passage.status == Passage::Status::NotAReference || !passage.label.isEmpty(), shown);
    FUZZ_CHECK(passage.missing.size() <= Passage::kMaxListedGaps, shown);
    FUZZ_CHECK(passage.joined.size() <= Passage::kMaxListedGaps, shown);
    if (passage.status != Passage::Status::Found)
        FUZZ_CHECK(passage.missing.empty() && passage.joined.empty(), shown);
    FUZZ_CHECK(passage.unknownBook.isEmpty() ||
                   (reference && reference->book == passage.unknownBook),
               shown);
    for (const VerseSpan& gap : passage.joined)
        FUZZ_CHECK(forward(gap) && gap.toVerse > gap.fromVerse, shown);
    for (const VerseSpan& gap : passage.missing)
        FUZZ_CHECK(forward(gap) && reference && within(gap, reference->spans), shown);
    static const LangData texts = make_lang_data();
    passage_hint(passage, texts.value(QStringLiteral("tr")));
    std::set<std::size_t> seen;
    for (const std::size_t i : passage.verses) {
        FUZZ_CHECK(i < store().size(), shown);
        FUZZ_CHECK(seen.insert(i).second, shown);
        FUZZ_CHECK(store()[i].kitap == store()[passage.verses.front()].kitap, shown);
        FUZZ_CHECK(store()[i].metin != QLatin1String("again"), shown);
    }
    return 0;
}
