/*
 * Builds broken OSIS documents in memory and checks the mending function and the Bible reader
 * against each other. A document goes first to repair_osis_verses, for the promises on size and
 * count, and then, still broken, to read_bible_bytes, which has to come to the same outcome. The
 * helpers wrap verses in one chapter of one book, so a row states little more than its damage. The
 * tests share no state and write no files.
 */
#include "import/bible/bible_format.h"
#include "import/bible/osis_repair.h"

#include <QTest>

// The mend of broken OSIS within its promise: never more than twice the
// input, and in one pass over hostile shapes that would make a naive
// search run over the rest of the text again and again.

namespace {

// Well-formed by itself, so whatever is broken in the result comes from the verses passed in.
QByteArray osis(const QByteArray& verses)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText xml:lang=\"en\">"
           "<div type=\"book\" osisID=\"Gen\"><chapter osisID=\"Gen.1\">" +
           verses + "</chapter></div></osisText></osis>\n";
}

QByteArray verse(int number, const QByteArray& content)
{
    return "<verse osisID=\"Gen.1." + QByteArray::number(number) + "\">" + content + "</verse>";
}

bool hasProblem(const BibleText& text, const char* key)
{
    for (const ImportProblem& problem : text.problems)
        if (problem.message.key == QLatin1String(key))
            return true;
    return false;
}

} // namespace

class TestOsisRepair final : public QObject {
    Q_OBJECT

private slots:
    void withinTwiceItsSize_data();
    void withinTwiceItsSize();
    void hostileShapesAreMendedInOnePass_data();
    void hostileShapesAreMendedInOnePass();
    void mendedVersesPastTheListAreCounted();
};

void TestOsisRepair::withinTwiceItsSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("mended");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("a few bare &") << osis(verse(1, "Salt & light") + verse(2, "Bread & wine & oil"))
                                  << true << false;
    // A bare & written as an entity takes five bytes: 4,000 of them become 20,000, while twice
    // this input is only about 8,400.
    QTest::newRow("a verse of bare & only")
        << osis(verse(1, QByteArray(4000, '&'))) << false << true;
    QTest::newRow("bare < throughout") << osis(verse(1, QByteArray(4000, '<'))) << false << true;
    // Here the mend fails for a reason other than size, so failed is set and tooLarge is not. The
    // two flags have to stay apart.
    QTest::newRow("1,100 elements open at once")
        << osis(verse(1, QByteArray("<hi>").repeated(1100) + "x")) << false << false;
}

void TestOsisRepair::withinTwiceItsSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, mended);
    QFETCH(bool, tooLarge);
    const OsisRepair repair = repair_osis_verses(bytes);
    // Checked before the outcome, so the bound also covers the text left by a failed mend.
    QVERIFY(repair.text.size() <= 2 * bytes.size());
    QCOMPARE(repair.failed, !mended);
    QCOMPARE(repair.tooLarge, tooLarge);
    const BibleText text = read_bible_bytes(bytes);
    QCOMPARE(text.failed, !mended);
    QCOMPARE(hasProblem(text, "ice_aktar_sorun_onarim_buyuk"), tooLarge);
    if (mended) {
        // A mismatch here leaves the function, so verses[1] below is not reached when it does not
        // exist.
        QCOMPARE(text.verses.size(), std::size_t(2));
        QCOMPARE(text.verses[1].text, QByteArray("Bread & wine & oil"));
    }
}

void TestOsisRepair::hostileShapesAreMendedInOnePass_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("verses");
    // With 300,000 openings, a search from each one to the end would pass about 45 billion of
    // them.
    const int n = 300000;
    // Each '<' escaped takes three bytes more: a few letters beside it keep
    // the mend within twice the size.
    QTest::newRow("tags never closed")
        << osis(verse(1, QByteArray("<abc d ").repeated(n) + " x")) << 1;
    QTest::newRow("comments never closed")
        << osis(verse(1, QByteArray("<!--").repeated(n) + " x")) << 1;
    QTest::newRow("processing instructions never closed")
        << osis(verse(1, QByteArray("<?abc d ").repeated(n) + " x")) << 1;
    // Only the last verse gets an end tag, but it too holds a bare &, so the count of mended
    // verses is 20,000 and not 19,999.
    QByteArray open;
    for (int i = 1; i <= 20000; ++i)
        open += "<verse osisID=\"Gen.1." + QByteArray::number(i) + "\">a & b";
    QTest::newRow("verses without end tags, one at the end") << osis(open + "</verse>") << 20000;
}

void TestOsisRepair::hostileShapesAreMendedInOnePass()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, verses);
    const OsisRepair repair = repair_osis_verses(bytes);
    QVERIFY(!repair.failed);
    QCOMPARE(repair.mended, qint64(verses));
    const BibleText text = read_bible_bytes(bytes);
    QVERIFY(!text.failed);
    QCOMPARE(text.verses.size(), std::size_t(verses));
}

void TestOsisRepair::mendedVersesPastTheListAreCounted()
{
    QByteArray verses;
    for (int i = 1; i <= 1500; ++i)
        verses += verse(i, "a & b");
    const QByteArray bytes = osis(verses);
    const OsisRepair repair = repair_osis_verses(bytes);
    QCOMPARE(repair.mended, qint64(1500));
    // The list of names stops at its bound while the count goes on, so 1,500 has to stay above
    // kMaxListedMends for this test to hold.
    QCOMPARE(repair.verses.size(), qsizetype(kMaxListedMends));
    QCOMPARE(repair.verses.front(), QStringLiteral("Gen.1.1"));
    const BibleText text = read_bible_bytes(bytes);
    QCOMPARE(text.verses.size(), std::size_t(1500));
    // Problems beyond those kept are only counted, so the two numbers together must reach one for
    // each mended verse.
    QVERIFY(qint64(text.problems.size()) + text.problemsNotKept >= 1500);
}

QTEST_GUILESS_MAIN(TestOsisRepair)
#include "tst_osis_repair.moc"
