/*
 * Imports Bibles from zip archives, folders and single files built on the spot, and checks which
 * verses get written and which problems are reported, by message key and in order. Most import
 * tests go through import(), which runs import_bibles and then reads back the verse file, so the
 * report and the data on disk are judged together. Other tests call a single step directly: the
 * zip reader with small limits, the book name lookup, the joining of verse text or the wording of
 * messages. The last tests hold both the bible and the song report to escaping names that come
 * from outside.
 */
#include "common/shown_name.h"
#include "import/bible/bible_import.h"
#include "import/bible/bible_text.h"
#include "import/bible/book_table.h"
#include "import/bible/deuterocanon.h"
#include "import/bible/zip_archive.h"
#include "import/import_report.h"
#include "import/song/song_import.h"
#include "import/song/song_import_report.h"
#include "library/passage_index.h"
#include "library/scripture_reference.h"
#include "library/verse_store.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

// Bibles as churches are handed them: in a zip archive, in a folder beside
// other files, in the Turkish Windows code page without a word about it,
// with deuterocanonical books and SWORD's markup faults.

namespace {

using Files = QList<QPair<QString, QByteArray>>;

// Declares UTF-8, so the books passed in must be UTF-8 bytes. They are inserted unescaped, as
// ready markup.
QByteArray zefania(const QString& language, const QByteArray& books)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE biblename=\"Test\">"
           "<INFORMATION><language>" +
           language.toUtf8() + "</language></INFORMATION>" + books + "</XMLBIBLE>\n";
}

// The standard small Bible of these tests. Its two verses are the Genesis 1:1 and John 3:16 that
// the tables expect, and its language en leads to the English names.
QByteArray genesisAndJohn()
{
    return zefania(QStringLiteral("en"),
                   "<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">"
                   "<VERS vnumber=\"1\">In the beginning</VERS></CHAPTER></BIBLEBOOK>"
                   "<BIBLEBOOK bnumber=\"43\"><CHAPTER cnumber=\"3\">"
                   "<VERS vnumber=\"16\">For God so loved</VERS></CHAPTER></BIBLEBOOK>");
}

QByteArray usfmBook(const char* code, const char* verse)
{
    return QByteArray("\\id ") + code + "\n\\c 1\n\\v 1 " + verse + "\n";
}

// A zip archive of files; the first one encrypted when asked and libzip can.
bool writeZip(const QString& path, const Files& files, bool encryptFirst = false)
{
    int error = 0;
    // ZIP_TRUNCATE empties an archive that already stands at the path, so nothing from before is
    // mixed in.
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A reference, not a copy: libzip is told not to own the buffer (the final 0) and reads it
        // only in zip_close, so the bytes in files must stay alive and unchanged until then.
        const QByteArray& bytes = files[i].second;
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
        const zip_int64_t index =
            zip_file_add(archive, files[i].first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it still
            // belongs to the caller and has to be freed here.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // Fails when libzip was built without AES support. The caller then sees false and can skip
        // the row.
        if (encryptFirst && i == 0 &&
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, "secret") != 0) {
            zip_discard(archive);
            return false;
        }
    }
    // Packing and writing happen in this call, so errors in reading a buffer or writing the file
    // show up only in its result.
    return zip_close(archive) == 0;
}

// Holds what the import said beside what it left on disk, so a test can catch the two disagreeing.
struct Run {
    ImportReport report;
    std::vector<AyetKaydi> verses; // the verse file written
};

// Without names the option stays unset and the importer chooses the language of the book names
// itself; tests about one language pass it.
Run import(const QStringList& sources, const QString& dataFolder,
           std::optional<BookNames> names = std::nullopt)
{
    BibleImportOptions options;
    options.dataFolder = dataFolder;
    options.names = names;
    Run run;
    run.report = import_bibles(sources, options);
    // A refused import leaves no verse file. The tests count on an empty list coming back then,
    // which they compare with an empty list of expected verses.
    run.verses = load_verse_file(QDir(dataFolder).filePath(QStringLiteral("kutsal_kitap.json")));
    return run;
}

// Keeps order and repeats, so comparing the list also fixes in which sequence problems are
// reported and how often each one comes.
QStringList problemKeys(const ImportReport& report)
{
    QStringList keys;
    for (const ImportProblem& problem : report.problems)
        keys << problem.message.key;
    return keys;
}

// Keeps the order of the verse file, so the tables can check the order of the books as well as
// their presence.
QStringList labels(const std::vector<AyetKaydi>& verses)
{
    QStringList all;
    for (const AyetKaydi& verse : verses)
        all << reference_label(verse);
    return all;
}

} // namespace

// Qt Test runs the private slots in the order declared here and takes the rows of a test from the
// slot of the same name ending in _data. The tests that touch files each make their own temporary
// folder, so none depends on what another wrote.
class TestBibleSources final : public QObject {
    Q_OBJECT

private slots:
    void zipArchives_data();
    void zipArchives();
    void zipBoundsHoldWhateverTheHeaderSays();
    void zipTotalUsedUpNamesTheTotal();
    void folders_data();
    void folders();
    void booksOfOneSourceShareItsBounds_data();
    void booksOfOneSourceShareItsBounds();
    void undeclaredTurkishEncoding_data();
    void undeclaredTurkishEncoding();
    void deuterocanonNames_data();
    void deuterocanonNames();
    void deuterocanonNamesReadAsTheirOwnBooks();
    void osisProblemsNameTheirBooks_data();
    void osisProblemsNameTheirBooks();
    void deuterocanonSpelledTwoWaysClashes();
    void repairsAreOneLine();
    void paragraphSignsLeaveTheVerseStart();
    void languageTags_data();
    void languageTags();
    void reportWords_data();
    void reportWords();
    void namesInTheReportAreEscaped();
    void zipMemberNamesInTheReportAreEscaped();
    void noteBeforePunctuationLeavesNoSpace_data();
    void noteBeforePunctuationLeavesNoSpace();
    void dataFolderThatIsAFile();
    void songReportEscapesNames_data();
    void songReportEscapesNames();
    void controlCharactersAreEscaped();
};

