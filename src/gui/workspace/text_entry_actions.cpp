/*
 * Turns the text dialog's answers into changes of the workspace: the button and Ctrl+T add an
 * entry, a row's edit request replaces one. Both paths write to the model and leave the drawing to
 * the list. Texts and deck options are fetched anew for each dialog, so retranslate() has only the
 * tool tip to renew.
 */
#include "workspace/text_entry_actions.h"

#include "guidance/tool_tip.h"
#include "session/workspace_model.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/text_dialogs.h"
#include "workspace/workspace_list.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <utility>

TextEntryActions::TextEntryActions(QWidget* window, TextDialogs& dialogs, WorkspaceModel& workspace,
                                   CurrentTexts texts, QPushButton* addButton, WorkspaceList* rows,
                                   std::function<DeckOptions()> cut)
    : QObject(window), m_window(window), m_dialogs(dialogs), m_workspace(workspace),
      m_texts(std::move(texts)), m_addButton(addButton), m_rows(rows), m_cut(std::move(cut))
{
    connect(m_rows, &WorkspaceList::editRequested, this, &TextEntryActions::edit);
    connect(m_addButton, &QPushButton::clicked, this, &TextEntryActions::add);
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), window);
    connect(key, &QShortcut::activated, this, &TextEntryActions::add);
    retranslate();
}

void TextEntryActions::retranslate()
{
    replace_tool_tip(m_addButton, m_texts().value(QStringLiteral("metin_ekle_ipucu")));
}

void TextEntryActions::add()
{
    const std::optional<OwnText> words =
        m_dialogs.askForText(m_window, {}, TextEntryDialog::Mode::Add, m_texts(), m_cut());
    // An empty answer leaves the workspace as it is.
    if (words)
        m_workspace.append(make_workspace_entry(EntryKind::Text, words->title, words->text));
}

void TextEntryActions::edit(int index)
{
    if (index < 0 || std::size_t(index) >= m_workspace.size())
        return;
    // A copy, since the model can change while the dialog is open; it is compared with the entry
    // at index afterwards.
    const WorkspaceEntry entry = m_workspace.entries()[std::size_t(index)];
    const std::optional<OwnText> words = m_dialogs.askForText(
        m_window, {entry.title, entry.text}, TextEntryDialog::Mode::Edit, m_texts(), m_cut());
    // The dialog was modal: the order may not hold that entry at index any more.
    if (!words || std::size_t(index) >= m_workspace.size() ||
        !(m_workspace.entries()[std::size_t(index)] == entry))
        return;
    // Without this, confirming a song unchanged would mark it as edited.
    if (words->title == entry.title && words->text == entry.text)
        return;
    WorkspaceEntry replacement = make_workspace_entry(entry.kind, words->title, words->text);
    // An own text is the operator's words already; a song or verse now differs
    // from the library's.
    replacement.edited = entry.kind != EntryKind::Text;
    // The new entry is made from kind, title and text alone, so the credits have to be carried
    // over.
    replacement.credits = entry.credits;
    std::vector<WorkspaceEntry> entries = m_workspace.entries();
    entries[std::size_t(index)] = replacement;
    m_workspace.setEntries(std::move(entries));
    // The edited row was made again: the keyboard goes back to it.
    const QList<CalismaOgesi*> rows = m_rows->entries();
    // A reset list builds 25 rows at first: an entry at index 40 may have no row yet, and the
    // focus is then not set.
    if (index < rows.size())
        rows[index]->setFocus(Qt::OtherFocusReason);
}
