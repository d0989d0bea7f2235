/*
 * Checks that song XML files are read into title and lyrics pairs, and that a folder of them
 * becomes one library ordered by title. Single documents go through read_song_file or
 * parse_song_document, which give no value for input that must be refused. Whole folders go
 * through load_song_folder, whose result is turned into a plain list and compared with an expected
 * one after runs of equal titles are put into one order. The tests share only the fixture folder
 * and the constants; whatever they write goes into a temporary folder of their own.
 */
#include "library/song_library.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>

using Song = std::pair<QString, QString>; // title, lyrics
using SongList = QList<Song>;

namespace {

// The macro must expand to a string literal, since it is joined with the path when the code is
// compiled.
const QString kFixtures = QStringLiteral(KORIVEL_TEST_DATA_DIR "/library/songs");
// The title expected when a document yields none. An empty title element is another case and stays
// an empty string.
const QString kUntitled = QStringLiteral("İsimsiz");

// Turns the records into pairs, which QCOMPARE can compare as a list. The order is kept, so a
// wrong order still fails the comparison.
SongList as_list(const std::vector<IlahiKaydi>& songs)
{
    SongList list;
    for (const auto& song : songs)
        list.append({song.title, song.lyrics});
    return list;
}

// Songs with equal titles come in the order of the folder listing, which
// the file system decides; within such a run only the set of lyrics is
// fixed, so the runs are put into one order before comparing.
SongList with_equal_title_runs_ordered(SongList songs)
{
    // Only neighbours with the same title form a run. A title that stands in the wrong place
    // splits its run or moves it, so the comparison still notices it.
    for (qsizetype start = 0; start < songs.size();) {
        qsizetype end = start + 1;
        while (end < songs.size() && songs[end].first == songs[start].first)
            ++end;
        // The titles within a run are equal, so comparing the pairs comes down to comparing the
        // lyrics. The untitled songs, for example, end as the empty lyrics first and then "adsız
        // söz".
        std::sort(songs.begin() + start, songs.begin() + end);
        start = end;
    }
    return songs;
}

// Code-point order computed independently of the code under test.
bool ucs4_less(const QString& a, const QString& b)
{
    // Comparing UTF-16 units would give another order: U+1D11E starts with the unit D834, which is
    // below FFFD, though its code point is above U+FFFD.
    const auto ua = a.toUcs4();
    const auto ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

// Returns void because QVERIFY leaves the function it stands in with a plain return. The target
// folder must not yet hold files of these names, as QFile::copy does not overwrite.
void copy_fixtures(const QString& to)
{
    const QDir from(kFixtures);
    for (const QString& name : from.entryList(QDir::Files | QDir::Hidden))
        QVERIFY(QFile::copy(from.filePath(name), QDir(to).filePath(name)));
}

// Inserts both texts without escaping them, so a caller can pass entity references such as "&e;"
// and have them reach the parser as markup.
QByteArray song_xml(const QByteArray& title, const QByteArray& lyrics)
{
    return "<song><title>" + title + "</title><lyrics>" + lyrics + "</lyrics></song>";
}

} // namespace

// QTest runs each slot ending in _data before the slot of the same name without the ending, to
// supply its rows. The two names must therefore change together.
class TestSongLibrary final : public QObject {
    Q_OBJECT

private slots:
    void readsOneFile_data();
    void readsOneFile();
    void skipsUnreadableFile_data();
    void skipsUnreadableFile();
    void loadsFolderAsLibrary();
    void missingFolderGivesEmptyLibrary();
    void neverLoadsExternalEntities();
    void boundsEntityExpansion_data();
    void boundsEntityExpansion();
    void loadsHugeLyrics();
    void sortsByCodePointStably_data();
    void sortsByCodePointStably();
    void matchesGeneratedLibrary();
};

void TestSongLibrary::readsOneFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lyrics");

