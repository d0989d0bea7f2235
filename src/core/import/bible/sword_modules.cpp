/*
 * Finds installed SWORD modules through their .conf descriptions and gets the text of one by
 * running another program. list_sword_modules() reads each description under a size bound and
 * hands the bytes to parse_sword_conf(); a file that gives no module becomes a problem entry and
 * the scan goes on. export_sword_module() needs just a module name: it polls the running program
 * under a time limit and an output bound, and returns either the text or an error key. The
 * functions keep no state between calls.
 */
#include "import/bible/sword_modules.h"

#include "common/regular_file.h"
#include "common/utf8.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

bool SwordModule::isBible() const
{
    // The whole driver name must match, in upper or lower case: "ztext" is a Bible, "RawCom" is
    // not, and neither is a module whose .conf gave no driver.
    return driver.compare(QLatin1String("zText"), Qt::CaseInsensitive) == 0 ||
           driver.compare(QLatin1String("zText4"), Qt::CaseInsensitive) == 0 ||
           driver.compare(QLatin1String("RawText"), Qt::CaseInsensitive) == 0 ||
           driver.compare(QLatin1String("RawText4"), Qt::CaseInsensitive) == 0;
}

QStringList sword_folders()
{
    QStringList candidates;
    // An unset variable splits into no parts, and "/a::/b" gives two folders, not three.
    for (const QString& path : qEnvironmentVariable("SWORD_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        candidates << path;
    candidates << QDir::homePath() + QStringLiteral("/.sword") << QStringLiteral("/usr/share/sword");
    QStringList folders;
    // Order is kept because list_sword_modules() lets the earlier folder win. Repeats are found by
    // spelling alone.
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isDir() && !folders.contains(candidate))
            folders << candidate;
    return folders;
}

std::optional<SwordModule> parse_sword_conf(const QByteArray& bytes)
{
    // Latin-1 gives a character for every byte, so the encoding alone cannot make the parse fail.
    QString text = decode_utf8(bytes).value_or(QString::fromLatin1(bytes));
    // Joined before the split into lines, for both kinds of line ending. Nothing is put in
    // between: a line "About=one\" followed by "two" reads as "About=onetwo".
    text.replace(QLatin1String("\\\r\n"), QString()).replace(QLatin1String("\\\n"), QString());
    SwordModule module;
    bool inFirst = false;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            if (inFirst)
                break; // the module's own section ends at the next one
            module.name = line.sliced(1, line.size() - 2).trimmed().toString();
            // A header with an empty name does not count, so the search goes on to the next one.
            inFirst = !module.name.isEmpty();
            continue;
        }
        if (!inFirst)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips a line without "=" and one with nothing before it.
        if (equals <= 0)
            continue;
        const QStringView key = line.left(equals).trimmed();
        // The first "=" divides key from value, so "Description=a=b" keeps "a=b". The cut at 1000
        // characters bounds what a caller has to show.
        const QString value = line.mid(equals + 1).trimmed().left(1000).toString();
        // Keys are case-sensitive. The first value that is not empty wins; an empty "Lang=" leaves
        // the field open for a later line.
        if (key == u"Lang" && module.language.isEmpty())
            module.language = value;
        else if (key == u"Description" && module.description.isEmpty())
            module.description = value;
        else if (key == u"ModDrv" && module.driver.isEmpty())
            module.driver = value;
    }
    if (module.name.isEmpty())
        return std::nullopt;
    return module;
}

