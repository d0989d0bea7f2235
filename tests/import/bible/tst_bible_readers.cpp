/*
 * Feeds Bible sources in Zefania, OSIS and USFM to the readers and compares the format, the verses
 * and the problem keys with tables of expected results. The tables go through read_bible_file,
 * which tells the format from the bytes; the nesting and bound cases hand a buffer in memory
 * straight to read_zefania, and the last case runs a whole import_bibles. Verses are compared as
 * labelled records under English book names, so a range such as "John 3:17-18" is checked along
 * with its text. A failed read is expected to give a reason and no verses, while a read that
 * succeeds may still report problems. The cases share no state.
 */
#include "import/bible/bible_format.h"
#include "import/bible/bible_import.h"
#include "import/bible/osis_repair.h"
#include "import/bible/zefania_reader.h"
#include "library/bible_books.h"
#include "support/shared_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Each reader over real public samples (with the facts their README gives)
// and over fixtures of our own, one per trap.
class TestBibleReaders final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: it runs sharedSamples_data first, then sharedSamples once
    // for each row. A table whose name does not match its test exactly is not used as its data.
    void sharedSamples_data();
    void sharedSamples();
    void fixtures_data();
    void fixtures();
    void fixtureVerses_data();
    void fixtureVerses();
    void notFiles_data();
    void notFiles();
    void deepNesting();
    void boundsRefuseAnOversizedSource();
    void problemsBeyondTheBoundAreCounted();
    void formatByContentNotName();
    void repairLeavesWellFormedVersesAlone();
    void usfmFolderInCanonicalOrder();

private:
    // The macro has to expand to a string literal, because it is joined to the next literal at
    // compile time.
    static QString fixture(const QString& name)
    {
        return QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/") + name;
    }
};

namespace {

// These paths lie in the shared folder, which need not be present on every machine; the fixtures
// lie in the test data folder instead.
QString sample(const QString& relative)
{
    return shared_path(QStringLiteral("data/import-samples/bibles/") + relative);
}

// "John 3:16" → the verse's text in English book names, or a null string.
QString verse_text(const BibleText& text, const QString& reference)
{
    // The first record whose label matches wins. The null string for "not found" compares equal to
    // an empty one in Qt, so an expected text must not be empty, or a verse that is absent would
    // pass.
    for (const AyetKaydi& record : verse_records(text, BookNames::English))
        if (reference_label(record) == reference)
            return record.metin;
    return {};
}

// Problems are compared by message key and in the order reported, so a change to the wording of a
// translation does not touch these tests.
QStringList problem_keys(const BibleText& text)
{
    QStringList keys;
    for (const ImportProblem& problem : text.problems)
        keys << problem.message.key;
    return keys;
}

} // namespace

