#pragma once

#include <QFileInfo>
#include <QString>
#include <QTest>

#include <utility>

// The shared folder holds what some tests borrow: the deck checker and
// renderer (tools/pptx-check, tools/pptx-render), the song generator
// (tools/make-song-library) and the Bible files (data/kjv.json,
// data/bible-books.tsv). CMake's cached KORIVEL_SHARED_DIR names it (default:
// ../shared beside the project); the environment variable KORIVEL_SHARED_DIR,
// when set, names another folder at run time without rebuilding (the CI run
// without the shared folder points it at an empty one). A clone without it, or a folder that lacks
// one of these, still builds and runs every other test; a test that needs a
// missing one skips with a one-line reason:
//
//     KORIVEL_SKIP_WITHOUT_SHARED("tools/pptx-render");   // skips here
//     const QString kjv = shared_path(QStringLiteral("data/kjv.json"));
//
// A check on the side of a test (every saved deck through pptx-check) should
// not take the rest of the test with it: SideChecks lets the test run to its
// end and reports it skipped from cleanup().

// The shared folder: the environment's KORIVEL_SHARED_DIR, else CMake's.
inline QString shared_folder()
{
    const QString from_environment = qEnvironmentVariable("KORIVEL_SHARED_DIR");
    return from_environment.isEmpty() ? QStringLiteral(KORIVEL_SHARED_DIR) : from_environment;
}

// The path of `relative` in the shared folder.
inline QString shared_path(const QString& relative)
{
    return shared_folder() + QLatin1Char('/') + relative;
}

// Empty when `relative` is in the shared folder (a file under tools/ must be
// executable, any other file readable); otherwise why not, in one line.
inline QString shared_missing(const QString& relative)
{
    const QFileInfo info(shared_path(relative));
    const bool usable =
        info.isFile() &&
        (relative.startsWith(QLatin1String("tools/")) ? info.isExecutable() : info.isReadable());
    if (usable)
        return {};
    const QFileInfo folder(shared_folder());
    return (folder.isDir() ? QStringLiteral("no usable %1 in the shared folder %2")
                           : QStringLiteral("needs %1 from the shared folder %2, which is absent"))
               .arg(relative, folder.filePath()) +
           QStringLiteral(" (CMake setting or environment variable KORIVEL_SHARED_DIR)");
}

// Skips the current test function when `relative` is not in the shared folder.
#define KORIVEL_SKIP_WITHOUT_SHARED(relative)                                                      \
    do {                                                                                           \
        const QString why_missing_ = shared_missing(QStringLiteral(relative));                     \
        if (!why_missing_.isEmpty())                                                               \
            QSKIP(qPrintable(why_missing_));                                                       \
    } while (false)

// Side checks that need the shared folder, kept by a test class: a helper
// asks available() before its check and leaves the check out when it says
// no; the class's cleanup() calls KORIVEL_SKIP_MISSED_SIDE_CHECKS(member), so
// the test still runs all its own checks and ends up skipped with the reason.
// A reason nobody collected aborts the test program at its end.
class SideChecks final {
public:
    SideChecks() = default;
    SideChecks(const SideChecks&) = delete;
    SideChecks& operator=(const SideChecks&) = delete;
    ~SideChecks()
    {
        if (!m_missed.isEmpty())
            qFatal("a side check was left out (%s) but cleanup() never reported it",
                   qPrintable(m_missed));
    }

    bool available(const QString& relative)
    {
        const QString why = shared_missing(relative);
        if (!why.isEmpty() && m_missed.isEmpty())
            m_missed = why;
        return why.isEmpty();
    }

    QString takeMissed() { return std::exchange(m_missed, QString()); }

private:
    QString m_missed;
};

#define KORIVEL_SKIP_MISSED_SIDE_CHECKS(checks)                                                    \
    do {                                                                                           \
        const QString why_missed_ = (checks).takeMissed();                                         \
        if (!why_missed_.isEmpty())                                                                \
            QSKIP(qPrintable(why_missed_));                                                        \
    } while (false)
