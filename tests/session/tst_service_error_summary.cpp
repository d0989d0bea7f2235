// The first line of a service-file error box, in the operator's words, for
// errors made by the real reader from real bytes where there are bytes
// that make them, and by hand for the disk's own failures.
#include "app/lang_data.h"
#include "session/service_error_summary.h"

#include <QTest>

namespace {

QByteArray service(const QByteArray& entries, int version = 1)
{
    return R"({"format": "korivel-service", "version": )" + QByteArray::number(version) +
           ",\n\"entries\": " + entries + "}";
}

// Sets only the kind; the other members keep their defaults. That is enough for messages that name
// no position.
ServiceError problem(ServiceError::Problem kind)
{
    ServiceError error;
    error.problem = kind;
    return error;
}

} // namespace

// Lets QTest hold these types in data columns, which store their values by metatype.
Q_DECLARE_METATYPE(ServiceError)
Q_DECLARE_METATYPE(ServiceAction)

class TestServiceErrorSummary final : public QObject {
    Q_OBJECT

private slots:
    void readErrors_data();
    void readErrors();
    void otherErrors_data();
    void otherErrors();
    void bothLanguages();
};

// Rows pair raw bytes with the English line for them. Content that is no service gets the same
// sentence whatever the cause (plain text, a picture, UTF-16, other JSON). A file that starts as a
// service and then breaks gets a place instead: a line where the JSON breaks, an entry where the
// JSON is sound but the entry is not.
void TestServiceErrorSummary::readErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("english");

    const QString notOurs = QStringLiteral("This is not a Korivel service file.");
    QTest::newRow("a text file") << QByteArray("Pazar servisi\nilahiler") << notOurs;
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\xff\xd8", 10) << notOurs;
    // The length is given because the first zero byte would otherwise end the string: two mark
    // bytes and two units of two bytes make 6.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE{\0}\0", 6) << notOurs;
    QTest::newRow("JSON of another shape") << QByteArray("[1, 2]") << notOurs;
    QTest::newRow("another format name")
        << QByteArray(R"({"format": "other", "version": 1, "entries": []})") << notOurs;
    QTest::newRow("cut short on line 3")
        << QByteArray("{\"format\": \"korivel-service\", \"version\": 1, \"entries\": [\n"
                      "{\"kind\": \"song\", \"title\": \"A\", \"text\": \"a\"},\n"
                      "{\"kind\": \"song\", \"tit")
        << QStringLiteral("The file is damaged at line 3.");
    QTest::newRow("a zero byte on line 2")
        << QByteArray("{\"format\": \"korivel-service\",\n\"ver\0", 35)
        << QStringLiteral("The file is damaged at line 2.");
    // The first entry is complete and the second lacks "text", so counting from one gives 2.
    QTest::newRow("entry missing a member")
        << service(
               R"([{"kind": "song", "title": "A", "text": ""}, {"kind": "song", "title": "B"}])")
        << QStringLiteral("The file is damaged at entry 2.");
    // The escape is legal JSON, so the parse succeeds and the error comes from the check of the
    // characters; the message therefore names an entry and not a line.
    QTest::newRow("control character in an entry")
        << service(R"([{"kind": "song", "title": "A", "text": "x\u001by"}])")
        << QStringLiteral("The file is damaged at entry 1.");
    QTest::newRow("newer version")
        << service("[]", 3)
        << QStringLiteral("This service was saved by a newer version of Korivel; update Korivel "
                          "to open it.");
}

void TestServiceErrorSummary::readErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, english);

    const ServiceRead read = parse_service(bytes);
    // A row whose bytes parsed would test no error at all, so that fails first.
    QVERIFY(read.error.failed());
    const TextMap texts = make_lang_data().value(QStringLiteral("en"));
    QCOMPARE(service_error_summary(read.error, ServiceAction::Open, texts), english);
}

