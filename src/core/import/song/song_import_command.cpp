/*
 * Runs a song import so that each file's lines reach out while the import is still going on, from
 * the callback handed to import_songs(). Only the closing part travels back as an ImportReport,
 * which finish_import() then writes.
 */
#include "import/song/song_import_command.h"

#include "import/song/song_import.h"
#include "import/song/song_import_report.h"

ImportReport import_songs_reporting(const QStringList& inputs, const SongImportOptions& options,
                                    const TextMap& texts, QTextStream& out)
{
    const SongImportSummary summary =
        import_songs(inputs, options, [&](const SongFileResult& result) {
            for (const QString& line : song_file_report_lines(result, texts, options.dryRun))
                out << line << '\n';
            out.flush();
        });
    // The entries are already in out, so the report carries the summary and exit alone.
    ImportReport report;
    report.summary << song_import_summary(summary, options.dryRun);
    report.exit = ImportExit(song_import_exit_status(summary));
    return report;
}

int run_song_import(const QStringList& inputs, const SongImportOptions& options,
                    const TextMap& texts, QTextStream& out)
{
    return finish_import(import_songs_reporting(inputs, options, texts, out), texts, out);
}
