#include "session/recovery_file.h"

#include "app/instance_lock.h"
#include "common/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <unistd.h>

QString recovery_file_path(const QString& settingsFile)
{
    return QDir::toNativeSeparators(
        QFileInfo(settingsFile).dir().filePath(InstanceLock::recoveryFileName(1)));
}

ServiceError write_recovery_file(const QString& path, const std::vector<WorkspaceEntry>& entries)
{
    return write_recovery_file(path, service_to_json(entries));
}

ServiceError write_recovery_file(const QString& path, const QByteArray& serviceJson)
{
    // Each entry on a line of its own after the head, the closing line
    // after them, and a line feed at the end (service_from_lines): n + 2
    // line feeds for n entries, one for none.
    const qsizetype lineFeeds = serviceJson.count('\n');
    const std::size_t entries = std::size_t(std::max<qsizetype>(lineFeeds - 2, 0));
    if (ServiceError error = check_readable_size(entries, serviceJson.size()); error.failed())
        return error;
    return write_file_atomically(path, serviceJson, Durability::Cached);
}

namespace {

// A write killed between making its temporary file and the rename leaves
// ".recovery.korivel.XXXXXX" beside the file.
void remove_killed_writes(const QString& path)
{
    const QFileInfo target(path);
    const QString prefix = QLatin1Char('.') + target.fileName() + QLatin1Char('.');
    const QDir folder = target.dir();
    // Hidden is needed because the names begin with a dot. The six question marks match exactly
    // six characters, so longer and shorter names stay.
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        QFile::remove(folder.filePath(name));
}

} // namespace

namespace {

// Renames path aside without replacing anything; the new name, or empty
// when no rename could be done.
QString put_aside(const QString& path, const QDateTime& now)
{
    const QFileInfo info(path);
    const QString stem = info.completeBaseName() + QStringLiteral("-unreadable-") +
                         now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 100; ++n) {
        const QString name =
            stem + (n == 1 ? QString() : QLatin1Char('-') + QString::number(n)) + suffix;
        const QString to = info.dir().filePath(name);
        const int code =
            rename_without_replacing(from.constData(), QFile::encodeName(to).constData());
        if (code == 0)
            return QDir::toNativeSeparators(to);
        if (code != EEXIST)
            return {};
    }
    return {};
}

} // namespace

RecoveryOffer take_recovery(const QString& path, const QDateTime& now)
{
    RecoveryOffer offer;
    remove_killed_writes(path);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return offer;
    ServiceRead read = read_service_file(path);
    using Problem = ServiceError::Problem;
    // An empty file, a pipe or a device holds no workspace; anything else
    // that cannot be read may be the only copy of one.
    const bool unreadable = read.error.failed() && read.error.problem != Problem::NotAFile &&
                            read.error.problem != Problem::NotFound &&
                            !(info.isFile() && info.size() == 0);
    if (unreadable) {
        // It stays, under another name that no later write takes.
        offer.error = read.error;
        offer.keptAs = put_aside(path, now);
        if (offer.keptAs.isEmpty())
            offer.keptAs = QDir::toNativeSeparators(path);
        return offer;
    }
    if (read.entries.empty()) {
        remove_recovery_file(path);
        return offer;
    }
    offer.entries = std::move(read.entries);
    offer.translations = read.translations;
    return offer;
}

std::vector<WorkspaceEntry> take_recovery_entries(const QString& path)
{
    return take_recovery(path, QDateTime::currentDateTime()).entries;
}

void remove_recovery_file(const QString& path)
{
    // unlink, not QFile::remove: never a folder, and a link goes itself.
    ::unlink(QFile::encodeName(path).constData());
}
