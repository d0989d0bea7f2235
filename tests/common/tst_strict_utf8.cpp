// The one strict UTF-8 decoder: which bytes it refuses, where it says the
// first bad byte stands, and that it refuses exactly what the toolkit's own
// strict decoder refuses.
#include "common/utf8.h"

#include <QStringDecoder>
#include <QTest>

class TestStrictUtf8 final : public QObject {
    Q_OBJECT

private slots:
    void findsTheFirstBadByte_data();
    void findsTheFirstBadByte();
};

void TestStrictUtf8::findsTheFirstBadByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("bad"); // -1: none

    QTest::newRow("empty") << QByteArray() << qsizetype(-1);
    QTest::newRow("ASCII") << QByteArray("abc\n") << qsizetype(-1);
    QTest::newRow("two, three and four bytes")
        << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E") << qsizetype(-1);
    // U+FFFF is set aside as a noncharacter, yet its encoding is well formed, so it must pass.
    QTest::newRow("a noncharacter") << QByteArray("\xEF\xBF\xBF") << qsizetype(-1);
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBFx") << qsizetype(-1);
    QTest::newRow("a stray continuation byte") << QByteArray("a\x80") << qsizetype(1);
    QTest::newRow("after a two-byte sequence") << QByteArray("\xC3\xA9\xFF") << qsizetype(2);
    // The offset is that of the first byte of the broken sequence: E2 stands at 2, and the answer
    // is not 4, where the input ends.
    QTest::newRow("cut off at the end") << QByteArray("ab\xE2\x82") << qsizetype(2);
    QTest::newRow("cut off before ASCII") << QByteArray("\xE2\x82x") << qsizetype(0);
    QTest::newRow("overlong") << QByteArray("x\xC0\xAF") << qsizetype(1);
    // After E0 the second byte must be at least A0; 80 would encode a value that fits in fewer
    // bytes.
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << qsizetype(0);
    // ED A0 80 would be U+D800.
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << qsizetype(0);
    // F4 90 80 80 would be U+110000, the first value past the end of Unicode.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << qsizetype(0);
    QTest::newRow("F5") << QByteArray("\xF5\x80\x80\x80") << qsizetype(0);
}

void TestStrictUtf8::findsTheFirstBadByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, bad);

    QCOMPARE(first_invalid_utf8(bytes), bad);
    const std::optional<QString> text = decode_utf8(bytes);
    QCOMPARE(text.has_value(), bad < 0);
    // Stateless makes a sequence cut off at the end an error at once. Otherwise the decoder would
    // hold those bytes for a next call, and hasError() would disagree in the "cut off at the end"
    // row.
    QStringDecoder reference(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString expected = reference.decode(bytes);
    QCOMPARE(reference.hasError(), bad >= 0);
    if (text)
        QCOMPARE(*text, expected);
}

QTEST_GUILESS_MAIN(TestStrictUtf8)
#include "tst_strict_utf8.moc"
