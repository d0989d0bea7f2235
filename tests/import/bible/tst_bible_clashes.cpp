/*
 * Feeds the importer books that are named by code, number, header or another language, and checks
 * that verses landing on one reference are refused instead of written twice. The helpers build
 * one-verse books in memory; the tests put them in a temporary folder, run import_bibles and judge
 * the rendered report, the exit value and the verse file. Books without a name go to the readers
 * directly as well as through the import. The rendered texts are loaded once and shared by the
 * tests.
 */
#include "import/bible/bible_import.h"
#include "import/bible/book_table.h"
#include "import/bible/osis_reader.h"
#include "import/bible/usfm_reader.h"
#include "import/bible/verse_file_writer.h"
#include "import/bible/zefania_reader.h"
#include "library/bible_books.h"
#include "library/verse_store.h"
#include "support/test_files.h"

#include <QBuffer>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// One reference once: however one source or two name a book twice, the
// import sees the same book and refuses the clash, and a book with no name
// gives no verse in any reader.

using Files = QList<QPair<QString, QByteArray>>;
// Both types are columns of a test table, and addColumn and QFETCH need them known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(Files)
Q_DECLARE_METATYPE(BookNames)

class TestBibleClashes final : public QObject {
    Q_OBJECT

private slots:
    void writtenNamesNameTheirBooks();
    void oneBookNamedTwice_data();
    void oneBookNamedTwice();
    void manyOneBookSourcesCombine();
    void namelessBookGivesNoVerse_data();
    void namelessBookGivesNoVerse();
    void namelessUsfmBookIsReported();
};

namespace {

// Loaded on the first call and kept for the whole run, so the rows do not load the texts again.
const TextMap& english()
{
    static const TextMap texts = import_texts(QStringLiteral("en"));
    return texts;
}

// The verse is fixed at 1:1, so two of these books clash exactly when their code or header leads
// to the same book. Without a header the \h line is left out and only the code can name the book.
QByteArray usfm(const char* code, const char* verse, const char* header = nullptr)
{
    QByteArray book = QByteArray("\\id ") + code + "\n";
    if (header)
        book += QByteArray("\\h ") + header + "\n";
    return book + "\\c 1\n\\v 1 " + verse + "\n";
}

// The attributes go into the tag as they stand, so a caller chooses whether the book is known by
// bnumber, by bname or by neither.
QByteArray zefaniaBook(const QByteArray& attributes, const char* verse)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE><BIBLEBOOK " + attributes +
           "><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">" + verse +
           "</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>\n";
}

// The references of a verse file, each once; empty when one comes twice.
QSet<QString> referencesOnce(const std::vector<AyetKaydi>& verses)
{
    QSet<QString> seen;
    for (const AyetKaydi& verse : verses) {
        const QString reference = reference_label(verse);
        // The caller compares the size of the set with the number of verses: two verses under one
        // label give 0 against 2, which fails. No verses at all would give 0 against 0, so the
        // caller checks the count separately.
        if (seen.contains(reference))
            return {};
        seen.insert(reference);
    }
    return seen;
}

} // namespace

void TestBibleClashes::writtenNamesNameTheirBooks()
{
    // The clash check keys a book by the standard book its written name
    // names: every name the verse file gives a book of the 66 names it.
    for (int book = 0; book < int(bible_books().size()); ++book) {
        // A round trip from index to name and back. The source name is left empty, so the answer
        // can rest on the index alone.
        for (const BookNames names : {BookNames::English, BookNames::Turkish}) {
            const QString name = book_name_for(book, {}, names);
            QCOMPARE(book_by_name(name), book);
        }
    }
}

