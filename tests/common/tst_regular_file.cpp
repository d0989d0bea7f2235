// The bounded read of a regular file: what it gives for a file within,
// at and over its bound, and why it gives nothing for a folder, a named
// pipe (never waited on), a device and a missing name.
#include "common/file_descriptor.h"
#include "common/regular_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using Kind = FileReadFailure::Kind;
Q_DECLARE_METATYPE(Kind)

class TestRegularFile final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsOnlyRegularFilesWithinTheBound_data();
    void readsOnlyRegularFilesWithinTheBound();
    void opensARegularFileForBlockingReads();

private:
    // Filled once by initTestCase() and read by the tests after it, which must leave its entries
    // as they are. The folder goes when the test object is destroyed.
    QTemporaryDir m_folder;
};

void TestRegularFile::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QDir folder(m_folder.path());
    QFile file(folder.filePath(QStringLiteral("ten")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("0123456789") == 10);
    file.close();
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("ten")),
                        folder.filePath(QStringLiteral("link"))));
    // Nothing creates "gone", so this link dangles, and the same name serves the "missing" row.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")),
                        folder.filePath(QStringLiteral("broken"))));
    QVERIFY(folder.mkdir(QStringLiteral("folder")));
    // Mode 0600 lets the test's own user open the pipe, so a refusal comes from its kind and not
    // from its rights.
    QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(),
                     0600) == 0);
}

void TestRegularFile::readsOnlyRegularFilesWithinTheBound_data()
{
    QTest::addColumn<QString>("name"); // in the test folder, or an absolute path
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<Kind>("failure");
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray ten("0123456789");
    // A bound of -1 means no bound.
    QTest::newRow("unbounded") << "ten" << qint64(-1) << Kind::None << 0 << ten;
    QTest::newRow("within") << "ten" << qint64(11) << Kind::None << 0 << ten;
    QTest::newRow("at the bound") << "ten" << qint64(10) << Kind::None << 0 << ten;
    // Ten bytes against a bound of nine: the failure is the reader's own, so no system error goes
    // with it, and no partial bytes are given.
    QTest::newRow("over the bound") << "ten" << qint64(9) << Kind::TooLarge << 0 << QByteArray();
    // Links are followed, so the kind and size that count are those of the target.
    QTest::newRow("a link to it") << "link" << qint64(10) << Kind::None << 0 << ten;
    QTest::newRow("a broken link")
        << "broken" << qint64(10) << Kind::System << int(ENOENT) << QByteArray();
    QTest::newRow("missing") << "gone" << qint64(10) << Kind::System << int(ENOENT) << QByteArray();
    // This row and the next two have no bound, so only the kind of the entry can be the reason for
    // the refusal. Reading /dev/zero without that check would never reach an end.
    QTest::newRow("a folder") << "folder" << qint64(-1) << Kind::NotRegular << 0 << QByteArray();
    QTest::newRow("a named pipe") << "pipe" << qint64(-1) << Kind::NotRegular << 0 << QByteArray();
    QTest::newRow("a device") << "/dev/zero" << qint64(-1) << Kind::NotRegular << 0 << QByteArray();
}

void TestRegularFile::readsOnlyRegularFilesWithinTheBound()
{
    QFETCH(QString, name);
    QFETCH(qint64, maxBytes);
    QFETCH(Kind, failure);
    QFETCH(int, systemError);
    QFETCH(QByteArray, bytes);

    FileReadFailure why;
    // QDir::filePath() returns an absolute name unchanged, which is how "/dev/zero" gets past the
    // test folder.
    const auto read = read_regular_file(QDir(m_folder.path()).filePath(name), maxBytes, why);
    QCOMPARE(why.kind, failure);
    QCOMPARE(why.systemError, systemError);
    QCOMPARE(read.has_value(), failure == Kind::None);
    if (read)
        QCOMPARE(*read, bytes);
}

void TestRegularFile::opensARegularFileForBlockingReads()
{
    const QByteArray folder = QFile::encodeName(m_folder.path());
    // An O_PATH descriptor can't be read from; it serves only as the starting point for the names
    // below.
    const FileDescriptor dir(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(dir.get() >= 0);
    FileReadFailure why;
    qint64 size = 0;
    const FileDescriptor file(open_regular_file_at(dir.get(), "ten", why, &size));
    QVERIFY(file.get() >= 0);
    QCOMPARE(why.kind, Kind::None);
    QCOMPARE(size, qint64(10));
    // The descriptor handed back must not carry O_NONBLOCK, so that reads from it are ordinary
    // blocking ones.
    QCOMPARE(::fcntl(file.get(), F_GETFL) & O_NONBLOCK, 0);
    // The pipe has no writer, so a plain blocking open for reading would hang the test here. The
    // reason left from the good open, None, must be overwritten.
    QCOMPARE(open_regular_file_at(dir.get(), "pipe", why), -1);
    QCOMPARE(why.kind, Kind::NotRegular);
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regular_file.moc"
