/*
 * Imports song files and folders of them into the song folder, one result per file. An Importer
 * opens and indexes the song folder once, then sends the bytes of each input through the same
 * steps: read, arrange, look for duplicates, pick a name, build the XML, read it back, write. The
 * index of names, song digests and CCLI numbers is updated after each import, so later inputs are
 * also compared with earlier ones. finish() counts and reports each result. The song folder is
 * flushed to disk once, when the Importer is destroyed.
 */
#include "import/song_import.h"

#include "import/import_report.h"
#include "import/song_file_names.h"
#include "import/song_order.h"
#include "import/song_text.h"
#include "common/file_descriptor.h"
#include "common/regular_file.h"
#include "library/song_library.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Problem = SongFileResult::Problem;
using Status = SongFileResult::Status;

QByteArray song_key(const QString& title, const QString& lyrics)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(collapse_white_space(title).toUtf8());
    // The zero byte keeps the two parts apart: without it, title "ab" with lyrics "c" would give
    // the same digest as title "a" with lyrics "bc".
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(collapse_white_space(lyrics).toUtf8());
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
    // The distance includes the 6 bytes of the opening tag, so at most 58 bytes of content are
    // accepted. In "<ccli>123</ccli>" start is 0 and end is 9, and the 3 bytes from position 6 are
    // taken.
    if (end < 0 || end - start > 64)
        return {};
    return ccli_digits(QString::fromUtf8(bytes.mid(start + 6, end - start - 6)));
}

// The names of the entries of an open folder that may be song files (not
// hidden, not surely something other than a regular file), in byte order,
// which for UTF-8 names is code-point order.
std::vector<QByteArray> listed_names(DIR* directory)
{
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.' || !may_be_regular(*entry))
            continue;
        names.emplace_back(entry->d_name);
    }
    // readdir() gives no fixed order. Sorting makes the import order repeatable, and with it which
    // of two equal songs is imported and which is the duplicate.
    std::sort(names.begin(), names.end());
    return names;
}

class Importer {
public:
    // Keeps references to options and report, so both must outlive the importer. Without an open
    // song folder the index stays empty.
    Importer(const SongImportOptions& options,
             const std::function<void(const SongFileResult&)>& report)
        : m_options(options), m_report(report), m_folder(openSongFolder(options, m_folderError))
    {
        if (m_folder.get() >= 0)
            indexSongFolder();
    }

    ~Importer()
    {
        // One flush covers all files of the run. m_written counts real writes only, so a dry run
        // does not get here, and m_folder is still open because members are destroyed after this
        // body.
        if (m_written > 0 && m_folder.get() >= 0)
            ::syncfs(m_folder.get());
    }

    void importInput(const QString& input)
    {
        const QByteArray native = QFile::encodeName(input);
        struct stat info {};
        // stat() follows links, so a link to a folder is imported as a folder. ENOTDIR means that
        // a part of the path before the last is no folder, and counts as a missing input like
        // ENOENT.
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
        const std::optional<QByteArray> bytes =
            read_regular_file(input, kMaxSongFileBytes, failure);
        if (!bytes) {
            SongFileResult result;
            result.path = input;
            setReadFailure(result, failure);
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
        // A folder that already exists is fine. If the name belongs to something else, O_DIRECTORY
        // makes the open below fail. Only the last level is made, so the data folder itself must
        // exist.
        if (!options.dryRun && ::mkdir(native.constData(), 0755) != 0 && errno != EEXIST) {
            folderError = errno;
            return -1;
        }
        const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // In a dry run a missing folder is treated as an empty one: the descriptor is -1 and the
        // error stays 0, so importBytes() does not stop on it.
        if (fd < 0 && !(options.dryRun && errno == ENOENT))
            folderError = errno;
        return fd;
    }

    void indexSongFolder()
    {
        // The directory stream takes over the descriptor it is given, so it gets a duplicate and
        // m_folder stays open for the later reads and writes.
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
            // The exact names decide whether a file can be replaced; the folded ones keep new
            // names apart from names that differ only in case.
            m_names.insert(name);
            m_foldedNames.insert(name.toCaseFolded());
            if (entry->d_name[0] == '.' || !may_be_regular(*entry))
                continue;
            // A file that cannot be read or parsed still has its name taken, but takes no part in
            // the duplicate checks.
            if (!read_regular_file_at(m_folder.get(), entry->d_name, m_buffer, kMaxSongFileBytes))
                continue;
            if (const std::optional<IlahiKaydi> song = parse_song_document(m_buffer)) {
                // If two files hold the same song, the one listed last is the one named in later
                // duplicate reports.
                m_songs.insert(song_key(song->title, song->lyrics), name);
                const QString ccli = ccli_in_song_file(m_buffer);
                if (!ccli.isEmpty())
                    m_cclis.insert(ccli, name);
            }
        }
    }

