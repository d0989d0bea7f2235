/*
 * Follows hymn numbers from input bytes to the song library at three depths. The first test gives
 * whole files as bytes to read_song_bytes and compares title and songbooks. The second writes a
 * SongFileContent, compares the exact bytes and parses them back, so writer and parser are held to
 * one format. The last runs import_songs on files in a temporary folder and loads what was
 * written. Each test builds its own data, so their order does not matter.
 */
#include "import/song/song_file_writer.h"
#include "import/song/song_format.h"
#include "import/song/song_import.h"
#include "library/song_library.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using Songbooks = std::vector<SongbookEntry>;
Q_DECLARE_METATYPE(Songbooks)

namespace {

// The second songbook has no entry and is expected to be dropped. In the third, white space is
// trimmed and runs of it collapse: name and entry become "Eski Kitap" and "48b". An attribute may
// therefore hold a letter, which the number of a plain-text title line may not.
const QByteArray kOpenLyrics =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.9\">\n"
    "  <properties>\n"
    "    <titles><title>Büyüksün Rab</title></titles>\n"
    "    <songbooks>\n"
    "      <songbook name=\"Yeni İlahiler\" entry=\"317\"/>\n"
    "      <songbook name=\"Without a number\"/>\n"
    "      <songbook name=\"  Eski   Kitap \" entry=\" 48b \"/>\n"
    "    </songbooks>\n"
    "  </properties>\n"
    "  <lyrics><verse name=\"v1\"><lines>Büyüksün Rab</lines></verse></lyrics>\n"
    "</song>\n";

// The element gives a number and no book, so the expected entry is an empty name with "317", its
// blanks trimmed.
const QByteArray kOpenSong = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<song>\n"
                             "  <title>Büyüksün Rab</title>\n"
                             "  <hymn_number> 317 </hymn_number>\n"
                             "  <lyrics>[V]\n"
                             " Büyüksün Rab</lyrics>\n"
                             "</song>\n";

// The root element is the same as OpenSong's, but the songbook elements stand directly below it.
// "Boş" has no entry, so two of the three are expected.
const QByteArray kKorivelFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<song>\n"
                                "  <title>Büyüksün Rab</title>\n"
                                "  <songbook name=\"Yeni İlahiler\" entry=\"317\"/>\n"
                                "  <songbook name=\"Eski\" entry=\"12\"/>\n"
                                "  <songbook name=\"Boş\"/>\n"
                                "  <lyrics>[V1]\n"
                                "Büyüksün Rab</lyrics>\n"
                                "</song>\n";

} // namespace

// Hymn numbers through the importer: each reader's songbooks, a
// plain-text title line with a number, the songbook elements of a written
// song file, and a song file that the song library reads back with them.
class TestSongHymnNumbers final : public QObject {
    Q_OBJECT

private slots:
    void readersGiveSongbooks_data();
    void readersGiveSongbooks();
    void songbooksWritten();
    void importedNumbersLoad();
};

