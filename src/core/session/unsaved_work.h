#pragma once

#include "session/workspace_entry.h"

#include <vector>

// Whether closing the window would lose work. The workspace is compared
// with what it held when it was last settled: opened from a service file or
// saved to one (at start nothing is settled, the order is empty). Entries
// brought back from the recovery file are not settled: that file is their
// only copy. An empty order never counts as unsaved:
// closing it loses nothing. The comparison is of whole entries (kind, label,
// title, text and the edited mark), so an entry moved, edited or removed
// and put back the same counts as unchanged. No failure: a plain value.
class UnsavedWork final {
public:
    // entries are what the order holds now and counts as kept.
    void settle(const std::vector<WorkspaceEntry>& entries) { m_settled = entries; }
    bool unsaved(const std::vector<WorkspaceEntry>& entries) const
    {
        return !entries.empty() && entries != m_settled;
    }

private:
    std::vector<WorkspaceEntry> m_settled;
};
