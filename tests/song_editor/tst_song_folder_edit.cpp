/*
 * Runs the editor's save, delete and bring-back calls against a temporary data folder and compares
 * their outcomes with what is then on disk. Each test plants files with write(), calls save_song,
 * delete_song_file or bring_back_song_file, and looks at the names and lyrics in the song and
 * backup folders. A save over an existing file needs the stamp from read_song_file_for_edit, so
 * reading comes before saving. init() gives every test a new folder, so none sees the files of
 * another.
 */
#include "import/song/song_file_writer.h"
#include "import/song/song_import.h"
#include "library/song_library.h"
#include "song_editor/song_folder_edit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The song folder's changes made by the editor, on a real folder: names
// taken in the backup folder and in the song folder, files gone, a data
// folder that is not there, and backups that always hold the old bytes.
class TestSongFolderEdit final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void replacedFilesAreBackedUpUnderFreeNames();
    void deletedFilesComeBackBesideTakenNames();
    void missingFilesAndFolders();
    void aNewNameTakenCaseInsensitivelyGetsANumber();

private:
    // These paths are worked out from m_dir at each call, so they follow the folder that init()
    // has just made.
    QString data() const { return m_dir->filePath(QStringLiteral("data")); }
    QDir songs() const { return QDir(song_folder_of(data())); }
    QDir backups() const { return QDir(song_backup_folder_of(data())); }
    // Hidden files are listed too, so a leftover dot file would fail a comparison. Sorting by
    // character code puts "a (2).xml" before "a.xml", since a space comes before a dot. A folder
    // that does not exist gives an empty list.
    static QStringList names(const QDir& dir)
    {
        QStringList list = dir.entryList(QDir::Files | QDir::Hidden);
        std::sort(list.begin(), list.end());
        return list;
    }
    // Goes round save_song: it overwrites without a stamp or a backup, as another program would. A
    // failing QVERIFY returns from this helper only, not from the test that called it.
    void write(const QString& name, const QString& title, const QString& lyrics)
    {
        SongFileContent content;
        content.title = title;
        content.lyrics = lyrics;
        QFile file(songs().filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(song_file_bytes(content));
    }
    static SongFileContent content(const QString& title, const QString& lyrics)
    {
        SongFileContent c;
        c.title = title;
        c.lyrics = lyrics;
        return c;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls this before each test function. Assigning m_dir destroys the previous QTemporaryDir
// and its folder with it. The song folder must be made here, because write() creates none; the
// backup folder is left for the calls under test.
void TestSongFolderEdit::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("data/ilahiler")));
}

void TestSongFolderEdit::replacedFilesAreBackedUpUnderFreeNames()
{
    write(QStringLiteral("a.xml"), QStringLiteral("A"), QStringLiteral("[V1]\nbir"));
    for (const char* words : {"iki", "üç"}) {
        // Read anew in each round, because the first save changes the file and the stamp has to
        // describe what is there now.
        const std::optional<SongFileForEdit> read = read_song_file_for_edit(data(), "a.xml");
        QVERIFY(read);
        SongSaveRequest request;
        request.dataFolder = data();
        request.content = content(QStringLiteral("A"), QStringLiteral("[V1]\n") + words);
        request.fileName = QStringLiteral("a.xml");
        request.readStamp = read->stamp;
        const SongSaveOutcome outcome = save_song(request);
        QCOMPARE(outcome.kind, SongSaveOutcome::Kind::Saved);
        QCOMPARE(outcome.fileName, QStringLiteral("a.xml"));
        QCOMPARE(outcome.record.lyrics, QStringLiteral("[V1]\n") + words);
    }
    QCOMPARE(names(songs()), QStringList({"a.xml"}));
    // Each save backs up the text it replaces: "bir" goes to a.xml, and "iki", finding that name
    // taken, to "a (2).xml". The newest text, "üç", is only in the song folder.
    QCOMPARE(names(backups()), QStringList({"a (2).xml", "a.xml"}));
    QCOMPARE(read_song_file(backups().filePath("a.xml"))->lyrics, QStringLiteral("[V1]\nbir"));
    QCOMPARE(read_song_file(backups().filePath("a (2).xml"))->lyrics, QStringLiteral("[V1]\niki"));
}

