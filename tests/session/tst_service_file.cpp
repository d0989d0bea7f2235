/*
 * Checks the service file from both ends: parse_service and service_to_json on bytes in memory,
 * read_service_file and write_service_file on real paths. Small builders make the content, either
 * entry lists to save or hand-written JSON for what a save would not produce. Errors are compared
 * by problem and, in the tests that need it, by number, entry and member. Some save tests first
 * write a good file, then make the next save fail and compare the old bytes. The tests share no
 * state, and those on a scratch disk are skipped where it cannot be set up.
 */
#include "session/service_file.h"
#include "support/scratch_tmpfs.h"
#include "support/test_files.h"
#include "support/workspace_values.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Service files: what save writes, what open takes back, and every kind of
// file open must refuse with the problem named.

using Entries = std::vector<WorkspaceEntry>;
using Problem = ServiceError::Problem;
// These let QTest keep whole entry lists and problems in its data columns.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(ServiceError::Problem)

namespace {

constexpr uid_t kNobody = 65534;

// Every third entry from 0 on is a verse and the rest are songs: 0 verse, 1 and 2 songs, 3 verse.
// Song texts carry a leading blank and trailing line breaks, so any trimming on the way would
// show.
Entries manyEntries(int count)
{
    Entries entries;
    for (int i = 0; i < count; ++i) {
        const QString title = QStringLiteral("Ilahi %1").arg(i);
        entries.push_back(i % 3 == 0 ? verseEntry(title, QStringLiteral("Rab çobanımdır %1").arg(i))
                                     : songEntry(title, QStringLiteral("[V1]\n Söz %1\n\n").arg(i)));
    }
    return entries;
}

// Both arguments go in as raw JSON, unquoted and unchecked. That lets a row pass a version with
// quotes around it, an object where an array belongs, or entries that are cut off.
QByteArray serviceWith(const QByteArray& entries, const QByteArray& version = "1")
{
    return R"({"format": "korivel-service", "version": )" + version + R"(, "entries": )" + entries +
           "}";
}

} // namespace

class TestServiceFile final : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenShape();
    void badBytes_data();
    void badBytes();
    void badFiles_data();
    void badFiles();
    void unreadableFile();
    void tooManyEntries();
    void unsaveableText();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void saveIntoAMissingFolder();
    void whatIsWrittenCanBeRead_data();
    void whatIsWrittenCanBeRead();
    void leadingByteOrderMarkIsKept();
    void comingSunday_data();
    void comingSunday();
};

// Values that a writer might change on the way: escapes, CR LF, outer blanks, empty strings,
// characters that need surrogate pairs. What comes back must equal what went in, so nothing may be
// trimmed or normalised.
void TestServiceFile::roundTrip_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::newRow("empty service") << Entries{};
    QTest::newRow("Turkish") << Entries{
        songEntry(QStringLiteral("Işık Geldi"), QStringLiteral("İsa beni sever\nÇok şükür, ğüöç")),
        verseEntry(QStringLiteral("Yuhanna 3:16"), QStringLiteral("Çünkü Tanrı dünyayı öyle sevdi ki"))};
    QTest::newRow("emoji beyond U+FFFF") << Entries{songEntry(
        QStringLiteral("\U0001F600 Sevinç"), QStringLiteral("\U0001F64F\U0001F3B5\n\U0001F4D6"))};
    QTest::newRow("empty title and text") << Entries{songEntry({}, {}), verseEntry({}, {})};
    QTest::newRow("quotes, backslashes, tabs, CR LF")
        << Entries{songEntry(QStringLiteral("\"A\" \\ B"), QStringLiteral("a\r\n\tb \"c\" \\n </x>"))};
    QTest::newRow("untrimmed text")
        << Entries{songEntry(QStringLiteral(" t "), QStringLiteral("\n\n x \n"))};
    QTest::newRow("1,000 entries") << manyEntries(1000);
}

// Makes the trip twice, in memory and then through a file, so a failure shows whether the JSON or
// the file handling is at fault.
void TestServiceFile::roundTrip()
{
    QFETCH(Entries, entries);
    const ServiceRead parsed = parse_service(service_to_json(entries));
    QVERIFY(!parsed.error.failed());
    QVERIFY(parsed.entries == entries);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2026-12-20.korivel"));
    QVERIFY(!write_service_file(path, entries).failed());
    const ServiceRead read = read_service_file(path);
    QCOMPARE(int(read.error.problem), int(Problem::None));
    QVERIFY(read.entries == entries);
    // Nothing but the file is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("2026-12-20.korivel")});
}

