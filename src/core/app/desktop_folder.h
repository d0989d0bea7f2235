#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The desktop folder the deck is written to. A desktop that is not called
// "Desktop" (a Turkish desktop names it "Masaüstü") is named by the XDG
// user folders file, `user-dirs.dirs`, which the desktop writes at login.
//
// The order: `<home>/Desktop` when it is a folder; else the folder that
// XDG_DESKTOP_DIR of `user-dirs.dirs` names, when it is a folder; else none.
// A symbolic link counts as what it points to; a file, a broken link or a
// missing path is no folder. Nothing is created.

// The file of the XDG user folders: `<config>/user-dirs.dirs`, where
// config is xdgConfigHome (the XDG_CONFIG_HOME variable) when it is an
// absolute path, otherwise `<home>/.config` (an unset, empty or relative
// value is not used, as the XDG base directory rules say).
QString user_dirs_file(const QString& home, const QString& xdgConfigHome);

// The folder that the last XDG_DESKTOP_DIR line of a `user-dirs.dirs` text
// names, as the file's format has it: `XDG_DESKTOP_DIR="$HOME/Masaüstü"` or
// `XDG_DESKTOP_DIR="/absolute/path"`, white space allowed around the name
// and the "=", a backslash taking the next character as it is, lines that
// begin with "#" ignored. "$HOME" must stand alone at the start (followed
// by "/" or the closing quote) and is replaced by home. Nothing when no
// line names the desktop, or when the last that does is not of that form
// (no quotes, a relative path, no closing quote, a NUL or line break in
// the value): such a line is not read any further. Never fails otherwise;
// any bytes are a text (file names are UTF-8).
std::optional<QString> xdg_desktop_dir(const QByteArray& userDirs, const QString& home);

struct DesktopFolder {
    QString folder;        // the folder found; empty when none is a folder
    QStringList lookedFor; // every folder looked at, in order, without repeats
};

// Looks as above. The user folders file is read only when `<home>/Desktop`
// is no folder, and at most kMaxUserDirsBytes of it (a larger file, or one
// that is no regular file, names nothing).
DesktopFolder find_desktop_folder(const QString& home, const QString& xdgConfigHome);

inline constexpr qint64 kMaxUserDirsBytes = 64 * 1024;