void TestSongFolderEdit::deletedFilesComeBackBesideTakenNames()
{
    write(QStringLiteral("a.xml"), QStringLiteral("A"), QStringLiteral("[V1]\nbir"));
    const SongMoveOutcome first = delete_song_file(data(), QStringLiteral("a.xml"));
    QVERIFY(!first.failure.failed());
    write(QStringLiteral("a.xml"), QStringLiteral("A"), QStringLiteral("[V1]\niki"));
    const SongMoveOutcome second = delete_song_file(data(), QStringLiteral("a.xml"));
    // The backup folder still holds a.xml from the first deletion, so the second file is numbered
    // there.
    QCOMPARE(second.fileName, QStringLiteral("a (2).xml"));
    QVERIFY(names(songs()).isEmpty());
    // Meanwhile a new song took the name: the first comes back beside it.
    write(QStringLiteral("a.xml"), QStringLiteral("A"), QStringLiteral("[V1]\nüç"));
    // The path says which backup to take, the last argument which name to try first. Here a.xml is
    // taken, so the outcome and its record both carry "a (2).xml".
    const SongMoveOutcome back = bring_back_song_file(data(), first.path, QStringLiteral("a.xml"));
    QVERIFY(!back.failure.failed());
    QCOMPARE(back.fileName, QStringLiteral("a (2).xml"));
    QVERIFY(back.record);
    QCOMPARE(back.record->lyrics, QStringLiteral("[V1]\nbir"));
    QCOMPARE(back.record->fileName, QStringLiteral("a (2).xml"));
    QCOMPARE(names(songs()), QStringList({"a (2).xml", "a.xml"}));
    // The first backup was moved, not copied; what remains is the second deletion, whose own name
    // happens to be the same.
    QCOMPARE(names(backups()), QStringList({"a (2).xml"}));
    // A backup that is gone since says so.
    QVERIFY(QFile::remove(second.path));
    QCOMPARE(bring_back_song_file(data(), second.path, "a.xml").failure.kind,
             SongFolderFailure::Kind::Gone);
}

void TestSongFolderEdit::missingFilesAndFolders()
{
    QCOMPARE(delete_song_file(data(), QStringLiteral("none.xml")).failure.kind,
             SongFolderFailure::Kind::Gone);
    QVERIFY(!read_song_file_for_edit(data(), QStringLiteral("none.xml")));
    // Edited, but gone meanwhile: asked about, nothing written.
    SongSaveRequest request;
    request.dataFolder = data();
    request.content = content(QStringLiteral("A"), QStringLiteral("[V1]\nbir"));
    request.fileName = QStringLiteral("gone.xml");
    // Stands for a stamp taken while the file was there. The disk now has none, and that mismatch
    // is what save_song must report.
    request.readStamp.exists = true;
    QCOMPARE(save_song(request).kind, SongSaveOutcome::Kind::ChangedOnDisk);
    QVERIFY(names(songs()).isEmpty());
    // No data folder at all: the song folder is not made outside one.
    request.dataFolder = m_dir->filePath(QStringLiteral("nothing/data"));
    // An empty file name means a new song, so no stamp is compared and the save gets as far as the
    // unusable folder.
    request.fileName.clear();
    const SongSaveOutcome outcome = save_song(request);
    QCOMPARE(outcome.kind, SongSaveOutcome::Kind::Failed);
    QCOMPARE(outcome.failure.kind, SongFolderFailure::Kind::FolderUnusable);
    QVERIFY(!QFileInfo::exists(request.dataFolder));
}

void TestSongFolderEdit::aNewNameTakenCaseInsensitivelyGetsANumber()
{
    // Another song whose file name is that of the title, case aside.
    write(QStringLiteral("ışık.XML"), QStringLiteral("Başka"), QStringLiteral("[V1]\nx"));
    // This is the very name the title "Işık" leads to, so the new song has to take a number.
    write(QStringLiteral("Işık.xml"), QStringLiteral("Başka bir"), QStringLiteral("[V1]\ny"));
    SongSaveRequest request;
    request.dataFolder = data();
    request.content = content(QStringLiteral("Işık"), QStringLiteral("[V1]\nz"));
    const SongSaveOutcome outcome = save_song(request);
    QCOMPARE(outcome.kind, SongSaveOutcome::Kind::Saved);
    QCOMPARE(outcome.fileName, QStringLiteral("Işık (2).xml"));
    // A new song replaces nothing, so nothing is backed up.
    QVERIFY(names(backups()).isEmpty());
}

QTEST_GUILESS_MAIN(TestSongFolderEdit)
#include "tst_song_folder_edit.moc"
