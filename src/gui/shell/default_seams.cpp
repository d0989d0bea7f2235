/*
 * Gives a shell context working defaults, testing each seam on its own: one already set stays in
 * use, and its owning member here stays null.
 */
#include "shell/default_seams.h"

#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/song_dialogs.h"
#include "shell/print_dialogs.h"
#include "shell/text_dialogs.h"

DefaultSeams::DefaultSeams(ShellContext& context)
{
    if (!context.messageBoxes) {
        m_boxes = std::make_unique<QtMessageBoxes>();
        context.messageBoxes = m_boxes.get();
    }
    if (!context.fileDialogs) {
        m_fileDialogs = std::make_unique<QtFileDialogs>();
        context.fileDialogs = m_fileDialogs.get();
    }
    if (!context.textDialogs) {
        m_textDialogs = std::make_unique<QtTextDialogs>();
        context.textDialogs = m_textDialogs.get();
    }
    if (!context.songDialogs) {
        m_songDialogs = std::make_unique<QtSongDialogs>();
        context.songDialogs = m_songDialogs.get();
    }
    if (!context.printDialogs) {
        m_printDialogs = std::make_unique<QtPrintDialogs>();
        context.printDialogs = m_printDialogs.get();
    }
    // Reads the clock on each call, so a run past midnight gets the new day.
    if (!context.today)
        context.today = [] { return QDate::currentDate(); };
}

// Defined here because the unique_ptr members need the complete seam types to delete them.
DefaultSeams::~DefaultSeams() = default;
