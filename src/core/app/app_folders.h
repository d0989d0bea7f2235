#pragma once

#include "app/paths.h"

#include <QString>

#include <functional>

// Where a Korivel keeps its data, settings and recovery files: beside the
// executable (a portable folder, as a build folder is) or, when installed,
// in the user's own XDG base folders.
//
// Portable: a folder `data` stands beside the executable and the
// executable's folder takes a file. Everything is then exactly where it has
// always been: BASE_DIR/data, BASE_DIR/settings.json, and the recovery and
// lock files beside settings.json.
//
// Installed (any other case, /usr/bin among them):
//   data folder   $XDG_DATA_HOME/korivel/data    (~/.local/share/korivel/data)
//   settings.json $XDG_CONFIG_HOME/korivel/      (~/.config/korivel/)
//   recovery and lock files
//                 $XDG_STATE_HOME/korivel/       (~/.local/state/korivel/)
// and the sample data to copy on a first start is the installed share
// folder beside the executable's (BASE_DIR/../share/korivel/data, which is
// /usr/share/korivel/data for /usr/bin), else a `data` folder beside a
// read-only executable.
//
// A base variable that is unset, empty or relative counts as unset, as XDG
// base folders are read; one that names a file, or a folder that takes no file
// (nor can be made), is passed over in the same way, so the default below
// HOME is used. When that is no better (a read-only home), the default is
// kept all the same: the program then runs on what it can read, and says
// once that it keeps no recovery file, as it does for any folder that takes
// no file.
struct FolderEnvironment {
    QString home;       // $HOME, else the password database's home
    QString dataHome;   // $XDG_DATA_HOME as set (may be empty)
    QString configHome; // $XDG_CONFIG_HOME
    QString stateHome;  // $XDG_STATE_HOME

    // The process's own environment.
    static FolderEnvironment fromProcess();
};

enum class AppLayout { Portable, Installed };

struct AppFolders {
    AppLayout layout = AppLayout::Portable;
    AppPaths paths;
    // Installed only: the sample data copied into an absent data folder at
    // the first start; empty when there is none to copy.
    QString sampleDataDir;
};

// Whether path is a folder a file can be made in, or can be made (its
// nearest existing ancestor is such a folder). Never creates anything.
bool folder_takes_files(const QString& path);

// The base folder for one XDG variable: value when it is absolute and its
// folder takes files, else home/fallback (".local/share", ".config",
// ".local/state").
QString xdg_base_folder(const QString& value, const QString& home, const QString& fallback);

// Decides the layout for an executable in executableDir. Looks at the disk
// (what exists, what takes a file) and creates nothing.
AppFolders choose_app_folders(const QString& executableDir, const FolderEnvironment& environment);

// What preparing the folders did, for the operator.
struct FolderPreparation {
    bool sampleDataCopied = false;
    // The data folder could not be made: paths.dataDir is then the sample
    // data folder itself, read but never written.
    bool dataFolderReadOnly = false;
};

// Makes the installed layout's folders (mode 0700 for new ones, as XDG
// base folders are kept) and, when the data folder does not exist yet, copies
// the sample data into it: into a hidden folder beside it first, renamed
// into place when whole, so an interrupted first start leaves no half copy
// that would be taken for the church's data. Nothing happens for a portable
// layout. Failures never stop the program: a data folder that cannot be made
// falls back to reading the sample data where it is installed; settings and
// state folders that cannot be made leave the program without settings and
// recovery, which it says itself.
FolderPreparation prepare_app_folders(AppFolders& folders);
