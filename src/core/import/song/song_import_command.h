#pragma once

#include "app/lang_data.h"
#include "import/song/song_import.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// The `songs` command of korivel-import once its arguments are read
// (--data, --dry-run and --replace give options; the files and folders are
// inputs): imports them, writes one report block per file to out as soon as
// that file is done (song_file_report_lines()), then the summary line, and
// gives the exit status: 0 when at least one song was written (or, dry
// run, would be), 1 when none was. texts: one language of make_lang_data().
int run_song_import(const QStringList& inputs, const SongImportOptions& options,
                    const TextMap& texts, QTextStream& out);
