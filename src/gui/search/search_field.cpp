/*
 * Steps in front of QLineEdit for a few events and leaves the rest to it. Text arriving by paste
 * key, menu, middle button or drop is first offered to takeLines(); when that returns true the
 * text has gone out through linesPasted() and the normal insertion must be skipped.
 */
#include "search/search_field.h"

#include "session/pasted_bulletin.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

bool SearchField::event(QEvent* event)
{
    // Qt offers a key to the focused widget as ShortcutOverride before any shortcut fires.
    // QLineEdit would accept undo and redo here and so keep them from the window.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination combination = key->keyCombination();
        // Two combinations are spelled out because the standard redo keys differ between
        // platforms.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
            combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            // Left unaccepted, the key goes on to the window's shortcut.
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void SearchField::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is masked out; Escape with Shift, Ctrl or Alt goes to the line edit.
    if (event->key() == Qt::Key_Escape &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        clear();
        event->accept();
        return;
    }
    // takeLines() stands last because it emits: it must not run for other keys or a read-only
    // field.
    if (event->matches(QKeySequence::Paste) && !isReadOnly() &&
        takeLines(QGuiApplication::clipboard()->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchField::keyReleaseEvent(QKeyEvent* event)
{
    // The line edit handles the release first, so receivers see the field in its final state.
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased(event);
}

void SearchField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste goes through the same test as the paste keys. Qt
    // names the action in later versions; before, its text is the line
    // edit's own "&Paste" in the language of Qt's texts, then the key.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        // The part before the tab is compared: "&Paste\tCtrl+V" yields "&Paste".
        if (action->objectName() != QLatin1String("edit-paste") &&
            action->text().section(u'\t', 0, 0) != pasteText)
            continue;
        // Drops the action's built-in paste, which would otherwise insert the text as well.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, &SearchField::pasteClipboard);
    }
    menu->popup(event->globalPos());
}

void SearchField::mouseReleaseEvent(QMouseEvent* event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // The mouse selection is a clipboard of its own that only some platforms have, hence the
    // supportsSelection() test.
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
        takeLines(clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SearchField::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasText() && !isReadOnly() && takeLines(event->mimeData()->text())) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

bool SearchField::takeLines(const QString& text)
{
    if (!is_bulletin(text))
        return false;
    emit linesPasted(text);
    return true;
}

void SearchField::pasteClipboard()
{
    if (!takeLines(QGuiApplication::clipboard()->text()))
        paste();
}
