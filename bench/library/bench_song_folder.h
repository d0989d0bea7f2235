#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A generated song library of `count` songs in $TMPDIR/korivel-bench-songs-<count>,
// made by the shared generator on the first run and reused afterwards.
inline QString bench_song_folder(int count)
{
    const QString folder =
        QDir::temp().filePath(QStringLiteral("korivel-bench-songs-%1").arg(count));
    if (QFileInfo(folder + QStringLiteral(".manifest.json")).exists())
        return folder;
    const int exitCode = QProcess::execute(
        QStringLiteral(KORIVEL_SHARED_DIR "/tools/make-song-library"),
        {QStringLiteral("-n"), QString::number(count), QStringLiteral("--force"), folder});
    if (exitCode != 0) {
        std::fprintf(stderr, "make-song-library failed for %d songs\n", count);
        std::exit(1);
    }
    return folder;
}
