#pragma once

#include "app/lang_data.h"
#include "shell/song_editor_dialog.h"

#include <QString>

class QWidget;

// The seam for the song editor and its questions: the window asks this
// interface, the program passes the one that shows SongEditorDialog and
// message boxes, tests pass a recorder or a driver of the real dialog.
class SongDialogs {
public:
    enum class TitleAnswer { Replace, KeepBoth, Cancel };

    virtual ~SongDialogs() = default;
    // Shows the editor until it is closed; saving and deleting happen
    // through setup's callbacks while it is open.
    virtual void editSong(QWidget* parent, SongEditorDialog::Setup setup) = 0;
    // A song of the title exists already (text names it): replace it, keep
    // both, or cancel (also Escape).
    virtual TitleAnswer askTitleTaken(QWidget* parent, const TextMap& texts,
                                      const QString& text) = 0;
    // The edited file changed on disk: save beside it (true) or cancel.
    virtual bool askKeepBoth(QWidget* parent, const TextMap& texts, const QString& text) = 0;
    // Delete the song (true) or not.
    virtual bool askDelete(QWidget* parent, const TextMap& texts, const QString& text) = 0;
};

class QtSongDialogs final : public SongDialogs {
public:
    void editSong(QWidget* parent, SongEditorDialog::Setup setup) override;
    TitleAnswer askTitleTaken(QWidget* parent, const TextMap& texts, const QString& text) override;
    bool askKeepBoth(QWidget* parent, const TextMap& texts, const QString& text) override;
    bool askDelete(QWidget* parent, const TextMap& texts, const QString& text) override;
};
