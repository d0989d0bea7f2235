// The verse file's own JSON reader on the corners of JSON where a reader of
// its own can go wrong: escapes (in member names too), surrogate pairs,
// the edges of the whole-number range, values nested inside records, and
// book names shared from record to record.
#include "library/verse_store.h"

#include <QTest>

namespace {

// Turns each record into its label and text so that a whole result compares as one list. A refused
// file and a file whose records were all dropped both give an empty list.
QStringList as_lines(const std::vector<AyetKaydi>& verses)
{
    QStringList lines;
    for (const auto& verse : verses)
        lines << reference_label(verse) + QStringLiteral(" | ") + verse.metin;
    return lines;
}

// Wraps the members as the only record of a file. An empty result from it does not tell whether
// the record or the whole file was turned down.
QByteArray record(const QByteArray& members)
{
    return "[{" + members + "}]";
}

} // namespace

class TestVerseFileParser final : public QObject {
    Q_OBJECT

private slots:
    void readsJsonCorners_data();
    void readsJsonCorners();
    void sharesRepeatedBookNames();
};

void TestVerseFileParser::readsJsonCorners_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected");

    // The members that follow kitap in most rows. It begins without a comma, so the piece put
    // before it must end in one.
    const QByteArray rest = R"("bolum":1,"ayet":2,"metin":"m")";
    QTest::newRow("escaped member name")
        << record(R"("kit\u0061p":"K",)" + rest) << QStringList{"K 1:2 | m"};
    QTest::newRow("escapes in a value") << record(R"("kitap":"a\"b\\c\/d\b\f\n\r\t",)" + rest)
                                        << QStringList{"a\"b\\c/d\b\f\n\r\t 1:2 | m"};
    // The expected text is built with QChar(0) because a plain literal would end at the NUL. The
    // parser likewise must not take the character for the end of the string.
    QTest::newRow("escaped NUL") << record(R"("kitap":"a\u0000b",)" + rest)
                                 << QStringList{QStringLiteral("a") + QChar(0) + "b 1:2 | m"};
    // The pair combines as 0x10000 + (0x34 << 10) + 0x11E, which is 0x1D11E.
    QTest::newRow("surrogate pair") << record(R"("kitap":"\uD834\uDD1E",)" + rest)
                                    << QStringList{QStringLiteral("\U0001D11E 1:2 | m")};
    QTest::newRow("high surrogate alone")
        << record(R"("kitap":"\uD834x",)" + rest) << QStringList();
    QTest::newRow("low surrogate alone") << record(R"("kitap":"\uDD1E",)" + rest) << QStringList();
    QTest::newRow("unknown escape") << record(R"("kitap":"\x41",)" + rest) << QStringList();
    QTest::newRow("short \\u escape") << record(R"("kitap":"\u41",)" + rest) << QStringList();
    QTest::newRow("four-byte UTF-8") << record("\"kitap\":\"\xF0\x9F\x93\x96\"," + rest)
                                     << QStringList{QStringLiteral("\U0001F4D6 1:2 | m")};
    // F4 is a valid first byte, but followed by 90 it would give U+110000, one past the last code
    // point. The second byte has to be checked as well.
    QTest::newRow("UTF-8 beyond U+10FFFF")
        << record("\"kitap\":\"\xF4\x90\x80\x80\"," + rest) << QStringList();
    // C3 asks for one more byte and the closing quote comes instead. The quote must not be
    // swallowed as part of the character.
    QTest::newRow("cut UTF-8 sequence") << record("\"kitap\":\"\xC3\"," + rest) << QStringList();

    // Ends just after the colon of bolum, so each row below appends only the number under test.
    const QByteArray names = R"("kitap":"K","metin":"m","ayet":1,"bolum":)";
    // The lowest value has no positive counterpart in a signed 64-bit number, so reading the
    // digits first and negating afterwards would overflow.
    QTest::newRow("smallest long long")
        << record(names + "-9223372036854775808") << QStringList{"K -9223372036854775808:1 | m"};
    QTest::newRow("one past the largest") << record(names + "9223372036854775808") << QStringList();
    QTest::newRow("one below the smallest")
        << record(names + "-9223372036854775809") << QStringList();
    QTest::newRow("far beyond") << record(names + "123456789012345678901234567890")
                                << QStringList();
    QTest::newRow("fraction") << record(names + "1.0") << QStringList();
    QTest::newRow("exponent") << record(names + "1e2") << QStringList();
    QTest::newRow("leading zero") << record(names + "01") << QStringList();
    QTest::newRow("plus sign") << record(names + "+1") << QStringList();
    QTest::newRow("minus alone") << record(names + "-") << QStringList();
    QTest::newRow("fraction without digits") << record(names + "1.") << QStringList();
    QTest::newRow("true") << record(names + "true") << QStringList();
    // This fits an unsigned 64-bit number but not a signed one, so the record is not kept.
    QTest::newRow("largest unsigned 64-bit")
        << record(names + "18446744073709551615") << QStringList();
    // A good record first: the whole file fails, or only the second record
    // is dropped.
    const auto two = [&names](const QByteArray& number) {
        // The first record has bolum 1. A result of "K 1:1 | m" therefore means only the second
        // was dropped, and an empty list means the file was refused.
        return "[{" + names + "1},{" + names + number + "}]";
    };
    QTest::newRow("number too large for a double fails the file") << two("1e400") << QStringList();
    QTest::newRow("whole number too large for a double fails the file")
        << two("1" + QByteArray(400, '0')) << QStringList();
    // Ten to the power of 30 is past 64 bits but well inside a double, so the file stays valid and
    // only its record goes.
    QTest::newRow("whole number too large for 64 bits is read as a double")
        << two("1" + QByteArray(30, '0')) << QStringList{"K 1:1 | m"};
    // Falling below the smallest double is no error, unlike passing the largest. The record is
    // still dropped, as its number is written with an exponent.
    QTest::newRow("number too small for a double is zero")
        << two("1e-400") << QStringList{"K 1:1 | m"};
    QTest::newRow("large finite double")
        << two("1.7976931348623157e308") << QStringList{"K 1:1 | m"};

    // The inner object has all four members with other values. They must neither overwrite those
    // of the outer record nor make a record of their own.
    QTest::newRow("record inside a record's member")
        << record(R"("kitap":"K","x":{"kitap":"X","bolum":9,"ayet":9,"metin":"x"},)" + rest)
        << QStringList{"K 1:2 | m"};
    // The last of two members with one name counts, so the array is forgotten. The next row turns
    // this round: a good metin is lost to a later array.
    QTest::newRow("member that is an array, then repeated")
        << record(R"("kitap":["K"],"kitap":"L",)" + rest) << QStringList{"L 1:2 | m"};
    QTest::newRow("valid member replaced by an array")
        << record(R"("kitap":"K",)" + rest + R"(,"metin":[])") << QStringList();
    QTest::newRow("records in an inner array are not records")
        << QByteArray(R"([[{"kitap":"K","bolum":1,"ayet":2,"metin":"m"}]])") << QStringList();
    // The empty record-like values give nothing, and the unknown member e with an empty array does
    // not spoil the good record.
    QTest::newRow("empty containers everywhere")
        << QByteArray(
               R"([[], {}, [[]], {"a":{}}, {"kitap":"K","bolum":1,"ayet":2,"metin":"m","e":[]}])")
        << QStringList{"K 1:2 | m"};
    QTest::newRow("missing colon") << record(R"("kitap" "K",)" + rest) << QStringList();
    QTest::newRow("missing comma") << record(R"("kitap":"K" )" + rest) << QStringList();
    QTest::newRow("member name not a string") << record(R"(kitap:"K",)" + rest) << QStringList();
    QTest::newRow("array closed by a brace") << QByteArray("[}") << QStringList();
    QTest::newRow("trailing comma in a record")
        << record(R"("kitap":"K",)" + rest + ",") << QStringList();
}

void TestVerseFileParser::readsJsonCorners()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    QCOMPARE(as_lines(parse_verse_json(json)), expected);
}

void TestVerseFileParser::sharesRepeatedBookNames()
{
    // A name written with an escape is the same name; a different name
    // right after is not taken for the one before.
    const auto verses = parse_verse_json(R"([
        {"kitap":"Yuhanna","bolum":1,"ayet":1,"metin":"a"},
        {"kitap":"Yuh\u0061nna","bolum":1,"ayet":2,"metin":"b"},
        {"kitap":"Yuhann","bolum":1,"ayet":3,"metin":"c"},
        {"kitap":"Yuhanna","bolum":1,"ayet":4,"metin":"d"}])");
    // Yuhann is the beginning of Yuhanna, so comparing only as many letters as the shorter name
    // has would mix them up. The fourth record returns to the earlier name after the different
    // one.
    QCOMPARE(as_lines(verses), (QStringList{"Yuhanna 1:1 | a", "Yuhanna 1:2 | b", "Yuhann 1:3 | c",
                                            "Yuhanna 1:4 | d"}));
}

QTEST_GUILESS_MAIN(TestVerseFileParser)
#include "tst_verse_file_parser.moc"
