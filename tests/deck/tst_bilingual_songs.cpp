/*
 * Checks songs in two languages at three levels: pairing the sections of two lyrics, planning
 * slides from them, and a whole deck whose choice comes from the service or the row. Each level is
 * compared as short strings; for slides, shape() reads the language style from the paragraph's
 * colour. The planning tests also run verifyFits(), which asks the fit model again about the
 * paragraphs that content_paragraphs gives. The remaining tests hold the preview lines against the
 * plan, and a song in one language against the plan made with default options.
 */
#include "deck/bilingual_slides.h"
#include "deck/bilingual_songs.h"
#include "deck/deck_plan.h"
#include "deck/row_tip.h"
#include "deck/slide_geometry.h"
#include "deck/slide_painter.h"
#include "deck/slide_tip.h"
#include "deck/text_fit.h"

#include <QTest>

namespace sg = slide_geometry;

// Songs in two languages: how the sections pair, which slides line by line
// and which alone, that every slide fits by the fit model's own check, and
// that the deck plan and the row tip follow the service's choice.

namespace {

// Lyrics of our own, in the sung form of the song library.
QString lyrics(const QList<QStringList>& sections)
{
    // Marks are numbered from V1 in list order and a blank line parts the sections: {{"a", "b"},
    // {"c"}} gives "[V1]\na\nb\n\n[V2]\nc". Both languages so get the same marks for the same
    // positions.
    QStringList blocks;
    int n = 0;
    // The number is put into the mark before the lines are appended, so a percent sign in a line
    // is not taken for a place to fill.
    for (const QStringList& lines : sections)
        blocks << QStringLiteral("[V%1]\n").arg(++n) + lines.join(u'\n');
    return blocks.join(QStringLiteral("\n\n"));
}

// Lines that differ only in a number counted from 1, so a cut at the wrong line is seen in the
// expected strings.
QStringList numbered(const QString& word, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 satır %2").arg(word).arg(i);
    return lines;
}

// Taken from content_paragraphs, not from single fields of the slide, so a slide of line pairs
// gives all its paragraphs: two pairs make four.
std::vector<FitParagraph> fit_of(const ContentSlidePlan& slide)
{
    std::vector<FitParagraph> out;
    for (const PlannedParagraph& p : content_paragraphs(slide))
        out.push_back({p.text, p.sizePt});
    return out;
}

// Two separate demands: the text stays inside the box at the scale the plan holds, and that scale
// is the one the model picks itself. A failure leaves only this helper by default, and the caller
// goes on.
void verifyFits(const ContentSlidePlan& slide)
{
    const TextLayout shown = lay_out_text(fit_of(slide), sg::kGroupText, slide.fit.scale());
    QVERIFY2(text_layout_fits(shown, sg::kGroupText), qPrintable(slide.group.join(u'/')));
    QCOMPARE(fit_text(fit_of(slide), sg::kGroupText).fontScale, slide.fit.fontScale);
}

// Per slide: its paragraphs, "F:" for the first language's style and "S:"
// for the second's, joined by " / ".
QStringList shape(const std::vector<ContentSlidePlan>& slides)
{
    QStringList out;
    for (const ContentSlidePlan& slide : slides) {
        QStringList parts;
        for (const PlannedParagraph& p : content_paragraphs(slide)) {
            // Colour alone decides the letter, so "F:" means the first style, not the first
            // language. With the second language chosen alone, its lines stand as "F:A|B".
            const bool second = p.color == kSecondTextColor;
            parts << (second ? QStringLiteral("S:") : QStringLiteral("F:")) +
                         p.text.split(u'\n').join(u'|');
        }
        out << parts.join(QStringLiteral(" / "));
    }
    return out;
}

} // namespace

