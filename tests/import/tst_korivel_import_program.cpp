/*
 * Starts the importer as a child process and judges it by its exit status, its printed text and
 * the bytes it leaves on disk. The tests go through run(), which sets the locale, so the expected
 * English or Turkish sentences can be spelled out. Each test body makes a data folder of its own,
 * so the tests share no state and need no order. Where the folder's contents matter, hidden
 * entries are listed too, so that a stray temporary file shows up. The failed-write test works on
 * a scratch file system and is skipped when that reports an error.
 */
#include "support/scratch_tmpfs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The korivel-import program as its user meets it: exit statuses, the
// report's language, and what it does (and leaves alone) in the data folder.
class TestKorivelImportProgram final : public QObject {
    Q_OBJECT

private slots:
    // QtTest fills the table from exitStatuses_data() and then calls exitStatuses() once for each
    // row. The pairing rests on the _data suffix, so rename both together.
    void exitStatuses_data();
    void exitStatuses();
    void turkishLocaleGivesTurkishMessages();
    void dryRunWritesNothing();
    void writeKeepsThePreviousFileAsBackup();
    void verseFileNameTakenByAFolder();
    void failedWriteLeavesTheOldFileWhole_data();
    void failedWriteLeavesTheOldFileWhole();

private:
    // An exit of -1 stands for a run without a usable status: not started, out of time or crashed.
    // No test expects -1, so such a run fails the first comparison.
    struct Run {
        int exit = -1;
        QString out;
        QString err;
    };

    // Blocks until the program ends. The child inherits this process's environment with only the
    // two locale variables replaced, so PATH and library paths still reach it.
    static Run run(const QStringList& arguments, const QString& language = QStringLiteral("C"))
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks LANG and the other LC_ variables, so a developer's own locale can't
        // change the language of the report.
        environment.insert(QStringLiteral("LC_ALL"), language);
        environment.insert(QStringLiteral("LANG"), language);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KORIVEL_IMPORT_PROGRAM), arguments);
        // The limit is two minutes, in milliseconds. The wait also returns false when the program
        // could not be started, and both cases end in the default Run.
        if (!process.waitForFinished(120000))
            return {};
        // exitCode() means something only after a normal exit, so a crash is turned into -1 here.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The folder macro must expand to a string literal, because it is joined to "/import/" at
    // compile time.
    static QString fixture(const QString& name)
    {
        return QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/") + name;
    }

    // A file that can't be opened gives a marker text instead of empty bytes, so a comparison
    // tells a lost file from an empty one.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Replaces whatever the file held. The local QFile closes on return, so the bytes are flushed
    // before the caller starts the program.
    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

// The rows fix three statuses: 0 for a run that did its work, 1 for a well-formed command that
// could not be carried out, and 2 for wrong usage.
void TestKorivelImportProgram::exitStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("says"); // a piece of stdout, or of stderr for wrong usage

    const QString osis = fixture(QStringLiteral("traps.osis.xml"));
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "korivel-import bible --names tr --dry-run incil.xml";
    QTest::newRow("no arguments") << QStringList{} << 2 << "korivel-import --help";
    QTest::newRow("unknown command") << QStringList{"psalms"} << 2 << "Unknown command: psalms";
    QTest::newRow("bad names") << QStringList{"bible", "--names", "fr", osis} << 2
                               << "--names takes one of: tr, en, source (not \"fr\").";
    QTest::newRow("no source") << QStringList{"bible", "--dry-run"} << 2 << "A SOURCE is needed.";
    QTest::newRow("dry run of a good file")
        << QStringList{"bible", "--dry-run", osis} << 0 << "OSIS, books: 2, chapters: 2, verses: 5";
    QTest::newRow("help names the digit options")
        << QStringList{"--help"} << 0 << "--keep-verse-digits  keep these digits in the text";
    // This row and the next three read the same file. Its digits are in fewer than 100 verses, so
    // by default they stay in the text; --drop-verse-digits turns them into line breaks
    // regardless, --keep-verse-digits keeps them and is named as the reason, and both together are
    // refused.
    QTest::newRow("digits made line breaks however few")
        << QStringList{"bible", "--dry-run", "--drop-verse-digits",
                       fixture(QStringLiteral("checks/kjv-damaged.zefania.xml"))}
        << 0 << "made line breaks: 1, in verses: 1";
    QTest::newRow("few digits kept by default")
        << QStringList{"bible", "--dry-run",
                       fixture(QStringLiteral("checks/kjv-damaged.zefania.xml"))}
        << 0 << "kept in the text, being in fewer than 100 verses";
    QTest::newRow("digits kept by choice")
        << QStringList{"bible", "--dry-run", "--keep-verse-digits",
                       fixture(QStringLiteral("checks/kjv-damaged.zefania.xml"))}
        << 0 << "kept in the text with --keep-verse-digits";
    QTest::newRow("both digit options")
        << QStringList{"bible", "--dry-run", "--keep-verse-digits", "--drop-verse-digits",
                       fixture(QStringLiteral("checks/kjv-damaged.zefania.xml"))}
        << 2 << "cannot be given together";
    QTest::newRow("nothing importable")
        << QStringList{"bible", "--dry-run", fixture(QStringLiteral("truncated.zefania.xml"))} << 1
        << "No verse could be imported";
    QTest::newRow("folder without books")
        << QStringList{"bible", "--dry-run", QStringLiteral(KORIVEL_TEST_DATA_DIR "/library")} << 1
        << "The folder holds no USFM file.";
    // The row brings its own --data, so exitStatuses() leaves its arguments alone and the missing
    // folder is what the program gets.
    QTest::newRow("no data folder")
        << QStringList{"bible", "--data", "/nonexistent/korivel-data", osis} << 1
        << "The data folder /nonexistent/korivel-data does not exist";
    QTest::newRow("modules") << QStringList{"sword-modules"} << 0 << "";
    const QString hymn = QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/songs/opensong-hymn.xml");
    // Without --dry-run this is a real import, which goes to the temporary folder that
    // exitStatuses() passes in.
    QTest::newRow("songs") << QStringList{"songs", "--replace", hymn} << 0
                           << "sung: V1 C V2 C → Kutsal Kutsal Kutsal.xml";
    QTest::newRow("songs, nothing importable")
        << QStringList{"songs",
                       QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/songs/binary-named.txt")}
        << 1 << "Imported: 0, duplicates: 0, failed: 1.";
    QTest::newRow("songs without a file") << QStringList{"songs", "--dry-run"} << 2 << "is needed";
    QTest::newRow("songs, unknown option")
        << QStringList{"songs", "--names", "tr", hymn} << 2 << "Unknown option: --names";
}

