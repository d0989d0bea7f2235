#pragma once

#include "common/safe_save.h"
#include "session/workspace_entry.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// A service file keeps one workspace: UTF-8 JSON of the form
//   {"format": "korivel-service", "version": 1,
//    "entries": [{"kind": "song" | "verse", "title": "...", "text": "..."}, ...]}
// An own text entry is {"kind": "text", ...}; a file holding one is
// version 2, so that a build that knows only songs and verses refuses it as
// written by a newer version. A file without text entries is version 1,
// byte for byte as before text entries existed.
// Each entry holds its full title and text, so a service opens unchanged
// after the library has changed or on another computer. The row label is
// not stored: it is made again from the kind and the title.
// A service may say which translation its verses show, in one optional
// member after "version": "translations": "second" or "both" (the
// first, the default, is never written, so a service that never chose is
// written byte for byte as before the member existed). A verse entry may
// hold the same member for itself, over the service's.
// A song entry with credits also holds
//   "credits": {"authors": ["...", ...], "copyright": "...", "ccli": "..."}
// and, when the song has a hymn number, "hymn_number": "..." inside it
// (at most kMaxSongAuthors authors, each text at most
// kMaxSongCreditCharacters long, storable); a song without credits is
// written without it, byte for byte as before. A credits member of any
// other shape is ignored, the entry read without credits.

inline constexpr const char* kServiceFormat = "korivel-service";
// The newest version this build reads; kind "text" needs it.
inline constexpr int kServiceVersion = 2;
inline constexpr const char* kServiceSuffix = "korivel";
// A workspace of a few dozen entries takes some kilobytes; these bounds
// keep a wrong or hostile file from tying up memory or building rows for
// minutes, far above any real service.
inline constexpr qint64 kMaxServiceFileBytes = 16 * 1024 * 1024;
inline constexpr int kMaxServiceEntries = 5000;

// Why a service file could not be read or written. The shell turns it into
// words of the interface language; the fields after `problem` say which
// number, entry and member the words name.
struct ServiceError {
    enum class Problem {
        None,
        NotFound,       // no such file, or its folder is missing
        NoPermission,   // the file or its folder may not be read or written
        NotAFile,       // a folder, a named pipe or a device
        TooLarge,       // number: the limit in bytes
        Utf16,          // UTF-16 text, not UTF-8
        NotUtf8,        // number: byte offset of the first bad byte
        NotJson,        // number: byte offset where the JSON syntax breaks
        NotAService,    // JSON, but not of this format (another shape or format name)
        NewerVersion,   // number: the file's version
        BadEntry,       // entry, member: missing or of the wrong type; member empty: not an object
        TooManyEntries, // number: the file's entry count
        BadCharacter,   // entry, member, number: a control character (code point)
        // Saving: the workspace would make a file the reader refuses.
        WorkspaceTooLarge,       // number: the limit in bytes
        WorkspaceTooManyEntries, // number: the workspace's entry count
        DiskFull,
        ReadOnlyDisk,
        Failed, // systemError: any other failure of the file system
    };

    Problem problem = Problem::None;
    qint64 number = 0;
    int entry = 0; // 1 for the first entry
    // NotJson: the line where the syntax breaks, 1 for the first (save
    // writes the head on line 1 and entry n on line n + 1); 0 otherwise.
    qint64 line = 0;
    QString member;
    // The errno of a failure of the file system (NotFound, NoPermission,
    // NotAFile, DiskFull, ReadOnlyDisk, Failed), 0 where none was met (a
    // folder or device found before opening); its words are
    // file_error_words() (app/file_error_text.h).
    int systemError = 0;

    bool failed() const { return problem != Problem::None; }
};

struct ServiceRead {
    std::vector<WorkspaceEntry> entries; // empty on error
    ServiceError error;
    // The member "translations" as the file holds it: empty when absent,
    // kUnknownTranslations when it is no string of at most 16 bytes (the
    // caller takes any value it does not know as the default).
    QString translations;
};
inline constexpr char16_t kUnknownTranslations[] = u"?";

// The file as save writes it: a head line (with the member "translations"
// unless it is empty), one line per entry, a closing line. Non-ASCII
// characters are written as UTF-8, not escaped.
QByteArray service_to_json(const std::vector<WorkspaceEntry>& entries,
                           const QString& translations = {});

// The same in two steps, so that a caller holding many unchanging entries
// converts each one once: the line of one entry (without separator), and
// the whole file from such lines, in order: version 2 when one of them is
// a text entry's line, else version 1.
QByteArray service_entry_line(const WorkspaceEntry& entry);
QByteArray service_from_lines(const std::vector<QByteArray>& lines,
                              const QString& translations = {});

// Reads the bytes of a service file. Nothing is taken from a file with any
// fault: the first fault found is the error (a leading UTF-8 byte-order
// mark is skipped, members other than the stated ones are ignored). Title
// and text may hold tab, line feed and carriage return, but no other
// control character and no U+FFFE or U+FFFF: no slide could show them.
// Kind "text" is read from version 2 on; in a version 1 file it is a bad
// entry.
// A number too large for a double, in any member, makes the file
// NotAService: JSON allows it, but no service this program writes holds one.
ServiceRead parse_service(const QByteArray& bytes);

// Reads and parses the regular file at path. A named pipe is never waited
// on, and a file over kMaxServiceFileBytes is refused before it is read.
ServiceRead read_service_file(const QString& path);

// The first entry holding a character parse_service refuses, as the error
// it would give; no error when every entry can be saved.
ServiceError check_saveable(const std::vector<WorkspaceEntry>& entries);

// What every writer asks of a service in its file form before writing it,
// so that nothing is written that read_service_file would refuse: at most
// kMaxServiceEntries entries (WorkspaceTooManyEntries) and at most
// kMaxServiceFileBytes (WorkspaceTooLarge).
ServiceError check_readable_size(std::size_t entries, qsizetype bytes);

// save_file_atomically (common/safe_save.h), its failure told as a ServiceError.
ServiceError write_file_atomically(const QString& path, const QByteArray& bytes,
                                   Durability durability);

// check_saveable, check_readable_size, then write_file_atomically of
// service_to_json, synced. A refused workspace leaves the file as it was.
ServiceError write_service_file(const QString& path, const std::vector<WorkspaceEntry>& entries,
                                const QString& translations = {});

// The date of the coming Sunday as a file name, "2026-12-20.korivel": today
// when today is a Sunday, else the next one.
QString default_service_file_name(QDate today);
