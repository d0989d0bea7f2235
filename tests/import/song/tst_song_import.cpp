/*
 * Runs import_songs on real files and checks the outcome from three sides: the result of each
 * file, the song folder on disk, and what the song library and deck planner make of it. A typical
 * test takes a new folder from newDataFolder, imports fixtures or files it writes itself, then
 * loads the song folder and compares titles, lyrics or slide lines. Report lines and the exit
 * status are checked on the same results. The tests share one temporary folder and a run counter,
 * so names used in it must differ from test to test.
 */
#include "app/lang_data.h"
#include "deck/deck_plan.h"
#include "import/song/song_import.h"
#include "import/song/song_import_command.h"
#include "import/song/song_import_report.h"
#include "library/song_library.h"
#include "session/workspace_entry.h"
#include "support/scratch_tmpfs.h"
#include "support/shared_folder.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The problem type is used as a test data column, and QTest passes column values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(SongFileResult::Problem)

// The whole import into a song folder: what is written loads through the
// song library with the expected title and lyrics and gives slides in sung
// order; duplicates, names, bad input, a read-only and a full disk.
class TestSongImport final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot ending in _data is no
    // test: it fills the rows for the slot named before it, which then runs once for each row.
    void writtenSongsLoadInSungOrder_data();
    void writtenSongsLoadInSungOrder();
    void sharedSamplesImport_data();
    void sharedSamplesImport();
    void metadataKeptButIgnoredByTheLibrary();
    void duplicatesSkipped();
    void namesNeverOverwrittenWithoutReplace();
    void badInputEachGetsItsLine_data();
    void badInputEachGetsItsLine();
    void oneBadFileNeverStopsTheRest();
    void dryRunWritesNothing();
    void readOnlySongFolder();
    void fullDiskLeavesOnlyWholeFiles();
    void hundredThousandFilesInStableOrder();
    void reportInBothLanguages();
    void command_data();
    void command();
    void chorusRepetition_data();
    void chorusRepetition();
    void oldWordsAfterACorrectionAreNoDuplicate();
    void correctionReplacesWithOneBackup();
    void correctionWithoutBackupReplacesNothing();
    void foldersWalkedAllTheWayDown();
    void tenThousandEmptyFolders();
    void libraryReadsNewElementsAsBefore();
    void textsThatAreNoSong_data();
    void textsThatAreNoSong();
    void encodingNamed_data();
    void encodingNamed();

private:
    // One folder serves the whole test object and is removed with it. Data folders in it have
    // numbers as names and input folders have words, so the two do not meet. A new test needs an
    // input name that no other test uses.
    QTemporaryDir m_dir;
    // Counts the data folders made so far. Two data-driven tests also read it after newDataFolder
    // to give the input of each row a name of its own.
    int m_run = 0;
    QString newDataFolder();
};

namespace {

QString fixture(const QString& name)
{
    // The macro must be a string literal, since it is joined to the path while compiling. A
    // fixture that does not exist still gives a path, which the row for a missing file relies on.
    return QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/songs/") + name;
}

QString sample(const QString& relative)
{
    return shared_path(QStringLiteral("data/import-samples/songs/") + relative);
}

// Every line of the content slides of a one-song deck, in deck order.
QStringList slide_lines(const IlahiKaydi& song)
{
    // The deck is built from title and lyrics alone, as one song entry, so the slides depend on
    // what the library loaded and not on the imported file.
    const DeckPlan plan =
        plan_deck({make_workspace_entry(EntryKind::Song, song.title, song.lyrics)},
                  QStringLiteral("/nonexistent-data-folder"));
    QStringList lines;
    // All groups go into one flat list. Comparing it checks the order of the sung lines and not
    // where one slide ends and the next begins.
    for (const ContentSlidePlan& slide : plan.contentSlides)
        lines << slide.group;
    return lines;
}

// The pointer leads into the caller's vector and is valid only while that vector lives unchanged,
// so the vector must be a named variable and not a temporary. No match gives null; of several
// songs with one title the first is returned.
const IlahiKaydi* loaded(const std::vector<IlahiKaydi>& songs, const QString& title)
{
    for (const IlahiKaydi& song : songs)
        if (song.title == title)
            return &song;
    return nullptr;
}

// One report line in short: name, status and problem, so that a whole run
// compares at once.
QString outcome(const QString& name, SongFileResult::Status status, SongFileResult::Problem problem)
{
    // Status and problem appear as the numbers of their enumerators, so a failed comparison prints
    // numbers that have to be looked up in the enums.
    return QString("%1 %2 %3").arg(name).arg(int(status)).arg(int(problem));
}

QStringList visible_entries(const QString& folder)
{
    // Hidden and system entries are listed too, whatever the name suggests, so a temporary file
    // left behind by a write shows up. Folders are not listed, and a folder that does not exist
    // gives an empty list. The order is by name.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

QString TestSongImport::newDataFolder()
{
    // The counter goes up before it is used, so the first folder is "1". In a data-driven test
    // each row calls this again and starts with no songs, and no row can find a duplicate left by
    // another.
    const QString folder = m_dir.filePath(QString::number(++m_run));
    QDir().mkpath(folder);
    return folder;
}

// Each row gives the fixture, the title, the lyrics as the library returns them, and the slide
// lines. The lyrics hold the sung order written out: a repeated chorus appears again in full under
// its mark, not as a reference.
void TestSongImport::writtenSongsLoadInSungOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<QStringList>("slides");
    // The chorus comes three times, twice in a row at the end. Five sections of two lines each
    // give the ten slide lines, so a repeat dropped as a duplicate would show in both columns.
    QTest::newRow("OpenLyrics 0.7")
        << "openlyrics-07-lines.xml"
        << "Ne Mutlu Bana"
        << "[V1]\nİsa bana yeter, ne mutlu bana\nRuhum sevinçle dolu\n\n"
           "[C1]\nŞükürler olsun, şükürler\nÇağlar boyu şükürler\n\n"
           "[V2]\nYol ne kadar uzun olsa da\nO benimle yürür\n\n"
           "[C1]\nŞükürler olsun, şükürler\nÇağlar boyu şükürler\n\n"
           "[C1]\nŞükürler olsun, şükürler\nÇağlar boyu şükürler"
        << QStringList{"İsa bana yeter, ne mutlu bana", "Ruhum sevinçle dolu",
                       "Şükürler olsun, şükürler",      "Çağlar boyu şükürler",
                       "Yol ne kadar uzun olsa da",     "O benimle yürür",
                       "Şükürler olsun, şükürler",      "Çağlar boyu şükürler",
                       "Şükürler olsun, şükürler",      "Çağlar boyu şükürler"};
    // Sections of three, three, two and three lines give eleven slide lines.
    QTest::newRow("OpenSong hymn layout")
        << "opensong-hymn.xml"
        << "Kutsal Kutsal Kutsal"
        << "[V1]\nKutsal, kutsal, kutsal! Herşeye gücü yeten Rab!\nSabahın erken saatinde\n"
           "şarkımız sana yükselir\n\n"
           "[C]\nKutsal, kutsal, kutsal!\nMerhametli ve güçlü\nÜç kişide Tanrı, mübarek Üçlük\n\n"
           "[V2]\nKutsal, kutsal, kutsal! Kutsallar tapınır\n"
           "Altın taçlarını cam denizin önüne koyarlar\n\n"
           "[C]\nKutsal, kutsal, kutsal!\nMerhametli ve güçlü\nÜç kişide Tanrı, mübarek Üçlük"
        << QStringList{"Kutsal, kutsal, kutsal! Herşeye gücü yeten Rab!",
                       "Sabahın erken saatinde",
                       "şarkımız sana yükselir",
                       "Kutsal, kutsal, kutsal!",
                       "Merhametli ve güçlü",
                       "Üç kişide Tanrı, mübarek Üçlük",
                       "Kutsal, kutsal, kutsal! Kutsallar tapınır",
                       "Altın taçlarını cam denizin önüne koyarlar",
                       "Kutsal, kutsal, kutsal!",
                       "Merhametli ve güçlü",
                       "Üç kişide Tanrı, mübarek Üçlük"};
    // The song opens with its chorus, so the recall after the verse has to find a section that is
    // already read. The text must also be decoded from UTF-16 before any directive can be
    // recognised.
    QTest::newRow("ChordPro in UTF-16 with a chorus recall")
        << "chordpro-utf16le.cho"
        << "Övgüler Olsun"
        << "[C]\nÖvgüler olsun, övgüler\n\n[V1]\nGünahlarım bağışlandı\nÖzgür kılındım\n\n"
           "[C]\nÖvgüler olsun, övgüler"
        << QStringList{"Övgüler olsun, övgüler", "Günahlarım bağışlandı", "Özgür kılındım",
                       "Övgüler olsun, övgüler"};
    // The Turkish section names come out as the marks V1, C and V2. Wrong decoding would show at
    // once in letters such as ğ, ş and İ, which differ between Windows-1254 and Western European
    // code pages.
    QTest::newRow("plain text in Windows-1254, Turkish section names")
        << "plain-windows-1254.txt"
        << "Rab Benim Kayam"
        << "[V1]\nEy Rab, sığınağım sensin\nGüçsüz anımda gücümsün\n\n"
           "[C]\nŞükürler olsun sana\nYüce Tanrım, İsa\n\n"
           "[V2]\nDağlar yerinden oynasa\nSen değişmezsin, ey Rab\n\n"
           "[C]\nŞükürler olsun sana\nYüce Tanrım, İsa"
        << QStringList{"Ey Rab, sığınağım sensin", "Güçsüz anımda gücümsün",
                       "Şükürler olsun sana",      "Yüce Tanrım, İsa",
                       "Dağlar yerinden oynasa",   "Sen değişmezsin, ey Rab",
                       "Şükürler olsun sana",      "Yüce Tanrım, İsa"};
    QTest::newRow("internal entity, as the library expands it")
        << "internal-entity.xml"
        << "Varlıklı"
        << "[V1]\nRab İsa yücedir\nRab İsa kraldır"
        << QStringList{"Rab İsa yücedir", "Rab İsa kraldır"};
    // Nothing stands between the two blanks in the expected line: no outside content is brought
    // in. The row also shows that a double blank inside a lyric line is kept, while titles have
    // theirs collapsed.
    QTest::newRow("external entities never read")
        << "external-entity.xml"
        << "Dışarıdan"
        << "[V1]\nÖnce  sonra" << QStringList{"Önce  sonra"};
}

void TestSongImport::writtenSongsLoadInSungOrder()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, lyrics);
    QFETCH(QStringList, slides);
    const QString data = newDataFolder();
    const SongImportResult result = import_songs({fixture(file)}, {data, false, false});
    QCOMPARE(result.files.size(), size_t(1));
    const SongFileResult& line = result.files.front();
    QCOMPARE(line.status, SongFileResult::Status::Imported);
    QCOMPARE(line.title, title);
    // The file name is the bare title here because none of these titles holds a character that has
    // to be replaced. namesNeverOverwrittenWithoutReplace covers those that do.
    QCOMPARE(line.fileName, title + ".xml");

    const std::vector<IlahiKaydi> songs = load_song_folder(song_folder_of(data));
    QCOMPARE(songs.size(), size_t(1));
    QCOMPARE(songs.front().title, title);
    QCOMPARE(songs.front().lyrics, lyrics);
    QCOMPARE(slide_lines(songs.front()), slides);
    // The exit status is computed from the summary alone: 0 once a song was imported.
    QCOMPARE(song_import_exit_status(result.summary), 0);
}

