/*
 * Saves a song into the song folder, moves a song file to the backup folder, and moves it back,
 * working on names relative to opened folder descriptors. A save first proves that the bytes it is
 * about to write parse back to the same song, then settles the two questions the operator may have
 * to answer, and then backs up, writes and syncs, in that order. A question ends the call with
 * nothing written, and the caller repeats it with the answer filled in. Deleting and bringing back
 * share one move routine that takes a free name and does not overwrite. No state is kept between
 * calls, so the stamp taken when the file was read has to come back with the save request.
 */
#include "song_editor/song_folder_edit.h"

#include "app/file_error_text.h"
#include "common/file_descriptor.h"
#include "common/regular_file.h"
#include "import/song/song_file_names.h"
#include "import/song/song_import.h"
#include "import/white_space.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = SongFolderFailure::Kind;

// The result is often a temporary whose constData() goes straight into a system call. That is
// valid because the temporary lives until the end of the full expression; a pointer kept beyond it
// would dangle.
QByteArray native(const QString& name)
{
    return QFile::encodeName(name);
}

// The song folder or the backup folder, made when missing; -1 with error
// set when it cannot be made or opened.
int open_folder(const QString& path, bool make, int& error)
{
    const QByteArray folder = native(path);
    // EEXIST is the normal case of a folder made earlier. Should the name belong to a plain file,
    // mkdir reports EEXIST too, and O_DIRECTORY then makes the open below fail with ENOTDIR. Only
    // the last part of the path is made, so its parent must exist.
    if (make && ::mkdir(folder.constData(), 0755) != 0 && errno != EEXIST) {
        error = errno;
        return -1;
    }
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        error = errno;
    return fd;
}

// Reads the bytes and builds the stamp that a later save compares. The size bound keeps an
// oversized file out of memory, and a failure of either the read or the stat gives nothing rather
// than half a stamp.
std::optional<SongFileForEdit> read_at(int folder, const QString& fileName)
{
    SongFileForEdit file;
    if (!read_regular_file_at(folder, native(fileName).constData(), file.bytes, kMaxSongFileBytes))
        return std::nullopt;
    struct stat info {};
    if (::fstatat(folder, native(fileName).constData(), &info, 0) != 0)
        return std::nullopt;
    file.stamp.exists = true;
    file.stamp.size = qint64(info.st_size);
    // Seconds are widened to 64 bits before the multiplication, so it is not done in a narrower
    // type. For example 2 s and 5 ns give 2000000005.
    file.stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    file.stamp.digest = QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha1);
    return file;
}

// A file that cannot be read gives the default stamp with exists false, so a deleted or unreadable
// file differs from the stamp of one that was read, and save_song() needs no separate case for it.
SongFileStamp stamp_at(int folder, const QString& fileName)
{
    const std::optional<SongFileForEdit> file = read_at(folder, fileName);
    return file ? file->stamp : SongFileStamp{};
}

