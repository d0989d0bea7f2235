#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "app/lang_data.h"

// What an import tells the person running it, kept as text keys and
// arguments until it is shown, so that one report renders in either
// language of the text table. Every command of korivel-import gives its
// outcome as an ImportReport and shows it with render_report(): the Bible
// import as sources and problems, the song import as one entry per file
// (song_import_report.h), each as soon as that file is done.

// A text of the table (make_lang_data()) with the values of its %1, %2 …;
// a failure of the file system adds its errno, whose words
// (file_error_words(), app/file_error_text.h) in the language rendered are
// the argument after args.
struct ImportMessage {
    QString key;
    QStringList args;
    int systemError = 0;
};

// Where in a source a problem sits: a book, chapter and verse as the file
// names them, or a line number (1 for the first line); either may be empty.
struct ImportPlace {
    QString book;
    QString chapter;
    QString verse;
    qint64 line = 0;
};

// A problem met in a source, whichever importer met it.
struct ImportProblem {
    QString source; // the file, folder or module as given
    ImportPlace place;
    ImportMessage message;
};

// One line of a report that says all of itself in one text, with the
// lines indented under it (what was noticed on the way).
struct ImportEntry {
    ImportMessage line;
    QList<ImportMessage> notes;
};

// One source read: what it was and what came of it (a text of its own
// counts, e.g. books, chapters and verses).
struct ImportSourceLine {
    QString source;
    QString format; // "Zefania", "OSIS", "USFM", … or empty when not known
    ImportMessage counts;
    ImportMessage note; // a line of its own under it (the book names chosen), or no key
};

// The program's exit status.
enum class ImportExit {
    Written = 0,         // a file was written, or would be with --dry-run
    NothingImported = 1, // nothing could be imported, or the write failed
    WrongUsage = 2,      // the command line was wrong
};

struct ImportReport {
    QList<ImportSourceLine> sources;
    QList<ImportEntry> entries;
    QList<ImportProblem> problems;
    QList<ImportMessage> summary; // lines after the problems
    ImportExit exit = ImportExit::NothingImported;
};

// Problems shown per source at most; the rest are counted in one line.
inline constexpr int kMaxShownProblemsPerSource = 100;

// "tr" when the locale's language is Turkish, otherwise "en".
QString import_language_for_locale_name(const QString& localeName);
// The same for the system locale (LC_ALL, LC_MESSAGES, LANG).
QString import_language();

// The texts of one language from the text table.
TextMap import_texts(const QString& language);

// The text of message with %1 … %n replaced by its arguments in one pass
// (an argument holding "%2" stays as it is). A placeholder followed by
// "{one|other}" is followed by "one" when its argument is "1", by "other"
// otherwise ("%1{ verse| verses}"), so that a count reads right in English;
// Turkish needs none. An unknown key gives the key. The words of
// message.systemError, when it is not 0, are the last argument.
QString render_message(const ImportMessage& message, const TextMap& texts);

// "John 3:16", "John 3", "line 12" in the texts' language; empty for none.
QString render_place(const ImportPlace& place, const TextMap& texts);

// The lines of one entry: its line, then each note indented by two
// spaces, control characters escaped as render_report() escapes them.
QStringList render_entry(const ImportEntry& entry, const TextMap& texts);

// The whole report, one line each: the sources (each with its note, if
// any, on an indented line below it), then the entries (render_entry()),
// then each problem as
// "source, place: text" (at most kMaxShownProblemsPerSource per source,
// then how many more, counting a problem "ice_aktar_daha_fazla_sorun" as
// the number it holds), then the summary. Ends with a line feed. Every
// name, place and argument is shown with its control characters escaped
// (escape_control_characters()), so no name can forge a line.
QString render_report(const ImportReport& report, const TextMap& texts);

// Writes the report to out and gives the program's exit status for it:
// the one way every command of korivel-import ends.
int finish_import(const ImportReport& report, const TextMap& texts, QTextStream& out);
