/*
 * Parses the arguments against a table of commands handed in by the caller, in one pass from left
 * to right. The first fault ends the pass, so the result holds either a filled line or an error,
 * not both. The number of operands is checked after the pass, since options may stand between
 * them.
 */
#include "import/import_command_line.h"

#include <algorithm>

namespace {

ImportCommandLineResult usage_error(const QString& key, const QStringList& args = {})
{
    return {std::nullopt, ImportMessage{key, args}};
}

// The pointer leads into command.options and lives as long as that list; null means an unknown
// option.
const ImportOptionSyntax* find_option(const ImportCommandSyntax& command, const QString& name)
{
    for (const ImportOptionSyntax& option : command.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

} // namespace

ImportCommandLineResult parse_import_command_line(const QStringList& arguments,
                                                  std::span<const ImportCommandSyntax> commands)
{
    ImportCommandLine line;
    if (arguments.isEmpty())
        return usage_error(QStringLiteral("ice_aktar_komut_eksik"));
    const QString& first = arguments.first();
    // Taken before the command is looked up, so help works without one; what follows it is not
    // examined.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        line.help = true;
        return {line, {}};
    }
    const ImportCommandSyntax* command = nullptr;
    for (const ImportCommandSyntax& candidate : commands)
        if (candidate.name == first)
            command = &candidate;
    if (!command)
        return usage_error(QStringLiteral("ice_aktar_bilinmeyen_komut"), {first});
    line.command = first;

    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone "-" is an operand, and after "--" so is anything else, even "--names".
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            line.operands << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Parsing goes on, so an unknown option after --help is still an error.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
            continue;
        }
        // "--names=tr" and "--names tr" alike.
        QString name = argument;
        std::optional<QString> value;
        // Only the first "=" divides: "--names=a=b" gives the name "--names" and the value "a=b".
        if (const qsizetype equals = argument.indexOf(QLatin1Char('=')); equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        const ImportOptionSyntax* option = find_option(*command, name);
        if (!option)
            return usage_error(QStringLiteral("ice_aktar_bilinmeyen_secenek"), {argument});
        // Compared by name alone, so "--names=tr --names en" counts as given twice.
        if (line.values.contains(name) || line.flags.contains(name))
            return usage_error(QStringLiteral("ice_aktar_secenek_iki_kez"), {name});
        if (!option->takesValue) {
            // A flag takes no value, so "--flag=x" is refused and shown as it was typed.
            if (value)
                return usage_error(QStringLiteral("ice_aktar_bilinmeyen_secenek"), {argument});
            line.flags << name;
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size())
                return usage_error(QStringLiteral("ice_aktar_deger_eksik"), {name});
            // The next argument is the value even if it begins with a dash, and the loop then
            // skips it.
            value = arguments.at(++i);
        }
        if (value->isEmpty())
            return usage_error(QStringLiteral("ice_aktar_deger_eksik"), {name});
        if (!option->allowed.isEmpty()) {
            // Any case: "TR" is "tr".
            const auto allowed =
                std::find_if(option->allowed.begin(), option->allowed.end(), [&](const QString& a) {
                    return a.compare(*value, Qt::CaseInsensitive) == 0;
                });
            if (allowed == option->allowed.end())
                return usage_error(QStringLiteral("ice_aktar_gecersiz_deger"),
                                   {name, option->allowed.join(QStringLiteral(", ")), *value});
            // Stored as the table spells it, so callers can compare exactly.
            value = *allowed;
        }
        line.values.insert(name, *value);
    }
    if (!line.help) {
        if (line.operands.size() < command->minOperands)
            return usage_error(QStringLiteral("ice_aktar_kaynak_eksik"));
        // With a limit of 1 and the operands a and b, the message names b, the first one too many.
        if (command->maxOperands >= 0 && line.operands.size() > command->maxOperands)
            return usage_error(QStringLiteral("ice_aktar_fazla_arguman"),
                               {line.operands.at(command->maxOperands)});
    }
    return {line, {}};
}
