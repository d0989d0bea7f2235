// The one atomic save: a new file, a replaced file and a kept one; the
// rights of a replaced file; a folder or a missing folder as the target; a
// full disk; the step each failure is told at. Whatever happens, no
// temporary file is left beside the target.
#include "common/file_descriptor.h"
#include "common/safe_save.h"
#include "support/scratch_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Sets up the old file with plain QFile calls, independent of the save being tested.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and System are needed to see names that start with a dot and special files; a default
// listing would miss such a leftover.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

Q_DECLARE_METATYPE(Durability)
Q_DECLARE_METATYPE(ExistingFile)
Q_DECLARE_METATYPE(SaveStep)

class TestSafeSave final : public QObject {
    Q_OBJECT

private slots:
    void savesWholeOrNot_data();
    void savesWholeOrNot();
    void savesInAnOpenFolder();
    void keepsTheRightsOfTheFileItReplaces();
    void refusesAFolderAndAMissingFolder();
    void fullDiskLeavesTheOldFile();
    void tellsTheStepThatFailed_data();
    void tellsTheStepThatFailed();
};

void TestSafeSave::savesWholeOrNot_data()
{
    QTest::addColumn<QByteArray>("old"); // "<none>": no file there
    QTest::addColumn<Durability>("durability");
    QTest::addColumn<ExistingFile>("existing");
    // What the save returns: 0 on success, otherwise an errno value.
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("after");

    const QByteArray none("<none>");
    QTest::newRow("new file, synced")
        << none << Durability::Synced << ExistingFile::Replace << 0 << QByteArray("new");
    QTest::newRow("new file, cached")
        << none << Durability::Cached << ExistingFile::Replace << 0 << QByteArray("new");
    // Keep refuses only a name that is taken; with nothing there it saves just as Replace does.
    QTest::newRow("new file, kept mode")
        << none << Durability::Synced << ExistingFile::Keep << 0 << QByteArray("new");
    QTest::newRow("replaced") << QByteArray("old") << Durability::Synced << ExistingFile::Replace
                              << 0 << QByteArray("new");
    QTest::newRow("replaced, cached") << QByteArray("old") << Durability::Cached
                                      << ExistingFile::Replace << 0 << QByteArray("new");
    QTest::newRow("kept: the save fails") << QByteArray("old") << Durability::Synced
                                          << ExistingFile::Keep << int(EEXIST) << QByteArray("old");
    // Existence decides, not size: an empty file is kept like a full one.
    QTest::newRow("kept, even an empty file")
        << QByteArray() << Durability::Cached << ExistingFile::Keep << int(EEXIST) << QByteArray();
}

void TestSafeSave::savesWholeOrNot()
{
    QFETCH(QByteArray, old);
    QFETCH(Durability, durability);
    QFETCH(ExistingFile, existing);
    QFETCH(int, error);
    QFETCH(QByteArray, after);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("file.json"));
    // The same marker that contents() returns. The empty array of the last row is not the marker,
    // so that row does create a file.
    if (old != "<none>")
        QVERIFY(write(path, old));
    QCOMPARE(save_file_atomically(path, "new", durability, existing), error);
    QCOMPARE(contents(path), after);
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("file.json")});
}

void TestSafeSave::savesInAnOpenFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // O_PATH stands for the folder without opening it for reading, and O_DIRECTORY makes the open
    // fail on anything else. The names passed below are relative to this descriptor.
    const FileDescriptor fd(
        ::open(QFile::encodeName(folder.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(fd.get() >= 0);
    QCOMPARE(
        save_file_atomically_at(fd.get(), "a.xml", "one", Durability::Cached, ExistingFile::Keep),
        0);
    // The first save took the name, so the same call now has to fail.
    QCOMPARE(
        save_file_atomically_at(fd.get(), "a.xml", "two", Durability::Cached, ExistingFile::Keep),
        EEXIST);
    // Without the last argument an existing file is replaced, which is why "three" is expected and
    // not "one".
    QCOMPARE(save_file_atomically_at(fd.get(), "a.xml", "three", Durability::Cached), 0);
    QCOMPARE(contents(folder.filePath(QStringLiteral("a.xml"))), QByteArray("three"));
    // A name too long for the temporary's usual form still saves.
    const QByteArray longName = QByteArray(250, 'n') + ".xml";
    // The name is 250 + 4 = 254 bytes long, one below the usual Linux limit of 255. A temporary
    // name made by adding two or more characters to it would fail with ENAMETOOLONG.
    QCOMPARE(save_file_atomically_at(fd.get(), longName, "long", Durability::Cached), 0);
    // Just a.xml and the long name; a forgotten temporary would be a third entry.
    QCOMPARE(entries(folder.path()).size(), 2);
}

void TestSafeSave::keepsTheRightsOfTheFileItReplaces()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString kept = folder.filePath(QStringLiteral("kept"));
    const QString fresh = folder.filePath(QStringLiteral("fresh"));
    QVERIFY(write(kept, "old"));
    // Differs from the 0644 expected of a new file, so rights taken over can be told from rights
    // set afresh.
    QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0600) == 0);
    QCOMPARE(save_file_atomically(kept, "new", Durability::Synced), 0);
    QCOMPARE(save_file_atomically(fresh, "new", Durability::Synced), 0);
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(kept).constData(), &info) == 0);
    // The mask drops the file type from st_mode and keeps the permission bits with setuid, setgid
    // and sticky.
    QCOMPARE(info.st_mode & 07777, 0600u);
    QVERIFY(::stat(QFile::encodeName(fresh).constData(), &info) == 0);
    // A new file has no rights to take over. It must be readable by others, whereas a temporary
    // made by mkstemp would have 0600.
    QCOMPARE(info.st_mode & 07777, 0644u);
}

