/*
 * Runs saving, opening and the check before closing for one workspace, from two buttons and two
 * shortcuts. save() and open() take the same path: a file dialog gives a path, the file is written
 * or read, a failure goes to showError(), and a success settles m_unsaved and emits a signal.
 * mayClose() compares the workspace with what was last settled and calls save() when the operator
 * wants that. m_lastFolder is shared by both dialogs, so each starts where the other ended.
 */
#include "service/service_file_actions.h"

#include "guidance/tool_tip.h"
#include "seams/file_dialogs.h"
#include "seams/message_boxes.h"
#include "session/service_error_text.h"
#include "session/service_file.h"
#include "session/workspace_model.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>

#include <utility>

// Owned by the window as its child. The context and workspace are kept as references and must
// outlive this object. retranslate() needs the texts and buttons already stored, so it comes last.
ServiceFileActions::ServiceFileActions(QWidget* window, const ShellContext& context,
                                       WorkspaceModel& workspace, CurrentTexts texts,
                                       QPushButton* saveButton, QPushButton* openButton)
    : QObject(window), m_window(window), m_context(context), m_workspace(workspace),
      m_texts(std::move(texts)), m_saveButton(saveButton), m_openButton(openButton)
{
    connect(m_saveButton, &QPushButton::clicked, this, &ServiceFileActions::save);
    connect(m_openButton, &QPushButton::clicked, this, &ServiceFileActions::open);
    auto* saveKey = new QShortcut(QKeySequence::Save, window);
    connect(saveKey, &QShortcut::activated, this, &ServiceFileActions::save);
    auto* openKey = new QShortcut(QKeySequence::Open, window);
    connect(openKey, &QShortcut::activated, this, &ServiceFileActions::open);
    retranslate();
}

void ServiceFileActions::retranslate()
{
    replace_tool_tip(m_saveButton, text("servis_kaydet_ipucu"));
    replace_tool_tip(m_openButton, text("servis_ac_ipucu"));
}

QString ServiceFileActions::text(const char* key) const
{
    return m_texts().value(QString::fromLatin1(key));
}

QString ServiceFileActions::startFolder() const
{
    // Checked at each use: the folder may have been deleted or its drive removed since.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return QDir::homePath();
}

bool ServiceFileActions::save()
{
    const QString start =
        QDir(startFolder()).filePath(default_service_file_name(m_context.today()));
    const QString path = m_context.fileDialogs->saveFileName(m_window, text("servis_kaydet_baslik"),
                                                             start, text("servis_filtre"));
    if (path.isEmpty())
        return false;
    // Remembered before writing, so a second try after a failed save starts in the same folder.
    m_lastFolder = QFileInfo(path).absolutePath();
    const ServiceError error =
        write_service_file(path, m_workspace.entries(), m_workspace.translations());
    if (error.failed()) {
        showError(QStringLiteral("servis_kaydedilemedi"), path, error, ServiceAction::Save);
        return false;
    }
    // Only a written file settles the work; after a failure mayClose() still asks.
    m_unsaved.settle(m_workspace.entries(), m_workspace.translations());
    emit saved(path);
    return true;
}

void ServiceFileActions::open()
{
    const QString path = m_context.fileDialogs->openFileName(m_window, text("servis_ac_baslik"),
                                                             startFolder(), text("servis_filtre"));
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();
    // Read in full before the question, so an unreadable file costs no question and leaves the
    // workspace as it was.
    ServiceRead read = read_service_file(path);
    if (read.error.failed()) {
        showError(QStringLiteral("servis_acilamadi"), path, read.error, ServiceAction::Open);
        return;
    }
    const std::size_t count = m_workspace.size();
    if (count > 0 && !m_context.messageBoxes->question(m_window, text("servis_degistir_baslik"),
                                                       text("servis_degistir_mesaj").arg(count),
                                                       text("soru_evet"), text("soru_hayir")))
        return;
    m_workspace.replaceAll(std::move(read.entries), read.translations);
    // Taken from the workspace, since read.entries has been moved from by now.
    m_unsaved.settle(m_workspace.entries(), m_workspace.translations());
    emit opened();
}

void ServiceFileActions::showError(const QString& headKey, const QString& path,
                                   const ServiceError& error, ServiceAction action)
{
    const TextMap texts = m_texts();
    // What happened in plain words first; the exact reason on the next line.
    const QString summary = service_error_summary(error, action, texts);
    const QString detail = service_error_text(error, texts);
    // When both texts are the same, it is shown once instead of on two lines.
    const QString words = summary == detail ? summary : summary + QLatin1Char('\n') + detail;
    m_context.messageBoxes->error(m_window, texts.value(QStringLiteral("hata_baslik")),
                                  texts.value(headKey) + QLatin1Char('\n') +
                                      QDir::toNativeSeparators(path) + QStringLiteral("\n\n") +
                                      words);
}

bool ServiceFileActions::mayClose()
{
    if (!m_unsaved.unsaved(m_workspace.entries(), m_workspace.translations()))
        return true;
    switch (m_context.messageBoxes->askBeforeClose(
        m_window, text("kapat_soru_baslik"), text("kapat_soru_mesaj"),
        {text("kapat_kaydet"), text("kapat_kaydetmeden"), text("kapat_vazgec")})) {
    case MessageBoxes::CloseAnswer::Save:
        // A cancelled file dialog or a failed write gives false here, which keeps the window open
        // with the work still in it.
        return save();
    case MessageBoxes::CloseAnswer::Discard:
        return true;
    case MessageBoxes::CloseAnswer::Cancel:
        return false;
    }
    // Reached only by a value outside the three answers; the window then stays open.
    return false;
}
