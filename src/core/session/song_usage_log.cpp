/*
 * Writes songs as CSV records, reads such records back and counts them per song. On the way out,
 * workspace entries become encoded lines, which are appended to a file. On the way in, bytes are
 * checked as UTF-8, cut into records by a small state machine and turned into uses, while a
 * refused record only raises a counter. The report then groups the uses by song and can be written
 * as CSV through the same field encoder. Writer and reader share the field count, date format,
 * author separator and field length limit, so a change to one of these affects both directions.
 */
#include "session/song_usage_log.h"

#include "common/file_descriptor.h"
#include "common/regular_file.h"
#include "common/utf8.h"
#include "common/write_all.h"
#include "library/song_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <exception>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Used twice by the reader: as the bound at which a record is given up early, and as the exact
// count a use must have. song_usage_lines must list the same number of fields.
constexpr int kFields = 6;
// Both writes and parses the time, so after a change here the lines already in a log would count
// as bad.
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString kAuthorSeparator = QStringLiteral("; ");

bool needs_quotes(const QString& text)
{
    // Must come first, since front() and back() need at least one character.
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == u',' || c == u'"' || c == u'\n' || c == u'\r'; });
}

// A field as long as the reader takes at most (a title or a list of
// authors may be longer), never cut inside a surrogate pair.
QString readable_field(const QString& text)
{
    if (text.size() <= kMaxSongUsageFieldCharacters)
        return text;
    // The limit counts UTF-16 units. If unit 16384 is the first half of a pair, its second half
    // lies past the cut, so 16383 units are kept.
    qsizetype size = kMaxSongUsageFieldCharacters;
    if (text.at(size - 1).isHighSurrogate())
        --size;
    return text.first(size);
}

QByteArray csv_line(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csv_field(fields[i]);
    }
    line += '\n';
    return line;
}

// The records of CSV text: each a list of fields; a record whose quotes do
// not close, or with text after a closing quote, is nothing.
struct Record {
    QStringList fields;
    bool ok = true;
};

class CsvReader {
public:
    explicit CsvReader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }

    // Consumes one record and its line end, and takes at least one character whenever atEnd() is
    // false, so a loop over atEnd() finishes. The line end is optional on the last record. A
    // faulty record comes back with ok false instead of stopping the reader.
    Record next()
    {
        Record record;
        QString field;
        bool quoted = false;
        bool afterQuote = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (quoted) {
                if (c == u'"') {
                    // Inside quotes a doubled quote stands for one, and a single one closes the
                    // field: "a""b" is read as a"b. Commas and line ends met before the closing
                    // quote are plain text.
                    if (m_at < m_text.size() && m_text[m_at] == u'"') {
                        field += u'"';
                        ++m_at;
                    } else {
                        quoted = false;
                        afterQuote = true;
                    }
                } else {
                    field += c;
                }
            } else if (c == u',') {
                record.fields << field;
                field.clear();
                afterQuote = false;
            } else if (c == u'\n' || c == u'\r') {
                // A carriage return and line feed together are one line end; taking only the first
                // would leave an empty record behind.
                if (c == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
                    ++m_at;
                record.fields << field;
                return record;
            } else if (c == u'"' && field.isEmpty() && !afterQuote) {
                quoted = true;
            } else if (afterQuote || c == u'"') {
                record.ok = false; // text after a closing quote, or a quote inside
                field += c;
            } else {
                field += c;
            }
            // Keeps memory bounded on a broken record. The seventh comma makes seven stored fields
            // and stops the record here. With only six commas, the seventh field is added at the
            // line end, and parse_text refuses the record by its count.
            if (field.size() > kMaxSongUsageFieldCharacters || record.fields.size() > kFields) {
                record.ok = false;
                skip_line(quoted);
                return record;
            }
        }
        // The input ended without a line end. What was collected is still the last field, but an
        // open quote spoils the record.
        if (quoted)
            record.ok = false;
        record.fields << field;
        return record;
    }

private:
    // After a refused record: on to the next line end outside quotes.
    void skip_line(bool quoted)
    {
        // A doubled quote flips the state twice and so leaves it unchanged. Stopping at the
        // carriage return of a pair is harmless: the line feed left over reads as a blank line,
        // which parse_text passes over.
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && (c == u'\n' || c == u'\r'))
                return;
        }
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

