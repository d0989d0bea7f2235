/*
 * Shows the song editor and its three questions as modal Qt dialogs, so each call returns once its
 * dialog has closed. The questions share ask(), which builds the box, waits, and turns the pressed
 * button into its position in the list. Callers put the confirming answers first and the cancel
 * answer last, and read the index by that order.
 */
#include "shell/song_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

// A question with the given buttons, the last one the cancel (Escape)
// button; gives the index of the button pressed.
int ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
        const QStringList& buttons)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QPushButton*> made;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        made << box.addButton(buttons[i], i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                                  : QMessageBox::AcceptRole);
    // Enter pressed right away and Escape both land on the last button, so neither replaces nor
    // deletes a song. last() needs a non-empty list, so the caller must pass at least one button
    // text.
    box.setDefaultButton(made.last());
    box.setEscapeButton(made.last());
    box.exec();
    // The middle of three buttons gives 1. A button that is not in the list gives -1, which the
    // callers treat like cancel.
    return int(made.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

} // namespace

void QtSongDialogs::editSong(QWidget* parent, SongEditorDialog::Setup setup)
{
    SongEditorDialog dialog(std::move(setup), parent);
    dialog.exec();
}

SongDialogs::TitleAnswer QtSongDialogs::askTitleTaken(QWidget* parent, const TextMap& texts,
                                                      const QString& text)
{
    switch (ask(parent, QMessageBox::Question,
                texts.value(QStringLiteral("ilahi_ayni_baslik_baslik")), text,
                {texts.value(QStringLiteral("ilahi_degistir")),
                 texts.value(QStringLiteral("ilahi_ikisi")),
                 texts.value(QStringLiteral("ilahi_vazgec"))})) {
    case 0:
        return TitleAnswer::Replace;
    case 1:
        return TitleAnswer::KeepBoth;
    default:
        return TitleAnswer::Cancel;
    }
}

bool QtSongDialogs::askKeepBoth(QWidget* parent, const TextMap& texts, const QString& text)
{
    return ask(parent, QMessageBox::Warning, texts.value(QStringLiteral("ilahi_degismis_baslik")),
               text,
               {texts.value(QStringLiteral("ilahi_ikisi")),
                texts.value(QStringLiteral("ilahi_vazgec"))}) == 0;
}

bool QtSongDialogs::askDelete(QWidget* parent, const TextMap& texts, const QString& text)
{
    return ask(parent, QMessageBox::Question, texts.value(QStringLiteral("ilahi_sil_soru_baslik")),
               text,
               {texts.value(QStringLiteral("ilahi_sil")),
                texts.value(QStringLiteral("ilahi_vazgec"))}) == 0;
}
