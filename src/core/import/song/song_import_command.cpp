#include "import/song/song_import_command.h"

#include "import/song/song_import.h"
#include "import/song/song_import_report.h"

int run_song_import(const QStringList& inputs, const SongImportOptions& options,
                    const TextMap& texts, QTextStream& out)
{
    const SongImportSummary summary =
        import_songs(inputs, options, [&](const SongFileResult& result) {
            for (const QString& line : song_file_report_lines(result, texts, options.dryRun))
                out << line << '\n';
            out.flush();
        });
    out << song_import_summary_line(summary, texts, options.dryRun) << '\n';
    out.flush();
    return song_import_exit_status(summary);
}
