/*
 * Imports small Zefania Bibles into temporary data folders, first one as the first translation and
 * then one as the second, and inspects the report and the files left on disk. The helpers build
 * the XML, write it to a source folder, run the import and pick messages out of the summary by
 * key. Order matters: a second translation is accepted only when a usable first one is already in
 * the data folder, so the tests run the first import before the second, except where its absence
 * is the point. Each test makes its own folders, so none depends on another.
 */
#include "import/bible/bible_import.h"
#include "import/bible/book_table.h"
#include "import/import_report.h"
#include "library/verse_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The second translation: written beside the first, never over it, and
// paired with it in the report.

namespace {

// The language given here is what decides the book names when the import is not told which to use.
QByteArray zefania(const char* language, const QByteArray& books)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE biblename=\"T\">"
                      "<INFORMATION><language>") +
           language + "</language></INFORMATION>" + books + "</XMLBIBLE>\n";
}

// Verse numbers are text and not integers, so that a bridge such as 16-17 can be written as one
// verse.
QByteArray chapter(int book, int number, const QList<QPair<QByteArray, QByteArray>>& verses)
{
    QByteArray out = "<BIBLEBOOK bnumber=\"" + QByteArray::number(book) + "\"><CHAPTER cnumber=\"" +
                     QByteArray::number(number) + "\">";
    for (const auto& [verse, text] : verses)
        out += "<VERS vnumber=\"" + verse + "\">" + text + "</VERS>";
    return out + "</CHAPTER></BIBLEBOOK>";
}

// John 3:16-17 and Psalm 3:1-3 in English, as a first translation.
QByteArray englishBible()
{
    // John, book 43, stands before Psalms, book 19, in both sources. The order is on purpose out
    // of the canon's, and a test below looks at the first verse written.
    return zefania("en", chapter(43, 3, {{"16", "For God so loved"}, {"17", "For God sent"}}) +
                             chapter(19, 3, {{"1", "Lord, how"}, {"2", "Many"}, {"3", "But"}}));
}

// The same places in Turkish, the psalm with its title as verse 1 and
// John 3:16-17 as one bridge, and John 3:18 that the first lacks.
QByteArray turkishBible()
{
    return zefania("tr", chapter(43, 3, {{"16-17", "Tanrı dünyayı"}, {"18", "Ona iman eden"}}) +
                             chapter(19, 3,
                                     {{"1", "Davut'un mezmuru"},
                                      {"2", "Ya RAB"},
                                      {"3", "Birçokları"},
                                      {"4", "Ama sen"}}));
}

// An empty path stands for failure, whether the file could not be opened or took fewer bytes than
// given.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// A file that can't be read gives the same empty bytes as an empty file, so comparing two results
// proves something only when one of them is known to hold text.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Without names the import chooses the book names itself. There is no parameter for a dry run: the
// test that needs one fills in the options on its own.
ImportReport import(const QString& source, const QString& data, bool second,
                    std::optional<BookNames> names = std::nullopt)
{
    BibleImportOptions options;
    options.dataFolder = data;
    options.second = second;
    options.names = names;
    return import_bibles({source}, options);
}

QStringList summaryKeys(const ImportReport& report)
{
    QStringList keys;
    for (const ImportMessage& message : report.summary)
        keys << message.key;
    return keys;
}

// The pointer goes into the report's own summary, so the report has to be kept in a variable for
// as long as the result is used.
const ImportMessage* message(const ImportReport& report, const QString& key)
{
    for (const ImportMessage& message : report.summary)
        if (message.key == key)
            return &message;
    return nullptr;
}

// Sorted by name, so the result does not hang on the order in which the file system lists the
// folder.
QStringList backups(const QString& data)
{
    return QDir(data).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

} // namespace

class TestSecondTranslation final : public QObject {
    Q_OBJECT

private slots:
    void writesBesideTheFirstAndReportsAgreement();
    void namesBooksAsAsked_data();
    void namesBooksAsAsked();
    void refusesWithoutFirst_data();
    void refusesWithoutFirst();
    void refusesTheSameTranslation();
    void replacesOnlyTheSecondWithABackup();
    void dryRunWritesNothing();
};

