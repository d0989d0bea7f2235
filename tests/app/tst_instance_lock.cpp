// The slots that keep two Korivel processes apart: the second takes its own
// slot and recovery file, a lock of a killed process is taken over, an old
// lock of a running one is not, and a folder that takes no file leaves the
// program without a slot instead of failing.
#include "app/instance_lock.h"

#include "support/scratch_tmpfs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class TestInstanceLock final : public QObject {
    Q_OBJECT

private slots:
    void secondProcessTakesTheNextSlot();
    void killedHolderIsTakenOver();
    void oldLockOfARunningHolderStays();
    void everySlotHeld();
    void folderThatTakesNoFile_data();
    void folderThatTakesNoFile();

private:
    QString settingsIn(const QString& folder) const
    {
        // No test creates this file; the path only tells InstanceLock which folder its lock and
        // recovery files belong in.
        return QDir(folder).filePath(QStringLiteral("settings.json"));
    }
};

void TestInstanceLock::secondProcessTakesTheNextSlot()
{
    QTemporaryDir folder;
    const QString settings = settingsIn(folder.path());
    // Held by pointer so that reset() below can end this lock while `second` goes on living.
    auto first = std::make_unique<InstanceLock>(settings);
    QCOMPARE(first->state(), InstanceLock::State::Held);
    QCOMPARE(first->slot(), 1);
    QCOMPARE(first->recoveryFile(), QDir(folder.path()).filePath("recovery.korivel"));
    QVERIFY(QFileInfo::exists(QDir(folder.path()).filePath("korivel.lock")));

    // Both locks belong to this one process, so slot 1 has to be refused to a second object as
    // well as to a second process.
    const InstanceLock second(settings);
    QCOMPARE(second.slot(), 2);
    QCOMPARE(second.recoveryFile(), QDir(folder.path()).filePath("recovery-2.korivel"));

    // The first slot, given back by a normal end, is the next one's.
    first.reset();
    QVERIFY(!QFileInfo::exists(QDir(folder.path()).filePath("korivel.lock")));
    // `second` still holds slot 2, so the lowest free slot is taken, not the one after the highest
    // in use.
    const InstanceLock third(settings);
    QCOMPARE(third.slot(), 1);
}

void TestInstanceLock::killedHolderIsTakenOver()
{
    QTemporaryDir folder;
    const QString settings = settingsIn(folder.path());
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const InstanceLock held(settings);
        // One digit carries the slot: 1 is sent as '1', and a child that got no slot would send
        // '0'.
        const char slot = char('0' + held.slot());
        if (::write(ready[1], &slot, 1) != 1)
            ::_exit(3);
        // The child must neither return into the test runner nor destroy `held`, which would
        // release the lock in the normal way. pause() returns after a handled signal, hence the
        // loop.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char slot = 0;
    // Blocks until the child has its lock. With the parent's write end closed, a child that ends
    // without writing gives 0 here instead of an endless wait.
    QCOMPARE(::read(ready[0], &slot, 1), ssize_t(1));
    ::close(ready[0]);
    QCOMPARE(slot, '1');
    {
        // The inner scope gives slot 2 back before the kill, so `after` meets only the dead
        // child's lock.
        const InstanceLock beside(settings);
        QCOMPARE(beside.slot(), 2);
    }

    ::kill(child, SIGKILL);
    int status = 0;
    // Until it is waited for, a killed child remains as a zombie whose process id still exists,
    // and a check by that id could take it for a running holder.
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The killed process could not remove its lock file.
    QVERIFY(QFileInfo::exists(QDir(folder.path()).filePath("korivel.lock")));

    const InstanceLock after(settings);
    QCOMPARE(after.state(), InstanceLock::State::Held);
    QCOMPARE(after.slot(), 1);
}

void TestInstanceLock::oldLockOfARunningHolderStays()
{
    QTemporaryDir folder;
    const QString settings = settingsIn(folder.path());
    const InstanceLock first(settings);
    QFile lockFile(QDir(folder.path()).filePath("korivel.lock"));
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    // setFileTime needs an open file, and ReadWrite without Truncate leaves the lock's content
    // alone. Only the modification time goes back, while `first` still holds the lock.
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
    lockFile.close();

    const InstanceLock second(settings);
    QCOMPARE(second.slot(), 2);
}

void TestInstanceLock::everySlotHeld()
{
    QTemporaryDir folder;
    const QString settings = settingsIn(folder.path());
    // Keeps each lock alive to the end of the test; one dropped in the loop would free its slot,
    // and the next round would get 1 again.
    std::vector<std::unique_ptr<InstanceLock>> running;
    for (int i = 1; i <= InstanceLock::kMaxSlots; ++i) {
        running.push_back(std::make_unique<InstanceLock>(settings));
        QCOMPARE(running.back()->slot(), i);
    }
    const InstanceLock oneTooMany(settings);
    QCOMPARE(oneTooMany.state(), InstanceLock::State::AllSlotsHeld);
    // Slots count from 1, so 0 can stand for having none.
    QCOMPARE(oneTooMany.slot(), 0);
    QVERIFY(oneTooMany.recoveryFile().isEmpty());
}

void TestInstanceLock::folderThatTakesNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file system") << "read-only";
    QTest::newRow("missing folder") << "missing";
}

void TestInstanceLock::folderThatTakesNoFile()
{
    QFETCH(QString, kind);
    std::unique_ptr<ScratchTmpfs> disk;
    QTemporaryDir scratch;
    QString folder;
    if (kind == QLatin1String("read-only")) {
        disk = std::make_unique<ScratchTmpfs>(256 * 1024);
        if (!disk->error().isEmpty())
            QSKIP(qPrintable(disk->error()));
        folder = disk->workFolder();
        QVERIFY(disk->remountReadOnly());
    } else {
        // Never created, so the lock meets a path whose last folder does not exist.
        folder = QDir(scratch.path()).filePath(QStringLiteral("yok"));
    }

    const InstanceLock lock(settingsIn(folder));
    QCOMPARE(lock.state(), InstanceLock::State::FolderNotUsable);
    QCOMPARE(lock.slot(), 0);
    QVERIFY(lock.recoveryFile().isEmpty());
    QCOMPARE(lock.folder(), folder);
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instance_lock.moc"