    QTest::newRow("plain") << "plain.xml" << "Rab yücedir"
                           << "[V1]\n Rab yücedir\n\n[C]\n Şükür";
    // A title element in a default namespace does not count as the title, while the row after this
    // one shows that a prefix declared elsewhere in the document does not hinder an unprefixed
    // title.
    QTest::newRow("default namespace") << "default-namespace.xml" << kUntitled << "";
    QTest::newRow("prefixed namespace")
        << "prefixed-namespace.xml" << "Öneksiz başlık" << "";
    QTest::newRow("Title with capital T") << "capital-title.xml" << kUntitled << "";
    QTest::newRow("nested title") << "nested-title.xml" << kUntitled << "";
    QTest::newRow("root named title") << "root-is-title.xml" << kUntitled << "";
    QTest::newRow("text up to first child") << "child-element.xml" << "Önce" << "";
    QTest::newRow("first of two") << "two-titles.xml" << "Birinci" << "bir";
    QTest::newRow("CDATA, comment, PI, entities")
        << "mixed-content.xml" << "Yarabbim" << "<b>etiket değil</b> & & <> ıİ Rab İsa";
    // XML turns CR LF and a lone CR into LF while reading. A CR written as a character reference
    // is not touched, so the row for it expects "\r" and "\r\n" in the lyrics.
    QTest::newRow("CR LF") << "crlf.xml" << "CR LF" << "[V1]\n Bir\n İki\n";
    QTest::newRow("lone CR") << "lone-cr.xml" << "Yalnız CR" << "Bir\nİki\n\nÜç";
    QTest::newRow("CR as character reference")
        << "char-ref-cr.xml" << "Karakter CR" << "Bir\rİki\r\nÜç";
    // The last character lies beyond U+FFFF and so takes a surrogate pair in the file and in the
    // QString.
    QTest::newRow("UTF-16 LE with mark") << "utf16le.xml" << "UTF-16 LE ğüşıöç"
                                         << "İĞÜŞÖÇ 𝄞";
    QTest::newRow("UTF-16 BE with mark") << "utf16be.xml" << "UTF-16 BE ğüşıöç" << "İĞÜŞÖÇ";
    QTest::newRow("UTF-8 with mark") << "utf8-bom.xml" << "UTF-8 BOM" << "ışık";
    QTest::newRow("declared ISO-8859-9")
        << "iso-8859-9-declared.xml" << "Latin-5 şarkı" << "ğüşıöç İĞÜŞÖÇ";
    // The title element is there but has no text, so the title is empty and not the untitled one.
    QTest::newRow("empty title") << "empty-title.xml" << "" << "başlıksız söz";
    QTest::newRow("empty lyrics") << "empty-lyrics.xml" << "Boş sözler" << "";
    QTest::newRow("no title") << "no-title.xml" << kUntitled << "adsız söz";
    QTest::newRow("leading spaces kept") << "leading-spaces.xml" << "  Boşlukla" << "x";
    QTest::newRow("no extension") << "uzantisiz" << "Uzantısız dosya" << "y";
}

void TestSongLibrary::readsOneFile()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, lyrics);
    const auto song = read_song_file(QDir(kFixtures).filePath(file));
    // Must come before the fields are read, as an empty optional has none.
    QVERIFY(song.has_value());
    QCOMPARE(song->title, title);
    QCOMPARE(song->lyrics, lyrics);
}