void TestBibleClashes::oneBookNamedTwice_data()
{
    QTest::addColumn<Files>("sources"); // one file each
    QTest::addColumn<BookNames>("names");
    QTest::addColumn<QString>("says"); // empty: the sources combine

    // Two \id lines in one file, each opening a book with its own 1:1.
    const QByteArray jhnAndJohn =
        usfm("JHN", "In the beginning was the Word") + usfm("John", "In the beginning");
    QTest::newRow("\\id JHN and \\id John in one file")
        << Files{{"john.usfm", jhnAndJohn}} << BookNames::English
        << "john.usfm gives the same verses twice, under two names of one book, the first "
           "John 1:1 (verses given twice: 1).";
    // The test looks for this text inside the report, so the end of the sentence is enough to show
    // that the book is now called by its Turkish name.
    QTest::newRow("the same, under Turkish names")
        << Files{{"john.usfm", jhnAndJohn}} << BookNames::Turkish
        << "the first Yuhanna 1:1 (verses given twice: 1).";
    // The code XYZ names no book, so the \h line decides; the second book reaches Ruth by its
    // code.
    QTest::newRow("an unknown code headed Ruth, then \\id RUT")
        << Files{{"ruth.usfm",
                  usfm("XYZ", "In the days", "Ruth") + usfm("RUT", "In the days when")}}
        << BookNames::English
        << "ruth.usfm gives the same verses twice, under two names of one book, the first "
           "Ruth 1:1";
    QTest::newRow("two sources, \\id JHN and \\id John")
        << Files{{"a.usfm", usfm("JHN", "x")}, {"b.usfm", usfm("John", "y")}} << BookNames::English
        << "a.usfm and b.usfm give the same verses, the first John 1:1";
    // The sources disagree on the language, yet the report uses the language asked for: Yuhanna is
    // shown as John.
    QTest::newRow("two sources, the other language's name")
        << Files{{"a.usfm", usfm("JHN", "x")}, {"b.usfm", usfm("ZZZ", "y", "Yuhanna")}}
        << BookNames::English << "a.usfm and b.usfm give the same verses, the first John 1:1";
    QTest::newRow("Zefania by number, USFM by name")
        << Files{{"a.xml", zefaniaBook("bnumber=\"43\"", "x")}, {"b.usfm", usfm("John", "y")}}
        << BookNames::English << "a.xml and b.usfm give the same verses, the first John 1:1";
    // A book outside the standard list has no index to compare, so its name must serve as the key,
    // with the double space counted as one.
    QTest::newRow("one unknown book, two spellings of white space")
        << Files{{"a.usfm", usfm("ZZZ", "x", "Book  of Jasher")},
                 {"b.usfm", usfm("YYY", "y", "Book of Jasher")}}
        << BookNames::English
        << "a.usfm and b.usfm give the same verses, the first Book of Jasher 1:1";
    QTest::newRow("two books combine")
        << Files{{"a.usfm", usfm("JHN", "x")}, {"b.usfm", usfm("Romans", "y")}}
        << BookNames::English << QString();
    // Neither book has a standard index. If that alone were the key, Jasher and Enoch 3 would
    // wrongly count as one book.
    QTest::newRow("two unknown books combine")
        << Files{{"a.usfm", usfm("ZZZ", "x", "Jasher")}, {"b.usfm", usfm("YYY", "y", "Enoch 3")}}
        << BookNames::English << QString();
}

void TestBibleClashes::oneBookNamedTwice()
{
    QFETCH(Files, sources);
    QFETCH(BookNames, names);
    QFETCH(QString, says);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    for (const auto& [name, bytes] : sources)
        QVERIFY(writeAll(dir.filePath(name), bytes));
    // Named as given on a command line in that folder, as the report shows them.
    QVERIFY(QDir::setCurrent(dir.path()));
    BibleImportOptions options;
    options.dataFolder = dir.filePath(QStringLiteral("data"));
    options.names = names;
    // Relative names make the report say "a.usfm" instead of a temporary path that changes with
    // each run; the data folder stays a full path.
    QStringList relative;
    for (const auto& source : sources)
        relative << source.first;
    const ImportReport report = import_bibles(relative, options);
    const QString out = render_report(report, english());
    const QString verseFile = QDir(options.dataFolder).filePath(QLatin1String(kVerseFileName));
    if (says.isEmpty()) {
        QCOMPARE(report.exit, ImportExit::Written);
        const std::vector<AyetKaydi> verses = load_verse_file(verseFile);
        QCOMPARE(referencesOnce(verses).size(), qsizetype(verses.size()));
        // Each source in the combining rows holds one verse, so two sources must give two verses.
        // This also rules out an empty file, which the check above would accept.
        QCOMPARE(verses.size(), std::size_t(sources.size()));
        return;
    }
    QVERIFY2(out.contains(says), qPrintable(out));
    QCOMPARE(report.exit, ImportExit::NothingImported);
    // A clash refuses the whole import: the verses that do not clash are not written either, and
    // no file is left behind.
    QVERIFY(!QFileInfo::exists(verseFile));
}

