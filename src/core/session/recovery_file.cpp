#include "session/recovery_file.h"

#include "app/instance_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        QFile::remove(folder.filePath(name));
}

} // namespace

std::vector<WorkspaceEntry> take_recovery_entries(const QString& path)
{
    return take_recovery_service(path).entries;
}

ServiceRead take_recovery_service(const QString& path)
{
    remove_killed_writes(path);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    ServiceRead read = read_service_file(path);
    if (read.error.failed() || read.entries.empty()) {
        remove_recovery_file(path);
        return {};
    }
    return read;
}

void remove_recovery_file(const QString& path)
{
    // unlink, not QFile::remove: never a folder, and a link goes itself.
    ::unlink(QFile::encodeName(path).constData());
}
