/*
 * Tests that a translations value survives between entries in memory, the JSON text of a service
 * and the model's recovery file. Cases start from the two entries of service() or from
 * hand-written JSON, then parse the bytes back or compare them exactly. The value exists at two
 * levels, for the whole service and on a single entry, and each is checked without the other. A
 * song's second title and text follow a stricter rule: a malformed translations value is
 * tolerated, a malformed text_2 fails the read.
 */
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "session/workspace_model.h"
#include "support/test_files.h"
#include "support/workspace_values.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The service's translations in the service file and the recovery file: one
// optional member, absent for the default so that older files and older
// builds see no change.
class TestServiceTranslations final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order and takes a slot ending in _data as the source
    // of rows for the slot without it, so the two names of a pair have to change together.
    void writtenOnlyWhenChosen_data();
    void writtenOnlyWhenChosen();
    void readAsWritten_data();
    void readAsWritten();
    void modelCarriesItIntoTheRecoveryFile();
    void aRowKeepsItsOwn();
    void aSongKeepsItsSecondLanguage();
    void badSecondLanguage_data();
    void badSecondLanguage();
};

namespace {

// Index 0 is the song and index 1 the verse; tests below change entries by these positions. The
// line break and the Turkish letters bring JSON escaping and UTF-8 into the comparisons.
std::vector<WorkspaceEntry> service()
{
    return {songEntry(QStringLiteral("Övgü"), QStringLiteral("a\nb")),
            verseEntry(QStringLiteral("Yuhanna 3:16"), QStringLiteral("Tanrı dünyayı"))};
}

// Gives service_from_lines its input: one finished JSON line for each entry, in entry order.
std::vector<QByteArray> lines(const std::vector<WorkspaceEntry>& entries)
{
    std::vector<QByteArray> out;
    for (const WorkspaceEntry& entry : entries)
        out.push_back(service_entry_line(entry));
    return out;
}

} // namespace

void TestServiceTranslations::writtenOnlyWhenChosen_data()
{
    QTest::addColumn<QString>("translations");
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("none: today's bytes")
        << QString() << QByteArray(R"({"format": "korivel-service", "version": 1, "entries": [)");
    QTest::newRow("both") << QStringLiteral("both")
                          << QByteArray(R"({"format": "korivel-service", "version": 1, )"
                                        R"("translations": "both", "entries": [)");
}

