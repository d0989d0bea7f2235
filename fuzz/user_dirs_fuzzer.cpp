// Any bytes as the XDG user folders file: reading never fails, names either
// nothing or a clean absolute path without NUL or line breaks, gives the
// same folder when read from the file in a home as from the bytes, and
// never names a folder that is not one.
#include "app/desktop_folder.h"
#include "fuzz_support.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString& fuzz_home()
{
    static QTemporaryDir dir;
    static const QString home = [] {
        QDir(dir.path()).mkpath(QStringLiteral("home/.config"));
        // A desktop the file may name, and a plain file it may name too.
        QDir(dir.path()).mkpath(QStringLiteral("home/Masaüstü"));
        if (!writeAll(dir.path() + QStringLiteral("/home/plain"), "x"))
            std::abort();
        return dir.path() + QStringLiteral("/home");
    }();
    return home;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    const QString& home = fuzz_home();
    const std::optional<QString> named = xdg_desktop_dir(input, home);
    const QString detail = QString::fromUtf8(input.left(200));
    if (named) {
        FUZZ_CHECK(named->startsWith(u'/'), detail);
        FUZZ_CHECK(*named == QDir::cleanPath(*named), detail);
        FUZZ_CHECK(!named->contains(u'\0') && !named->contains(u'\n') && !named->contains(u'\r'),
                   detail);
    }

    const QString file = user_dirs_file(home, QString());
    FUZZ_CHECK(writeAll(file, input), file);
    const DesktopFolder desktop = find_desktop_folder(home, QString());
    // No Desktop in this home: the file decides.
    const bool bounded = input.size() <= kMaxUserDirsBytes;
    if (bounded && named && QFileInfo(*named).isDir())
        FUZZ_CHECK(desktop.folder == *named, detail);
    else
        FUZZ_CHECK(desktop.folder.isEmpty(), detail);
    FUZZ_CHECK(!desktop.lookedFor.isEmpty(), detail);
    return 0;
}