void TestBibleReaders::sharedSamples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("verses");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("text");

    // The count in each row is that of the whole sample, not of the verse looked up. Here 98 is 31
    // and 25 verses of Genesis 1 and 2, 6 of Psalm 23 and 36 of John 3.
    const QString asv = QStringLiteral("zefania/asv.gen1-2.ps23.john3.zefania.xml");
    QTest::newRow("asv gen 1:1") << asv << "Zefania" << 98 << "Genesis 1:1"
                                 << "In the beginning God created the heavens and the earth.";
    // The sample's verse ends without a full stop, and the reader must hand it on that way.
    QTest::newRow("asv gen 1:2 no full stop")
        << asv << "Zefania" << 98 << "Genesis 1:2"
        << "And the earth was waste and void; and darkness was upon the face of the deep: and "
           "the Spirit of God moved upon the face of the waters";
    // Square brackets are part of the verse text and stay, unlike notes and captions, which are
    // dropped.
    QTest::newRow("asv gen 1:16 brackets")
        << asv << "Zefania" << 98 << "Genesis 1:16"
        << "And God made the two great lights; the greater light to rule the day, and the "
           "lesser light to rule the night: [he made] the stars also.";
    QTest::newRow("asv singular Psalm") << asv << "Zefania" << 98 << "Psalms 23:1"
                                        << "Jehovah is my shepherd; I shall not want.";
    QTest::newRow("asv john 3:16")
        << asv << "Zefania" << 98 << "John 3:16"
        << "For God so loved the world, that he gave his only begotten Son, that whosoever "
           "believeth on him should not perish, but have eternal life.";
    // The 22 verses are 8 of Psalm 3, 8 of Psalm 4 and 6 of Psalm 23. A caption taken for a verse
    // would raise the count; one joined to verse 1 would change the text compared below.
    const QString captions = QStringLiteral("zefania/kjv.ps3-4.ps23.captions.zefania.xml");
    QTest::newRow("kjv captions dropped")
        << captions << "Zefania" << 22 << "Psalms 3:1"
        << "LORD, how are they increased that trouble me! many are they that rise up against me.";
    QTest::newRow("kjv caption ps 23") << captions << "Zefania" << 22 << "Psalms 23:1"
                                       << "The LORD is my shepherd; I shall not want.";
    const QString container =
        QStringLiteral("osis-container/kjv.mod2osis.gen1.ps3.ps23.john3.osis.xml");
    // Reading alone keeps the leading paragraph sign. It is the finished import that is expected
    // to have none at the start of a verse, as paragraphSignsLeaveTheVerseStart in the sources
    // test checks.
    QTest::newRow("osis container pilcrow")
        << container << "OSIS" << 81 << "John 3:16"
        << "¶ For God so loved the world, that he gave his only begotten Son, that whosoever "
           "believeth in him should not perish, but have everlasting life.";
    QTest::newRow("osis container gen 1:6")
        << container << "OSIS" << 81 << "Genesis 1:6"
        << "¶ And God said, Let there be a firmament in the midst of the waters, and let it "
           "divide the waters from the waters.";
    QTest::newRow("osis psalm title dropped") << container << "OSIS" << 81 << "Psalms 23:1"
                                              << "The LORD is my shepherd; I shall not want.";
    const QString broken =
        QStringLiteral("osis-container/not-well-formed/kjv.mod2osis.exod6.as-emitted.osis.xml");
    // This sample is not well-formed XML, so a strict parser would stop in it. The read must still
    // succeed and yield all 30 verses of Exodus 6, with the text of the mended ones unharmed.
    QTest::newRow("mod2osis broken output mended")
        << broken << "OSIS" << 30 << "Exodus 6:1"
        << "Then the LORD said unto Moses, Now shalt thou see what I will do to Pharaoh: for "
           "with a strong hand shall he let them go, and with a strong hand shall he drive them "
           "out of his land.";
    QTest::newRow("mended verse 6:3")
        << broken << "OSIS" << 30 << "Exodus 6:3"
        << "And I appeared unto Abraham, unto Isaac, and unto Jacob, by the name of God "
           "Almighty, but by my name JEHOVAH was I not known to them.";
    // A milestone marks where a verse starts and ends with empty elements instead of enclosing it,
    // so the text has to be gathered across other elements. The 110 verses are 85 of Ruth and 25
    // of Philemon.
    const QString milestone = QStringLiteral("osis-milestone/oeb-us.ruth.phlm.osis.xml");
    QTest::newRow("osis milestones ruth 1:16")
        << milestone << "OSIS" << 110 << "Ruth 1:16"
        << "But Ruth answered, “Do not urge me to leave you or to go back. I will go where you "
           "go, and I will stay wherever you stay. Your people will be my people, and your God "
           "my God;";
    QTest::newRow("osis milestones in lines") << milestone << "OSIS" << 110 << "Ruth 4:22"
                                              << "Obed of Jesse, Jesse of David.";
    QTest::newRow("osis philemon")
        << milestone << "OSIS" << 110 << "Philemon 1:1"
        << "From Paul, now a prisoner for Christ Jesus, and from Timothy, a fellow follower of "
           "the Lord.";
    const QString romans = QStringLiteral("usfm/web.45-ROM.usfm");
    // The expected text runs on with no trace of the footnotes and cross-references, neither their
    // words nor a doubled space where they stood.
    QTest::newRow("usfm footnotes and xrefs")
        << romans << "USFM" << 433 << "Romans 1:17"
        << "For in it is revealed God’s righteousness from faith to faith. As it is written, "
           "“But the righteous shall live by faith.”";
    QTest::newRow("usfm romans 8:28")
        << romans << "USFM" << 433 << "Romans 8:28"
        << "We know that all things work together for good for those who love God, for those "
           "who are called according to his purpose.";
    QTest::newRow("usfm headings") << QStringLiteral("usfm/oeb-us.08-Ruth.usfm") << "USFM" << 85
                                   << "Ruth 1:1"
                                   << "In the time when the judges ruled, there was once a famine "
                                      "in the land. A man from Bethlehem in Judah took his wife "
                                      "and two sons to live in the territory of Moab.";
    // There are 14 records here although one of them is labelled 1:15: a bridge of several verse
    // numbers is one record, so the count can be lower than the highest number. The braces in the
    // expected texts belong to the translation and stay.
    const QString ust = QStringLiteral("usfm/ust.65-3JN.usfm");
    QTest::newRow("usfm alignment") << ust << "USFM" << 14 << "3 John 1:1"
                                    << "{From John} the Church Leader. To Gaius, my dear friend, "
                                       "whom I truly love.";
    QTest::newRow("usfm bridge kept as range")
        << ust << "USFM" << 14 << "3 John 1:15"
        << "I pray that God will help you live peacefully. The believers {here} greet you. Please "
           "greet for us {each of} the believers {there} individually.";
}

