// What the dialog of an own text entry takes: a title and a text that are
// not blank, not too long, and hold only characters a service file and a
// slide can hold; long, emoji and right-to-left texts pass.
#include "session/text_entry_check.h"

#include <QTest>

Q_DECLARE_METATYPE(TextEntryProblem::Kind)
Q_DECLARE_METATYPE(TextEntryProblem::Field)

class TestTextEntryCheck final : public QObject {
    Q_OBJECT

private slots:
    // Each row holds a title, a text and the problem expected for them. Rows that pass give
    // Field::Title only to fill the column, as checks ignores the field when there is no problem.
    void checks_data();
    void checks();
};

void TestTextEntryCheck::checks_data()
{
    using Kind = TextEntryProblem::Kind;
    using Field = TextEntryProblem::Field;
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Field>("field");
    QTest::addColumn<uint>("codePoint");

    const QString longest(kMaxTextEntryCharacters, QLatin1Char('a'));
    QTest::newRow("plain") << "Duyurular"
                           << "Pazar 10:30\nÇay ocakta" << Kind::None << Field::Title << 0u;
    QTest::newRow("100,000 characters")
        << "Uzun" << QString(100000, QLatin1Char('x')) << Kind::None << Field::Title << 0u;
    QTest::newRow("the longest") << "Uzun" << longest << Kind::None << Field::Title << 0u;
    // One character over the limit is enough, and the problem names the text, not the title.
    QTest::newRow("one more") << "Uzun" << longest + "b" << Kind::TooLong << Field::Text << 0u;
    // Starts with one lone unit per character and swaps each for a whole emoji of two units. The
    // text then has twice the limit in UTF-16 units but exactly the limit in characters, and must
    // pass.
    QTest::newRow("emoji count as one character each")
        << "Dua \U0001F64F"
        << QString(kMaxTextEntryCharacters, QChar(0xD83D))
               .replace(QChar(0xD83D), QStringLiteral("\U0001F64F"))
        << Kind::None << Field::Title << 0u;
    QTest::newRow("right-to-left")
        << "\u05E9\u05DC\u05D5\u05DD"
        << "\u0645\u0631\u062D\u0628\u0627" << Kind::None << Field::Title << 0u;
    QTest::newRow("tab and CR LF pass") << "A\tB"
                                        << "a\r\nb" << Kind::None << Field::Title << 0u;
    QTest::newRow("empty title") << ""
                                 << "metin" << Kind::Blank << Field::Title << 0u;
    // White space is more than ASCII here: U+3000 is the wide space of East Asian text.
    QTest::newRow("white space title") << " \t\u3000"
                                       << "metin" << Kind::Blank << Field::Title << 0u;
    QTest::newRow("white space text") << "Başlık"
                                      << "\n \n\t" << Kind::Blank << Field::Text << 0u;
    // Only one problem is reported at a time, so the order of the checks decides which field is
    // named.
    QTest::newRow("both blank: the title first") << ""
                                                 << "" << Kind::Blank << Field::Title << 0u;
    QTest::newRow("escape in the title") << "A\x1B[31m"
                                         << "metin" << Kind::BadCharacter << Field::Title << 0x1Bu;
    // Joined from pieces, because a plain literal would end at the zero. The code point 0 looks
    // the same as no code point, so only the kind tells them apart.
    QTest::newRow("NUL in the text")
        << "A" << QString("x") + QChar(0) + "y" << Kind::BadCharacter << Field::Text << 0u;
    QTest::newRow("U+FFFF in the text")
        << "A"
        << "x\uFFFF" << Kind::BadCharacter << Field::Text << 0xFFFFu;
    // A low surrogate with no high one before it; its own unit value is reported.
    QTest::newRow("lone surrogate")
        << "A" << QString(QChar(0xDC00)) << Kind::BadCharacter << Field::Text << 0xDC00u;
}

void TestTextEntryCheck::checks()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(TextEntryProblem::Kind, kind);
    QFETCH(TextEntryProblem::Field, field);
    QFETCH(uint, codePoint);

    const TextEntryProblem problem = check_text_entry(title, text);
    QCOMPARE(problem.kind, kind);
    if (kind != TextEntryProblem::Kind::None)
        QCOMPARE(problem.field, field);
    // Compared for each row, so the code point must stay 0 when no character is to blame.
    QCOMPARE(uint(problem.codePoint), codePoint);
}

QTEST_GUILESS_MAIN(TestTextEntryCheck)
#include "tst_text_entry_check.moc"