// Counts a name as taken unless the system says plainly that it is absent: an error such as EACCES
// also gives true, so doubt leads to another name and not to an overwrite. Links are not followed,
// so a dangling link still occupies its name.
bool name_exists(int folder, const QString& name)
{
    struct stat info {};
    return ::fstatat(folder, native(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 ||
           errno != ENOENT;
}

// Every name of the folder, case folded (as the import compares names, for
// the file systems of Windows and macOS).
QSet<QString> folded_names(int folder)
{
    QSet<QString> names;
    // fdopendir() takes over the descriptor it is given, so it gets a duplicate and the caller's
    // folder stays open.
    FileDescriptor listing(::dup(folder));
    if (listing.get() < 0)
        return names;
    const Directory directory(::fdopendir(listing.get()));
    if (!directory)
        return names;
    // From here closing the directory stream closes the duplicate, and releasing it prevents a
    // second close. The duplicate shares its read position with the original descriptor, hence the
    // rewind: without it a second listing through the same folder would start where the first
    // ended.
    listing.release();
    ::rewinddir(directory.get());
    while (const dirent* entry = ::readdir(directory.get()))
        names.insert(QFile::decodeName(entry->d_name).toCaseFolded());
    return names;
}

// The title of the song in the file, when it holds one.
std::optional<QString> title_in(int folder, const QString& name)
{
    const std::optional<SongFileForEdit> file = read_at(folder, name);
    if (!file)
        return std::nullopt;
    const std::optional<IlahiKaydi> song = parse_song_document(file->bytes);
    if (!song)
        return std::nullopt;
    return song->title;
}

// Puts a file just written, and its name in its folder, on the disk: the
// file and the folder alone, not the whole file system (syncfs would wait
// for everything every program has written there).
void sync_entry(int folder, const QString& name)
{
    const FileDescriptor file(::openat(folder, native(name).constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() >= 0)
        ::fsync(file.get());
    ::fsync(folder);
}

// Copies the song file name into the backup folder, synced before the
// caller replaces it; gives the copy's path.
QString back_up(const QString& dataFolder, int songs, const QString& name, int& error)
{
    const QString folder = song_backup_folder_of(dataFolder);
    const FileDescriptor backups(open_folder(folder, true, error));
    if (backups.get() < 0)
        return {};
    FileReadFailure failure;
    QByteArray bytes;
    if (!read_regular_file_at(songs, native(name).constData(), bytes, kMaxSongFileBytes,
                              &failure)) {
        error = failure.systemError != 0 ? failure.systemError : EINVAL;
        return {};
    }
    const int fd = backups.get();
    const QString copy = unique_song_file_name(
        name, [fd](const QString& candidate) { return name_exists(fd, candidate); });
    // Written without replacing, so a backup that appears under this name in the meantime makes
    // the call fail instead of being overwritten.
    const SongWriteFailure written = write_song_file_at(fd, copy, bytes, false);
    if (written.kind != SongWriteFailure::Kind::None) {
        error = written.systemError;
        return {};
    }
    const FileDescriptor kept(::openat(fd, native(copy).constData(), O_RDONLY | O_CLOEXEC));
    // A copy that cannot be synced counts as a failed backup. The caller is about to replace the
    // original, and after a power loss this copy may be the one left.
    if (kept.get() < 0 || ::fsync(kept.get()) != 0) {
        error = errno;
        return {};
    }
    ::fsync(fd);
    return QDir(folder).filePath(copy);
}

// Moves name of folder `from` to `to` under the first free name of
// candidates from wanted; gives the name taken, or an empty string with
// error set. Never replaces a file: the rename refuses to, and a name taken
// meanwhile tries the next one.
QString move_between(int from, const QString& name, int to, const QString& wanted, int& error)
{
    QSet<QString> tried;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Names already refused with EEXIST are skipped as well as those seen in the folder, so
        // each further round moves on to a new candidate.
        const QString target = unique_song_file_name(wanted, [&](const QString& candidate) {
            return tried.contains(candidate) || name_exists(to, candidate);
        });
        if (::renameat2(from, native(name).constData(), to, native(target).constData(),
                        RENAME_NOREPLACE) == 0) {
            ::fsync(from);
            ::fsync(to);
            return target;
        }
        if (errno == EEXIST) {
            tried.insert(target);
            continue;
        }
        // EXDEV, EINVAL and ENOSYS mean that this kind of rename is not possible here, and the
        // copy below takes over. Other errors, such as a missing source or no permission, would
        // not be helped by copying and end the move.
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS) {
            error = errno;
            return {};
        }
        // Another file system, or one without renameat2's flags: a copy
        // first, then the original goes.
        QByteArray bytes;
        FileReadFailure failure;
        if (!read_regular_file_at(from, native(name).constData(), bytes, kMaxSongFileBytes,
                                  &failure)) {
            error = failure.systemError != 0 ? failure.systemError : EINVAL;
            return {};
        }
        const SongWriteFailure written = write_song_file_at(to, target, bytes, false);
        if (written.kind == SongWriteFailure::Kind::Exists) {
            tried.insert(target);
            continue;
        }
        if (written.kind != SongWriteFailure::Kind::None) {
            error = written.systemError;
            return {};
        }
        // The copy reaches the disk before the original is unlinked, so a crash between the two
        // steps leaves two files rather than none.
        sync_entry(to, target);
        if (::unlinkat(from, native(name).constData(), 0) != 0) {
            // The error is saved before the clean-up, whose own unlinkat may change errno. Taking
            // the copy away again leaves the song in its old folder alone, as the reported failure
            // implies.
            error = errno;
            ::unlinkat(to, native(target).constData(), 0);
            return {};
        }
        return target;
    }
    error = EEXIST;
    return {};
}

// The write argument carries the writer's own account of the failure and is filled in for
// WriteFailed; the other kinds leave it at its default.
SongSaveOutcome failed(Kind kind, int error, SongWriteFailure write = {})
{
    SongSaveOutcome outcome;
    outcome.kind = SongSaveOutcome::Kind::Failed;
    outcome.failure = {kind, error, write};
    return outcome;
}

// Builds an outcome that is a question and not an error: failure stays at None, and the caller is
// expected to call save_song() again with an answer.
SongSaveOutcome ask(SongSaveOutcome::Kind kind, const QString& otherFile = {})
{
    SongSaveOutcome outcome;
    outcome.kind = kind;
    outcome.otherFile = otherFile;
    return outcome;
}

} // namespace

