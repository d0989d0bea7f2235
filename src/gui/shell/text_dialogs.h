#pragma once

#include "shell/text_entry_dialog.h"

#include <QMap>
#include <QString>

#include <optional>

class QWidget;

// The seam for the dialog of an own text entry: the window asks this
// interface, the program passes the one that shows TextEntryDialog, tests
// pass a recorder or a driver of the real dialog. Nothing when the
// operator cancelled; otherwise words that check_text_entry() accepts.
class TextDialogs {
public:
    virtual ~TextDialogs() = default;
    // start: empty for a new entry, the entry's words when it is edited;
    // cut: the deck's options, which the dialog's slide rule describes.
    virtual std::optional<OwnText> askForText(QWidget* parent, const OwnText& start,
                                              TextEntryDialog::Mode mode,
                                              const QMap<QString, QString>& texts,
                                              const DeckOptions& cut) = 0;
};

class QtTextDialogs final : public TextDialogs {
public:
    std::optional<OwnText> askForText(QWidget* parent, const OwnText& start,
                                      TextEntryDialog::Mode mode,
                                      const QMap<QString, QString>& texts,
                                      const DeckOptions& cut) override;
};