void TestSafeSave::refusesAFolderAndAMissingFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    QCOMPARE(save_file_atomically(folder.filePath(QStringLiteral("sub")), "x", Durability::Synced),
             EISDIR);
    QCOMPARE(save_file_atomically(folder.filePath(QStringLiteral("missing/file")), "x",
                                  Durability::Synced),
             ENOENT);
    // Also shows that the save did not create the missing folder on its own.
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("sub")});
    QVERIFY(entries(folder.filePath(QStringLiteral("sub"))).isEmpty());
}

void TestSafeSave::fullDiskLeavesTheOldFile()
{
    ScratchTmpfs disk(1024 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString path = QDir(disk.workFolder()).filePath(QStringLiteral("file.json"));
    QVERIFY(write(path, "old"));
    QVERIFY(disk.fillLeaving(0));
    // 64 KiB cannot fit with no byte free. The error has to reach the caller while the old three
    // bytes stay as they were.
    QCOMPARE(save_file_atomically(path, QByteArray(64 * 1024, 'x'), Durability::Synced), ENOSPC);
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(entries(disk.workFolder()), QStringList{QStringLiteral("file.json")});
}

void TestSafeSave::tellsTheStepThatFailed_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<ExistingFile>("existing");
    QTest::addColumn<int>("error");
    QTest::addColumn<SaveStep>("step");

    QTest::newRow("saved") << "" << ExistingFile::Replace << 0 << SaveStep::None;
    QTest::newRow("no such folder")
        << "missing" << ExistingFile::Replace << int(ENOENT) << SaveStep::Create;
    // Creating and writing go through here; the failure comes at the step that gives the file its
    // final name, since a file cannot replace a folder.
    QTest::newRow("the name is a folder's")
        << "folder" << ExistingFile::Replace << int(EISDIR) << SaveStep::Replace;
    QTest::newRow("the name is taken and kept")
        << "old" << ExistingFile::Keep << int(EEXIST) << SaveStep::Replace;
    QTest::newRow("read-only disk")
        << "read-only" << ExistingFile::Replace << int(EROFS) << SaveStep::Create;
    // This row and the next both end in ENOSPC, so only the step tells them apart: without an
    // inode no file can be created, without free bytes the file is created but cannot be filled.
    QTest::newRow("no inode left")
        << "no-inodes" << ExistingFile::Replace << int(ENOSPC) << SaveStep::Create;
    QTest::newRow("no byte left") << "full" << ExistingFile::Replace << int(ENOSPC)
                                  << SaveStep::Write;
}

// Sets up the one fault the row names, saves once and compares both the returned error and the
// reported step.
void TestSafeSave::tellsTheStepThatFailed()
{
    QFETCH(QString, fault);
    QFETCH(ExistingFile, existing);
    QFETCH(int, error);
    QFETCH(SaveStep, step);

    // Stays null for the faults that an ordinary folder can show, so those rows still run where
    // the scratch disk reports an error. Declared out here because the disk must outlive the save
    // below.
    std::unique_ptr<ScratchTmpfs> disk;
    QTemporaryDir folder;
    QString work = folder.path();
    if (fault == "read-only" || fault == "no-inodes" || fault == "full") {
        disk = std::make_unique<ScratchTmpfs>(1024 * 1024, 16);
        if (!disk->error().isEmpty())
            QSKIP(qPrintable(disk->error()));
        work = disk->workFolder();
    }
    // For "missing" the folder "gone" is never made, so the save finds no parent folder.
    const QString path = QDir(work).filePath(fault == "missing" ? "gone/file" : "file");
    if (fault == "folder")
        QVERIFY(QDir(work).mkdir(QStringLiteral("file")));
    if (fault == "old")
        QVERIFY(write(path, "old"));
    // The disk faults come after the disk is set up and just before the save; each branch uses
    // disk only for a name that created it above.
    if (fault == "read-only")
        QVERIFY(disk->remountReadOnly());
    if (fault == "no-inodes")
        QVERIFY(disk->useUpInodes());
    if (fault == "full")
        QVERIFY(disk->fillLeaving(0));

    SaveStep failedAt = SaveStep::Write; // overwritten by every save
    // The content must not be empty, or the full disk would have nothing to refuse at the write
    // step.
    QCOMPARE(save_file_atomically(path, QByteArray(64 * 1024, 'x'), Durability::Cached, existing,
                                  &failedAt),
             error);
    QCOMPARE(failedAt, step);
}

// No GUI application is needed, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safe_save.moc"