// Failures of the disk and of the workspace, built by hand. The action matters: NotFound means a
// lost file when opening but a missing folder when saving, and NoPermission and Failed change
// their words with it too.
void TestServiceErrorSummary::otherErrors_data()
{
    using Problem = ServiceError::Problem;
    QTest::addColumn<ServiceError>("error");
    QTest::addColumn<ServiceAction>("action");
    QTest::addColumn<QString>("english");

    // The character's code is set, yet the expected sentence names only entry 4. On opening, the
    // same problem is worded as damage at an entry.
    ServiceError badCharacter = problem(Problem::BadCharacter);
    badCharacter.entry = 4;
    badCharacter.number = 0x1B;
    QTest::newRow("open: not found")
        << problem(Problem::NotFound) << ServiceAction::Open
        << "Korivel cannot find this file; it may have been moved or deleted.";
    QTest::newRow("save: no folder")
        << problem(Problem::NotFound) << ServiceAction::Save
        << "The folder to save into does not exist; choose another place.";
    QTest::newRow("open: no permission") << problem(Problem::NoPermission) << ServiceAction::Open
                                         << "Korivel is not allowed to read this file.";
    QTest::newRow("save: no permission")
        << problem(Problem::NoPermission) << ServiceAction::Save
        << "Korivel is not allowed to save here; choose another place.";
    QTest::newRow("open: a folder") << problem(Problem::NotAFile) << ServiceAction::Open
                                    << "This is not a Korivel service file.";
    QTest::newRow("too large") << problem(Problem::TooLarge) << ServiceAction::Open
                               << "This file is too large to be a Korivel service file.";
    QTest::newRow("too many entries") << problem(Problem::TooManyEntries) << ServiceAction::Open
                                      << "This service holds more entries than Korivel can open.";
    QTest::newRow("save: the workspace too large")
        << problem(Problem::WorkspaceTooLarge) << ServiceAction::Save
        << "The workspace is too large to save.";
    QTest::newRow("save: the workspace of too many entries")
        << problem(Problem::WorkspaceTooManyEntries) << ServiceAction::Save
        << "The workspace is too large to save.";
    QTest::newRow("save: a character no slide shows")
        << badCharacter << ServiceAction::Save
        << "Entry 4 holds a character no slide can show; correct or remove that entry.";
    QTest::newRow("disk full") << problem(Problem::DiskFull) << ServiceAction::Save
                               << "Make some room on the disk and try again.";
    QTest::newRow("read-only disk") << problem(Problem::ReadOnlyDisk) << ServiceAction::Save
                                    << "Choose a place on another disk.";
    QTest::newRow("open: other failure")
        << problem(Problem::Failed) << ServiceAction::Open << "The file could not be read.";
    QTest::newRow("save: other failure")
        << problem(Problem::Failed) << ServiceAction::Save << "The file could not be written.";
    QTest::newRow("no error") << ServiceError{} << ServiceAction::Open << "";
}

void TestServiceErrorSummary::otherErrors()
{
    QFETCH(ServiceError, error);
    QFETCH(ServiceAction, action);
    QFETCH(QString, english);
    const TextMap texts = make_lang_data().value(QStringLiteral("en"));
    QCOMPARE(service_error_summary(error, action, texts), english);
}

// Goes through the same calls with the Turkish table, so a text missing or swapped in that
// language shows.
void TestServiceErrorSummary::bothLanguages()
{
    const ServiceRead read = parse_service("Pazar servisi");
    const LangData table = make_lang_data();
    QCOMPARE(service_error_summary(read.error, ServiceAction::Open, table.value("tr")),
             QStringLiteral("Bu bir Korivel servis dosyası değil."));
    const ServiceRead cut = parse_service("{\"format\": \"korivel-service\",\n\n\"x");
    QCOMPARE(service_error_summary(cut.error, ServiceAction::Open, table.value("tr")),
             QStringLiteral("Dosya 3. satırda bozuk."));
}

QTEST_GUILESS_MAIN(TestServiceErrorSummary)
#include "tst_service_error_summary.moc"
