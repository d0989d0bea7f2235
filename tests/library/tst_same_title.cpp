/*
 * Checks song_distinction() and first_lyric_line() with tables: each _data() slot fills the rows,
 * and Qt Test runs the slot of the same name once for each row. The first pair works on whole song
 * lists, because the answer for one song depends on the others with its title; the second pair
 * looks at one lyric text alone.
 */
#include "library/same_title.h"

#include <QTest>

// What tells songs of one title apart in a result list, and that a song of
// a title of its own gets nothing beside it.
class TestSameTitle final : public QObject {
    Q_OBJECT

private slots:
    void distinction_data();
    void distinction();
    void firstLyricLine_data();
    void firstLyricLine();
};

namespace {

using Songs = std::vector<IlahiKaydi>;

} // namespace

// QVariant must know the type before addColumn and QFETCH can carry a whole song list. The macro
// works at global scope only, so it stands outside the namespace.
Q_DECLARE_METATYPE(Songs)

void TestSameTitle::distinction_data()
{
    QTest::addColumn<Songs>("songs"); // sorted by title, as the library is
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("unique titles get nothing")
        << Songs{{"Bir", "Bir satır", "a.xml"}, {"İki", "İki satır", "b.xml"}}
        << QStringList{"", ""};
    // In the second song the blank line and the line starting with a dot are passed over, and
    // "Başka // söz" is joined with one space.
    QTest::newRow("three of one title, by their first lines")
        << Songs{{"Aynı", "[V1]\nİlk söz\nsonra", "a.xml"},
                 {"Aynı", "\n.G D\nBaşka // söz", "b.xml"},
                 {"Aynı", "Üçüncü", "c.xml"},
                 {"Başka", "İlk söz", "d.xml"}}
        << QStringList{"İlk söz", "Başka söz", "Üçüncü", ""};
    // Only the two songs sharing "Ortak satır" fall back to file names; the third keeps its lyric
    // line.
    QTest::newRow("the same first line: the file names")
        << Songs{{"Aynı", "Ortak satır\nbir", "a.xml"},
                 {"Aynı", "Ortak satır\niki", "a (2).xml"},
                 {"Aynı", "Ayrı satır", "c.xml"}}
        << QStringList{"a.xml", "a (2).xml", "Ayrı satır"};
    QTest::newRow("no lyric line: the file name")
        << Songs{{"Boş", "", "bos.xml"}, {"Boş", "[C]\n", "bos (2).xml"}}
        << QStringList{"bos.xml", "bos (2).xml"};
    QTest::newRow("titles differing only in case are different")
        << Songs{{"AMIN", "Bir", "a.xml"}, {"Amin", "İki", "b.xml"}} << QStringList{"", ""};
}

void TestSameTitle::distinction()
{
    QFETCH(Songs, songs);
    QFETCH(QStringList, shown);
    QStringList got;
    for (std::size_t i = 0; i < songs.size(); ++i)
        got << song_distinction(songs, i);
    QCOMPARE(got, shown);
    // An index one past the end gives an empty string.
    QVERIFY(song_distinction(songs, songs.size()).isEmpty());
}

void TestSameTitle::firstLyricLine_data()
{
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<QString>("line");
    QTest::newRow("marks and chords passed over") << "[V1]\n.G  D\n  Söz burada  \n"
                                                  << "Söz burada";
    QTest::newRow("a line of // only") << "//\nSonra"
                                       << "Sonra";
    QTest::newRow("none") << "[C]\n\n.x"
                          << "";
}

void TestSameTitle::firstLyricLine()
{
    QFETCH(QString, lyrics);
    QFETCH(QString, line);
    QCOMPARE(first_lyric_line(lyrics), line);
}

QTEST_GUILESS_MAIN(TestSameTitle)
#include "tst_same_title.moc"