// The plain-text rows fix when a number opening the first line is a hymn number: it is all digits,
// above zero, ends in a full stop, and is followed by a blank line, a stanza number or a section
// name. Otherwise it stays in the title and no songbook is given.
void TestSongHymnNumbers::readersGiveSongbooks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Songbooks>("songbooks");
    const QString rab = QStringLiteral("Büyüksün Rab");
    QTest::newRow("OpenLyrics songbooks with entries")
        << kOpenLyrics << rab << Songbooks{{"Yeni İlahiler", "317"}, {"Eski Kitap", "48b"}};
    QTest::newRow("OpenSong hymn number") << kOpenSong << rab << Songbooks{{"", "317"}};
    QTest::newRow("Korivel's own song file")
        << kKorivelFile << rab << Songbooks{{"Yeni İlahiler", "317"}, {"Eski", "12"}};
    QTest::newRow("title line, blank line after")
        << QByteArray("317. Büyüksün Rab\n\nBüyüksün Rab\nSen yücesin\n") << rab
        << Songbooks{{"", "317"}};
    QTest::newRow("title line, stanza number after")
        << QByteArray("317. Büyüksün Rab\n1. Büyüksün Rab\nSen yücesin\n") << rab
        << Songbooks{{"", "317"}};
    QTest::newRow("title line, section name after")
        << QByteArray("317. Büyüksün Rab\nNakarat:\nSen yücesin\n") << rab
        << Songbooks{{"", "317"}};
    // Lines ending in CR LF must still count as blank, or the number would stay in the title.
    QTest::newRow("title line alone before the footer")
        << QByteArray("  317.   Büyüksün   Rab  \r\n\r\nSöz\r\n") << rab << Songbooks{{"", "317"}};
    // A lyric line follows directly, so "1." may number the stanza; it stays in the title.
    QTest::newRow("a numbered first stanza stays the title")
        << QByteArray("1. Rab benim çobanımdır\nHiçbir eksiğim olmaz\n")
        << "1. Rab benim çobanımdır" << Songbooks{};
    QTest::newRow("zero is no number") << QByteArray("0. Rab\n\nSöz\n") << "0. Rab" << Songbooks{};
    // Eleven digits are more than a 32-bit int holds; the line must stay whole rather than give a
    // wrapped number.
    QTest::newRow("too long a number")
        << QByteArray("99999999999. Rab\n\nSöz\n") << "99999999999. Rab" << Songbooks{};
    QTest::newRow("a letter in the number")
        << QByteArray("12a. Rab\n\nSöz\n") << "12a. Rab" << Songbooks{};
    QTest::newRow("a negative number")
        << QByteArray("-3. Rab\n\nSöz\n") << "-3. Rab" << Songbooks{};
    QTest::newRow("only the first line is the title line")
        << QByteArray("Başlık\n\n317. Söz satırı\n\nSöz\n") << "Başlık" << Songbooks{};
    QTest::newRow("a title directive keeps its number")
        << QByteArray("-- Title: 317. Rab\n\nSöz\n") << "317. Rab" << Songbooks{};
}

void TestSongHymnNumbers::readersGiveSongbooks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(Songbooks, songbooks);
    // The reader gets no file name, so the format has to come from the bytes alone.
    const SongFileRead file = read_song_bytes(bytes);
    QVERIFY(file.read.song);
    QCOMPARE(file.read.song->title, title);
    // QCOMPARE leaves the function on a mismatch, so equal sizes here keep the indexing below in
    // range.
    QCOMPARE(file.read.song->songbooks.size(), songbooks.size());
    for (std::size_t i = 0; i < songbooks.size(); ++i) {
        QCOMPARE(file.read.song->songbooks[i].name, songbooks[i].name);
        QCOMPARE(file.read.song->songbooks[i].entry, songbooks[i].entry);
    }
}

void TestSongHymnNumbers::songbooksWritten()
{
    SongFileContent content;
    content.title = QStringLiteral("Rab");
    content.lyrics = QStringLiteral("[V1]\nSöz");
    content.ccli = QStringLiteral("123");
    content.alternativeTitles = {QStringLiteral("Lord")};
    content.source = QStringLiteral("rab.txt");
    const QByteArray without = song_file_bytes(content);
    QCOMPARE(without, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<song>\n"
                                 "  <title>Rab</title>\n"
                                 "  <ccli>123</ccli>\n"
                                 "  <alternative_title>Lord</alternative_title>\n"
                                 "  <source>rab.txt</source>\n"
                                 "  <lyrics>[V1]\nSöz</lyrics>\n"
                                 "</song>\n"));
    // An empty book name is still written, as name="", because the number alone is worth keeping.
    // The elements go between alternative_title and source.
    content.songbooks = {{QStringLiteral("A & \"B\" <C>"), QStringLiteral("317")},
                         {QString(), QStringLiteral("12a")}};
    const QByteArray with = song_file_bytes(content);
    QCOMPARE(with,
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<song>\n"
                        "  <title>Rab</title>\n"
                        "  <ccli>123</ccli>\n"
                        "  <alternative_title>Lord</alternative_title>\n"
                        "  <songbook name=\"A &amp; &quot;B&quot; &lt;C&gt;\" entry=\"317\"/>\n"
                        "  <songbook name=\"\" entry=\"12a\"/>\n"
                        "  <source>rab.txt</source>\n"
                        "  <lyrics>[V1]\nSöz</lyrics>\n"
                        "</song>\n"));
    const std::optional<IlahiKaydi> back = parse_song_document(with);
    QVERIFY(back);
    QCOMPARE(back->title, content.title);
    QCOMPARE(back->lyrics, content.lyrics);
    QCOMPARE(back->hymnNumbers, (std::vector<HymnNumber>{{"A & \"B\" <C>", "317"}, {"", "12a"}}));
}

