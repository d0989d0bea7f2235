#pragma once

#include "app/lang_data.h"
#include "import/song_import.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// The `songs` command of the import program, whole: arguments, import,
// report and exit status, so that the program only hands it what follows
// the word "songs".
//
//   songs [--data FOLDER] [--dry-run] [--replace] FILE|FOLDER...
//
// --data (also --data=FOLDER) names the data folder, the songs going to its
// "ilahiler" folder; without it defaultDataFolder is used (the program
// passes the data folder beside itself, as Korivel finds it). "--" ends the
// options. --help (-h) writes the usage to out and gives 0.
//
// Writes one report block per file to out as soon as that file is done
// (song_file_report_lines()), then the summary line. Gives 0 when at least
// one song was written (or, with --dry-run, would be), 1 when none was, 2
// for wrong usage (an unknown option, --data without a folder, no input),
// with the reason and the usage on err. texts: one language of
// make_lang_data().
// The import and its report alone, for a program that has read the
// arguments itself: one report block per file as soon as it is done, then
// the summary; gives 0 or 1 as above.
int run_song_import(const QStringList& inputs, const SongImportOptions& options,
                    const TextMap& texts, QTextStream& out);

int run_song_import_command(const QStringList& arguments, const QString& defaultDataFolder,
                            const TextMap& texts, QTextStream& out, QTextStream& err);