// Each row names one line of the song and how often it must be sung. A chorus that is lost or
// repeated too often changes that count, without the whole lyrics having to be spelled out here.
void TestSongImport::sharedSamplesImport_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstSlideLine");
    QTest::addColumn<QString>("chorusLine");
    QTest::addColumn<int>("chorusTimes");
    QTest::newRow("OpenLyrics 0.8") << "openlyrics/it-is-well-with-my-soul.ol08.xml"
                                    << "It Is Well With My Soul"
                                    << "When peace like a river attendeth my way,"
                                    << "With my soul, (with my soul,)" << 4;
    QTest::newRow("OpenLyrics 0.9") << "openlyrics/it-is-well-with-my-soul.ol09.xml"
                                    << "It Is Well With My Soul"
                                    << "When peace like a river attendeth my way,"
                                    << "With my soul, (with my soul,)" << 4;
    QTest::newRow("ChordPro") << "chordpro/swinglow.cho"
                              << "Swing Low Sweet Chariot"
                              << "Swing low, sweet chariot,"
                              << "Comin’ for to carry me home." << 6;
    QTest::newRow("plain text") << "plain-text/swing-low.lyrics-only.txt"
                                << "Swing Low Sweet Chariot"
                                << "Swing low, sweet chariot,"
                                << "Swing low, sweet chariot," << 8;
}

void TestSongImport::sharedSamplesImport()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, firstSlideLine);
    QFETCH(QString, chorusLine);
    QFETCH(int, chorusTimes);
    // The shared samples may be absent from a checkout. The helper then returns a text that says
    // so, and the row is skipped with it instead of failing.
    const QString missing = shared_missing(QStringLiteral("data/import-samples/songs/") + file);
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString data = newDataFolder();
    const SongImportResult result = import_songs({sample(file)}, {data, false, false});
    QCOMPARE(result.summary.imported, 1);
    const std::vector<IlahiKaydi> songs = load_song_folder(song_folder_of(data));
    QCOMPARE(songs.size(), size_t(1));
    QCOMPARE(songs.front().title, title);
    const QStringList lines = slide_lines(songs.front());
    QCOMPARE(lines.first(), firstSlideLine);
    // The count compares whole lines, so a line that differs in a single sign, such as a straight
    // apostrophe for a curved one, does not count.
    QCOMPARE(lines.count(chorusLine), chorusTimes);
}

void TestSongImport::metadataKeptButIgnoredByTheLibrary()
{
    const QString data = newDataFolder();
    const SongImportResult result =
        import_songs({fixture("openlyrics-09-chords-tags.xml")}, {data, false, false});
    QCOMPARE(result.summary.imported, 1);
    const QString path = QDir(song_folder_of(data)).filePath("Sadakatin Büyüktür.xml");
    const QString text = QString::fromUtf8(readAll(path));
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(text.contains("<author>Thomas Chisholm</author>"));
    QVERIFY(text.contains("<ccli>18723</ccli>"));
    QVERIFY(text.contains("<alternative_title>Great Is Thy Faithfulness</alternative_title>"));
    const std::optional<IlahiKaydi> song = read_song_file(path);
    QVERIFY(song);
    QCOMPARE(song->title, QStringLiteral("Sadakatin Büyüktür"));
    // The blank line inside the chorus stays and starts no new section: "Her sabah yeni" has no
    // mark of its own.
    QCOMPARE(song->lyrics, QStringLiteral("[V1]\nSadakatin büyüktür\nEy Tanrım, Babam\n\n"
                                          "[C]\nSadakatin büyüktür\n\nHer sabah yeni"));
    // Values that need escaping come back as they went in.
    const QString tricky = data + "/tricky.cho";
    // XML does not allow "]]>" as it stands in character data, and "&" and "<" would be read as
    // markup. Each has to be escaped in title and lyrics alike, or the file would not load. The
    // input lies in the data folder, beside the song folder and not in it.
    QVERIFY(writeAll(tricky, "{title: A & B <C> \"D\" ]]> 'E'}\n{copyright: © 1 & 2}\n"
                             "Line with & and < and ]]> and \"quotes\"\n"));
    const SongImportResult again = import_songs({tricky}, {data, false, false});
    QCOMPARE(again.summary.imported, 1);
    const std::vector<IlahiKaydi> songs = load_song_folder(song_folder_of(data));
    const IlahiKaydi* back = loaded(songs, "A & B <C> \"D\" ]]> 'E'");
    QVERIFY(back);
    QCOMPARE(back->lyrics, QStringLiteral("[V1]\nLine with & and < and ]]> and \"quotes\""));
}

