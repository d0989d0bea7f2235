#pragma once

#include <QString>

// The program's fixed places on disk: the folder of the executable, the
// data folder and the settings file beside it. An installed Korivel keeps
// them in the user's own folders instead (app/app_folders.h).
struct AppPaths {
    QString baseDir;       // BASE_DIR
    QString dataDir;       // DATA_DIR = BASE_DIR/data
    QString settingsFile;  // SETTINGS_FILE = BASE_DIR/settings.json
    QString stateDir;      // the recovery and lock files: BASE_DIR, beside settings.json

    static AppPaths fromBase(const QString& baseDir);
};

// The absolute folder of the running executable (not the working directory).
// Needs a constructed QCoreApplication.
QString get_base_path();
