#pragma once

#include "session/workspace_entry.h"

#include <QString>

#include <vector>

// Song entries of a benchmark's workspace: "İlahi n" with four verses of
// a psalm, about 900 characters each, every entry's text its own.
inline WorkspaceEntry bench_hymn(int n)
{
    QString lyrics;
    for (int verse = 1; verse <= 4; ++verse)
        lyrics += QStringLiteral("[V%1]\n Rab çobanımdır, eksiğim olmaz %2\n Beni yeşil çayırlarda "
                                 "yatırır\n Durgun suların kıyısına götürür\n Canımı tazeler "
                                 "Rab\n\n")
                      .arg(verse)
                      .arg(n);
    return make_workspace_entry(EntryKind::Song, QStringLiteral("İlahi %1").arg(n), lyrics);
}

inline std::vector<WorkspaceEntry> bench_hymns(int count)
{
    std::vector<WorkspaceEntry> entries;
    entries.reserve(std::size_t(count));
    for (int n = 0; n < count; ++n)
        entries.push_back(bench_hymn(n));
    return entries;
}