void TestSongImport::duplicatesSkipped()
{
    const QString data = newDataFolder();
    QCOMPARE(import_songs({fixture("opensong-hymn.xml")}, {data, false, false}).summary.imported,
             1);

    // The same song again, the same CCLI number with other words, and a
    // copy of a song given twice in one run.
    const QString sameCcli = data + "/same-ccli.cho";
    // Title and words differ from the hymn already imported, so only the CCLI number can make this
    // a duplicate.
    QVERIFY(writeAll(sameCcli, "{title: Başka Başlık}\n{ccli: 1156}\nBaşka sözler\n"));
    const QString spaced = data + "/spaced.cho";
    // This file and the next differ in white space alone: "Tekrar   Eden" against "Tekrar Eden",
    // "Bir   iki" against "Bir iki". The second must match a song that the same run has just
    // written, so the importer cannot rely only on what was in the folder at the start.
    QVERIFY(writeAll(spaced, "{title:   Tekrar   Eden }\nBir   iki\n"));
    const QString spacedAgain = data + "/spaced-again.cho";
    QVERIFY(writeAll(spacedAgain, "{title: Tekrar Eden}\n\nBir iki\n\n"));
    const SongImportResult result = import_songs(
        {fixture("opensong-hymn.xml"), sameCcli, spaced, spacedAgain}, {data, false, false});
    QCOMPARE(result.files.size(), size_t(4));
    QCOMPARE(result.files[0].status, SongFileResult::Status::Duplicate);
    QCOMPARE(result.files[0].problem, SongFileResult::Problem::SameSong);
    // For a duplicate the file name is that of the song already in the folder, not a name the
    // input would have been given.
    QCOMPARE(result.files[0].fileName, QStringLiteral("Kutsal Kutsal Kutsal.xml"));
    QCOMPARE(result.files[1].status, SongFileResult::Status::Duplicate);
    QCOMPARE(result.files[1].problem, SongFileResult::Problem::SameCcli);
    QCOMPARE(result.files[1].fileName, QStringLiteral("Kutsal Kutsal Kutsal.xml"));
    QCOMPARE(result.files[2].status, SongFileResult::Status::Imported);
    QCOMPARE(result.files[3].status, SongFileResult::Status::Duplicate);
    QCOMPARE(result.files[3].fileName, QStringLiteral("Tekrar Eden.xml"));
    QCOMPARE(visible_entries(song_folder_of(data)),
             QStringList({"Kutsal Kutsal Kutsal.xml", "Tekrar Eden.xml"}));
}

void TestSongImport::namesNeverOverwrittenWithoutReplace()
{
    const QString data = newDataFolder();
    const QString songs = song_folder_of(data);
    QVERIFY(QDir().mkpath(songs));
    const QByteArray handWritten = "<song><title>Kutsal Kutsal Kutsal</title><lyrics>[V1]\n"
                                   "Elle yazılmış</lyrics></song>";
    // The two names differ in case only, so this test needs a file system that tells them apart.
    // Together they use up just one name: the import goes on to "(2)" and not to "(3)". That the
    // first file is no song does not free its name.
    QVERIFY(writeAll(songs + "/kutsal kutsal kutsal.XML", "not a song, but the name is taken"));
    QVERIFY(writeAll(songs + "/Kutsal Kutsal Kutsal.xml", handWritten));

    const SongImportResult result =
        import_songs({fixture("opensong-hymn.xml"), fixture("collide-colon.cho"),
                      fixture("collide-question.cho"), fixture("title-slash.cho"),
                      fixture("title-dotdot.cho"), fixture("title-control.cho")},
                     {data, false, false});
    QStringList names;
    for (const SongFileResult& file : result.files)
        names << file.fileName;
    // The second and third titles differ only in a character that becomes an underscore, so both
    // reach "Şükür_ Rab İyidir" and the later one gets "(2)". The other three show that a title
    // with a slash, dots or control characters still ends in a plain file name inside the folder.
    QCOMPARE(names, QStringList({"Kutsal Kutsal Kutsal (2).xml", "Şükür_ Rab İyidir.xml",
                                 "Şükür_ Rab İyidir (2).xml", "Birinci satır.xml",
                                 "İkinci satır.xml", "Üçüncü satır burada.xml"}));
    QCOMPARE(readAll(songs + "/Kutsal Kutsal Kutsal.xml"), handWritten);
    QCOMPARE(result.files[5].title, QStringLiteral("Üçüncü satır burada"));

    // With replace, a changed song replaces the file of its name; the same
    // song again is still a duplicate.
    const QString changed = data + "/changed.cho";
    QVERIFY(writeAll(changed, "{title: Kutsal Kutsal Kutsal}\nYeni sözler\n"));
    // The third flag turns replacing on. The hymn given next is still found as a duplicate,
    // because its words are in "Kutsal Kutsal Kutsal (2).xml", which the replacement did not
    // touch.
    const SongImportResult replaced =
        import_songs({changed, fixture("opensong-hymn.xml")}, {data, false, true});
    QCOMPARE(replaced.files[0].status, SongFileResult::Status::Imported);
    QCOMPARE(replaced.files[0].fileName, QStringLiteral("Kutsal Kutsal Kutsal.xml"));
    QCOMPARE(replaced.files[1].status, SongFileResult::Status::Duplicate);
    const std::optional<IlahiKaydi> song = read_song_file(songs + "/Kutsal Kutsal Kutsal.xml");
    QVERIFY(song);
    QCOMPARE(song->lyrics, QStringLiteral("[V1]\nYeni sözler"));
    // The listing includes hidden files, so a temporary file of the import left after a
    // replacement would be found here.
    QVERIFY(!visible_entries(songs).join(' ').contains(".korivel-import"));
}

void TestSongImport::badInputEachGetsItsLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<SongFileResult::Problem>("problem");
    using P = SongFileResult::Problem;
    // The content decides and not the name: bytes that are no text are refused although the name
    // ends in .txt.
    QTest::newRow("binary with a .txt name") << fixture("binary-named.txt") << P::NotText;
    QTest::newRow("truncated") << fixture("truncated-openlyrics.xml") << P::NotWellFormed;
    QTest::newRow("entities") << fixture("entity-bomb.xml") << P::NotWellFormed;
    // A well-formed XML file of another kind gets its own problem, apart from broken XML and from
    // a song without words.
    QTest::newRow("another XML") << fixture("other-xml.xml") << P::NotASong;
    QTest::newRow("empty song") << fixture("empty-song.xml") << P::EmptySong;
    QTest::newRow("missing") << fixture("no-such-file.xml") << P::Missing;
}

void TestSongImport::badInputEachGetsItsLine()
{
    QFETCH(QString, file);
    QFETCH(SongFileResult::Problem, problem);
    const QString data = newDataFolder();
    const SongImportResult result = import_songs({file}, {data, false, false});
    QCOMPARE(result.files.size(), size_t(1));
    QCOMPARE(result.files.front().status, SongFileResult::Status::Failed);
    QCOMPARE(result.files.front().problem, problem);
    QCOMPARE(result.summary.failed, 1);
    // With nothing imported and a failure, the status is 1. In oneBadFileNeverStopsTheRest it is 0
    // in spite of eight failures, because two songs came through.
    QCOMPARE(song_import_exit_status(result.summary), 1);
    QVERIFY(visible_entries(song_folder_of(data)).isEmpty());
    const QStringList lines =
        song_file_report_lines(result.files.front(), make_lang_data().value("en"), false);
    // The second condition demands a reason after the prefix. Without it, a problem that has no
    // text of its own would still pass.
    QVERIFY2(lines.first().startsWith(file + ": not imported: ") &&
                 !lines.first().endsWith(": not imported: "),
             qPrintable(lines.first()));
}

