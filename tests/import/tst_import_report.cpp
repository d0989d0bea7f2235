/*
 * Builds import reports by hand from message keys and arguments, renders them in English and
 * compares the text character by character. One table fixes how sources, entries, problems and
 * summary follow one another and how control characters in arguments are shown; the other pairs
 * each ImportExit with a process status. The finishImport test takes render_report as its
 * yardstick, so exact wording is checked in renderReport alone.
 */
#include "import/import_report.h"

#include <QTest>

// The one report every command of korivel-import ends with: the order of
// its parts, the escaping of what came from outside, and the exit status.
class TestImportReport final : public QObject {
    Q_OBJECT

private slots:
    void renderReport_data();
    void renderReport();
    void finishImport_data();
    void finishImport();
};

namespace {

TextMap english()
{
    return import_texts(QStringLiteral("en"));
}

// The arguments fill the text's places in order: {"1", "2", "3"} comes out as "books: 1, chapters:
// 2, verses: 3".
ImportMessage message(const char* key, const QStringList& args = {})
{
    return {QLatin1String(key), args};
}

} // namespace

void TestImportReport::renderReport_data()
{
    QTest::addColumn<ImportReport>("report");
    QTest::addColumn<QString>("shown");

    ImportReport both;
    both.sources << ImportSourceLine{
        "a.xml", "Zefania", message("ice_aktar_sayilar", {"1", "2", "3"}), {}};
    both.entries << ImportEntry{message("sarki_aktar_satir_hata", {"x.cho", "boom"}),
                                {message("sarki_aktar_not_bos_bolum", {"V2"})}};
    both.problems << ImportProblem{"b.xml", {"John", "3", "16", 0}, message("ice_aktar_sorun_bos")};
    both.summary << message("sarki_aktar_ozet", {"1", "0", "1"});
    QTest::newRow("sources, entries, problems, summary in that order")
        << both
        << "a.xml: Zefania, books: 1, chapters: 2, verses: 3\n"
           "x.cho: not imported: boom\n"
           "  empty section left out: V2\n"
           "  b.xml, John 3:16: The file is empty.\n"
           "Imported: 1, duplicates: 0, failed: 1.\n";

    ImportReport forged;
    // These arguments carry a real line feed, tab and carriage return, and each has to come out as
    // a visible two-character escape. Left raw, the note's "Imported: 9" would start a line of its
    // own and read like a summary.
    forged.entries << ImportEntry{message("sarki_aktar_satir_hata", {"x\n.cho", "a\tb"}),
                                  {message("sarki_aktar_not_bos_bolum", {"V2\r\nImported: 9"})}};
    QTest::newRow("no name from outside makes a line of its own")
        << forged
        << "x\\n.cho: not imported: a\\tb\n"
           "  empty section left out: V2\\r\\nImported: 9\n";

    QTest::newRow("nothing") << ImportReport{} << QString();
}

void TestImportReport::renderReport()
{
    QFETCH(ImportReport, report);
    QFETCH(QString, shown);
    QCOMPARE(render_report(report, english()), shown);
}

void TestImportReport::finishImport_data()
{
    QTest::addColumn<ImportExit>("exit");
    QTest::addColumn<int>("status");
    QTest::newRow("written") << ImportExit::Written << 0;
    QTest::newRow("nothing imported") << ImportExit::NothingImported << 1;
    QTest::newRow("wrong usage") << ImportExit::WrongUsage << 2;
}

// Whatever the command, what is written is the rendered report and the
// status is its exit.
void TestImportReport::finishImport()
{
    QFETCH(ImportExit, exit);
    QFETCH(int, status);
    ImportReport report;
    report.entries << ImportEntry{message("sarki_aktar_satir_hata", {"x.cho", "boom"}), {}};
    report.summary << message("sarki_aktar_ozet", {"0", "0", "1"});
    report.exit = exit;
    // The stream writes into this string, so the string is declared first and outlives it.
    QString written;
    QTextStream out(&written);
    QCOMPARE(finish_import(report, english(), out), status);
    QCOMPARE(written, render_report(report, english()));
}

QTEST_GUILESS_MAIN(TestImportReport)
#include "tst_import_report.moc"
