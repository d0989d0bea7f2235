/*
 * Holds the planning side of deck making to fixed expectations: how text is cut into slide groups,
 * how the plan applies that cut to each kind of entry, how the hover tip and font size follow it,
 * and which source fills the closing slide. The simpler result serves as reference for the next:
 * the one-argument cut for the cut with default options, the cut for the plan, the plan's groups
 * for the tip. Qt Test runs a slot once for each row that its _data partner adds. The slots share
 * no state, so they can run alone or in any order.
 */
#include "deck/deck_options.h"
#include "deck/deck_plan.h"
#include "deck/row_tip.h"
#include "deck/slide_geometry.h"
#include "deck/slide_groups.h"
#include "deck/slide_text.h"
#include "deck/slide_tip.h"
#include "deck/text_fit.h"

#include "deck_option_samples.h"
#include "support/test_files.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace sg = slide_geometry;

// The cut with the deck options (sections kept together, lines per slide),
// the plan that takes them per entry kind, and the closing slide's words.
class TstDeckOptions final : public QObject {
    Q_OBJECT

private slots:
    void sectionAwareCut_data();
    void sectionAwareCut();
    void withoutMarkersTheCutIsTheSpecifiedOne_data();
    void withoutMarkersTheCutIsTheSpecifiedOne();
    void planCutsSongsAndTextsBySectionVersesByFit();
    void previewAndDeckShareTheGroups();
    void hoverTipShowsTheSameGroups_data();
    void hoverTipShowsTheSameGroups();
    void fittedSizeFollowsTheLineCount_data();
    void fittedSizeFollowsTheLineCount();
    void closingSlidePrecedence_data();
    void closingSlidePrecedence();
    void longClosingWordsFit();
};

namespace {

using Groups = QList<QStringList>;

// Gives a braced list a type: braces cannot stand as the right operand of <<, so the data rows
// need this call. Its parentheses also keep the commas inside from splitting a macro's arguments.
Groups groups(std::initializer_list<QStringList> list)
{
    return Groups(list);
}

// "a b c" as the lines {"a", "b", "c"}.
QStringList words(const char* spaced)
{
    // Splits at each single space and keeps empty parts, so two spaces in a row would add an empty
    // line to the expected group. The UTF-8 decoding matters for words such as "Üç".
    return QString::fromUtf8(spaced).split(u' ');
}

// The space at the end keeps the words apart when the line is doubled or repeated, so longer
// samples still have places to wrap.
const QString kLongLine = QStringLiteral(
    "Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her yerde olan Rab, bizi sevgisiyle ");

} // namespace