    void importFolder(const QString& folder)
    {
        const Directory directory(::opendir(QFile::encodeName(folder).constData()));
        if (!directory) {
            SongFileResult result;
            result.path = folder;
            result.problem = Problem::ReadFailed;
            result.systemError = errno;
            finish(result);
            return;
        }
        const QDir dir(folder);
        // The list is complete before the first import, so files written during the run are not
        // picked up even when the input is the song folder itself. Subfolders are not entered.
        for (const QByteArray& name : listed_names(directory.get())) {
            const QString path = dir.filePath(QFile::decodeName(name));
            FileReadFailure failure;
            // Reads by name relative to the open directory, so the files come from the listed
            // folder even if its path changes meanwhile.
            if (!read_regular_file_at(::dirfd(directory.get()), name.constData(), m_buffer,
                                      kMaxSongFileBytes, &failure)) {
                if (failure.kind == FileReadFailure::Kind::NotRegular)
                    continue; // a link to a folder, say: not a file of the folder
                SongFileResult result;
                result.path = path;
                setReadFailure(result, failure);
                finish(result);
                continue;
            }
            // importBytes() gets a reference to the shared buffer, so nothing it does may read
            // another file into m_buffer.
            importBytes(path, m_buffer);
        }
    }

    static void setReadFailure(SongFileResult& result, const FileReadFailure& failure)
    {
        switch (failure.kind) {
        case FileReadFailure::Kind::NotRegular:
            result.problem = Problem::NotRegular;
            break;
        case FileReadFailure::Kind::TooLarge:
            result.problem = Problem::TooLarge;
            // The detail is the limit in units of 1024 * 1024 bytes, not the size of the file.
            result.detail = QString::number(kMaxSongFileBytes / (1024 * 1024));
            break;
        default:
            // ENOENT is possible although the file was found before: it can disappear between the
            // listing or stat() and the read.
            result.problem = failure.systemError == ENOENT ? Problem::Missing : Problem::ReadFailed;
            result.systemError = failure.systemError;
            break;
        }
    }

