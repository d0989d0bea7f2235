#include "app/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

AppPaths AppPaths::fromBase(const QString& baseDir)
{
    const QDir base(baseDir);
    return {QDir::toNativeSeparators(baseDir),
            QDir::toNativeSeparators(base.filePath(QStringLiteral("data"))),
            QDir::toNativeSeparators(base.filePath(QStringLiteral("settings.json"))),
            QDir::toNativeSeparators(baseDir)};
}

QString get_base_path()
{
    // applicationFilePath() resolves /proc/self/exe, so symlinks and the
    // working directory do not matter.
    return QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
}
