/*
 * Checks how the outcome of one song file is put into words for an import report. The results are
 * filled in by hand, so no song file is read. song_file_problem turns such a result into a text
 * key with arguments, and song_file_entry turns it into an entry, which render_entry writes out as
 * lines with the English texts.
 */
#include "import/song/song_import_report.h"

#include <QTest>

// A song file's trouble in the words of every importer: a problem of its
// source with a text key and arguments, and the entry that shows it.
class TestSongImportReport final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the table of problemOfAFile by this name with _data at its end and runs the
    // test once per row, so the two must be renamed together.
    void problemOfAFile_data();
    void problemOfAFile();
    void entryShowsTheProblem();
};

void TestSongImportReport::problemOfAFile_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("args");
    using P = SongProblem;
    // The kinds a reader gives reach the report unchanged.
    QTest::newRow("not well-formed, with its line")
        << int(P::NotWellFormed) << "unexpected end" << 12 << "sarki_aktar_hata_xml"
        << QStringList{"12", "unexpected end"};
    QTest::newRow("another XML") << int(P::NotASong) << "html" << 0
                                 << "sarki_aktar_hata_ilahi_degil" << QStringList{"html"};
    // The argument comes from kMaxSongXmlDepth itself, so the row still holds when the limit is
    // changed.
    QTest::newRow("too deep") << int(P::TooDeep) << "" << 0 << "sarki_aktar_hata_derin"
                              << QStringList{QString::number(kMaxSongXmlDepth)};
    QTest::newRow("missing") << int(P::Missing) << "" << 0 << "sarki_aktar_hata_yok"
                             << QStringList{};
    QTest::newRow("hidden folder")
        << int(P::HiddenFolder) << "" << 0 << "sarki_aktar_atla_gizli" << QStringList{};
    // An empty key with no arguments is the answer for a result that has nothing to report as a
    // problem.
    QTest::newRow("a duplicate is no problem")
        << int(P::SameSong) << "" << 0 << "" << QStringList{};
}

void TestSongImportReport::problemOfAFile()
{
    QFETCH(int, problem);
    QFETCH(QString, detail);
    QFETCH(int, line);
    QFETCH(QString, key);
    QFETCH(QStringList, args);
    SongFileResult result;
    result.path = QStringLiteral("songs/a.xml");
    result.problem = SongProblem(problem);
    result.detail = detail;
    result.line = line;
    const ImportProblem shown = song_file_problem(result);
    QCOMPARE(shown.source, result.path);
    QCOMPARE(shown.message.key, key);
    QCOMPARE(shown.message.args, args);
    // The line of an XML fault stands in the text, so the place stays empty.
    QVERIFY(shown.place.book.isEmpty() && shown.place.line == 0);
}

void TestSongImportReport::entryShowsTheProblem()
{
    const TextMap texts = import_texts(QStringLiteral("en"));
    SongFileResult result;
    result.path = QStringLiteral("a.xml");
    result.status = SongFileResult::Status::Failed;
    result.problem = SongProblem::NotWellFormed;
    result.detail = QStringLiteral("bad");
    result.line = 3;
    result.notes.push_back({SongNote::Kind::EmptySectionDropped, QStringLiteral("V2"), 0});
    const ImportEntry entry = song_file_entry(result, texts, false);
    QCOMPARE(entry.line.key, QStringLiteral("sarki_aktar_satir_hata"));
    // The problem is not counted among the notes: it fills the entry's own line, with 3 and "bad"
    // as arguments, while the dropped section V2 becomes the indented line below it.
    QCOMPARE(entry.notes.size(), 1);
    QCOMPARE(render_entry(entry, texts),
             QStringList({"a.xml: not imported: the XML is not well-formed (line 3): bad",
                          "  empty section left out: V2"}));
}

QTEST_GUILESS_MAIN(TestSongImportReport)
#include "tst_song_import_report.moc"
