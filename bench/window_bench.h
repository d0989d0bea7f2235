#pragma once

#include "run_benchmarks.h"
#include "window/dark_theme.h"
#include "window/sunum_uygulamasi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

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

// The real main window over a BenchBaseFolder, for a benchmark to drive.
// prepare fills the base folder before the window is made (and reads it);
// dialogs, when given, answer the window's file dialogs. show() puts the
// window on the (offscreen) screen and waits until it is.
class BenchWindow final {
public:
    explicit BenchWindow(const std::function<void(const BenchBaseFolder&)>& prepare = {},
                         FileDialogs* dialogs = nullptr)
    {
        if (prepare)
            prepare(m_base);
        m_window = std::make_unique<SunumUygulamasi>(
            ShellContext{AppPaths::fromBase(m_base.path()), nullptr, {}, dialogs, {}});
    }

    void show()
    {
        m_window->show();
        static_cast<void>(QTest::qWaitForWindowExposed(m_window.get()));
        QCoreApplication::processEvents();
    }

    SunumUygulamasi& window() { return *m_window; }
    const BenchBaseFolder& base() const { return m_base; }

private:
    BenchBaseFolder m_base;
    std::unique_ptr<SunumUygulamasi> m_window;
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