void TestBibleSources::zipArchives_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<bool>("encryptFirst");
    QTest::addColumn<QStringList>("verses"); // written, in order; empty: nothing
    QTest::addColumn<QStringList>("keys");   // the problems reported

    const QByteArray bible = genesisAndJohn();
    const QStringList both{"Genesis 1:1", "John 3:16"};
    QTest::newRow("one Bible") << Files{{"asv.xml", bible}} << false << both << QStringList{};
    // The readme is reported but does no harm to the import, and the folder inside the archive
    // does not hide the Bible.
    QTest::newRow("one Bible in a folder, beside a readme")
        << Files{{"ASV/readme.txt", "Public domain."}, {"ASV/asv.xml", bible}} << false << both
        << QStringList{"ice_aktar_zip_diger"};
    // The archive holds John before Genesis, and Genesis must still be written first.
    QTest::newRow("USFM books in canonical order")
        << Files{{"b.usfm", usfmBook("JHN", "For God so loved")},
                 {"a.usfm", usfmBook("GEN", "In the beginning")}}
        << false << QStringList{"Genesis 1:1", "John 1:1"} << QStringList{};
    // Two whole Bibles would give the same references twice. The importer does not pick one:
    // nothing is written, and one problem covers both files.
    QTest::newRow("two Bibles are refused")
        << Files{{"asv.xml", bible}, {"kjv.xml", bible}} << false << QStringList{}
        << QStringList{"ice_aktar_sorun_birden_cok"};
    // Loose USFM books count together as one Bible, so beside an XML Bible they make a second one,
    // even with a single book.
    QTest::newRow("a Bible and USFM books are two Bibles")
        << Files{{"asv.xml", bible}, {"a.usfm", usfmBook("GEN", "In the beginning")}} << false
        << QStringList{} << QStringList{"ice_aktar_sorun_birden_cok"};
    // The member holds a good Bible, so its path alone keeps it out. That leaves the archive
    // without one, which is reported first, before the note on the path.
    QTest::newRow("a path that climbs out is passed over")
        << Files{{"../asv.xml", bible}} << false << QStringList{}
        << QStringList{"ice_aktar_zip_kutsal_kitap_yok", "ice_aktar_zip_yol"};
    // The same Bible is there twice, but the member with the absolute path is dropped before
    // Bibles are counted, so this is not refused as two.
    QTest::newRow("an absolute path is passed over")
        << Files{{"/tmp/asv.xml", bible}, {"asv.xml", bible}} << false << both
        << QStringList{"ice_aktar_zip_yol"};
    // Only the first member is encrypted. It cannot be read, and the readable Bible after it is
    // still imported.
    QTest::newRow("an encrypted member is passed over")
        << Files{{"secret.xml", bible}, {"asv.xml", bible}} << true << both
        << QStringList{"ice_aktar_zip_sifreli"};
    // 8 << 20 is 8388608 spaces, which pack down to a tiny fraction of that size. The member is
    // passed over for its ratio, and the Bible behind it is still read.
    QTest::newRow("a zip bomb is not unpacked")
        << Files{{"bomb.xml", "<?xml version=\"1.0\"?><XMLBIBLE>" + QByteArray(8 << 20, ' ')},
                 {"asv.xml", bible}}
        << false << both << QStringList{"ice_aktar_zip_oran"};
    QTest::newRow("no Bible in it")
        << Files{{"readme.txt", "Public domain."}} << false << QStringList{}
        << QStringList{"ice_aktar_zip_kutsal_kitap_yok", "ice_aktar_zip_diger"};
    QTest::newRow("no file in it")
        << Files{} << false << QStringList{} << QStringList{"ice_aktar_zip_bos"};
}

