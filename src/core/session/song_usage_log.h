#pragma once

#include "app/paths.h"
#include "session/workspace_entry.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The song-usage log: song_usage.csv beside settings.json, one line for
// every song of every deck written, so that a church can report what it
// sang. CSV (RFC 4180) in UTF-8, a header line first:
//   date_time,title,authors,copyright,ccli,hymn_number
// date_time is local time as 2026-12-20T10:30:00; authors are joined by
// "; "; a field holding a comma, a quote, a line end or a space at either
// end is quoted, its quotes doubled. Verses and own texts are not logged.
//
// Appending writes whole lines with one O_APPEND write, so that lines of two
// programs never interleave; the log is never read to append. Reading is
// bounded (kMaxSongUsageLogBytes, kMaxSongUsageFieldCharacters) and never
// fails: what could not be read is counted and said.

inline constexpr const char* kSongUsageFileName = "song_usage.csv";
// A church logging twenty songs a week for fifty years writes a few MiB.
inline constexpr qint64 kMaxSongUsageLogBytes = 64 * 1024 * 1024;
// A field longer than this is no field this program wrote: its line is
// refused.
inline constexpr qsizetype kMaxSongUsageFieldCharacters = 16 * 1024;

struct SongUsage {
    QDateTime when;
    QString title;
    QStringList authors;
    QString copyright;
    QString ccli;
    QString hymnNumber; // the song's number in its first hymnal, or empty

    friend bool operator==(const SongUsage&, const SongUsage&) = default;
};

// One CSV field as the log and the report write it.
QByteArray csv_field(const QString& text);

// The log lines (each ending in a line feed) of the songs among entries, in
// order, used at when; empty when there are none.
QByteArray song_usage_lines(const std::vector<WorkspaceEntry>& entries, const QDateTime& when);

// The header line the log starts with.
QByteArray song_usage_header();

// Appends the lines of entries to the log at path, creating it (with the
// header) when missing; a log that does not end in a line end (cut short,
// saved by an editor) gets one first. Every field is written at most
// kMaxSongUsageFieldCharacters long, as the reader takes it. Nothing is
// written when entries hold no song. The
// errno of what failed, or 0: a folder or another non-regular file at path
// is EISDIR or EINVAL; a symbolic link is followed.
int append_song_usage(const QString& path, const std::vector<WorkspaceEntry>& entries,
                      const QDateTime& when);

struct SongUsageLog {
    enum class Problem {
        None,
        Missing,    // no log yet: no song was logged
        NotAFile,   // a folder, a pipe, a device
        Unreadable, // systemError says why
        TooLarge,   // over kMaxSongUsageLogBytes
    };
    std::vector<SongUsage> uses; // the lines that could be read, in order
    Problem problem = Problem::None;
    int systemError = 0;
    int badLines = 0; // lines that are not log lines (not CSV, wrong fields, bad date, not UTF-8)
};

// Parses the bytes of a log: the header line (when first) is skipped; every
// other record of exactly six fields with a readable date_time is a use;
// anything else counts as a bad line and reading goes on after it. Never
// throws; quoted fields may span lines.
SongUsageLog parse_song_usage_log(const QByteArray& bytes);

// Reads the log at path (a regular file of at most kMaxSongUsageLogBytes).
SongUsageLog read_song_usage_log(const QString& path);

// One song of a report: a song is the same when its CCLI number is, or,
// without one, its title (case and white space as written) is.
struct SongUsageReportRow {
    QString title;
    QStringList authors;
    QString copyright;
    QString ccli;
    QString hymnNumber;
    int services = 0; // the days of from..to it was used on

    friend bool operator==(const SongUsageReportRow&, const SongUsageReportRow&) = default;
};

// The songs used from `from` to `to` (both days included, by the local
// date of their use), each once with the number of days (services) it was
// used on, most used first, then by title in code-point order. The credits
// shown are those of the song's latest use. A range whose `to` is before
// `from` gives nothing.
std::vector<SongUsageReportRow> song_usage_report(const std::vector<SongUsage>& uses, QDate from,
                                                  QDate to);

// The report as CSV: the header of columns (title, authors, copyright, CCLI
// song number, hymn number, times used) in the words given, then one line a
// row.
QByteArray song_usage_report_csv(const std::vector<SongUsageReportRow>& rows,
                                 const QStringList& columnNames);

// The log of paths: song_usage.csv in the folder of settings.json.
QString song_usage_log_path(const AppPaths& paths);
