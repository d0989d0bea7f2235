/*
 * Decides where the program keeps its data, settings and state, and makes those folders ready.
 * FolderEnvironment::fromProcess gathers the home and XDG values, choose_app_folders turns them
 * into paths by looking at the disk without changing it, and prepare_app_folders then creates what
 * an installed layout needs. The last step may point dataDir at the installed samples instead, so
 * the data path is settled only after it has run.
 */
#include "app/app_folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

const QString kAppFolder = QStringLiteral("korivel");

// The entry's strings live in buffer, so the path is decoded into a QString before returning. A
// zero result with found still null means the user has no entry; that gives an empty string, like
// an error.
QString home_from_password_database()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

// Making a file in a folder takes both the write and the search right, hence W_OK with X_OK. stat
// follows links, so a link to a folder counts as one.
bool is_writable_folder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st{};
    return ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(name.constData(), W_OK | X_OK) == 0;
}

// The shared folder wins over one beside the program: for /usr/bin the first candidate is
// /usr/share/korivel/data. Empty when neither exists.
QString installed_sample_data(const QString& executableDir)
{
    const QString share =
        QDir::cleanPath(executableDir + QStringLiteral("/../share/korivel/data"));
    if (QFileInfo(share).isDir())
        return share;
    const QString beside = QDir(executableDir).filePath(QStringLiteral("data"));
    if (QFileInfo(beside).isDir())
        return beside;
    return {};
}

// Copies the regular files and folders of from into to (which exists),
// passing over links and anything else. False at the first failure.
bool copy_folder_contents(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    const QDir target(to);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        // Keeps the tree's shape: /s/data/a/b.xml copied from /s/data lands at a/b.xml under the
        // target.
        const QString relative = source.relativeFilePath(info.filePath());
        const QString destination = target.filePath(relative);
        if (info.isDir()) {
            if (!QDir().mkpath(destination))
                return false;
        } else if (info.isFile()) {
            // QFile::copy refuses to overwrite, so a name already in the target ends the whole
            // copy.
            if (!QFile::copy(info.filePath(), destination))
                return false;
            // The copy would otherwise keep the source's rights, and samples may be installed
            // read-only; the owner must be able to edit them.
            QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
    }
    return true;
}

// A folder that already exists keeps its rights and is only tested for writing; just a newly made
// one is set to 0700.
bool make_private_folder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return is_writable_folder(path);
    // The parents are made with the usual rights (0700 only for the folder
    // the program owns; ~/.local already exists on most homes).
    if (!QDir().mkpath(path))
        return false;
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return true;
}

} // namespace

FolderEnvironment FolderEnvironment::fromProcess()
{
    FolderEnvironment environment;
    environment.home = qEnvironmentVariable("HOME");
    if (environment.home.isEmpty() || !QDir::isAbsolutePath(environment.home))
        environment.home = home_from_password_database();
    environment.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    environment.configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    environment.stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    return environment;
}

// Judges a path that may not exist yet by its nearest existing ancestor: for /a/b/c with only /a
// present, /a must be a writable folder. Nothing is created.
bool folder_takes_files(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    QString current = QDir::cleanPath(path);
    for (;;) {
        const QFileInfo info(current);
        // exists() is false for a dangling link, so links are asked about separately; the walk
        // stops there and the path is refused, not judged by the link's parent.
        if (info.exists() || info.isSymLink())
            return is_writable_folder(current);
        const QString parent = info.path();
        // The root is its own parent, which ends the walk.
        if (parent == current)
            return false;
        current = parent;
    }
}