void TestBibleSources::zipArchives()
{
    QFETCH(Files, files);
    QFETCH(bool, encryptFirst);
    QFETCH(QStringList, verses);
    QFETCH(QStringList, keys);

    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("bible.zip"));
    // The record written by hand is 4 signature bytes and 18 zero bytes, 22 in all, which is the
    // smallest valid zip file.
    if (files.isEmpty()) {
        // libzip writes no file for an archive without entries; this is
        // the end record an empty archive consists of.
        QVERIFY(writeAll(zip, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')));
    } else if (!writeZip(zip, files, encryptFirst)) {
        // Only the encrypted row may be skipped, and the skip ends that row alone. In the other
        // rows a zip that cannot be written is a failure of the test.
        if (encryptFirst)
            QSKIP("this libzip cannot write encrypted members");
        QFAIL("the zip could not be written");
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    const Run run = import({zip}, dir.filePath(QStringLiteral("data")));
    QCOMPARE(problemKeys(run.report), keys);
    QCOMPARE(labels(run.verses), verses);
    // The exit value follows from the verses expected, so a row needs no column for it: no verses
    // means nothing was imported.
    QCOMPARE(run.report.exit, verses.isEmpty() ? ImportExit::NothingImported : ImportExit::Written);
    // A Bible from an archive is shown as the path of the zip, a slash and the member. The list is
    // read only when something was imported, since front() needs an entry.
    if (!verses.isEmpty())
        QVERIFY(run.report.sources.front().source.startsWith(zip + QLatin1Char('/')));
}

void TestBibleSources::zipTotalUsedUpNamesTheTotal()
{
    // Once the members before have used up the archive's total, a member
    // is refused for that total, and the words name it, not what is left.
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("bible.zip"));
    // 1.5 MB and 1 MB: each is below the 8 MB allowed for one member, but together they make 2.5
    // MB against a total of 2 MB. The first fits and leaves 0.5 MB, so the second is refused.
    const QByteArray first(1536 * 1024, 'a');
    const QByteArray second(1024 * 1024, 'b');
    QVERIFY(writeZip(zip, {{"a.usfm", first}, {"b.usfm", second}}));
    ZipLimits limits;
    limits.maxMemberBytes = 8 * 1024 * 1024;
    limits.maxTotalBytes = 2 * 1024 * 1024;
    limits.maxRatio = 1000000; // the letters pack tightly
    // The last argument decides from the start of a member whether it is wanted. These members are
    // plain letters and no Bible, so it accepts everything and only the limits can refuse them.
    const ZipContents contents =
        read_zip_archive(readAll(zip), limits, [](const QByteArray&) { return true; });
    QCOMPARE(contents.members.size(), std::size_t(1));
    QCOMPARE(contents.passedOver.size(), std::size_t(1));
    const ImportMessage& reason = contents.passedOver.front().reason;
    QCOMPARE(reason.key, QStringLiteral("ice_aktar_zip_toplam"));
    // The argument is the full total in MB, not the half megabyte that was still free.
    QCOMPARE(reason.args, QStringList{QStringLiteral("2")});
    QCOMPARE(render_message(reason, import_texts(QStringLiteral("en"))),
             QStringLiteral("What is unpacked from one archive may be at most 2 MB together; that "
                            "bound is used up, passed over."));
}

void TestBibleSources::zipBoundsHoldWhateverTheHeaderSays()
{
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("bible.zip"));
    // big.xml is added last on purpose: the search for its directory entry further down looks for
    // the last one in the archive.
    QVERIFY(writeZip(zip, {{"asv.xml", genesisAndJohn()}, {"big.xml", QByteArray(4096, 'x')}}));
    const QByteArray bytes = readAll(zip);
    const auto anyHead = [](const QByteArray&) { return true; };

    ZipLimits small;
    // Lies between the two members: the small Bible takes a few hundred bytes and big.xml 4096.
    small.maxMemberBytes = 1000;
    ZipContents contents = read_zip_archive(bytes, small, anyHead);
    // A member that is too big is passed over and does not make the archive as a whole fail.
    QVERIFY(!contents.error);
    QCOMPARE(contents.members.size(), std::size_t(1));
    QCOMPARE(contents.members.front().bytes, genesisAndJohn());
    QCOMPARE(contents.passedOver.size(), std::size_t(1));
    QCOMPARE(contents.passedOver.front().reason.key, QStringLiteral("ice_aktar_zip_buyuk"));

    // A header that understates the size: the unpacking stops at the bound
    // all the same. (The size field of the central directory of big.xml is
    // set to 10 bytes.)
    QByteArray lying = bytes;
    // These four bytes open each entry of the central directory. The last such entry belongs to
    // big.xml.
    const qsizetype central = lying.lastIndexOf(QByteArray("PK\x01\x02", 4));
    QVERIFY(central > 0);
    // The unpacked size is stored at offset 24 in four bytes, lowest first. 4096 is 00 10 00 00 in
    // hexadecimal, so changing the first two bytes is enough to make it 10.
    lying[central + 24] = 10;
    lying[central + 25] = 0;
    contents = read_zip_archive(lying, small, anyHead);
    // Asks only that no member exceeds 1000 bytes. Whether big.xml is passed over or the whole
    // archive is refused is left open.
    for (const ZipMember& member : contents.members)
        QVERIFY(member.bytes.size() <= small.maxMemberBytes);

    ZipLimits fewEntries;
    fewEntries.maxEntries = 1;
    // Two entries against a limit of one: the count stops the whole archive, so this is an error
    // and not a member passed over.
    QCOMPARE(read_zip_archive(bytes, fewEntries, anyHead).error->key,
             QStringLiteral("ice_aktar_zip_cok_oge"));
    // Begins like a zip, with the signature of a member, but has no directory behind it, so
    // opening it must fail with a message.
    QCOMPARE(read_zip_archive(QByteArray("PK\x03\x04 not a zip"), {}, anyHead).error->key,
             QStringLiteral("ice_aktar_zip_acilamadi"));
}

void TestBibleSources::folders_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("verses");
    QTest::addColumn<QStringList>("keys");

    const QByteArray bible = genesisAndJohn();
    const QStringList both{"Genesis 1:1", "John 3:16"};
    QTest::newRow("one XML Bible") << Files{{"asv.xml", bible}} << both << QStringList{};
    // Each unrelated file is reported by itself, so the same key comes twice, once for the licence
    // and once for the picture.
    QTest::newRow("a Bible and unrelated files")
        << Files{{"asv.xml", bible}, {"licence.txt", "Public domain."}, {"cover.png", "\x89PNG"}}
        << both
        << QStringList{"ice_aktar_sorun_kutsal_kitap_degil", "ice_aktar_sorun_kutsal_kitap_degil"};
    QTest::newRow("two Bibles are refused")
        << Files{{"asv.xml", bible}, {"kjv.xml", bible}} << QStringList{}
        << QStringList{"ice_aktar_sorun_birden_cok"};
    // Here the file is reported first and the empty result after it, while a zip without a Bible
    // reports the empty result first.
    QTest::newRow("nothing that is a Bible")
        << Files{{"licence.txt", "Public domain."}} << QStringList{}
        << QStringList{"ice_aktar_sorun_kutsal_kitap_degil", "ice_aktar_sorun_klasor_bos"};
}

void TestBibleSources::folders()
{
    QFETCH(Files, files);
    QFETCH(QStringList, verses);
    QFETCH(QStringList, keys);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bible")));
    // The data folder lies beside the source folder, not in it, so the verse file can never be
    // taken for one of the source's files.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    for (const auto& [name, bytes] : files)
        QVERIFY(writeAll(dir.filePath(QStringLiteral("bible/") + name), bytes));
    const Run run =
        import({dir.filePath(QStringLiteral("bible"))}, dir.filePath(QStringLiteral("data")));
    QCOMPARE(problemKeys(run.report), keys);
    QCOMPARE(labels(run.verses), verses);
}

void TestBibleSources::booksOfOneSourceShareItsBounds_data()
{
    QTest::addColumn<bool>("zipped");
    QTest::newRow("folder") << false;
    QTest::newRow("zip") << true;
}

