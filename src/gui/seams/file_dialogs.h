#pragma once

#include <QString>

class QWidget;

// The seam for choosing a file: the window asks this interface, the program
// passes the QFileDialog implementation, tests pass a recorder. An empty
// result means the operator cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // startPath: the file name offered, in the folder the dialog opens in.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& startPath,
                                 const QString& filter) = 0;
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    // An existing folder, the dialog opening in folder.
    virtual QString existingFolder(QWidget* parent, const QString& title,
                                   const QString& folder) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& title, const QString& startPath,
                         const QString& filter) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString existingFolder(QWidget* parent, const QString& title, const QString& folder) override;
};
