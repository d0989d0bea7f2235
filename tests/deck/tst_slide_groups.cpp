/*
 * Checks how the text of an entry is cut into groups, each being the lines one slide shows. Qt
 * Test runs a function ending in _data first and then its partner once for each row, which fetches
 * the values by column name. Verse text is cut by what stands at full size, song text by line
 * counts and section markers, own text by blank lines as well. The deck plan and the row tip are
 * then held against the same groups, so the three cannot drift apart.
 */
#include "deck/deck_plan.h"
#include "deck/row_tip.h"
#include "deck/slide_geometry.h"
#include "deck/slide_groups.h"
#include "deck/slide_text.h"
#include "deck/text_fit.h"

#include "support/workspace_values.h"

#include <QTest>

#include <algorithm>
#include <utility>

namespace sg = slide_geometry;

// The slide groups of an entry: a passage's verses grouped by what stands at
// full size, a kept section cut into balanced slides, an own text's blank
// line ending its slide; and the plan and the row tip taking the same groups.
class TstSlideGroups final : public QObject {
    Q_OBJECT

private slots:
    void versesGroupedByFit_data();
    void versesGroupedByFit();
    void verseNumbers_data();
    void verseNumbers();
    void keptSectionsAreBalanced_data();
    void keptSectionsAreBalanced();
    void ownTextBlankLines_data();
    void ownTextBlankLines();
    void planAndRowTipTakeTheEntrysGroups_data();
    void planAndRowTipTakeTheEntrysGroups();
};

namespace {

using Groups = QList<QStringList>;

// About half a slide's width at full size: two make one wrapped line.
const QString kHalf = QStringLiteral("Rab benim çobanımdır, hiç eksiğim");
// A sentence that wraps to two lines at full size.
const QString kTwoLines =
    QStringLiteral("Göklerin ve yerin Yaratıcısı, her şeyi bilen ve her yerde olan Rab");
// Too long for full size on a slide of its own.
const QString kTooLong = QString(kTwoLines + QLatin1Char(' ')).repeated(5).trimmed();

// An unset fontScale means that fit_text did not have to shrink the text, and that is what counts
// as full size here. The lines are measured joined, since wrapping and line count decide together
// whether they fit.
bool full_size(const QStringList& group)
{
    return !fit_text({{group.join(u'\n'), sg::kGroupTextPt}}, sg::kGroupText).fontScale;
}

// "1 x", "2 x", ... : count numbered verses of text.
QStringList numbered(int count, const QString& text)
{
    QStringList lines;
    for (int v = 1; v <= count; ++v)
        lines << QString::number(v) + QLatin1Char(' ') + text;
    return lines;
}

QStringList range(const QStringList& lines, qsizetype from, qsizetype count)
{
    return lines.mid(from, count);
}

// n lines "1" .. "n".
QStringList counted(int n, int from = 1)
{
    QStringList lines;
    for (int i = from; i < from + n; ++i)
        lines << QString::number(i);
    return lines;
}

} // namespace