// Each test takes its rows from the slot of the same name with "_data"; those without one run
// once.
class TstBilingualSongs : public QObject {
    Q_OBJECT

private slots:
    void sectionPairs_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("pairs"); // "first lines = second lines"
        // Lines within a section are joined by a bar and the two languages parted by an equals
        // sign; a section without a partner ends after the sign.
        QTest::newRow("marked, equal") << lyrics({{"a", "b"}, {"c"}}) << lyrics({{"A", "B"}, {"C"}})
                                       << QStringList{"a|b = A|B", "c = C"};
        // The first language leads: its second section is kept with an empty partner rather than
        // dropped.
        QTest::newRow("second has fewer sections")
            << lyrics({{"a"}, {"b"}}) << lyrics({{"A"}}) << QStringList{"a = A", "b = "};
        // A bare mark counts the same as no section at all, so [V2] without lines also leaves "b"
        // alone.
        QTest::newRow("a mark with no lines in the second")
            << lyrics({{"a"}, {"b"}}) << QStringLiteral("[V1]\nA\n\n[V2]")
            << QStringList{"a = A", "b = "};
        // Two blank lines cut just once; an empty section between them would shift "C" away from
        // "c".
        QTest::newRow("unmarked, cut at blank lines")
            << QStringLiteral("a\nb\n\nc") << QStringLiteral("A\nB\n\n\nC")
            << QStringList{"a|b = A|B", "c = C"};
        // A line beginning with a dot goes, whether it stands before or after the sung line, and
        // only what remains is paired.
        QTest::newRow("hidden lines dropped")
            << QStringLiteral("[V1]\n.x\na") << QStringLiteral("[V1]\nA\n.y")
            << QStringList{"a = A"};
    }
    void sectionPairs()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, pairs);
        QStringList got;
        for (const SongSectionPair& pair : song_section_pairs(first, second))
            got << pair.first.join(u'|') + QStringLiteral(" = ") + pair.second.join(u'|');
        // Comparing the whole list also catches a pair too many or too few.
        QCOMPARE(got, pairs);
    }

    void plan_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("linesPerSlide");
        QTest::addColumn<QStringList>("slides");
        // Two lines in each language make four, under the limit of six, so the slide holds four
        // paragraphs in turn.
        QTest::newRow("equal, one slide") << lyrics({{"a", "b"}}) << lyrics({{"A", "B"}}) << 6
                                          << QStringList{"F:a / S:A / F:b / S:B"};
        // The limit counts both languages: six lines are three pairs, so six pairs need two
        // slides.
        QTest::newRow("equal, six lines a slide: three pairs each")
            << lyrics({{"a", "b", "c", "d", "e", "f"}}) << lyrics({{"A", "B", "C", "D", "E", "F"}})
            << 6
            << QStringList{"F:a / S:A / F:b / S:B / F:c / S:C",
                           "F:d / S:D / F:e / S:E / F:f / S:F"};
        // Five pairs at three a slide need two slides, shared out as 3 + 2.
        QTest::newRow("equal, balanced: five pairs at six lines")
            << lyrics({{"a", "b", "c", "d", "e"}}) << lyrics({{"A", "B", "C", "D", "E"}}) << 6
            << QStringList{"F:a / S:A / F:b / S:B / F:c / S:C", "F:d / S:D / F:e / S:E"};
        // Two lines against three cannot alternate, so each language gets its own slide, though 2
        // + 3 would stay within six. This is decided section by section: the next one, one line
        // each, is paired again.
        QTest::newRow("unequal: the second's section after the first's")
            << lyrics({{"a", "b"}, {"c"}}) << lyrics({{"A", "B", "X"}, {"C"}}) << 6
            << QStringList{"F:a|b", "S:A|B|X", "F:c / S:C"};
        // Alone, a language may use all six lines, but the cut is even: seven become 4 + 3, not 6
        // + 1, and eight become 4 + 4.
        QTest::newRow("unequal and long: each cut at six lines")
            << lyrics({numbered("bir", 7)}) << lyrics({numbered("one", 8)}) << 6
            << QStringList{"F:bir satır 1|bir satır 2|bir satır 3|bir satır 4",
                           "F:bir satır 5|bir satır 6|bir satır 7",
                           "S:one satır 1|one satır 2|one satır 3|one satır 4",
                           "S:one satır 5|one satır 6|one satır 7|one satır 8"};
        // A section without a partner is a plain slide of the first language, not a pair with an
        // empty line.
        QTest::newRow("a section only the first has")
            << lyrics({{"a"}, {"b"}}) << lyrics({{"A"}}) << 6 << QStringList{"F:a / S:A", "F:b"};
        // Four lines hold two pairs, so the third goes to a slide of its own.
        QTest::newRow("four lines a slide: two pairs")
            << lyrics({{"a", "b", "c"}}) << lyrics({{"A", "B", "C"}}) << 4
            << QStringList{"F:a / S:A / F:b / S:B", "F:c / S:C"};
    }
    void plan()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, linesPerSlide);
        QFETCH(QStringList, slides);
        DeckOptions options;
        options.linesPerSlide = linesPerSlide;
        // The footer is handed in ready-made and must come out unchanged on each slide.
        const std::vector<ContentSlidePlan> plan =
            plan_bilingual_song_slides(first, second, QStringLiteral("Şarkı · Song"), options);
        QCOMPARE(shape(plan), slides);
        for (const ContentSlidePlan& slide : plan) {
            verifyFits(slide);
            QCOMPARE(slide.footer.text, QStringLiteral("Şarkı · Song"));
            // The group lists the lines of both languages, so three pairs count as six here.
            QVERIFY(slide.group.size() <= linesPerSlide);
        }
    }

    // Long lines in both languages at six lines a slide: the fit keeps them
    // readable and inside the box, every line of both languages shown once.
    void longLinesFit()
    {
        QStringList first;
        QStringList second;
        // The number at the end makes each line unique, so a line lost, doubled or out of place
        // cannot pass unseen.
        for (int i = 0; i < 9; ++i) {
            first << QStringLiteral("Rabbin adı yücelsin, göklerde ve yerde her gün ve her saat %1")
                         .arg(i);
            second << QStringLiteral("Praise the name on high, in heaven and on earth every day %1")
                          .arg(i);
        }
        DeckOptions options;
        options.linesPerSlide = 6;
        // One section of nine lines in each language: the counts are equal, so the lines are
        // paired. How many slides they take is left open, since the fit may call for fewer pairs
        // than the limit allows.
        const auto plan = plan_bilingual_song_slides(lyrics({first}), lyrics({second}),
                                                     QStringLiteral("x"), options);
        QStringList shown;
        for (const ContentSlidePlan& slide : plan) {
            verifyFits(slide);
            // A slide of one pair may go below the floor, because a pair is not split and nothing
            // is left to move to another slide.
            QVERIFY2(slide.fit.scale() >= kMinBilingualScale || slide.group.size() == 2,
                     qPrintable(QString::number(slide.fit.scale())));
            shown += slide.group;
        }
        // The expected order puts each line of the first language right before its partner, across
        // all slides.
        QStringList all;
        for (int i = 0; i < 9; ++i)
            all << first[i] << second[i];
        QCOMPARE(shown, all);
    }

    void deckFollowsTheChoice_data()
    {
        // An empty row choice leaves the decision to the service.
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("slides");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("section");
        QTest::newRow("first") << "first"
                               << "" << QStringList{"F:a|b"} << "Tr"
                               << "Tr";
        // Shown alone, the second language takes the first style and gives its name to the footer
        // and the section.
        QTest::newRow("second") << "second"
                                << "" << QStringList{"F:A|B"} << "En"
                                << "En";
        // The footer names both languages, the section only the first.
        QTest::newRow("both") << "both"
                              << "" << QStringList{"F:a / S:A / F:b / S:B"} << "Tr · En"
                              << "Tr";
        // The row asks for the second language and wins over a service set to both.
        QTest::newRow("row over the service") << "both"
                                              << "second" << QStringList{"F:A|B"} << "En"
                                              << "En";
    }
    void deckFollowsTheChoice()
    {
        QFETCH(QString, service);
        QFETCH(QString, row);
        QFETCH(QStringList, slides);
        QFETCH(QString, footer);
        QFETCH(QString, section);
        // The second title and text travel in the entry itself, so the options need no bilingual
        // source as verses do.
        WorkspaceEntry song =
            make_workspace_entry(EntryKind::Song, QStringLiteral("Tr"), lyrics({{"a", "b"}}));
        song.title2 = QStringLiteral("En");
        song.text2 = lyrics({{"A", "B"}});
        song.translations = row;
        DeckOptions options;
        // The optional is read without a check, so the service column may hold only words that
        // translation_choice knows.
        options.translations = *translation_choice(service);
        const DeckPlan plan = plan_deck({song}, QStringLiteral("/nonexistent"), options);
        QCOMPARE(shape(plan.contentSlides), slides);
        // Taking the front slide relies on the comparison just before it, as every row expects at
        // least one slide.
        QCOMPARE(plan.contentSlides.front().footer.text, footer);
        QCOMPARE(plan.sections.front().name, section);
        // The row's tip shows the same slides.
        QList<QStringList> groups;
        // Built from the plan just checked, so the tip is held against the real cut of the slides
        // and cannot drift from the deck.
        for (const ContentSlidePlan& slide : plan.contentSlides)
            groups << slide.group;
        QCOMPARE(workspace_row_tip(song, {}, QStringLiteral("%1"), options),
                 slide_tip_text(groups, 60));
    }

    // The preview draws the slide's lines as the deck holds them: the two
    // languages alternating, the second smaller, regular and brown.
    void previewDrawsTheSameLines()
    {
        DeckOptions options;
        options.linesPerSlide = 6;
        const auto plan = plan_bilingual_song_slides(lyrics({{"bir", "iki"}}),
                                                     lyrics({{"one", "two"}}), QStringLiteral("x"),
                                                     options);
        // Ends the test before front() is used if the plan is empty.
        QCOMPARE(int(plan.size()), 1);
        const std::vector<PlacedTextLine> lines = content_slide_lines(plan.front());
        QStringList texts;
        for (const PlacedTextLine& line : lines)
            texts << line.text;
        // Also fixes the count at four, which keeps the lookup of i + 1 in the loop below inside
        // the list.
        QCOMPARE(texts, (QStringList{"bir", "one", "iki", "two"}));
        // Steps by two: the even places hold the first language, the line after each its
        // translation.
        for (std::size_t i = 0; i < lines.size(); i += 2) {
            QVERIFY(lines[i].bold && !lines[i + 1].bold);
            QVERIFY(lines[i + 1].sizePt < lines[i].sizePt);
            QVERIFY(lines[i + 1].color == kSecondTextColor);
            // The top is measured downwards, so the smaller value is the higher line.
            QVERIFY(lines[i].topPt < lines[i + 1].topPt);
        }
    }

    // A song in one language, under any choice, is planned as it always was.
    void songInOneLanguageUnchanged()
    {
        // Neither a second title nor a second text is set, so there is nothing for a choice to
        // switch to.
        const WorkspaceEntry song = make_workspace_entry(EntryKind::Song, QStringLiteral("Tr"),
                                                         lyrics({{"a", "b"}, {"c"}}));
        const DeckPlan today = plan_deck({song}, QStringLiteral("/nonexistent"), {});
        // First is left out; the two choices that ask for a second language are the ones that
        // could change the plan.
        for (const TranslationChoice choice :
             {TranslationChoice::Second, TranslationChoice::Both}) {
            DeckOptions options;
            options.translations = choice;
            const DeckPlan plan = plan_deck({song}, QStringLiteral("/nonexistent"), options);
            QCOMPARE(shape(plan.contentSlides), shape(today.contentSlides));
            // Equal shapes only show that both plans agree; this also demands that no slide holds
            // a second or further text.
            for (const ContentSlidePlan& slide : plan.contentSlides)
                QVERIFY(!slide.secondText && slide.moreText.empty());
        }
    }
};

// Starts only a core application, so what is tested here, the preview lines included, has to work
// without windows.
QTEST_GUILESS_MAIN(TstBilingualSongs)
#include "tst_bilingual_songs.moc"