void TestKorivelImportProgram::exitStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit);
    QFETCH(QString, says);
    QTemporaryDir data;
    // Keeps the run inside the temporary folder. The option goes in after the command: bible
    // --dry-run FILE becomes bible --data=FOLDER --dry-run FILE. Rows with a single argument, such
    // as --help, stay as they are, since there is no command with options to extend.
    if (arguments.size() > 1 && !arguments.contains(QStringLiteral("--data")))
        arguments.insert(1, QStringLiteral("--data=") + data.path());
    const Run result = run(arguments);
    QCOMPARE(result.exit, exit);
    // Usage errors are looked for on stderr and the rest on stdout, so a message on the wrong
    // stream fails the row. The failure text shows both.
    QVERIFY2((exit == 2 ? result.err : result.out).contains(says),
             qPrintable(result.out + result.err));
}

void TestKorivelImportProgram::turkishLocaleGivesTurkishMessages()
{
    QTemporaryDir data;
    const Run result =
        run({QStringLiteral("bible"), QStringLiteral("--dry-run"), QStringLiteral("--data"),
             data.path(), fixture(QStringLiteral("traps.osis.xml"))},
            QStringLiteral("tr_TR.UTF-8"));
    QCOMPARE(result.exit, 0);
    // The same fixture gives "books: 2, chapters: 2, verses: 5" in the C locale, so only the
    // wording may differ.
    QVERIFY2(result.out.contains(QStringLiteral("OSIS, 2 kitap, 2 bölüm, 5 ayet")),
             qPrintable(result.out));
    QVERIFY2(result.out.contains(QStringLiteral("Deneme: 5 ayet")), qPrintable(result.out));
}

void TestKorivelImportProgram::dryRunWritesNothing()
{
    QTemporaryDir data;
    const QString verses = QDir(data.path()).filePath(QStringLiteral("kutsal_kitap.json"));
    // The store starts as an empty JSON array, so there is a file that a faulty dry run could
    // replace or back up.
    QVERIFY(writeFile(verses, "[\n]\n"));
    const Run result =
        run({QStringLiteral("bible"), QStringLiteral("--dry-run"), QStringLiteral("--data"),
             data.path(), fixture(QStringLiteral("traps.osis.xml"))});
    QCOMPARE(result.exit, 0);
    // Catches backups and temporary files, which comparing the store's bytes alone would miss.
    QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"kutsal_kitap.json"});
    QCOMPARE(contents(verses), QByteArray("[\n]\n"));
}