void TestSecondTranslation::writesBesideTheFirstAndReportsAgreement()
{
    // Sources and data are kept in separate folders, so what is found in the data folder was put
    // there by the import or by the test on purpose.
    QTemporaryDir sources;
    QTemporaryDir data;
    const QString english = write(sources, QStringLiteral("en.xml"), englishBible());
    const QString turkish = write(sources, QStringLiteral("tr.xml"), turkishBible());
    QCOMPARE(import(english, data.path(), false).exit, ImportExit::Written);
    const QString first = data.filePath(QStringLiteral("kutsal_kitap.json"));
    // Taken before the second import, to prove byte for byte that it leaves the first file alone.
    const QByteArray firstBytes = contents(first);

    const ImportReport report = import(turkish, data.path(), true);
    QCOMPARE(report.exit, ImportExit::Written);
    QCOMPARE(contents(first), firstBytes);
    QVERIFY(backups(data.path()).isEmpty());
    const std::vector<AyetKaydi> second =
        load_verse_file(data.filePath(QStringLiteral("kutsal_kitap_2.json")));
    // Two entries from John and four from the psalm: the bridge 16-17 is stored as one verse, not
    // split into two.
    QCOMPARE(second.size(), std::size_t(6));
    // John is still in front of Psalms, so the file keeps the order of the source and is not
    // sorted by book.
    QCOMPARE(reference_label(second.front()), QStringLiteral("Yuhanna 3:16-17"));

    // John 3:16, 3:17 and Psalm 3:1-3 in both; John 3:18 and the title in
    // the second only.
    const ImportMessage* agreement = message(report, QStringLiteral("ice_aktar_iki_ceviri_uyum"));
    QVERIFY(agreement);
    // All five verses of the first find a partner: the bridge covers 16 and 17, and the psalm's
    // verses 2 to 4 answer to 1 to 3. Left over in the second are John 3:18 and the psalm's title.
    QCOMPARE(agreement->args, (QStringList{"5", "0", "2"}));
    const ImportMessage* psalms = message(report, QStringLiteral("ice_aktar_iki_ceviri_mezmur"));
    QVERIFY(psalms);
    // One psalm is numbered differently, because its title counts as verse 1 in the second
    // translation. It is named in English, as in the first.
    QCOMPARE(psalms->args, (QStringList{"1", "Psalms 3"}));
    const ImportMessage* joined = message(report, QStringLiteral("ice_aktar_iki_ceviri_birlesik"));
    QVERIFY(joined);
    // One bridge, reported under the first of the verses it joins.
    QCOMPARE(joined->args, (QStringList{"1", "John 3:16"}));
    QCOMPARE(summaryKeys(report).last(), QStringLiteral("ice_aktar_ozet_yazildi"));
}

void TestSecondTranslation::namesBooksAsAsked_data()
{
    QTest::addColumn<std::optional<BookNames>>("names");
    QTest::addColumn<QString>("book");
    // The values are wrapped in std::optional because Qt Test checks at run time that each value
    // has exactly its column's type. A plain BookNames would stop the test.
    QTest::newRow("from the text's language") << std::optional<BookNames>() << "Yuhanna";
    QTest::newRow("--names en") << std::optional<BookNames>(BookNames::English) << "John";
    QTest::newRow("--names tr") << std::optional<BookNames>(BookNames::Turkish) << "Yuhanna";
}

void TestSecondTranslation::namesBooksAsAsked()
{
    QFETCH(std::optional<BookNames>, names);
    QFETCH(QString, book);
    QTemporaryDir sources;
    QTemporaryDir data;
    QCOMPARE(
        import(write(sources, QStringLiteral("en.xml"), englishBible()), data.path(), false).exit,
        ImportExit::Written);
    QCOMPARE(
        import(write(sources, QStringLiteral("tr.xml"), turkishBible()), data.path(), true, names)
            .exit,
        ImportExit::Written);
    const std::vector<AyetKaydi> second =
        load_verse_file(data.filePath(QStringLiteral("kutsal_kitap_2.json")));
    QVERIFY(!second.empty());
    QCOMPARE(second.front().kitap, book);
}

void TestSecondTranslation::refusesWithoutFirst_data()
{
    QTest::addColumn<QByteArray>("first"); // the first verse file; empty: none
    // Three ways to lack a first translation: no file, a file that can't be parsed, and valid JSON
    // that holds no verses. They must end in the same refusal.
    QTest::newRow("no first verse file") << QByteArray();
    QTest::newRow("first verse file not JSON") << QByteArray("not json");
    QTest::newRow("first verse file an empty array") << QByteArray("[]\n");
}

void TestSecondTranslation::refusesWithoutFirst()
{
    QFETCH(QByteArray, first);
    QTemporaryDir sources;
    QTemporaryDir data;
    // Empty bytes mean that no file is made at all. The write itself is checked, or a failed one
    // would quietly turn the row into the first case.
    if (!first.isEmpty())
        QVERIFY(!write(data, QStringLiteral("kutsal_kitap.json"), first).isEmpty());
    const ImportReport report =
        import(write(sources, QStringLiteral("tr.xml"), turkishBible()), data.path(), true);
    QCOMPARE(report.exit, ImportExit::NothingImported);
    // Compared as a whole list: the refusal is the only message, with no word of verses read or
    // written.
    QCOMPARE(summaryKeys(report), QStringList{QStringLiteral("ice_aktar_ikinci_ilk_yok")});
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("kutsal_kitap_2.json"))));
    // An unusable first file is left as it was found, neither repaired nor removed.
    if (!first.isEmpty())
        QCOMPARE(contents(data.filePath(QStringLiteral("kutsal_kitap.json"))), first);
}

