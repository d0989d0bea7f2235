// Long lines of a hover tip broken at spaces to a readable width.
#include "library/tip_lines.h"

#include <QTest>

class TestTipLines final : public QObject {
    Q_OBJECT

private slots:
    void breaksAtTheLastSpaceThatFits_data();
    void breaksAtTheLastSpaceThatFits();
    void aWholeVerseReadsTheSame();
};

void TestTipLines::breaksAtTheLastSpaceThatFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("expected");

    QTest::newRow("short") << "Başlangıçta Söz vardı" << 30 << "Başlangıçta Söz vardı";
    QTest::newRow("exactly the width") << "abc def" << 7 << "abc def";
    QTest::newRow("one over") << "abc defg" << 7 << "abc\ndefg";
    // With 8 columns the first line is "aa bb cc", exactly 8 characters. Cutting at an earlier
    // space would be allowed by the width but waste room.
    QTest::newRow("the last space that fits") << "aa bb cc dd ee" << 8 << "aa bb cc\ndd ee";
    // The space is the fifth character, one past the width, yet it may be the cut because it is
    // dropped and the line keeps only four.
    QTest::newRow("a space just at the width") << "aaaa bbbb" << 4 << "aaaa\nbbbb";
    // The whole run of three spaces goes, so neither line begins or ends with one.
    QTest::newRow("spaces at the cut dropped") << "aaa   bbb" << 4 << "aaa\nbbb";
    QTest::newRow("a word longer than a line stays whole")
        << "a verylongword b" << 5 << "a\nverylongword\nb";
    QTest::newRow("one word, no space") << "abcdefghij" << 4 << "abcdefghij";
    QTest::newRow("line ends kept, each line broken")
        << "aa bb cc\n\ndd ee ff" << 5 << "aa bb\ncc\n\ndd ee\nff";
    // The first line runs to 10 characters although only 6 fit, because the no-break space inside
    // it may not be cut.
    QTest::newRow("no-break space is no place to cut")
        << QString("3:16\u00A0Çünkü Tanrı") << 6 << QString("3:16\u00A0Çünkü\nTanrı");
    // Cutting in the opening spaces would make an empty line, so the first cut comes after the
    // word.
    QTest::newRow("spaces opening the line stay") << "   longword x" << 5 << "   longword\nx";
    QTest::newRow("only spaces") << "          " << 4 << "          ";
    // The emoji is two UTF-16 units, so the first line measures 7 in units and 6 in characters and
    // fits either way.
    QTest::newRow("emoji and right-to-left kept")
        << QString("\U0001F54A \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627") << 7
        << QString("\U0001F54A \u05E9\u05DC\u05D5\u05DD\n\u0645\u0631\u062D\u0628\u0627");
    QTest::newRow("empty") << "" << 10 << "";
    QTest::newRow("no width: unchanged") << "aa bb cc" << 0 << "aa bb cc";
}

void TestTipLines::breaksAtTheLastSpaceThatFits()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QString, expected);
    QCOMPARE(break_long_lines(text, columns), expected);
}

void TestTipLines::aWholeVerseReadsTheSame()
{
    const QString verse = QStringLiteral(
        "For God so loved the world, that he gave his only begotten Son, that whosoever "
        "believeth in him should not perish, but have everlasting life.");
    const QString broken = break_long_lines(verse, 60);
    const QStringList lines = broken.split(QLatin1Char('\n'));
    // The lines are 58, 59 and 22 characters long; "Son," would have taken the first to 63.
    QCOMPARE(lines.size(), 3);
    for (const QString& line : lines) {
        QVERIFY2(line.size() <= 60, qPrintable(line));
        QVERIFY(!line.startsWith(QLatin1Char(' ')) && !line.endsWith(QLatin1Char(' ')));
    }
    // Each cut replaces one space by one line end, so joining with spaces must give the verse back
    // exactly.
    QCOMPARE(lines.join(QLatin1Char(' ')), verse);
}

QTEST_APPLESS_MAIN(TestTipLines)
#include "tst_tip_lines.moc"