// Many small books in one folder or zip must not hold more verses in memory
// than one Bible may: each book is read within what the books before it
// left of the source's bounds.
void TestBibleSources::booksOfOneSourceShareItsBounds()
{
    QFETCH(bool, zipped);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bible")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    // Each book gets the same two verses in its own chapter 1, so the books never clash and only
    // the number of verses matters.
    const QByteArray twoVerses = "\\c 1\n\\v 1 One\n\\v 2 Two\n";
    const Files books{{"a.usfm", "\\id GEN\n" + twoVerses},
                      {"b.usfm", "\\id EXO\n" + twoVerses},
                      {"c.usfm", "\\id LEV\n" + twoVerses}};
    QString source = dir.filePath(QStringLiteral("bible"));
    if (zipped) {
        // Names bible.zip beside the folder bible, which stays empty in this case and is not
        // imported.
        source += QStringLiteral(".zip");
        QVERIFY(writeZip(source, books));
    } else {
        for (const auto& [name, bytes] : books)
            QVERIFY(writeAll(dir.filePath(QStringLiteral("bible/") + name), bytes));
    }
    BibleImportOptions options;
    options.dataFolder = dir.filePath(QStringLiteral("data"));
    options.dryRun = true;
    // The count runs 2, then 4; the third book finds room for 1 verse and holds 2. Taken alone,
    // each book would be well within the bound.
    options.limits.maxVerses = 5;
    const ImportReport report = import_bibles({source}, options);
    // Two books fit (4 verses); the third would make 6.
    QCOMPARE(report.sources.size(), 3);
    QCOMPARE(report.sources[0].counts.key, QStringLiteral("ice_aktar_sayilar"));
    QCOMPARE(report.sources[1].counts.key, QStringLiteral("ice_aktar_sayilar"));
    // The refused book keeps its line in the report, with words for not imported in place of its
    // counts.
    QCOMPARE(report.sources[2].counts.key, QStringLiteral("ice_aktar_alinmadi"));
    // Must come before the loop, which would pass without checking anything if the report held no
    // such problem.
    QVERIFY(problemKeys(report).contains(QStringLiteral("ice_aktar_sorun_cok_buyuk")));
    // The refusal names the source's bound, not what was left of it.
    for (const ImportProblem& problem : report.problems)
        if (problem.message.key == QStringLiteral("ice_aktar_sorun_cok_buyuk"))
            QCOMPARE(problem.message.args.front(), QStringLiteral("5"));
}

void TestBibleSources::undeclaredTurkishEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // of Yaratılış 1:1; empty: not read
    QTest::addColumn<QStringList>("keys");

    // "Başlangıçta Tanrı göğü ve yeri yarattı." in Windows-1254.
    const QByteArray verse = "Ba\xFElang\xFD\xE7ta Tanr\xFD g\xF6\xF0\xFC ve yeri yaratt\xFD.";
    const QByteArray book = "<BIBLEBOOK bnumber=\"1\" bname=\"Yarat\xFDl\xFD\xFE\"><CHAPTER "
                            "cnumber=\"1\"><VERS vnumber=\"1\">" +
                            verse + "</VERS></CHAPTER></BIBLEBOOK>";
    const QString turkish = QStringLiteral("Başlangıçta Tanrı göğü ve yeri yarattı.");
    // The guess is reported even when it succeeds, so the user learns that the encoding was
    // assumed and not declared.
    QTest::newRow("Zefania without a declaration")
        << "<XMLBIBLE><INFORMATION><language>TUR</language></INFORMATION>" + book + "</XMLBIBLE>"
        << turkish << QStringList{"ice_aktar_sorun_1254"};
    QTest::newRow("Zefania with a declaration that names no encoding")
        << "<?xml version=\"1.0\"?>\n<XMLBIBLE><INFORMATION><language>TUR</language>"
           "</INFORMATION>" +
               book + "</XMLBIBLE>"
        << turkish << QStringList{"ice_aktar_sorun_1254"};
    // ISO-8859-9 and Windows-1254 agree on the Turkish letters used here, so the text is the same;
    // nothing was guessed and nothing is reported.
    QTest::newRow("a declared encoding is believed")
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n<XMLBIBLE><INFORMATION><language>TUR"
           "</language></INFORMATION>" +
               book + "</XMLBIBLE>"
        << turkish << QStringList{};
    // The bytes are not valid UTF-8, so the file contradicts its own declaration. It is refused,
    // and the Turkish code page is not tried.
    QTest::newRow("a declaration of UTF-8 is not overruled")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XMLBIBLE>" + book + "</XMLBIBLE>"
        << QString() << QStringList{"ice_aktar_sorun_bicim_bilinmiyor"};
    // USFM has no field for the language here, so the bytes alone have to lead to the Turkish code
    // page.
    QTest::newRow("USFM") << "\\id GEN\n\\c 1\n\\v 1 " + verse + "\n"
                          << turkish << QStringList{"ice_aktar_sorun_1254"};
}

void TestBibleSources::undeclaredTurkishEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QStringList, keys);

    QTemporaryDir dir;
    // The USFM row is stored under the same .xml name, so the format has to come from the content
    // and not from the suffix.
    const QString file = dir.filePath(QStringLiteral("incil.xml"));
    QVERIFY(writeAll(file, bytes));
    const Run run = import({file}, dir.path(), BookNames::Turkish);
    QCOMPARE(problemKeys(run.report), keys);
    if (text.isEmpty()) {
        QVERIFY(run.verses.empty());
        return;
    }
    QCOMPARE(run.verses.size(), std::size_t(1));
    // The book was named in Windows-1254 bytes too, and the names asked for are Turkish, so the
    // label must come out with its proper letters.
    QCOMPARE(reference_label(run.verses.front()), QStringLiteral("Yaratılış 1:1"));
    QCOMPARE(run.verses.front().metin, text);
}