void TestSongImport::oneBadFileNeverStopsTheRest()
{
    const QString data = newDataFolder();
    const QString inputs = m_dir.filePath("mixed");
    // This makes the input folder and, in it, a folder whose name ends in .xml. It must be walked
    // as a folder and not opened as a file; as it is empty, it gets no line in the expected
    // report.
    QVERIFY(QDir().mkpath(inputs + "/subfolder.xml"));
    for (const char* name : {"binary-named.txt", "truncated-openlyrics.xml", "entity-bomb.xml",
                             "empty-song.xml", "order-names-missing.xml", "chordpro-utf16le.cho"})
        QVERIFY(QFile::copy(fixture(name), inputs + "/" + QString::fromUtf8(name)));
    // A 50 MB file (sparse: its size is what counts) and a named pipe, which
    // is never waited on.
    QFile big(inputs + "/big.xml");
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(50 * 1024 * 1024));
    big.close();
    // Opening a named pipe for reading blocks until someone writes to it, so the import has to
    // look at the file type before opening. A mistake here would show as a test that hangs, not as
    // a failed comparison.
    QVERIFY(::mkfifo(QFile::encodeName(inputs + "/pipe.txt").constData(), 0644) == 0);
    // This hidden file is found in the folder but has no line below. Hidden files are passed over
    // without a word, unlike hidden folders, which are reported.
    QVERIFY(writeAll(inputs + "/.hidden.cho", "{title: Gizli}\nGizli satır\n"));

    // The pipe is reached twice, once by walking the folder and once by its own path, and is
    // reported each time. Files from the folder come sorted by name, and the inputs after it
    // follow in the order given.
    const SongImportResult result =
        import_songs({inputs, inputs + "/pipe.txt", inputs + "/none.cho"}, {data, false, false});
    QStringList lines;
    for (const SongFileResult& file : result.files)
        lines << outcome(QFileInfo(file.path).fileName(), file.status, file.problem);
    using P = SongFileResult::Problem;
    using S = SongFileResult::Status;
    // Expected lines go through the same helper as the real ones, so a change to its format cannot
    // make the two differ.
    const auto line = [](const char* name, S status, P problem) {
        return outcome(QString::fromUtf8(name), status, problem);
    };
    QCOMPARE(lines, QStringList({line("big.xml", S::Failed, P::TooLarge),
                                 line("binary-named.txt", S::Failed, P::NotText),
                                 line("chordpro-utf16le.cho", S::Imported, P::None),
                                 line("empty-song.xml", S::Failed, P::EmptySong),
                                 line("entity-bomb.xml", S::Failed, P::NotWellFormed),
                                 line("order-names-missing.xml", S::Imported, P::None),
                                 line("truncated-openlyrics.xml", S::Failed, P::NotWellFormed),
                                 line("pipe.txt", S::Failed, P::NotRegular),
                                 line("pipe.txt", S::Failed, P::NotRegular),
                                 line("none.cho", S::Failed, P::Missing)}));
    // The order named a section that does not exist, and left one out.
    const SongFileResult& ordered = result.files[5];
    // The missing X9 is left out of the sung order and the rest still holds, while B, which the
    // order does not mention, is not sung. Both cost only a note, so the song counts as imported.
    QCOMPARE(ordered.marks, QStringList({"V1", "C", "V1"}));
    QCOMPARE(ordered.notes.size(), size_t(2));
    QCOMPARE(ordered.notes[0].kind, SongNote::Kind::OrderNamesMissingSection);
    QCOMPARE(ordered.notes[0].detail, QStringLiteral("X9"));
    QCOMPARE(ordered.notes[1].kind, SongNote::Kind::SectionNotInOrder);
    QCOMPARE(ordered.notes[1].detail, QStringLiteral("B"));
    // Two imported and eight failed make up the ten lines above.
    QCOMPARE(result.summary.imported, 2);
    QCOMPARE(result.summary.failed, 8);
    QCOMPARE(song_import_exit_status(result.summary), 0);
    QCOMPARE(load_song_folder(song_folder_of(data)).size(), size_t(2));
}

void TestSongImport::dryRunWritesNothing()
{
    const QString data = newDataFolder();
    const SongImportResult result = import_songs(
        {fixture("opensong-hymn.xml"), fixture("opensong-hymn.xml")}, {data, true, false});
    // A dry run reports what would happen, so the status is Imported and a file name is chosen.
    // The second copy is a duplicate although nothing is on disk: the run must remember the songs
    // it has accepted.
    QCOMPARE(result.files[0].status, SongFileResult::Status::Imported);
    QCOMPARE(result.files[0].fileName, QStringLiteral("Kutsal Kutsal Kutsal.xml"));
    QCOMPARE(result.files[1].status, SongFileResult::Status::Duplicate);
    QCOMPARE(song_import_exit_status(result.summary), 0);
    // Not even the song folder may be made, which is why its existence is tested and not just its
    // contents.
    QVERIFY(!QFileInfo::exists(song_folder_of(data)));
    const QStringList lines =
        song_file_report_lines(result.files[0], make_lang_data().value("en"), true);
    QVERIFY2(lines.first().endsWith("(dry run: not written)"), qPrintable(lines.first()));
}

void TestSongImport::readOnlySongFolder()
{
    ScratchTmpfs disk(1024 * 1024);
    // The small file system cannot be set up everywhere. The test then skips itself with the
    // reason.
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString data = disk.workFolder();
    // The song folder has to exist before the remount, as no folder can be made afterwards. The
    // import then fails while writing the file itself, and that is the message under test.
    QVERIFY(QDir().mkpath(song_folder_of(data)));
    QVERIFY(disk.remountReadOnly());
    const SongImportResult result = import_songs(
        {fixture("opensong-hymn.xml"), fixture("chordpro-utf16le.cho")}, {data, false, false});
    // Each file is tried and fails with its own result; the first failure does not end the run.
    for (const SongFileResult& file : result.files) {
        QCOMPARE(file.status, SongFileResult::Status::Failed);
        QCOMPARE(file.problem, SongFileResult::Problem::WriteFailed);
        QCOMPARE(file.write.kind, SongWriteFailure::Kind::ReadOnly);
    }
    QCOMPARE(song_import_exit_status(result.summary), 1);
    QVERIFY(visible_entries(song_folder_of(data)).isEmpty());
    const QStringList lines =
        song_file_report_lines(result.files.front(), make_lang_data().value("en"), false);
    QVERIFY2(lines.first().endsWith("it could not be written: the disk is read-only."),
             qPrintable(lines.first()));
}

void TestSongImport::fullDiskLeavesOnlyWholeFiles()
{
    ScratchTmpfs disk(1024 * 1024);
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QString data = disk.workFolder();
    QVERIFY(QDir().mkpath(song_folder_of(data)));
    // Room for one small song file (a page), not for a second.
    QVERIFY(disk.fillLeaving(1));
    // The inputs lie in the ordinary temporary folder, so writing them takes nothing from the
    // space left on the small disk.
    const QString inputs = m_dir.filePath("full-disk");
    QVERIFY(QDir().mkpath(inputs));
    // Each song repeats a word of four characters, five bytes in UTF-8, 400 times: 2,000 bytes of
    // lyrics. With the XML around them that still fits one page, so the first song takes the space
    // that is left and the other four find none.
    for (int i = 0; i < 5; ++i)
        QVERIFY(writeAll(
            inputs + QString("/%1.cho").arg(i),
            QString("{title: Şarkı %1}\n%2\n").arg(i).arg(QString("söz ").repeated(400)).toUtf8()));
    const SongImportResult result = import_songs({inputs}, {data, false, false});
    QStringList written;
    for (const SongFileResult& file : result.files) {
        if (file.status == SongFileResult::Status::Imported) {
            written << file.fileName;
        } else {
            QCOMPARE(file.problem, SongFileResult::Problem::WriteFailed);
            QCOMPARE(file.write.kind, SongWriteFailure::Kind::DiskFull);
        }
    }
    QCOMPARE(written, QStringList{"Şarkı 0.xml"});
    // Only whole files stay, and the report names each.
    QCOMPARE(visible_entries(song_folder_of(data)), written);
    const std::vector<IlahiKaydi> songs = load_song_folder(song_folder_of(data));
    QCOMPARE(songs.size(), size_t(1));
    // The blank after the last repeated word is not kept in the lyrics, so the expected text is
    // trimmed.
    QCOMPARE(songs.front().lyrics, "[V1]\n" + QString("söz ").repeated(400).trimmed());
    QCOMPARE(song_import_exit_status(result.summary), 0);
}

void TestSongImport::hundredThousandFilesInStableOrder()
{
    const QString inputs = m_dir.filePath("many");
    QVERIFY(QDir().mkpath(inputs));
    // Names written in an order unlike the sorted one; every 10,000th file
    // is a song, the rest are empty.
    for (int i = 0; i < 100000; ++i) {
        // 7919 shares no factor with 100,000, so each number from 0 to 99,999 comes up exactly
        // once, out of order: i = 1 gives 7919, i = 13 gives 102947 and so 2947. The largest
        // product is below 800 million and fits an int.
        const int n = (i * 7919) % 100000;
        // Six digits with leading zeros make the order of the names as text the same as the order
        // of the numbers.
        const QString name = inputs + QString("/%1.txt").arg(n, 6, 10, QLatin1Char('0'));
        const QByteArray bytes =
            n % 10000 == 0 ? QString("Şarkı %1\n\nSöz %1\n").arg(n).toUtf8() : QByteArray();
        QVERIFY(writeAll(name, bytes));
    }
    const QString data = newDataFolder();
    QString previous;
    bool ordered = true;
    QStringList imported;
    // With a callback the import hands over each result as it comes and returns only the summary,
    // so the caller need not hold 100,000 results.
    const SongImportSummary summary =
        import_songs({inputs}, {data, false, false}, [&](const SongFileResult& file) {
            // The comparison is strict, so a path reported twice fails as well as one out of
            // order. The empty starting string is less than any path.
            ordered = ordered && previous < file.path;
            previous = file.path;
            if (file.status == SongFileResult::Status::Imported)
                imported << file.title;
        });
    QVERIFY(ordered);
    // The songs are the numbers 0, 10000 and so on up to 90000, ten in all. The other 99,990 files
    // are empty and fail.
    QCOMPARE(summary.failed, 99990);
    QCOMPARE(imported.size(), 10);
    QCOMPARE(imported.first(), QStringLiteral("Şarkı 0"));
    QCOMPARE(imported.last(), QStringLiteral("Şarkı 90000"));
}

