/*
 * Builds workspace entries and ties each label to its kind: the prefix that make_workspace_entry()
 * puts before the title is the one entry_from_strings() later reads the kind back from.
 */
#include "session/workspace_entry.h"

#include "library/song_library.h"

const QString& song_label_prefix()
{
    static const QString prefix = QStringLiteral("\U0001F3B5 ");
    return prefix;
}

const QString& verse_label_prefix()
{
    static const QString prefix = QStringLiteral("\U0001F4D6 ");
    return prefix;
}

const QString& text_label_prefix()
{
    static const QString prefix = QStringLiteral("\U0001F4DD ");
    return prefix;
}

const QString& label_prefix(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Song:
        return song_label_prefix();
    case EntryKind::Verse:
        return verse_label_prefix();
    case EntryKind::Text:
        return text_label_prefix();
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind lacks its case.
    return song_label_prefix();
}

WorkspaceEntry make_workspace_entry(EntryKind kind, const QString& title, const QString& text)
{
    return {kind, label_prefix(kind) + title, title, text};
}

WorkspaceEntry entry_from_strings(const QString& label, const QString& title, const QString& text)
{
    EntryKind kind = EntryKind::Song;
    if (label.startsWith(verse_label_prefix()))
        kind = EntryKind::Verse;
    else if (label.startsWith(text_label_prefix()))
        kind = EntryKind::Text;
    return {kind, label, title, text};
}

WorkspaceEntry make_song_entry(const IlahiKaydi& song)
{
    WorkspaceEntry entry = make_workspace_entry(EntryKind::Song, song.title, song.lyrics);
    entry.credits = {song.authors, song.copyright, song.ccli,
                     song.hymnNumbers.empty() ? QString() : song.hymnNumbers.front().number};
    // Second lyrics of white space only count as none. The second title is then left out too, so
    // it never stands without its text.
    if (!song.lyrics2.trimmed().isEmpty()) {
        entry.title2 = song.title2;
        entry.text2 = song.lyrics2;
    }
    return entry;
}
