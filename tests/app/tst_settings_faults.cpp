#include "app/settings.h"
#include "support/killed_writer.h"
#include "support/scratch_tmpfs.h"
#include "support/test_files.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// The settings file on a full disk, on a read-only file system, in a folder
// that takes no new file, and under a writer killed in the middle of a save:
// the file is always either the old one or the new one, whole.

namespace {

constexpr uid_t kNobody = 65534;

// {"note": "xxx...", "show_tutorial": true} of the given size: what the
// program finds before the guide is closed with its box ticked.
QByteArray oldSettingsText(int size)
{
    Settings settings = Settings::object();
    settings["note"] = "";
    settings["show_tutorial"] = true;
    const auto frame = settings_to_text(settings).size();
    settings["note"] = std::string(std::size_t(size) - frame, 'x');
    return QByteArray::fromStdString(settings_to_text(settings));
}

// What the guide's ticked OK does with a file.
Settings tickedOk(const QString& path)
{
    Settings settings = load_settings(path);
    settings["show_tutorial"] = false;
    return settings;
}

QByteArray textOf(const Settings& settings)
{
    return QByteArray::fromStdString(settings_to_text(settings));
}

} // namespace

class TestSettingsFaults final : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void readOnlyFileSystemKeepsOldFile_data();
    void readOnlyFileSystemKeepsOldFile();
    void closedFolderWritesFileInPlace_data();
    void closedFolderWritesFileInPlace();
    void killedWriterLeavesWholeFile();
};

void TestSettingsFaults::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<qint64>("leaveFree");
    QTest::addColumn<bool>("noInodes");

    // The new file is one byte longer ("false" for "true").
    QTest::newRow("no byte left") << 3000 << qint64(0) << false;
    // Two pages free; the new file needs five, the old one holds five.
    QTest::newRow("fits only without the old file") << 20000 << qint64(8192) << false;
    // No new file can be made at all, so the only way left would be to
    // write the old file in place, cutting it first. One page more than
    // the old file held does not fit then.
    QTest::newRow("no file can be made, no byte left") << 4096 << qint64(0) << true;
    QTest::newRow("no file can be made, bytes left") << 3000 << qint64(65536) << true;
}

void TestSettingsFaults::fullDiskKeepsOldFile()
{
    QFETCH(int, oldSize);
    QFETCH(qint64, leaveFree);
    QFETCH(bool, noInodes);

    ScratchTmpfs disk(256 * 1024, 16);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString path = QDir(disk.workFolder()).filePath(QStringLiteral("settings.json"));
    const QByteArray old = oldSettingsText(oldSize);
    QVERIFY(writeAll(path, old));
    const Settings changed = tickedOk(path);
    QVERIFY(noInodes || textOf(changed).size() > leaveFree);

    QVERIFY(disk.fillLeaving(leaveFree));
    if (noInodes)
        QVERIFY(disk.useUpInodes());

    save_settings(changed, path);

    QCOMPARE(readAll(path), old);
    QCOMPARE(disk.strayEntries({QStringLiteral("settings.json")}), QStringList());
    QVERIFY(show_tutorial_requested(load_settings(path)));
}

void TestSettingsFaults::readOnlyFileSystemKeepsOldFile_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("old file") << true;
    QTest::newRow("no file yet") << false;
}

void TestSettingsFaults::readOnlyFileSystemKeepsOldFile()
{
    QFETCH(bool, fileExists);

    ScratchTmpfs disk(256 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString path = QDir(disk.workFolder()).filePath(QStringLiteral("settings.json"));
    const QByteArray old = oldSettingsText(100);
    if (fileExists)
        QVERIFY(writeAll(path, old));
    const Settings changed = tickedOk(path);
    QVERIFY(disk.remountReadOnly());

    save_settings(changed, path);

    if (fileExists) {
        QCOMPARE(readAll(path), old);
        QCOMPARE(disk.strayEntries({QStringLiteral("settings.json")}), QStringList());
    } else {
        QCOMPARE(disk.strayEntries({}), QStringList());
    }
}

void TestSettingsFaults::closedFolderWritesFileInPlace_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("newNoteLength");
    QTest::addColumn<qint64>("leaveFree");
    QTest::addColumn<bool>("expectNew");

    QTest::newRow("room enough") << 3000 << 9000 << qint64(65536) << true;
    QTest::newRow("shorter content, no byte left") << 9000 << 3000 << qint64(0) << true;
    // The longer content needs room the disk does not have; cutting the
    // old file first would lose it.
    QTest::newRow("longer content, no byte left") << 3000 << 9000 << qint64(0) << false;
}

void TestSettingsFaults::closedFolderWritesFileInPlace()
{
    QFETCH(int, oldSize);
    QFETCH(int, newNoteLength);
    QFETCH(qint64, leaveFree);
    QFETCH(bool, expectNew);

    if (::geteuid() != 0)
        QSKIP("only root can run the writer as another user");
    ScratchTmpfs disk(256 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));

    // The folder belongs to root; the file to the user who saves.
    const QString path = QDir(disk.workFolder()).filePath(QStringLiteral("settings.json"));
    const QByteArray old = oldSettingsText(oldSize);
    QVERIFY(writeAll(path, old));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    Settings changed = tickedOk(path);
    changed["note"] = std::string(std::size_t(newNoteLength), 'y');
    QVERIFY(disk.fillLeaving(leaveFree));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        QFile probe(QDir(disk.workFolder()).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly))
            ::_exit(3);
        save_settings(changed, path);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the writer did not end normally");
    QCOMPARE(WEXITSTATUS(status), 0);

    QCOMPARE(readAll(path), expectNew ? textOf(changed) : old);
    QCOMPARE(disk.strayEntries({QStringLiteral("settings.json")}), QStringList());
}

void TestSettingsFaults::killedWriterLeavesWholeFile()
{
    // Two versions of several megabytes, so that a write lasts long enough
    // to be cut by a kill.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = QStringLiteral("settings.json");
    const QString path = dir.filePath(target);
    QList<Settings> versions;
    QList<QByteArray> texts;
    for (char fill : {'a', 'b'}) {
        Settings settings = Settings::object();
        settings["show_tutorial"] = fill == 'b';
        settings["big"] = std::string(std::size_t(3) * 1024 * 1024, fill);
        versions << settings;
        texts << textOf(settings);
    }

    QElapsedTimer timer;
    timer.start();
    save_settings(versions[0], path);
    const int periodMs = int(timer.elapsed()) + 1;
    QCOMPARE(readAll(path), texts[0]);

    const KillFigures figures = killWriterRepeatedly(
        dir.path(), target, [&](int version) { save_settings(versions[version], path); }, texts,
        30, periodMs);

    qInfo("settings: %d rounds, %d kills landed mid-write (a file of the folder open), "
          "%d left a file beside the target, target whole after %d; one save took ~%d ms",
          figures.rounds, figures.killedMidWrite, figures.leftBehind, figures.wholeAfterKill,
          periodMs);
    for (const QString& left : figures.leftovers)
        qInfo("left behind by a kill: %s", qPrintable(left));
    QVERIFY2(figures.problems.isEmpty(), qPrintable(figures.problems.join(u'\n')));
    QCOMPARE(figures.wholeAfterKill, figures.rounds);
    QVERIFY2(figures.killedMidWrite > 0, "no kill landed in the middle of a write");
}

QTEST_GUILESS_MAIN(TestSettingsFaults)
#include "tst_settings_faults.moc"
