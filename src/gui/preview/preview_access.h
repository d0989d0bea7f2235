#pragma once

#include "app/lang_data.h"
#include "deck/deck_options.h"

#include <QObject>
#include <QPointer>
#include <QString>

class PreviewWindow;
class QPushButton;
class QWidget;
class WorkspaceModel;

// The slide preview from the main window: its button and its key open it,
// one window at a time (a second press raises the open one). The preview
// reads the workspace and follows its changes, never changes it; it
// closes with the window.
class PreviewAccess final : public QObject {
    Q_OBJECT

public:
    // texts: the window's texts in its current language.
    PreviewAccess(QWidget* window, QPushButton* button, Qt::Key key, WorkspaceModel& workspace,
                  QString dataDir, CurrentTexts texts, const DeckOptions& options = {});

    void open();
    // The open preview, or null.
    PreviewWindow* preview() const;
    // The button's hover tip and the open preview in the current language.
    void retranslate();
    // How the deck is cut and closed: the open preview is planned again.
    void setOptions(const DeckOptions& options);

private:
    QWidget* m_window;
    QPushButton* m_button;
    WorkspaceModel& m_workspace;
    QString m_dataDir;
    CurrentTexts m_texts;
    DeckOptions m_options;
    QPointer<PreviewWindow> m_preview;
};