void TestBibleReaders::sharedSamples()
{
    // One sample stands for the whole set. Where it is absent the row is skipped; where it is
    // there, the other samples are taken to be there too.
    KORIVEL_SKIP_WITHOUT_SHARED("data/import-samples/bibles/usfm/ust.65-3JN.usfm");
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(int, verses);
    QFETCH(QString, reference);
    QFETCH(QString, text);
    const BibleText read = read_bible_file(sample(file));
    // On failure the message lists the problem keys, which say why the reader gave up.
    QVERIFY2(!read.failed, qPrintable(problem_keys(read).join(' ')));
    QCOMPARE(read.format, format);
    // QCOMPARE wants both sides of one type, hence the cast from the container's size type to the
    // column's int.
    QCOMPARE(int(read.verses.size()), verses);
    QCOMPARE(verse_text(read, reference), text);
    // This goes over all verses of the sample, not just the one the row names, so stray line
    // breaks or outer spaces are caught in verses that no row quotes.
    for (const ImportedVerse& verse : read.verses) {
        QVERIFY(!verse.text.contains('\n'));
        QCOMPARE(verse.text, verse.text.trimmed());
    }
}

void TestBibleReaders::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("problems"); // keys, in order

    QTest::newRow("not xml") << "not-xml.txt" << true
                             << QStringList{"ice_aktar_sorun_bicim_bilinmiyor"};
    QTest::newRow("empty") << "empty.xml" << true << QStringList{"ice_aktar_sorun_bos"};
    QTest::newRow("binary") << "binary.bin" << true
                            << QStringList{"ice_aktar_sorun_bicim_bilinmiyor"};
    QTest::newRow("truncated") << "truncated.zefania.xml" << true
                               << QStringList{"ice_aktar_sorun_xml"};
    // A document that declares entities of its own is refused outright, while the next row's
    // external DTD is merely left unread: that read succeeds and reports what was passed over.
    QTest::newRow("entities never expanded") << "entities.zefania.xml" << true
                                             << QStringList{"ice_aktar_sorun_varlik"};
    QTest::newRow("external dtd not read") << "external-dtd.zefania.xml" << false
                                           << QStringList{"ice_aktar_sorun_varlik_atlandi"};
    // Nine problems and still no failure: a bad number, a repeat or an unknown book costs that
    // entry and reading goes on. fixtureVerses expects seven verses out of this same source.
    QTest::newRow("zefania traps")
        << "traps.zefania.xml" << false
        << QStringList{"ice_aktar_sorun_numara",        "ice_aktar_sorun_numara",
                       "ice_aktar_sorun_numara",        "ice_aktar_sorun_sira",
                       "ice_aktar_sorun_tekrar",        "ice_aktar_sorun_bos_ayet",
                       "ice_aktar_sorun_numara",        "ice_aktar_sorun_kitap_bilinmiyor",
                       "ice_aktar_sorun_kitap_adsiz"};
    QTest::newRow("osis traps") << "traps.osis.xml" << false
                                << QStringList{"ice_aktar_sorun_numara", "ice_aktar_sorun_tekrar",
                                               "ice_aktar_sorun_kitap_bilinmiyor"};
    // The reader reports one repair for each mended verse. The import gathers them into a single
    // line, which repairsAreOneLine checks in the sources test.
    QTest::newRow("osis broken verses")
        << "broken-verse.osis.xml" << false
        << QStringList{"ice_aktar_sorun_onarildi", "ice_aktar_sorun_onarildi",
                       "ice_aktar_sorun_onarildi"};
    QTest::newRow("usfm traps") << "traps.usfm" << false
                                << QStringList{"ice_aktar_sorun_numara", "ice_aktar_sorun_bos_ayet",
                                               "ice_aktar_sorun_tekrar", "ice_aktar_sorun_numara"};
    // Without an id line nothing says which book the verses belong to, so the whole source fails.
    // An id with an unknown code, further down, is a problem but no failure.
    QTest::newRow("usfm without id") << "no-id.usfm" << true
                                     << QStringList{"ice_aktar_sorun_usfm_kitap_yok"};
    // Bytes that are not UTF-8, with nothing that names their encoding, are
    // read as Turkish Windows-1254, and said to be.
    QTest::newRow("usfm bad utf-8")
        << "bad-utf8.usfm" << false << QStringList{"ice_aktar_sorun_1254"};
    QTest::newRow("usfm unknown code") << "unknown-code.usfm" << false
                                       << QStringList{"ice_aktar_sorun_kitap_bilinmiyor"};
}