QString song_title_key(const QString& title)
{
    return collapse_white_space(title).toCaseFolded();
}

std::optional<SongFileForEdit> read_song_file_for_edit(const QString& dataFolder,
                                                       const QString& fileName)
{
    int error = 0;
    const FileDescriptor songs(open_folder(song_folder_of(dataFolder), false, error));
    if (songs.get() < 0)
        return std::nullopt;
    return read_at(songs.get(), fileName);
}

SongSaveOutcome save_song(const SongSaveRequest& request)
{
    using Answer = SongSaveRequest::Answer;
    const QByteArray bytes = song_file_bytes(request.content);
    const std::optional<IlahiKaydi> readBack = parse_song_document(bytes);
    // The second language too; its title is written only with its lyrics.
    const bool second = !request.content.lyrics2.isEmpty();
    // Compared before a folder is opened, so a song that would lose text in the written form
    // leaves the disk untouched. The second title is compared only when there are second lyrics,
    // since without them it is not written and would differ for no fault of the file.
    if (!readBack || readBack->title != request.content.title ||
        readBack->lyrics != request.content.lyrics ||
        readBack->lyrics2 != request.content.lyrics2 ||
        (second && readBack->title2 != request.content.title2))
        return failed(Kind::NotReadBack, 0);

    int error = 0;
    const FileDescriptor songs(open_folder(song_folder_of(request.dataFolder), true, error));
    if (songs.get() < 0)
        return failed(Kind::FolderUnusable, error);
    const int folder = songs.get();

    SongSaveOutcome outcome;
    bool asNew = request.fileName.isEmpty();
    // Size, time and digest must all match, so a file rewritten with identical bytes still counts
    // as changed because its modification time moved. Replace is no answer to this question:
    // anything but KeepBoth asks again.
    if (!asNew && stamp_at(folder, request.fileName) != request.readStamp) {
        if (request.answer != Answer::KeepBoth)
            return ask(SongSaveOutcome::Kind::ChangedOnDisk);
        // From here the edit is handled as a new song: it gets a name of its own, the changed file
        // stays untouched, and the caller is told to read that file again.
        asNew = true;
        outcome.changedFiles << request.fileName;
    }

    const QString wanted = song_file_name(request.content.title);
    QString other = request.sameTitleFile;
    // The library's view may lag behind the folder, so the file holding the wanted name is looked
    // at too. An edit under its own name skips this, since it does not take the wanted name. A
    // file there with a different title raises no question; the new song simply gets the next free
    // name.
    if (other.isEmpty() && asNew && name_exists(folder, wanted) && wanted != request.fileName) {
        const std::optional<QString> title = title_in(folder, wanted);
        if (title && song_title_key(*title) == song_title_key(request.content.title))
            other = wanted;
    }
    // An answer to the first question (keep both beside a changed file)
    // stands for this one too: keeping both loses nothing.
    if (!other.isEmpty() && request.answer == Answer::None)
        return ask(SongSaveOutcome::Kind::TitleTaken, other);
    // When this is true and asNew is set, the song is a new one without a file: an edit turned
    // into a new song was answered KeepBoth, which excludes Replace.
    const bool replaceOther = !other.isEmpty() && request.answer == Answer::Replace;

    // Three cases choose the name: a new song replacing another takes that one's file, an edit
    // keeps its own file name even if the title changed, and anything else takes a free name. A
    // free name that is lost to another writer is chosen again from a fresh listing, up to three
    // times; the fourth refusal is reported as WriteFailed.
    for (int attempt = 0;; ++attempt) {
        QString name;
        bool replace = true;
        if (replaceOther && asNew) {
            name = other;
        } else if (!asNew) {
            name = request.fileName;
        } else {
            // Compared case folded, so with "Amazing Grace" in the folder a song named "amazing
            // grace" gets a " (2)" name, even on a file system that could hold both.
            const QSet<QString> taken = folded_names(folder);
            name = unique_song_file_name(
                wanted, [&taken](const QString& n) { return taken.contains(n.toCaseFolded()); });
            replace = false;
        }
        // The backup must be complete before the write below, because that write replaces the old
        // content. Without a backup the save stops here and the old file stays as it is.
        if (replace && name_exists(folder, name)) {
            const QString copy = back_up(request.dataFolder, folder, name, error);
            if (copy.isEmpty())
                return failed(Kind::BackupFailed, error);
            outcome.backups << copy;
        }
        const SongWriteFailure written = write_song_file_at(folder, name, bytes, replace);
        if (written.kind == SongWriteFailure::Kind::Exists && attempt < 3) {
            // Taken since the folder was listed: another Korivel saving the
            // same song at the same moment, say.
            const std::optional<QString> title = title_in(folder, name);
            if (title && song_title_key(*title) == song_title_key(request.content.title) &&
                request.answer == Answer::None)
                return ask(SongSaveOutcome::Kind::TitleTaken, name);
            continue;
        }
        if (written.kind != SongWriteFailure::Kind::None)
            return failed(Kind::WriteFailed, written.systemError, written);
        sync_entry(folder, name);
        outcome.fileName = name;
        break;
    }

    // An edit that replaces another song of its title: that song's file
    // goes to the backup folder. Should that fail, both stay, as kept both.
    if (replaceOther && other != outcome.fileName) {
        // The edited file is already written at this point, so trouble with the other song's file
        // does not turn the outcome into a failure. The other file is listed as removed only once
        // it has really moved.
        const FileDescriptor backups(
            open_folder(song_backup_folder_of(request.dataFolder), true, error));
        if (backups.get() >= 0) {
            const QString moved = move_between(folder, other, backups.get(), other, error);
            if (!moved.isEmpty()) {
                outcome.removedFiles << other;
                outcome.backups << QDir(song_backup_folder_of(request.dataFolder)).filePath(moved);
            }
        }
    }
    if (replaceOther && asNew && other == outcome.fileName)
        outcome.removedFiles << other;
    outcome.kind = SongSaveOutcome::Kind::Saved;
    // The record is the parse made from these same bytes before writing, so the file need not be
    // read again. The parse knows no file name, which is therefore set afterwards.
    outcome.record = *readBack;
    outcome.record.fileName = outcome.fileName;
    return outcome;
}