void TestServiceFile::writtenShape()
{
    // Read by another JSON reader: the format as documented, UTF-8 as is.
    const QByteArray bytes = service_to_json({songEntry(QStringLiteral("Övgü"), QStringLiteral("a\nb")),
                                              verseEntry(QStringLiteral("Mezmur 23:1"), {})});
    QVERIFY(bytes.contains("Övgü"));
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(bytes, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value("format").toString(), QStringLiteral("korivel-service"));
    QCOMPARE(root.value("version").toInt(), 1);
    const QJsonArray entries = root.value("entries").toArray();
    QCOMPARE(entries.size(), 2);
    // Comparing whole objects also fails on an extra member, which looking up each name would
    // miss.
    QCOMPARE(entries[0].toObject(),
             (QJsonObject{{"kind", "song"}, {"title", QStringLiteral("Övgü")}, {"text", "a\nb"}}));
    QCOMPARE(entries[1].toObject(),
             (QJsonObject{{"kind", "verse"}, {"title", "Mezmur 23:1"}, {"text", ""}}));
}

// entry counts from one, with 0 for problems of the file as a whole; member is empty unless a
// single member is to blame. A number of 0 is not compared in badBytes, so such a row says nothing
// about the offset or code.
void TestServiceFile::badBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("member");

    const QByteArray good = R"({"kind": "song", "title": "A", "text": "a"})";
    QTest::newRow("empty file") << QByteArray() << Problem::NotJson << 0ll << 0 << "";
    QTest::newRow("not JSON") << QByteArray("hello") << Problem::NotJson << 0ll << 0 << "";
    // The first 40 bytes end just after the colon that follows "version", so the cut falls before
    // any entry.
    QTest::newRow("cut short") << serviceWith("[" + good).left(40) << Problem::NotJson << 0ll << 0
                               << "";
    QTest::newRow("an array") << QByteArray("[1, 2]") << Problem::NotAService << 0ll << 0 << "";
    QTest::newRow("other object") << QByteArray(R"({"show_tutorial": false})")
                                  << Problem::NotAService << 0ll << 0 << "";
    QTest::newRow("other format name")
        << QByteArray(R"({"format": "openlp", "version": 1, "entries": []})")
        << Problem::NotAService << 0ll << 0 << "";
    QTest::newRow("version as a string")
        << serviceWith("[]", "\"1\"") << Problem::NotAService << 0ll << 0 << "";
    QTest::newRow("version 0") << serviceWith("[]", "0") << Problem::NotAService << 0ll << 0 << "";
    QTest::newRow("newer version")
        << serviceWith("[" + good + "]", "3") << Problem::NewerVersion << 3ll << 0 << "";
    QTest::newRow("entries not an array")
        << serviceWith("{}") << Problem::NotAService << 0ll << 0 << "";
    QTest::newRow("entry not an object")
        << serviceWith("[" + good + ", 7]") << Problem::BadEntry << 0ll << 2 << "";
    QTest::newRow("title missing") << serviceWith(R"([{"kind": "song", "text": "a"}])")
                                   << Problem::BadEntry << 0ll << 1 << "title";
    QTest::newRow("text a number")
        << serviceWith("[" + good + R"(, {"kind": "verse", "title": "A", "text": 5}])")
        << Problem::BadEntry << 0ll << 2 << "text";
    QTest::newRow("unknown kind") << serviceWith(
                                         R"([{"kind": "video", "title": "A", "text": "a"}])")
                                  << Problem::BadEntry << 0ll << 1 << "kind";
    QTest::newRow("kind null") << serviceWith(R"([{"kind": null, "title": "A", "text": "a"}])")
                               << Problem::BadEntry << 0ll << 1 << "kind";
    // The escape is legal JSON, so this is caught after parsing and has an entry and a member to
    // name; the number is the character's code, 7.
    QTest::newRow("control character in the text")
        << serviceWith("[" + good + R"(, {"kind": "song", "title": "A", "text": "a\u0007b"}])")
        << Problem::BadCharacter << 7ll << 2 << "text";
    QTest::newRow("NUL in the title")
        << serviceWith(R"([{"kind": "song", "title": "A\u0000", "text": ""}])")
        << Problem::BadCharacter << 0ll << 1 << "title";
    QTest::newRow("U+FFFF in the text")
        << serviceWith(R"([{"kind": "song", "title": "A", "text": "\uffff"}])")
        << Problem::BadCharacter << 0xffffll << 1 << "text";
    // Half a surrogate pair is no character. The row expects it to be refused as JSON, so no entry
    // is named.
    QTest::newRow("lone surrogate escape")
        << serviceWith(R"([{"kind": "song", "title": "\ud800", "text": ""}])") << Problem::NotJson
        << 0ll << 0 << "";
    // The zero byte goes in at offset 5, inside the word format, and the number reports that
    // offset.
    QTest::newRow("raw zero byte")
        << serviceWith("[]").insert(5, '\0') << Problem::NotJson << 5ll << 0 << "";
    // The literal has 10 UTF-16 units, so 20 bytes are taken; the mark is added in front.
    QTest::newRow("UTF-16 LE with mark")
        << (QByteArray("\xFF\xFE") +
            QByteArray::fromRawData(reinterpret_cast<const char*>(u"{\"format\"}"), 20))
        << Problem::Utf16 << 0ll << 0 << "";
    // Without a mark, the zero byte in front of each ASCII character is what gives the encoding
    // away. The length of 4 keeps the embedded zeros.
    QTest::newRow("UTF-16 BE without mark")
        << QByteArray("\0{\0\"", 4) << Problem::Utf16 << 0ll << 0 << "";
    const QByteArray latin1 =
        serviceWith("[{\"kind\": \"song\", \"title\": \"\xD6vg\xFC\", \"text\": \"\"}]");
    // The byte D6 opens a two-byte UTF-8 sequence, and the v after it cannot continue one. The
    // offset is looked up and not written out, so the row survives a change to serviceWith.
    QTest::newRow("Latin-1 text") << latin1 << Problem::NotUtf8 << qint64(latin1.indexOf('\xD6'))
                                  << 0 << "";
    // A reader that called itself for each bracket could run out of stack here. The row expects an
    // ordinary error.
    QTest::newRow("nested a million deep")
        << QByteArray(1000000, '[') << Problem::NotAService << 0ll << 0 << "";
}

