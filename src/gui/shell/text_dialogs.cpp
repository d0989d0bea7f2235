/*
 * Runs a TextEntryDialog on the stack with exec() and turns its outcome into an optional: the
 * fields' words after Accepted, nothing after any other result.
 */
#include "shell/text_dialogs.h"

std::optional<OwnText> QtTextDialogs::askForText(QWidget* parent, const OwnText& start,
                                                 TextEntryDialog::Mode mode,
                                                 const QMap<QString, QString>& texts,
                                                 const DeckOptions& cut)
{
    TextEntryDialog dialog(start, mode, texts, parent, cut);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ownText();
}
