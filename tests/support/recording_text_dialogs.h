#pragma once

#include "shell/text_dialogs.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// Answers every text-entry dialog with the next prepared answer (nothing
// left, or std::nullopt: the operator cancelled) and records what each
// dialog was opened with. A driver, when set, answers instead: it gets the
// real dialog, shown, to type into.
class RecordingTextDialogs final : public TextDialogs {
public:
    struct Dialog {
        OwnText start;
        TextEntryDialog::Mode mode;
        QString windowTitle; // in the language the dialog was given
        DeckOptions cut;     // the options its slide rule describes
    };

    std::optional<OwnText> askForText(QWidget* parent, const OwnText& start,
                                      TextEntryDialog::Mode mode,
                                      const QMap<QString, QString>& texts,
                                      const DeckOptions& cut) override
    {
        dialogs << Dialog{start, mode,
                          texts.value(mode == TextEntryDialog::Mode::Add
                                          ? QStringLiteral("metin_ekle_baslik")
                                          : QStringLiteral("metin_duzenle_baslik")),
                          cut};
        if (driver) {
            TextEntryDialog dialog(start, mode, texts, parent, cut);
            dialog.show();
            return driver(dialog);
        }
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }

    QList<Dialog> dialogs;
    QList<std::optional<OwnText>> answers;
    std::function<std::optional<OwnText>(TextEntryDialog&)> driver;
};