// An empty, relative or unusable value gives way to the fallback under home, which is not tested
// here.
QString xdg_base_folder(const QString& value, const QString& home, const QString& fallback)
{
    if (!value.isEmpty() && QDir::isAbsolutePath(value) && folder_takes_files(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir(home).filePath(fallback));
}

AppFolders choose_app_folders(const QString& executableDir, const FolderEnvironment& environment)
{
    AppFolders folders;
    const QString beside = QDir(executableDir).filePath(QStringLiteral("data"));
    // Both conditions matter: a data folder beside a program in a read-only place does not make it
    // portable, but can still serve as the sample data below.
    if (QFileInfo(beside).isDir() && is_writable_folder(executableDir)) {
        folders.layout = AppLayout::Portable;
        folders.paths = AppPaths::fromBase(executableDir);
        return folders;
    }

    folders.layout = AppLayout::Installed;
    const QString data =
        xdg_base_folder(environment.dataHome, environment.home, QStringLiteral(".local/share"));
    const QString config =
        xdg_base_folder(environment.configHome, environment.home, QStringLiteral(".config"));
    const QString state =
        xdg_base_folder(environment.stateHome, environment.home, QStringLiteral(".local/state"));
    const QDir configDir(QDir(config).filePath(kAppFolder));
    folders.paths.baseDir = QDir::toNativeSeparators(executableDir);
    folders.paths.dataDir =
        QDir::toNativeSeparators(QDir(data).filePath(kAppFolder + QStringLiteral("/data")));
    folders.paths.settingsFile =
        QDir::toNativeSeparators(configDir.filePath(QStringLiteral("settings.json")));
    folders.paths.stateDir = QDir::toNativeSeparators(QDir(state).filePath(kAppFolder));
    folders.sampleDataDir = installed_sample_data(executableDir);
    return folders;
}

// A portable layout is left untouched. Failure to make the settings or state folder does not stop
// the data folder from being prepared.
FolderPreparation prepare_app_folders(AppFolders& folders)
{
    FolderPreparation done;
    if (folders.layout == AppLayout::Portable)
        return done;

    make_private_folder(QFileInfo(folders.paths.settingsFile).path());
    make_private_folder(folders.paths.stateDir);

    const QString data = folders.paths.dataDir;
    // An existing data folder is taken as it is; samples are never merged into it, so the user's
    // changes and deletions stay.
    if (QFileInfo(data).isDir())
        return done;
    const QString parent = QFileInfo(data).path();
    if (!make_private_folder(parent)) {
        if (!folders.sampleDataDir.isEmpty()) {
            // Without a place for an own copy, the samples are read where they are installed;
            // without samples dataDir keeps its chosen path.
            folders.paths.dataDir = folders.sampleDataDir;
            done.dataFolderReadOnly = true;
        }
        return done;
    }
    // Whole or not at all: the copy is made under a hidden name and renamed.
    QTemporaryDir partial(QDir(parent).filePath(QStringLiteral(".data-XXXXXX")));
    bool whole = partial.isValid();
    if (whole && !folders.sampleDataDir.isEmpty())
        whole = copy_folder_contents(folders.sampleDataDir, partial.path());
    if (whole) {
        // The song folder stands ready even without samples, for the editor
        // and the importer to write into.
        QDir().mkpath(QDir(partial.path()).filePath(QStringLiteral("ilahiler")));
        ::chmod(QFile::encodeName(partial.path()).constData(), 0755);
        // The temporary folder lies in the same parent, so this is a plain rename within one
        // folder. It fails if a filled data folder has appeared there since the check above, which
        // then stays untouched.
        whole = ::rename(QFile::encodeName(partial.path()).constData(),
                         QFile::encodeName(data).constData()) == 0;
        if (whole) {
            // The folder now lives under its final name, so the temporary object has nothing left
            // to clean up.
            partial.setAutoRemove(false);
            done.sampleDataCopied = !folders.sampleDataDir.isEmpty();
            return done;
        }
    }
    // Another Korivel may have made it in the meantime; else read the samples.
    if (!QFileInfo(data).isDir() && !folders.sampleDataDir.isEmpty()) {
        folders.paths.dataDir = folders.sampleDataDir;
        done.dataFolderReadOnly = true;
    }
    return done;
}
