#pragma once

#include <QString>
#include <QStringList>

// What an entry of the workspace is. A switch over it names every kind,
// so a new kind shows up wherever it needs handling.
enum class EntryKind { Song, Verse, Text };

// Who wrote a song and who holds its rights, as its song file names them:
// shown on the song's slides when the church asks for it.
struct SongCredits {
    QStringList authors; // words and music, in the file's order
    QString copyright;   // without the sign
    QString ccli;        // the song's CCLI number
    // The song's number in its first hymnal, for the song-usage log; the
    // credits line never shows it.
    QString hymnNumber = {};

    bool isEmpty() const
    {
        return authors.isEmpty() && copyright.isEmpty() && ccli.isEmpty() && hymnNumber.isEmpty();
    }
    friend bool operator==(const SongCredits&, const SongCredits&) = default;
};

// One entry of the workspace: its kind, the text its row shows, the
// title that becomes the footer of its slides and the text that is cut into
// slides. Copies, never linked to the record they came from.
//
// edited: a song or verse whose title or text the operator changed for this
// service (the library and the verse file keep theirs). It marks the row
// while the program runs; service and recovery files hold the changed
// words, not the mark.
struct WorkspaceEntry {
    EntryKind kind = EntryKind::Song;
    QString label;
    QString title;
    QString text;
    bool edited = false;
    // A verse row's own translations ("first", "second", "both"), over the
    // service's; empty: the service's.
    QString translations{};
    // A song's credits, carried from the library record it was added from
    // and kept by service and recovery files; always empty for a verse or
    // an own text.
    SongCredits credits = {};
    // A song in two languages: its title and text in the second language
    // (the song file's `title_2` and `lyrics_2`); empty for a song in one.
    QString title2{};
    QString text2{};

    friend bool operator==(const WorkspaceEntry&, const WorkspaceEntry&) = default;
};

// The label prefixes: one pictograph and one space, U+1F3B5 for a song,
// U+1F4D6 for a verse, U+1F4DD (a memo) for an own text the operator wrote.
const QString& song_label_prefix();
const QString& verse_label_prefix();
const QString& text_label_prefix();
const QString& label_prefix(EntryKind kind);

// An entry as a search result makes it: the prefix of its kind, then the title.
WorkspaceEntry make_workspace_entry(EntryKind kind, const QString& title, const QString& text);

// An entry given as its three strings only (calisma_alanina_ekle(n, b, m)):
// a verse or an own text when the label starts with that prefix, otherwise
// a song.
// Every other path carries the kind from where the entry was made.
WorkspaceEntry entry_from_strings(const QString& label, const QString& title, const QString& text);

struct IlahiKaydi;

// The entry a song of the library makes (a search result, Enter, a pasted
// list): make_workspace_entry() of its title and lyrics, with its credits
// and, when it has one, its second language (title2, text2).
WorkspaceEntry make_song_entry(const IlahiKaydi& song);