QStringList split_authors(const QString& field)
{
    QStringList authors;
    // An empty field splits into one empty part; dropping it gives an empty list instead of a
    // nameless author.
    for (const QString& author : field.split(kAuthorSeparator))
        if (!author.trimmed().isEmpty())
            authors << author.trimmed();
    return authors;
}

void parse_text(QStringView text, SongUsageLog& log, bool first)
{
    CsvReader reader(text);
    while (!reader.atEnd()) {
        const Record record = reader.next();
        if (record.fields.size() == 1 && record.fields[0].isEmpty() && record.ok)
            continue; // a blank line
        // Only the first record that is not blank may be the header. If it does not look like one,
        // it goes through the normal checks, so a log without a header loses no use.
        if (first) {
            first = false;
            if (record.ok && record.fields.size() == kFields &&
                record.fields[0] == QLatin1String("date_time"))
                continue;
        }
        if (!record.ok || record.fields.size() != kFields) {
            ++log.badLines;
            continue;
        }
        const QDateTime when = QDateTime::fromString(record.fields[0], kDateFormat);
        if (!when.isValid()) {
            ++log.badLines;
            continue;
        }
        log.uses.push_back({when, record.fields[1], split_authors(record.fields[2]),
                            record.fields[3], record.fields[4], record.fields[5]});
    }
}

} // namespace

// Quotes inside are doubled before the outer pair is added, so Say "Yes" becomes "Say ""Yes""".
QByteArray csv_field(const QString& text)
{
    if (!needs_quotes(text))
        return text.toUtf8();
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

// parse_text knows the header by its first name and its field count, so both must stay in step
// with this line.
QByteArray song_usage_header()
{
    return "date_time,title,authors,copyright,ccli,hymn_number\n";
}

// All lines of one call carry the same time. The field order here is the order in which parse_text
// fills a SongUsage.
QByteArray song_usage_lines(const std::vector<WorkspaceEntry>& entries, const QDateTime& when)
{
    QByteArray lines;
    const QString time = when.toString(kDateFormat);
    for (const WorkspaceEntry& entry : entries) {
        if (entry.kind != EntryKind::Song)
            continue;
        lines +=
            csv_line({time, readable_field(entry.title),
                      readable_field(entry.credits.authors.join(kAuthorSeparator)),
                      readable_field(entry.credits.copyright), readable_field(entry.credits.ccli),
                      readable_field(entry.credits.hymnNumber)});
    }
    return lines;
}

int append_song_usage(const QString& path, const std::vector<WorkspaceEntry>& entries,
                      const QDateTime& when)
{
    // The lines are made before the file is opened, so entries without songs do not even create an
    // empty log.
    QByteArray lines = song_usage_lines(entries, when);
    if (lines.isEmpty())
        return 0;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: a named pipe put there is never waited on.
    const FileDescriptor fd(
        ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644));
    if (fd.get() < 0)
        return errno;
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return errno;
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (!S_ISREG(status.st_mode))
        return EINVAL;
    // A new or emptied file gets the header in the same buffer as the lines, so both go out in one
    // write_all call.
    if (status.st_size == 0) {
        lines.prepend(song_usage_header());
    } else {
        // A log cut short by a full disk, or saved by an editor without a
        // last line end: the new lines start on a line of their own.
        char last = '\n';
        if (::pread(fd.get(), &last, 1, status.st_size - 1) == 1 && last != '\n')
            lines.prepend('\n');
    }
    return write_all(fd.get(), lines);
}

SongUsageLog parse_song_usage_log(const QByteArray& input)
{
    SongUsageLog log;
    try {
        QByteArrayView bytes(input);
        // The mark has to go before parsing, or the first field would not equal date_time and the
        // header would count as a bad line.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        if (bytes.size() > kMaxSongUsageLogBytes) {
            log.problem = SongUsageLog::Problem::TooLarge;
            return log;
        }
        // With the whole text valid, it is parsed in one piece, which lets quoted fields span
        // lines.
        if (first_invalid_utf8(bytes) < 0 && !bytes.contains('\0')) {
            parse_text(QString::fromUtf8(bytes), log, true);
            return log;
        }
        // Not all UTF-8: each line on its own, the bad ones refused. A
        // quoted field then cannot span lines, which no bad line needs.
        bool first = true;
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            const QByteArrayView line = bytes.sliced(start, end - start);
            if (first_invalid_utf8(line) >= 0 || line.contains('\0'))
                ++log.badLines;
            else
                parse_text(QString::fromUtf8(line), log, first);
            // Cleared even when the first line was refused, so a later line is not taken for the
            // header.
            first = false;
            start = end + 1;
        }
    } catch (const std::exception&) {
        // Out of memory on a hostile log: what was read stands.
        log.problem = SongUsageLog::Problem::TooLarge;
    }
    return log;
}

