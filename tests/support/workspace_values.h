#pragma once

#include "session/workspace_entry.h"

#include <QString>

#include <utility>
#include <vector>

// Workspace entries as the tests write them, and back.

inline WorkspaceEntry songEntry(const QString& title, const QString& text)
{
    return make_workspace_entry(EntryKind::Song, title, text);
}

inline WorkspaceEntry verseEntry(const QString& title, const QString& text)
{
    return make_workspace_entry(EntryKind::Verse, title, text);
}

inline WorkspaceEntry textEntry(const QString& title, const QString& text)
{
    return make_workspace_entry(EntryKind::Text, title, text);
}

// Song entries from (title, text) pairs, in order.
inline std::vector<WorkspaceEntry>
songEntries(const std::vector<std::pair<QString, QString>>& pairs)
{
    std::vector<WorkspaceEntry> entries;
    entries.reserve(pairs.size());
    for (const auto& [title, text] : pairs)
        entries.push_back(songEntry(title, text));
    return entries;
}

// (title, text) of every entry, in order: what the deck and the preview
// take of an entry.
inline std::vector<std::pair<QString, QString>>
titlesAndTexts(const std::vector<WorkspaceEntry>& entries)
{
    std::vector<std::pair<QString, QString>> pairs;
    pairs.reserve(entries.size());
    for (const WorkspaceEntry& entry : entries)
        pairs.emplace_back(entry.title, entry.text);
    return pairs;
}
