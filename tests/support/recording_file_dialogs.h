#pragma once

#include "seams/file_dialogs.h"

#include <QList>
#include <QString>

// Answers every file dialog with the next prepared path (an empty one
// cancels) and records what each dialog was opened with.
class RecordingFileDialogs final : public FileDialogs {
public:
    struct Dialog {
        QString kind; // "save", "open" or "folder"
        QString title;
        QString start; // the offered path (save) or the folder (open, folder)
        QString filter;
    };

    QString saveFileName(QWidget*, const QString& title, const QString& startPath,
                         const QString& filter) override
    {
        dialogs << Dialog{QStringLiteral("save"), title, startPath, filter};
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString openFileName(QWidget*, const QString& title, const QString& folder,
                         const QString& filter) override
    {
        dialogs << Dialog{QStringLiteral("open"), title, folder, filter};
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString existingFolder(QWidget*, const QString& title, const QString& folder) override
    {
        dialogs << Dialog{QStringLiteral("folder"), title, folder, QString()};
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QList<Dialog> dialogs;
    QStringList answers;
};
