#pragma once

#include "app/lang_data.h"
#include "import/song/song_file_writer.h"
#include "library/song_library.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The song editor's changes to the song folder (data/ilahiler), made only
// when the operator saves, deletes or brings back a song: nothing else of
// the data folder is ever written. Files are written as `korivel-import
// songs` writes them (song_file_bytes(), write_song_file_at(): whole or not
// at all, never over a name that appeared meanwhile unless replacing was
// asked for), named by song_file_name() with " (2)", " (3)"... for a taken
// name, read back by the song library's reader before they are written.
// A file that a save replaces, and a file that is deleted, go first to the
// backup folder beside the song folder (song_backup_folder_of(),
// data/ilahiler_yedek) under their name (or " (2)"...): a replaced file is
// copied there and synced before it is replaced, a deleted one is moved
// there. No file is ever destroyed. Each call reads or writes at most the
// few files it names and lists the song folder's names once; it never reads
// the other songs.

// What a song file was when the editor read it, to tell at save time
// whether another program (korivel-import, a second Korivel) changed it
// since: its size, its modification time and a digest of its bytes.
struct SongFileStamp {
    bool exists = false;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    QByteArray digest;

    friend bool operator==(const SongFileStamp&, const SongFileStamp&) = default;
};

// A song file of the song folder read for editing. Nothing when it cannot
// be read (gone, not a regular file, larger than kMaxSongFileBytes).
struct SongFileForEdit {
    QByteArray bytes;
    SongFileStamp stamp;
};
std::optional<SongFileForEdit> read_song_file_for_edit(const QString& dataFolder,
                                                       const QString& fileName);

// Why a change of the song folder was refused. Nothing was changed.
struct SongFolderFailure {
    enum class Kind {
        None,
        FolderUnusable, // the song folder could not be made or opened
        BackupFailed,   // the backup folder or the copy into it could not be made
        WriteFailed,    // the song file could not be written (write says why)
        MoveFailed,     // a file could not be moved between the folders
        NotReadBack,    // the written form would not read back the same (never expected)
        Gone,           // the file to delete or bring back is no longer there
    };
    Kind kind = Kind::None;
    int systemError = 0;
    SongWriteFailure write;

    bool failed() const { return kind != Kind::None; }
};

// The operator's words for a failure, in the language of texts
// ("ilahi_kayit_hata_*"), with the words of its errno (file_error_words(),
// app/file_error_text.h).
QString song_folder_failure_words(const SongFolderFailure& failure, const TextMap& texts);

// What two song titles are compared by: white space collapsed, case folded
// ("Amazing  grace" and "amazing Grace" are one title), as the importer
// compares them.
QString song_title_key(const QString& title);

// A save asked for. answer is the operator's answer to the question the
// previous try gave back (see SongSaveOutcome), None on the first try.
struct SongSaveRequest {
    enum class Answer { None, Replace, KeepBoth };

    QString dataFolder;
    SongFileContent content; // checked (check_song_draft()) and made by song_file_content()
    QString fileName;        // the song's file when it is edited; empty for a new song
    SongFileStamp readStamp; // the edited file as it was read
    // The file of a song in the library with the same title (white space
    // collapsed, case folded) other than fileName; empty when there is none.
    QString sameTitleFile;
    Answer answer = Answer::None;
};

struct SongSaveOutcome {
    enum class Kind {
        Saved,
        // A song of this title is there already (otherFile): ask replace,
        // keep both or cancel; nothing written.
        TitleTaken,
        // The edited file changed on disk since it was read, or is gone:
        // ask keep both or cancel; nothing written.
        ChangedOnDisk,
        Failed, // failure says why; nothing written
    };
    Kind kind = Kind::Failed;
    QString fileName;  // Saved: the name written
    QString otherFile; // TitleTaken: the file of that title
    // Saved: files of the song folder whose songs the library no longer
    // holds as read (the replaced song of another file, moved to the backup
    // folder), and files whose song it should read again (the edited file
    // that another program changed, kept beside the new one).
    QStringList removedFiles;
    QStringList changedFiles;
    QStringList backups; // Saved: the copies made in the backup folder
    SongFolderFailure failure;
    IlahiKaydi record; // Saved: the song as the library reads the file written
};

// Saves the song. In order:
// - an edited file whose stamp is not readStamp any more: ChangedOnDisk;
//   answered KeepBoth, the song is written as a new file beside it;
// - a new song (or one kept beside a changed file) whose title is that of
//   sameTitleFile, or of the song in the file its name would take (that
//   one file is read): TitleTaken; answered Replace, that file is copied
//   to the backup folder and replaced (for an edit: the edited file is
//   written and the other one moved to the backup folder); answered
//   KeepBoth, the song goes beside it as " (2)";
// - an edit: the file is copied to the backup folder, then replaced;
// - a new song: a new file, " (2)"... when the name is taken (a name that
//   appears while writing, say from a second Korivel saving the same title
//   at the same moment, is asked about as TitleTaken).
// A full or read-only disk, a folder without write permission: Failed,
// with the song folder and the backup folder as they were.
SongSaveOutcome save_song(const SongSaveRequest& request);

// Moves the song file fileName from the song folder into the backup folder
// (renamed " (2)"... when a backup of that name exists). Gives the path of
// the file in the backup folder, or the failure.
struct SongMoveOutcome {
    SongFolderFailure failure;
    QString path;     // the file's new path
    QString fileName; // its new name
    // bring_back_song_file(): the song as the library reads its file, or
    // nothing when it reads no song there now.
    std::optional<IlahiKaydi> record;
};
SongMoveOutcome delete_song_file(const QString& dataFolder, const QString& fileName);

// Moves a file that delete_song_file() moved (backupPath) back into the
// song folder under fileName, or " (2)"... when that name is taken now.
SongMoveOutcome bring_back_song_file(const QString& dataFolder, const QString& backupPath,
                                     const QString& fileName);
