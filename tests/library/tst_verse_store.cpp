/*
 * Checks how the bytes of a verse file become records, how a record's label is written, and which
 * kinds of path are read at all. The parser tests pass bytes straight to parse_verse_json and
 * compare the records as lines of label and text, so a refused file appears as an empty list. The
 * path test writes a small file into a temporary folder and calls load_verse_file on a file, link,
 * folder or pipe. The last test loads a complete Bible from the shared data folder and checks its
 * size and both ends.
 */
#include "library/verse_store.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Each record as its reference label and text, the two things the rest of
// the program reads from it.
QStringList as_lines(const std::vector<AyetKaydi>& verses)
{
    QStringList lines;
    for (const auto& verse : verses)
        lines << reference_label(verse) + QStringLiteral(" | ") + verse.metin;
    return lines;
}

// A complete valid file, from which several rows below are made by adding or removing bytes. Any
// refusal in those rows is then due to the change alone.
const QByteArray kOneVerse = R"([{"kitap":"Yuhanna","bolum":3,"ayet":16,"metin":"Sevgi"}])";

} // namespace

class TestVerseStore final : public QObject {
    Q_OBJECT

private slots:
    void parsesVerseFile_data();
    void parsesVerseFile();
    void labelWritesNumbersInDecimal_data();
    void labelWritesNumbersInDecimal();
    void survivesDeepNesting();
    void readsOnlyRegularFile_data();
    void readsOnlyRegularFile();
    void loadsKingJamesBible();
};

