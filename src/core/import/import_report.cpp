/*
 * Turns an import report into plain text in the user's language. Messages carry a key and
 * arguments; render_message() looks the key up in the text table and fills the pattern in, and the
 * place, entry and report renderers build on it. Control characters are escaped in render_entry()
 * and render_report(), after the filling in, so text taken straight from render_message() or
 * render_place() is still raw. finish_import() writes the result and passes on the exit value.
 */
#include "import/import_report.h"

#include "app/file_error_text.h"
#include "common/shown_name.h"

#include <QHash>
#include <QLocale>

QString import_language_for_locale_name(const QString& localeName)
{
    // Only the beginning counts, so "tr_TR" gives "tr"; "de_DE", "C" and an empty name give "en".
    return localeName.startsWith(QLatin1String("tr"), Qt::CaseInsensitive) ? QStringLiteral("tr")
                                                                           : QStringLiteral("en");
}

QString import_language()
{
    // Messages follow LC_MESSAGES as command-line programs do; QLocale's
    // system locale takes LC_ALL, then LC_MESSAGES, then LANG.
    return import_language_for_locale_name(QLocale::system().name());
}

TextMap import_texts(const QString& language)
{
    return make_lang_data().value(language);
}

QString render_message(const ImportMessage& message, const TextMap& texts)
{
    // The words for a system error become one more argument at the end: after one argument of its
    // own, the pattern finds them as %2. The copy leaves systemError out, which ends the recursion
    // after one step.
    if (message.systemError != 0) {
        ImportMessage told{message.key, message.args};
        told.args << file_error_words(message.systemError, texts);
        return render_message(told, texts);
    }
    // A key without a text is shown as it stands, so the message is not lost.
    const QString pattern = texts.value(message.key, message.key);
    QString out;
    out.reserve(pattern.size());
    // One pass over the pattern: inserted arguments are not scanned again, so a "%1" inside a file
    // name stays as it is. A placeholder has one digit, so "%10" is argument 1 followed by "0";
    // "%0" and numbers without an argument are copied unchanged.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            const int index = pattern.at(i + 1).digitValue() - 1;
            if (index >= 0 && index < message.args.size()) {
                const QString& arg = message.args.at(index);
                out += arg;
                ++i;
                // "%1{ verse| verses}": the word after a count, for one or
                // for any other number.
                const qsizetype bar = pattern.indexOf(QLatin1Char('|'), i + 1);
                // bar and close may belong to a later group; they count only if "{" follows the
                // digit directly. For "%1{ verse| verses}", i is 1, bar 9 and close 17: "1" takes
                // the 6 characters from 3, anything else, "0" too, the 7 from 10.
                const qsizetype close = bar < 0 ? -1 : pattern.indexOf(QLatin1Char('}'), bar);
                if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('{') && close > 0) {
                    out += arg == QLatin1String("1") ? pattern.mid(i + 2, bar - i - 2)
                                                     : pattern.mid(bar + 1, close - bar - 1);
                    i = close;
                }
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString render_place(const ImportPlace& place, const TextMap& texts)
{
    // Book "Joel", chapter "2" and verse "28" give "Joel 2:28", and a line number follows after a
    // comma. A verse without a chapter is left out, and an empty place gives an empty string,
    // which render_report() tests for.
    QString where = place.book;
    if (!place.chapter.isEmpty()) {
        where += (where.isEmpty() ? QString() : QStringLiteral(" ")) + place.chapter;
        if (!place.verse.isEmpty())
            where += QLatin1Char(':') + place.verse;
    }
    if (place.line > 0) {
        const QString line = render_message(
            {QStringLiteral("ice_aktar_yer_satir"), {QString::number(place.line)}}, texts);
        where += (where.isEmpty() ? QString() : QStringLiteral(", ")) + line;
    }
    return where;
}

QStringList render_entry(const ImportEntry& entry, const TextMap& texts)
{
    // Line ends are added by the caller after the escaping, so they remain real ones.
    QStringList lines{escape_control_characters(render_message(entry.line, texts))};
    for (const ImportMessage& note : entry.notes)
        lines << QStringLiteral("  ") + escape_control_characters(render_message(note, texts));
    return lines;
}

QString render_report(const ImportReport& report, const TextMap& texts)
{
    // Names from outside (files, zip members, books) stand in arguments and
    // places too: none may make a line of its own.
    const auto rendered = [&texts](const ImportMessage& message) {
        return escape_control_characters(render_message(message, texts));
    };
    QString out;
    for (const ImportSourceLine& line : report.sources) {
        out += escape_control_characters(line.source) + QStringLiteral(": ");
        if (!line.format.isEmpty())
            out += line.format + QStringLiteral(", ");
        out += rendered(line.counts) + QLatin1Char('\n');
        if (!line.note.key.isEmpty())
            out += QStringLiteral("  ") + rendered(line.note) + QLatin1Char('\n');
    }
    for (const ImportEntry& entry : report.entries)
        for (const QString& line : render_entry(entry, texts))
            out += line + QLatin1Char('\n');
    QHash<QString, int> shown;
    QHash<QString, qint64> hidden;
    // QHash keeps no order; this list holds the sources in the order in which their first problem
    // was hidden.
    QStringList hiddenOrder;
    const QString more = QStringLiteral("ice_aktar_daha_fazla_sorun");
    for (const ImportProblem& problem : report.problems) {
        int& count = shown[problem.source];
        // A reader's own "and N more" joins the count of those not shown.
        const bool counted = problem.message.key == more;
        // Were the limit 20, a source with 25 problems and a reader's own "and 7 more" would show
        // 20 and report 5 + 7 = 12 hidden. The reader's line is never printed itself and takes no
        // place among those shown.
        if (counted || count >= kMaxShownProblemsPerSource) {
            qint64& number = hidden[problem.source];
            if (number == 0)
                hiddenOrder << problem.source;
            number += counted ? problem.message.args.value(0).toLongLong() : 1;
            continue;
        }
        ++count;
        out += QStringLiteral("  ") + escape_control_characters(problem.source);
        const QString place = escape_control_characters(render_place(problem.place, texts));
        if (!place.isEmpty())
            out += QStringLiteral(", ") + place;
        out += QStringLiteral(": ") + rendered(problem.message) + QLatin1Char('\n');
    }
    for (const QString& source : hiddenOrder)
        out += QStringLiteral("  ") + escape_control_characters(source) + QStringLiteral(": ") +
               rendered({more, {QString::number(hidden.value(source))}}) + QLatin1Char('\n');
    for (const ImportMessage& message : report.summary)
        out += rendered(message) + QLatin1Char('\n');
    return out;
}

int finish_import(const ImportReport& report, const TextMap& texts, QTextStream& out)
{
    out << render_report(report, texts);
    // Flushed before returning, so that the text is out before the caller acts on the exit value.
    out.flush();
    return int(report.exit);
}
