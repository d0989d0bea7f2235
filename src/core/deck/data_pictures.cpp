/*
 * Looks for a picture by trying three extensions in a fixed order, so hac.png wins when hac.jpg is
 * there too.
 */
#include "deck/data_pictures.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> resim_yolu_bul(const QString& dataDir, const QString& baseName)
{
    const QDir dir(dataDir);
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        const QString path = dir.filePath(baseName + QLatin1String(extension));
        if (QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}