void TestBibleSources::deuterocanonNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("name");

    // The enum travels through the table as int and is turned back into BookNames in the test.
    const int turkish = int(BookNames::Turkish);
    const int english = int(BookNames::English);
    const int kept = int(BookNames::Source);
    QTest::newRow("OSIS id, Turkish") << "Tob" << turkish << "Tobit";
    QTest::newRow("OSIS id, English") << "Sir" << english << "Sirach";
    // Ids are matched without regard to case: OSIS writes 1Macc.
    QTest::newRow("OSIS id in another case") << "1MACC" << turkish << "1 Makabeler";
    QTest::newRow("USFM code") << "WIS" << turkish << "Bilgelik";
    QTest::newRow("Greek Esther") << "EsthGr" << english << "Greek Esther";
    QTest::newRow("Additions to Esther") << "AddEsth" << turkish << "Ester'e Ekler";
    QTest::newRow("Psalm 151") << "AddPs" << english << "Additional Psalm";
    QTest::newRow("Psalm 151, Turkish") << "AddPs" << turkish << "Ek Mezmur";
    // The lookup accepts a written name as well as an id, so a source in one language can be shown
    // in another.
    QTest::newRow("English name to Turkish") << "Judith" << turkish << "Yudit";
    // With the source's names asked for, even a known book keeps the spelling it came with.
    QTest::newRow("source names keep the id") << "Tob" << kept << "Tob";
    QTest::newRow("an id nobody knows") << "Xyz" << turkish << "Xyz";
    QTest::newRow("Baruch") << "Bar" << english << "Baruch";
}

void TestBibleSources::deuterocanonNames()
{
    QFETCH(QString, source);
    QFETCH(int, names);
    QFETCH(QString, name);
    // The source's spelling goes in beside the index, so an id found in no table can come back as
    // it stood: Xyz stays Xyz.
    QCOMPARE(book_name_for(book_by_osis_id(source), source, BookNames(names)), name);
}

void TestBibleSources::deuterocanonNamesReadAsTheirOwnBooks()
{
    // Each name, as a verse file's book, is found by a reference to it and
    // is no other book: no name is read as a book of the 66 and a chapter.
    std::vector<AyetKaydi> store;
    for (const BibleBook& book : deuterocanon_books())
        for (const QStringView name : {book.english, book.turkish})
            store.push_back({name.toString(), 1LL, 1LL, name.toString()});
    // The index answers with positions in store, so it is built only once the store is complete,
    // and the store stays unchanged while it is used.
    const PassageIndex index(store);
    for (const AyetKaydi& verse : store) {
        // A name such as "1 Makabeler" holds a number of its own. Only the 1:1 added here may be
        // read as chapter and verse.
        const Passage passage = index.find(verse.kitap + QStringLiteral(" 1:1"));
        QVERIFY2(passage.status == Passage::Status::Found, qPrintable(verse.kitap));
        // Compares names and not positions, because a book spelled alike in both languages, as
        // Tobit is, stands in the store twice under one reference.
        QCOMPARE(store[passage.verses.front()].kitap, verse.kitap);
        // -1 means none of the 66 books. Otherwise a deuterocanonical verse would be filed under a
        // standard book.
        QCOMPARE(book_by_name(verse.kitap), -1);
    }
}

void TestBibleSources::osisProblemsNameTheirBooks_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<QStringList>("books");

    // Each expected entry is the book shown, a bar and the message key. The deuterocanon entry has
    // nothing before the bar, since that message carries the book in its arguments and not in its
    // place.
    const QString again = QStringLiteral("|ice_aktar_sorun_tekrar");
    const QString deuterocanon = QStringLiteral("|ice_aktar_deuterokanon");
    // Found by the checks after reading, which see the source's own ids.
    const QString bridge = QStringLiteral("|ice_aktar_sorun_kopru_belirsiz");
    // The problems found while reading come in the order of the file, and the bridge in Exodus
    // comes last although Exodus stands before Tobit.
    QTest::newRow("English") << int(BookNames::English)
                             << QStringList{"Exodus" + again, deuterocanon, "Tobit" + again,
                                            "Exodus" + bridge};
    QTest::newRow("Turkish") << int(BookNames::Turkish)
                             << QStringList{"Mısır'dan Çıkış" + again, deuterocanon,
                                            "Tobit" + again, "Mısır'dan Çıkış" + bridge};
    QTest::newRow("as the source")
        << int(BookNames::Source)
        << QStringList{"Exod" + again, deuterocanon, "Tob" + again, "Exod" + bridge};
}

void TestBibleSources::osisProblemsNameTheirBooks()
{
    // In the text below, the words of 6:3 begin with "-4", which could make it verses 3 to 4,
    // while 6:4 is also there as a verse of its own.
    QFETCH(int, names);
    QFETCH(QStringList, books);

    // The same verse twice in Exodus and in Tobit; in Exodus a bridge written
    // into a verse's text that names a verse the chapter has.
    const QByteArray osis =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText osisIDWork=\"T\">"
        "<div type=\"book\" osisID=\"Exod\"><chapter osisID=\"Exod.6\">"
        "<verse osisID=\"Exod.6.2\">And God spake</verse>"
        "<verse osisID=\"Exod.6.2\">again</verse>"
        "<verse osisID=\"Exod.6.3\">-4 and I appeared</verse>"
        "<verse osisID=\"Exod.6.4\">And I have also established</verse></chapter></div>"
        "<div type=\"book\" osisID=\"Tob\"><chapter osisID=\"Tob.1\">"
        "<verse osisID=\"Tob.1.1\">The book of the words of Tobit</verse>"
        "<verse osisID=\"Tob.1.1\">again</verse></chapter></div></osisText></osis>\n";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bible.osis.xml"));
    QVERIFY(writeAll(file, osis));
    const Run run = import({file}, dir.path(), BookNames(names));
    QStringList named;
    for (const ImportProblem& problem : run.report.problems)
        named << problem.place.book + QLatin1Char('|') + problem.message.key;
    QCOMPARE(named, books);
    // The third entry is the repeat in Tobit; the part before its bar is the name under this
    // choice, Tobit or Tob.
    const QString tobit = books.at(2).section(QLatin1Char('|'), 0, 0);
    // The written file must use the same name as the report, or a user could not find the verse
    // that a problem speaks of.
    QCOMPARE(run.verses.back().kitap, tobit);
    QCOMPARE(run.report.problems.at(1).message.args, QStringList{tobit});
}

