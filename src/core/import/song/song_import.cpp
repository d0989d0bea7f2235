#include "import/song/song_import.h"

#include "common/file_descriptor.h"
#include "common/regular_file.h"
#include "import/import_report.h"
#include "import/song/not_a_song.h"
#include "import/song/song_file_names.h"
#include "import/song/song_order.h"
#include "import/song/song_text.h"
#include "library/song_library.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The hymn numbers as the song library will read them back: its bounds and
// white space applied, the characters no file can hold removed.
std::vector<SongbookEntry> storable_songbooks(const std::vector<SongbookEntry>& songbooks)
{
    std::vector<HymnNumber> kept;
    for (SongbookEntry songbook : songbooks) {
        remove_unstorable_song_characters(songbook.name);
        remove_unstorable_song_characters(songbook.entry);
        add_hymn_number(kept, songbook.name, songbook.entry);
    }
    std::vector<SongbookEntry> stored;
    for (HymnNumber& number : kept)
        stored.push_back({std::move(number.hymnal), std::move(number.number)});
    return stored;
}

using Problem = SongFileResult::Problem;
using Status = SongFileResult::Status;

// A song in two languages differs from the same song in its first alone;
// a song in one language keeps the key it always had.
QByteArray song_key(const QString& title, const QString& lyrics, const QString& lyrics2)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(collapse_white_space(title).toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(collapse_white_space(lyrics).toUtf8());
    if (!lyrics2.isEmpty()) {
        hash.addData(QByteArrayView("\0\0", 2));
        hash.addData(collapse_white_space(lyrics2).toUtf8());
    }
    return hash.result();
}

// The CCLI number of a song file written in UTF-8 (or ASCII), from its
// first `ccli` element, without parsing the rest.
QString ccli_in_song_file(const QByteArray& bytes)
{
    const qsizetype start = bytes.indexOf("<ccli>");
    if (start < 0)
        return {};
    const qsizetype end = bytes.indexOf("</ccli>", start);
    if (end < 0 || end - start > 64)
        return {};
    return ccli_digits(QString::fromUtf8(bytes.mid(start + 6, end - start - 6)));
}

// The key a correction is matched by: the title as people compare it.
QString title_key(const QString& title)
{
    return collapse_white_space(title).toCaseFolded();
}

// The entries of an open folder, sorted by name in byte order, which for
// UTF-8 names is code-point order.
struct FolderListing {
    std::vector<QByteArray> files;   // regular files, or links to them, or names that may be
    std::vector<QByteArray> folders; // folders, or links to them; hidden ones included
    std::vector<QByteArray> others;  // named pipes, devices, sockets
};

FolderListing list_folder(DIR* directory)
{
    FolderListing listing;
    const int fd = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(fd, name, &info, 0) != 0)
                type = DT_REG; // a dangling link: reading it reports why
            else if (S_ISDIR(info.st_mode))
                type = DT_DIR;
            else if (S_ISREG(info.st_mode))
                type = DT_REG;
            else
                type = DT_FIFO;
        }
        if (type == DT_DIR)
            listing.folders.emplace_back(name);
        else if (name[0] == '.')
            continue; // hidden files, the temporary files of writers among them
        else if (type == DT_REG)
            listing.files.emplace_back(name);
        else
            listing.others.emplace_back(name);
    }
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.folders.begin(), listing.folders.end());
    std::sort(listing.others.begin(), listing.others.end());
    return listing;
}

// True when the file `name` of the open folder `folder` begins as a deck
// does: such a file may be larger than any song file.
bool starts_as_deck(int folder, const char* name)
{
    FileReadFailure failure;
    const FileDescriptor file(open_regular_file_at(folder, name, failure));
    if (file.get() < 0)
        return false;
    char head[4];
    return ::read(file.get(), head, sizeof head) == ssize_t(sizeof head) &&
           looks_like_deck(QByteArrayView(head, sizeof head));
}

class Importer {
public:
    Importer(const SongImportOptions& options,
             const std::function<void(const SongFileResult&)>& report)
        : m_options(options), m_report(report), m_folder(openSongFolder(options, m_folderError))
    {
        if (m_folder.get() >= 0)
            indexSongFolder();
    }