// Together the rows fix two ways of cutting. Text without markers, or with sections not kept,
// fills each slide to the limit and leaves the rest for the last one: eight lines at six give 6
// and 2. A kept section that is too long is shared out evenly instead: seven lines at six give 4
// and 3.
void TstDeckOptions::sectionAwareCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("lines");
    QTest::addColumn<Groups>("expected");

    // Sections of 3, 4 and 5 lines, that is one below, one at and one above the limit of four.
    const QString song = QStringLiteral("[V1]\na\nb\nc\n[C]\nd\ne\nf\ng\n[V2]\nh\ni\nj\nk\nl\n");
    // The last section's five lines come out as 3 and 2, not 4 and 1, so no line is left alone on
    // a slide.
    QTest::newRow("sections shorter, equal, longer; kept")
        << song << true << 4
        << groups({words("a b c"), words("d e f g"), words("h i j"), words("k l")});
    // The markers still vanish from the text but end nothing: the twelve lines run on as 4, 4 and
    // 4.
    QTest::newRow("same song, not kept")
        << song << false << 4 << groups({words("a b c d"), words("e f g h"), words("i j k l")});
    // Sections that fill their slides exactly must not leave an empty group behind them.
    QTest::newRow("sections of two at two lines")
        << QStringLiteral("[A]\na\nb\n[B]\nc\nd\n") << true << 2
        << groups({words("a b"), words("c d")});
    // Lines ahead of the first marker count as a section. The three lines would fit one slide, so
    // the split after "b" comes from the marker.
    QTest::newRow("no marker at the start")
        << QStringLiteral("a\nb\n[C]\nc\n") << true << 4 << groups({words("a b"), words("c")});
    // A marker with nothing after it opens no slide, even where the text ends without a line
    // break.
    QTest::newRow("marker at the end only")
        << QStringLiteral("a\nb\nc\n[Son]") << true << 4 << groups({words("a b c")});
    // Markers in a row, with or without a blank line between them, yield no empty groups.
    QTest::newRow("doubled markers") << QStringLiteral("[V1]\n[V1 tekrar]\na\n[C]\n\n[C]\nb\n")
                                     << true << 4 << groups({words("a"), words("b")});
    // Leading spaces do not hide a marker, lines that start with a dot are dropped, and a blank
    // line does not end a group. With four lines at four a slide, the marker alone causes the cut.
    QTest::newRow("indented marker, dot lines and blanks between")
        << QStringLiteral("a\n.C G\n\nb\n   [C]\nc\n.Am\nd\n") << true << 4
        << groups({words("a b"), words("c d")});
    // Text that leaves no lines still gives one group holding one empty line, not an empty list,
    // so the entry keeps a slide.
    QTest::newRow("only markers") << QStringLiteral("[V1]\n[C]\n") << true << 4
                                  << groups({QStringList{QString()}});
    // The slashes are taken off, yet what remains is not read as a marker: "[b]" stays as text and
    // "a" and "c" share its slide. Looking for markers after removing the slashes would break this
    // row.
    QTest::newRow("bracket after slashes is kept as a line")
        << QStringLiteral("a\n//[b]\nc\n") << true << 4 << groups({QStringList{"a", "[b]", "c"}});
    // The seven lines before the marker are over the limit of six and are halved to 4 and 3; "8"
    // then starts its own slide although "5 6 7" has room.
    QTest::newRow("six lines a slide")
        << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n[C]\n8\n") << true << 6
        << groups({words("1 2 3 4"), words("5 6 7"), words("8")});
    // The same text with sections not kept: the marker before "8" is passed over and the eight
    // lines fill up as 5 and 3.
    QTest::newRow("five lines a slide, not kept")
        << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n[C]\n8\n") << false << 5
        << groups({words("1 2 3 4 5"), words("6 7 8")});
    QTest::newRow("three lines a slide") << QStringLiteral("1\n2\n3\n4\n5\n6\n7") << false << 3
                                         << groups({words("1 2 3"), words("4 5 6"), words("7")});
    // From here the rows give limits outside the range of two to six. The cut brings them to the
    // nearer end, so a bad setting can neither stop it nor make slides without lines.
    QTest::newRow("one line a slide is two")
        << QStringLiteral("1\n2\n3") << false << 1 << groups({words("1 2"), words("3")});
    QTest::newRow("zero is two") << QStringLiteral("1\n2\n3") << false << 0
                                 << groups({words("1 2"), words("3")});
    // The smallest int, written as a subtraction because 2147483648 itself does not fit an int.
    QTest::newRow("negative is two") << QStringLiteral("1\n2\n3") << false << -2147483647 - 1
                                     << groups({words("1 2"), words("3")});
    QTest::newRow("seven is six") << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8") << false << 7
                                  << groups({words("1 2 3 4 5 6"), words("7 8")});
    // Sections are kept here, but the text has no marker, so it fills up as 6 and 2 and is not
    // halved to 4 and 4.
    QTest::newRow("the largest int is six")
        << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8") << true << 2147483647
        << groups({words("1 2 3 4 5 6"), words("7 8")});
}

void TstDeckOptions::sectionAwareCut()
{
    QFETCH(QString, text);
    QFETCH(bool, keep);
    QFETCH(int, lines);
    QFETCH(Groups, expected);
    // Set by position: sections kept, lines per slide, closing words. The closing words stay empty
    // as they play no part in the cut.
    const DeckOptions options{keep, lines, {}};
    QCOMPARE(metni_gruplara_bol(text, options), expected);
    // CRLF line ends cut the same.
    QCOMPARE(metni_gruplara_bol(QString(text).replace(u'\n', QStringLiteral("\r\n")), options),
             expected);
}