void TestServiceFile::badBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    QFETCH(qint64, number);
    QFETCH(int, entry);
    QFETCH(QString, member);

    const ServiceRead read = parse_service(bytes);
    QCOMPARE(int(read.error.problem), int(problem));
    if (number != 0)
        QCOMPARE(read.error.number, number);
    QCOMPARE(read.error.entry, entry);
    QCOMPARE(read.error.member, member);
    // A refusal gives no partial result, even when earlier entries were good.
    QVERIFY(read.entries.empty());
}

void TestServiceFile::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Problem>("problem");
    QTest::newRow("missing") << "missing" << Problem::NotFound;
    QTest::newRow("folder") << "folder" << Problem::NotAFile;
    QTest::newRow("named pipe, no writer") << "fifo" << Problem::NotAFile;
    QTest::newRow("device") << "device" << Problem::NotAFile;
    QTest::newRow("100 MB") << "huge" << Problem::TooLarge;
    QTest::newRow("just over the limit") << "over" << Problem::TooLarge;
    QTest::newRow("link to a good file") << "link" << Problem::None;
}

void TestServiceFile::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(Problem, problem);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("service.korivel"));
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("service.korivel")));
    } else if (kind == QLatin1String("fifo")) {
        // Opening this for reading would block by default, as no writer ever comes.
        QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    } else if (kind == QLatin1String("device")) {
        // This device never reaches an end, so reading it before checking the file type would not
        // stop.
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("huge") || kind == QLatin1String("over")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(serviceWith("[]")) > 0);
        // Sparse: the size is what counts, before a byte is read.
        QVERIFY(file.resize(kind == QLatin1String("huge") ? 100 * 1024 * 1024
                                                          : kMaxServiceFileBytes + 4));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(write_service_file(dir.filePath(QStringLiteral("real.korivel")), {songEntry("A", "a")})
                    .failed() == false);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.korivel")), path));
    }

    const ServiceRead read = read_service_file(path);
    QCOMPARE(int(read.error.problem), int(problem));
    // The number carries the limit and not the file's size, so both sizes expect the same value.
    if (problem == Problem::TooLarge)
        QCOMPARE(read.error.number, kMaxServiceFileBytes);
    QCOMPARE(read.entries.empty(), problem != Problem::None);
}