// In each row the whole file is refused: no partial song comes back, even where the damage stands
// after the root element.
void TestSongLibrary::skipsUnreadableFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("undeclared Windows-1254") << "cp1254-undeclared.xml";
    QTest::newRow("plain text") << "notlar.txt";
    QTest::newRow("malformed") << "malformed.xml";
    QTest::newRow("undeclared entity") << "undeclared-entity.xml";
    QTest::newRow("UTF-8 cut off after the root") << "truncated-utf8-at-end.xml";
    QTest::newRow("byte outside declared US-ASCII") << "ascii-declared-high-byte.xml";
    QTest::newRow("byte undefined in declared ISO-8859-8") << "iso-8859-8-undefined-byte.xml";
    QTest::newRow("UTF-16 unpaired surrogate") << "utf16-lone-surrogate.xml";
    QTest::newRow("UTF-16 without mark") << "utf16-without-bom.xml";
    QTest::newRow("mark contradicts declaration") << "bom-contradicts-declaration.xml";
    QTest::newRow("empty file") << "empty.xml";
    QTest::newRow("billion laughs") << "billion-laughs.xml";
    // No fixture may take this name, or the row would no longer test a missing file.
    QTest::newRow("no such file") << "yok.xml";
}

void TestSongLibrary::skipsUnreadableFile()
{
    QFETCH(QString, file);
    QVERIFY(!read_song_file(QDir(kFixtures).filePath(file)).has_value());
}

void TestSongLibrary::loadsFolderAsLibrary()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    copy_fixtures(dir.path());
    // A folder whose name looks like that of a song file. The song inside is missing from the
    // expected list, so the loader must neither read the folder as a file nor go down into it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.xml")));
    QFile inner(dir.filePath(QStringLiteral("x.xml/inner.xml")));
    QVERIFY(inner.open(QIODevice::WriteOnly));
    inner.write(song_xml("Alt klasörde", "x"));
    inner.close();
    // The target is relative and is resolved from the folder of the link, so it means the copied
    // plain.xml. The link counts as a file of its own and gives the same song a second time.
    QVERIFY(QFile::link(QStringLiteral("plain.xml"), dir.filePath(QStringLiteral("link.xml"))));
    QVERIFY(QFile::link(QStringLiteral("yok.xml"), dir.filePath(QStringLiteral("broken.xml"))));
    // Opening a pipe for reading normally waits until someone writes to it. No one does here, so a
    // loader that opened it that way would hang instead of failing.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.xml"))).constData(),
                      0600),
             0);

    // Holds the 21 songs that readsOneFile expects from the fixtures, and one more for the link.
    // The order is by code point, which puts "Ö" (U+00D6) after "Y" and "İ" (U+0130) after "Ö". A
    // new fixture that can be read needs an entry here too.
    const SongList expected = {
        {"", "başlıksız söz"},
        {"  Boşlukla", "x"},
        {"Birinci", "bir"},
        {"Boş sözler", ""},
        {"CR LF", "[V1]\n Bir\n İki\n"},
        {"Karakter CR", "Bir\rİki\r\nÜç"},
        {"Latin-5 şarkı", "ğüşıöç İĞÜŞÖÇ"},
        {"Rab yücedir", "[V1]\n Rab yücedir\n\n[C]\n Şükür"}, // the file
        {"Rab yücedir", "[V1]\n Rab yücedir\n\n[C]\n Şükür"}, // the link to it
        {"UTF-16 BE ğüşıöç", "İĞÜŞÖÇ"},
        {"UTF-16 LE ğüşıöç", "İĞÜŞÖÇ 𝄞"},
        {"UTF-8 BOM", "ışık"},
        {"Uzantısız dosya", "y"},
        {"Yalnız CR", "Bir\nİki\n\nÜç"},
        {"Yarabbim", "<b>etiket değil</b> & & <> ıİ Rab İsa"},
        {"Önce", ""},
        {"Öneksiz başlık", ""},
        {kUntitled, ""}, // default namespace
        {kUntitled, ""}, // Title with a capital T
        {kUntitled, ""}, // nested title
        {kUntitled, ""}, // root named title
        {kUntitled, "adsız söz"},
    };
    // Both sides go through the same ordering of runs, because the five untitled songs may come in
    // any order among themselves.
    QCOMPARE(with_equal_title_runs_ordered(as_list(load_song_folder(dir.path()))),
             with_equal_title_runs_ordered(expected));
}