// The last row is the one with brackets; the test takes it through the default options alone.
void TstDeckOptions::withoutMarkersTheCutIsTheSpecifiedOne_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one line") << QStringLiteral("tek");
    QTest::newRow("nine lines") << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9");
    QTest::newRow("dots, blanks and slashes")
        << QStringLiteral(".C\n a // b \n\n\t\nc\n.G\nd\ne\n////\nf");
    QTest::newRow("with markers") << QStringLiteral("[V1]\na\nb\n[C]\nc\nd\ne\n[V2]\nf");
}

void TstDeckOptions::withoutMarkersTheCutIsTheSpecifiedOne()
{
    QFETCH(QString, text);
    const Groups specified = metni_gruplara_bol(text);
    QCOMPARE(metni_gruplara_bol(text, DeckOptions{}), specified);
    // With markers, keeping sections rightly gives another cut. In the last row the sections of 2,
    // 3 and 1 lines would take a slide each, where the default cut fills 4 and 2.
    if (text.contains(u'['))
        return;
    DeckOptions keep;
    keep.keepSectionsTogether = true;
    QCOMPARE(metni_gruplara_bol(text, keep), specified);
}

void TstDeckOptions::planCutsSongsAndTextsBySectionVersesByFit()
{
    DeckOptions options;
    options.keepSectionsTogether = true;
    options.linesPerSlide = 3;
    const std::vector<WorkspaceEntry> entries = sectionedService();
    // The data folder does not exist, so the plan cannot depend on files lying on the machine that
    // runs the test.
    const DeckPlan plan = plan_deck(entries, QStringLiteral("/nonexistent"), options);

    // One empty list per entry, filled through the slide's own entry index; an entry that got no
    // slide would show up as an empty list.
    QList<Groups> perEntry(qsizetype(entries.size()));
    for (const ContentSlidePlan& slide : plan.contentSlides)
        perEntry[slide.entryIndex] << slide.group;
    // The song: sections of 3, 3 and 5 lines.
    QCOMPARE(perEntry[0].size(), 4);
    QCOMPARE(perEntry[0][0].first(), QStringLiteral("Huzur nehir gibi akınca yolumda"));
    QCOMPARE(perEntry[0][1].first(), QStringLiteral("Ruhum esen, ruhum esen"));
    QCOMPARE(perEntry[0][2].first(), QStringLiteral("Şeytan saldırsa da, denemeler gelse de"));
    // The section of five lines is over the limit of three and takes two slides, 3 and 2; with one
    // slide for each of the others this makes the four counted above.
    QCOMPARE(perEntry[0][3], (QStringList{"Kanını döktü canım için", "Ruhum esen"}));
    // The verse is grouped by fit, at most as many verses a slide as the
    // lines per slide: its bracketed line is dropped, as ever, and ends
    // nothing; its short lines stand three to a slide at full size.
    QCOMPARE(perEntry[1], verse_slide_groups(entries[1].text, 3));
    // The comparison above shows only that plan and grouping function agree. The literal lines pin
    // what they agree on.
    QCOMPARE(perEntry[1][0],
             (QStringList{"Rab çobanımdır,", "eksiğim olmaz.", "Beni yeşil çayırlarda yatırır,"}));
    // The own text follows its sections.
    QCOMPARE(perEntry[2], groups({QStringList{"Çarşamba dua toplantısı", "Cumartesi gençlik"},
                                  QStringList{"Piknik"}}));
    // Seven lines at three a slide, filled in turn: 3, 3 and 1.
    QCOMPARE(perEntry[3], groups({words("Bir İki Üç"), words("Dört Beş Altı"), words("Yedi")}));
    // Every section of the deck still starts at its entry's first slide.
    QCOMPARE(int(plan.sections.size()), int(entries.size()) + 1);
    // A running sum of the slide counts. The song's section starts at 0 and has four slides, so
    // the verse's must start at 4; a gap or an overlap between sections fails here. The loop does
    // not look at the one section beyond the entries.
    int first = 0;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        QCOMPARE(plan.sections[e].firstSlide, first);
        QCOMPARE(plan.sections[e].slideCount, int(perEntry[qsizetype(e)].size()));
        first += plan.sections[e].slideCount;
    }
}

