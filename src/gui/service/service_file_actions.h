#pragma once

#include "app/lang_data.h"
#include "seams/shell_context.h"
#include "session/service_error_summary.h"
#include "session/unsaved_work.h"

#include <QObject>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;
class WorkspaceModel;
struct ServiceError;

// Saving and opening service files from the main window (Ctrl+S, Ctrl+O
// and the header's two buttons). Save asks for a file, starting in the
// folder last used with the coming Sunday's date as its name; open asks
// first when the workspace is not empty and then replaces it. Every
// failure is an error box naming the file and saying why: first in the
// operator's words (service_error_summary), then exactly
// (service_error_text). A successful save is announced by saved(), for a
// confirmation that needs no box. Dialogs and boxes go through the
// context's seams. What was last opened or saved is what closing keeps
// (UnsavedWork).
class ServiceFileActions final : public QObject {
    Q_OBJECT

public:
    // texts: the window's texts in its current language.
    ServiceFileActions(QWidget* window, const ShellContext& context, WorkspaceModel& workspace,
                       CurrentTexts texts, QPushButton* saveButton, QPushButton* openButton);

    // True when the order was saved (false: cancelled, or the error box).
    bool save();
    void open();
    // The buttons' hover tips in the current language.
    void retranslate();
    // Before the window closes: with unsaved work the operator is asked
    // first: save (the usual save; true only when it succeeded), close
    // without saving (true), or cancel (false). Without, true at once.
    bool mayClose();

signals:
    // The workspace was saved to path.
    void saved(const QString& path);
    // The workspace was replaced by a service file's.
    void opened();

private:
    QString text(const char* key) const;
    QString startFolder() const;
    void showError(const QString& headKey, const QString& path, const ServiceError& error,
                   ServiceAction action);

    QWidget* m_window;
    const ShellContext& m_context;
    WorkspaceModel& m_workspace;
    CurrentTexts m_texts;
    QPushButton* m_saveButton;
    QPushButton* m_openButton;
    QString m_lastFolder; // empty: the home folder
    UnsavedWork m_unsaved;
};
