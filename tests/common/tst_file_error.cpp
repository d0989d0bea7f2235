// errno sorted into the kinds that the file routines tell apart.
#include "common/file_error.h"

#include <QTest>

#include <cerrno>

// The table needs this, since addColumn and QFETCH handle the enum through Qt's meta-type system.
Q_DECLARE_METATYPE(FileErrorKind)

class TestFileError final : public QObject {
    Q_OBJECT

private slots:
    void sortsErrnoIntoKinds_data();
    void sortsErrnoIntoKinds();
};

void TestFileError::sortsErrnoIntoKinds_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<FileErrorKind>("kind");

    QTest::newRow("none") << 0 << FileErrorKind::None;
    QTest::newRow("ENOENT") << int(ENOENT) << FileErrorKind::Missing;
    // A path that runs through something other than a folder counts as missing too, just like a
    // name that is not there.
    QTest::newRow("ENOTDIR") << int(ENOTDIR) << FileErrorKind::Missing;
    QTest::newRow("EACCES") << int(EACCES) << FileErrorKind::NoPermission;
    QTest::newRow("EPERM") << int(EPERM) << FileErrorKind::NoPermission;
    QTest::newRow("EISDIR") << int(EISDIR) << FileErrorKind::NotAFile;
    QTest::newRow("EEXIST") << int(EEXIST) << FileErrorKind::Exists;
    QTest::newRow("ENOSPC") << int(ENOSPC) << FileErrorKind::DiskFull;
    QTest::newRow("EDQUOT") << int(EDQUOT) << FileErrorKind::DiskFull;
    QTest::newRow("EROFS") << int(EROFS) << FileErrorKind::ReadOnlyDisk;
    // This code and the next have no kind of their own and must fall to Other.
    QTest::newRow("EIO") << int(EIO) << FileErrorKind::Other;
    QTest::newRow("ENAMETOOLONG") << int(ENAMETOOLONG) << FileErrorKind::Other;
}

void TestFileError::sortsErrnoIntoKinds()
{
    QFETCH(int, code);
    QFETCH(FileErrorKind, kind);
    QCOMPARE(file_error_kind(code), kind);
    // Zero is no failure, so words are asked of real codes only. EIO sorts to Other and must still
    // give some text.
    if (code != 0)
        QVERIFY(!system_error_words(code).isEmpty());
}

QTEST_GUILESS_MAIN(TestFileError)
#include "tst_file_error.moc"