void TestServiceFile::unreadableFile()
{
    // Root reads every file, so the reader runs as nobody in a child.
    QTemporaryDir dir;
    // QTemporaryDir makes a folder that only its owner may enter. The child's user has to get
    // through it, or the refusal would come from the folder and not from the file.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString path = dir.filePath(QStringLiteral("service.korivel"));
    QVERIFY(!write_service_file(path, {songEntry("A", "a")}).failed());
    // Leaves write permission only, so even the owner cannot read. That covers a run without root,
    // where the child keeps its user.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child must not return into the test, where its copy of dir would remove the folder, so
    // it leaves by _exit, which also skips the exit handlers. The problem travels as the exit
    // status, which has room for 0 to 255.
    if (child == 0) {
        // Groups go first and the user last: once root is given up, the process may no longer
        // change its groups. Exit code 100 marks a failed switch.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(100);
        ::_exit(int(read_service_file(path).error.problem));
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), int(Problem::NoPermission));
}

void TestServiceFile::tooManyEntries()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.korivel"));
    // service_to_json applies no entry bound, and writeAll goes around the checks of
    // write_service_file, so a file with too many entries can be made at all. The entries are
    // short enough for the count, not the size, to be the reason.
    QVERIFY(writeAll(path, service_to_json(manyEntries(50000))));
    const ServiceRead read = read_service_file(path);
    QCOMPARE(int(read.error.problem), int(Problem::TooManyEntries));
    // The number is the full count in the file, not the bound at which counting could have
    // stopped.
    QCOMPARE(read.error.number, 50000);

    // The limit itself still opens.
    QVERIFY(writeAll(path, service_to_json(manyEntries(kMaxServiceEntries))));
    QCOMPARE(read_service_file(path).entries.size(), std::size_t(kMaxServiceEntries));
}

void TestServiceFile::unsaveableText()
{
    // A verse file may carry a control character into the workspace; such
    // a service is refused before anything is written, so no file is made
    // that could not be opened again.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.korivel"));
    const ServiceError error =
        write_service_file(path, {songEntry("A", "a"), verseEntry("B", QStringLiteral("x\x01y"))});
    QCOMPARE(int(error.problem), int(Problem::BadCharacter));
    QCOMPARE(error.entry, 2);
    QCOMPARE(error.member, QStringLiteral("text"));
    QCOMPARE(error.number, 1);
    QVERIFY(!QFile::exists(path));
}

void TestServiceFile::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<Problem>("problem");
    QTest::newRow("full disk") << "full" << Problem::DiskFull;
    // Making a file with no inode left fails with ENOSPC, the same code as for a full disk, hence
    // the same problem.
    QTest::newRow("no inode left") << "inodes" << Problem::DiskFull;
    QTest::newRow("read-only disk") << "readonly" << Problem::ReadOnlyDisk;
}

void TestServiceFile::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, fault);
    QFETCH(Problem, problem);

    ScratchTmpfs disk(4 * 1024 * 1024, 64);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString path = QDir(disk.workFolder()).filePath(QStringLiteral("service.korivel"));
    const Entries old{songEntry("Old", "old text")};
    QVERIFY(!write_service_file(path, old).failed());
    const QByteArray oldBytes = readAll(path);

    // The fault comes only after the first save, so there is an old file to lose.
    if (fault == QLatin1String("full"))
        QVERIFY(disk.fillLeaving(0));
    else if (fault == QLatin1String("inodes"))
        QVERIFY(disk.useUpInodes());
    else
        QVERIFY(disk.remountReadOnly());

    const ServiceError error = write_service_file(path, manyEntries(1000));
    QCOMPARE(int(error.problem), int(problem));
    QCOMPARE(readAll(path), oldBytes);
    QCOMPARE(disk.strayEntries({QStringLiteral("service.korivel")}), QStringList());
}

