/*
 * Runs the song import from command-line arguments. run_song_import_command() turns the arguments
 * into options and inputs, and run_song_import() then imports them, printing report lines as each
 * result arrives and a summary at the end. Wrong usage stops before any import, with the reason
 * and the usage text on err and exit status 2.
 */
#include "import/song_import_command.h"

#include "import/song_import.h"
#include "import/song_import_report.h"

namespace {

int usage_error(const QString& reason, const TextMap& texts, QTextStream& err)
{
    err << reason << '\n' << texts.value(QStringLiteral("sarki_aktar_kullanim")) << '\n';
    err.flush();
    return 2;
}

} // namespace

int run_song_import(const QStringList& inputs, const SongImportOptions& options,
                    const TextMap& texts, QTextStream& out)
{
    const SongImportSummary summary =
        import_songs(inputs, options, [&](const SongFileResult& result) {
            for (const QString& line : song_file_report_lines(result, texts, options.dryRun))
                out << line << '\n';
            // Flushed after each file, so that progress shows during a long import.
            out.flush();
        });
    out << song_import_summary_line(summary, texts, options.dryRun) << '\n';
    out.flush();
    return song_import_exit_status(summary);
}

int run_song_import_command(const QStringList& arguments, const QString& defaultDataFolder,
                            const TextMap& texts, QTextStream& out, QTextStream& err)
{
    SongImportOptions options;
    options.dataFolder = defaultDataFolder;
    QStringList inputs;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is an input, and after "--" so is every argument, which allows file names
        // that begin with a hyphen.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            inputs << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Requested help goes to out with status 0, and the arguments after it are not looked
            // at.
            out << texts.value(QStringLiteral("sarki_aktar_kullanim")) << '\n';
            out.flush();
            return 0;
        } else if (argument == QLatin1String("--dry-run")) {
            options.dryRun = true;
        } else if (argument == QLatin1String("--replace")) {
            options.replace = true;
        } else if (argument == QLatin1String("--data")) {
            // The value is the next argument, even if it begins with a hyphen; ++i below keeps it
            // from being read again as an option or input. If the folder is given more than once,
            // the last one counts.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return usage_error(
                    texts.value(QStringLiteral("sarki_aktar_hata_deger")).arg(argument), texts,
                    err);
            options.dataFolder = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--data="))) {
            // "--data=" has 7 characters, so "--data=songs" gives "songs".
            options.dataFolder = argument.mid(7);
            if (options.dataFolder.isEmpty())
                return usage_error(texts.value(QStringLiteral("sarki_aktar_hata_deger"))
                                       .arg(QStringLiteral("--data")),
                                   texts, err);
        } else {
            return usage_error(
                texts.value(QStringLiteral("sarki_aktar_hata_secenek")).arg(argument), texts, err);
        }
    }
    // Can only be decided after the loop, since inputs and options may come in any order.
    if (inputs.isEmpty())
        return usage_error(texts.value(QStringLiteral("sarki_aktar_hata_girdi_yok")), texts, err);

    return run_song_import(inputs, options, texts, out);
}