void TestBibleClashes::manyOneBookSourcesCombine()
{
    // Sixty-six one-book sources, then one book again: the clash names the
    // source that gave it first, however many came between.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    QStringList paths;
    for (const BibleBook& book : bible_books()) {
        paths << dir.filePath(book.usfm.toString() + QStringLiteral(".usfm"));
        // The standard code serves both as file name and as \id, so the file for Genesis is
        // GEN.usfm, the name looked for below.
        QVERIFY(writeAll(paths.back(), usfm(book.usfm.toString().toLatin1().constData(), "text")));
    }
    BibleImportOptions options;
    options.dataFolder = dir.filePath(QStringLiteral("data"));
    options.names = BookNames::English;
    // A dry run goes through the same checks and still ends as Written, so the same list can be
    // imported again with one more source.
    options.dryRun = true;
    QCOMPARE(import_bibles(paths, options).exit, ImportExit::Written);

    paths << dir.filePath(QStringLiteral("again.usfm"));
    // An unknown code headed Genesis, so source 67 meets source 1 with 65 others between them.
    QVERIFY(writeAll(paths.back(), usfm("ZZZ", "text", "Genesis")));
    const QString out = render_report(import_bibles(paths, options), english());
    QVERIFY2(out.contains(dir.filePath(QStringLiteral("GEN.usfm")) + QStringLiteral(" and ") +
                          paths.back() +
                          QStringLiteral(" give the same verses, the first Genesis 1:1")),
             qPrintable(out));
}

void TestBibleClashes::namelessBookGivesNoVerse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The marker \c directly after \id must not be taken for the book's code.
    QTest::newRow("USFM \\id with nothing") << QByteArray("\\id \\c 3\n\\v 20 text\n");
    QTest::newRow("USFM \\id on its own line") << QByteArray("\\id \n\\c 3\n\\v 20 text\n");
    QTest::newRow("USFM, a header of spaces") << QByteArray("\\id \n\\h    \n\\c 3\n\\v 20 text\n");
    QTest::newRow("Zefania without number or name") << zefaniaBook("bname=\"  \"", "text");
    // The book is the part of an osisID before the first dot, and here nothing stands before it.
    QTest::newRow("OSIS without a book")
        << QByteArray("<?xml version=\"1.0\"?>\n<osis><osisText><div type=\"book\">"
                      "<verse osisID=\".3.20\">text</verse></div></osisText></osis>\n");
}

void TestBibleClashes::namelessBookGivesNoVerse()
{
    QFETCH(QByteArray, bytes);
    // Only the bytes are passed on, so the format has to be found from the content.
    const BibleText text = read_bible_bytes(bytes);
    // Runs before the stricter check below, so a verse without any book fails here, with the more
    // telling condition.
    for (const ImportedVerse& verse : text.verses)
        QVERIFY(verse.book >= 0 || !verse.bookName.trimmed().isEmpty());
    QVERIFY(text.verses.empty());
    // Through the import: nothing written, and no verse with an empty book.
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    QVERIFY(writeAll(source, bytes));
    BibleImportOptions options;
    options.dataFolder = dir.path();
    QCOMPARE(import_bibles({source}, options).exit, ImportExit::NothingImported);
}

void TestBibleClashes::namelessUsfmBookIsReported()
{
    // Reported once, and the named book beside it still read.
    const BibleText text =
        read_usfm("\\id \n\\c 1\n\\v 1 a\n\\v 2 b\n\\id ROM\n\\c 1\n\\v 1 Paul\n\\id \n\\h Ruth\n"
                  "\\c 1\n\\v 1 Ruth text\n");
    // The verses "a" and "b" are dropped with their nameless book; Paul and Ruth text remain.
    QCOMPARE(text.verses.size(), std::size_t(2));
    QCOMPARE(text.verses[0].book, book_by_usfm_code(u"ROM"));
    // The third \id is empty too, but its \h line comes before any verse and gives the book a
    // name.
    QCOMPARE(text.verses[1].bookName, QStringLiteral("Ruth"));
    // Counts one key only, so other problems do not matter. The nameless book has two verses,
    // which tells one report for each book from one for each verse.
    int nameless = 0;
    for (const ImportProblem& problem : text.problems)
        nameless += problem.message.key == QLatin1String("ice_aktar_sorun_kitap_adsiz");
    QCOMPARE(nameless, 1);
}

// Runs under QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBibleClashes)
#include "tst_bible_clashes.moc"
