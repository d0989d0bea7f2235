#include "deck/deck_overwrite.h"

#include <QFileInfo>

bool deck_written_by_other_recently(const QString& path, const QDateTime& lastOwnWrite,
                                    const QDateTime& now)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    const QDateTime modified = file.lastModified();
    if (!modified.isValid() || (lastOwnWrite.isValid() && modified == lastOwnWrite))
        return false;
    const qint64 age = modified.msecsTo(now);
    // A time ahead of the clock (another computer's share) counts as recent.
    return age < kRecentDeckSeconds * 1000;
}
