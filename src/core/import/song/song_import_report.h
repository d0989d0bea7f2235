#pragma once

#include "app/lang_data.h"
#include "import/song/song_import.h"

#include <QString>
#include <QStringList>

// The report of a song import in the operator's language, from the texts of
// the text table (make_lang_data(), keys "sarki_aktar_..."), one
// language's TextMap.

// The lines of one file: the first says what became of it (format,
// encoding, title, sections in sung order and the file written; or why it
// was skipped or failed), the others, indented, what was noticed on the
// way. dryRun words the first line as what would be written.
QStringList song_file_report_lines(const SongFileResult& result, const TextMap& texts, bool dryRun);

// The closing line: how many songs were imported, skipped as duplicates and
// failed.
QString song_import_summary_line(const SongImportSummary& summary, const TextMap& texts,
                                 bool dryRun);
