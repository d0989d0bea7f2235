#pragma once

#include "import/import_report.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The command line of korivel-import: a command, then options and operands
// in any order ("--" ends the options). Each command states the options it
// takes; --help is taken by every command and on its own.

struct ImportOptionSyntax {
    QString name;           // "--names"
    bool takesValue = false;
    QStringList allowed; // the values a value option takes, in any case; empty: any
};

struct ImportCommandSyntax {
    QString name; // "bible"
    QList<ImportOptionSyntax> options;
    int minOperands = 0;
    int maxOperands = 0; // -1: no limit
};

struct ImportCommandLine {
    QString command;                // empty with a bare --help
    QMap<QString, QString> values;  // value options given, by name
    QStringList flags;              // options without value given
    QStringList operands;
    bool help = false;
};

// The parsed line, or the usage error as a message of the text table.
struct ImportCommandLineResult {
    std::optional<ImportCommandLine> line;
    ImportMessage error;
};

// arguments without the program name. Errors: no command, an unknown
// command, an unknown option, a value option without value or with a value
// not allowed, an option given twice, too few or too many operands (not
// checked when --help is given).
ImportCommandLineResult parse_import_command_line(const QStringList& arguments,
                                                  std::span<const ImportCommandSyntax> commands);