void TestSongImport::reportInBothLanguages()
{
    const QString data = newDataFolder();
    // The same file is given twice, so one run yields an imported line and a duplicate line to
    // render.
    const SongImportResult result =
        import_songs({fixture("plain-windows-1254.txt"), fixture("plain-windows-1254.txt")},
                     {data, false, false});
    const LangData texts = make_lang_data();
    // Three sections are written but four are sung, because the chorus is repeated after the
    // second verse. Notes follow the main line, indented by two blanks; chorusRepetition relies on
    // that layout.
    QCOMPARE(song_file_report_lines(result.files[0], texts.value("en"), false),
             QStringList({fixture("plain-windows-1254.txt") +
                              ": plain text, Windows-1254 (Turkish) assumed: \"Rab Benim Kayam\"; "
                              "sections: 3; sung: V1 C V2 C → Rab Benim Kayam.xml",
                          "  the chorus (C) is written once and is sung after every verse "
                          "(--no-chorus-repeat turns this off)"}));
    // A duplicate carries the note on the chorus too, since the song is read and arranged before
    // it is compared.
    QCOMPARE(song_file_report_lines(result.files[1], texts.value("tr"), false),
             QStringList({fixture("plain-windows-1254.txt") +
                              ": \"Rab Benim Kayam\" atlandı: aynı ilahi zaten Rab Benim "
                              "Kayam.xml dosyasında.",
                          "  nakarat (C) bir kez yazılmış, her kıtadan sonra söylenecek "
                          "(kapatmak için: --no-chorus-repeat)"}));
    QCOMPARE(song_import_summary_line(result.summary, texts.value("tr"), false),
             QStringLiteral("Aktarılan: 1, yinelenen: 1, başarısız: 0."));
    // The last argument changes only the wording. The summary is that of the real run above, shown
    // as if it had been a dry one.
    QCOMPARE(
        song_import_summary_line(result.summary, texts.value("en"), true),
        QStringLiteral("Dry run, nothing written. Would import: 1, duplicates: 1, failed: 0."));
}

void TestSongImport::command_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    const QString hymn = fixture("opensong-hymn.xml");
    // The expected text spans the end of the song's line and the summary, so it also fixes that
    // nothing is printed between the two.
    QTest::newRow("one song")
        << QStringList{hymn} << false << 0
        << "Kutsal Kutsal Kutsal.xml\nImported: 1, duplicates: 0, failed: 0.\n";
    QTest::newRow("dry run") << QStringList{hymn} << true << 0 << "(dry run: not written)\nDry run";
    QTest::newRow("nothing importable") << QStringList{fixture("binary-named.txt")} << false << 1
                                        << "Imported: 0, duplicates: 0, failed: 1.";
}

void TestSongImport::command()
{
    QFETCH(QStringList, inputs);
    QFETCH(bool, dryRun);
    QFETCH(int, status);
    QFETCH(QString, out);
    const QString data = newDataFolder();
    // The string is declared before the stream that writes into it, so it is destroyed after it.
    QString outText;
    QTextStream outStream(&outText);
    QCOMPARE(
        run_song_import(inputs, {data, dryRun, false}, make_lang_data().value("en"), outStream),
        status);
    QVERIFY2(outText.contains(out), qPrintable(outText));
}

// Through the whole import: a plain text chorus written once is repeated
// and said so, unless turned off; other formats and songs with an order of
// their own keep it.
void TestSongImport::chorusRepetition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("repeatChorus");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("notes");
    // The chorus stands once, after the first of three verses. Repeating it after the other two
    // gives V1 C V2 C V3 C; with the option off the order stays as written, V1 C V2 V3.
    const QByteArray hymn = "Yüce Tanrı\n\n1.\nBir\n\nNakarat:\nNak\n\n2.\nİki\n\n3.\nÜç\n";
    QTest::newRow("plain text") << "yuce.txt" << hymn << true
                                << QStringList{"V1", "C", "V2", "C", "V3", "C"}
                                << QStringList{"the chorus (C) is written once and is sung after "
                                               "every verse (--no-chorus-repeat turns this off)"};
    QTest::newRow("plain text, turned off")
        << "yuce.txt" << hymn << false << QStringList{"V1", "C", "V2", "V3"} << QStringList{};
    // The file itself repeats the chorus, so nothing is added and there is no note to give.
    QTest::newRow("a chorus written twice")
        << "iki.txt"
        << QByteArray("Başlık\n\n1.\nBir\n\nNakarat:\nNak\n\n2.\nİki\n\nNakarat:\nNak\n") << true
        << QStringList{"V1", "C", "V2", "C"} << QStringList{};
    // There is no verse after which the chorus could be sung again.
    QTest::newRow("a chorus only") << "koro.txt" << QByteArray("Başlık\n\nKoro:\nNak\n") << true
                                   << QStringList{"C"} << QStringList{};
    const QByteArray openLyrics =
        "<song xmlns=\"http://openlyrics.info/namespace/2009/song\"><properties>"
        "<titles><title>Ol</title></titles></properties><lyrics>"
        "<verse name=\"v1\"><lines>Bir</lines></verse>"
        "<verse name=\"c\"><lines>Nak</lines></verse>"
        "<verse name=\"v2\"><lines>İki</lines></verse></lyrics></song>";
    QTest::newRow("OpenLyrics without an order follows the hymn rule")
        << "ol.xml" << openLyrics << true << QStringList{"V1", "C", "V2", "C"}
        << QStringList{"the chorus (C) is written once and is sung after every verse "
                       "(--no-chorus-repeat turns this off)"};
    QTest::newRow("OpenLyrics without an order, turned off")
        << "ol.xml" << openLyrics << false << QStringList{"V1", "C", "V2"} << QStringList{};
    const QByteArray openSong = "<song><title>Os</title><lyrics>[V1]\n Bir\n[C]\n Nak\n"
                                "[V2]\n İki\n[V3]\n Üç\n</lyrics></song>";
    QTest::newRow("OpenSong without an order follows the hymn rule")
        << "os.xml" << openSong << true << QStringList{"V1", "C", "V2", "C", "V3", "C"}
        << QStringList{"the chorus (C) is written once and is sung after every verse "
                       "(--no-chorus-repeat turns this off)"};
    // The option is on, yet no chorus is added after V2: an order in the file wins over the hymn
    // rule.
    QTest::newRow("OpenSong with an order keeps it")
        << "os.xml"
        << QByteArray("<song><title>Os</title><presentation>V1 C V2</presentation>"
                      "<lyrics>[V1]\n Bir\n[C]\n Nak\n[V2]\n İki\n</lyrics></song>")
        << true << QStringList{"V1", "C", "V2"} << QStringList{};
    // "{c: Chorus}" stands directly before the chorus and only labels it. "{c: (Nakarat)}" and
    // "{ci:KORO}" have no words of their own and recall it, so brackets, capitals and both
    // languages must be understood. The result is V1 C V2 C V3 C.
    const QByteArray leadSheet = "{title: Cp}\n\n[G]Bir [D]satır\n\n{c: Chorus}\n{soc}\nNak\n"
                                 "{eoc}\n\nİki\n\n{c: (Nakarat)}\n\nÜç\n\n{ci:KORO}\n";
    QTest::newRow("ChordPro chorus marks")
        << "cp.cho" << leadSheet << true << QStringList{"V1", "C", "V2", "C", "V3", "C"}
        << QStringList{"the chorus (C) is also sung where the file marks it "
                       "(--no-chorus-repeat turns this off)"};
    QTest::newRow("ChordPro chorus marks, turned off")
        << "cp.cho" << leadSheet << false << QStringList{"V1", "C", "V2", "V3"} << QStringList{};
    QTest::newRow("ChordPro: a mark and no chorus")
        << "cp.cho" << QByteArray("{title: Cp}\n\nBir\n\n{c: Chorus}\n{c: Verse 2}\nİki\n") << true
        << QStringList{"V1", "V2"}
        << QStringList{"the mark \"Chorus\" (line 5) names a chorus the song does not have; "
                       "nothing was added"};
    QTest::newRow("ChordPro: two choruses, a mark naming the second")
        << "cp.cho"
        << QByteArray("{title: Cp}\n\n{c: Chorus 1}\nNak bir\n\nBir\n\n{c: Chorus 2}\n"
                      "Nak iki\n\nİki\n\n{c: Chorus 2}\n\nÜç\n\n{c: Chorus 1}\n\n"
                      "{c: Chorus 3}\n{c: Chorus 3}\n")
        << true << QStringList{"C", "V1", "C2", "V2", "C2", "V3", "C"}
        << QStringList{"the chorus (C2) is also sung where the file marks it "
                       "(--no-chorus-repeat turns this off)",
                       "the mark \"Chorus 3\" (line 19) names a chorus the song does not have; "
                       "nothing was added"};
    // V9 is passed over with a note, and the rest of the order stands. No chorus follows V2, so an
    // order with a mistake in it still keeps the hymn rule out.
    QTest::newRow("an order naming a missing section")
        << "sira.xml"
        << QByteArray("<song xmlns=\"http://openlyrics.info/namespace/2009/song\"><properties>"
                      "<titles><title>Sıra</title></titles><verseOrder>v1 c v2 v9</verseOrder>"
                      "</properties><lyrics>"
                      "<verse name=\"v1\"><lines>Bir</lines></verse>"
                      "<verse name=\"c\"><lines>Nak</lines></verse>"
                      "<verse name=\"v2\"><lines>İki</lines></verse></lyrics></song>")
        << true << QStringList{"V1", "C", "V2"}
        << QStringList{"the order names a section that does not exist: V9 (passed over)"};
}