// The store goes from original to first, to second and back to first. Each change leaves the
// replaced content in a backup, which makes three backups in the end.
void TestKorivelImportProgram::writeKeepsThePreviousFileAsBackup()
{
    QTemporaryDir data;
    const QDir folder(data.path());
    const QString verses = folder.filePath(QStringLiteral("kutsal_kitap.json"));
    const QByteArray original = "[\n]\n";
    QVERIFY(writeFile(verses, original));
    const auto import = [&](const QStringList& more) {
        return run(QStringList{QStringLiteral("bible"), QStringLiteral("--data"), data.path()} +
                   more);
    };
    const QString osis = fixture(QStringLiteral("traps.osis.xml"));
    Run result = import({osis});
    QCOMPARE(result.exit, 0);
    QVERIFY(result.out.contains(QStringLiteral("5 verses written to")));
    const QByteArray first = contents(verses);
    // Without --names the book name comes out in Turkish, here for John 3:16.
    QVERIFY(first.startsWith("[\n{\"kitap\":\"Yuhanna\",\"bolum\":3,\"ayet\":16,"));

    // Two more imports within the same second: each keeps the file it
    // replaces under a name of its own, the first store among them.
    result = import({QStringLiteral("--names=en"), fixture(QStringLiteral("traps.usfm"))});
    QCOMPARE(result.exit, 0);
    const QByteArray second = contents(verses);
    // The English names make this content differ from the first import, so the next import has
    // something to replace again.
    QVERIFY(second.startsWith("[\n{\"kitap\":\"John\""));
    result = import({osis});
    QCOMPARE(result.exit, 0);
    // Importing the same source again must give the same bytes; the check for an unchanged store
    // further down relies on that too.
    QCOMPARE(contents(verses), first);
    const QStringList backups =
        folder.entryList({QStringLiteral("kutsal_kitap-*.json.bak")}, QDir::Files, QDir::Name);
    QCOMPARE(backups.size(), 3);
    // Only the last run's report is searched. It must name one of the backups, but the test
    // doesn't assume which of the names belongs to that run.
    QVERIFY2(std::any_of(backups.begin(), backups.end(),
                         [&](const QString& backup) { return result.out.contains(backup); }),
             qPrintable(result.out));
    QList<QByteArray> kept;
    for (const QString& backup : backups)
        kept << contents(folder.filePath(backup));
    // Backup names aren't taken as a guide to the order of writing, so both lists are sorted and
    // compared as sets of contents. An overwritten backup would leave one of the three contents
    // missing.
    std::sort(kept.begin(), kept.end());
    QList<QByteArray> expected{original, first, second};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(kept, expected);
    // Three backups and the store itself make four entries.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);

    // The same source once more changes nothing and says so.
    result = import({osis});
    QCOMPARE(result.exit, 0);
    QVERIFY2(result.out.contains(QStringLiteral("already holds exactly these verses")),
             qPrintable(result.out));
    // Still four: an import that changes nothing must not add a backup.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
    QCOMPARE(contents(verses), first);
}

void TestKorivelImportProgram::verseFileNameTakenByAFolder()
{
    QTemporaryDir data;
    // A folder takes the store's name, so the program finds something there that it can neither
    // read nor replace as a file.
    QVERIFY(QDir(data.path()).mkdir(QStringLiteral("kutsal_kitap.json")));
    const Run result = run({QStringLiteral("bible"), QStringLiteral("--data"), data.path(),
                            fixture(QStringLiteral("traps.osis.xml"))});
    QCOMPARE(result.exit, 1);
    QVERIFY2(result.out.contains(QStringLiteral("this is not a file (it is a folder, a pipe or a "
                                                "device); nothing was changed")),
             qPrintable(result.out));
    // An empty pair of brackets would be a message printed without its detail.
    QVERIFY(!result.out.contains(QStringLiteral("()")));
}

void TestKorivelImportProgram::failedWriteLeavesTheOldFileWhole_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full disk") << false;
    QTest::newRow("read-only disk") << true;
}

void TestKorivelImportProgram::failedWriteLeavesTheOldFileWhole()
{
    QFETCH(bool, readOnly);
    ScratchTmpfs disk(256 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QDir folder(disk.workFolder());
    const QString verses = folder.filePath(QStringLiteral("kutsal_kitap.json"));
    const QByteArray old =
        "[\n{\"kitap\":\"Genesis\",\"bolum\":1,\"ayet\":1,\"metin\":\"Old.\"}\n]\n";
    // The old file has to be written before the disk is filled or made read-only, as this write
    // would fail afterwards.
    QVERIFY(writeFile(verses, old));
    if (readOnly)
        QVERIFY(disk.remountReadOnly());
    else
        QVERIFY(disk.fillLeaving(0));
    const Run result = run({QStringLiteral("bible"), QStringLiteral("--data"), folder.path(),
                            fixture(QStringLiteral("traps.zefania.xml"))});
    QCOMPARE(result.exit, 1);
    QVERIFY2(result.out.contains(QStringLiteral("the previous file is unchanged")),
             qPrintable(result.out));
    QCOMPARE(contents(verses), old);
    const QStringList left =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Besides the untouched store only a .bak file may remain; a half-written temporary file fails
    // the test. The comparison relies on entryList() sorting by name by default.
    QVERIFY2(left == QStringList{"kutsal_kitap.json"} ||
                 left == QStringList({"kutsal_kitap.json", "kutsal_kitap.json.bak"}),
             qPrintable(left.join(' ')));
}

// QProcess needs no window system, so a main with only a QCoreApplication will do.
QTEST_GUILESS_MAIN(TestKorivelImportProgram)
#include "tst_korivel_import_program.moc"