// Two sources that spell a deuterocanonical book differently ("Tob" by its
// OSIS id, "Tobit" by name) give the same book of the verse file, so they
// clash as any two translations do.
void TestBibleSources::deuterocanonSpelledTwoWaysClashes()
{
    QTemporaryDir dir;
    const QString osis = dir.filePath(QStringLiteral("a.osis.xml"));
    QVERIFY(writeAll(osis, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText "
                           "osisIDWork=\"A\"><div type=\"book\" osisID=\"Tob\"><chapter "
                           "osisID=\"Tob.1\"><verse osisID=\"Tob.1.1\">The book of the words of "
                           "Tobit</verse></chapter></div></osisText></osis>\n"));
    const QString zefania = dir.filePath(QStringLiteral("b.xml"));
    // This book has a bname and no bnumber, so the name is all that can tie it to the Tob of the
    // other source. Both give 1:1.
    QVERIFY(writeAll(zefania, "<XMLBIBLE><BIBLEBOOK bname=\"Tobit\"><CHAPTER cnumber=\"1\">"
                              "<VERS vnumber=\"1\">Tobias kitabi</VERS></CHAPTER></BIBLEBOOK>"
                              "</XMLBIBLE>"));
    const Run run = import({osis, zefania}, dir.path());
    QCOMPARE(run.report.exit, ImportExit::NothingImported);
    QStringList summary;
    for (const ImportMessage& message : run.report.summary)
        summary << message.key;
    // Looks for the clash among the lines of the summary, so other lines may stand beside it.
    QVERIFY2(summary.contains(QStringLiteral("ice_aktar_ozet_cakisma")),
             qPrintable(summary.join(QLatin1Char(' '))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("kutsal_kitap.json"))));
}

void TestBibleSources::repairsAreOneLine()
{
    // Three verses whose markup mod2osis breaks, as the SWORD KJV has them.
    QByteArray verses;
    // In each of these three verses divineName is opened and never closed, with the marker \+nd*
    // in the place of the end tag. A strict XML parser would stop there, so the text has to be
    // mended before it is parsed.
    for (int verse = 2; verse <= 4; ++verse)
        verses += "<verse osisID=\"Exod.6." + QByteArray::number(verse) +
                  "\">the <divineName>LORD\\+nd*: said</verse>";
    const QByteArray osis = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText>"
                            "<div type=\"book\" osisID=\"Exod\"><chapter osisID=\"Exod.6\">"
                            "<verse osisID=\"Exod.6.1\">Then the LORD said</verse>" +
                            verses +
                            // A leftover marker inside a note that balances: the
                            // note is left out, so nothing is mended or reported.
                            "<verse osisID=\"Exod.6.5\">And I have<note>Heb. the "
                            "\\nd LORD\\+nd*</note> heard</verse>"
                            "</chapter></div></osisText></osis>\n";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kjv.osis.xml"));
    QVERIFY(writeAll(file, osis));
    const Run run = import({file}, dir.path(), BookNames::Turkish);
    // Verse 1, the three mended ones and verse 5: a repair must not lose a verse.
    QCOMPARE(run.verses.size(), std::size_t(5));
    QCOMPARE(run.verses.back().metin, QStringLiteral("And I have heard"));
    // Three repairs make one problem, so a source with the fault in many verses does not flood the
    // report.
    QCOMPARE(run.report.problems.size(), 1);
    const ImportMessage& line = run.report.problems.front().message;
    QCOMPARE(line.key, QStringLiteral("ice_aktar_sorun_onarilanlar"));
    // The first argument is the number of repairs, the second the references, already written with
    // the Turkish book name.
    QCOMPARE(line.args, (QStringList{"3", "Mısır'dan Çıkış 6:2, Mısır'dan Çıkış 6:3, "
                                          "Mısır'dan Çıkış 6:4"}));
}

void TestBibleSources::paragraphSignsLeaveTheVerseStart()
{
    // Four cases: a sign at the start, a sign alone, a sign between words, and two different signs
    // in a row at the start. Only signs at the start are to be removed, together with the space
    // after them.
    const QByteArray bible = zefania(
        QStringLiteral("en"), "<BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">"
                              "<VERS vnumber=\"1\">\xC2\xB6 In the beginning</VERS>"
                              "<VERS vnumber=\"2\">\xC2\xB6</VERS>"
                              "<VERS vnumber=\"3\">And \xC2\xB6 God said</VERS>"
                              "<VERS vnumber=\"4\">\xC2\xB6 \xE2\x81\x8B And it was so</VERS>"
                              "</CHAPTER></BIBLEBOOK>");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kjv.xml"));
    QVERIFY(writeAll(file, bible));
    const Run run = import({file}, dir.path());
    // Verse 2 holds nothing but a sign and must still be counted, or the chapter would have a gap.
    QCOMPARE(run.verses.size(), std::size_t(4));
    QCOMPARE(run.verses[0].metin, QStringLiteral("In the beginning"));
    QCOMPARE(run.verses[3].metin, QStringLiteral("And it was so"));
    // A sign that is all the verse holds stays: the verse is not emptied.
    QCOMPARE(run.verses[1].metin, QStringLiteral("\u00B6"));
    QCOMPARE(run.verses[2].metin, QStringLiteral("And \u00B6 God said"));
}

void TestBibleSources::languageTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("turkish");
    // Covers both separators, two and three letter codes, the written name and spaces around the
    // tag. "TÜRKÇE" needs case folding beyond ASCII.
    for (const char* tag : {"tr", "TR", "tr-TR", "tr_TR", "tur", "TUR", "Turkish", "turkce",
                            "Türkçe", "TÜRKÇE", " tr "})
        QTest::newRow(tag) << QString::fromUtf8(tag) << true;
    // "trk" shows that resembling a Turkish tag is not enough, and the empty tag that a missing
    // language does not count as Turkish.
    for (const char* tag : {"en", "de", "", "trk", "English", "Deutsch"})
        QTest::newRow(tag) << QString::fromUtf8(tag) << false;
}

