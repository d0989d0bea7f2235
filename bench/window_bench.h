#pragma once

#include "run_benchmarks.h"
#include "shell/dark_theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A scratch base folder for the real main window in a benchmark: an empty
// data folder, and settings that keep the first-run guide shut so that no
// guide window opens while it is timed.
class BenchBaseFolder final {
public:
    BenchBaseFolder()
    {
        const QDir base(m_dir.path());
        base.mkdir(QStringLiteral("data"));
        QFile settings(base.filePath(QStringLiteral("settings.json")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write(R"({"show_tutorial": false})");
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// main() of a benchmark program that drives the windows: offscreen, in the
// program's own dark theme.
inline int run_window_benchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    apply_dark_theme(app);
    return run_benchmarks(argc, argv);
}
