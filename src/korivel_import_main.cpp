// korivel-import: brings outside files into the data folder. Each command
// is one row of the table below: its command line, and a function of the
// core that does the work and returns a report, which main() shows and
// whose exit status it gives (finish_import()).
#include "app/app_folders.h"
#include "app/paths.h"
#include "import/bible/bible_import.h"
#include "import/bible/sword_modules.h"
#include "import/import_command_line.h"
#include "import/import_report.h"
#include "import/song/song_import_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <vector>

namespace {

// What a command gets besides its command line. The two references point at locals of main(), so a
// Context must not be kept beyond the run.
struct Context {
    const TextMap& texts;
    QTextStream& out;
    QString defaultDataFolder;
};

using CommandRun = ImportReport (*)(const ImportCommandLine&, Context&);

// The parser works from syntax; main() calls run once the parsed command name equals syntax.name.
struct Command {
    ImportCommandSyntax syntax;
    CommandRun run;
};

// Turns the parsed options into BibleImportOptions. Without --names no branch matches, and
// options.names keeps the default it was built with.
ImportReport run_bible(const ImportCommandLine& line, Context& context)
{
    BibleImportOptions options;
    const QString names = line.values.value(QStringLiteral("--names"));
    if (names == QLatin1String("tr"))
        options.names = BookNames::Turkish;
    else if (names == QLatin1String("en"))
        options.names = BookNames::English;
    else if (names == QLatin1String("source"))
        options.names = BookNames::Source;
    options.dataFolder = line.values.value(QStringLiteral("--data"), context.defaultDataFolder);
    options.dryRun = line.flags.contains(QStringLiteral("--dry-run"));
    // Flushed after each message so that progress shows at once even when the output is buffered.
    // The lambda holds context by reference, which lasts because the import runs inside this call.
    options.progress = [&context](const ImportMessage& message) {
        context.out << render_message(message, context.texts) << '\n';
        context.out.flush();
    };
    // Both at once are refused before a command runs (main()).
    const bool keepDigits = line.flags.contains(QStringLiteral("--keep-verse-digits"));
    const bool dropDigits = line.flags.contains(QStringLiteral("--drop-verse-digits"));
    // Three outcomes from two flags: --keep-verse-digits gives Keep, --drop-verse-digits gives
    // MendAlways, and neither gives Mend.
    options.verseDigits = keepDigits   ? VerseDigits::Keep
                          : dropDigits ? VerseDigits::MendAlways
                                       : VerseDigits::Mend;
    options.second = line.flags.contains(QStringLiteral("--second"));
    return import_bibles(line.operands, options);
}

// Takes nothing from the command line. Modules that are not Bibles are left out, and problems met
// while listing travel in the report beside the modules found.
ImportReport run_sword_modules(const ImportCommandLine&, Context& context)
{
    const QStringList folders = sword_folders();
    const SwordModuleList list = list_sword_modules(folders);
    ImportReport report;
    report.problems = QList<ImportProblem>(list.problems.begin(), list.problems.end());
    QString lines;
    // The three texts go into one arg() call, which fills all places in a single pass; chained
    // calls would also replace a "%2" that happened to stand in a module's name.
    for (const SwordModule& module : list.modules)
        if (module.isBible())
            lines += QStringLiteral("  %1\t%2\t%3\n")
                         .arg(module.name, module.language, module.description);
    // Tests the lines, not list.modules, so folders holding only other kinds of module also count
    // as having no Bible. The message then names the folders searched.
    if (lines.isEmpty()) {
        report.summary << ImportMessage{QStringLiteral("ice_aktar_sword_yok"),
                                        {folders.join(QStringLiteral(", "))}};
    } else {
        context.out << render_message({QStringLiteral("ice_aktar_sword_baslik"), {}}, context.texts)
                    << '\n'
                    << lines;
    }
    // Set in both cases: finding no Bible is an answer, not a failure.
    report.exit = ImportExit::Written;
    return report;
}

ImportReport run_songs(const ImportCommandLine& line, Context& context)
{
    SongImportOptions options;
    options.dataFolder = line.values.value(QStringLiteral("--data"), context.defaultDataFolder);
    options.dryRun = line.flags.contains(QStringLiteral("--dry-run"));
    options.replace = line.flags.contains(QStringLiteral("--replace"));
    // The flag is negative and the option positive: the chorus is repeated unless
    // --no-chorus-repeat is given.
    options.repeatChorus = !line.flags.contains(QStringLiteral("--no-chorus-repeat"));
    // Follows the language of the import's messages; no option of this command changes it.
    options.titleLanguages = title_languages_for(import_language());
    return import_songs_reporting(line.operands, options, context.texts, context.out);
}

// Both the parser's syntaxes and the dispatch in main() come from this table, so a new command
// needs only its function and a row here. Option names are repeated as literals in the run
// functions; change both together, or the lookup there finds nothing and quietly uses the default.
const std::array<Command, 3>& commands()
{
    static const std::array<Command, 3> table{{
        {{QStringLiteral("bible"),
          {{QStringLiteral("--names"),
            true,
            {QStringLiteral("tr"), QStringLiteral("en"), QStringLiteral("source")}},
           {QStringLiteral("--data"), true, {}},
           {QStringLiteral("--dry-run"), false, {}},
           {QStringLiteral("--drop-verse-digits"), false, {}},
           {QStringLiteral("--keep-verse-digits"), false, {}},
           {QStringLiteral("--second"), false, {}}},
          1,
          -1},
         &run_bible},
        {{QStringLiteral("sword-modules"), {}, 0, 0}, &run_sword_modules},
        {{QStringLiteral("songs"),
          {{QStringLiteral("--data"), true, {}},
           {QStringLiteral("--dry-run"), false, {}},
           {QStringLiteral("--replace"), false, {}},
           {QStringLiteral("--no-chorus-repeat"), false, {}}},
          1,
          -1},
         &run_songs},
    }};
    return table;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come first: applicationFilePath() and arguments() below need the application object.
    QCoreApplication app(argc, argv);
    const TextMap texts = import_texts(import_language());
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QTextStream out(stdout);
    QTextStream err(stderr);

    std::vector<ImportCommandSyntax> syntaxes;
    for (const Command& command : commands())
        syntaxes.push_back(command.syntax);
    // mid(1) drops the program's own name, so the parser sees only what the user typed.
    const ImportCommandLineResult parsed =
        parse_import_command_line(QCoreApplication::arguments().mid(1), syntaxes);
    // Every later step dereferences parsed.line, so a failed parse has to end here.
    if (!parsed.line) {
        err << render_message(parsed.error, texts) << '\n'
            << render_message({QStringLiteral("ice_aktar_ipucu"), {program}}, texts) << '\n';
        return int(ImportExit::WrongUsage);
    }
    // Answered before any folder is chosen or prepared, so asking for help creates nothing on
    // disk.
    if (parsed.line->help) {
        out << render_message({QStringLiteral("ice_aktar_yardim"), {program}}, texts) << '\n'
            << render_message({QStringLiteral("ice_aktar_yardim_ikinci"), {}}, texts) << '\n'
            << render_message({QStringLiteral("sarki_aktar_yardim_diller"), {}}, texts) << '\n';
        return 0;
    }
    if (parsed.line->flags.contains(QStringLiteral("--keep-verse-digits")) &&
        parsed.line->flags.contains(QStringLiteral("--drop-verse-digits"))) {
        err << render_message({QStringLiteral("ice_aktar_rakam_secenekleri"), {}}, texts) << '\n'
            << render_message({QStringLiteral("ice_aktar_ipucu"), {program}}, texts) << '\n';
        return int(ImportExit::WrongUsage);
    }
    // Without --data, the folder the program reads: beside it, or the user's
    // own data folder of an installed Korivel, made (with the sample data,
    // as the program's first start makes it) when it is not there yet. The
    // installed sample data itself is never the target.
    AppFolders folders = choose_app_folders(get_base_path(), FolderEnvironment::fromProcess());
    const QString dataFolder = folders.paths.dataDir;
    if (!parsed.line->values.contains(QStringLiteral("--data")))
        prepare_app_folders(folders);
    Context context{texts, out, dataFolder};
    // Names are unique in the table, so at most one command runs, and its report decides the exit
    // status.
    for (const Command& command : commands())
        if (command.syntax.name == parsed.line->command)
            return finish_import(command.run(*parsed.line, context), texts, out);
    // Reached only when no row bears the parsed name, which would mean that the parser and the
    // table disagree.
    return int(ImportExit::WrongUsage);
}
