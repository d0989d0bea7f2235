/*
 * Exercises a CSV log of songs used: append_song_usage adds a line for each song entry, the log is
 * read back into uses, and song_usage_report condenses those into rows for a range of dates. A
 * song repeated in a run is logged each time; it is the report that counts it once a day.
 * Appending returns 0 or an errno value, while reading returns a log that carries its own problem
 * and a count of bad lines. Failures are provoked with real folders, pipes and mounts, which ties
 * the tests to Linux.
 */
#include "session/song_usage_log.h"
#include "support/scratch_tmpfs.h"
#include "support/test_files.h"
#include "support/workspace_values.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// The song-usage log: the lines deck runs append, read back through the
// CSV quoting, the report of a range made from them, and logs that cannot
// be appended to or read.

using Rows = std::vector<SongUsageReportRow>;
// Lets a whole expected report be one column of a test table.
Q_DECLARE_METATYPE(Rows)

namespace {

WorkspaceEntry credited(const QString& title, const QString& ccli,
                        const QStringList& authors = {QStringLiteral("Ayşe Yazar")})
{
    WorkspaceEntry entry = songEntry(title, QStringLiteral("söz"));
    entry.credits = {authors, QStringLiteral("2001 Örnek"), ccli};
    return entry;
}

// Fixed to the year 2026 and to half past the hour; the January run below is in 2027 and so is
// built by hand.
QDateTime at(int month, int day, int hour = 10)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 30));
}

// Three deck runs: two for the service of 6 December (the second after an
// edit), one a week later, and one in January.
std::vector<std::pair<QDateTime, std::vector<WorkspaceEntry>>> threeServices()
{
    const WorkspaceEntry huzur =
        credited(QStringLiteral("Huzur Nehir Gibi"), QStringLiteral("111"));
    // An author with a comma and quotes, next to a second author, tries the CSV quoting and the
    // joining of names in one field together.
    const WorkspaceEntry yucedir = credited(QStringLiteral("Yücedir"), QStringLiteral("222"),
                                            {QStringLiteral("A, \"B\""), QStringLiteral("C")});
    // The outer spaces and the comma make this title need quotes, and the leading space sorts it
    // ahead of the others when counts are equal.
    const WorkspaceEntry plain =
        songEntry(QStringLiteral(" Boşluklu, başlık "), QStringLiteral("x"));
    const WorkspaceEntry verse = verseEntry(QStringLiteral("Mezmur 23:1"), QStringLiteral("Rab"));
    const WorkspaceEntry text = textEntry(QStringLiteral("Duyurular"), QStringLiteral("Piknik"));
    // The runs hold 2, 3, 2 and 2 songs, so 9 lines are logged. The first song is in the second
    // run twice, which with the first run makes three lines for 6 December.
    return {{at(12, 6, 9), {huzur, verse, yucedir, text}},
            {at(12, 6, 10), {huzur, verse, yucedir, huzur}},
            {at(12, 13), {plain, huzur}},
            {QDateTime(QDate(2027, 1, 3), QTime(10, 0)), {yucedir, plain}}};
}

} // namespace

class TestSongUsageLog final : public QObject {
    Q_OBJECT

private slots:
    void quotingBothWays_data();
    void quotingBothWays();
    void threeDeckRunsAndAReport_data();
    void threeDeckRunsAndAReport();
    void reportAsCsv();
    void manySongsInARange();
    void logsThatCannotBeRead_data();
    void logsThatCannotBeRead();
    void logsThatCannotBeAppendedTo();
    void everyWrittenLineReadsBack_data();
    void everyWrittenLineReadsBack();
    void aReadOnlyDisk();
};

void TestSongUsageLog::quotingBothWays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QStringLiteral("Yücedir")
                           << QByteArray("Y\xC3\xBC"
                                         "cedir");
    // An empty field is written as nothing at all, without quotes.
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("comma") << QStringLiteral("a, b") << QByteArray("\"a, b\"");
    QTest::newRow("quotes") << QStringLiteral("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("carriage return") << QStringLiteral("a\r\nb") << QByteArray("\"a\r\nb\"");
    // Nothing but the outer spaces calls for quotes here.
    QTest::newRow("spaces at the ends") << QStringLiteral(" a ") << QByteArray("\" a \"");
    // Four quotes: the one in the text doubled, and a pair around it.
    QTest::newRow("a quote alone") << QStringLiteral("\"") << QByteArray("\"\"\"\"");
}