void TstSlideGroups::versesGroupedByFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("verses"); // verses per slide
    QTest::addColumn<Groups>("expected");

    const QStringList shortVerses = numbered(5, QStringLiteral("Rab çobanımdır."));
    const QString shortText = shortVerses.join(u'\n');
    QTest::newRow("short verses, four a slide")
        << shortText << 4 << Groups{range(shortVerses, 0, 4), range(shortVerses, 4, 1)};
    QTest::newRow("short verses, two a slide")
        << shortText << 2
        << Groups{range(shortVerses, 0, 2), range(shortVerses, 2, 2), range(shortVerses, 4, 1)};
    QTest::newRow("short verses, one a slide")
        << shortText << 1
        << Groups{range(shortVerses, 0, 1), range(shortVerses, 1, 1), range(shortVerses, 2, 1),
                  range(shortVerses, 3, 1), range(shortVerses, 4, 1)};
    // A limit below one is raised to one, since slides of no verses could never use up the text.
    // Two verses thus make two slides.
    QTest::newRow("zero is one") << shortVerses.mid(0, 2).join(u'\n') << 0
                                 << Groups{range(shortVerses, 0, 1), range(shortVerses, 1, 1)};
    QTest::newRow("the largest int is four")
        << shortText << 2147483647 << Groups{range(shortVerses, 0, 4), range(shortVerses, 4, 1)};
    // Written as a subtraction because 2147483648 does not fit a 32-bit int: with a minus sign in
    // front, the literal would have a wider type than the int column.
    QTest::newRow("the least int is one")
        << shortVerses.mid(0, 2).join(u'\n') << -2147483647 - 1
        << Groups{range(shortVerses, 0, 1), range(shortVerses, 1, 1)};

    // Two-line verses: three stand at full size (six lines), four do not.
    const QStringList longer = numbered(5, kTwoLines);
    QTest::newRow("what stands at full size, not four")
        << longer.join(u'\n') << 4 << Groups{range(longer, 0, 3), range(longer, 3, 2)};

    // Verse 2 cannot stand at full size even alone, so it neither joins verse 1 nor takes verse 3
    // beside it, and the shrinking stays on its own slide. Verses 3 and 4 then start afresh and
    // share one.
    QStringList mixed{QStringLiteral("1 ") + kHalf, QStringLiteral("2 ") + kTooLong,
                      QStringLiteral("3 ") + kHalf, QStringLiteral("4 ") + kHalf};
    QTest::newRow("a verse too long alone gets a slide of its own")
        << mixed.join(u'\n') << 4
        << Groups{range(mixed, 0, 1), range(mixed, 1, 1), range(mixed, 2, 2)};

    // A verse's own line breaks stay with it; a chapter and a bridge number
    // start verses as a plain number does.
    const QStringList poetry{QStringLiteral("3:36 Rab benim çobanımdır,"),
                             QStringLiteral("hiç eksiğim olmaz."),
                             QStringLiteral("4:1-2 Beni yeşil çayırlarda yatırır,"),
                             QStringLiteral("sakin suların kıyısına götürür.")};
    // The limit counts verses and not lines: at one verse a slide, each slide here still holds two
    // lines, because the second line has no number and so belongs to 3:36.
    QTest::newRow("a verse's lines are never parted")
        << poetry.join(u'\n') << 1 << Groups{range(poetry, 0, 2), range(poetry, 2, 2)};
    QTest::newRow("two verses of two lines share a slide")
        << poetry.join(u'\n') << 2 << Groups{poetry};

    // Text without numbers (one verse, or words the operator wrote): each
    // line is a verse of its own.
    QTest::newRow("unnumbered lines")
        << QStringLiteral("a\nb\nc") << 2 << Groups{{"a", "b"}, {"c"}};
    // The first line settles whether a text is numbered. Here it is "a", so "2 b" is just another
    // line and shares the slide at two a slide.
    QTest::newRow("a number further on starts nothing in unnumbered text")
        << QStringLiteral("a\n2 b\nc") << 2 << Groups{{"a", "2 b"}, {"c"}};
    // The bracketed, dot and blank lines are dropped and the outer spaces trimmed. Taking out the
    // two slashes leaves the spaces on both sides of them, hence the double space in the expected
    // line.
    QTest::newRow("prepared as the cut prepares lines")
        << QStringLiteral("[Davut'un mezmuru]\n  1 Rab // çobanımdır  \n.not\n\n2 Eksiğim olmaz")
        << 4 << Groups{{"1 Rab  çobanımdır", "2 Eksiğim olmaz"}};
    QTest::newRow("CR LF like LF")
        << QStringLiteral("1 a\r\n2 b\r\n") << 4 << Groups{{"1 a", "2 b"}};
    // No text still gives one slide with one empty line and not an empty list. The check function
    // relies on that when it looks at the first line of the first group.
    QTest::newRow("empty text") << QString() << 4 << Groups{{QString()}};
    QTest::newRow("only dropped lines")
        << QStringLiteral("[x]\n.y\n \n") << 4 << Groups{{QString()}};
}

