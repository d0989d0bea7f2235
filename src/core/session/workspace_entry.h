#pragma once

#include <QString>

// What an entry of the running order is. A switch over it names every kind,
// so a new kind shows up wherever it needs handling.
enum class EntryKind { Song, Verse, Text };

// One entry of the running order: its kind, the text its row shows, the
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

struct IlahiKaydi;

// A song of the library as a search result makes it: make_workspace_entry()
// of its title and lyrics, with its second language (title2, text2) when
// it has one.
WorkspaceEntry song_workspace_entry(const IlahiKaydi& song);

// An entry given as its three strings only (calisma_alanina_ekle(n, b, m)):
// a verse or an own text when the label starts with that prefix, otherwise
// a song.
// Every other path carries the kind from where the entry was made.
WorkspaceEntry entry_from_strings(const QString& label, const QString& title, const QString& text);
