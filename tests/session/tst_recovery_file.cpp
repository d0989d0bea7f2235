/*
 * Checks how workspace entries are written to a recovery file and taken back at the next start.
 * Apart from the path test, each test works in its own temporary folder or scratch disk: it puts
 * bytes, a folder or a pipe at the path, calls the write or take functions, then looks at both the
 * result and what is left on disk. The tests share no state. The full-disk test is skipped where
 * its file system cannot be set up.
 */
#include "session/recovery_file.h"
#include "support/killed_writer.h"
#include "support/scratch_tmpfs.h"
#include "support/test_files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The recovery file: what a start finds in it, what it removes, and that a
// write cut by a kill or a full disk never leaves a broken file.

using Entries = std::vector<WorkspaceEntry>;

namespace {

// Songs and verses alternate, so a lost order or kind shows in a comparison: entry 0 is the song
// "Başlık 0" with the text "söz 0" and a line break, entry 1 is a verse. The word must hold no
// %1-style marker, since the second arg() call would fill it in.
Entries someEntries(int count, const QString& word = QStringLiteral("söz"))
{
    Entries entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(make_workspace_entry(i % 2 ? EntryKind::Verse : EntryKind::Song,
                                               QStringLiteral("Başlık %1").arg(i),
                                               QStringLiteral("%1 %2\n").arg(word).arg(i)));
    return entries;
}

} // namespace

class TestRecoveryFile final : public QObject {
    Q_OBJECT

private slots:
    void besideTheSettingsFile();
    void entriesAreOfferedAndKept();
    void emptyFilesAreRemoved_data();
    void emptyFilesAreRemoved();
    void unreadableFilesAreKeptAside_data();
    void unreadableFilesAreKeptAside();
    void keptAsideUnderAFreeName();
    void workspaceTooLargeKeepsTheLastFile();
    void leadingByteOrderMarkIsKept();
    void aFolderIsLeftAlone();
    void killedWritesLeaveNoTemporaryFiles();
    void fullDiskKeepsTheLastWholeFile();
    void killedWriterLeavesWholeFile();
};

void TestRecoveryFile::besideTheSettingsFile()
{
    QCOMPARE(recovery_file_path(QStringLiteral("/opt/korivel/settings.json")),
             QStringLiteral("/opt/korivel/recovery.korivel"));
}

void TestRecoveryFile::entriesAreOfferedAndKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    QVERIFY(take_recovery_entries(path).empty());

    const Entries entries = someEntries(3);
    QVERIFY(!write_recovery_file(path, entries).failed());
    QVERIFY(take_recovery_entries(path) == entries);
    // Taking does not remove: until the question is answered, a crash
    // must not lose it.
    QVERIFY(QFile::exists(path));
    remove_recovery_file(path);
    QVERIFY(!QFile::exists(path));
    remove_recovery_file(path); // nothing there: no harm
}

// Both rows hold nothing to offer: a valid service with an empty entry list, and zero bytes, which
// are not valid JSON and yet are not kept aside like other unreadable content.
void TestRecoveryFile::emptyFilesAreRemoved_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no entries") << service_to_json({});
    QTest::newRow("empty file") << QByteArray();
}

void TestRecoveryFile::emptyFilesAreRemoved()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    QVERIFY(writeAll(path, bytes));
    const RecoveryOffer offer = take_recovery(path, QDateTime::currentDateTime());
    QVERIFY(offer.entries.empty());
    QVERIFY(offer.keptAs.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Each row yields no entries but may still matter to the user, so it has to be moved and not
// deleted. The binary row gives its length, 10, because the two zero bytes at its end would
// otherwise stop the string at 8.
void TestRecoveryFile::unreadableFilesAreKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut short") << service_to_json(someEntries(5)).left(90);
    QTest::newRow("foreign JSON") << QByteArray(R"({"show_tutorial": false})");
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "korivel-service", "version": 9, "entries": []})");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
}

void TestRecoveryFile::unreadableFilesAreKeptAside()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    QVERIFY(writeAll(path, bytes));
    // The time is passed in, so the expected name can be written out: 4 January 2027 at 10:48:11
    // becomes 2027-01-04-104811.
    const QDateTime now(QDate(2027, 1, 4), QTime(10, 48, 11));
    const RecoveryOffer offer = take_recovery(path, now);
    QVERIFY(offer.entries.empty());
    QVERIFY(offer.error.failed());
    QCOMPARE(offer.keptAs,
             dir.filePath(QStringLiteral("recovery-unreadable-2027-01-04-104811.korivel")));
    QCOMPARE(readAll(offer.keptAs), bytes);
    // Nothing of the next run's writes touches it.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!write_recovery_file(path, someEntries(1)).failed());
    QCOMPARE(readAll(offer.keptAs), bytes);
}

// Two unreadable files in the same second would get the same name. The earlier one must not be
// overwritten, so the later one gets -2 before its extension.
void TestRecoveryFile::keptAsideUnderAFreeName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    const QDateTime now(QDate(2027, 1, 4), QTime(10, 48, 11));
    const QString first =
        dir.filePath(QStringLiteral("recovery-unreadable-2027-01-04-104811.korivel"));
    QVERIFY(writeAll(first, "earlier"));
    QVERIFY(writeAll(path, "{\"format"));
    const RecoveryOffer offer = take_recovery(path, now);
    QCOMPARE(offer.keptAs,
             dir.filePath(QStringLiteral("recovery-unreadable-2027-01-04-104811-2.korivel")));
    QCOMPARE(readAll(offer.keptAs), QByteArray("{\"format"));
    QCOMPARE(readAll(first), QByteArray("earlier"));
}

