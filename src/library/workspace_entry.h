#pragma once

#include <QString>

// One entry of the running order: the text its row shows, the title that
// becomes the footer of its slides and the text that is cut into slides.
// Copies, never linked to the record they came from.
struct WorkspaceEntry {
    QString label;
    QString title;
    QString text;

    friend bool operator==(const WorkspaceEntry&, const WorkspaceEntry&) = default;
};

enum class EntryKind { Song, Verse };

// The label prefixes: one pictograph and one space, U+1F3B5 for a song,
// U+1F4D6 for a verse.
const QString& song_label_prefix();
const QString& verse_label_prefix();

// An entry as a search result makes it: the prefix of its kind, then the title.
WorkspaceEntry make_workspace_entry(EntryKind kind, const QString& title, const QString& text);

// A verse when the label starts with the verse prefix, otherwise a song.
EntryKind kind_of(const WorkspaceEntry& entry);
