// What the slides leave out of a typed text, named while typing, and the
// text a workspace row's tip shows.
#include "deck/hidden_lines.h"
#include "deck/slide_tip.h"

#include <QTest>

using Reason = HiddenLine::Reason;
// Lets the vector be a column type: addColumn and QFETCH pass cells through the meta-type system.
Q_DECLARE_METATYPE(std::vector<HiddenLine>)

class TestHiddenLines final : public QObject {
    Q_OBJECT

private slots:
    void namesWhatTheSlidesLeaveOut_data();
    void namesWhatTheSlidesLeaveOut();
    void countsBeyondTheLimit();
    void tipShowsTheSlidesText_data();
    void tipShowsTheSlidesText();
};

void TestHiddenLines::namesWhatTheSlidesLeaveOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<HiddenLine>>("expected");

    // Line numbers count from 1 and include visible and empty lines. An empty line is not reported
    // as hidden.
    QTest::newRow("nothing hidden") << "Bir\n\nİki" << std::vector<HiddenLine>{};
    QTest::newRow("an ellipsis begins the line")
        << "Duyurular\n...ve son olarak: kahve saati"
        << std::vector<HiddenLine>{{2, "...ve son olarak: kahve saati", Reason::FullStop}};
    // The reported text is trimmed, and the leading spaces do not keep the bracket from being seen
    // as the line's start.
    QTest::newRow("section mark after spaces")
        << "  [V1]\nSatır" << std::vector<HiddenLine>{{1, "[V1]", Reason::Bracket}};
    QTest::newRow("slashes removed")
        << "Bir // iki\n//"
        << std::vector<HiddenLine>{{1, "Bir // iki", Reason::SlashesRemoved},
                                   {2, "//", Reason::SlashesRemoved}};
    // Without its slashes the line would begin with a full stop, yet the reason stays
    // SlashesRemoved, because the first character is judged on the line as typed.
    QTest::newRow("the test looks before the removal")
        << "//.nokta" << std::vector<HiddenLine>{{1, "//.nokta", Reason::SlashesRemoved}};
    // White space alone, the no-break space included, is not worth a report, and a bracket counts
    // just at the start of a line.
    QTest::newRow("blank and bracket further on stay")
        << " \t\nSon. [not]\n\u00A0" << std::vector<HiddenLine>{};
    QTest::newRow("CR LF") << "Bir\r\n.akor\r\n"
                           << std::vector<HiddenLine>{{2, ".akor", Reason::FullStop}};
    // 41 characters become the first 30, the full stop and 29 x, with "..." added on top.
    QTest::newRow("long line cut at 30")
        << QStringLiteral(".") + QString(40, u'x')
        << std::vector<HiddenLine>{
               {1, QStringLiteral(".") + QString(29, u'x') + "...", Reason::FullStop}};
    // The bracket and 28 letters fill 29 units and the emoji takes units 30 and 31. A cut at 30
    // would leave half a surrogate pair, so it moves back to 29.
    QTest::newRow("a pair is never split")
        << QStringLiteral("[") + QString(28, u'a') + QStringLiteral("\U0001F600z")
        << std::vector<HiddenLine>{
               {1, QStringLiteral("[") + QString(28, u'a') + "...", Reason::Bracket}};
}

void TestHiddenLines::namesWhatTheSlidesLeaveOut()
{
    QFETCH(QString, text);
    QFETCH(std::vector<HiddenLine>, expected);
    // The limit of 100 is above every row's expectation, so count and list length must agree.
    const HiddenLines hidden = hidden_lines(text, 100);
    QCOMPARE(hidden.count, qsizetype(expected.size()));
    QVERIFY(hidden.lines == expected);
}

void TestHiddenLines::countsBeyondTheLimit()
{
    // 200,000 characters of hidden lines: all counted, three kept.
    QString text;
    while (text.size() < 200000)
        text += QStringLiteral("[x]\n");
    // Each "[x]" with its line feed is 4 characters, so 200,000 give 50,000 lines. The third kept
    // line has number 3, which shows that the first ones are kept.
    const HiddenLines hidden = hidden_lines(text, 3);
    QCOMPARE(hidden.count, qsizetype(50000));
    QCOMPARE(hidden.lines.size(), std::size_t(3));
    QCOMPARE(hidden.lines[2].number, qsizetype(3));
}

void TestHiddenLines::tipShowsTheSlidesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    // The hidden lines do not use up places in a group: 1 to 4 fill the first one although .akor
    // stands between them.
    QTest::newRow("groups of four, an empty line between") << "[V1]\n1\n2\n.akor\n3\n4\n5"
                                                           << "1\n2\n3\n4\n\n5";
    // Removing the slashes leaves two spaces, so "bir  iki üç" is exactly 11 wide and fits. "dört
    // beş altı" would be 13, so it breaks before "altı".
    QTest::newRow("slashes removed, long lines broken") << "bir // iki üç dört beş altı yedi"
                                                        << "bir  iki üç\ndört beş\naltı yedi";
    QTest::newRow("nothing left") << ".a\n[b]"
                                  << "";
}

void TestHiddenLines::tipShowsTheSlidesText()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    // 11 is the width in characters at which the tip breaks its lines.
    QCOMPARE(slide_tip_text(text, 11), tip);
}

QTEST_GUILESS_MAIN(TestHiddenLines)
#include "tst_hidden_lines.moc"