void TestRecoveryFile::workspaceTooLargeKeepsTheLastFile()
{
    // What the recovery file would hold must open again at start: a
    // workspace past the service file's bounds is not written, and the file
    // keeps the last workspace that fitted.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    const Entries before = someEntries(3);
    QVERIFY(!write_recovery_file(path, before).failed());
    Entries large;
    // 90 texts of 190,000 characters make 17,100,000 bytes of text alone, past the 16,777,216
    // bytes of a 16 MB bound. The count of 90 is far below the entry bound, so only the size can
    // be the reason.
    for (int i = 0; i < 90; ++i)
        large.push_back(make_workspace_entry(EntryKind::Text, QStringLiteral("Metin %1").arg(i),
                                             QString(190000, QLatin1Char('x'))));
    QCOMPARE(int(write_recovery_file(path, large).problem),
             int(ServiceError::Problem::WorkspaceTooLarge));
    // This overload takes JSON that is already made, so the entry count has to be checked on that
    // path as well. One entry past the bound is refused; further down, exactly the bound is
    // written and read back.
    QCOMPARE(int(write_recovery_file(path, service_to_json(someEntries(kMaxServiceEntries + 1)))
                     .problem),
             int(ServiceError::Problem::WorkspaceTooManyEntries));
    QVERIFY(take_recovery_entries(path) == before);
    QVERIFY(!write_recovery_file(path, service_to_json(someEntries(kMaxServiceEntries))).failed());
    QCOMPARE(take_recovery_entries(path).size(), std::size_t(kMaxServiceEntries));
}

// U+FEFF at the start of a title or text is a character of that string, not an encoding mark of
// the file, and has to survive both the write and the read.
void TestRecoveryFile::leadingByteOrderMarkIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    const Entries entries{make_workspace_entry(EntryKind::Text, QStringLiteral("\uFEFFBaşlık"),
                                               QStringLiteral("\uFEFFmetin"))};
    QVERIFY(!write_recovery_file(path, entries).failed());
    QVERIFY(take_recovery_entries(path) == entries);
}

void TestRecoveryFile::aFolderIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("recovery.korivel/inside")));
    QVERIFY(take_recovery_entries(path).empty());
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(write_recovery_file(path, someEntries(1)).failed());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("recovery.korivel/inside"))).isDir());

    // A pipe of that name is not waited on, and goes.
    QVERIFY(QDir(path).removeRecursively());
    // Opening a pipe for reading blocks by default until a writer comes, which here would hang the
    // test, and in use the start of the program. Unlike the folder, the pipe is removed.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    QVERIFY(take_recovery_entries(path).empty());
    QVERIFY(!QFileInfo::exists(path));
}

// Taking cleans up leftovers even when there is no recovery file to read. The name ending in six
// letters and digits goes; the one ending in keep-me shares its prefix but must stay, as must the
// settings file.
void TestRecoveryFile::killedWritesLeaveNoTemporaryFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral(".recovery.korivel.a1B2c3")), "{\"form"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("settings.json")), "{}"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral(".recovery.korivel.keep-me")), "x"));
    QVERIFY(take_recovery_entries(path).empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral(".recovery.korivel.keep-me"),
                          QStringLiteral("settings.json")}));
}

void TestRecoveryFile::fullDiskKeepsTheLastWholeFile()
{
    ScratchTmpfs disk(1024 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString path = QDir(disk.workFolder()).filePath(QStringLiteral("recovery.korivel"));
    const Entries before = someEntries(4);
    QVERIFY(!write_recovery_file(path, before).failed());
    QVERIFY(disk.fillLeaving(0));

    const ServiceError error = write_recovery_file(path, someEntries(400));
    QCOMPARE(int(error.problem), int(ServiceError::Problem::DiskFull));
    QVERIFY(take_recovery_entries(path) == before);
    QCOMPARE(disk.strayEntries({QStringLiteral("recovery.korivel")}), QStringList());
}

void TestRecoveryFile::killedWriterLeavesWholeFile()
{
    // Two workspaces of about a megabyte each, so that a write lasts long
    // enough to be cut.
    QTemporaryDir dir;
    const QString target = QStringLiteral("recovery.korivel");
    const QString path = dir.filePath(target);
    // The versions differ in letter and in count, so a file mixed from both, or cut from either,
    // equals neither text.
    const QList<Entries> versions{someEntries(2000, QString(200, QLatin1Char('a'))),
                                  someEntries(2100, QString(200, QLatin1Char('b')))};
    // texts[i] is the JSON of versions[i], in the same order, so that the content found after a
    // kill can be matched against the complete texts.
    QList<QByteArray> texts;
    for (const Entries& version : versions)
        texts << service_to_json(version);
    QVERIFY(!write_recovery_file(path, versions[0]).failed());

    const KillFigures figures = killWriterRepeatedly(
        dir.path(), target, [&](int i) { write_recovery_file(path, versions[i]); }, texts, 30, 10);
    QVERIFY2(figures.problems.isEmpty(), qPrintable(figures.problems.join('\n')));
    QCOMPARE(figures.wholeAfterKill, figures.rounds);
    // If no kill landed inside a write, the checks above would pass and prove nothing about cut
    // writes.
    QVERIFY2(figures.killedMidWrite > 0, "no kill landed inside a write");
    // Whatever a kill left beside it goes at the next start.
    QVERIFY(writeAll(dir.filePath(QStringLiteral(".recovery.korivel.zZ9yY8")), "{"));
    QVERIFY(!take_recovery_entries(path).empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{target});
}

QTEST_GUILESS_MAIN(TestRecoveryFile)
#include "tst_recovery_file.moc"
