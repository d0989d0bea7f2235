#include "app/app_folders.h"
#include "shell/dark_theme.h"
#include "shell/sunum_uygulamasi.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const char* const kNoDisplay =
    "korivel: no display available; set DISPLAY (or WAYLAND_DISPLAY) to a running display "
    "server and start Korivel again.\n";

bool has_display_setting()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

// While the platform plugin starts, its warnings are held back: if it cannot
// start (a DISPLAY that names no running server), Qt would abort with a core
// dump after several lines; instead the program prints one line and exits.
QtMessageHandler g_previousHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>> g_held;

void startup_handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held.emplace_back(type, message);
}

void release_held_messages()
{
    qInstallMessageHandler(g_previousHandler);
    for (const auto& [type, message] : g_held) {
        if (g_previousHandler)
            g_previousHandler(type, QMessageLogContext(), message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    g_held.clear();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!has_display_setting()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }

    g_previousHandler = qInstallMessageHandler(startup_handler);
    QApplication app(argc, argv);
    release_held_messages();

    // The menu entry the window belongs to, for the desktop's task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korivel.Korivel"));
    AppFolders folders = choose_app_folders(get_base_path(), FolderEnvironment::fromProcess());
    prepare_app_folders(folders);
    apply_dark_theme(app);

    SunumUygulamasi window(ShellContext{folders.paths, nullptr, {}});
    window.show();
    return app.exec();
}