void TestBibleReaders::fixtures()
{
    QFETCH(QString, file);
    QFETCH(bool, failed);
    QFETCH(QStringList, problems);
    const BibleText read = read_bible_file(fixture(file));
    QCOMPARE(read.failed, failed);
    QCOMPARE(problem_keys(read), problems);
    // A source that breaks off halfway, such as the truncated one, may have given good verses
    // before the fault; they must not be handed on as if they were the whole text.
    if (failed)
        QVERIFY(read.verses.empty());
}

void TestBibleReaders::fixtureVerses_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("verses"); // "label|text" in order, English names

    // The order is that of the source: 3:5 comes before 3:4 because the file has it so, and the
    // reader reports this instead of sorting. "John 3:7-8" is a single record for two verse
    // numbers.
    QTest::newRow("zefania") << "traps.zefania.xml"
                             << QStringList{"John 3:1|First styled word.",
                                            "John 3:2|Line break and spaces",
                                            "John 3:3|Before after",
                                            "John 3:5|five",
                                            "John 3:4|four, out of order",
                                            "John 3:7-8|a range",
                                            "Tobit 1:1|Tobit's words."};
    QTest::newRow("osis") << "traps.osis.xml"
                          << QStringList{"John 3:16|For God so loved the world, that he gave.",
                                         "John 3:17|Milestone text in a line after a break",
                                         "John 3:18-19|A bridged verse.", "John 3:20|Twenty.",
                                         "Sirach 1:1|Wisdom."};
    QTest::newRow("usfm") << "traps.usfm"
                          << QStringList{"John 3:16|For God so loved the world, that he gave his "
                                         "only Son.",
                                         "John 3:17-18|A range aligned words.", "John 3:20|twenty"};
    // A bare ampersand is not allowed in XML, so the mending has to turn it into something the
    // parser accepts, and it must come out again as a plain "&" in 8:2 and 8:4.
    QTest::newRow("osis mended") << "broken-verse.osis.xml"
                                 << QStringList{"Ezra 8:1|Heads of households.",
                                                "Ezra 8:2|Of the sons of Phinehas, Gershom & more.",
                                                "Ezra 8:3|Of the sons of Shecaniah.",
                                                "Ezra 8:4|A bare & and a name here."};
    // The letters are chosen to tell this encoding from Latin-1, from which it differs in just a
    // few places: the byte for ğ here would be ð there.
    QTest::newRow("declared iso-8859-9") << "iso-8859-9.zefania.xml"
                                         << QStringList{"John 3:16|Tanrı dünyayı öyle sevdi ki İşğç"};
    QTest::newRow("utf-16 with mark") << "utf16-bom.zefania.xml"
                                      << QStringList{"John 3:16|Tanrı dünyayı"};
    QTest::newRow("external dtd") << "external-dtd.zefania.xml"
                                  << QStringList{"John 3:16|For God so loved the world indeed."};
}

