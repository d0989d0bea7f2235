/*
 * Plans verse slides from pairs of texts and compares them, written as short strings, with tables
 * of expected slides. The planning tests build a verse by hand, call plan_bilingual_slides, turn
 * the result into strings with shape() and run verifyFits() on each slide. The last test goes
 * through plan_deck instead, with a fixed source in place of a translation lookup, and changes one
 * options object step by step, so its blocks depend on their order.
 */
#include "deck/bilingual_slides.h"
#include "deck/deck_plan.h"
#include "deck/slide_geometry.h"
#include "deck/text_fit.h"

#include <QRegularExpression>
#include <QTest>

namespace sg = slide_geometry;

// Verse slides in two translations: which verses share a slide, where a
// long verse is cut, and that every slide fits by the fit model's own check.

namespace {

// The longest verse of the KJV (public domain), 528 characters.
const QString kEsther89 = QStringLiteral(
    "Then were the king\u2019s scribes called at that time in the third month, that is, the "
    "month Sivan, on the three and twentieth day thereof; and it was written according to all "
    "that Mordecai commanded unto the Jews, and to the lieutenants, and the deputies and rulers "
    "of the provinces which are from India unto Ethiopia, an hundred twenty and seven "
    "provinces, unto every province according to the writing thereof, and unto every people "
    "after their language, and to the Jews according to their writing, and according to their "
    "language.");

// A second text as long as the first, in other words: its words reversed
// and lengthened as Turkish words are.
QString otherLanguage(const QString& text)
{
    // Splitting at single spaces and joining the same way keeps the word count, while each word
    // grows by three letters. longestVerseInBothFits rebuilds the text with single spaces, so the
    // input must hold no other white space.
    QStringList words = text.split(u' ');
    std::reverse(words.begin(), words.end());
    for (QString& word : words)
        word += QStringLiteral("lar");
    return words.join(u' ');
}

// Paragraphs in the order the slide shows them, one or two of them. The sizes are the unscaled
// ones of the plan; the scale is handed to the fit model separately.
std::vector<FitParagraph> paragraphs(const ContentSlidePlan& slide)
{
    std::vector<FitParagraph> out{{slide.text.text, slide.text.sizePt}};
    if (slide.secondText)
        out.push_back({slide.secondText->text, slide.secondText->sizePt});
    return out;
}

// The fit model's own check at the scale the plan holds, and the scale the
// model would choose itself.
void verifyFits(const ContentSlidePlan& slide)
{
    // A failed check here leaves only this helper by default, so a caller's loop still goes on to
    // its next slide.
    const TextLayout shown = lay_out_text(paragraphs(slide), sg::kGroupText, slide.fit.scale());
    QVERIFY2(text_layout_fits(shown, sg::kGroupText), qPrintable(slide.text.text));
    // Fitting is not enough: the stored scale must equal what the model picks for these same
    // paragraphs, so a text or size changed after the fit was made shows up here.
    QCOMPARE(fit_text(paragraphs(slide), sg::kGroupText).fontScale, slide.fit.fontScale);
}

// "first lines | second lines" per slide; lines joined by "/".
QStringList shape(const std::vector<ContentSlidePlan>& slides)
{
    // A slide with "a\nb" and no second text becomes "a/b | -". The dash tells an unset second
    // text from one that is set but empty, which would leave nothing after the bar.
    QStringList out;
    for (const ContentSlidePlan& slide : slides)
        out << slide.text.text.split(u'\n').join(u'/') + QStringLiteral(" | ") +
                   (slide.secondText ? slide.secondText->text.split(u'\n').join(u'/')
                                     : QStringLiteral("-"));
    return out;
}

using Places = QList<QPair<QString, QString>>;

// Both names are fixed, whatever places are passed. deckPlanFollowsTheChoice relies on this: its
// entry is titled 16-17, so a footer saying 16-18 must have come from the source.
BilingualVerse verse(const Places& places)
{
    BilingualVerse v{QStringLiteral("Yuhanna 3:16-18"), QStringLiteral("John 3:16-18"), {}};
    for (const auto& [first, second] : places)
        v.places.push_back({first, second});
    return v;
}

// Gives the same verse for every verse entry without looking at its reference, and nothing for the
// other kinds, such as the song in deckPlanFollowsTheChoice.
class FixedSource final : public BilingualSource {
public:
    explicit FixedSource(BilingualVerse v) : m_verse(std::move(v)) {}
    std::optional<BilingualVerse> verse(const WorkspaceEntry& entry) const override
    {
        if (entry.kind != EntryKind::Verse)
            return std::nullopt;
        // Returns a copy, so one source can serve several plan_deck calls with the same answer.
        return m_verse;
    }

private:
    BilingualVerse m_verse;
};

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and "_data";
// deckPlanFollowsTheChoice has no such slot and runs once.
class TestBilingualSlides final : public QObject {
    Q_OBJECT

private slots:
    void placesShareSlides_data();
    void placesShareSlides();
    void longestVerseInBothFits_data();
    void longestVerseInBothFits();
    void footerNamesBoth_data();
    void footerNamesBoth();
    void deckPlanFollowsTheChoice();
};

void TestBilingualSlides::placesShareSlides_data()
{
    // Values are streamed into a row in the order of these columns and fetched by name and type,
    // so a changed column has to be changed in every row and in its QFETCH too.
    QTest::addColumn<int>("linesPerSlide");
    QTest::addColumn<int>("versesPerSlide");
    QTest::addColumn<Places>("places");
    QTest::addColumn<QStringList>("expected");

    const Places three{{"16 Tanrı dünyayı", "16 For God so loved"},
                       {"17 Tanrı Oğlu'nu", "17 For God sent"},
                       {"18 Ona iman eden", "18 He that believeth"}};
    // Lines of both texts count together: three verses of one line in two texts make 3 x 2 = 6,
    // just the limit.
    QTest::newRow("six lines: three verses in both on one slide")
        << 6 << 4 << three
        << QStringList{"16 Tanrı dünyayı/17 Tanrı Oğlu'nu/18 Ona iman eden | "
                       "16 For God so loved/17 For God sent/18 He that believeth"};
    // Two verses use 2 x 2 = 4 lines. The third would bring the slide to six, so both its texts
    // move on together.
    QTest::newRow("four lines: two verses a slide, never a verse apart from its other text")
        << 4 << 4 << three
        << QStringList{"16 Tanrı dünyayı/17 Tanrı Oğlu'nu | 16 For God so loved/17 For God sent",
                       "18 Ona iman eden | 18 He that believeth"};
    // Verse 16 fills the two lines with its pair. Verse 17 has an empty second text, which must
    // end as no second paragraph rather than an empty one.
    QTest::newRow("a verse the second lacks: the first alone")
        << 2 << 4 << Places{{"16 Tanrı dünyayı", "16 For God so loved"}, {"17 Tanrı Oğlu'nu", ""}}
        << QStringList{"16 Tanrı dünyayı | 16 For God so loved", "17 Tanrı Oğlu'nu | -"};
    QTest::newRow("a verse of many lines is cut at matching places")
        << 4 << 4 << Places{{"a1 a1\na2 a2\na3 a3\na4 a4", "b1 b1\nb2 b2\nb3 b3\nb4 b4"}}
        << QStringList{"a1 a1/a2 a2 | b1 b1/b2 b2", "a3 a3/a4 a4 | b3 b3/b4 b4"};
    QTest::newRow("markers and blank lines dropped as the verse cut drops them")
        << 4 << 4 << Places{{"[1]\n\nbir", ".\niki"}} << QStringList{"bir | iki"};
    // Six lines would hold all three verses, as in the first row; here the limit on verses is
    // reached first.
    QTest::newRow("six lines, but two verses a slide at the most")
        << 6 << 2 << three
        << QStringList{"16 Tanrı dünyayı/17 Tanrı Oğlu'nu | 16 For God so loved/17 For God sent",
                       "18 Ona iman eden | 18 He that believeth"};
    // Without places the plan still holds a slide, so verifyFits also runs on an empty paragraph.
    QTest::newRow("nothing at all: one empty slide") << 4 << 4 << Places{} << QStringList{" | -"};
}

void TestBilingualSlides::placesShareSlides()
{
    QFETCH(int, linesPerSlide);
    QFETCH(int, versesPerSlide);
    QFETCH(Places, places);
    QFETCH(QStringList, expected);
    DeckOptions options;
    options.linesPerSlide = linesPerSlide;
    options.versesPerSlide = versesPerSlide;
    const std::vector<ContentSlidePlan> slides = plan_bilingual_slides(verse(places), options);
    // The texts are compared before the details, so a wrong cut is reported with the slides
    // themselves.
    QCOMPARE(shape(slides), expected);
    for (const ContentSlidePlan& slide : slides) {
        verifyFits(slide);
        // An unset bold counts as a failure: the first text must be marked bold expressly.
        QVERIFY(slide.text.bold.value_or(false));
        // The nominal size stays the same even on a slide that had to shrink, because the
        // shrinking is held in slide.fit.
        QCOMPARE(slide.text.sizePt, sg::kGroupTextPt);
        if (slide.secondText) {
            QVERIFY(slide.secondText->sizePt < slide.text.sizePt);
            QVERIFY(!(slide.secondText->color == slide.text.color));
        }
    }
}

void TestBilingualSlides::longestVerseInBothFits_data()
{
    QTest::addColumn<int>("linesPerSlide");
    // Both limits are included, so every allowed number of lines gets a row of its own.
    for (int lines = kMinLinesPerSlide; lines <= kMaxLinesPerSlide; ++lines)
        QTest::addRow("%d lines a slide", lines) << lines;
}

void TestBilingualSlides::longestVerseInBothFits()
{
    QFETCH(int, linesPerSlide);
    DeckOptions options;
    options.linesPerSlide = linesPerSlide;
    const QString second = otherLanguage(kEsther89);
    const BilingualVerse esther{
        QStringLiteral("Ester 8:9"), QStringLiteral("Esther 8:9"), {{kEsther89, second}}};
    const std::vector<ContentSlidePlan> slides = plan_bilingual_slides(esther, options);
    // A single slide would leave the cutting untested.
    QVERIFY(slides.size() > 1);
    QStringList firstWords;
    QStringList secondWords;
    for (const ContentSlidePlan& slide : slides) {
        verifyFits(slide);
        // Both texts on every slide, each readable.
        QVERIFY(slide.secondText);
        // Fitting alone could be reached by shrinking without end; this sets the floor.
        QVERIFY2(slide.fit.scale() >= kMinBilingualScale, qPrintable(slide.text.text));
        // Splitting at any white space treats a line break on a slide like a space. An empty text
        // would add an empty word and break the comparison after the loop.
        firstWords += slide.text.text.split(QRegularExpression(QStringLiteral("\\s+")));
        secondWords += slide.secondText->text.split(QRegularExpression(QStringLiteral("\\s+")));
        QCOMPARE(slide.footer.text, QStringLiteral("Ester 8:9 \u00B7 Esther 8:9"));
    }
    // Nothing lost or doubled, in order.
    QCOMPARE(firstWords.join(u' '), kEsther89);
    // Each text is gathered in its own list, so a word moved from one language to the other fails
    // too.
    QCOMPARE(secondWords.join(u' '), second);
}

void TestBilingualSlides::footerNamesBoth_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("footer");
    QTest::newRow("two names") << "Yuhanna 3:16"
                               << "John 3:16"
                               << "Yuhanna 3:16 \u00B7 John 3:16";
    // Equal names are written once, without the dot.
    QTest::newRow("the same name") << "Daniel 1:1"
                                   << "Daniel 1:1"
                                   << "Daniel 1:1";
    // An empty second name leaves no dot dangling after the first.
    QTest::newRow("second unnamed") << "Yuhanna 3:16"
                                    << ""
                                    << "Yuhanna 3:16";
}