SongMoveOutcome delete_song_file(const QString& dataFolder, const QString& fileName)
{
    SongMoveOutcome outcome;
    int error = 0;
    const FileDescriptor songs(open_folder(song_folder_of(dataFolder), false, error));
    if (songs.get() < 0) {
        outcome.failure = {Kind::FolderUnusable, error, {}};
        return outcome;
    }
    // Told apart from a failed move so the operator hears that the file is gone. An error other
    // than absence passes this check and surfaces as MoveFailed with its own errno.
    if (!name_exists(songs.get(), fileName)) {
        outcome.failure = {Kind::Gone, ENOENT, {}};
        return outcome;
    }
    const QString folder = song_backup_folder_of(dataFolder);
    const FileDescriptor backups(open_folder(folder, true, error));
    if (backups.get() < 0) {
        outcome.failure = {Kind::BackupFailed, error, {}};
        return outcome;
    }
    // The name returned may differ from the one asked for when an older backup holds it, so
    // bringing the song back needs the path from the outcome and not one rebuilt from the old
    // name.
    const QString name = move_between(songs.get(), fileName, backups.get(), fileName, error);
    if (name.isEmpty()) {
        outcome.failure = {Kind::MoveFailed, error, {}};
        return outcome;
    }
    outcome.fileName = name;
    outcome.path = QDir(folder).filePath(name);
    return outcome;
}