void TestBibleReaders::fixtureVerses()
{
    QFETCH(QString, file);
    QFETCH(QStringList, verses);
    QStringList got;
    // Label and text are joined into one string so that a failed comparison shows the verse and
    // its words together, and so that order and count are checked at the same time.
    for (const AyetKaydi& record : verse_records(read_bible_file(fixture(file)), BookNames::English))
        got << reference_label(record) + QLatin1Char('|') + record.metin;
    QCOMPARE(got, verses);
}

void TestBibleReaders::notFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("fifo") << "fifo";
}

void TestBibleReaders::notFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("source"));
    // Opening a FIFO for reading blocks until something opens it for writing, and nothing does so
    // here. A reader that opened the path without first checking its type would hang the test
    // instead of failing it.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const BibleText read = read_bible_file(path); // a FIFO is never waited on
    QVERIFY(read.failed);
    QCOMPARE(problem_keys(read),
             QStringList{kind == QLatin1String("fifo") ? "ice_aktar_sorun_dosya_degil"
                                                       : "ice_aktar_sorun_dosya_yok"});
}

void TestBibleReaders::deepNesting()
{
    // None of the 200000 STYLE elements is closed, so the document is both too deep and cut short.
    // The expected key is the one for depth: the reader has to stop on the way down, before it
    // meets the end of the input.
    QByteArray document = "<XMLBIBLE><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">";
    document += QByteArray("<STYLE>").repeated(200000);
    document += "deep";
    // QBuffer reads from this very array and does not own it, so the document has to be complete
    // before the buffer opens and must outlive it.
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    const BibleText read = read_zefania(buffer);
    QVERIFY(read.failed);
    QCOMPARE(problem_keys(read), QStringList{"ice_aktar_sorun_derinlik"});
}

void TestBibleReaders::boundsRefuseAnOversizedSource()
{
    QByteArray document = "<XMLBIBLE><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">";
    for (int verse = 1; verse <= 200; ++verse)
        document += "<VERS vnumber=\"" + QByteArray::number(verse) + "\">Some words.</VERS>";
    document += "</CHAPTER></BIBLEBOOK></XMLBIBLE>";
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    // Just the verse limit is lowered; the others keep their defaults, so the refusal can come
    // from nothing else. With 200 verses against a limit of 100, the first hundred are thrown away
    // too.
    BibleReadLimits limits;
    limits.maxVerses = 100;
    const BibleText read = read_zefania(buffer, limits);
    QVERIFY(read.failed);
    QVERIFY(read.verses.empty());
    QCOMPARE(problem_keys(read), QStringList{"ice_aktar_sorun_cok_buyuk"});
}

void TestBibleReaders::problemsBeyondTheBoundAreCounted()
{
    QByteArray document = "<XMLBIBLE><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">";
    // Verse 1 comes 3000 times: the first is kept and the other 2999 are repeats. Kept and merely
    // counted problems must add up to 2999, which also means that kMaxKeptProblems has to stay
    // below that for this test to hold.
    for (int verse = 0; verse < 3000; ++verse)
        document += "<VERS vnumber=\"1\">The same verse.</VERS>";
    document += "</CHAPTER></BIBLEBOOK></XMLBIBLE>";
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    const BibleText read = read_zefania(buffer);
    QVERIFY(!read.failed);
    QCOMPARE(read.verses.size(), std::size_t(1));
    QCOMPARE(read.problems.size(), kMaxKeptProblems);
    QCOMPARE(read.problemsNotKept, qint64(2999 - qint64(kMaxKeptProblems)));

    // The report lists the first ones and counts all the others.
    ImportReport report;
    // The report holds 150 single problems and a closing line that stands for 1000 more, 1150 in
    // all. With 100 shown, 50 of the listed ones join the 1000, which gives the 1050 expected
    // below; a change of kMaxShownProblemsPerSource changes that number.
    for (int i = 0; i < 150; ++i)
        report.problems << ImportProblem{"a.xml", {}, {"ice_aktar_sorun_tekrar", {}}};
    report.problems << ImportProblem{"a.xml", {}, {"ice_aktar_daha_fazla_sorun", {"1000"}}};
    const QString text = render_report(report, import_texts(QStringLiteral("en")));
    QCOMPARE(text.count(QStringLiteral("The same verse a second time")), kMaxShownProblemsPerSource);
    QVERIFY(text.contains(QStringLiteral("a.xml: and 1050 more problems")));
}