void TestSongImport::chorusRepetition()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, repeatChorus);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, notes);
    const QString data = newDataFolder();
    QVERIFY(writeAll(data + "/" + name, content));
    SongImportOptions options{data, false, false};
    // The braces set only the folder and the two flags, so the chorus option is set by name.
    options.repeatChorus = repeatChorus;
    const SongImportResult result = import_songs({data + "/" + name}, options);
    QCOMPARE(result.summary.imported, 1);
    QCOMPARE(result.files.front().marks, marks);
    const QStringList lines =
        song_file_report_lines(result.files.front(), make_lang_data().value("en"), false);
    QStringList noted;
    // The first line reports the file itself. The lines after it are the notes, without their
    // indentation.
    for (const QString& line : lines.mid(1))
        noted << line.trimmed();
    QCOMPARE(noted, notes);
    const std::vector<IlahiKaydi> songs = load_song_folder(song_folder_of(data));
    QCOMPARE(songs.size(), size_t(1));
    // Each section written to the file opens with one bracketed mark, so the brackets must equal
    // the sung sections. Chords such as [G] left in the lyrics would raise the count.
    QCOMPARE(songs.front().lyrics.count('['), marks.size());
}

// Once a correction has replaced a song file, the file's old words are no
// longer in the folder: the same run meeting them again (from another file)
// adds them, rather than calling them a duplicate of the file that lost them.
void TestSongImport::oldWordsAfterACorrectionAreNoDuplicate()
{
    const QString data = newDataFolder();
    const QString songs = song_folder_of(data);
    const QString inputs = m_dir.filePath("corrected-then-old");
    for (const char* folder : {"/ilk", "/a", "/b"})
        QVERIFY(QDir().mkpath(inputs + folder));
    // The two versions differ by one comma, which is enough to make them different songs to the
    // duplicate check.
    const QByteArray first = "Rab Çobanımdır\n\n1.\nRab çobanımdır eksiğim olmaz\n";
    const QByteArray fixed = "Rab Çobanımdır\n\n1.\nRab çobanımdır, eksiğim olmaz\n";
    QVERIFY(writeAll(inputs + "/ilk/rab.txt", first));
    QCOMPARE(import_songs({inputs + "/ilk/rab.txt"}, {data, false, false}).summary.imported, 1);

    QVERIFY(writeAll(inputs + "/a/rab.txt", fixed));  // the correction, read first
    QVERIFY(writeAll(inputs + "/b/eski.txt", first)); // the old words from another file
    // The order of the folders matters: the correction from "a" must have replaced the song before
    // the old words from "b" are read. The correction has the file name rab.txt as the first
    // import had, and eski.txt does not, so the latter gets a new file.
    const SongImportResult run = import_songs({inputs + "/a", inputs + "/b"}, {data, false, false});
    QCOMPARE(run.files.size(), size_t(2));
    QCOMPARE(run.files[0].status, SongFileResult::Status::Imported);
    QCOMPARE(run.files[0].fileName, QStringLiteral("Rab Çobanımdır.xml"));
    QCOMPARE(run.files[1].status, SongFileResult::Status::Imported);
    QCOMPARE(run.files[1].fileName, QStringLiteral("Rab Çobanımdır (2).xml"));
    QCOMPARE(visible_entries(songs).size(), 2);
}

void TestSongImport::correctionReplacesWithOneBackup()
{
    const QString data = newDataFolder();
    const QString songs = song_folder_of(data);
    const QString inputs = m_dir.filePath("corrections");
    QVERIFY(QDir().mkpath(inputs + "/sonra"));
    const QString file = inputs + "/yuce.txt";
    const QByteArray first = "Yüce Tanrı Sana Şükür\n\n1.\nYüce Tanrı sana sükür\n";
    // In the title only white space and case differ, in the lyrics one letter is corrected. The
    // title must therefore still match while the song no longer counts as the same.
    const QByteArray fixed = "Yüce  tanrı sana şükür\n\n1.\nYüce Tanrı sana şükür\n";
    QVERIFY(writeAll(file, first));
    QCOMPARE(import_songs({file}, {data, false, false}).summary.imported, 1);
    // The source element holds the bare file name. It is what lets a later file of that name, from
    // whatever folder, be taken for a correction.
    QVERIFY(readAll(songs + "/Yüce Tanrı Sana Şükür.xml").contains("<source>yuce.txt</source>"));

    // The corrected file, from another folder under the same name; the
    // title differs in white space and case only.
    QVERIFY(writeAll(inputs + "/sonra/yuce.txt", fixed));
    // The replace flag is off: a matching title and source name are enough to replace the earlier
    // song.
    const SongImportResult corrected =
        import_songs({inputs + "/sonra/yuce.txt"}, {data, false, false});
    QCOMPARE(corrected.summary.imported, 1);
    const SongFileResult& line = corrected.files.front();
    // The file keeps its old name although the title now has other capitals. The title inside is
    // the new one, as the loaded song shows further down.
    QCOMPARE(line.fileName, QStringLiteral("Yüce Tanrı Sana Şükür.xml"));
    const QString backup = song_backup_folder_of(data) + "/Yüce Tanrı Sana Şükür.xml";
    QCOMPARE(line.notes.size(), size_t(1));
    QCOMPARE(line.notes.front().kind, SongNote::Kind::ReplacedEarlier);
    QCOMPARE(line.notes.front().detail, backup);
    QVERIFY(song_file_report_lines(line, make_lang_data().value("en"), false)
                .join('\n')
                .contains("the old file is kept as " + backup));

    // The same again is a duplicate: no second backup.
    const SongImportResult again = import_songs({inputs + "/sonra/yuce.txt"}, {data, false, false});
    QCOMPARE(again.summary.duplicates, 1);

    QCOMPARE(visible_entries(songs), QStringList{"Yüce Tanrı Sana Şükür.xml"});
    QCOMPARE(visible_entries(song_backup_folder_of(data)),
             QStringList{"Yüce Tanrı Sana Şükür.xml"});
    // This variable hides the helper function of the same name for the rest of the test.
    const std::vector<IlahiKaydi> loaded = load_song_folder(songs);
    QCOMPARE(loaded.size(), size_t(1));
    QCOMPARE(loaded.front().title, QStringLiteral("Yüce tanrı sana şükür"));
    QCOMPARE(loaded.front().lyrics, QStringLiteral("[V1]\nYüce Tanrı sana şükür"));
    // The backup must hold the uncorrected word. The listing above has already shown that the file
    // is there before the result is dereferenced.
    QCOMPARE(read_song_file(backup)->lyrics, QStringLiteral("[V1]\nYüce Tanrı sana sükür"));

    // The same title from another source file is kept beside it, and said.
    QVERIFY(writeAll(inputs + "/baska.txt", "Yüce Tanrı Sana Şükür\n\nBaşka sözler\n"));
    // The title matches but the source name does not, so this counts as another song with the same
    // title: it gets "(2)", and the backup folder still holds one file.
    const SongImportResult other = import_songs({inputs + "/baska.txt"}, {data, false, false});
    QCOMPARE(other.files.front().fileName, QStringLiteral("Yüce Tanrı Sana Şükür (2).xml"));
    QCOMPARE(other.files.front().notes.size(), size_t(1));
    QCOMPARE(other.files.front().notes.front().kind, SongNote::Kind::SameTitleOtherSource);
    QCOMPARE(other.files.front().notes.front().detail, QStringLiteral("Yüce Tanrı Sana Şükür.xml"));
    QCOMPARE(visible_entries(songs).size(), 2);
    QCOMPARE(visible_entries(song_backup_folder_of(data)).size(), 1);

    // A dry run says what it would replace and touches nothing.
    QVERIFY(writeAll(file, "Yüce Tanrı Sana Şükür\n\n1.\nÜçüncü biçim\n"));
    // The text is new and comes again from yuce.txt, so a real run would replace the song. The
    // counts of songs and backups must stay as they were.
    const SongImportResult dry = import_songs({file}, {data, true, false});
    QCOMPARE(dry.files.front().notes.front().kind, SongNote::Kind::WouldReplaceEarlier);
    QCOMPARE(visible_entries(song_backup_folder_of(data)).size(), 1);
    QCOMPARE(load_song_folder(songs).size(), size_t(2));
}

