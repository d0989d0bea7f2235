#pragma once

#include "app/desktop_folder.h"
#include "app/lang_data.h"
#include "deck/church_settings.h"
#include "deck/pptx/presentation.h"
#include "session/workspace_entry.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// One press of the deck button, decided here and shown by the window: where
// the deck goes (the church's folder or the desktop found, deck_destination.h),
// whether another Korivel wrote that file a moment ago (deck_overwrite.h),
// the deck itself (service_deck.h) and, when the church asks for it, the
// order of service beside it (order_sheet.h), and the deck's songs in the
// song-usage log (song_usage_log.h). The outcome is kept as text
// keys and arguments until it is shown, so that it renders in the language
// of the press.

// A text of the table (make_lang_data()) with the values of its %1, %2 …;
// an empty key stands for args' one text as it is (the location line, and
// the words of a failure met outside the deck writer). A failure of the
// file system adds its errno, whose words (file_error_words(),
// app/file_error_text.h) in the language shown follow args.
struct DeckRunText {
    QString key;
    QStringList args;
    int systemError = 0;
};

// How a run that wrote no deck failed.
enum class DeckRunFailure {
    None,   // the deck was written
    Writer, // the deck writer refused (pptx::Error): a file, a picture, a text
    Other,  // anything else met on the way (out of memory, say)
};

struct DeckRunInput {
    std::vector<WorkspaceEntry> entries; // the workspace at the press; not empty
    QString dataDir;
    ChurchSettings church; // its deck: the options of this run (the translation chosen)
    DesktopFolder desktop; // find_desktop_folder() of homeDir
    QString homeDir;
    QString lastDeck;       // the deck this program wrote last; empty for none
    QDateTime lastDeckTime; // its modification time seen after that write
    QDateTime now;
    TextMap texts;       // the language of the press, for the order of service's words
    QString usageLog;    // the song-usage log the deck's songs are added to (song_usage_log.h)
    QDateTime usageTime; // when they were sung, as the log has it
};

struct DeckRunOutcome {
    DeckRunFailure failure = DeckRunFailure::None;
    pptx::ErrorKind writerFailure = pptx::ErrorKind::Internal; // when failure is Writer
    QString deckPath;                     // where the deck was written, or was to be
    bool deckSaved = false;               // the deck file was written (a later step may still fail)
    QDateTime deckTime;                   // the written deck's modification time
    bool fellBack = false;                // the church's folder could not be used: the desktop
    bool replacedOthers = false;          // the file was another Korivel's deck of a moment ago
    QString titleKey;                     // the box's title
    QList<QList<DeckRunText>> paragraphs; // the box's words: lines of paragraphs
    bool written() const { return failure == DeckRunFailure::None; }
};

// Runs the deck as above. Never throws: every failure is an outcome with
// its words. A failed deck leaves an existing file as it was and logs
// nothing; an order of service or a log line that cannot be written is
// said beside the success, never in place of it. Without a desktop folder the save fails as it
// always did, and the words then also name the folders looked for.
DeckRunOutcome run_deck(const DeckRunInput& input);

// The outcome's words in texts: lines joined by a line break, paragraphs by
// a blank line.
QString deck_run_words(const DeckRunOutcome& outcome, const TextMap& texts);