void TestServiceTranslations::writtenOnlyWhenChosen()
{
    QFETCH(QString, translations);
    QFETCH(QByteArray, head);
    const QByteArray bytes = service_from_lines(lines(service()), translations);
    // The line feed after the head pins the first line: it ends at the opening bracket, and the
    // entries start on the next.
    QVERIFY2(bytes.startsWith(head + '\n'), bytes.constData());
    if (translations.isEmpty())
        QCOMPARE(bytes, service_to_json(service()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.korivel"));
    QVERIFY(!write_service_file(path, service(), translations).failed());
    // The file on disk holds the same bytes, so write_service_file passes the value on and adds
    // nothing around the JSON.
    QCOMPARE(readAll(path), bytes);
}

void TestServiceTranslations::readAsWritten_data()
{
    QTest::addColumn<QByteArray>("member"); // the member's text after "version", or none
    QTest::addColumn<QString>("translations");
    QTest::newRow("absent") << QByteArray() << QString();
    QTest::newRow("second") << QByteArray(R"("translations": "second", )") << "second";
    // An unfamiliar word that is short enough comes back unchanged, not as kUnknownTranslations.
    QTest::newRow("a word of a later build, kept")
        << QByteArray(R"("translations": "all", )") << "all";
    QTest::newRow("not a string") << QByteArray(R"("translations": 2, )")
                                  << QString::fromUtf16(kUnknownTranslations);
    // Five times "both" is 20 characters, which has to be past the longest word the parser keeps.
    QTest::newRow("too long") << QByteArray(R"("translations": "bothbothbothbothboth", )")
                              << QString::fromUtf16(kUnknownTranslations);
}

void TestServiceTranslations::readAsWritten()
{
    QFETCH(QByteArray, member);
    QFETCH(QString, translations);
    // The member is spliced in before "entries", so each non-empty one brings its own comma and
    // space.
    const QByteArray bytes =
        R"({"format": "korivel-service", "version": 1, )" + member +
        R"("entries": [{"kind": "verse", "title": "Yuhanna 3:16", "text": "x"}]})";
    const ServiceRead read = parse_service(bytes);
    // No row makes the read fail: an unusable value costs only itself, and the entry is still
    // there.
    QVERIFY(!read.error.failed());
    QCOMPARE(read.entries.size(), std::size_t(1));
    QCOMPARE(read.translations, translations);
}

void TestServiceTranslations::modelCarriesItIntoTheRecoveryFile()
{
    WorkspaceModel model;
    for (const WorkspaceEntry& entry : service())
        model.append(entry);
    // The spies attach after the entries are appended, so the counts below come from
    // setTranslations alone.
    QSignalSpy chosen(&model, &WorkspaceModel::translationsChanged);
    QSignalSpy changed(&model, &WorkspaceModel::changed);
    model.setTranslations(QStringLiteral("both"));
    // Setting the same value again is no change: two calls, one signal of each kind.
    model.setTranslations(QStringLiteral("both"));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(changed.size(), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    QVERIFY(!write_recovery_file(path, model.serviceJson()).failed());
    const RecoveryOffer recovered = take_recovery(path, QDateTime::currentDateTime());
    QCOMPARE(recovered.translations, QStringLiteral("both"));
    QCOMPARE(recovered.entries, service());
    // An empty string takes the choice back, and the JSON returns to the bytes of a service
    // without one.
    model.setTranslations(QString());
    QCOMPARE(model.serviceJson(), service_to_json(service()));
}

void TestServiceTranslations::aRowKeepsItsOwn()
{
    std::vector<WorkspaceEntry> entries = service();
    entries[1].translations = QStringLiteral("second");
    const QByteArray line = service_entry_line(entries[1]);
    QCOMPARE(line, QByteArray(R"({"kind": "verse", "title": "Yuhanna 3:16", "text": )"
                              R"("Tanrı dünyayı", "translations": "second"})"));
    const ServiceRead read = parse_service(service_to_json(entries));
    QVERIFY(!read.error.failed());
    QCOMPARE(read.entries, entries);
    // The value stays on its row and does not become the service's.
    QVERIFY(read.translations.isEmpty());
    // A value that is no short string is passed over.
    const ServiceRead odd = parse_service(
        R"({"format": "korivel-service", "version": 1, "entries": [{"kind": "verse", )"
        R"("title": "a", "text": "b", "translations": ["both"]}]})");
    QVERIFY(!odd.error.failed());
    // On a row a non-string reads as absent, whereas for the whole service it reads as
    // kUnknownTranslations.
    QVERIFY(odd.entries.front().translations.isEmpty());
}

void TestServiceTranslations::aSongKeepsItsSecondLanguage()
{
    std::vector<WorkspaceEntry> entries = service();
    const QByteArray today = service_entry_line(entries[0]);
    entries[0].title2 = QStringLiteral("Praise");
    entries[0].text2 = QStringLiteral("A\nB");
    // chopped(1) takes off the closing brace, so the expected line is the earlier one with two
    // members added. In the raw string the backslash and n stay two characters, which is the JSON
    // escape.
    QCOMPARE(service_entry_line(entries[0]),
             today.chopped(1) + R"(, "title_2": "Praise", "text_2": "A\nB"})");
    const ServiceRead read = parse_service(service_to_json(entries));
    QVERIFY(!read.error.failed());
    QCOMPARE(read.entries, entries);

    // Through the model into the recovery file and back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.json"));
    WorkspaceModel model;
    model.setEntries(entries);
    QVERIFY(writeAll(path, model.serviceJson()));
    QCOMPARE(take_recovery(path, QDateTime::currentDateTime()).entries, entries);
}

void TestServiceTranslations::badSecondLanguage_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<bool>("fails");
    QTest::newRow("not a string") << QByteArray(R"("text_2": 7)") << true;
    // The raw string keeps the escape as six characters, so the control character only comes about
    // when the JSON is decoded.
    QTest::newRow("a control character") << QByteArray(R"("text_2": "a\u0001")") << true;
    QTest::newRow("a title without a text is dropped") << QByteArray(R"("title_2": "x")") << false;
}

void TestServiceTranslations::badSecondLanguage()
{
    QFETCH(QByteArray, members);
    QFETCH(bool, fails);
    const ServiceRead read =
        parse_service(R"({"format": "korivel-service", "version": 1, "entries": [{"kind": "song", )"
                      R"("title": "a", "text": "b", )" +
                      members + "}]}");
    QCOMPARE(read.error.failed(), fails);
    // Failing rows stop here, because front() needs an entry to be there.
    if (!fails) {
        QVERIFY(read.entries.front().title2.isEmpty());
        QVERIFY(read.entries.front().text2.isEmpty());
    }
}

// Starts a QCoreApplication only, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestServiceTranslations)
#include "tst_service_translations.moc"