void TestSongImport::correctionWithoutBackupReplacesNothing()
{
    const QString data = newDataFolder();
    const QString songs = song_folder_of(data);
    const QString file = data + "/yuce.txt";
    QVERIFY(writeAll(file, "Yüce Tanrı\n\nEski söz\n"));
    QCOMPARE(import_songs({file}, {data, false, false}).summary.imported, 1);
    // The bytes are taken before the failing run, so the check below shows that the old file was
    // not even rewritten.
    const QByteArray before = readAll(songs + "/Yüce Tanrı.xml");
    // A file where the backup folder would go: no folder can be made there.
    QVERIFY(writeAll(song_backup_folder_of(data), "in the way"));
    QVERIFY(writeAll(file, "Yüce Tanrı\n\nYeni söz\n"));
    const SongImportResult result = import_songs({file}, {data, false, false});
    QCOMPARE(result.summary.failed, 1);
    // If no backup can be made, the correction fails as a whole. Replacing first and backing up
    // later would lose the old words in just this case.
    QCOMPARE(result.files.front().problem, SongFileResult::Problem::BackupFailed);
    QCOMPARE(readAll(songs + "/Yüce Tanrı.xml"), before);
    QCOMPARE(visible_entries(songs), QStringList{"Yüce Tanrı.xml"});
    const QStringList lines =
        song_file_report_lines(result.files.front(), make_lang_data().value("en"), false);
    QVERIFY2(lines.first().contains("Yüce Tanrı.xml was not replaced: the old file could not be "
                                    "backed up into " +
                                    song_backup_folder_of(data)),
             qPrintable(lines.first()));
}

void TestSongImport::foldersWalkedAllTheWayDown()
{
    const QString top = m_dir.filePath("ilahiler-kitabi");
    for (const char* folder : {"A/eski", "B", "Ç", ".git", "D"})
        QVERIFY(QDir().mkpath(top + "/" + QString::fromUtf8(folder)));
    // The verse is built from the title, so all the songs differ and none is passed over as a
    // duplicate.
    const auto song = [&](const QString& relative, const QString& title) {
        return writeAll(top + "/" + relative, (title + "\n\n1.\n" + title + " sözü\n").toUtf8());
    };
    QVERIFY(song("A/Abana.txt", "Abana"));
    QVERIFY(song("A/eski/Aman.txt", "Aman"));
    QVERIFY(song("B/Bana.txt", "Bana"));
    QVERIFY(song("Ç/Çoban.txt", "Çoban"));
    QVERIFY(song(".git/Gizli.txt", "Gizli"));
    QVERIFY(song("kok.txt", "Kök"));
    // A link back up (a loop), a pipe and a file above the size bound.
    QVERIFY(QFile::link(top, top + "/A/eski/geri"));
    QVERIFY(::mkfifo(QFile::encodeName(top + "/B/boru").constData(), 0644) == 0);
    QFile big(top + "/D/büyük.txt");
    // One byte above the bound is the smallest size that must be refused.
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(kMaxSongFileBytes + 1));
    big.close();

    const QString data = newDataFolder();
    const SongImportResult result = import_songs({top}, {data, false, false});
    QStringList lines;
    // The path is cut after the top folder and its slash, so the lines show the place in the tree.
    for (const SongFileResult& file : result.files)
        lines << outcome(file.path.mid(top.size() + 1), file.status, file.problem);
    using P = SongFileResult::Problem;
    using S = SongFileResult::Status;
    const auto line = [](const char* name, S status, P problem) {
        return outcome(QString::fromUtf8(name), status, problem);
    };
    // A folder's own files come before its subfolders, so kok.txt is first. Subfolders follow by
    // character code, which puts .git first and Ç after D. The hidden folder has one line for
    // itself and none for the song in it.
    QCOMPARE(lines, QStringList({line("kok.txt", S::Imported, P::None),
                                 line(".git", S::Skipped, P::HiddenFolder),
                                 line("A/Abana.txt", S::Imported, P::None),
                                 line("A/eski/Aman.txt", S::Imported, P::None),
                                 line("A/eski/geri", S::Skipped, P::FolderSeen),
                                 line("B/Bana.txt", S::Imported, P::None),
                                 line("B/boru", S::Failed, P::NotRegular),
                                 line("D/büyük.txt", S::Failed, P::TooLarge),
                                 line("Ç/Çoban.txt", S::Imported, P::None)}));
    // Five imported, two skipped and two failed account for all nine lines.
    QCOMPARE(result.summary.imported, 5);
    QCOMPARE(result.summary.skipped, 2);
    const LangData texts = make_lang_data();
    QCOMPARE(song_file_report_lines(result.files[1], texts.value("en"), false),
             QStringList{top + "/.git: skipped: a hidden folder (its name begins with a full "
                               "stop), not looked into."});
    QCOMPARE(song_file_report_lines(result.files[4], texts.value("tr"), false),
             QStringList{top + "/A/eski/geri: atlandı: bu klasör zaten okundu (bir bağlantı "
                               "döngüsü ya da ikinci bir yol)."});
    QCOMPARE(load_song_folder(song_folder_of(data)).size(), size_t(5));
}

void TestSongImport::tenThousandEmptyFolders()
{
    const QString top = m_dir.filePath("bos-klasorler");
    QVERIFY(QDir().mkpath(top));
    // An empty folder gives no line. The only song lies in the folder made last, so a walk that
    // gave up early would miss it.
    for (int i = 0; i < 10000; ++i)
        QVERIFY(QDir().mkdir(top + QString("/%1").arg(i)));
    QVERIFY(writeAll(top + "/9999/son.txt", "Son\n\nSöz\n"));
    const QString data = newDataFolder();
    int lines = 0;
    // The callback counts the lines reported, which must be one for the song and none for the
    // 9,999 folders without files.
    const SongImportSummary summary =
        import_songs({top}, {data, false, false}, [&](const SongFileResult&) { ++lines; });
    QCOMPARE(lines, 1);
    QCOMPARE(summary.imported, 1);
    QCOMPARE(summary.failed + summary.skipped + summary.duplicates, 0);
}

// The song library reads title and lyrics only: a song file with every
// further element the import writes gives exactly the record the same file
// without them gives.
void TestSongImport::libraryReadsNewElementsAsBefore()
{
    SongFileContent plain;
    plain.title = "Sadakatin Büyüktür";
    plain.lyrics = "[V1]\nSadakatin büyüktür\n\n[C]\nHer sabah yeni";
    // Starting from a copy keeps title and lyrics equal, so a difference after loading can come
    // only from the added elements.
    SongFileContent full = plain;
    full.authors = {"Thomas Chisholm", "William Runyan"};
    full.copyright = "© 1923 & 1951 <Hope>";
    full.ccli = "18723";
    // The second value looks like a title element. Unless it is escaped when written, a reader
    // could take it for the song's title.
    full.alternativeTitles = {"Great Is Thy Faithfulness", "<title>Not this</title>"};
    full.source = "sadakat <1>.txt";
    const QString folder = m_dir.filePath("loader");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(folder + "/plain.xml", song_file_bytes(plain)));
    QVERIFY(writeAll(folder + "/full.xml", song_file_bytes(full)));
    const std::optional<IlahiKaydi> before = read_song_file(folder + "/plain.xml");
    const std::optional<IlahiKaydi> after = read_song_file(folder + "/full.xml");
    QVERIFY(before && after);
    QCOMPARE(after->title, before->title);
    QCOMPARE(after->lyrics, before->lyrics);
    QCOMPARE(after->title, plain.title);
    QCOMPARE(after->lyrics, plain.lyrics);
    // Both files hold the same song and both are loaded: leaving out duplicates is the importer's
    // work and not the library's.
    const std::vector<IlahiKaydi> songs = load_song_folder(folder);
    QCOMPARE(songs.size(), size_t(2));
    QCOMPARE(songs[0].lyrics, songs[1].lyrics);
    QCOMPARE(slide_lines(songs[0]), slide_lines(songs[1]));
    // The source comes back unescaped, with "<1>" as it was given. A file without the element
    // gives an empty string.
    QCOMPARE(source_in_song_file(song_file_bytes(full)), full.source);
    QCOMPARE(source_in_song_file(song_file_bytes(plain)), QString());
}

