/*
 * Runs the importer end to end and checks its output from three sides: the exact bytes of the
 * verse file, the records read back from it, and the lookups built on those records. The import
 * tests write kutsal_kitap.json into a fresh temporary folder, then load it with load_verse_file,
 * so writer and reader have to agree on the form. Rows come from the matching _data slots, which
 * Qt Test runs before the test of the same name.
 */
#include "import/bible/bible_import.h"
#include "import/bible/verse_file_writer.h"
#include "library/passage_index.h"
#include "library/verse_index.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the importer writes is what the verse store reads: every record,
// in order, and the search and the reference reader find verses in it.
class TestImportRoundTrip final : public QObject {
    Q_OBJECT

private slots:
    void bytesAreTheVerseFileForm();
    void writtenFileLoadsExactly_data();
    void writtenFileLoadsExactly();
    void searchAndReferencesFindTheVerse_data();
    void searchAndReferencesFindTheVerse();
};

void TestImportRoundTrip::bytesAreTheVerseFileForm()
{
    const std::vector<AyetKaydi> records{
        {QStringLiteral("Yuhanna"), 3LL, 16LL, QStringLiteral("Tanrı \"dünyayı\" \\ sevdi\t.")},
        {QStringLiteral("3 John"), 1LL, QStringLiteral("6-7"), QStringLiteral("{here}")},
    };
    QCOMPARE(verse_file_bytes(records),
             QByteArray("[\n"
                        "{\"kitap\":\"Yuhanna\",\"bolum\":3,\"ayet\":16,\"metin\":\"Tanrı \\\"dünyayı\\\" "
                        "\\\\ sevdi\\u0009.\"},\n"
                        "{\"kitap\":\"3 John\",\"bolum\":1,\"ayet\":\"6-7\",\"metin\":\"{here}\"}\n"
                        "]\n"));
    // The bundled verse file is in exactly this form.
    QFile bundled(QStringLiteral(KORIVEL_SOURCE_DIR "/data/kutsal_kitap.json"));
    QVERIFY(bundled.open(QIODevice::ReadOnly));
    const QByteArray bytes = bundled.readAll();
    // Parsing and writing again must give back identical bytes, so record order, key order,
    // spacing, escapes and the final newline all count here, not just equal values.
    QCOMPARE(verse_file_bytes(parse_verse_json(bytes)), bytes);
}

void TestImportRoundTrip::writtenFileLoadsExactly_data()
{
    // The column names must match the QFETCH names in the test, and each row streams its values in
    // column order. Rows with shared set to true hold a path relative to the shared sample folder;
    // the others hold a full path.
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shared");
    QTest::newRow("osis fixture") << QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/traps.osis.xml")
                                  << false;
    QTest::newRow("usfm fixture") << QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/traps.usfm")
                                  << false;
    QTest::newRow("zefania asv") << "zefania/asv.gen1-2.ps23.john3.zefania.xml" << true;
    QTest::newRow("osis milestones") << "osis-milestone/oeb-us.ruth.phlm.osis.xml" << true;
    QTest::newRow("usfm ust") << "usfm/ust.65-3JN.usfm" << true;
}

void TestImportRoundTrip::writtenFileLoadsExactly()
{
    QFETCH(QString, source);
    QFETCH(bool, shared);
    // Only shared rows can be skipped, so the two fixture rows still run where the shared samples
    // are absent.
    if (shared) {
        KORIVEL_SKIP_WITHOUT_SHARED("data/import-samples/bibles/usfm/ust.65-3JN.usfm");
        source = shared_path(QStringLiteral("data/import-samples/bibles/") + source);
    }
    // Each row gets its own folder, removed when the test function returns, so no row can load a
    // file left by another.
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.names = BookNames::Turkish;
    const ImportReport report = import_bibles({source}, options);
    QCOMPARE(report.exit, ImportExit::Written);

    // What was read, with the mends every import makes.
    const std::vector<AyetKaydi> expected = mended_verse_records(source, BookNames::Turkish);
    const std::vector<AyetKaydi> loaded =
        load_verse_file(QDir(data.path()).filePath(QStringLiteral("kutsal_kitap.json")));
    // A failed QCOMPARE returns from the test function, so the loop never indexes past the end of
    // expected.
    QCOMPARE(loaded.size(), expected.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        QCOMPARE(loaded[i].kitap, expected[i].kitap);
        QVERIFY(loaded[i].bolum == expected[i].bolum);
        QVERIFY(loaded[i].ayet == expected[i].ayet);
        QCOMPARE(loaded[i].metin, expected[i].metin);
    }
}

void TestImportRoundTrip::searchAndReferencesFindTheVerse_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("text");
    QTest::newRow("turkish") << "tr" << "Yuhanna 3:16"
                             << "For God so loved the world, that he gave.";
    QTest::newRow("english") << "en" << "John 3:16" << "For God so loved the world, that he gave.";
    // The file states Turkish (xml:lang="tr"): Turkish names by default.
    QTest::newRow("by language") << "" << "Yuhanna 3:16"
                                 << "For God so loved the world, that he gave.";
}

void TestImportRoundTrip::searchAndReferencesFindTheVerse()
{
    QFETCH(QString, names);
    QFETCH(QString, reference);
    QFETCH(QString, text);
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    // An empty name matches neither branch and leaves options.names at its default, which is how
    // the "by language" row lets the file's own language decide.
    if (names == QLatin1String("tr"))
        options.names = BookNames::Turkish;
    else if (names == QLatin1String("en"))
        options.names = BookNames::English;
    QCOMPARE(import_bibles({QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/traps.osis.xml")}, options)
                 .exit,
             ImportExit::Written);
    const std::vector<AyetKaydi> verses =
        load_verse_file(QDir(data.path()).filePath(QStringLiteral("kutsal_kitap.json")));

    const PassageIndex passages(verses);
    const Passage passage = passages.find(reference);
    QCOMPARE(passage.status, Passage::Status::Found);
    // The label must equal the reference as typed, so "Yuhanna 3:16" has to come back with the
    // Turkish book name, and "John 3:16" with the English one.
    QCOMPARE(passage.label, reference);
    QCOMPARE(passages.text(passage), text);

    const VerseIndex search(verses);
    // The search returns positions in verses, not verses. The size check comes first because
    // front() on an empty vector is undefined, and it also rules out extra hits for a full
    // reference.
    const std::vector<std::size_t> found = search.find(reference);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(verses[found.front()].metin, text);
}

// Supplies a main without a GUI application, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is declared in this source file rather than in a
// header.
QTEST_GUILESS_MAIN(TestImportRoundTrip)
#include "tst_import_round_trip.moc"