void TstDeckOptions::previewAndDeckShareTheGroups()
{
    // The defaults plan what the one-argument cut gives, entry by entry.
    const std::vector<WorkspaceEntry> entries = sectionedService();
    const DeckPlan plan = plan_deck(entries, QStringLiteral("/nonexistent"));
    const DeckPlan same = plan_deck(entries, QStringLiteral("/nonexistent"), DeckOptions{});
    QCOMPARE(plan.contentSlides.size(), same.contentSlides.size());
    // Walks the plan's flat list of slides while the loops walk entries and their groups, so the
    // order across entries is checked too.
    std::size_t slide = 0;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        // The verse entry goes through the plain cut as well, although the plan groups verses by
        // fit. Both agree because the sample's short verse lines stand four to a slide at full
        // size; a sample with longer verses could part them.
        for (const QStringList& group : metni_gruplara_bol(entries[e].text)) {
            QCOMPARE(plan.contentSlides[slide].group, group);
            QCOMPARE(same.contentSlides[slide].group, group);
            QCOMPARE(same.contentSlides[slide].fit.fontScale,
                     plan.contentSlides[slide].fit.fontScale);
            ++slide;
        }
    }
    // Without this, slides left over at the end of the plan would go unnoticed.
    QCOMPARE(slide, plan.contentSlides.size());
}

void TstDeckOptions::hoverTipShowsTheSameGroups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // The second section's four lines exceed three and are halved, so "e" and "f" stand together
    // and no slide holds "f" alone.
    QTest::newRow("song") << int(EntryKind::Song) << QStringLiteral("a\nb\n\nc\nd\n\ne\nf");
    QTest::newRow("own text") << int(EntryKind::Text) << QStringLiteral("a\nb\n\nc\nd\n\ne\nf");
    // For a verse the marker ends nothing: the six lines run on as 3 and 3.
    QTest::newRow("verse") << int(EntryKind::Verse) << QStringLiteral("a\nb\nc\n\nd\ne\nf");
}

void TstDeckOptions::hoverTipShowsTheSameGroups()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    const QString text = QStringLiteral("[V1]\na\nb\n[C]\nc\nd\ne\nf");
    const DeckOptions options{true, 3, {}};
    const WorkspaceEntry entry = make_workspace_entry(EntryKind(kind), QStringLiteral("T"), text);
    QCOMPARE(workspace_row_tip(entry, {}, QString(), options), expected);
    // The tip's groups are the plan's.
    const DeckPlan plan = plan_deck({entry}, QStringLiteral("/nonexistent"), options);
    QStringList planned;
    for (const ContentSlidePlan& slide : plan.contentSlides)
        planned << slide.group.join(u'\n');
    // Lines of one slide are joined by a line break and slides by a blank line, the form the tip
    // itself has.
    QCOMPARE(planned.join(QStringLiteral("\n\n")), expected);
    // Without options the tip is the one it always was.
    QCOMPARE(slide_tip_text(text, 80), QStringLiteral("a\nb\nc\nd\n\ne\nf"));
}

// The flag tells whether four such lines need a smaller font. The samples strain the fit in
// different ways: many words to wrap, wide capitals, and a word with no space to break at.
void TstDeckOptions::fittedSizeFollowsTheLineCount_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("shrinksAtFour");
    QTest::newRow("short lines") << QStringLiteral("Rab çobanımdır") << false;
    QTest::newRow("the fit tests' longest line") << QString(kLongLine + kLongLine) << true;
    QTest::newRow("one long line") << kLongLine << true;
    QTest::newRow("turkish capitals")
        << QStringLiteral("ŞÜKÜRLER OLSUN İSA'YA, IĞDIR ÇAĞLAYAN") << true;
    QTest::newRow("an endless word") << QString(120, u'W') << true;
}

