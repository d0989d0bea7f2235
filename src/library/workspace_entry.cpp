/*
 * Builds running-order entries and reads their kind back. WorkspaceEntry has no field for the
 * kind, so the prefix that make_workspace_entry() puts on the label is all kind_of() can go by.
 */
#include "library/workspace_entry.h"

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

WorkspaceEntry make_workspace_entry(EntryKind kind, const QString& title, const QString& text)
{
    const QString& prefix = kind == EntryKind::Verse ? verse_label_prefix() : song_label_prefix();
    return {prefix + title, title, text};
}

EntryKind kind_of(const WorkspaceEntry& entry)
{
    return entry.label.startsWith(verse_label_prefix()) ? EntryKind::Verse : EntryKind::Song;
}