void TstSlideGroups::versesGroupedByFit()
{
    QFETCH(QString, text);
    QFETCH(int, verses);
    QFETCH(Groups, expected);
    const Groups groups = verse_slide_groups(text, verses);
    QCOMPARE(groups, expected);
    // Whatever the rows say, the rule: only a slide of one verse is shrunk,
    // and a slide ends only where it is full or the next verse would not
    // stand beside its verses at full size.
    const int most = clamped_verses_per_slide(verses);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringList& group = groups[i];
        const bool numberedText = starts_with_verse_number(groups.front().front());
        // In numbered text a line without a number continues the verse above it and must not be
        // counted: the four poetry lines are two verses. In other text each line is a verse.
        const qsizetype versesOnSlide =
            numberedText
                ? std::count_if(group.begin(), group.end(),
                                [](const QString& l) { return starts_with_verse_number(l); })
                : group.size();
        QVERIFY(versesOnSlide <= most);
        if (!full_size(group))
            QVERIFY2(versesOnSlide == 1, qPrintable(group.join(u'|')));
        // A slide closed before the limit needs a reason: with the next slide's first line added,
        // it no longer stands at full size. mid(0, 1) takes one line and not the whole verse, so a
        // new row in which just a later line of the next verse overflows would fail here.
        if (i + 1 < groups.size() && versesOnSlide < most)
            QVERIFY(!full_size(group + groups[i + 1].mid(0, 1)));
    }
    // A verse entry of that text is planned the same, with the fit the
    // group's own.
    DeckOptions options;
    // The value goes in unclamped, so the rows with 0 and the extreme ints also check that the
    // plan applies the same limits.
    options.versesPerSlide = verses;
    const DeckPlan plan = plan_deck({verseEntry(QStringLiteral("Yuhanna 3:16"), text)},
                                    QStringLiteral("/nonexistent"), options);
    // The sizes are compared first because the loop below indexes groups with the plan's
    // positions, and QCOMPARE returns from the function when it fails.
    QCOMPARE(qsizetype(plan.contentSlides.size()), groups.size());
    for (std::size_t i = 0; i < plan.contentSlides.size(); ++i) {
        QCOMPARE(plan.contentSlides[i].group, groups[qsizetype(i)]);
        QCOMPARE(!plan.contentSlides[i].fit.fontScale, full_size(groups[qsizetype(i)]));
    }
}

void TstSlideGroups::verseNumbers_data()
{
    // A verse number is digits, optionally a colon and more digits, optionally a hyphen and more
    // digits, and then a space. The rows up to "two spaces" pass; the others each break that form
    // in one way.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("starts");
    QTest::newRow("verse") << QStringLiteral("16 For God") << true;
    QTest::newRow("chapter and verse") << QStringLiteral("4:1 After") << true;
    QTest::newRow("bridge") << QStringLiteral("14-15 And") << true;
    QTest::newRow("chapter and bridge") << QStringLiteral("4:1-2 And") << true;
    QTest::newRow("two spaces") << QStringLiteral("16  For") << true;
    QTest::newRow("number alone") << QStringLiteral("16") << false;
    QTest::newRow("no space") << QStringLiteral("16For") << false;
    QTest::newRow("letter first") << QStringLiteral("a16 x") << false;
    QTest::newRow("colon without verse") << QStringLiteral("4: x") << false;
    QTest::newRow("hyphen without end") << QStringLiteral("14- x") << false;
    QTest::newRow("minus sign") << QStringLiteral("-1 x") << false;
    QTest::newRow("full stop") << QStringLiteral("1. Gökteki") << false;
    QTest::newRow("tab") << QStringLiteral("1\tx") << false;
    // QChar::isDigit is true for these digits, so a check built on it would wrongly accept the
    // line. Just 0 to 9 count.
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0666 x") << false;
    QTest::newRow("empty") << QString() << false;
}

void TstSlideGroups::verseNumbers()
{
    QFETCH(QString, line);
    QFETCH(bool, starts);
    QCOMPARE(starts_with_verse_number(line), starts);
}