// Text files beside the songs that are none: named as a licence or a
// read-me, prose, a text of more sections than a song has. Each is passed
// over with its line; a song of such a name in XML, and a long hymn, are
// songs.
void TestSongImport::textsThatAreNoSong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<SongFileResult::Status>("status");
    QTest::addColumn<SongFileResult::Problem>("problem");
    QTest::addColumn<QString>("reported"); // the line's end, in English
    using P = SongFileResult::Problem;
    using S = SongFileResult::Status;
    // The text has a title, a blank line and a numbered paragraph, just as a hymn would. Only the
    // file name can tell it apart.
    const QByteArray licence = "OUR OWN PUBLIC LICENCE\n\nYou may copy this program.\n\n"
                               "1. Definitions.\nA program is a work.\n";
    const QString document = "skipped: a licence or read-me file (LICENSE, COPYING, README), not a "
                             "song.";
    QTest::newRow("LICENSE") << "LICENSE" << licence << S::Skipped << P::DocumentFile << document;
    QTest::newRow("copying.txt") << "copying.txt" << licence << S::Skipped << P::DocumentFile
                                 << document;
    // A title directive does not help either, and the case of the name does not matter.
    QTest::newRow("ReadMe.md, ChordPro-like")
        << "ReadMe.md" << QByteArray("Songs\n\n{title: An example}\n") << S::Skipped
        << P::DocumentFile << document;
    QTest::newRow("COPYING.LESSER")
        << "COPYING.LESSER" << licence << S::Skipped << P::DocumentFile << document;
    QString paragraph;
    // The sentence has 43 characters with its final blank, so twelve of them make a line of 516,
    // well above the 120 that the report names. Two of the three lines after the title are this
    // long, which is enough for "most".
    for (int i = 0; i < 12; ++i)
        paragraph += QStringLiteral("Bu metin bir şarkı değil, bir açıklamadır. ");
    const QByteArray prose =
        ("Notlar\n\n" + paragraph + "\n\n" + paragraph + "\nKısa satır\n").toUtf8();
    QTest::newRow("prose of long lines")
        << "notlar.txt" << prose << S::Skipped << P::Prose
        << "skipped: most of its lines are longer than 120 characters: prose, not a song.";
    QByteArray many = "Uzun Metin\n";
    // With 61 sections this text is the first to be too long. The hymn built below has 60 and must
    // still be imported.
    for (int i = 1; i <= 61; ++i)
        many += "\nParagraf " + QByteArray::number(i) + "\nikinci satır\n";
    QTest::newRow("61 sections")
        << "uzun.txt" << many << S::Skipped << P::TooManySections
        << "skipped: 61 sections: a song holds at most 60; not read as a song.";
    QByteArray sixty = "Uzun İlahi\n";
    for (int i = 1; i <= 60; ++i)
        sixty += "\nKıta " + QByteArray::number(i) + "\nikinci satır\n";
    QTest::newRow("a hymn of 60 sections")
        << "uzun.txt" << sixty << S::Imported << P::None << "→ Uzun İlahi.xml";
    // The name check leaves XML alone: a file with a song element is read as a song whatever it is
    // called.
    QTest::newRow("an XML song named README")
        << "README.xml"
        << QByteArray("<song xmlns=\"http://openlyrics.info/namespace/2009/song\"><properties>"
                      "<titles><title>Oku Beni</title></titles></properties><lyrics><verse "
                      "name=\"v1\"><lines>Bir</lines></verse></lyrics></song>")
        << S::Imported << P::None << "→ Oku Beni.xml";
    // The whole name before the extension has to match, not just its beginning.
    QTest::newRow("a name that only begins like one")
        << "license-to-sing.txt" << QByteArray("Şarkı\n\nBir\n") << S::Imported << P::None
        << "→ Şarkı.xml";
}

void TestSongImport::textsThatAreNoSong()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(SongFileResult::Status, status);
    QFETCH(SongFileResult::Problem, problem);
    QFETCH(QString, reported);
    const QString data = newDataFolder();
    // The counter is read after newDataFolder has raised it, so each row gets a folder of its own.
    // Otherwise the file of an earlier row would be imported again and the count of one result
    // would fail.
    const QString folder = m_dir.filePath(QString("nosong%1").arg(m_run));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(folder + "/" + name, content));
    // The folder is given and not the file, so the file has to be found by the walk. LICENSE,
    // which has no extension, must get a line this way too.
    const SongImportResult result = import_songs({folder}, {data, false, false});
    QCOMPARE(result.files.size(), size_t(1));
    QCOMPARE(result.files.front().status, status);
    QCOMPARE(result.files.front().problem, problem);
    QCOMPARE(result.summary.skipped, status == SongFileResult::Status::Skipped ? 1 : 0);
    QCOMPARE(visible_entries(song_folder_of(data)).size(),
             status == SongFileResult::Status::Imported ? 1 : 0);
    const QStringList lines =
        song_file_report_lines(result.files.front(), make_lang_data().value("en"), false);
    QVERIFY2(lines.first().endsWith(reported), qPrintable(lines.first()));
}

// The encoding of an XML song stands where the report names it, before the
// title: the declaration's, or UTF-8 where none is declared.
void TestSongImport::encodingNamed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("tr");
    // The byte E7 is "ç" in ISO-8859-9. A hex escape takes in all hex digits that follow, so it
    // works here only because a blank and an "l" come next; a letter from a to f would become part
    // of it.
    const QByteArray song =
        "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" version=\"0.9\">"
        "<properties><titles><title>Sevin\xE7 Dolu</title></titles></properties><lyrics>"
        "<verse name=\"v1\"><lines>Sevin\xE7le</lines></verse></lyrics></song>";
    // The declaration writes the encoding in small letters, and the report is expected to name it
    // in capitals.
    QTest::newRow("declared ISO-8859-9")
        << "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\n" + song
        << "OpenLyrics 0.9, ISO-8859-9 (by the XML declaration): \"Sevinç Dolu\""
        << "OpenLyrics 0.9, ISO-8859-9 (XML bildirimine göre): \"Sevinç Dolu\"";
    // E7 is the only byte above 7F, and Latin-1 gives it the same meaning as ISO-8859-9. Decoding
    // as Latin-1 is therefore right, and "ç" becomes the two bytes C3 A7.
    const QByteArray utf8 = QString::fromLatin1(song).toUtf8();
    QTest::newRow("declared UTF-8")
        << "<?xml version='1.0' encoding='UTF-8'?>" + utf8
        << "OpenLyrics 0.9, UTF-8 (by the XML declaration): \"Sevinç Dolu\""
        << "OpenLyrics 0.9, UTF-8 (XML bildirimine göre): \"Sevinç Dolu\"";
    QTest::newRow("no declaration") << utf8 << "OpenLyrics 0.9, UTF-8: \"Sevinç Dolu\""
                                    << "OpenLyrics 0.9, UTF-8: \"Sevinç Dolu\"";
}

void TestSongImport::encodingNamed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, en);
    QFETCH(QString, tr);
    const QString data = newDataFolder();
    // The number has to be read after newDataFolder, or two rows would share one input file.
    const QString file = m_dir.filePath(QString("encoding%1.xml").arg(m_run));
    QVERIFY(writeAll(file, content));
    // A dry run is enough, as only the report is examined.
    const SongImportResult result = import_songs({file}, {data, true, false});
    QCOMPARE(result.summary.imported, 1);
    const LangData texts = make_lang_data();
    const QString lineEn =
        song_file_report_lines(result.files.front(), texts.value("en"), true).first();
    const QString lineTr =
        song_file_report_lines(result.files.front(), texts.value("tr"), true).first();
    // Split at ": ", field 0 is the path, field 1 the format and encoding, and field 2 begins with
    // the title. Cutting at the first semicolon removes the sections that follow, which leaves for
    // example: OpenLyrics 0.9, UTF-8: "Sevinç Dolu". A path that contained ": " would shift the
    // fields.
    QCOMPARE(lineEn.section(": ", 1, 2).section(';', 0, 0), en);
    QCOMPARE(lineTr.section(": ", 1, 2).section(';', 0, 0), tr);
}

// This main makes a core application without a GUI, so the tests also run where there is no
// display.
QTEST_GUILESS_MAIN(TestSongImport)
#include "tst_song_import.moc"