void TestSongUsageLog::everyWrittenLineReadsBack_data()
{
    QTest::addColumn<QByteArray>("before"); // the log as it stands
    QTest::addColumn<int>("titleLength");
    QTest::addColumn<int>("authors"); // of 1,024 characters each
    // The letter used for the title takes two bytes in UTF-8, so 20,000 characters make 40,000
    // bytes.
    QTest::newRow("a title longer than a field") << QByteArray() << 20000 << 1;
    QTest::newRow("sixteen long authors") << QByteArray() << 10 << 16;
    // The last line breaks off inside its title. Text simply appended would run on from "Yar", and
    // the new use would be lost in the broken line.
    QTest::newRow("a log cut short in its last line")
        << song_usage_header() + "2026-12-06T10:00:00,Eski,A,,,\n2026-12-13T10:00:00,Yar" << 10
        << 1;
    // This last line is whole and lacks only its line feed, so both it and the new line have to be
    // readable afterwards.
    QTest::newRow("a log saved without its last line end")
        << song_usage_header() + "2026-12-06T10:00:00,Eski,A,,," << 10 << 1;
}

// What the log's writer appends, its reader takes: fields no longer than it
// reads, and lines of their own after whatever the file ended in.
void TestSongUsageLog::everyWrittenLineReadsBack()
{
    QFETCH(QByteArray, before);
    QFETCH(int, titleLength);
    QFETCH(int, authors);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song_usage.csv"));
    if (!before.isEmpty())
        QVERIFY(writeAll(path, before));
    WorkspaceEntry entry = songEntry(QString(titleLength, u'\u00e7'), QStringLiteral("s"));
    // Each author repeats a letter of its own, a to p for sixteen, so no two are alike.
    for (int i = 0; i < authors; ++i)
        entry.credits.authors << QString(1024, QChar(u'a' + i));
    QCOMPARE(append_song_usage(path, {entry}, at(12, 20)), 0);
    const SongUsageLog log = parse_song_usage_log(readAll(path));
    // The new use is looked up by its time, since its position depends on how many earlier lines
    // could be read.
    const auto found = std::find_if(log.uses.begin(), log.uses.end(),
                                    [](const SongUsage& use) { return use.when == at(12, 20); });
    QVERIFY(found != log.uses.end());
    // The title may have been shortened on writing, so a prefix will do. The test for an empty
    // title is needed because every string starts with the empty one.
    QVERIFY(entry.title.startsWith(found->title) && !found->title.isEmpty());
    // What the file held before is still read as it was.
    if (before.contains("Eski"))
        QVERIFY(std::any_of(log.uses.begin(), log.uses.end(), [](const SongUsage& use) {
            return use.title == QLatin1String("Eski");
        }));
}

void TestSongUsageLog::quotingBothWays()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QCOMPARE(csv_field(text), field);
    // Read back in every field of a line.
    WorkspaceEntry entry = songEntry(text, QString());
    entry.credits = {
        {text.trimmed().isEmpty() ? QStringLiteral("x") : text.trimmed()}, text, text, text};
    const QByteArray lines = song_usage_lines({entry}, at(12, 6));
    // song_usage_lines gives lines without the header, so it is put in front here, as it stands in
    // a file.
    const SongUsageLog log = parse_song_usage_log(song_usage_header() + lines);
    QCOMPARE(log.badLines, 0);
    // One use also for the rows with line breaks: a break inside quotes does not end the record.
    QCOMPARE(log.uses.size(), std::size_t(1));
    QCOMPARE(log.uses[0].title, text);
    QCOMPARE(log.uses[0].copyright, text);
    QCOMPARE(log.uses[0].ccli, text);
    QCOMPARE(log.uses[0].hymnNumber, text);
    QCOMPARE(log.uses[0].authors, entry.credits.authors);
    QCOMPARE(log.uses[0].when, at(12, 6));
}

