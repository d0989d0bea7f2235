// JSON strings as our files write them, by both rules for the control
// characters: named (the service and recovery files) and numeric (the
// verse file, whose bytes are pinned as they were always written).
#include "common/json_string.h"

#include <QTest>

Q_DECLARE_METATYPE(JsonControlEscapes)

class TestJsonString final : public QObject {
    Q_OBJECT

private slots:
    void escapesByTheRule_data();
    void escapesByTheRule();
    void escapesPrintableAsciiOnly_data();
    void escapesPrintableAsciiOnly();
};

void TestJsonString::escapesByTheRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<JsonControlEscapes>("rule");
    QTest::addColumn<QByteArray>("json");

    const auto named = JsonControlEscapes::Named;
    const auto numeric = JsonControlEscapes::Numeric;
    QTest::newRow("empty") << QString() << named << QByteArray(R"("")");
    QTest::newRow("quote and backslash, named")
        << QStringLiteral("a\"b\\c") << named << QByteArray(R"("a\"b\\c")");
    // Quote and backslash come out the same under both rules, which part ways over control
    // characters only.
    QTest::newRow("quote and backslash, numeric")
        << QStringLiteral("a\"b\\c") << numeric << QByteArray(R"("a\"b\\c")");
    QTest::newRow("tab, line feed, return: named")
        << QStringLiteral("a\tb\nc\rd") << named << QByteArray(R"("a\tb\nc\rd")");
    QTest::newRow("tab, line feed, return: numeric")
        << QStringLiteral("a\tb\nc\rd") << numeric << QByteArray(R"("a\u0009b\u000ac\u000dd")");
    // Controls without a short name fall back to the numeric form even under the named rule. 0x1f
    // is the last one before the space.
    QTest::newRow("other controls")
        << QString(QChar(1)) + QChar(0x1f) << named << QByteArray(R"("\u0001\u001f")");
    QTest::newRow("delete and beyond ASCII kept")
        << QStringLiteral("\x7fİsa 𝄞") << numeric
        << QByteArray("\"\x7f\xC4\xB0sa \xF0\x9D\x84\x9E\"");
    // As QString::toUtf8() has it: no reader gives one.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << named << QByteArray("\"?\"");
}

void TestJsonString::escapesByTheRule()
{
    QFETCH(QString, text);
    QFETCH(JsonControlEscapes, rule);
    QFETCH(QByteArray, json);

    // Starting with a byte already in place shows that the call appends and does not overwrite.
    QByteArray out("x");
    append_json_string(out, text, rule);
    QCOMPARE(out, "x" + json);
    // The UTF-8 overload must give the same bytes as the QString one, so both share one expected
    // column.
    QByteArray fromUtf8;
    append_json_string(fromUtf8, QByteArrayView(text.toUtf8()), rule);
    QCOMPARE(fromUtf8, json);
}

void TestJsonString::escapesPrintableAsciiOnly_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("plain") << QByteArray("ab") << QByteArray(R"("ab")");
    QTest::newRow("named controls") << QByteArray("\b\f\n\r\t") << QByteArray(R"("\b\f\n\r\t")");
    QTest::newRow("beyond ASCII") << QByteArray("\xC4\xB0") << QByteArray(R"("\u0130")");
    // U+1D11E needs a surrogate pair: less 0x10000 it is 0xD11E, whose upper bits 0x34 give d834
    // and whose lower ten bits 0x11E give dd1e.
    QTest::newRow("beyond U+FFFF")
        << QByteArray("\xF0\x9D\x84\x9E") << QByteArray(R"("\ud834\udd1e")");
    // 0xFF can't occur in UTF-8. It becomes the replacement character U+FFFD, and the string is
    // still written whole.
    QTest::newRow("a stray byte") << QByteArray("\xFF") << QByteArray(R"("\ufffd")");
}

void TestJsonString::escapesPrintableAsciiOnly()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, json);

    std::string out;
    append_ascii_json_string(out, utf8.toStdString());
    QCOMPARE(QByteArray::fromStdString(out), json);
}

QTEST_GUILESS_MAIN(TestJsonString)
#include "tst_json_string.moc"
