#pragma once

#include "app/lang_data.h"
#include "import/import_report.h"
#include "import/song/song_import.h"

#include <QString>
#include <QStringList>

// The report of a song import, in the words every importer reports in
// (import_report.h): one entry per file and a closing summary, text keys
// "sarki_aktar_..." of the text table (make_lang_data()) with their
// arguments, rendered by render_report(). texts: one language's TextMap,
// for the names of formats and encodings that stand inside a line.

// Why a failed or skipped file was not imported, as a problem of its
// source; the line of an XML fault stands in the text, not in the place.
ImportProblem song_file_problem(const SongFileResult& result);

// The entry of one file: its line says what became of it (format,
// encoding, title, sections in sung order and the file written; or why it
// was skipped or failed), its notes what was noticed on the way. dryRun
// words the line as what would be written.
ImportEntry song_file_entry(const SongFileResult& result, const TextMap& texts, bool dryRun);

// The same entry rendered, one string per line (render_entry()).
QStringList song_file_report_lines(const SongFileResult& result, const TextMap& texts, bool dryRun);

// The closing line: how many songs were imported, skipped as duplicates and
// failed.
ImportMessage song_import_summary(const SongImportSummary& summary, bool dryRun);
QString song_import_summary_line(const SongImportSummary& summary, const TextMap& texts,
                                 bool dryRun);
