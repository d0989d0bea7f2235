/*
 * Opens the slide preview from a button or a key and keeps it to one window at a time.
 * PreviewAccess holds the data folder, texts and options that a new PreviewWindow is built from,
 * connects the workspace's changed signal to it, and passes language and option changes on while
 * it is open.
 */
#include "preview/preview_access.h"

#include "guidance/tool_tip.h"
#include "preview/preview_window.h"
#include "session/workspace_model.h"

#include <QPushButton>
#include <QShortcut>

#include <utility>

PreviewAccess::PreviewAccess(QWidget* window, QPushButton* button, Qt::Key key,
                             WorkspaceModel& workspace, QString dataDir, CurrentTexts texts,
                             const DeckOptions& options)
    : QObject(window), m_window(window), m_button(button), m_workspace(workspace),
      m_dataDir(std::move(dataDir)), m_texts(std::move(texts)), m_options(options)
{
    connect(m_button, &QPushButton::clicked, this, &PreviewAccess::open);
    replace_tool_tip(m_button, m_texts().value(QStringLiteral("onizleme_ipucu")));
    auto* shortcut = new QShortcut(QKeySequence(key), m_window);
    connect(shortcut, &QShortcut::activated, this, &PreviewAccess::open);
}

void PreviewAccess::open()
{
    // The preview deletes itself on close, which empties the QPointer, so the next press gets past
    // this branch and builds a new window.
    if (m_preview) {
        if (m_preview->isMinimized())
            m_preview->showNormal();
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    const auto entries = [this] { return m_workspace.entries(); };
    m_preview = new PreviewWindow(entries, m_dataDir, m_texts(), m_window, m_options);
    connect(&m_workspace, &WorkspaceModel::changed, m_preview, &PreviewWindow::workspaceChanged);
    m_preview->show();
    m_preview->activateWindow();
}

PreviewWindow* PreviewAccess::preview() const
{
    return m_preview;
}

void PreviewAccess::retranslate()
{
    replace_tool_tip(m_button, m_texts().value(QStringLiteral("onizleme_ipucu")));
    if (m_preview)
        m_preview->setTexts(m_texts());
}

void PreviewAccess::setOptions(const DeckOptions& options)
{
    // Stored even while no preview is open, since open() hands m_options to the next one.
    m_options = options;
    if (m_preview)
        m_preview->setOptions(options);
}