void TestBibleSources::languageTags()
{
    QFETCH(QString, tag);
    QFETCH(bool, turkish);
    // Compares only whether the answer is Turkish, so the test does not fix what the other tags
    // lead to.
    QCOMPARE(book_names_for_language(tag) == BookNames::Turkish, turkish);
}

void TestBibleSources::reportWords_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("turkish");

    // The number chooses between the singular and plural wording in English, while Turkish keeps
    // the noun the same after any number.
    QTest::newRow("one problem") << "ice_aktar_ozet_sorunlar" << QStringList{"1"}
                                 << "1 problem reported."
                                 << "1 sorun bildirildi.";
    QTest::newRow("two problems") << "ice_aktar_ozet_sorunlar" << QStringList{"2"}
                                  << "2 problems reported."
                                  << "2 sorun bildirildi.";
    // Eleven ends in the digit 1 but takes the plural, so the whole number must be compared and
    // not its last digit.
    QTest::newRow("eleven problems")
        << "ice_aktar_ozet_sorunlar" << QStringList{"11"} << "11 problems reported."
        << "11 sorun bildirildi.";
    QTest::newRow("one verse written")
        << "ice_aktar_ozet_yazildi" << QStringList{"1", "k.json"} << "1 verse written to k.json."
        << "1 ayet k.json dosyasına yazıldı.";
    QTest::newRow("verses written") << "ice_aktar_ozet_yazildi" << QStringList{"31102", "k.json"}
                                    << "31102 verses written to k.json."
                                    << "31102 ayet k.json dosyasına yazıldı.";
    QTest::newRow("one verse, dry run")
        << "ice_aktar_ozet_deneme" << QStringList{"1", "k.json"}
        << "Dry run: 1 verse would be written to k.json; nothing was written."
        << "Deneme: 1 ayet k.json dosyasına yazılacaktı; hiçbir şey yazılmadı.";
    QTest::newRow("one more problem") << "ice_aktar_daha_fazla_sorun" << QStringList{"1"}
                                      << "and 1 more problem (not listed one by one)"
                                      << "ve 1 sorun daha (ayrıntısı gösterilmedi)";
    // Arguments are put in once and not searched again: otherwise the braces of a file name would
    // be read as a choice of wording. An argument that is no number takes the plural.
    QTest::newRow("an argument holding braces stays")
        << "ice_aktar_ozet_yazildi" << QStringList{"{1|2}", "k.json"}
        << "{1|2} verses written to k.json."
        << "{1|2} ayet k.json dosyasına yazıldı.";
    QTest::newRow("names by --names")
        << "ice_aktar_adlar_secenek" << QStringList{"tr"} << "Book names as chosen with --names tr."
        << "Kitap adları --names tr ile seçildi.";
}

void TestBibleSources::reportWords()
{
    QFETCH(QString, key);
    QFETCH(QStringList, args);
    QFETCH(QString, english);
    QFETCH(QString, turkish);
    QCOMPARE(render_message({key, args}, import_texts(QStringLiteral("en"))), english);
    QCOMPARE(render_message({key, args}, import_texts(QStringLiteral("tr"))), turkish);
}

void TestBibleSources::namesInTheReportAreEscaped()
{
    // A file named so that its line feed would forge a line of the report.
    QTemporaryDir dir;
    // The name holds a line feed and also an escape sequence that clears the screen on many
    // terminals, so both must be made harmless in the text shown.
    const QString name = QStringLiteral("a\n5 verses written to data.\x1b[2J.xml");
    const QString file = dir.filePath(name);
    QVERIFY(writeAll(file, genesisAndJohn()));
    BibleImportOptions options;
    options.dataFolder = dir.path();
    options.dryRun = true;
    const ImportReport report = import_bibles({file}, options);
    QCOMPARE(report.sources.front().source, file); // kept as it is, for the caller
    const QString shown = render_report(report, import_texts(QStringLiteral("en")));
    // The doubled backslash stands for a single one in the report, so the line feed appears as the
    // two characters \n within the line of its source.
    QVERIFY2(
        shown.contains(dir.path() + QStringLiteral("/a\\n5 verses written to data.\\x1b[2J.xml: ")),
        qPrintable(shown));
    // No line of the report begins where the name's line feed stood.
    for (const QString& line : shown.split(QLatin1Char('\n')))
        QVERIFY2(!line.startsWith(QStringLiteral("5 verses")), qPrintable(shown));
    QVERIFY(!shown.contains(QChar(0x1B)));
}

// A name inside a zip reaches the report through a message's arguments,
// not as the source: it is escaped all the same.
void TestBibleSources::zipMemberNamesInTheReportAreEscaped()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    const QString zip = dir.filePath(QStringLiteral("two.zip"));
    // Two Bibles make the import refuse the archive, and the message about that lists the members,
    // which is how their names get into the report.
    QVERIFY(writeZip(
        zip, Files{{"a\r.xml", genesisAndJohn()}, {"b\n1 verse written.xml", genesisAndJohn()}}));
    BibleImportOptions options;
    options.dataFolder = dir.filePath(QStringLiteral("data"));
    options.dryRun = true;
    const ImportReport report = import_bibles({zip}, options);
    // Confirms that the refusal was reported, since the checks on the text below depend on the
    // names in it.
    QVERIFY(problemKeys(report).contains(QStringLiteral("ice_aktar_sorun_birden_cok")));
    const QString shown = render_report(report, import_texts(QStringLiteral("en")));
    QVERIFY2(!shown.contains(QLatin1Char('\r')), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("b\\n1 verse written.xml")), qPrintable(shown));
    for (const QString& line : shown.split(QLatin1Char('\n')))
        QVERIFY2(!line.startsWith(QStringLiteral("1 verse")), qPrintable(shown));
}