    ~Importer()
    {
        if (m_written > 0 && m_folder.get() >= 0)
            ::syncfs(m_folder.get());
    }

    void importInput(const QString& input)
    {
        const QByteArray native = QFile::encodeName(input);
        struct stat info {};
        if (::stat(native.constData(), &info) != 0) {
            SongFileResult result;
            result.path = input;
            if (errno == ENOENT || errno == ENOTDIR) {
                result.problem = Problem::Missing;
            } else {
                result.problem = Problem::ReadFailed;
                result.systemError = errno;
            }
            finish(result);
            return;
        }
        if (S_ISDIR(info.st_mode)) {
            importFolder(input);
            return;
        }
        FileReadFailure failure;
        std::optional<QByteArray> bytes = read_regular_file(input, kMaxSongFileBytes, failure);
        const bool deck = !bytes && failure.kind == FileReadFailure::Kind::TooLarge &&
                          starts_as_deck(AT_FDCWD, native.constData());
        if (deck)
            bytes = read_regular_file(input, kMaxDeckFileBytes, failure);
        if (!bytes) {
            SongFileResult result;
            result.path = input;
            setReadFailure(result, failure, deck);
            finish(result);
            return;
        }
        importBytes(input, *bytes);
    }

    const SongImportSummary& summary() const { return m_summary; }

private:
    // The song folder, made unless this is a dry run; -1, with folderError
    // set, when it cannot be made or opened (a dry run without the folder
    // sets no error).
    static int openSongFolder(const SongImportOptions& options, int& folderError)
    {
        const QString folder = song_folder_of(options.dataFolder);
        const QByteArray native = QFile::encodeName(folder);
        if (!options.dryRun && ::mkdir(native.constData(), 0755) != 0 && errno != EEXIST) {
            folderError = errno;
            return -1;
        }
        const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 && !(options.dryRun && errno == ENOENT))
            folderError = errno;
        return fd;
    }

    void indexSongFolder()
    {
        FileDescriptor listing(::dup(m_folder.get()));
        if (listing.get() < 0)
            return;
        const Directory directory(::fdopendir(listing.get()));
        if (!directory)
            return;
        listing.release(); // the listing owns it now
        // Every name is taken, hidden ones and folders too; songs are read
        // from the entries the song library reads.
        while (const dirent* entry = ::readdir(directory.get())) {
            const QString name = QFile::decodeName(entry->d_name);
            m_names.insert(name);
            m_foldedNames.insert(name.toCaseFolded());
            if (entry->d_name[0] == '.' || !may_be_regular(*entry))
                continue;
            if (!read_regular_file_at(m_folder.get(), entry->d_name, m_buffer, kMaxSongFileBytes))
                continue;
            if (const std::optional<IlahiKaydi> song = parse_song_document(m_buffer)) {
                m_songs.insert(song_key(song->title, song->lyrics, song->lyrics2), name);
                const QString ccli = ccli_in_song_file(m_buffer);
                if (!ccli.isEmpty())
                    m_cclis.insert(ccli, name);
                indexTitle(song->title, source_in_song_file(m_buffer), name);
            }
        }
    }

    // Walks a folder and every folder inside it, depth first, the files of
    // each folder before its folders. A stack of paths, not recursion, so
    // that deep nesting costs no call stack and at most one folder is open.
    void importFolder(const QString& top)
    {
        std::vector<QString> pending{top};
        while (!pending.empty()) {
            const QString folder = std::move(pending.back());
            pending.pop_back();
            const Directory directory(::opendir(QFile::encodeName(folder).constData()));
            if (!directory) {
                SongFileResult result;
                result.path = folder;
                result.problem = Problem::ReadFailed;
                result.systemError = errno;
                finish(result);
                continue;
            }
            struct stat info {};
            if (::fstat(::dirfd(directory.get()), &info) == 0 &&
                !m_foldersSeen.insert({info.st_dev, info.st_ino}).second) {
                skip(folder, Problem::FolderSeen);
                continue;
            }
            const FolderListing listing = list_folder(directory.get());
            const QDir dir(folder);
            for (const QByteArray& name : listing.files)
                importFileAt(directory.get(), dir.filePath(QFile::decodeName(name)), name);
            for (const QByteArray& name : listing.others) {
                SongFileResult result;
                result.path = dir.filePath(QFile::decodeName(name));
                result.problem = Problem::NotRegular;
                finish(result);
            }
            for (auto name = listing.folders.rbegin(); name != listing.folders.rend(); ++name)
                if (name->front() != '.')
                    pending.push_back(dir.filePath(QFile::decodeName(*name)));
            // Hidden folders are named before the folders walked after them.
            for (const QByteArray& name : listing.folders)
                if (name.front() == '.')
                    skip(dir.filePath(QFile::decodeName(name)), Problem::HiddenFolder);
        }
    }

    void importFileAt(DIR* directory, const QString& path, const QByteArray& name)
    {
        FileReadFailure failure;
        bool read = read_regular_file_at(::dirfd(directory), name.constData(), m_buffer,
                                         kMaxSongFileBytes, &failure);
        const bool deck = !read && failure.kind == FileReadFailure::Kind::TooLarge &&
                          starts_as_deck(::dirfd(directory), name.constData());
        if (deck)
            read = read_regular_file_at(::dirfd(directory), name.constData(), m_buffer,
                                        kMaxDeckFileBytes, &failure);
        if (!read) {
            SongFileResult result;
            result.path = path;
            setReadFailure(result, failure, deck);
            finish(result);
            return;
        }
        importBytes(path, m_buffer);
        if (deck)
            m_buffer = QByteArray(); // a deck's room is not kept for the song files after it
    }

    void skip(const QString& folder, Problem why)
    {
        SongFileResult result;
        result.path = folder;
        result.status = Status::Skipped;
        result.problem = why;
        finish(result);
    }

    // Why a text read as a song is none: a licence or read-me file by its
    // name, or plain text that reads as prose or has too many sections.
    static Problem not_a_song(const QString& path, const SongFileRead& file)
    {
        const bool text = file.format == SongFormat::PlainText ||
                          file.format == SongFormat::SongSelect ||
                          file.format == SongFormat::ChordPro;
        if (text && is_document_file_name(QFileInfo(path).fileName()))
            return Problem::DocumentFile;
        if (file.format != SongFormat::PlainText)
            return Problem::None;
        switch (plain_text_not_a_song(*file.read.song)) {
        case NotASong::No:
        case NotASong::DocumentName:
            break;
        case NotASong::Prose:
            return Problem::Prose;
        case NotASong::TooManySections:
            return Problem::TooManySections;
        }
        return Problem::None;
    }

    static void setReadFailure(SongFileResult& result, const FileReadFailure& failure,
                               bool deck = false)
    {
        switch (failure.kind) {
        case FileReadFailure::Kind::NotRegular:
            result.problem = Problem::NotRegular;
            break;
        case FileReadFailure::Kind::TooLarge:
            result.problem = Problem::TooLarge;
            result.detail = QString::number(kMaxSongFileBytes / (1024 * 1024));
            if (deck) {
                result.format = SongFormat::Deck;
                result.detail = QString::number(kMaxDeckFileBytes / (1024 * 1024));
            }
            break;
        default:
            result.problem = failure.systemError == ENOENT ? Problem::Missing : Problem::ReadFailed;
            result.systemError = failure.systemError;
            break;
        }
    }

    void importBytes(const QString& path, const QByteArray& bytes)
    {
        if (looks_like_deck(bytes)) {
            importDeck(path, bytes);
            return;
        }
        SongFileResult result;
        result.path = path;
        SongFileRead file =
            read_song_bytes(bytes, m_options.titleLanguages, m_options.repeatChorus);
        result.format = file.format;
        result.formatVersion = file.read.formatVersion;
        result.encoding = file.encoding;
        result.declaredEncoding = file.declaredEncoding;
        result.notes = std::move(file.read.notes);
        if (file.notText) {
            result.problem = Problem::NotText;
            finish(result);
            return;
        }
        result.problem = file.read.error;
        if (result.problem != Problem::None || !file.read.song) {
            if (result.problem == Problem::None)
                result.problem = Problem::EmptySong;
            result.detail = file.read.errorDetail;
            result.line = file.read.errorLine;
            finish(result);
            return;
        }
        ImportedSong& song = *file.read.song;
        if (const Problem notSong = not_a_song(path, file); notSong != Problem::None) {
            result.status = Status::Skipped;
            result.problem = notSong;
            result.detail = QString::number(song.sections.size());
            finish(result);
            return;
        }
        importSong(result, song, file.format);
    }

    // A deck's own line, then each of its songs as importSong() takes it.
    void importDeck(const QString& path, const QByteArray& bytes)
    {
        DeckSongs deck = read_deck_songs(bytes);
        SongFileResult line;
        line.path = path;
        line.format = SongFormat::Deck;
        line.deckKind = deck.kind;
        line.deckSlides = deck.slideCount;
        line.passedSlides = std::move(deck.passed);
        for (const DeckSong& found : deck.songs)
            line.deckSongs.push_back({found.song.title, found.firstSlide, found.lastSlide});
        if (deck.error) {
            line.problem = Problem::DeckUnreadable;
            line.deckError = std::move(deck.error);
        } else if (deck.songs.empty()) {
            line.problem = Problem::DeckWithoutSongs;
        } else {
            line.status = Status::DeckRead;
        }
        finish(line);
        for (DeckSong& found : deck.songs) {
            SongFileResult result;
            result.path = path;
            result.format = SongFormat::Deck;
            result.deckKind = deck.kind;
            result.firstSlide = found.firstSlide;
            result.lastSlide = found.lastSlide;
            importSong(result, found.song, SongFormat::Deck);
        }
    }

    void importSong(SongFileResult& result, ImportedSong& song, SongFormat format)
    {
        // The hymn rule: a plain text song gives its file order; an XML song
        // only when it gives none of its own.
        const bool hymnRule =
            format == SongFormat::PlainText || format == SongFormat::SongSelect ||
            ((format == SongFormat::OpenLyrics || format == SongFormat::OpenSong) &&
             song.order.isEmpty());
        if (m_options.repeatChorus && hymnRule) {
            if (const QString chorus = repeat_chorus_after_verses(song); !chorus.isEmpty())
                result.notes.push_back({SongNote::Kind::ChorusRepeated, chorus, 0});
        }
        SungSong sung = sing(song);
        result.notes.insert(result.notes.end(), sung.notes.begin(), sung.notes.end());
        result.title = sung.title;
        result.ccli = song.ccli;
        result.sections = sung.sectionCount;
        result.marks = sung.marks;
        if (sung.tooLong) {
            result.problem = Problem::TooLong;
            finish(result);
            return;
        }
        if (sung.marks.isEmpty()) {
            result.problem = Problem::EmptySong;
            finish(result);
            return;
        }
        if (m_folderError != 0) {
            result.problem = Problem::FolderUnusable;
            result.systemError = m_folderError;
            finish(result);
            return;
        }

        const QString wanted = song_file_name(sung.title);
        const QByteArray key = song_key(sung.title, sung.lyrics, sung.lyrics2);
        QString source = QFileInfo(result.path).fileName();
        remove_unstorable_song_characters(source); // as the song file keeps it
        // A correction: the earlier import of this source under this title.
        const QString earlier = m_options.replace ? QString() : earlierImport(sung.title, source);
        const bool replaceByName =
            m_options.replace && m_names.contains(wanted) && !m_namesThisRun.contains(wanted);
        const bool replacing = replaceByName || !earlier.isEmpty();
        // The same song again is a duplicate even of the file it would
        // correct: nothing changed, so nothing is replaced or backed up.
        if (const auto same = m_songs.constFind(key);
            same != m_songs.cend() && !(replaceByName && *same == wanted)) {
            result.status = Status::Duplicate;
            result.problem = Problem::SameSong;
            result.fileName = *same;
            finish(result);
            return;
        }
        if (!song.ccli.isEmpty()) {
            if (const auto same = m_cclis.constFind(song.ccli);
                same != m_cclis.cend() && !(replaceByName && *same == wanted) && *same != earlier) {
                result.status = Status::Duplicate;
                result.problem = Problem::SameCcli;
                result.fileName = *same;
                finish(result);
                return;
            }
        }
        const QString name = !earlier.isEmpty() ? earlier
                             : replaceByName
                                 ? wanted
                                 : unique_song_file_name(wanted, [this](const QString& n) {
                                       return m_foldedNames.contains(n.toCaseFolded());
                                   });
        if (earlier.isEmpty()) {
            if (const auto same = m_titles.constFind(title_key(sung.title));
                same != m_titles.cend())
                result.notes.push_back({SongNote::Kind::SameTitleOtherSource, *same, 0});
        }
        SongFileContent content;
        content.title = sung.title;
        content.lyrics = sung.lyrics;
        for (QString author : song.authors) {
            remove_unstorable_song_characters(author);
            content.authors << author;
        }
        content.copyright = song.copyright;
        remove_unstorable_song_characters(content.copyright);
        content.ccli = song.ccli;
        for (QString title : song.alternativeTitles) {
            remove_unstorable_song_characters(title);
            if (title != sung.title)
                content.alternativeTitles << title;
        }
        content.songbooks = storable_songbooks(song.songbooks);
        content.source = source;
        content.title2 = sung.title2;
        content.lyrics2 = sung.lyrics2;
        content.language2 = sung.language2;
        const QByteArray written = song_file_bytes(content);
        const std::optional<IlahiKaydi> readBack = parse_song_document(written);
        if (!readBack || readBack->title != sung.title || readBack->lyrics != sung.lyrics ||
            readBack->lyrics2 != sung.lyrics2) {
            result.problem = Problem::NotReadBack;
            finish(result);
            return;
        }
        if (!earlier.isEmpty() && m_options.dryRun) {
            result.notes.push_back({SongNote::Kind::WouldReplaceEarlier,
                                    song_backup_folder_of(m_options.dataFolder), 0});
        } else if (!earlier.isEmpty()) {
            int error = 0;
            const QString backup = backUp(earlier, error);
            if (backup.isEmpty()) {
                result.problem = Problem::BackupFailed;
                result.fileName = earlier;
                result.detail = song_backup_folder_of(m_options.dataFolder);
                result.systemError = error;
                finish(result);
                return;
            }
            result.notes.push_back({SongNote::Kind::ReplacedEarlier, backup, 0});
        }
        if (!m_options.dryRun) {
            result.write = write_song_file_at(m_folder.get(), name, written, replacing);
            if (result.write.kind != SongWriteFailure::Kind::None) {
                result.problem = Problem::WriteFailed;
                result.systemError = result.write.systemError;
                finish(result);
                return;
            }
            ++m_written;
        }
        result.status = Status::Imported;
        result.fileName = name;
        if (replacing)
            forgetSongOf(name);
        m_names.insert(name);
        m_namesThisRun.insert(name);
        m_foldedNames.insert(name.toCaseFolded());
        m_songs.insert(key, name);
        if (!song.ccli.isEmpty())
            m_cclis.insert(song.ccli, name);
        indexTitle(sung.title, content.source, name);
        finish(result);
    }

    // The words and CCLI number of a song file that is being replaced no
    // longer stand in the folder: a later song with the old words is new.
    void forgetSongOf(const QString& name)
    {
        for (auto it = m_songs.begin(); it != m_songs.end();)
            it = *it == name ? m_songs.erase(it) : std::next(it);
        for (auto it = m_cclis.begin(); it != m_cclis.end();)
            it = *it == name ? m_cclis.erase(it) : std::next(it);
    }

    // Remembers a song file's title and source; the first name of each
    // (in the order met) stands for them.
    void indexTitle(const QString& title, const QString& source, const QString& name)
    {
        const QString key = title_key(title);
        if (!m_titles.contains(key))
            m_titles.insert(key, name);
        if (!source.isEmpty()) {
            const QString sourced = key + QChar(0) + source;
            const auto it = m_sources.find(sourced);
            if (it == m_sources.end())
                m_sources.insert(sourced, name);
            else if (name < *it)
                *it = name; // the folder is listed in no set order; the least name is stable
        }
    }

    // The file that an earlier run wrote from source under title, which
    // this song corrects; empty when there is none, or this run wrote it.
    QString earlierImport(const QString& title, const QString& source) const
    {
        const QString name = m_sources.value(title_key(title) + QChar(0) + source);
        if (name.isEmpty() || m_namesThisRun.contains(name))
            return {};
        return name;
    }

    // Copies the song file name into the backup folder, made when missing,
    // all or nothing; gives the copy's path, or an empty string with error
    // set.
    QString backUp(const QString& name, int& error)
    {
        const QString folder = song_backup_folder_of(m_options.dataFolder);
        const QByteArray native = QFile::encodeName(folder);
        if (!m_backupFolder || m_backupFolder->get() < 0) {
            if (::mkdir(native.constData(), 0755) != 0 && errno != EEXIST) {
                error = errno;
                return {};
            }
            m_backupFolder.emplace(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (m_backupFolder->get() < 0) {
                error = errno;
                return {};
            }
        }
        FileReadFailure failure;
        QByteArray bytes;
        if (!read_regular_file_at(m_folder.get(), QFile::encodeName(name).constData(), bytes,
                                  kMaxSongFileBytes, &failure)) {
            error = failure.systemError != 0 ? failure.systemError : EINVAL;
            return {};
        }
        const int backups = m_backupFolder->get();
        const QString copy = unique_song_file_name(name, [backups](const QString& candidate) {
            struct stat info {};
            return ::fstatat(backups, QFile::encodeName(candidate).constData(), &info,
                             AT_SYMLINK_NOFOLLOW) == 0 ||
                   errno != ENOENT;
        });
        const SongWriteFailure written = write_song_file_at(backups, copy, bytes, false);
        if (written.kind != SongWriteFailure::Kind::None) {
            error = written.systemError;
            return {};
        }
        // The copy reaches the disk before the song it keeps is replaced.
        const FileDescriptor kept(
            ::openat(backups, QFile::encodeName(copy).constData(), O_RDONLY | O_CLOEXEC));
        if (kept.get() < 0 || ::fsync(kept.get()) != 0) {
            error = errno;
            return {};
        }
        ::fsync(backups);
        return QDir(folder).filePath(copy);
    }

    void finish(SongFileResult& result)
    {
        switch (result.status) {
        case Status::Imported:
            ++m_summary.imported;
            break;
        case Status::Duplicate:
            ++m_summary.duplicates;
            break;
        case Status::Failed:
            ++m_summary.failed;
            break;
        case Status::Skipped:
            ++m_summary.skipped;
            break;
        case Status::DeckRead:
            break; // its songs count on their own lines
        }
        if (m_report)
            m_report(result);
    }

    const SongImportOptions& m_options;
    const std::function<void(const SongFileResult&)>& m_report;
    SongImportSummary m_summary;
    int m_folderError = 0; // set while m_folder is opened, so declared before it
    FileDescriptor m_folder;
    int m_written = 0;
    QByteArray m_buffer;                          // one buffer for every file read
    QHash<QByteArray, QString> m_songs;           // digest of title and lyrics -> file name
    QHash<QString, QString> m_cclis;              // CCLI number -> file name
    QSet<QString> m_names;                        // every name in the folder
    QSet<QString> m_foldedNames;                  // the same, case folded
    QSet<QString> m_namesThisRun;                 // names written in this run
    QHash<QString, QString> m_titles;             // title_key() -> the first file of that title
    QHash<QString, QString> m_sources;            // title_key(), NUL, source -> file name
    std::optional<FileDescriptor> m_backupFolder; // opened at the first correction
    std::set<std::pair<dev_t, ino_t>> m_foldersSeen;
};

} // namespace

QString song_folder_of(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("ilahiler"));
}

QString song_backup_folder_of(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("ilahiler_yedek"));
}

SongImportSummary import_songs(const QStringList& inputs, const SongImportOptions& options,
                               const std::function<void(const SongFileResult&)>& report)
{
    Importer importer(options, report);
    for (const QString& input : inputs)
        importer.importInput(input);
    return importer.summary();
}

SongImportResult import_songs(const QStringList& inputs, const SongImportOptions& options)
{
    SongImportResult result;
    result.summary = import_songs(
        inputs, options, [&](const SongFileResult& file) { result.files.push_back(file); });
    return result;
}

int song_import_exit_status(const SongImportSummary& summary)
{
    return int(summary.imported > 0 ? ImportExit::Written : ImportExit::NothingImported);
}
