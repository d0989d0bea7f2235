#pragma once

#include "app/lang_data.h"
#include "deck/deck_options.h"
#include "session/workspace_entry.h"
#include "song_editor/song_draft.h"
#include "song_editor/song_folder_edit.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class MessageBoxes;
class QMenu;
class QPushButton;
class ResultButton;
class SongCatalog;
class SongDialogs;
class QWidget;

// The song editor's flow: "New Song" (the songs panel's small button in
// its top right corner, and Ctrl+N) and "Edit Song" (a song result's
// context menu, and F2 on a focused song result) open the editor through
// the SongDialogs seam; its save and delete change the song folder
// (song_folder_edit.h) and then the library in memory (SongCatalog), one
// song at a time, after which libraryChanged() asks the window to search
// again. A clash of titles or a file changed on disk is asked about; a
// refused save is named in an error box over the editor, which keeps its
// text. A deleted song's file is in the backup folder: the context menus of
// the song list bring the last one back (as often as songs were deleted,
// while the program runs). The workspace and its undo are never touched.
class SongEditorActions final : public QObject {
    Q_OBJECT

public:
    struct Parts {
        QWidget* window;
        SongDialogs& dialogs;
        MessageBoxes& boxes;
        CurrentTexts texts;
        QString dataDir;
        SongCatalog& catalog;
        QWidget* corner; // the songs panel: the button sits in its top right corner
        std::function<DeckOptions()> options;
        // The hymnal a number typed for a song without one goes to (the
        // main hymnal); empty: the hymnal without a name.
        std::function<QString()> mainHymnal = {};
    };

    explicit SongEditorActions(Parts parts);

    void newSong();
    // The song of a result (found in the library by title and lyrics).
    void editSong(const WorkspaceEntry& entry);
    void deleteSong(const WorkspaceEntry& entry);
    // Brings the last deleted song back; false when there is none or it
    // failed (said in a box).
    bool bringBackLast();
    int deletedCount() const { return int(m_deleted.size()); }

    // A song result's context menu (result) or the list's (nullptr), made
    // for the caller to show.
    QMenu* makeMenu(ResultButton* result, QWidget* parent);
    // Gives a song result its context menu.
    void attachResult(ResultButton* result);
    // For the list itself (where no result is).
    void attachList(QWidget* list);

    QPushButton* button() const { return m_button; }
    void retranslate();

signals:
    void libraryChanged();
    // A line for the window's note line.
    void note(const QString& words);

private:
    void editFocusedResult();
    bool save(const SongDraft& draft, const QString& fileName, const SongFileStamp& stamp,
              const QString& titleBefore);
    bool removeFile(const QString& fileName, const QString& title);
    void apply(const SongSaveOutcome& outcome, const QString& editedFile);
    QString sameTitleFile(const QString& title, const QString& ownFile) const;
    void removeRecordOf(const QString& fileName);
    QWidget* dialogParent() const;
    void refuse(const QString& words);

    Parts m_parts;
    QPushButton* m_button;
    struct Deleted {
        QString backupPath;
        QString fileName;
        QString title;
    };
    std::vector<Deleted> m_deleted;
};
