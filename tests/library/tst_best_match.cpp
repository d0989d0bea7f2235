// The result Enter in a search field adds: an exact title first, then (for
// songs) one that begins with the query, then the first result; compared
// after the search's own lower-casing, so "İ" typed finds "i̇" and a Turkish
// dotless ı is not an i.
#include "library/best_match.h"

#include <QTest>

// Each row gives the results in the order the search shows them and the index that has to be
// chosen, with -1 when there is nothing to choose.
class TestBestMatch final : public QObject {
    Q_OBJECT

private slots:
    void songField_data();
    void songField();
    void verseField_data();
    void verseField();
};

void TestBestMatch::songField_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("chosen");

    // Index 2 begins with the whole of index 3, which sets the exact rule and the beginning rule
    // against each other.
    const QStringList library{"Bread of heaven, on thee we feed", "Morning has broken",
                              "Morning star, we bow before you", "Morning star"};
    QTest::newRow("whole title, not the first result")
        << library << "Morning star, we bow before you" << 2;
    // Index 2 begins with the query and comes earlier, but index 3 equals it and wins.
    QTest::newRow("exact beats an earlier beginning") << library << "morning star" << 3;
    // "Morning has broken" does not begin with "morning s", so the first that does is index 2.
    QTest::newRow("beginning") << library << "morning s" << 2;
    // Index 2 holds "bow" in mid-title, which counts for nothing, so the choice falls back to
    // index 0.
    QTest::newRow("only inside the lyrics: the first") << library << "bow" << 0;
    QTest::newRow("no results") << QStringList{} << "Morning" << -1;
    QTest::newRow("empty query: the first") << library << "" << 0;
    // Trimming the query would make index 1 the exact match.
    QTest::newRow("a space more is not the title")
        << QStringList{"Rab çobanımdır ", "Rab çobanımdır"} << "Rab çobanımdır " << 0;
    QTest::newRow("dotted capital I") << QStringList{"Isa", "İsa"} << "İSA" << 1;
    QTest::newRow("dotless ı is not i") << QStringList{"Isa", "ısa"} << "ısa" << 1;
    QTest::newRow("right-to-left title")
        << QStringList{"\u05E9\u05DC\u05D5\u05DD \u05E2\u05DC\u05D9\u05DB\u05DD",
                       "\u05E9\u05DC\u05D5\u05DD"}
        << "\u05E9\u05DC\u05D5\u05DD" << 1;
    // The emoji keeps index 0 from being equal to "dua" or beginning with it.
    QTest::newRow("emoji") << QStringList{"\U0001F64F Dua", "Dua"} << "dua" << 1;
}

void TestBestMatch::songField()
{
    QFETCH(QStringList, titles);
    QFETCH(QString, query);
    QFETCH(int, chosen);
    // QCOMPARE wants one type on both sides, hence the cast.
    QCOMPARE(best_song_match(titles, query), qsizetype(chosen));
}

void TestBestMatch::verseField_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("chosen");

    const QStringList labels{"Yuhanna 3:16a", "Yuhanna 3:16", "Yuhanna 3:160"};
    QTest::newRow("equal label") << labels << "yuhanna 3:16" << 1;
    // "Yuhanna 3:16" begins with the query but is another verse, so the first result is taken.
    QTest::newRow("a beginning is not enough")
        << QStringList{"Rut 1:1", "Yuhanna 3:16"} << "Yuhanna 3:1" << 0;
    QTest::newRow("words of the text: the first") << labels << "sevdi" << 0;
    QTest::newRow("no results") << QStringList{} << "Yuhanna" << -1;
}

void TestBestMatch::verseField()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, query);
    QFETCH(int, chosen);
    QCOMPARE(best_verse_match(labels, query), qsizetype(chosen));
}

QTEST_GUILESS_MAIN(TestBestMatch)
#include "tst_best_match.moc"
