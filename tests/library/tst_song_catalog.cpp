/*
 * Edits a SongCatalog in place and holds its searches against a SongIndex built anew from the
 * songs it then holds. Each data row gives a start size, a result limit and a seed; song and words
 * turn the seeded random numbers into records, and compare runs one query through both. The other
 * two tests use a few hand-written songs to pin exact positions after insert, remove and lookup.
 */
#include "library/song_catalog.h"
#include "library/song_index.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

// The library changed one song at a time must search exactly as an index
// made afresh over the changed songs does: same songs, same order, same
// cut at the limit, for the plain rule and the folded one alike.
class TestSongCatalog final : public QObject {
    Q_OBJECT

private slots:
    void searchesAsAFreshIndex_data();
    void searchesAsAFreshIndex();
    void insertPlacesByTitleAfterEqualTitles();
    void findsSongsByFileAndWords();
};

namespace {

IlahiKaydi song(const QString& title, const QString& lyrics, const QString& file = {})
{
    return {title, lyrics, file};
}

// Some entries differ only in case or in a Turkish letter (Işık and ışık, Ümit and umit), so plain
// and folded matching can part ways. The list supplies both the song texts and the queries.
const QStringList kWords{QStringLiteral("İsa"),   QStringLiteral("isa"),   QStringLiteral("Işık"),
                         QStringLiteral("çoban"), QStringLiteral("Çoban"), QStringLiteral("rab"),
                         QStringLiteral("Rab"),   QStringLiteral("sevgi"), QStringLiteral("hamd"),
                         QStringLiteral("ışık"),  QStringLiteral("Ümit"),  QStringLiteral("umit")};

// Words are drawn with repeats. Two-word titles allow 12 × 12 = 144 combinations, so the row with
// 200 songs is bound to hold equal titles, whose order the search must also keep.
QString words(QRandomGenerator& random, int count)
{
    QStringList chosen;
    for (int i = 0; i < count; ++i)
        chosen << kWords[random.bounded(int(kWords.size()))];
    return chosen.join(u' ');
}

// Both results are positions in catalog.songs(), since the fresh index is built from that same
// list, and so can be compared directly. Titles are looked up only for the failure message.
void compare(const SongCatalog& catalog, const QString& query, std::size_t limit)
{
    const SongIndex fresh(catalog.songs());
    const std::vector<std::size_t> expected = fresh.find(query, limit);
    const std::vector<std::size_t> found = catalog.find(query, limit);
    if (found != expected) {
        QStringList a, b;
        for (std::size_t i : found)
            a << catalog.songs()[i].title;
        for (std::size_t i : expected)
            b << catalog.songs()[i].title;
        QFAIL(qPrintable(QStringLiteral("query %1, limit %2: %3 instead of %4")
                             .arg(query)
                             .arg(limit)
                             .arg(a.join(u'|'), b.join(u'|'))));
    }
}

} // namespace

void TestSongCatalog::searchesAsAFreshIndex_data()
{
    QTest::addColumn<int>("songs");
    QTest::addColumn<int>("limit");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("small library, limit 3") << 12 << 3 << 1u;
    QTest::newRow("limit 50") << 200 << 50 << 2u;
    QTest::newRow("limit 1") << 40 << 1 << 3u;
    QTest::newRow("from empty") << 0 << 5 << 4u;
}

void TestSongCatalog::searchesAsAFreshIndex()
{
    QFETCH(int, songs);
    QFETCH(int, limit);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    std::vector<IlahiKaydi> start;
    for (int i = 0; i < songs; ++i)
        start.push_back(song(words(random, 2), words(random, 5), QString::number(i)));
    sort_by_title(start);
    SongCatalog catalog(start);
    QStringList queries = kWords;
    queries << QString() << QStringLiteral("a") << QStringLiteral("İ") << QStringLiteral("zzz")
            << QStringLiteral("isa rab") << QStringLiteral("ISA");
    for (const QString& query : queries)
        compare(catalog, query, std::size_t(limit));
    // Inserts, removes (of first songs and added ones), in any mix.
    for (int change = 0; change < 60; ++change) {
        // An empty catalog always gets an insert, so bounded is never asked for a position among
        // zero songs. Otherwise about two changes in three insert, and the library tends to grow.
        if (catalog.songs().empty() || random.bounded(3) != 0)
            catalog.insert(song(words(random, 2), words(random, 4)));
        else
            catalog.remove(std::size_t(random.bounded(int(catalog.songs().size()))));
        for (const QString& query : queries) {
            compare(catalog, query, std::size_t(limit));
            // QFAIL inside compare returns only from compare, so the loop has to stop itself.
            // Without this, one fault could be reported for each of the 18 queries after each of
            // the 60 changes.
            if (QTest::currentTestFailed())
                return;
        }
    }
    QVERIFY(std::is_sorted(catalog.songs().begin(), catalog.songs().end(),
                           [](const IlahiKaydi& a, const IlahiKaydi& b) {
                               return code_point_less(a.title, b.title);
                           }));
}

void TestSongCatalog::insertPlacesByTitleAfterEqualTitles()
{
    SongCatalog catalog({song("Ana", "1", "a"), song("Zafer", "2", "z")});
    QCOMPARE(catalog.insert(song("Ana", "3", "a2")), std::size_t(1));
    QCOMPARE(catalog.insert(song("Çoban", "4", "c")), std::size_t(3)); // after every ASCII letter
    // An empty title sorts before the others and moves the four songs already there up by one.
    QCOMPARE(catalog.insert(song("", "5", "e")), std::size_t(0));
    QStringList files;
    for (const IlahiKaydi& s : catalog.songs())
        files << s.fileName;
    QCOMPARE(files, QStringList({"e", "a", "a2", "z", "c"}));
    catalog.remove(99); // out of range: nothing
    QCOMPARE(catalog.songs().size(), std::size_t(5));
}

void TestSongCatalog::findsSongsByFileAndWords()
{
    // Equal titles leave only the words to tell the songs apart in positionOf.
    SongCatalog catalog({song("Ana", "1", "a.xml"), song("Ana", "2", "b.xml")});
    QCOMPARE(catalog.positionOf("Ana", "2"), qsizetype(1));
    QCOMPARE(catalog.positionOf("Ana", "3"), qsizetype(-1));
    QCOMPARE(catalog.positionOfFile("b.xml"), qsizetype(1));
    QCOMPARE(catalog.positionOfFile(QString()), qsizetype(-1));
    // The second song moves from position 1 to 0; the file lookup and the search must both follow,
    // and the removed song's words must no longer be found.
    catalog.remove(0);
    QCOMPARE(catalog.positionOfFile("b.xml"), qsizetype(0));
    QCOMPARE(catalog.find("1").size(), std::size_t(0));
    QCOMPARE(catalog.find("2"), std::vector<std::size_t>{0});
}

QTEST_GUILESS_MAIN(TestSongCatalog)
#include "tst_song_catalog.moc"