void TestServiceFile::whatIsWrittenCanBeRead_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<Problem>("problem");
    // Each own text within the own-text limit, together past the file bound.
    Entries longTexts;
    // 90 times 190,000 gives 17,100,000 characters of one byte each, against 16 * 1024 * 1024 =
    // 16,777,216 bytes for a bound of 16 MB.
    for (int i = 0; i < 90; ++i)
        longTexts.push_back(
            textEntry(QStringLiteral("Metin %1").arg(i), QString(190000, QLatin1Char('a' + i % 26))));
    QTest::newRow("90 texts of 190,000 characters") << longTexts << Problem::WorkspaceTooLarge;
    QTest::newRow("one entry past the entry bound")
        << manyEntries(kMaxServiceEntries + 1) << Problem::WorkspaceTooManyEntries;
    QTest::newRow("the entry bound itself") << manyEntries(kMaxServiceEntries) << Problem::None;
}

// Keeps the promise that a saved file opens again: past a bound the save is refused, and at the
// bound the service is written and read back whole.
void TestServiceFile::whatIsWrittenCanBeRead()
{
    QFETCH(Entries, entries);
    QFETCH(Problem, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("service.korivel"));
    const Entries old{songEntry("Old", "old text")};
    QVERIFY(!write_service_file(path, old).failed());
    const QByteArray oldBytes = readAll(path);

    const ServiceError error = write_service_file(path, entries);
    QCOMPARE(int(error.problem), int(problem));
    if (problem != Problem::None) {
        // Refused before anything is written: the old file is whole.
        QCOMPARE(readAll(path), oldBytes);
        return;
    }
    const ServiceRead read = read_service_file(path);
    QCOMPARE(int(read.error.problem), int(Problem::None));
    QVERIFY(read.entries == entries);
}

void TestServiceFile::leadingByteOrderMarkIsKept()
{
    // A text may begin with U+FEFF; it is a character of the text, and a
    // save and an open give it back unchanged, every time.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("service.korivel"));
    const Entries entries{textEntry(QStringLiteral("\uFEFFBaşlık"), QStringLiteral("\uFEFFmetin")),
                          songEntry(QStringLiteral("\uFEFF"), QStringLiteral("\uFEFF\uFEFFx"))};
    QVERIFY(!write_service_file(path, entries).failed());
    const ServiceRead first = read_service_file(path);
    QVERIFY(first.entries == entries);
    // The second round starts from what was read, so a mark lost or added at each save would show.
    QVERIFY(!write_service_file(path, first.entries).failed());
    QVERIFY(read_service_file(path).entries == entries);
}

// The missing folder is not created on the way. A path that is itself a folder is refused as
// NotAFile.
void TestServiceFile::saveIntoAMissingFolder()
{
    QTemporaryDir dir;
    const ServiceError error =
        write_service_file(dir.filePath(QStringLiteral("gone/service.korivel")), {songEntry("A", "")});
    QCOMPARE(int(error.problem), int(Problem::NotFound));
    const ServiceError onFolder = write_service_file(dir.path(), {songEntry("A", "")});
    QCOMPARE(int(onFolder.problem), int(Problem::NotAFile));
}

// 14 December 2026 is a Monday, six days before the 20th. The 20th is itself a Sunday and gives
// its own date, not the one a week later. From Monday 28 December the count runs into the next
// year.
void TestServiceFile::comingSunday_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("name");
    QTest::newRow("Monday") << QDate(2026, 12, 14) << "2026-12-20.korivel";
    QTest::newRow("Saturday") << QDate(2026, 12, 19) << "2026-12-20.korivel";
    QTest::newRow("Sunday itself") << QDate(2026, 12, 20) << "2026-12-20.korivel";
    QTest::newRow("across the year") << QDate(2026, 12, 28) << "2027-01-03.korivel";
    QTest::newRow("leap day") << QDate(2028, 2, 24) << "2028-02-27.korivel";
}

void TestServiceFile::comingSunday()
{
    QFETCH(QDate, today);
    QFETCH(QString, name);
    QCOMPARE(default_service_file_name(today), name);
}

QTEST_GUILESS_MAIN(TestServiceFile)
#include "tst_service_file.moc"
