/*
 * Answers the file-choosing interface with modal Qt dialogs that return the chosen path, or an
 * empty string on cancel. Opening and folder picking use Qt's static helpers, while saving sets up
 * its own dialog.
 */
#include "seams/file_dialogs.h"

#include "session/service_file.h"

#include <QFileDialog>

QString QtFileDialogs::saveFileName(QWidget* parent, const QString& title, const QString& startPath,
                                    const QString& filter)
{
    // Built by hand because the static getSaveFileName() has no parameter for a default suffix.
    QFileDialog dialog(parent, title, startPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile also accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without the extension still gets it.
    dialog.setDefaultSuffix(QString::fromLatin1(kServiceSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialogs::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString QtFileDialogs::existingFolder(QWidget* parent, const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, title, folder);
}