void TestSongHymnNumbers::importedNumbersLoad()
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    QByteArray many = "<?xml version=\"1.0\"?>\n<song><title>Çok Kitap</title>\n";
    for (int i = 1; i <= 20; ++i)
        many += "<songbook name=\"K" + QByteArray::number(i) + "\" entry=\"" +
                QByteArray::number(i) + "\"/>\n";
    // The forty-digit entry comes after the twenty ordinary ones, so it must be gone from the
    // result.
    many += "<songbook name=\"Uzun\" entry=\"" + QByteArray(40, '7') + "\"/>\n";
    many += "<lyrics>[V1]\nSöz</lyrics></song>\n";
    const QStringList inputs{dir.filePath("openlyrics.xml"), dir.filePath("hymnal.txt"),
                             dir.filePath("many.xml")};
    QVERIFY(writeAll(inputs[0], kOpenLyrics));
    QVERIFY(writeAll(inputs[1], "42. Rab Yücedir\n\nRab yücedir\n"));
    QVERIFY(writeAll(inputs[2], many));
    // The braces give the data folder, then the dry-run flag, then the replace flag.
    const SongImportResult result = import_songs(inputs, {data, false, false});
    QCOMPARE(result.summary.imported, 3);

    // The indices below rely on the order of loading, in which "Ç" comes after the plain letters B
    // and R.
    const std::vector<IlahiKaydi> songs = load_song_folder(song_folder_of(data));
    QCOMPARE(songs.size(), std::size_t(3));
    QCOMPARE(songs[0].title, QStringLiteral("Büyüksün Rab"));
    QCOMPARE(songs[0].hymnNumbers,
             (std::vector<HymnNumber>{{"Yeni İlahiler", "317"}, {"Eski Kitap", "48b"}}));
    QCOMPARE(songs[1].title, QStringLiteral("Rab Yücedir"));
    QCOMPARE(songs[1].hymnNumbers, (std::vector<HymnNumber>{{"", "42"}}));
    // The library's bounds already hold for what is written.
    QCOMPARE(songs[2].title, QStringLiteral("Çok Kitap"));
    // Entries are numbered from 1, so a last number equal to the bound shows that the first ones
    // were kept in order. This needs a bound of at most 20.
    QCOMPARE(songs[2].hymnNumbers.size(), kMaxHymnNumbersPerSong);
    QCOMPARE(songs[2].hymnNumbers.back().number, QString::number(kMaxHymnNumbersPerSong));
    // Counting in the raw file leaves the loader out, which could otherwise hide surplus elements
    // by cutting them itself. The blank after the name keeps a songbooks element from matching.
    const QByteArray written =
        readAll(QDir(song_folder_of(data)).filePath(QStringLiteral("Çok Kitap.xml")));
    QCOMPARE(written.count("<songbook "), qsizetype(kMaxHymnNumbersPerSong));
}

// No application object is made, as the tests need no event loop.
QTEST_APPLESS_MAIN(TestSongHymnNumbers)
#include "tst_song_hymn_numbers.moc"
