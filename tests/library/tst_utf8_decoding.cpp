// The song files' UTF-8 decoding against the toolkit's own strict decoder,
// which it stands in for: the same sequences accepted, the same text made,
// over every two-byte sequence, three- and four-byte sequences built from
// the bytes at the edges of each range, sequences cut off at the end, and
// non-ASCII bytes at every place in a block of plain ASCII.
#include "library/xml_text_decoder.h"

#include <QStringDecoder>
#include <QTest>

namespace {

// The toolkit's reading of a document without a mark or declaration.
std::optional<QString> reference(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Bytes at the edges of the ranges that decide a sequence's fate.
const int kEdgeBytes[] = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8F, 0x90, 0x9F, 0xA0, 0xAF, 0xBF,
                          0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};

QByteArray bytes_of(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

// The first difference between the two readings of "x" + sequence (+ "y"),
// or an empty string when they agree.
QString compare(const QByteArray& sequence, bool cutOff)
{
    const QByteArray bytes = "x" + sequence + (cutOff ? "" : "y");
    const auto decoded = decode_xml_document(bytes);
    const auto expected = reference(bytes);
    if (decoded == expected)
        return {};
    return QStringLiteral("%1: %2, expected %3")
        .arg(QString::fromLatin1(bytes.toHex(' ')),
             decoded ? QStringLiteral("text") : QStringLiteral("nothing"),
             expected ? QStringLiteral("text") : QStringLiteral("nothing"));
}

} // namespace

class TestUtf8Decoding final : public QObject {
    Q_OBJECT

private slots:
    void agreesOnEverySequence();
    void agreesAroundAsciiBlocks();
    void leavesOutOneLeadingMark_data();
    void leavesOutOneLeadingMark();
};

void TestUtf8Decoding::agreesOnEverySequence()
{
    for (const bool cutOff : {false, true}) {
        for (int first = 0; first < 256; ++first) {
            for (int second = 0; second < 256; ++second) {
                const QString difference = compare(QByteArray{char(first), char(second)}, cutOff);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
            for (const int second : kEdgeBytes) {
                for (const int third : kEdgeBytes) {
                    const QByteArray three = bytes_of({first, second, third});
                    QString difference = compare(three, cutOff);
                    QVERIFY2(difference.isEmpty(), qPrintable(difference));
                    if (first < 0xF0 || first > 0xF7)
                        continue;
                    for (const int fourth : kEdgeBytes) {
                        difference = compare(three + char(fourth), cutOff);
                        QVERIFY2(difference.isEmpty(), qPrintable(difference));
                    }
                }
            }
        }
    }
}

void TestUtf8Decoding::agreesAroundAsciiBlocks()
{
    const QList<QByteArray> inserts{"\xC5\x9F", "\xF0\x9D\x84\x9E", "\x80",
                                    "\xC5",     "\xED\xA0\x80",     QByteArray(1, '\0')};
    for (const QByteArray& insert : inserts) {
        for (int before = 0; before < 40; ++before) {
            for (const int after : {0, 1, 15, 16, 17, 40}) {
                const QByteArray sequence =
                    QByteArray(before, 'a') + insert + QByteArray(after, 'B');
                const QString difference = compare(sequence, false);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
        }
    }
}

void TestUtf8Decoding::leavesOutOneLeadingMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("one mark") << QByteArray("\xEF\xBB\xBF<a/>") << QStringLiteral("<a/>");
    QTest::newRow("two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<a/>")
                               << QStringLiteral("<a/>");
    QTest::newRow("three marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF<a/>")
                                 << QStringLiteral("\uFEFF<a/>");
    QTest::newRow("mark inside") << QByteArray("<a>\xEF\xBB\xBF</a>")
                                 << QStringLiteral("<a>\uFEFF</a>");
}

void TestUtf8Decoding::leavesOutOneLeadingMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decode_xml_document(bytes), std::optional<QString>(text));
}

QTEST_GUILESS_MAIN(TestUtf8Decoding)
#include "tst_utf8_decoding.moc"
