#pragma once

#include "session/workspace_entry.h"

#include <QByteArray>
#include <QObject>

#include <vector>

// The workspace of the service: its entries from top to bottom,
// held by the main window as its state. The workspace list draws it and
// reports the operator's moves, which the window applies here. Every change
// is announced twice: first what changed (for the list's rows), then
// changed() (for the preview and the recovery file).
//
// Each entry's line of the service file is made once, when first asked
// for, so the recovery file written after every change costs a join of
// lines rather than a conversion of the whole order.
class WorkspaceModel final : public QObject {
    Q_OBJECT

public:
    explicit WorkspaceModel(QObject* parent = nullptr);

    const std::vector<WorkspaceEntry>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Adds entry at the bottom.
    void append(WorkspaceEntry entry);
    // Moves the entry at from to index to; an index out of range or from ==
    // to changes nothing and announces nothing.
    void move(std::size_t from, std::size_t to);
    // Removes the entry at index; out of range: nothing.
    void remove(std::size_t index);
    // Replaces every entry at once.
    void replaceAll(std::vector<WorkspaceEntry> entries);
    // The same with the service's translations (a service opened or brought
    // back), announced as one change.
    void replaceAll(std::vector<WorkspaceEntry> entries, const QString& translations);
    // Makes the order hold entries, changing only what differs: the entries
    // before the first difference and after the last stay as they are (and
    // so do their rows and service-file lines). When the difference is one
    // entry moved, it is a move; otherwise the entries between are removed
    // and inserted one by one, or, when more than kStepwiseLimit of them
    // differ, the whole order is replaced (reset). One changed(); nothing
    // announced when nothing differs. An undo and an edit go this way.
    void setEntries(std::vector<WorkspaceEntry> entries);
    static constexpr std::size_t kStepwiseLimit = 25;

    // The whole order in the service file form (service_to_json's bytes,
    // with the member "translations" when set).
    QByteArray serviceJson() const;

    // The service's translations as the service file keeps them (empty:
    // the default). A change announces translationsChanged(), then changed().
    const QString& translations() const { return m_translations; }
    void setTranslations(const QString& translations);

signals:
    void inserted(int index);
    void moved(int from, int to);
    void removed(int index);
    void reset();
    // Emitted after every change, once.
    void changed();
    void translationsChanged();

private:
    std::vector<WorkspaceEntry> m_entries;
    QString m_translations;
    mutable std::vector<QByteArray> m_lines; // beside m_entries; empty: not made yet
};
