#pragma once

#include "import/song/pptx_song_reader.h"
#include "import/song/song_file_writer.h"
#include "import/song/song_format.h"
#include "import/song/song_model.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Importing songs into the song folder: every input file is read in its
// format, its sung lyrics worked out, checked against the songs already
// there, and written as a song file. One file's trouble is reported on its
// own line and never stops the others.

// The largest input file that is read; a larger one is reported and not
// read past this many bytes (plus one). A song, even with chords in
// three languages, takes a few kilobytes.
inline constexpr qint64 kMaxSongFileBytes = 4 * 1024 * 1024;

struct SongImportOptions {
    QString dataFolder;   // the songs go to dataFolder/ilahiler, which is made when missing
    bool dryRun = false;  // read and report, write nothing (the folder is not made)
    bool replace = false; // a file of the chosen name is replaced instead of given a number
    // A chorus written once after the first verse is sung after every verse
    // (repeat_chorus_after_verses()): in plain text, and in OpenLyrics and
    // OpenSong songs that give no order; and a ChordPro comment that marks
    // the chorus ("{c: Chorus}") sings it there (read_chordpro()).
    bool repeatChorus = true;
    // The languages the shown title is looked for in (choose_song_title()).
    QStringList titleLanguages = default_title_languages();
};

// The folder, inside a data folder, that keeps the song files a correction
// replaced: beside the song folder, never inside it (the program reads every
// file there).
QString song_backup_folder_of(const QString& dataFolder);

struct SongFileResult {
    enum class Status {
        Imported,  // written, or (dry run) would be
        Duplicate, // the song is already in the folder (or earlier in this run): skipped
        Failed,    // nothing written; problem says why
        Skipped,   // a folder not walked into, or a text that is no song (problem says why)
        DeckRead,  // a deck read: its songs follow, each on a line of its own; not a song
    };
    using Problem = SongProblem;

    QString path;
    Status status = Status::Failed;
    Problem problem = Problem::None;
    QString detail;
    int line = 0;
    int systemError = 0;
    SongWriteFailure write;

    SongFormat format = SongFormat::Unknown;
    QString formatVersion;
    SongTextEncoding encoding = SongTextEncoding::Utf8;

    QString title;
    QString ccli;
    int sections = 0;  // distinct sections sung
    QStringList marks; // the sung order
    QString fileName;  // Imported: the name written; Duplicate: the file it repeats
    std::vector<SongNote> notes;

    // A deck's own line (DeckRead, or Failed for DeckUnreadable and
    // DeckWithoutSongs): what kind of deck, its slides, the songs found
    // (title, first and last slide) and the slides passed over.
    struct DeckSongFound {
        QString title;
        int firstSlide = 0;
        int lastSlide = 0;
    };
    DeckKind deckKind = DeckKind::Other;
    int deckSlides = 0;
    std::vector<DeckSongFound> deckSongs;
    std::vector<PassedSlides> passedSlides;
    std::optional<ImportMessage> deckError;
    // A song of a deck (format Deck): the slides it came from.
    int firstSlide = 0;
    int lastSlide = 0;
    // XmlRules: the encoding the XML declaration names; empty for none.
    QString declaredEncoding;
};

struct SongImportSummary {
    int imported = 0; // written (or, dry run, would be)
    int duplicates = 0;
    int failed = 0;
    int skipped = 0; // folders not walked into, texts that are no song
};

struct SongImportResult {
    std::vector<SongFileResult> files;
    SongImportSummary summary;
};

// Imports the inputs, in the order given: a file is one input (a deck, a
// zip archive by its content, gives a line of its own and then one per song
// it holds, read by read_deck_songs() from at most kMaxDeckFileBytes; each
// song is then checked and written as a song of any other file); a folder
// gives every file inside it and inside its folders, all the way down: in
// each folder its files in code-point order of the names, then each of its
// folders the same way, in that order. Names that begin with a full stop
// are passed over: such a file silently, such a folder with a Skipped line.
// Links are followed; a folder reached a second time (a link loop) is a
// Skipped line and not read again. A named pipe, device or socket in a
// folder is a failed line and is never opened. A missing input or one that
// is neither a regular file nor a folder is one failed line.
//
// A text file named as a licence or read-me (is_document_file_name()), and
// plain text that does not read as a song (plain_text_not_a_song()), give a
// Skipped line and no song.
//
// A song is a duplicate when the folder (or this run, before it) already
// holds a song with the same title and lyrics, compared with white space
// collapsed, or one with the same CCLI number; it is skipped.
//
// A correction: a song whose title (white space collapsed, case folded)
// equals that of a song file in the folder whose `source` names the same
// input file name (not its folder) replaces that file, under that file's
// name, unless this run wrote it. The replaced file is first copied into
// song_backup_folder_of() (under its name, or " (2)"... when taken); when
// that copy cannot be made, nothing is replaced (BackupFailed). A song of
// a title already in the folder from another source (or from none) is
// written beside it, as any other, with a note naming that file.
//
// With replace, a song whose file name is taken by such an equal song
// replaces it. Otherwise names are never overwritten: a taken name
// (compared without regard to case, as Windows and macOS file systems
// compare) gets " (2)", " (3)"...
//
// Each file is written whole or not at all (write_song_file_at()), with its
// input file's name in `source`; before writing, its bytes are read back by
// the song library's own reader, which must give the same title and lyrics.
// The folder is synced once at the end.
//
// report is called once per input file (and per folder skipped), in order,
// as soon as it is done, so that nothing per file needs to be kept. Memory
// is bounded by one file at a time (at most kMaxSongFileBytes + 1 bytes are
// read; with its text, lines, element tree and written form the peak stays
// within about ten times that, some 40 MB for the largest file; the
// benchmark measures it; a deck is held whole, at most kMaxDeckFileBytes,
// with one batch of its slides unpacked and the text of its songs) plus, per song already in the folder or written in
// this run, a 20-byte digest, its CCLI number, its title, its source and
// its file name, plus the sorted names of the input folder being read (a
// folder of 100,000 files: a few megabytes), the paths of the folders still
// to walk and the identity of each folder walked.
SongImportSummary import_songs(const QStringList& inputs, const SongImportOptions& options,
                               const std::function<void(const SongFileResult&)>& report);

// The same, keeping every file's result.
SongImportResult import_songs(const QStringList& inputs, const SongImportOptions& options);

// The exit status of the import program, as the Bible import gives it
// (ImportExit): 0 (Written) when at least one song was written (or, dry
// run, would be), 1 (NothingImported) when none was.
int song_import_exit_status(const SongImportSummary& summary);

// The song folder inside a data folder.
QString song_folder_of(const QString& dataFolder);