    // Takes one file from bytes to a reported result. The first problem found ends it, and the
    // index changes only after a successful write or its dry-run equivalent, so a failed file
    // neither blocks a name nor makes a later song a duplicate.
    void importBytes(const QString& path, const QByteArray& bytes)
    {
        SongFileResult result;
        result.path = path;
        SongFileRead file = read_song_bytes(bytes);
        // Format, encoding and notes are filled in before the first check, so that failed files
        // are reported with them too.
        result.format = file.format;
        result.formatVersion = file.read.formatVersion;
        result.encoding = file.encoding;
        result.notes = std::move(file.read.notes);
        if (file.notText) {
            result.problem = Problem::NotText;
            finish(result);
            return;
        }
        switch (file.read.error) {
        case SongReadError::None:
            break;
        case SongReadError::NotWellFormed:
            result.problem = Problem::NotWellFormed;
            break;
        case SongReadError::EntitiesTooLarge:
            result.problem = Problem::EntitiesTooLarge;
            break;
        case SongReadError::TooDeep:
            result.problem = Problem::TooDeep;
            break;
        case SongReadError::TooManyElements:
            result.problem = Problem::TooManyElements;
            break;
        case SongReadError::NotASong:
            result.problem = Problem::NotASong;
            break;
        }
        // A read without an error can still bring no song, and that counts as an empty song.
        if (result.problem != Problem::None || !file.read.song) {
            if (result.problem == Problem::None)
                result.problem = Problem::EmptySong;
            result.detail = file.read.errorDetail;
            result.line = file.read.errorLine;
            finish(result);
            return;
        }
        const ImportedSong& song = *file.read.song;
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
        // Tested only after the file's own problems, so a broken file is reported as such even
        // when the song folder cannot be used.
        if (m_folderError != 0) {
            result.problem = Problem::FolderUnusable;
            result.systemError = m_folderError;
            finish(result);
            return;
        }

        const QString wanted = song_file_name(sung.title);
        const QByteArray key = song_key(sung.title, sung.lyrics);
        // A name written in this run is not replaced again. With two different songs of the same
        // title, the first replaces the old file and the second, finding the name in
        // m_namesThisRun, gets a name of its own.
        const bool replacing =
            m_options.replace && m_names.contains(wanted) && !m_namesThisRun.contains(wanted);
        // A match with the very file about to be replaced is no duplicate; a match with any other
        // file is one, even when replacing.
        if (const auto same = m_songs.constFind(key);
            same != m_songs.cend() && !(replacing && *same == wanted)) {
            result.status = Status::Duplicate;
            result.problem = Problem::SameSong;
            result.fileName = *same;
            finish(result);
            return;
        }
        // A song without a number is compared by title and lyrics alone.
        if (!song.ccli.isEmpty()) {
            if (const auto same = m_cclis.constFind(song.ccli);
                same != m_cclis.cend() && !(replacing && *same == wanted)) {
                result.status = Status::Duplicate;
                result.problem = Problem::SameCcli;
                result.fileName = *same;
                finish(result);
                return;
            }
        }
        const QString name =
            replacing ? wanted : unique_song_file_name(wanted, [this](const QString& n) {
                return m_foldedNames.contains(n.toCaseFolded());
            });
        SongFileContent content;
        content.title = sung.title;
        content.lyrics = sung.lyrics;
        // Works on a copy, because the cleaning changes the string in place and song is const.
        for (QString author : song.authors) {
            remove_unstorable_song_characters(author);
            content.authors << author;
        }
        content.copyright = song.copyright;
        remove_unstorable_song_characters(content.copyright);
        content.ccli = song.ccli;
        for (QString title : song.alternativeTitles) {
            remove_unstorable_song_characters(title);
            // Compared after the cleaning, so an alternative title that becomes equal to the main
            // title is left out.
            if (title != sung.title)
                content.alternativeTitles << title;
        }
        const QByteArray written = song_file_bytes(content);
        const std::optional<IlahiKaydi> readBack = parse_song_document(written);
        // The file must give back exactly the title and lyrics that went in, or nothing is
        // written. This runs in a dry run as well, so it reports the same problem.
        if (!readBack || readBack->title != sung.title || readBack->lyrics != sung.lyrics) {
            result.problem = Problem::NotReadBack;
            finish(result);
            return;
        }
        if (!m_options.dryRun) {
            // When not replacing, the write refuses an existing name, which covers a file that
            // appeared in the folder after it was indexed.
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
        // Also done in a dry run, so that its later inputs meet the same names and duplicates as
        // in a real run.
        m_names.insert(name);
        m_namesThisRun.insert(name);
        m_foldedNames.insert(name.toCaseFolded());
        m_songs.insert(key, name);
        if (!song.ccli.isEmpty())
            m_cclis.insert(song.ccli, name);
        finish(result);
    }

    // Each result must pass here exactly once, or the summary no longer agrees with the reports.
    // Callers that set only a problem rely on the status a new SongFileResult starts with.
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
    QByteArray m_buffer;                // one buffer for every file read
    QHash<QByteArray, QString> m_songs; // digest of title and lyrics -> file name
    QHash<QString, QString> m_cclis;    // CCLI number -> file name
    QSet<QString> m_names;              // every name in the folder
    QSet<QString> m_foldedNames;        // the same, case folded
    QSet<QString> m_namesThisRun;       // names written in this run
};

} // namespace

QString song_folder_of(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("ilahiler"));
}

SongImportSummary import_songs(const QStringList& inputs, const SongImportOptions& options,
                               const std::function<void(const SongFileResult&)>& report)
{
    // One importer serves all inputs, so duplicates are found across them. The summary is copied
    // out before its destructor flushes the folder.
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
    // One imported song is enough for Written, even if other files failed. A run of nothing but
    // duplicates gives NothingImported.
    return int(summary.imported > 0 ? ImportExit::Written : ImportExit::NothingImported);
}
