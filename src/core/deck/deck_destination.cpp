#include "deck/deck_destination.h"

#include "app/desktop_folder.h"
#include "deck/service_deck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The deck is saved by creating a file beside its target and renaming it,
// which needs write and search permission on the folder.
bool is_writable_folder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isAbsolute() || !info.isDir())
        return false;
    const QByteArray native = QFile::encodeName(folder);
    return ::access(native.constData(), W_OK | X_OK) == 0;
}

} // namespace

DeckDestination deck_destination(const QString& chosenFolder, const DesktopFolder& desktop,
                                 const QString& homeDir)
{
    if (chosenFolder.isEmpty())
        return {deck_output_path(desktop, homeDir), false};
    if (!chosenFolder.contains(QChar(0)) && is_writable_folder(chosenFolder))
        return {QDir::toNativeSeparators(
                    QDir(chosenFolder).filePath(QStringLiteral("Pazar_Sunumu.pptx"))),
                false};
    return {deck_output_path(desktop, homeDir), true};
}