void TestSongUsageLog::threeDeckRunsAndAReport_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<Rows>("rows");
    const QStringList ayse{QStringLiteral("Ayşe Yazar")};
    const QStringList ab{QStringLiteral("A, \"B\""), QStringLiteral("C")};
    const SongUsageReportRow huzur{QStringLiteral("Huzur Nehir Gibi"),
                                   ayse,
                                   QStringLiteral("2001 Örnek"),
                                   QStringLiteral("111"),
                                   {},
                                   0};
    const SongUsageReportRow yucedir{QStringLiteral("Yücedir"), ab, QStringLiteral("2001 Örnek"),
                                     QStringLiteral("222"),     {}, 0};
    const SongUsageReportRow plain{QStringLiteral(" Boşluklu, başlık "), {}, {}, {}, {}, 0};
    const auto times = [](SongUsageReportRow row, int services) {
        row.services = services;
        return row;
    };
    // Services are counted by day, not by line or run: Huzur is used on 6 and 13 December, Yücedir
    // on 6 December and 3 January, the spaced title on 13 December and 3 January. All three have
    // 2, and equal counts are ordered by title.
    QTest::newRow("everything") << QDate(2026, 1, 1) << QDate(2027, 12, 31)
                                << Rows{times(plain, 2), times(huzur, 2), times(yucedir, 2)};
    // Without January only Huzur keeps 2 and so moves to the front; the two with 1 follow by
    // title.
    QTest::newRow("December") << QDate(2026, 12, 1) << QDate(2026, 12, 31)
                              << Rows{times(huzur, 2), times(plain, 1), times(yucedir, 1)};
    // Both ends belong to the range, so one day can be asked for. Its three lines of Huzur and two
    // of Yücedir count once each.
    QTest::newRow("one day") << QDate(2026, 12, 6) << QDate(2026, 12, 6)
                             << Rows{times(huzur, 1), times(yucedir, 1)};
    QTest::newRow("a day without a service") << QDate(2026, 12, 7) << QDate(2026, 12, 12) << Rows{};
    // A range that ends before it starts gives an empty report; the dates are not swapped.
    QTest::newRow("backwards") << QDate(2026, 12, 31) << QDate(2026, 12, 1) << Rows{};
}

void TestSongUsageLog::threeDeckRunsAndAReport()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(Rows, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(kSongUsageFileName));
    int lines = 0;
    for (const auto& [when, entries] : threeServices()) {
        QCOMPARE(append_song_usage(path, entries, when), 0);
        // Counts songs alone, since verses and texts leave no line in the log.
        for (const WorkspaceEntry& entry : entries)
            lines += entry.kind == EntryKind::Song ? 1 : 0;
    }
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith(song_usage_header()));
    // Four appends and one header: the first writes it with the new file, the later ones must not
    // repeat it.
    QCOMPARE(bytes.count(song_usage_header()), 1);
    const SongUsageLog log = read_song_usage_log(path);
    QCOMPARE(log.problem, SongUsageLog::Problem::None);
    QCOMPARE(log.badLines, 0);
    QCOMPARE(int(log.uses.size()), lines);
    // The second use is Yücedir, because the verse between the two songs was not logged.
    QCOMPARE(log.uses[1].authors, (QStringList{QStringLiteral("A, \"B\""), QStringLiteral("C")}));
    const Rows report = song_usage_report(log.uses, from, to);
    // QCOMPARE leaves the function when it fails, so this also keeps the loop from indexing past
    // the end of report.
    QCOMPARE(report.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Title and count are compared on their own so that a failure prints them; the QVERIFY on
        // the whole row could not show the values.
        QCOMPARE(report[i].title, rows[i].title);
        QCOMPARE(report[i].services, rows[i].services);
        QVERIFY(report[i] == rows[i]);
    }
}

