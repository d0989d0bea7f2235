/*
 * Builds made-up machines in temporary folders and checks where choose_app_folders puts data,
 * settings and state, and what prepare_app_folders then makes on disk. The calls go in that order:
 * choosing yields paths and creates nothing, and preparing works on the AppFolders that choosing
 * returned. Machine owns the temporary tree of a test, so it has to outlive the checks on paths
 * inside it. The read-only cases take their disk from ScratchTmpfs and are skipped when that
 * reports an error. Two tests hand the resulting state folder on to InstanceLock to see that both
 * sides agree on it.
 */
#include "app/app_folders.h"
#include "app/instance_lock.h"

#include "support/scratch_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Where a portable and an installed Korivel keep their files. Each row lays
// out a made-up machine in a temporary folder: "bin" is the executable's
// folder, "share/korivel/data" the installed sample data, "home" the user's
// home; environment values are written relative to the root and made
// absolute here (a leading "rel:" keeps a value relative, "file:" makes it
// name a plain file).
class TestAppFolders final : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs this slot with layoutAndFolders by the _data ending, so both names have to
    // change together.
    void layoutAndFolders_data();
    void layoutAndFolders();
    void readOnlyPlacesAreUnderstood();
    void firstStartCopiesTheSampleDataOnce();
    void interruptedCopyIsNotTakenForData();
    void readOnlyHomeReadsTheSamplesAndKeepsNoState();
    void twoUsersKeepTheirOwnFolders();
    void portableFolderIsLeftAlone();
    void lockFolderIsTheStateFolder();
};