void TestSecondTranslation::refusesTheSameTranslation()
{
    QTemporaryDir sources;
    QTemporaryDir data;
    const QString english = write(sources, QStringLiteral("en.xml"), englishBible());
    QCOMPARE(import(english, data.path(), false).exit, ImportExit::Written);
    // The same text under Turkish book names is still the same translation.
    const ImportReport report = import(english, data.path(), true, BookNames::Turkish);
    // The first was written with the names chosen for its language and this one asks for Turkish
    // names, so the comparison can't rest on book names as text. It must still find all five
    // verses alike.
    QCOMPARE(report.exit, ImportExit::NothingImported);
    const ImportMessage* same = message(report, QStringLiteral("ice_aktar_ayni_ceviri"));
    QVERIFY(same);
    // value(0) gives an empty string when there is no argument, so a missing count fails the
    // comparison and does not end the program.
    QCOMPARE(same->args.value(0), QStringLiteral("5"));
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("kutsal_kitap_2.json"))));
}

void TestSecondTranslation::replacesOnlyTheSecondWithABackup()
{
    QTemporaryDir sources;
    QTemporaryDir data;
    QCOMPARE(
        import(write(sources, QStringLiteral("en.xml"), englishBible()), data.path(), false).exit,
        ImportExit::Written);
    const QByteArray firstBytes = contents(data.filePath(QStringLiteral("kutsal_kitap.json")));
    const QString turkish = write(sources, QStringLiteral("tr.xml"), turkishBible());
    QCOMPARE(import(turkish, data.path(), true).exit, ImportExit::Written);
    const QByteArray secondBytes = contents(data.filePath(QStringLiteral("kutsal_kitap_2.json")));

    // The same source again changes nothing.
    const ImportReport again = import(turkish, data.path(), true);
    // Importing what is already there counts as success. The summary says that it is the same, and
    // no backup is made since nothing is replaced.
    QCOMPARE(again.exit, ImportExit::Written);
    QVERIFY(message(again, QStringLiteral("ice_aktar_ozet_ayni")));
    QVERIFY(backups(data.path()).isEmpty());

    // Another second keeps the one it replaces, under the second's name.
    const QString other = write(sources, QStringLiteral("tr2.xml"),
                                zefania("tr", chapter(43, 3, {{"16", "Çünkü Tanrı"}})));
    const ImportReport replaced = import(other, data.path(), true);
    QCOMPARE(replaced.exit, ImportExit::Written);
    const QStringList kept = backups(data.path());
    // Checked before front() is used below, which needs a list that is not empty.
    QCOMPARE(kept.size(), 1);
    // The part up to the dash tells the two translations apart: a backup of the first would lack
    // the 2.
    QVERIFY2(kept.front().startsWith(QLatin1String("kutsal_kitap_2-")), qPrintable(kept.front()));
    // The backup holds the second as it was before the replacement, while the first file is
    // unchanged through all three later imports.
    QCOMPARE(contents(data.filePath(kept.front())), secondBytes);
    QCOMPARE(contents(data.filePath(QStringLiteral("kutsal_kitap.json"))), firstBytes);
    const ImportMessage* backup = message(replaced, QStringLiteral("ice_aktar_ozet_yedek"));
    QVERIFY(backup);
    // The message gives the full path of the backup, not only its name, so that a user can find
    // it.
    QCOMPARE(backup->args.value(0), data.filePath(kept.front()));
}

void TestSecondTranslation::dryRunWritesNothing()
{
    QTemporaryDir sources;
    QTemporaryDir data;
    QCOMPARE(
        import(write(sources, QStringLiteral("en.xml"), englishBible()), data.path(), false).exit,
        ImportExit::Written);
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.second = true;
    options.dryRun = true;
    const ImportReport report =
        import_bibles({write(sources, QStringLiteral("tr.xml"), turkishBible())}, options);
    // A dry run ends with the same status as a real import and still compares the translations.
    // Only the message about the trial and the missing file tell it apart.
    QCOMPARE(report.exit, ImportExit::Written);
    QVERIFY(message(report, QStringLiteral("ice_aktar_iki_ceviri_uyum")));
    QVERIFY(message(report, QStringLiteral("ice_aktar_ozet_deneme")));
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("kutsal_kitap_2.json"))));
}

QTEST_GUILESS_MAIN(TestSecondTranslation)
#include "tst_second_translation.moc"