void TestSongLibrary::missingFolderGivesEmptyLibrary()
{
    QTemporaryDir dir;
    QVERIFY(load_song_folder(dir.filePath(QStringLiteral("ilahiler"))).empty());
    QFile file(dir.filePath(QStringLiteral("dosya")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(load_song_folder(file.fileName()).empty()); // a file in place of the folder
}

void TestSongLibrary::neverLoadsExternalEntities()
{
    QTemporaryDir dir;
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("GIZLI");
    // Closing writes the buffered text to disk. With an empty file the test would pass even if the
    // entity were loaded.
    secret.close();
    QFile dtd(dir.filePath(QStringLiteral("outside.dtd")));
    QVERIFY(dtd.open(QIODevice::WriteOnly));
    dtd.write("<!ENTITY e \"DISARIDAN\">");
    dtd.close();
    const QByteArray secretUrl = "file://" + QFile::encodeName(secret.fileName());
    const QByteArray dtdUrl = "file://" + QFile::encodeName(dtd.fileName());

    // A declared external entity is left out of the text.
    const auto song = parse_song_document("<!DOCTYPE song [<!ENTITY e SYSTEM \"" + secretUrl +
                                          "\">]>" + song_xml("a&e;b", "&e;"));
    QVERIFY(song.has_value());
    // Were the file read, the title would be "aGIZLIb".
    QCOMPARE(song->title, QStringLiteral("ab"));
    // QString compares a null string and an empty one as equal, so either passes.
    QCOMPARE(song->lyrics, QString());

    // An external DTD is not read: its entity is passed over like any
    // entity that the reader does not load.
    const auto withDtd = parse_song_document("<!DOCTYPE song SYSTEM \"" + dtdUrl + "\">" +
                                             song_xml("c&e;d", "x"));
    QVERIFY(withDtd.has_value());
    QCOMPARE(withDtd->title, QStringLiteral("cd"));
}

void TestSongLibrary::boundsEntityExpansion_data()
{
    // Each reference below stays under what the reader lets one entity
    // expand into; only their number makes the expansion huge.
    QTest::addColumn<QByteArray>("document");
    // QTest requires a value of exactly the column's type, hence the casts to qsizetype in the
    // rows.
    QTest::addColumn<qsizetype>("lyricsLength"); // -1: refused

    const QByteArray big = "<!ENTITY a \"" + QByteArray(4000, 'x') + "\">";
    const auto song = [](const QByteArray& dtd, const QByteArray& body) {
        return "<!DOCTYPE song [" + dtd + "]><song><title>t</title>" + body + "</song>";
    };
    const auto lyrics = [](const QByteArray& text) { return "<lyrics>" + text + "</lyrics>"; };

    // Each reference gives three characters and the space between them one: 3 + 1 + 3 = 7.
    QTest::newRow("a few references expand")
        << song("<!ENTITY n \"Rab\">", lyrics("&n; &n;")) << qsizetype(7);
    // 2,000 x 4,000 characters is just under 8 Mi; 2,100 is over.
    QTest::newRow("8 million characters expand")
        << song(big, lyrics(QByteArray("&a;").repeated(2000))) << qsizetype(8000000);
    QTest::newRow("8.4 million characters refused")
        << song(big, lyrics(QByteArray("&a;").repeated(2100))) << qsizetype(-1);
    QTest::newRow("a million references in the lyrics")
        << song(big, lyrics(QByteArray("&a;").repeated(1000000))) << qsizetype(-1);
    // The lyrics are only "y", so the limit must also count expansions in elements whose text is
    // not kept.
    QTest::newRow("a million references in elements passed over")
        << song(big, lyrics("y") + QByteArray("<x>&a;</x>").repeated(1000000))
        << qsizetype(-1);
    QTest::newRow("a million references in an attribute")
        << song(big, lyrics("y") + "<x a=\"" + QByteArray("&a;").repeated(1000000) + "\"/>")
        << qsizetype(-1);
    // Here the expansion happens within the DTD: each use of the parameter entity brings in
    // another declaration of 4,000 characters, before the root element begins.
    QTest::newRow("a million parameter entities declaring")
        << song("<!ENTITY % d \"<!ENTITY b '" + QByteArray(4000, 'x') + "'>\">" +
                    QByteArray("%d;").repeated(1000000),
                lyrics("y"))
        << qsizetype(-1);
    // The character reference stands for "<" and is resolved when the value of d is read. The
    // declaration of b thus appears only once d is expanded, and a search of the raw text for it
    // would find nothing.
    QTest::newRow("declaration hidden behind a character reference")
        << song("<!ENTITY % d \"&#60;!ENTITY b '" + QByteArray(4000, 'x') + "'>\"> %d;",
                lyrics(QByteArray("&b;").repeated(1000000)))
        << qsizetype(-1);
    // The character reference stands for "&", so the value of c becomes "&a;". Each short
    // reference to c then leads on to the 4,000 characters of a.
    QTest::newRow("reference hidden behind a character reference")
        << song(big + "<!ENTITY c \"&#38;a;\">", lyrics(QByteArray("&c;").repeated(1000000)))
        << qsizetype(-1);
    // With its usual meaning the reference would give one character each, a million in all, which
    // is under the limit. With the declared value it would be four billion.
    QTest::newRow("predefined entity declared anew")
        << song("<!ENTITY amp \"" + QByteArray(4000, 'x') + "\">",
                lyrics(QByteArray("&amp;").repeated(1000000)))
        << qsizetype(-1);
}

void TestSongLibrary::boundsEntityExpansion()
{
    QFETCH(QByteArray, document);
    QFETCH(qsizetype, lyricsLength);
    const auto song = parse_song_document(document);
    // A document over the limit must be refused as a whole. Lyrics cut off at the limit would fail
    // here.
    if (lyricsLength < 0) {
        QVERIFY(!song.has_value());
    } else {
        QVERIFY(song.has_value());
        QCOMPARE(song->lyrics.size(), lyricsLength);
    }
}

// The limit on entity expansion must not apply to text that stands in the file itself. A line has
// 37 bytes but 33 characters, so 20 MiB give about 18.7 million characters, more than twice what
// is refused when it comes from entities.
void TestSongLibrary::loadsHugeLyrics()
{
    QTemporaryDir dir;
    QByteArray lyrics;
    const QByteArray line = " Rab İsa bizimle, şükürler olsun\n";
    while (lyrics.size() < 20 * 1024 * 1024)
        lyrics += line;
    QFile file(dir.filePath(QStringLiteral("buyuk.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(song_xml("Büyük", lyrics));
    file.close();
    const auto song = read_song_file(file.fileName());
    QVERIFY(song.has_value());
    QCOMPARE(song->lyrics, QString::fromUtf8(lyrics));
}

void TestSongLibrary::sortsByCodePointStably_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("sorted");
    // Capital ASCII letters come before small ones, and both before "Ç", "İ" and "Ş". "Ana"
    // precedes "Ağla" because n is U+006E and ğ is U+011F; a Turkish collation would put them the
    // other way round.
    QTest::newRow("Turkish examples")
        << QStringList{"Şükret", "İsa", "Çoban", "avuç", "Zafer", "Ağla", "Ana"}
        << QStringList{"Ana", "Ağla", "Zafer", "avuç", "Çoban", "İsa", "Şükret"};
    QTest::newRow("empty, space, prefix")
        << QStringList{"ab", "a", " z", ""} << QStringList{"", " z", "a", "ab"};
    // By UTF-16 units the two characters beyond U+FFFF would come first, as their leading
    // surrogates are below FF21, the unit of the full-width A.
    QTest::newRow("beyond U+FFFF after U+FFFD and full-width A")
        << QStringList{"𝄞", "\uFFFD", "Ａ", "😀"} << QStringList{"Ａ", "\uFFFD", "𝄞", "😀"};
    // Titles are not normalised before comparing: the decomposed form starts with u (U+0075) and
    // so precedes ü (U+00FC).
    QTest::newRow("combining mark is its own code point")
        << QStringList{"ü", "u\u0308"} << QStringList{"u\u0308", "ü"};
}

void TestSongLibrary::sortsByCodePointStably()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, sorted);
    // Every title twice, with the lyrics telling the copies apart: the
    // first copy must stay first.
    std::vector<IlahiKaydi> songs;
    // All the titles go in once before any goes in again, so the copies of a title start apart and
    // only a stable sort is sure to bring them together as 0, 1.
    for (int copy = 0; copy < 2; ++copy) {
        for (const QString& title : titles)
            songs.push_back({title, QString::number(copy)});
    }
    sort_by_title(songs);
    SongList expected;
    for (const QString& title : sorted)
        expected << Song{title, "0"} << Song{title, "1"};
    // Compared without ordering the runs of equal titles, as that would hide an unstable sort.
    QCOMPARE(as_list(songs), expected);
}

// Reads every listed file by itself against the manifest, then builds the expected library from
// the songs that passed and compares it with the folder loaded as a whole.
void TestSongLibrary::matchesGeneratedLibrary()
{
    KORIVEL_SKIP_WITHOUT_SHARED("tools/make-song-library");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ilahiler"));
    QProcess generator;
    generator.start(shared_path(QStringLiteral("tools/make-song-library")),
                    {QStringLiteral("-n"), QStringLiteral("300"), folder});
    // The limit is in milliseconds, so the generator has two minutes.
    QVERIFY(generator.waitForFinished(120000));
    QCOMPARE(generator.exitCode(), 0);
    // The manifest lies beside the folder, not in it, so the loader does not meet it among the
    // songs.
    QFile manifestFile(folder + QStringLiteral(".manifest.json"));
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    const QJsonArray manifest = QJsonDocument::fromJson(manifestFile.readAll()).array();
    // A manifest that cannot be parsed gives an empty array, which would leave the loop below with
    // nothing to check. The entries to be skipped come on top of the 300 songs.
    QVERIFY(manifest.size() > 300);

    SongList expected;
    int songs = 0;
    int skips = 0;
    for (const QJsonValue& value : manifest) {
        const QJsonObject entry = value.toObject();
        const QString file = entry.value("file").toString();
        const QString expect = entry.value("expect").toString();
        const auto song = read_song_file(QDir(folder).filePath(file));
        if (expect == "skip") {
            // A hidden file is left out by its name alone, which the
            // comparison of the whole library below checks.
            ++skips;
            if (!file.startsWith('.'))
                QVERIFY2(!song.has_value(), qPrintable(file));
            continue;
        }
        // "impl" entries are declared one-byte encodings, which are read.
        QVERIFY2(song.has_value(), qPrintable(file));
        QCOMPARE(song->title, entry.value("title").toString());
        QCOMPARE(song->lyrics, entry.value("lyrics").toString());
        if (expect == "song")
            ++songs;
        // Also reached by entries that are not counted in songs, since they too belong in the
        // library.
        expected.append({song->title, song->lyrics});
    }
    // Without these two counts the test could pass although one kind of entry never occurred.
    QVERIFY(songs >= 300);
    QVERIFY(skips > 0);

    // Sorted with the comparison defined above and not with sort_by_title, so a mistake in the
    // library's order cannot appear on both sides.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Song& a, const Song& b) { return ucs4_less(a.first, b.first); });
    QCOMPARE(with_equal_title_runs_ordered(as_list(load_song_folder(folder))),
             with_equal_title_runs_ordered(expected));
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// after the class because the class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSongLibrary)
#include "tst_song_library.moc"