SongUsageLog read_song_usage_log(const QString& path)
{
    FileReadFailure failure;
    const std::optional<QByteArray> bytes = read_regular_file(path, kMaxSongUsageLogBytes, failure);
    if (bytes)
        return parse_song_usage_log(*bytes);
    SongUsageLog log;
    switch (failure.kind) {
    case FileReadFailure::Kind::NotRegular:
        log.problem = SongUsageLog::Problem::NotAFile;
        break;
    case FileReadFailure::Kind::TooLarge:
        log.problem = SongUsageLog::Problem::TooLarge;
        break;
    case FileReadFailure::Kind::System:
    case FileReadFailure::Kind::None:
        log.systemError = failure.systemError;
        // No file at the path is told apart from a file that cannot be read, so a caller can treat
        // a log not yet begun as its own case.
        log.problem = failure.systemError == ENOENT   ? SongUsageLog::Problem::Missing
                      : failure.systemError == EISDIR ? SongUsageLog::Problem::NotAFile
                                                      : SongUsageLog::Problem::Unreadable;
        break;
    }
    return log;
}

std::vector<SongUsageReportRow> song_usage_report(const std::vector<SongUsage>& uses, QDate from,
                                                  QDate to)
{
    std::vector<SongUsageReportRow> rows;
    if (!from.isValid() || !to.isValid() || to < from)
        return rows;
    // Holds an index instead of a pointer because rows grows while uses are still being added,
    // which can move its elements.
    struct Tally {
        std::size_t row = 0;
        QDateTime latest;
        QSet<QDate> days;
    };
    QHash<QString, Tally> tallies;
    for (const SongUsage& use : uses) {
        const QDate day = use.when.date();
        if (day < from || day > to)
            continue;
        // The prefixes keep a title made of digits from meeting an equal CCLI number. A use with a
        // number and one without it stay two rows, even under the same title.
        const QString key =
            use.ccli.isEmpty() ? QStringLiteral("t:") + use.title : QStringLiteral("c:") + use.ccli;
        auto it = tallies.find(key);
        if (it == tallies.end()) {
            it = tallies.insert(key, {rows.size(), use.when, {}});
            rows.push_back({use.title, use.authors, use.copyright, use.ccli, use.hymnNumber, 0});
        }
        // A set of days, so a song used at 10:00 and 18:00 on one Sunday and once on the next
        // counts 2 services, not 3.
        it->days.insert(day);
        // Uses need not be in time order. At equal times the one later in the list wins.
        if (use.when >= it->latest) {
            it->latest = use.when;
            rows[it->row] = {use.title, use.authors, use.copyright, use.ccli, use.hymnNumber, 0};
        }
    }
    // Counts are filled in last because each newer use above replaces its row and resets the
    // number to 0. The hash order does not matter, as each tally writes only to its own row.
    for (const Tally& tally : std::as_const(tallies))
        rows[tally.row].services = int(tally.days.size());
    // Rows equal in both count and title keep the order in which their songs first appeared in the
    // uses.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SongUsageReportRow& a, const SongUsageReportRow& b) {
                         if (a.services != b.services)
                             return a.services > b.services;
                         return code_point_less(a.title, b.title);
                     });
    return rows;
}

// The column names are written as given, without a check of their number; the caller passes them
// in the order of the row fields below. Fields are not shortened here as they are for the log.
QByteArray song_usage_report_csv(const std::vector<SongUsageReportRow>& rows,
                                 const QStringList& columnNames)
{
    QByteArray out = csv_line(columnNames);
    for (const SongUsageReportRow& row : rows)
        out += csv_line({row.title, row.authors.join(kAuthorSeparator), row.copyright, row.ccli,
                         row.hymnNumber, QString::number(row.services)});
    return out;
}

QString song_usage_log_path(const AppPaths& paths)
{
    return QFileInfo(paths.settingsFile).dir().filePath(QString::fromLatin1(kSongUsageFileName));
}