void TestSongUsageLog::reportAsCsv()
{
    const Rows rows{{QStringLiteral("Yücedir"),
                     {QStringLiteral("A, \"B\""), QStringLiteral("C")},
                     QStringLiteral("2001"),
                     QStringLiteral("222"),
                     QString(),
                     3}};
    const QByteArray csv = song_usage_report_csv(
        rows, {QStringLiteral("Title"), QStringLiteral("Authors"), QStringLiteral("Copyright"),
               QStringLiteral("CCLI Song Number"), QStringLiteral("Hymn Number"),
               QStringLiteral("Times Used")});
    // The authors are joined by a semicolon and a space and then quoted as one field, since the
    // first holds a comma and quotes. The empty hymn number leaves two commas side by side before
    // the count.
    QCOMPARE(csv, QByteArray("Title,Authors,Copyright,CCLI Song Number,Hymn Number,Times Used\n"
                             "Y\xC3\xBC"
                             "cedir,\"A, \"\"B\"\"; C\",2001,222,,3\n"));
}

void TestSongUsageLog::manySongsInARange()
{
    // 10,000 songs, song i used on (i % 5) + 1 Sundays.
    std::vector<SongUsage> uses;
    // The condition holds for weeks 0 to i % 5: song 4 is used in all five, song 0 in the first
    // only. That gives 2,000 songs for each count from 1 to 5, and 30,000 uses.
    for (int week = 0; week < 5; ++week)
        for (int i = 0; i < 10000; ++i)
            if (i % 5 >= week)
                uses.push_back({QDateTime(QDate(2026, 1, 4).addDays(7 * week), QTime(10, 0)),
                                QStringLiteral("İlahi %1").arg(i, 5, 10, QLatin1Char('0')),
                                {},
                                {},
                                QString::number(100000 + i),
                                {}});
    const Rows report = song_usage_report(uses, QDate(2026, 1, 1), QDate(2026, 12, 31));
    QCOMPARE(report.size(), std::size_t(10000));
    QCOMPARE(report.front().services, 5);
    // Highest count first, titles rising within a count: the first song used five times is 4, the
    // last one used once is 9995. Padding to five digits makes text order and number order the
    // same.
    QCOMPARE(report.front().title, QStringLiteral("İlahi 00004"));
    QCOMPARE(report.back().services, 1);
    QCOMPARE(report.back().title, QStringLiteral("İlahi 09995"));
    for (std::size_t i = 1; i < report.size(); ++i)
        QVERIFY(report[i - 1].services >= report[i].services);
}

void TestSongUsageLog::logsThatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    // The enum goes through the table as an int, so it needs no metatype declaration; the test
    // casts the result the same way.
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("uses");
    QTest::addColumn<int>("badLines");
    QTest::newRow("missing") << "missing" << int(SongUsageLog::Problem::Missing) << 0 << 0;
    QTest::newRow("a folder") << "folder" << int(SongUsageLog::Problem::NotAFile) << 0 << 0;
    QTest::newRow("500 MB") << "huge" << int(SongUsageLog::Problem::TooLarge) << 0 << 0;
    // Bytes that are not CSV are no problem of the file as a whole; its two lines are only counted
    // as bad.
    QTest::newRow("not CSV") << "binary" << int(SongUsageLog::Problem::None) << 0 << 2;
    QTest::newRow("some lines bad") << "mixed" << int(SongUsageLog::Problem::None) << 2 << 4;
}