void TstDeckOptions::fittedSizeFollowsTheLineCount()
{
    QFETCH(QString, line);
    QFETCH(bool, shrinksAtFour);
    // Six lines are the most a slide takes, so the first slide is full at each setting the loop
    // tries.
    const QString text = QStringList(6, line).join(u'\n');
    // Above any real scale, where 1.0 is full size, so the first round passes the comparison.
    double previousScale = 2.0;
    for (int lines = kMinLinesPerSlide; lines <= kMaxLinesPerSlide; ++lines) {
        DeckOptions options;
        options.linesPerSlide = lines;
        const DeckPlan plan = plan_deck({songEntry(QStringLiteral("T"), text)},
                                        QStringLiteral("/nonexistent"), options);
        // The first slide is the full one; at four lines a slide the second would hold just the
        // remaining two.
        const ContentSlidePlan& slide = plan.contentSlides.front();
        QCOMPARE(slide.group.size(), lines);
        // The fit model's own check, at the scale the deck holds.
        const std::vector<FitParagraph> paragraphs{{slide.text.text, slide.text.sizePt}};
        const TextLayout shown = lay_out_text(paragraphs, sg::kGroupText, slide.fit.scale());
        QVERIFY2(text_layout_fits(shown, sg::kGroupText), qPrintable(QString::number(lines)));
        // A fresh fit of the same paragraphs must give the plan's scale, which shows that the plan
        // stored the fit of this very text.
        QCOMPARE(fit_text(paragraphs, sg::kGroupText).fontScale, slide.fit.fontScale);
        // The group is one paragraph with line breaks in it, and wrapping can add rows but not
        // remove them.
        QVERIFY(int(shown.lines.front().size()) >= lines);
        // The row's flag speaks of four lines, so it is compared at that count alone; the other
        // counts are held to the rule that follows.
        if (lines == kDefaultLinesPerSlide)
            QCOMPARE(slide.fit.fontScale.has_value(), shrinksAtFour);
        // More lines never get a larger size.
        QVERIFY2(slide.fit.scale() <= previousScale,
                 qPrintable(QStringLiteral("%1 lines: %2").arg(lines).arg(slide.fit.scale())));
        previousScale = slide.fit.scale();
    }
}

// The rows fix the order of sources: a picture wins over words, words over kapanis.txt, and that
// file over the fixed text.
void TstDeckOptions::closingSlidePrecedence_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("kapanis");
    QTest::addColumn<QStringList>("words");    // turkish, english, verse
    QTest::addColumn<QStringList>("expected"); // paragraph texts; empty: the picture

    const QString tr = QStringLiteral("Türkçe Toplantı Her Pazar Saat 13.00");
    // The line breaks in front belong to the paragraph's text; they make the space between the
    // closing slide's paragraphs.
    const QString en = QStringLiteral("\nEnglish Service at 10.30 am");
    const QString verse = QStringLiteral("\n\n\"Bazılarının alışkanlık edindiği gibi, bir araya "
                                         "gelmekten vazgeçmeyelim; birbirimizi "
                                         "daha çok yüreklendirelim.\"\n(İbraniler 10:25)");
    const QStringList none{QString(), QString(), QString()};
    // Given without leading breaks and with a CRLF inside. The expected list further down has the
    // breaks added and the CRLF turned into a single line feed.
    const QStringList all{QStringLiteral("Pazar 11.00"), QStringLiteral("Sunday 11 am"),
                          QStringLiteral("\"Rab çobanımdır\"\r\n(Mezmur 23:1)")};
    const QStringList file{QStringLiteral("Dosya bir"), QStringLiteral("\nDosya iki"),
                           QStringLiteral("\n\nDosya üç")};
    const QStringList mine{QStringLiteral("Pazar 11.00"), QStringLiteral("\nSunday 11 am"),
                           QStringLiteral("\n\n\"Rab çobanımdır\"\n(Mezmur 23:1)")};

    QTest::newRow("nothing: the fixed text")
        << false << false << none << QStringList{tr, en, verse};
    QTest::newRow("kapanis.txt") << false << true << none << file;
    QTest::newRow("words over kapanis.txt") << false << true << all << mine;
    QTest::newRow("picture over words") << true << true << all << QStringList{};
    // One filled field is enough to set kapanis.txt aside: the two empty ones fall back to the
    // fixed text, not to the file's lines.
    QTest::newRow("only the turkish line")
        << false << true << QStringList{QStringLiteral("Pazar 11.00"), QString(), QString()}
        << QStringList{QStringLiteral("Pazar 11.00"), en, verse};
    // Spaces around the words are trimmed, and a field of white space counts as empty.
    QTest::newRow("only the english line, blank others")
        << false << false
        << QStringList{QStringLiteral("  "), QStringLiteral(" Sunday 11 am "),
                       QStringLiteral("\n\t")}
        << QStringList{tr, QStringLiteral("\nSunday 11 am"), verse};
    QTest::newRow("only the verse")
        << false << false << QStringList{QString(), QString(), QStringLiteral("Mezmur 23")}
        << QStringList{tr, en, QStringLiteral("\n\nMezmur 23")};
    // With three blank fields the words count as not given at all, so the file has its turn again.
    QTest::newRow("blank words are none")
        << false << true
        << QStringList{QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("\t")} << file;
}