SwordModuleList list_sword_modules(const QStringList& folders)
{
    SwordModuleList list;
    for (const QString& folder : folders) {
        const QDir modsD(folder + QStringLiteral("/mods.d"));
        // A folder without mods.d gives an empty list and adds nothing. Sorting by name makes the
        // winner among equal module names in one folder repeatable.
        const QStringList names =
            modsD.entryList({QStringLiteral("*.conf")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& name : names) {
            if (name == QLatin1String("globals.conf"))
                continue;
            const QString path = modsD.filePath(name);
            FileReadFailure failure;
            const auto bytes = read_regular_file(path, kMaxSwordConfBytes, failure);
            std::optional<SwordModule> module;
            if (bytes)
                module = parse_sword_conf(*bytes);
            // One key covers a failed read, a file over the size bound and a text without a named
            // section.
            if (!module) {
                list.problems.push_back(
                    {path, {}, {QStringLiteral("ice_aktar_sorun_conf"), {}}});
                continue;
            }
            // The first module of a name stays, so with the order of sword_folders() a copy in
            // ~/.sword hides the one in /usr/share/sword.
            const bool known = std::any_of(list.modules.begin(), list.modules.end(),
                                           [&](const SwordModule& m) { return m.name == module->name; });
            if (!known)
                list.modules.push_back(*module);
        }
    }
    // Sorted only after the scan, since the order of finding decides between duplicates. Names are
    // unique by now, so the result does not depend on how ties fall.
    std::sort(list.modules.begin(), list.modules.end(),
              [](const SwordModule& a, const SwordModule& b) { return a.name < b.name; });
    return list;
}

namespace {

// Searches backwards, passing over blank lines at the end; the result is empty if there is no
// other line.
QString last_line(const QByteArray& tail)
{
    const QStringList lines =
        QString::fromUtf8(tail).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (!it->trimmed().isEmpty())
            return it->trimmed();
    return {};
}

// Relies on the child having made itself a group leader, so that its pid is also the group's id; a
// negative pid signals the whole group. The check for a positive pid matters: processId() is 0
// when nothing runs, and kill(0) would hit our own group. The wait reaps the child, for at most 5
// seconds.
void kill_group(QProcess& process)
{
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
    process.waitForFinished(5000);
}

} // namespace

SwordExport export_sword_module(const QString& module, const SwordExportOptions& options)
{
    SwordExport result;
    const QString program = options.program.contains(QLatin1Char('/'))
                                ? options.program
                                : QStandardPaths::findExecutable(options.program);
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        result.error = {QStringLiteral("ice_aktar_sorun_sword_arac_yok"), {options.program}};
        return result;
    }
    QProcess process;
    process.setProgram(program);
    // The name goes as one argument without a shell, so spaces in it do not split it.
    process.setArguments({module});
    // A group of its own, so that a hanging program and anything it started
    // go together.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(10000)) {
        result.error = {QStringLiteral("ice_aktar_sorun_sword_baslamadi"),
                        {options.program, process.errorString()}};
        return result;
    }
    QByteArray errorTail;
    // Empties both channels. Only the end of standard error is kept for last_line(): past 8192
    // bytes it is cut to the last 4096, so it cannot grow with a talkative program.
    const auto drain = [&] {
        result.osis += process.readAllStandardOutput();
        errorTail += process.readAllStandardError();
        if (errorTail.size() > 8192)
            errorTail = errorTail.right(4096);
    };
    // Counts from here, so the wait for the start is not part of the time limit.
    const QDeadlineTimer deadline(options.timeout);
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            kill_group(process);
            result.osis.clear();
            // The limit is told in whole seconds: the default of 10 minutes gives "600".
            result.error = {QStringLiteral("ice_aktar_sorun_sword_zaman"),
                            {options.program,
                             QString::number(std::chrono::duration_cast<std::chrono::seconds>(
                                                 options.timeout)
                                                 .count())}};
            return result;
        }
        // Waits in slices of at most 200 ms, so the deadline and the process state are looked at
        // again even when no output comes.
        process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 200)));
        drain();
        // Checked after each drain, so the buffer can pass the bound by what one round brought
        // before the group is killed.
        if (result.osis.size() > options.maxOutputBytes) {
            kill_group(process);
            result.osis.clear();
            result.error = {QStringLiteral("ice_aktar_sorun_sword_cikti_buyuk"),
                            {options.program,
                             QString::number(options.maxOutputBytes / (1024 * 1024))}};
            return result;
        }
    }
    // Fetches what arrived between the last round and the exit.
    drain();
    // Partial output is cleared, so a result with an error never carries text.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        result.osis.clear();
        result.error = {QStringLiteral("ice_aktar_sorun_sword_hata"),
                        {options.program,
                         process.exitStatus() == QProcess::NormalExit
                             ? QString::number(process.exitCode())
                             : QStringLiteral("signal"),
                         last_line(errorTail)}};
    }
    return result;
}
