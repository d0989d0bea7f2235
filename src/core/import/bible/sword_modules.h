#pragma once

#include "import/import_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

// Installed SWORD modules, and their text through CrossWire's mod2osis run
// as a separate program (the SWORD library itself is never linked).

struct SwordModule {
    QString name;        // the [section] of its .conf: "engWEB2015eb"
    QString language;    // Lang=: "en", "tr"
    QString description; // Description=
    QString driver;      // ModDrv=: "zText", "RawText", "RawCom" …

    // A Bible text (not a commentary, dictionary or book).
    bool isBible() const;
};

// The folders that hold a mods.d/ of module descriptions, in the order
// SWORD itself looks: $SWORD_PATH (a colon-separated list), ~/.sword,
// /usr/share/sword. Only folders that exist.
QStringList sword_folders();

// A module's .conf file: an INI-like text, read as UTF-8 when its bytes
// decode as such, else as Latin-1 (Encoding= is not consulted). The first
// [section] names the module; continuation lines (a trailing backslash)
// are joined. Nothing for a file with no section. Never reads more than
// the bytes given.
std::optional<SwordModule> parse_sword_conf(const QByteArray& bytes);

// A .conf file is at most this large; a larger one is skipped and reported.
inline constexpr qint64 kMaxSwordConfBytes = 1024 * 1024;

struct SwordModuleList {
    std::vector<SwordModule> modules;   // sorted by name; the first of a name found wins
    std::vector<ImportProblem> problems; // .conf files that could not be read
};

// Every module described in folder/mods.d/*.conf of the given folders.
SwordModuleList list_sword_modules(const QStringList& folders);

struct SwordExportOptions {
    QString program = QStringLiteral("mod2osis"); // looked up on PATH unless a path
    std::chrono::milliseconds timeout{std::chrono::minutes(10)};
    qint64 maxOutputBytes = 512LL * 1024 * 1024;
};

// The OSIS text of a module by running `program MODULE`. The program runs
// in a process group of its own; past the time limit or the output bound
// the whole group is killed. error.key is empty on success; otherwise it
// says why (program missing, could not start, too slow, too much output,
// failed with its exit status and the last line it wrote on standard
// error). mod2osis' warning banner on standard error is ignored.
struct SwordExport {
    QByteArray osis;
    ImportMessage error;
};

SwordExport export_sword_module(const QString& module, const SwordExportOptions& options = {});