void TestVerseStore::parsesVerseFile_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected");

    const QStringList one{"Yuhanna 3:16 | Sevgi"};
    QTest::newRow("one verse") << kOneVerse << one;
    QTest::newRow("white space around") << " \n\t" + kOneVerse + "\r\n " << one;
    // The mark is not JSON white space, so the file is refused although the rest of it is valid.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + kOneVerse << QStringList();
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("empty array") << QByteArray("[]") << QStringList();
    QTest::newRow("object instead of array")
        << QByteArray(R"({"kitap":"Yuhanna","bolum":3,"ayet":16,"metin":"Sevgi"})")
        << QStringList();
    // The value is a string whose text happens to look like an array. Only a real array at the top
    // level counts.
    QTest::newRow("string at top level") << QByteArray(R"("[]")") << QStringList();
    QTest::newRow("two values") << kOneVerse + "[]" << QStringList();
    // The length is given because the constructor would otherwise stop at the NUL and append
    // nothing. A parser that took NUL for the end of its input would accept this file.
    QTest::newRow("NUL byte after the array")
        << kOneVerse + QByteArray("\0[", 2) << QStringList();
    QTest::newRow("NUL byte alone after the array")
        << kOneVerse + QByteArray(1, '\0') << QStringList();
    QTest::newRow("trailing comma")
        << QByteArray(R"([{"kitap":"A","bolum":1,"ayet":1,"metin":"x"},])") << QStringList();
    // Only the closing bracket is missing. The record before it is whole, yet it is not returned
    // from a file that does not end properly.
    QTest::newRow("cut off") << kOneVerse.chopped(1) << QStringList();
    // Both spellings of bolum and ayet are accepted and give the same label.
    QTest::newRow("numbers and strings give one label")
        << QByteArray(R"([{"kitap":"Yuhanna","bolum":3,"ayet":16,"metin":"a"},)"
                      R"({"kitap":"Yuhanna","bolum":"3","ayet":"16","metin":"b"}])")
        << QStringList{"Yuhanna 3:16 | a", "Yuhanna 3:16 | b"};
    // Names must match exactly: kitap2 and Metin are other members, and the kitap inside the
    // nested array does not count for the record.
    QTest::newRow("extra members ignored")
        << QByteArray(R"([{"not":[1,{"kitap":"X"}],"kitap":"Mezmur","bolum":23,)"
                      R"("ayet":1,"metin":"Rab","kitap2":"Y","Metin":"Z"}])")
        << QStringList{"Mezmur 23:1 | Rab"};
    QTest::newRow("escaped line feeds and Unicode")
        << QByteArray(R"([{"kitap":"\u0130brahim","bolum":1,"ayet":2,)"
                      R"("metin":"bir\nik\u0131\r\n\ud83d\ude00\t\"x\"\\"}])")
        << QStringList{"İbrahim 1:2 | bir\nikı\r\n😀\t\"x\"\\"};
    // An ordinary literal, not a raw one, so the parser receives a real tab byte. JSON allows
    // control characters in strings only as escapes.
    QTest::newRow("raw tab in string")
        << QByteArray("[{\"kitap\":\"A\",\"bolum\":1,\"ayet\":1,\"metin\":\"a\tb\"}]")
        << QStringList();
    QTest::newRow("raw line feed in string")
        << QByteArray("[{\"kitap\":\"A\",\"bolum\":1,\"ayet\":1,\"metin\":\"a\nb\"}]")
        << QStringList();
    QTest::newRow("invalid UTF-8")
        << QByteArray("[{\"kitap\":\"A\xC3\",\"bolum\":1,\"ayet\":1,\"metin\":\"x\"}]")
        << QStringList();
    // C0 AF is a two-byte spelling of the slash, which has to be written as the single byte 2F.
    QTest::newRow("overlong UTF-8")
        << QByteArray("[{\"kitap\":\"A\xC0\xAF\",\"bolum\":1,\"ayet\":1,\"metin\":\"x\"}]")
        << QStringList();
    // ED A0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 may not carry.
    QTest::newRow("UTF-8 encoded surrogate")
        << QByteArray("[{\"kitap\":\"A\xED\xA0\x80\",\"bolum\":1,\"ayet\":1,\"metin\":\"x\"}]")
        << QStringList();
    // Good records stand first and last, so the row shows that parsing goes on past every bad one.
    // Each bad record has a single flaw, and dropping it leaves the file valid.
    QTest::newRow("records of the wrong form dropped")
        << QByteArray(R"([1, "x", null, [], {},)"
                      R"({"kitap":"Ok","bolum":1,"ayet":1,"metin":"first"},)"
                      R"({"bolum":1,"ayet":1,"metin":"no kitap"},)"
                      R"({"kitap":"A","bolum":1,"ayet":1},)"
                      R"({"kitap":7,"bolum":1,"ayet":1,"metin":"kitap a number"},)"
                      R"({"kitap":"A","bolum":1,"ayet":1,"metin":["not","text"]},)"
                      R"({"kitap":"A","bolum":1.5,"ayet":1,"metin":"fraction"},)"
                      R"({"kitap":"A","bolum":1e2,"ayet":1,"metin":"exponent"},)"
                      R"({"kitap":"A","bolum":1.0,"ayet":1,"metin":"whole but with point"},)"
                      R"({"kitap":"A","bolum":true,"ayet":1,"metin":"boolean"},)"
                      R"({"kitap":"A","bolum":null,"ayet":1,"metin":"null"},)"
                      R"({"kitap":"A","bolum":[3],"ayet":1,"metin":"array"},)"
                      R"({"kitap":"A","bolum":{"n":3},"ayet":1,"metin":"object"},)"
                      R"({"kitap":"A","bolum":99999999999999999999,"ayet":1,"metin":"too big"},)"
                      R"({"kitap":"Ok","bolum":2,"ayet":2,"metin":"last"}])")
        << QStringList{"Ok 1:1 | first", "Ok 2:2 | last"};
    // The last value counts even when it is the bad one: A ends with 4 and is kept, while B ends
    // with 1.5 and is dropped despite its earlier 4.
    QTest::newRow("repeated member: the last counts")
        << QByteArray(R"([{"kitap":"A","bolum":1.5,"bolum":4,"ayet":1,"metin":"x"},)"
                      R"({"kitap":"B","bolum":4,"bolum":1.5,"ayet":1,"metin":"y"}])")
        << QStringList{"A 4:1 | x"};
    // The same verse stands first and last and both copies are kept, so the parser neither sorts
    // nor removes duplicates.
    QTest::newRow("store order is file order")
        << QByteArray(R"([{"kitap":"Vahiy","bolum":22,"ayet":21,"metin":"son"},)"
                      R"({"kitap":"Yaratılış","bolum":1,"ayet":1,"metin":"baş"},)"
                      R"({"kitap":"Vahiy","bolum":22,"ayet":21,"metin":"son"}])")
        << QStringList{"Vahiy 22:21 | son", "Yaratılış 1:1 | baş", "Vahiy 22:21 | son"};
}

void TestVerseStore::parsesVerseFile()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    QCOMPARE(as_lines(parse_verse_json(json)), expected);
}

