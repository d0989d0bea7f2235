#pragma once

#include "support/test_files.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>

#include <cstring>

#include <csignal>
#include <dirent.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// A writer process killed with SIGKILL at varied moments of its saves, many
// times over, and what each kill left at the target.
//
// Each round forks a child that saves to the same target again and again,
// alternating between versions (save(0), save(1), save(0) ...). The parent
// kills it either as soon as the child holds a file of the target's folder
// open (that is, in the middle of a write; a temporary file may have no
// name yet, so the child's open files are watched rather than the folder;
// the child is stopped while it is looked at, so that the kill lands in the
// write seen) or after a random delay, then reads what is left.
struct KillFigures {
    int rounds = 0;
    int killedMidWrite = 0;      // the writer held a file of the folder open at the kill
    int leftBehind = 0;          // rounds after which a file other than the target was left
    int wholeAfterKill = 0;      // rounds after which the target equalled a version
    QStringList problems;        // one line per round that left a broken target
    QStringList leftovers;       // names and sizes of temporary files left, first few
};

namespace killed_writer_detail {

// Names in folder other than target, read with plain readdir so the poll
// stays fast enough to catch a write of a few milliseconds.
inline QStringList othersIn(const QByteArray& folder, const QString& target)
{
    QStringList names;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String("..") && name != target)
            names << name;
    }
    ::closedir(dir);
    return names;
}

// Whether process pid has a file inside folder open.
inline bool writesInto(pid_t pid, const QByteArray& folder)
{
    const QByteArray fds = "/proc/" + QByteArray::number(pid) + "/fd";
    DIR* dir = ::opendir(fds.constData());
    if (!dir)
        return false;
    bool writing = false;
    char link[4096];
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray fd = fds + '/' + entry->d_name;
        const ssize_t n = ::readlink(fd.constData(), link, sizeof link);
        if (n > folder.size() && std::memcmp(link, folder.constData(), size_t(folder.size())) == 0
            && link[folder.size()] == '/') {
            writing = true;
            break;
        }
    }
    ::closedir(dir);
    return writing;
}

} // namespace killed_writer_detail

// folder/target must already hold versions[0]. periodMs: about how long one
// save takes, the range of the random delays.
inline KillFigures killWriterRepeatedly(const QString& folder, const QString& target,
                                        const std::function<void(int)>& save,
                                        const QList<QByteArray>& versions, int rounds,
                                        int periodMs)
{
    using killed_writer_detail::othersIn;
    using killed_writer_detail::writesInto;
    KillFigures figures;
    const QByteArray nativeFolder = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    const QString targetPath = QDir(folder).filePath(target);
    QRandomGenerator random(20240607);

    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        if (child < 0) {
            figures.problems << QStringLiteral("fork failed");
            break;
        }
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            try {
                for (int i = 1;; ++i)
                    save(i % 2);
            } catch (...) {
            }
            ::_exit(3);
        }

        // Every third round is killed blindly at a random moment, which
        // also lands between the saves; the others wait for the write to
        // begin and kill at once or a little later.
        const bool blind = round % 3 == 0;
        if (blind) {
            ::usleep(useconds_t(random.bounded(1000 * (2 * periodMs + 1))));
        } else {
            // Seen writing, the writer is stopped at once and looked at
            // again: a write of a few milliseconds (or less, once the text
            // is made) may be over before a kill arrives, so one that is
            // over lets it go on to its next save.
            QElapsedTimer waited;
            waited.start();
            int early = 0;
            for (;;) {
                if (waited.elapsed() > 20000 || ::waitpid(child, &early, WNOHANG) == child) {
                    figures.problems << QStringLiteral("round %1: the writer opened no file "
                                                       "or stopped by itself")
                                            .arg(round);
                    break;
                }
                if (!writesInto(child, nativeFolder))
                    continue;
                int stopped = 0;
                ::kill(child, SIGSTOP);
                ::waitpid(child, &stopped, WUNTRACED);
                if (writesInto(child, nativeFolder))
                    break;
                ::kill(child, SIGCONT);
            }
            if (round % 3 == 2) {
                ::kill(child, SIGCONT);
                ::usleep(useconds_t(random.bounded(1000 * (periodMs / 4 + 1))));
            }
        }
        if (writesInto(child, nativeFolder))
            ++figures.killedMidWrite;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ++figures.rounds;

        const QByteArray left = readAll(targetPath);
        if (versions.contains(left))
            ++figures.wholeAfterKill;
        else
            figures.problems << QStringLiteral("round %1: %2 bytes left at the target, "
                                               "matching no complete version")
                                    .arg(round)
                                    .arg(left.size());

        const QStringList others = othersIn(nativeFolder, target);
        if (!others.isEmpty())
            ++figures.leftBehind;
        for (const QString& name : others) {
            const QString path = QDir(folder).filePath(name);
            if (figures.leftovers.size() < 3)
                figures.leftovers << QStringLiteral("%1 (%2 bytes)").arg(name).arg(
                    QFileInfo(path).size());
            QFile::remove(path);
        }
    }
    return figures;
}