void TestBibleReaders::formatByContentNotName()
{
    QCOMPARE(detect_bible_format("\xEF\xBB\xBF<?xml version=\"1.0\"?><XMLBIBLE/>"),
             BibleFormat::Zefania);
    QCOMPARE(detect_bible_format("<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\"/>"),
             BibleFormat::Osis);
    QCOMPARE(detect_bible_format("\xEF\xBB\xBF\\id GEN\n"), BibleFormat::Usfm);
    // The length is given because the UTF-16 text is full of zero bytes, at the first of which a
    // plain C string would end. It is 2 bytes of byte order mark and 11 characters of 2 bytes
    // each, 24 in all.
    QCOMPARE(detect_bible_format(QByteArray("\xFF\xFE<\0X\0M\0L\0B\0I\0B\0L\0E\0/\0>\0", 24)),
             BibleFormat::Zefania);
    QCOMPARE(detect_bible_format("<html><body/></html>"), BibleFormat::Unknown);
    QCOMPARE(detect_bible_format(QByteArray()), BibleFormat::Empty);

    // A Zefania file named like a USFM book is read as Zefania.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("43-JHN.usfm"));
    // QFile::copy does not overwrite, so the target has to be a new name; the fresh temporary
    // folder sees to that.
    QVERIFY(QFile::copy(fixture(QStringLiteral("external-dtd.zefania.xml")), path));
    QCOMPARE(read_bible_file(path).format, QStringLiteral("Zefania"));
}

void TestBibleReaders::repairLeavesWellFormedVersesAlone()
{
    QFile file(fixture(QStringLiteral("traps.osis.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The fixture has faults of content, such as a repeated verse and an unknown book, but its
    // markup is sound. Repair is for markup alone, so the bytes must come back unchanged and no
    // verse may be listed as mended.
    const OsisRepair repair = repair_osis_verses(bytes);
    QCOMPARE(repair.text, bytes);
    QVERIFY(repair.verses.isEmpty());
}

void TestBibleReaders::usfmFolderInCanonicalOrder()
{
    BibleImportOptions options;
    QTemporaryDir data;
    options.dataFolder = data.path();
    // A dry run goes through reading and checking and reports its exit as Written, yet leaves the
    // data folder empty, as the last check confirms.
    options.dryRun = true;
    const ImportReport report = import_bibles({fixture(QStringLiteral("usfm-folder"))}, options);
    QCOMPARE(report.exit, ImportExit::Written);
    QCOMPARE(report.sources.size(), 2);
    // By file name b-exodus would come first. Genesis leads because the books are sorted by their
    // place in the Bible, not by name.
    QVERIFY(report.sources.at(0).source.endsWith(QLatin1String("c-genesis.sfm")));
    QVERIFY(report.sources.at(1).source.endsWith(QLatin1String("b-exodus.usfm")));
    QCOMPARE(report.problems.size(), 1); // the readme
    QCOMPARE(report.problems.front().message.key, QStringLiteral("ice_aktar_sorun_usfm_degil"));
    QVERIFY(QDir(data.path()).isEmpty());
}

// Runs without a GUI application, so no display is needed. The include below it is required
// because a class with Q_OBJECT is defined in a .cpp file, and its generated code has to be
// compiled along with it.
QTEST_GUILESS_MAIN(TestBibleReaders)
#include "tst_bible_readers.moc"