void TestVerseStore::labelWritesNumbersInDecimal_data()
{
    // Both columns hold JSON source and not finished values, which is why the rows with strings
    // carry their own quotes.
    QTest::addColumn<QByteArray>("bolum");
    QTest::addColumn<QByteArray>("ayet");
    QTest::addColumn<QString>("label");
    QTest::newRow("numbers") << QByteArray("3") << QByteArray("16") << "Yuhanna 3:16";
    QTest::newRow("negative") << QByteArray("-3") << QByteArray("0") << "Yuhanna -3:0";
    // Minus zero is read as the whole number 0, so the sign does not reach the label.
    QTest::newRow("minus zero") << QByteArray("-0") << QByteArray("7") << "Yuhanna 0:7";
    QTest::newRow("largest") << QByteArray("9223372036854775807")
                             << QByteArray("-9223372036854775808")
                             << "Yuhanna 9223372036854775807:-9223372036854775808";
    // Strings go into the label as they stand, with the leading zero and the spaces. Only numbers
    // are written afresh.
    QTest::newRow("strings unchanged")
        << QByteArray(R"("03")") << QByteArray(R"(" 16 ")") << "Yuhanna 03: 16 ";
    QTest::newRow("empty strings") << QByteArray(R"("")") << QByteArray(R"("")") << "Yuhanna :";
}

void TestVerseStore::labelWritesNumbersInDecimal()
{
    QFETCH(QByteArray, bolum);
    QFETCH(QByteArray, ayet);
    QFETCH(QString, label);
    const auto verses = parse_verse_json(R"([{"kitap":"Yuhanna","bolum":)" + bolum +
                                         R"(,"ayet":)" + ayet + R"(,"metin":""}])");
    // Has to come before front(), which is undefined on an empty vector; a failing QCOMPARE leaves
    // the function. The record is expected even though its metin is empty.
    QCOMPARE(verses.size(), std::size_t(1));
    QCOMPARE(reference_label(verses.front()), label);
}

void TestVerseStore::survivesDeepNesting()
{
    // A parser that called itself for each bracket could use up the stack at this depth. The
    // brackets are balanced and hold no record, so the result is empty whether the parser follows
    // them or refuses them.
    const int depth = 100000;
    const QByteArray json = QByteArray(depth, '[') + QByteArray(depth, ']');
    QVERIFY(parse_verse_json(json).empty());
}

void TestVerseStore::readsOnlyRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expectedCount");
    QTest::newRow("regular file") << "file" << 1;
    QTest::newRow("link to file") << "link" << 1;
    QTest::newRow("missing") << "missing" << 0;
    QTest::newRow("broken link") << "broken-link" << 0;
    QTest::newRow("folder") << "folder" << 0;
    QTest::newRow("named pipe") << "fifo" << 0;
}

void TestVerseStore::readsOnlyRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(int, expectedCount);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kutsal_kitap.json"));
    // The content is written under another name first. Each row then decides what stands at path,
    // and the file or link rows make use of this one.
    const QString real = dir.filePath(QStringLiteral("real.json"));
    QFile file(real);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kOneVerse);
    // Closing writes out what is still buffered, so the loader finds the whole verse.
    file.close();

    // The missing row has no branch, so nothing is made at path. For the broken link, none.json is
    // never created and the link points nowhere.
    if (kind == "file")
        QVERIFY(QFile::rename(real, path));
    else if (kind == "link")
        QVERIFY(QFile::link(real, path));
    else if (kind == "broken-link")
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("none.json")), path));
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kutsal_kitap.json")));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    // A named pipe with no writer would block a plain open for ever.
    QCOMPARE(int(load_verse_file(path).size()), expectedCount);
}

void TestVerseStore::loadsKingJamesBible()
{
    KORIVEL_SKIP_WITHOUT_SHARED("data/kjv.json");
    const auto verses = load_verse_file(shared_path(QStringLiteral("data/kjv.json")));
    // The count comes first, so front() and back() are used only on a filled list. Together with
    // the first and last labels it would show verses lost at either end or in the middle.
    QCOMPARE(verses.size(), std::size_t(31102));
    QCOMPARE(reference_label(verses.front()), QStringLiteral("Genesis 1:1"));
    QCOMPARE(verses.front().metin,
             QStringLiteral("In the beginning God created the heaven and the earth."));
    QCOMPARE(reference_label(verses.back()), QStringLiteral("Revelation 22:21"));
}

QTEST_GUILESS_MAIN(TestVerseStore)
#include "tst_verse_store.moc"