void TstSlideGroups::keptSectionsAreBalanced_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("sizes");

    // A one-line section stands before the chorus, so sizes begin with 1 where sections are kept:
    // [C] starts a new slide although there is room left. The markers themselves take up no line.
    const auto chorus = [](int n) {
        return (QStringLiteral("[V1]\nv\n[C]\n") + counted(n).join(u'\n'));
    };
    QTest::newRow("five at four: 3 + 2") << chorus(5) << true << 4 << QList<int>{1, 3, 2};
    QTest::newRow("eight at six: 4 + 4") << chorus(8) << true << 6 << QList<int>{1, 4, 4};
    QTest::newRow("nine at four: 3 + 3 + 3") << chorus(9) << true << 4 << QList<int>{1, 3, 3, 3};
    // Ten lines at four need three slides. 10 / 3 is 3 with 1 left over, and the leftover line
    // goes to the first slide, giving 4 + 3 + 3 and not 4 + 4 + 2.
    QTest::newRow("ten at four: 4 + 3 + 3") << chorus(10) << true << 4 << QList<int>{1, 4, 3, 3};
    QTest::newRow("seven at two: 2 + 2 + 2 + 1")
        << chorus(7) << true << 2 << QList<int>{1, 2, 2, 2, 1};
    QTest::newRow("four at four: one slide") << chorus(4) << true << 4 << QList<int>{1, 4};
    QTest::newRow("thirteen at six: 5 + 4 + 4")
        << chorus(13) << true << 6 << QList<int>{1, 5, 4, 4};
    QTest::newRow("five at four, not kept: the cut of four")
        << chorus(5) << false << 4 << QList<int>{4, 2};
    // Without a marker there is no section to balance, so nine lines are filled up as 4 + 4 + 1
    // even with keeping on. One marker at the top is enough for 3 + 3 + 3, as the next row shows.
    QTest::newRow("no marker, kept: the cut of four")
        << counted(9).join(u'\n') << true << 4 << QList<int>{4, 4, 1};
    QTest::newRow("one marker at the start: balanced")
        << QStringLiteral("[C]\n") + counted(9).join(u'\n') << true << 4 << QList<int>{3, 3, 3};
}

void TstSlideGroups::keptSectionsAreBalanced()
{
    QFETCH(QString, text);
    QFETCH(bool, keep);
    QFETCH(int, lines);
    QFETCH(QList<int>, sizes);
    DeckOptions options;
    options.keepSectionsTogether = keep;
    options.linesPerSlide = lines;
    const Groups groups = metni_gruplara_bol(text, options);
    QList<int> got;
    QStringList joined;
    for (const QStringList& group : groups) {
        got << int(group.size());
        joined << group;
    }
    QCOMPARE(got, sizes);
    // Nothing lost, nothing moved.
    QCOMPARE(joined, prepared_slide_lines(text));
    // An own text with the same words is cut the same way: no blank line.
    QCOMPARE(own_text_groups(text, options), groups);
}

void TstSlideGroups::ownTextBlankLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("lines");
    QTest::addColumn<Groups>("expected");

    const QString two = QStringLiteral("Çarşamba dua toplantısı\n\nCumartesi gençlik");
    QTest::newRow("two announcements, kept")
        << two << true << 4 << Groups{{"Çarşamba dua toplantısı"}, {"Cumartesi gençlik"}};
    QTest::newRow("two announcements, not kept")
        << two << false << 4 << Groups{{"Çarşamba dua toplantısı", "Cumartesi gençlik"}};
    // With the outer blanks gone no border is left inside, so the plain cut applies and five lines
    // go 4 + 1. In the long announcement below, an inner blank line makes sections, and the same
    // five go 3 + 2.
    QTest::newRow("blank lines at the start and end end nothing")
        << QStringLiteral("\n\n a\nb\nc\nd\ne\n \n") << true << 4
        << Groups{{"a", "b", "c", "d"}, {"e"}};
    // Several dropped lines in a row, among them a dot line and a no-break space, end the slide
    // once and leave no empty slide between.
    QTest::newRow("white space, a dot line and CR LF make one blank")
        << QStringLiteral("a\r\n \t\r\n.not\r\n\u00A0\r\nb\r\n") << true << 4
        << Groups{{"a"}, {"b"}};
    // Taking out the slashes leaves an empty string that still counts as a line. A line must
    // therefore be judged blank before its slashes go; the other way round, "a" and "b" would be
    // parted.
    QTest::newRow("a slashes-only line is a line, not a blank")
        << QStringLiteral("a\n//\nb") << true << 4 << Groups{{"a", "", "b"}};
    QTest::newRow("a long announcement is balanced")
        << QStringLiteral("a\nb\nc\nd\ne\n\nf") << true << 4
        << Groups{{"a", "b", "c"}, {"d", "e"}, {"f"}};
    QTest::newRow("blank lines and markers together")
        << QStringLiteral("[Bu hafta]\na\n\nb\n[Gelecek hafta]\n\nc") << true << 4
        << Groups{{"a"}, {"b"}, {"c"}};
}

