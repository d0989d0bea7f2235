#pragma once

#include <QDateTime>
#include <QString>

// Two Korivel windows write the same deck file. Before a run replaces the
// file, this says whether another writer put it there a moment ago, so that
// the success box can say that its deck was replaced: the file at path
// exists and was last modified less than kRecentDeckSeconds before now, at
// a time other than lastOwnWrite (the modification time this program saw
// after its own last write of that path; invalid when it wrote none). A
// missing file, or one that cannot be looked at, gives false. Nothing is
// read but the file's metadata.
bool deck_written_by_other_recently(const QString& path, const QDateTime& lastOwnWrite,
                                    const QDateTime& now);

inline constexpr qint64 kRecentDeckSeconds = 60;
