/*
 * Checks how metni_gruplara_bol() turns raw text into groups of at most four lines. A line is
 * trimmed, then dropped if it is blank or starts with a dot or an opening bracket, and only then
 * loses its double slashes, so a line of slashes alone still takes a place as an empty line. The
 * table rows run through one comparison in cases(), and the last test ties the trimming to
 * is_slide_text_space().
 */
#include "deck/slide_text.h"

#include <QTest>

class TstSlideText final : public QObject {
    Q_OBJECT

private slots:
    void workedExample();
    void cases_data();
    void cases();
    void trimsExactlyTheTwentyNineSpaces();
};

void TstSlideText::workedExample()
{
    // "Line two // end" loses only the slashes and keeps the spaces on both sides of them. "  //
    // Line five" is trimmed before its slashes go, so the space behind them ends up in front. The
    // bare "//" counts as the third line, which makes " Line five" the fourth and sends "Line six"
    // to a new group.
    const QString text = QStringLiteral("[Verse 1]\n"
                                        "  Line one  \n"
                                        "\n"
                                        "Line two // end\n"
                                        ".note\n"
                                        "//\n"
                                        "  // Line five\n"
                                        "Line six");
    const QList<QStringList> expected{
        {QStringLiteral("Line one"), QStringLiteral("Line two  end"), QString(),
         QStringLiteral(" Line five")},
        {QStringLiteral("Line six")}};
    QCOMPARE(metni_gruplara_bol(text), expected);
}

void TstSlideText::cases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("groups");

    // Text with nothing left to show gives one group holding one empty line, not an empty list.
    const QList<QStringList> oneEmpty{{QString()}};
    QTest::newRow("empty text") << QString() << oneEmpty;
    QTest::newRow("only dropped lines") << QStringLiteral("\n  \n.chords\n[C]\n\t\n") << oneEmpty;
    QTest::newRow("four lines, one group")
        << QStringLiteral("a\nb\nc\nd") << QList<QStringList>{{"a", "b", "c", "d"}};
    // A group that is exactly full does not open an empty one after it: eight lines give 4 + 4,
    // and a ninth starts the third group.
    QTest::newRow("eight lines, two groups")
        << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8")
        << QList<QStringList>{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}};
    QTest::newRow("nine lines, four four one")
        << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9")
        << QList<QStringList>{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9"}};
    QTest::newRow("slashes only take a place") << QStringLiteral("a\n  //  \nb")
                                               << QList<QStringList>{{"a", "", "b"}};
    QTest::newRow("tests look before the removal")
        << QStringLiteral("//.\n//[x]") << QList<QStringList>{{".", "[x]"}};
    // Pairs go from left to right and what remains is not searched again: three slashes leave one,
    // four leave none.
    QTest::newRow("three, four and scattered slashes")
        << QStringLiteral("a///b\nc////d\n//e//f//") << QList<QStringList>{{"a/b", "cd", "ef"}};
    // The final line feed leaves an empty last line, which is dropped like other blank lines.
    QTest::newRow("CR LF like LF") << QStringLiteral("one\r\ntwo\r\n")
                                   << QList<QStringList>{{"one", "two"}};
    QTest::newRow("lone CR stays inside a line") << QStringLiteral("one\rtwo")
                                                 << QList<QStringList>{{"one\rtwo"}};
    QTest::newRow("no-break spaces and tabs make a blank line")
        << QStringLiteral("a\n\u00A0\u00A0\n\t\t\nb") << QList<QStringList>{{"a", "b"}};
    QTest::newRow("ellipsis at the start drops the line")
        << QStringLiteral("...and then\n  .x\nkept.") << QList<QStringList>{{"kept."}};
    QTest::newRow("bracket further on stays") << QStringLiteral("a [b]")
                                              << QList<QStringList>{{"a [b]"}};
    QTest::newRow("inner white space stays") << QStringLiteral("  a \t b  ")
                                             << QList<QStringList>{{"a \t b"}};
    QTest::newRow("zero-width space is not white space")
        << QStringLiteral("\u200Bx\u200B") << QList<QStringList>{{"\u200Bx\u200B"}};
    QTest::newRow("character beyond the BMP first")
        << QStringLiteral(" \U0001F54A Barış ") << QList<QStringList>{{"\U0001F54A Barış"}};
    QTest::newRow("Turkish capitals untouched")
        << QStringLiteral("İSA MESİH\nışık") << QList<QStringList>{{"İSA MESİH", "ışık"}};
}

void TstSlideText::cases()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, groups);
    QCOMPARE(metni_gruplara_bol(text), groups);
}

void TstSlideText::trimsExactlyTheTwentyNineSpaces()
{
    QString spaces;
    for (char32_t c = 0; c <= 0x3000; ++c)
        if (is_slide_text_space(c))
            spaces += QChar(char16_t(c));
    QCOMPARE(spaces.size(), 29);
    // The whole set stands on both sides of the x, so a character that trimming missed would show
    // up in the result.
    QCOMPARE(metni_gruplara_bol(spaces + u'x' + spaces), QList<QStringList>{{QStringLiteral("x")}});
    // Neighbours of the set are kept.
    for (char16_t c : {u'\u0008', u'\u000E', u'\u001B', u'\u0084', u'\u00A1', u'\u200B', u'\u2027',
                       u'\u202A', u'\u205E', u'\u3001', u'\uFEFF'}) {
        const QString line = QString(QChar(c)) + u'x';
        QCOMPARE(metni_gruplara_bol(line), QList<QStringList>{{line}});
    }
}

QTEST_GUILESS_MAIN(TstSlideText)
#include "tst_slide_text.moc"