void TstSlideGroups::ownTextBlankLines()
{
    QFETCH(QString, text);
    QFETCH(bool, keep);
    QFETCH(int, lines);
    QFETCH(Groups, expected);
    DeckOptions options;
    options.keepSectionsTogether = keep;
    options.linesPerSlide = lines;
    QCOMPARE(own_text_groups(text, options), expected);
    QCOMPARE(entry_slide_groups(textEntry(QStringLiteral("Duyurular"), text), options), expected);
    // A song's blank line ends nothing: stanzas are marked with "[".
    if (!text.contains(u'['))
        QCOMPARE(entry_slide_groups(songEntry(QStringLiteral("İlahi"), text), options),
                 metni_gruplara_bol(text, DeckOptions{false, lines, {}}));
}

void TstSlideGroups::planAndRowTipTakeTheEntrysGroups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("keep");
    const std::pair<EntryKind, const char*> kinds[] = {
        {EntryKind::Song, "song"}, {EntryKind::Verse, "verse"}, {EntryKind::Text, "own text"}};
    for (const auto& [kind, name] : kinds)
        for (const bool keep : {false, true})
            QTest::newRow(QByteArray(name) + (keep ? ", sections kept" : ", not kept"))
                << int(kind) << keep;
}

void TstSlideGroups::planAndRowTipTakeTheEntrysGroups()
{
    QFETCH(int, kind);
    QFETCH(bool, keep);
    // Every rule at once: markers, a blank line, a long section, numbered
    // verses of two sizes.
    const QString text = QStringLiteral("[V1]\n1 ") + kTwoLines + QStringLiteral("\n2 ") + kHalf +
                         QStringLiteral("\n\n3 ") + kTwoLines + QStringLiteral("\n[C]\n4 ") +
                         kHalf + QStringLiteral("\n5 ") + kHalf + QStringLiteral("\n6 ") + kHalf +
                         QStringLiteral("\n7 ") + kHalf + QStringLiteral("\n8 ") + kHalf;
    // Both limits are three, fewer than the five lines under [C], so that part has to be split for
    // each kind, whether sections are kept or not.
    DeckOptions options;
    options.keepSectionsTogether = keep;
    options.linesPerSlide = 3;
    options.versesPerSlide = 3;
    const WorkspaceEntry entry = make_workspace_entry(EntryKind(kind), QStringLiteral("T"), text);
    const Groups groups = entry_slide_groups(entry, options);
    const DeckPlan plan = plan_deck({entry}, QStringLiteral("/nonexistent"), options);
    Groups planned;
    for (const ContentSlidePlan& slide : plan.contentSlides)
        planned << slide.group;
    QCOMPARE(planned, groups);
    QCOMPARE(plan.sections.front().slideCount, int(groups.size()));
    // The row tip shows those groups, an empty line between two.
    QStringList tipGroups;
    for (const QStringList& group : groups)
        tipGroups << group.join(u'\n');
    const QString tip = workspace_row_tip(entry, {}, QString(), options);
    // Line breaks and spaces are made equal first, so the tip may break its lines at any space.
    // That also turns the separators into two spaces, so the count below proves that they are real
    // line breaks, one fewer than there are groups.
    QCOMPARE(QString(tip).replace(u'\n', u' '),
             tipGroups.join(QStringLiteral("\n\n")).replace(u'\n', u' '));
    QCOMPARE(tip.count(QStringLiteral("\n\n")), groups.size() - 1);
}

QTEST_GUILESS_MAIN(TstSlideGroups)
#include "tst_slide_groups.moc"