// Undoes a delete: the song goes back under the name it had in the song folder, not the one it got
// in the backup folder, so a backup stored as " (2)" can regain its plain name.
SongMoveOutcome bring_back_song_file(const QString& dataFolder, const QString& backupPath,
                                     const QString& fileName)
{
    SongMoveOutcome outcome;
    int error = 0;
    const FileDescriptor songs(open_folder(song_folder_of(dataFolder), true, error));
    if (songs.get() < 0) {
        outcome.failure = {Kind::FolderUnusable, error, {}};
        return outcome;
    }
    // The folder comes from the backup path itself and is not made when missing, as an empty new
    // folder could not hold the file anyway.
    const FileDescriptor backups(open_folder(QFileInfo(backupPath).path(), false, error));
    const QString backupName = QFileInfo(backupPath).fileName();
    if (backups.get() < 0 || !name_exists(backups.get(), backupName)) {
        outcome.failure = {Kind::Gone, backups.get() < 0 ? error : ENOENT, {}};
        return outcome;
    }
    const QString name = move_between(backups.get(), backupName, songs.get(), fileName, error);
    if (name.isEmpty()) {
        outcome.failure = {Kind::MoveFailed, error, {}};
        return outcome;
    }
    outcome.fileName = name;
    outcome.path = QDir(song_folder_of(dataFolder)).filePath(name);
    // The move has succeeded by now. A file that cannot be read or parsed leaves the record empty
    // without setting a failure, so callers must test the two separately.
    if (const std::optional<SongFileForEdit> file = read_at(songs.get(), name))
        outcome.record = parse_song_document(file->bytes);
    if (outcome.record)
        outcome.record->fileName = name;
    return outcome;
}

QString song_folder_failure_words(const SongFolderFailure& failure, const TextMap& texts)
{
    const QString system = file_error_words(failure.systemError, texts);
    QString key;
    switch (failure.kind) {
    case Kind::None:
        return {};
    case Kind::FolderUnusable:
        key = QStringLiteral("ilahi_kayit_hata_klasor");
        break;
    case Kind::BackupFailed:
        key = QStringLiteral("ilahi_kayit_hata_yedek");
        break;
    case Kind::WriteFailed:
        // The reason stands in the sentence itself.
        return texts.value(QStringLiteral("ilahi_kayit_hata_yazma")).arg(system);
    case Kind::MoveFailed:
        key = QStringLiteral("ilahi_kayit_hata_tasima");
        break;
    case Kind::NotReadBack:
        key = QStringLiteral("ilahi_kayit_hata_geri_okuma");
        break;
    case Kind::Gone:
        key = QStringLiteral("ilahi_kayit_hata_yok");
        break;
    }
    QString words = texts.value(key);
    // The system's reason goes on a second line in brackets when there is one. Gone is left out
    // because its sentence already says that the file is not there, which is what ENOENT would
    // repeat.
    if (!system.isEmpty() && failure.kind != Kind::Gone)
        words += QStringLiteral("\n(") + system + QLatin1Char(')');
    return words;
}