void TstDeckOptions::closingSlidePrecedence()
{
    QFETCH(bool, picture);
    QFETCH(bool, kapanis);
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (picture) {
        QImage image(16, 9, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(dir.filePath(QStringLiteral("arkaplan.png"))));
    }
    if (kapanis)
        QVERIFY(writeAll(dir.filePath(QStringLiteral("kapanis.txt")),
                         QStringLiteral("Dosya bir\nDosya iki\nDosya üç\n").toUtf8()));
    const ClosingWords closingWords{words[0], words[1], words[2]};
    const ClosingSlidePlan closing = plan_closing_slide(dir.path(), closingWords);
    QCOMPARE(closing.picturePath.has_value(), picture);
    QStringList texts;
    for (const PlannedParagraph& p : closing.paragraphs)
        texts << p.text;
    QCOMPARE(texts, expected);
    // Just the picture row expects no paragraphs, and there is nothing further to compare for it.
    if (expected.isEmpty())
        return;
    QCOMPARE(closing.fromClosingWords, !closingWords.isEmpty());
    // False when words are given even though the file is there. The row with blank words needs
    // isEmpty() to see through white space.
    QCOMPARE(closing.fromKapanisFile, kapanis && closingWords.isEmpty());
    // The fixed text's sizes, weights and colours, whatever the words.
    const ClosingSlidePlan fixed = plan_closing_slide(QStringLiteral("/nonexistent"));
    // A mismatch returns from the test here, which keeps the indexes in the loop within both
    // lists.
    QCOMPARE(closing.paragraphs.size(), fixed.paragraphs.size());
    for (std::size_t i = 0; i < fixed.paragraphs.size(); ++i) {
        QCOMPARE(closing.paragraphs[i].sizePt, fixed.paragraphs[i].sizePt);
        QCOMPARE(closing.paragraphs[i].bold, fixed.paragraphs[i].bold);
        QCOMPARE(closing.paragraphs[i].color, fixed.paragraphs[i].color);
        QCOMPARE(closing.paragraphs[i].alignment, fixed.paragraphs[i].alignment);
    }
    // The fit is the fit of what the slide shows.
    std::vector<FitParagraph> paragraphs;
    for (const PlannedParagraph& p : closing.paragraphs)
        paragraphs.push_back({p.text, p.sizePt});
    // Guards against a scale worked out for the fixed text and kept after other words took its
    // place.
    QCOMPARE(closing.fit.fontScale, fit_text(paragraphs, sg::kClosingText).fontScale);
}

// The verse comes to 100,000 characters, five for each of 20,000 repeats, and the empty English
// field is filled from the fixed text.
void TstDeckOptions::longClosingWordsFit()
{
    // As long as an own text entry may be, and ten times the longest line.
    const ClosingWords closingWords{QString(kLongLine).repeated(10), QString(),
                                    QString(QStringLiteral("övgü ")).repeated(20000)};
    const ClosingSlidePlan closing =
        plan_closing_slide(QStringLiteral("/nonexistent"), closingWords);
    QVERIFY(closing.fromClosingWords);
    QVERIFY(closing.fit.fontScale);
    std::vector<FitParagraph> paragraphs;
    for (const PlannedParagraph& p : closing.paragraphs)
        paragraphs.push_back({p.text, p.sizePt});
    // Scales count 100000 as full size, so 1000 is one percent. At that size the text may still
    // overflow; at a larger one it has to fit.
    QVERIFY(text_layout_fits(lay_out_text(paragraphs, sg::kClosingText, closing.fit.scale()),
                             sg::kClosingText) ||
            *closing.fit.fontScale == 1000);
}

// Starts no GUI application, so the fitting model has to work without Qt's font metrics. QImage,
// used for the picture row, does not need one either.
QTEST_GUILESS_MAIN(TstDeckOptions)
#include "tst_deck_options.moc"
