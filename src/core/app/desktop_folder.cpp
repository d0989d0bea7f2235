/*
 * Finds the user's desktop folder, first as "Desktop" in the home and, failing that, under the
 * name given in the XDG user folders file. That file is read up to a size limit and scanned line
 * by line, and each matching assignment is unquoted and turned into a clean path. Each path
 * considered is recorded in the result even when no folder is there, so an empty folder comes with
 * the list of places tried. Nothing is cached between calls.
 */
#include "app/desktop_folder.h"

#include "common/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kDesktopName[] = "XDG_DESKTOP_DIR";

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// The value of one line "XDG_DESKTOP_DIR = "..."" starting at pos (the
// first byte after the name); nothing when the line is not of that form.
std::optional<QString> line_value(const QByteArray& text, qsizetype pos, qsizetype end,
                                  const QString& home)
{
    while (pos < end && is_blank(text[pos]))
        ++pos;
    if (pos >= end || text[pos] != '=')
        return std::nullopt;
    ++pos;
    while (pos < end && is_blank(text[pos]))
        ++pos;
    if (pos >= end || text[pos] != '"')
        return std::nullopt;
    ++pos;
    QByteArray value;
    bool closed = false;
    for (; pos < end; ++pos) {
        char c = text[pos];
        if (c == '"') {
            closed = true;
            break;
        }
        // A backslash makes the next byte literal, so \" adds a quote instead of ending the value.
        // A backslash at the very end of the line leaves the value unclosed, and it is refused
        // below.
        if (c == '\\') {
            if (++pos >= end)
                break;
            c = text[pos];
        }
        // Tested after unescaping, so a backslash does not let these bytes through.
        if (c == '\0' || c == '\r')
            return std::nullopt;
        value += c;
    }
    if (!closed)
        return std::nullopt;
    // With home "/home/a", "$HOME/Masa" gives "/home/a/Masa" and "$HOME" alone gives "/home/a".
    // "$HOMEX" is refused, because what follows the five bytes of "$HOME" must be empty or begin
    // with a slash.
    if (value.startsWith("$HOME")) {
        const QByteArray rest = value.mid(5);
        if (!rest.isEmpty() && !rest.startsWith('/'))
            return std::nullopt;
        return QDir::cleanPath(home + QFile::decodeName(rest));
    }
    if (!value.startsWith('/'))
        return std::nullopt;
    return QDir::cleanPath(QFile::decodeName(value));
}

bool is_folder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString user_dirs_file(const QString& home, const QString& xdgConfigHome)
{
    // A relative configuration folder is ignored like an empty one, so the result does not depend
    // on the working directory.
    const QString config = !xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome)
                               ? xdgConfigHome
                               : QDir(home).filePath(QStringLiteral(".config"));
    return QDir(config).filePath(QStringLiteral("user-dirs.dirs"));
}

std::optional<QString> xdg_desktop_dir(const QByteArray& userDirs, const QString& home)
{
    std::optional<QString> found;
    const qsizetype size = userDirs.size();
    // sizeof counts the terminating NUL, which the file's text does not have.
    const qsizetype nameLength = qsizetype(sizeof(kDesktopName)) - 1;
    for (qsizetype start = 0; start < size;) {
        qsizetype end = userDirs.indexOf('\n', start);
        if (end < 0)
            end = size;
        // Leading blanks are allowed, but the name must be followed by a blank, "=" or the end of
        // the line, so XDG_DESKTOP_DIRS does not match.
        qsizetype pos = start;
        while (pos < end && is_blank(userDirs[pos]))
            ++pos;
        // A later line names the desktop again: the file is read as a shell
        // reads it, the last value counts, and a broken last one names none.
        if (end - pos >= nameLength && userDirs.mid(pos, nameLength) == kDesktopName &&
            (end - pos == nameLength || is_blank(userDirs[pos + nameLength]) ||
             userDirs[pos + nameLength] == '='))
            found = line_value(userDirs, pos + nameLength, end, home);
        start = end + 1;
    }
    return found;
}

DesktopFolder find_desktop_folder(const QString& home, const QString& xdgConfigHome)
{
    DesktopFolder result;
    const QString plain = QDir::cleanPath(QDir(home).filePath(QStringLiteral("Desktop")));
    result.lookedFor << plain;
    if (is_folder(plain)) {
        result.folder = plain;
        return result;
    }
    const std::optional<QByteArray> bytes =
        read_regular_file(user_dirs_file(home, xdgConfigHome), kMaxUserDirsBytes);
    if (!bytes)
        return result;
    const std::optional<QString> named = xdg_desktop_dir(*bytes, home);
    // A file that names the plain Desktop again adds nothing: that path is already listed and was
    // just found not to be a folder.
    if (!named || named->isEmpty() || result.lookedFor.contains(*named))
        return result;
    result.lookedFor << *named;
    if (is_folder(*named))
        result.folder = *named;
    return result;
}
