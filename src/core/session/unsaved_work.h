#pragma once

#include "session/workspace_entry.h"

#include <QString>

#include <vector>

// Whether closing the window would lose work. The workspace is compared
// with what it held when it was last settled: opened from a service file or
// saved to one (at start nothing is settled, the workspace is empty).
// Entries brought back from the recovery file are not settled: that file is
// their only copy. An empty workspace never counts as unsaved: closing it
// loses nothing. The comparison is of whole entries (kind, label, title,
// text and the edited mark) and of the service's translations, which a
// service file keeps beside them, so an entry moved, edited or removed and
// put back the same counts as unchanged. No failure: a plain value.
class UnsavedWork final {
public:
    // entries and translations are what the workspace holds now and counts
    // as kept.
    void settle(const std::vector<WorkspaceEntry>& entries, const QString& translations)
    {
        m_settled = entries;
        m_settledTranslations = translations;
    }
    bool unsaved(const std::vector<WorkspaceEntry>& entries, const QString& translations) const
    {
        return !entries.empty() && (entries != m_settled || translations != m_settledTranslations);
    }

private:
    std::vector<WorkspaceEntry> m_settled;
    QString m_settledTranslations;
};