namespace {

// QVERIFY returns from the function it stands in, which must therefore return void. A failed open
// marks the running test as failed, but the caller still goes on with its next line.
void make_file(const QString& path, const QByteArray& bytes = "x")
{
    // QFile::open makes no folders, so the parents come first. The file itself is closed, and its
    // bytes written out, when it goes out of scope.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A made-up machine: bin/, share/korivel/data with one song and a verse
// file, home/.
struct Machine {
    // The whole tree is deleted with this member. It also makes Machine non-copyable, which is why
    // helpers take it by reference.
    QTemporaryDir root;
    QString bin() const { return root.filePath(QStringLiteral("bin")); }
    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString share() const { return root.filePath(QStringLiteral("share/korivel/data")); }

    // With false, share() names a folder that does not exist, as on a machine with no installed
    // samples.
    Machine(bool installedSamples = true)
    {
        QDir().mkpath(bin());
        QDir().mkpath(home());
        if (installedSamples) {
            // interruptedCopyIsNotTakenForData compares against these exact bytes, so change both
            // together.
            make_file(QDir(share()).filePath(QStringLiteral("kutsal_kitap.json")), "[]");
            make_file(QDir(share()).filePath(QStringLiteral("ilahiler/A.xml")),
                      "<song><title>A</title><lyrics>a</lyrics></song>");
        }
    }

    // Turns a table entry into an environment value: "xdg/data" becomes <root>/xdg/data,
    // "rel:./config" becomes "./config", and "file:f1" becomes <root>/f1. The last form also
    // creates that file, although the method is const, so it has to run before the folders are
    // chosen.
    QString value(const QString& written) const
    {
        // Stands for an unset variable. Without this line the empty entry would turn into the root
        // folder itself, a usable absolute path.
        if (written.isEmpty())
            return {};
        if (written.startsWith(QLatin1String("rel:")))
            return written.mid(4);
        if (written.startsWith(QLatin1String("file:"))) {
            const QString path = root.filePath(written.mid(5));
            make_file(path);
            return path;
        }
        return root.filePath(written);
    }
};

// The comparisons are made on text, so the expected path is brought to the normal form without
// doubled slashes or "." parts.
QString under(const Machine& machine, const QString& relative)
{
    return QDir::cleanPath(machine.root.filePath(relative));
}

} // namespace

// The first four columns are input, the rest the expected answer with paths relative to the
// machine's root. The values of a row must follow the order of the columns.
void TestAppFolders::layoutAndFolders_data()
{
    QTest::addColumn<bool>("dataBeside");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("stateHome");
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("stateDir");

    QTest::newRow("data beside a writable executable: portable")
        << true << "" << "" << "" << true << "bin/data" << "bin/settings.json" << "bin";
    QTest::newRow("portable even with XDG set")
        << true << "xdg/data" << "xdg/config" << "xdg/state" << true << "bin/data"
        << "bin/settings.json" << "bin";
    QTest::newRow("no data beside: the defaults under home")
        << false << "" << "" << "" << false << "home/.local/share/korivel/data"
        << "home/.config/korivel/settings.json" << "home/.local/state/korivel";
    // A folder that does not exist yet still counts as usable. "xdg/state" is expected to give
    // <root>/xdg/state/korivel.
    QTest::newRow("absolute XDG folders, not yet made")
        << false << "xdg/data" << "xdg/config" << "xdg/state" << false << "xdg/data/korivel/data"
        << "xdg/config/korivel/settings.json" << "xdg/state/korivel";
    // A relative value would change its meaning with the working directory, so all three fall back
    // to the defaults under home.
    QTest::newRow("relative values are passed over")
        << false << "rel:data" << "rel:./config" << "rel:state" << false
        << "home/.local/share/korivel/data" << "home/.config/korivel/settings.json"
        << "home/.local/state/korivel";
    // The paths are absolute and exist, but no folder can be made below a plain file.
    QTest::newRow("values naming a file are passed over")
        << false << "file:f1" << "file:f2" << "file:f3" << false
        << "home/.local/share/korivel/data" << "home/.config/korivel/settings.json"
        << "home/.local/state/korivel";
    // Each variable is judged by itself: a set config folder does not move data or state.
    QTest::newRow("one variable set, the others default")
        << false << "" << "cfg" << "" << false << "home/.local/share/korivel/data"
        << "cfg/korivel/settings.json" << "home/.local/state/korivel";
}

void TestAppFolders::layoutAndFolders()
{
    QFETCH(bool, dataBeside);
    QFETCH(QString, dataHome);
    QFETCH(QString, configHome);
    QFETCH(QString, stateHome);
    QFETCH(bool, portable);
    QFETCH(QString, dataDir);
    QFETCH(QString, settingsFile);
    QFETCH(QString, stateDir);

    // A new machine for each row, so that files made by a "file:" entry cannot reach the next one.
    Machine machine;
    // An empty data folder is enough to make the layout portable; its contents play no part here.
    if (dataBeside)
        QVERIFY(QDir().mkpath(QDir(machine.bin()).filePath(QStringLiteral("data"))));
    const FolderEnvironment environment{machine.home(), machine.value(dataHome),
                                        machine.value(configHome), machine.value(stateHome)};
    const AppFolders folders = choose_app_folders(machine.bin(), environment);

    QCOMPARE(folders.layout == AppLayout::Portable, portable);
    QCOMPARE(folders.paths.dataDir, under(machine, dataDir));
    QCOMPARE(folders.paths.settingsFile, under(machine, settingsFile));
    QCOMPARE(folders.paths.stateDir, under(machine, stateDir));
    QCOMPARE(folders.paths.baseDir, machine.bin());
    // The samples are found from the executable's folder, through its sibling share/. A portable
    // copy has its data already and names no sample folder.
    QCOMPARE(folders.sampleDataDir, portable ? QString() : under(machine, "share/korivel/data"));
    // Choosing makes nothing.
    QVERIFY(!QFileInfo::exists(machine.root.filePath(QStringLiteral("xdg"))));
    // The check above covers rows with XDG values; this one covers rows that fall back to the
    // defaults under home.
    QVERIFY(!QFileInfo::exists(QDir(machine.home()).filePath(QStringLiteral(".config"))));
}

void TestAppFolders::readOnlyPlacesAreUnderstood()
{
    // A read-only disk (for root too): a data folder beside an executable
    // there is a read-only install, and an XDG variable naming a folder
    // there is passed over for the default.
    ScratchTmpfs disk(1024 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    // These folders have to be made before the remount, after which nothing can be created on the
    // disk.
    const QString bin = QDir(disk.path()).filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(QDir(bin).filePath(QStringLiteral("data"))));
    QVERIFY(QDir().mkpath(QDir(disk.path()).filePath(QStringLiteral("xdg"))));
    QVERIFY(disk.remountReadOnly());

    // This machine lies on an ordinary writable disk and lends just its home; the executable's
    // folder is the one on the read-only disk.
    Machine machine;
    const QString xdg = QDir(disk.path()).filePath(QStringLiteral("xdg"));
    QVERIFY(!folder_takes_files(xdg));
    // A path that does not exist yet is judged by the place it would be made in: refused on the
    // read-only disk, accepted under home.
    QVERIFY(!folder_takes_files(QDir(xdg).filePath(QStringLiteral("new/deeper"))));
    QVERIFY(folder_takes_files(QDir(machine.home()).filePath(QStringLiteral("new/deeper"))));

    const AppFolders folders = choose_app_folders(bin, {machine.home(), xdg, xdg, xdg});
    QCOMPARE(folders.layout, AppLayout::Installed);
    QCOMPARE(folders.paths.dataDir, under(machine, "home/.local/share/korivel/data"));
    QCOMPARE(folders.paths.settingsFile, under(machine, "home/.config/korivel/settings.json"));
    // No share folder beside that executable: its own data is the sample.
    QCOMPARE(folders.sampleDataDir, QDir(bin).filePath(QStringLiteral("data")));
}

void TestAppFolders::firstStartCopiesTheSampleDataOnce()
{
    Machine machine;
    // The empty braces are null strings, that is, unset XDG variables.
    AppFolders folders = choose_app_folders(machine.bin(), {machine.home(), {}, {}, {}});
    const FolderPreparation first = prepare_app_folders(folders);
    QVERIFY(first.sampleDataCopied);
    QVERIFY(!first.dataFolderReadOnly);
    const QDir data(folders.paths.dataDir);
    QVERIFY(QFileInfo(data.filePath(QStringLiteral("kutsal_kitap.json"))).isFile());
    QVERIFY(QFileInfo(data.filePath(QStringLiteral("ilahiler/A.xml"))).isFile());
    QVERIFY(QFileInfo(QFileInfo(folders.paths.settingsFile).path()).isDir());
    QVERIFY(QFileInfo(folders.paths.stateDir).isDir());
    struct stat st{};
    // The state folder must be open to its owner alone. st_mode also carries the file type, so a
    // folder with these rights reads 040700, and the mask leaves 0700.
    QCOMPARE(::stat(QFile::encodeName(folders.paths.stateDir).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // Nothing but the data folder beside it: the hidden copy was renamed.
    QCOMPARE(QDir(QFileInfo(folders.paths.dataDir).path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("data")});

    // The church's own changes stay: a second start copies nothing.
    QVERIFY(QFile::remove(data.filePath(QStringLiteral("ilahiler/A.xml"))));
    // With A.xml removed and Own.xml added, both mistakes would show: a copy that fills in missing
    // files brings A.xml back, and one that replaces the folder loses Own.xml.
    make_file(data.filePath(QStringLiteral("ilahiler/Own.xml")));
    AppFolders again = choose_app_folders(machine.bin(), {machine.home(), {}, {}, {}});
    const FolderPreparation second = prepare_app_folders(again);
    QVERIFY(!second.sampleDataCopied);
    QCOMPARE(QDir(data.filePath(QStringLiteral("ilahiler"))).entryList(QDir::Files),
             QStringList{QStringLiteral("Own.xml")});
}

void TestAppFolders::interruptedCopyIsNotTakenForData()
{
    // What an interrupted first start leaves is a hidden folder; the next
    // start makes the data folder whole all the same.
    Machine machine;
    const QString parent = QDir(machine.home()).filePath(QStringLiteral(".local/share/korivel"));
    // The leftover lies beside the future data folder and holds a cut-off "[", where the installed
    // sample holds "[]".
    make_file(QDir(parent).filePath(QStringLiteral(".data-abcdef/kutsal_kitap.json")), "[");
    AppFolders folders = choose_app_folders(machine.bin(), {machine.home(), {}, {}, {}});
    QVERIFY(prepare_app_folders(folders).sampleDataCopied);
    QFile verses(QDir(folders.paths.dataDir).filePath(QStringLiteral("kutsal_kitap.json")));
    QVERIFY(verses.open(QIODevice::ReadOnly));
    // The full "[]" proves that the data came from the installed samples and not from the
    // leftover.
    QCOMPARE(verses.readAll(), QByteArray("[]"));
}

void TestAppFolders::readOnlyHomeReadsTheSamplesAndKeepsNoState()
{
    ScratchTmpfs disk(1024 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    // The disk is still empty here, so this home exists but nothing can be made in it.
    QVERIFY(disk.remountReadOnly());
    Machine machine;
    AppFolders folders = choose_app_folders(machine.bin(), {disk.path(), {}, {}, {}});
    const FolderPreparation done = prepare_app_folders(folders);
    QVERIFY(done.dataFolderReadOnly);
    QVERIFY(!done.sampleDataCopied);
    // With no place for a copy of its own, the program reads the installed samples where they
    // stand.
    QCOMPARE(folders.paths.dataDir, machine.share());
    // The lock of the state folder takes nothing, so the window says once
    // that it keeps no recovery file.
    const InstanceLock lock(InstanceLock::Folder{folders.paths.stateDir});
    QCOMPARE(lock.state(), InstanceLock::State::FolderNotUsable);
}

void TestAppFolders::twoUsersKeepTheirOwnFolders()
{
    // Both users share one executable and one set of samples; the home folder is the sole
    // difference.
    Machine machine;
    const QString otherHome = machine.root.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(otherHome));
    AppFolders first = choose_app_folders(machine.bin(), {machine.home(), {}, {}, {}});
    AppFolders second = choose_app_folders(machine.bin(), {otherHome, {}, {}, {}});
    prepare_app_folders(first);
    prepare_app_folders(second);
    QVERIFY(first.paths.dataDir != second.paths.dataDir);
    QVERIFY(first.paths.settingsFile != second.paths.settingsFile);
    QVERIFY(first.paths.stateDir != second.paths.stateDir);
    // The slash keeps a sibling whose name merely begins with "other" from passing.
    QVERIFY(second.paths.dataDir.startsWith(otherHome + QLatin1Char('/')));
    QVERIFY(QFileInfo(second.paths.dataDir).isDir());
}

void TestAppFolders::portableFolderIsLeftAlone()
{
    Machine machine(false);
    QVERIFY(QDir().mkpath(QDir(machine.bin()).filePath(QStringLiteral("data"))));
    AppFolders folders = choose_app_folders(machine.bin(), {machine.home(), {}, {}, {}});
    // Taken after choosing and before preparing, so a difference can come from preparing alone.
    const auto before = QDir(machine.bin()).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::NoDotAndDotDot);
    const FolderPreparation done = prepare_app_folders(folders);
    QVERIFY(!done.sampleDataCopied);
    QCOMPARE(QDir(machine.bin()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
    QVERIFY(QDir(machine.home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .isEmpty());
}

void TestAppFolders::lockFolderIsTheStateFolder()
{
    Machine machine;
    AppFolders folders = choose_app_folders(machine.bin(), {machine.home(), {}, {}, {}});
    // Makes the state folder in which the lock file is then expected.
    prepare_app_folders(folders);
    const InstanceLock lock(InstanceLock::Folder{folders.paths.stateDir});
    QCOMPARE(lock.state(), InstanceLock::State::Held);
    QCOMPARE(lock.recoveryFile(),
             QDir(folders.paths.stateDir).filePath(QStringLiteral("recovery.korivel")));
    QVERIFY(QFileInfo::exists(QDir(folders.paths.stateDir).filePath(QStringLiteral("korivel.lock"))));
}

// Runs under QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAppFolders)
#include "tst_app_folders.moc"