void TestBilingualSlides::footerNamesBoth()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, footer);
    QCOMPARE(bilingual_footer(first, second), footer);
}

void TestBilingualSlides::deckPlanFollowsTheChoice()
{
    // Verse 17 has no second text, so each choice below also shows what becomes of a gap.
    const BilingualVerse two =
        verse({{"16 Tanrı dünyayı", "16 For God so loved"}, {"17 Tanrı Oğlu'nu", ""}});
    const std::vector<WorkspaceEntry> entries{
        make_workspace_entry(EntryKind::Song, QStringLiteral("Rab çobanımdır"),
                             QStringLiteral("bir\niki")),
        make_workspace_entry(EntryKind::Verse, QStringLiteral("Yuhanna 3:16-17"),
                             QStringLiteral("16 Tanrı dünyayı\n17 Tanrı Oğlu'nu"))};
    const QString none = QStringLiteral("/nonexistent");
    // The plan with default options is the yardstick for the first choice, for a row set to
    // "first" and for options without a source.
    const DeckPlan today = plan_deck(entries, none);

    DeckOptions options;
    options.bilingual = std::make_shared<FixedSource>(two);
    options.translations = TranslationChoice::First;
    const DeckPlan first = plan_deck(entries, none, options);
    QCOMPARE(shape(first.contentSlides), shape(today.contentSlides));
    // The entry's own title, not the 16-18 of the source.
    QCOMPARE(first.contentSlides.back().footer.text, QStringLiteral("Yuhanna 3:16-17"));

    options.translations = TranslationChoice::Second;
    const DeckPlan second = plan_deck(entries, none, options);
    // Where the second text is empty the first fills in, so verse 17 is not lost. The song has no
    // second text and stays as it is.
    QCOMPARE(shape(second.contentSlides),
             (QStringList{"bir/iki | -", "16 For God so loved/17 Tanrı Oğlu'nu | -"}));
    QCOMPARE(second.contentSlides.back().footer.text, QStringLiteral("John 3:16-18"));
    QCOMPARE(second.sections[1].name, QStringLiteral("John 3:16-18"));

    options.translations = TranslationChoice::Both;
    const DeckPlan both = plan_deck(entries, none, options);
    // Both verses share the slide, but the second paragraph holds verse 16 alone; here the gap is
    // not filled.
    QCOMPARE(
        shape(both.contentSlides),
        (QStringList{"bir/iki | -", "16 Tanrı dünyayı/17 Tanrı Oğlu'nu | 16 For God so loved"}));
    QCOMPARE(both.contentSlides.back().footer.text,
             QStringLiteral("Yuhanna 3:16-18 \u00B7 John 3:16-18"));
    // Counted from zero among the entries: the song is 0, the verse 1.
    QCOMPARE(both.contentSlides.back().entryIndex, 1);
    QCOMPARE(both.sections.size(), std::size_t(3));
    QCOMPARE(both.sections[1].slideCount, 1);

    // A row's own choice goes over the service's.
    options.translations = TranslationChoice::First;
    // Changed on a copy, since the last check plans the untouched entries again.
    std::vector<WorkspaceEntry> own = entries;
    own[1].translations = QStringLiteral("both");
    QCOMPARE(shape(plan_deck(own, none, options).contentSlides), shape(both.contentSlides));
    own[1].translations = QStringLiteral("first");
    options.translations = TranslationChoice::Both;
    QCOMPARE(shape(plan_deck(own, none, options).contentSlides), shape(today.contentSlides));
    // A word that is no known choice is no error: the row falls back to the service's choice,
    // which is Both at this point.
    own[1].translations = QStringLiteral("unknown");
    QCOMPARE(shape(plan_deck(own, none, options).contentSlides), shape(both.contentSlides));

    // Without a source every choice is the first.
    options.bilingual.reset();
    // The choice is still Both here, so it is the lack of a source alone that brings back the
    // first text.
    QCOMPARE(shape(plan_deck(entries, none, options).contentSlides), shape(today.contentSlides));
}

QTEST_MAIN(TestBilingualSlides)
#include "tst_bilingual_slides.moc"