void TestSongUsageLog::logsThatCannotBeRead()
{
    QFETCH(QString, kind);
    QFETCH(int, problem);
    QFETCH(int, uses);
    QFETCH(int, badLines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(kSongUsageFileName));
    // The kind "missing" matches no branch, so nothing exists at the path when the log is read.
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "huge") {
        QVERIFY(writeAll(path, song_usage_header()));
        // Extends the file to its full size without the test having to write 500 MB of data.
        QVERIFY(::truncate(QFile::encodeName(path).constData(), 500LL * 1024 * 1024) == 0);
    } else if (kind == "binary") {
        // The length is given because a QByteArray made from the bare literal would stop at the
        // first zero byte. Twelve takes in the literal's own closing zero, and the one line feed
        // makes two lines.
        QVERIFY(writeAll(path, QByteArray("PK\x03\x04\0\0\xff\xfe\n\x01\x02", 12)));
    } else if (kind == "mixed") {
        // The first and last lines are good. The four between have a wrong date, too few fields,
        // an unclosed quote and a byte that is not UTF-8. The unclosed quote may cost only its own
        // line, or it would swallow the good last line with it.
        QVERIFY(writeAll(path, song_usage_header() + "2026-12-06T10:30:00,A,,,,\n"
                                                     "not a date,A,,,,\n"
                                                     "2026-12-06T10:30:00,too,few\n"
                                                     "2026-12-06T10:30:00,\"unclosed,,,,\n"
                                                     "\xff\n"
                                                     "2026-12-13T10:30:00,B,,,1,\n"));
    }
    const SongUsageLog log = read_song_usage_log(path);
    QCOMPARE(int(log.problem), problem);
    QCOMPARE(int(log.uses.size()), uses);
    QCOMPARE(log.badLines, badLines);
    // The deck run appends to all but the folder, and the 500 MB log stays
    // appendable.
    const int error =
        append_song_usage(path, {songEntry(QStringLiteral("C"), QString())}, at(12, 20));
    // A missing log is no obstacle either, as the append creates it.
    QCOMPARE(error, kind == "folder" ? EISDIR : 0);
}

void TestSongUsageLog::logsThatCannotBeAppendedTo()
{
    QTemporaryDir dir;
    // A folder that does not exist, and a named pipe, which is never
    // waited on.
    QCOMPARE(append_song_usage(dir.filePath(QStringLiteral("no/song_usage.csv")),
                               {songEntry(QStringLiteral("A"), QString())}, at(12, 6)),
             ENOENT);
    const QString pipe = dir.filePath(QStringLiteral("pipe.csv"));
    // Nobody has the pipe open for reading, so a blocking open for writing would hang the test.
    // ENXIO is what a non-blocking open gives in that case; EINVAL is accepted as well.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const int error =
        append_song_usage(pipe, {songEntry(QStringLiteral("A"), QString())}, at(12, 6));
    QVERIFY2(error == EINVAL || error == ENXIO, qPrintable(QString::number(error)));
    // The reader must turn the pipe away too, since a blocking open for reading would wait for a
    // writer.
    QCOMPARE(read_song_usage_log(pipe).problem, SongUsageLog::Problem::NotAFile);
    // No song, nothing written: not even the header.
    const QString none = dir.filePath(QStringLiteral("none.csv"));
    // Having nothing to log counts as success, so the result is 0 although no file is made.
    QCOMPARE(
        append_song_usage(none, {verseEntry(QStringLiteral("V"), QStringLiteral("v"))}, at(12, 6)),
        0);
    QVERIFY(!QFileInfo::exists(none));
}

void TestSongUsageLog::aReadOnlyDisk()
{
    // A small file system of its own can be made read-only without touching the rest of the
    // machine. Where it cannot be set up, the test is skipped and does not fail.
    ScratchTmpfs disk(1024 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString path = QDir(disk.path()).filePath(QString::fromLatin1(kSongUsageFileName));
    // Has to come before the remount, because the read at the end needs a log that already holds a
    // line.
    QCOMPARE(append_song_usage(path, {songEntry(QStringLiteral("A"), QString())}, at(12, 6)), 0);
    // For a remount the target and the flags are what count; source and type are ignored and so
    // left null.
    QVERIFY(::mount(nullptr, QFile::encodeName(disk.path()).constData(), nullptr,
                    MS_REMOUNT | MS_RDONLY, nullptr) == 0);
    QCOMPARE(append_song_usage(path, {songEntry(QStringLiteral("B"), QString())}, at(12, 13)),
             EROFS);
    // The refused append leaves the log as it was: it still reads without a problem and holds the
    // first use alone.
    const SongUsageLog log = read_song_usage_log(path);
    QCOMPARE(log.problem, SongUsageLog::Problem::None);
    QCOMPARE(log.uses.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestSongUsageLog)
#include "tst_song_usage_log.moc"