void TestBibleSources::noteBeforePunctuationLeavesNoSpace_data()
{
    QTest::addColumn<QStringList>(
        "pieces"); // text runs; a note was dropped after each but the last
    QTest::addColumn<QString>("verse");
    QTest::newRow("space, note, comma") << QStringList{"Hiddekel ", ", das"} << "Hiddekel, das";
    // The space belongs to the piece after the note, and it still has to go because a comma
    // follows it.
    QTest::newRow("note, space, comma") << QStringList{"Hiddekel", " , das"} << "Hiddekel, das";
    // The middle piece is nothing but a space, so whether it stays is known only when the full
    // stop arrives.
    QTest::newRow("space, note, space, full stop")
        << QStringList{"Hiddekel ", " ", ". Und"} << "Hiddekel. Und";
    // Neither piece has a space, so the dropped note itself must count as one, or the words would
    // run together.
    QTest::newRow("between words") << QStringList{"God", "created"} << "God created";
    QTest::newRow("space kept before a word") << QStringList{"God ", "created"} << "God created";
    // An opening bracket begins a new phrase, so it is not treated like the marks that close up to
    // the word before them.
    QTest::newRow("an opening bracket keeps its space")
        << QStringList{"God ", "(the LORD)"} << "God (the LORD)";
    QTest::newRow("a dash keeps its space") << QStringList{"God ", "- the"} << "God - the";
}

void TestBibleSources::noteBeforePunctuationLeavesNoSpace()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, verse);
    QString text;
    // Says whether a note was dropped just before the piece being added. It starts as false
    // because nothing precedes the first piece.
    bool gap = false;
    for (const QString& piece : pieces) {
        append_verse_text(text, piece, gap);
        gap = true; // a note ends here
    }
    QCOMPARE(text, verse);
}

void TestBibleSources::dataFolderThatIsAFile()
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("data"));
    QVERIFY(writeAll(notAFolder, "x"));
    const QString bible = dir.filePath(QStringLiteral("asv.xml"));
    QVERIFY(writeAll(bible, genesisAndJohn()));
    BibleImportOptions options;
    options.dataFolder = notAFolder;
    // The source is a good Bible, so the data folder is the only reason for the import to fail.
    ImportReport report = import_bibles({bible}, options);
    QCOMPARE(report.exit, ImportExit::NothingImported);
    QCOMPARE(report.summary.front().key, QStringLiteral("ice_aktar_veri_klasoru_dosya"));
    QCOMPARE(render_message(report.summary.front(), import_texts(QStringLiteral("en"))),
             notAFolder + QStringLiteral(" is a file, not a folder; nothing was imported."));
    // A missing folder gets a message of its own, so a mistyped path can be told from a file
    // standing in the way.
    options.dataFolder = dir.filePath(QStringLiteral("missing"));
    report = import_bibles({bible}, options);
    QCOMPARE(report.summary.front().key, QStringLiteral("ice_aktar_veri_klasoru_yok"));
}

void TestBibleSources::songReportEscapesNames_data()
{
    using Status = SongFileResult::Status;
    using Problem = SongFileResult::Problem;
    // The enums are passed as int, so that the note can also be -1 for a row without a note.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("note"); // a SongNote::Kind whose detail is a forged name, or -1

    QTest::newRow("a file that is not there") << int(Status::Failed) << int(Problem::Missing) << -1;
    QTest::newRow("a hidden folder passed over")
        << int(Status::Skipped) << int(Problem::HiddenFolder) << -1;
    QTest::newRow("a backup that could not be written")
        << int(Status::Failed) << int(Problem::BackupFailed) << -1;
    // From here on the file itself was imported, and the forged name comes in through the note,
    // which is printed on a second line.
    QTest::newRow("the backup of a replaced song")
        << int(Status::Imported) << int(Problem::None) << int(SongNote::Kind::ReplacedEarlier);
    QTest::newRow("a song of the same title kept beside")
        << int(Status::Imported) << int(Problem::None) << int(SongNote::Kind::SameTitleOtherSource);
}

// The songs command shows names through the same escape as the bible one:
// a name from outside never makes a report line of its own, whichever line
// of the song report it stands in.
void TestBibleSources::songReportEscapesNames()
{
    QFETCH(int, status);
    QFETCH(int, problem);
    QFETCH(int, note);
    // What follows the line feed looks like the closing line of a song import, so an unescaped
    // name could pass off made-up totals. The carriage return could also overwrite the start of a
    // line on a terminal.
    const QString forged = QStringLiteral("hymn\nImported: 99, duplicates: 0, failed: 0.\r.txt");
    SongFileResult result;
    result.status = SongFileResult::Status(status);
    result.problem = SongFileResult::Problem(problem);
    // The path, the file name and the detail all carry the forged text, so whichever of them a
    // line shows, the escape is put to the test.
    result.path = forged;
    result.fileName = forged;
    result.detail = forged;
    if (note >= 0)
        result.notes.push_back({SongNote::Kind(note), forged, 0});
    const QStringList lines =
        song_file_report_lines(result, import_texts(QStringLiteral("en")), false);
    // One line for the file and one for its note: a name that broke its line would have to show up
    // in the checks below.
    QCOMPARE(lines.size(), note >= 0 ? 2 : 1);
    for (const QString& line : lines) {
        QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')),
                 qPrintable(line));
        // Without this a line that simply left the name out would pass the check above.
        QVERIFY2(line.contains(QStringLiteral("hymn\\nImported")), qPrintable(line));
    }
    // For one row the full line is fixed, to show that the rest of the name stays readable and
    // only the two control characters are replaced.
    if (result.status == SongFileResult::Status::Failed &&
        result.problem == SongFileResult::Problem::Missing)
        QCOMPARE(lines.front(),
                 QStringLiteral("hymn\\nImported: 99, duplicates: 0, failed: 0.\\r.txt: "
                                "not imported: no such file or folder."));
}

void TestBibleSources::controlCharactersAreEscaped()
{
    QCOMPARE(escape_control_characters(u"a\tb\u202Ec\u0085d\\n"),
             QStringLiteral("a\\tb\\u202ec\\x85d\\n"));
}

// Runs without a display, since reading, writing and rendering text need only the core
// application.
QTEST_GUILESS_MAIN(TestBibleSources)
#include "tst_bible_sources.moc"
