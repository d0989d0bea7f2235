#pragma once

#include "app/lang_data.h"
#include "import/import_report.h"
#include "import/song/song_import.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// The `songs` command of korivel-import once its arguments are read
// (--data, --dry-run and --replace give options; the files and folders are
// inputs). texts: one language of make_lang_data().

// Imports the inputs, writing each file's entry (song_file_entry()) to out
// as soon as that file is done, and gives the rest of the report: the
// summary line, and the exit Written when at least one song was written
// (or, dry run, would be), NothingImported when none was.
ImportReport import_songs_reporting(const QStringList& inputs, const SongImportOptions& options,
                                    const TextMap& texts, QTextStream& out);

// The whole command: the same, with the rest of the report written to out
// (finish_import()); gives the exit status.
int run_song_import(const QStringList& inputs, const SongImportOptions& options,
                    const TextMap& texts, QTextStream& out);
