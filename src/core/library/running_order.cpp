/*
 * Keeps an ordered list of entries beside a parallel list of their serialized lines, and reports
 * each edit with its own signal followed by changed(). Every edit must treat both lists alike,
 * because index i has to mean the same entry in each. An empty line marks an entry not serialized
 * yet, so serviceJson() converts only those and reuses the rest.
 */
#include "library/running_order.h"

#include "library/service_file.h"

#include <iterator>

RunningOrder::RunningOrder(QObject* parent) : QObject(parent) {}

void RunningOrder::append(WorkspaceEntry entry)
{
    m_entries.push_back(std::move(entry));
    m_lines.emplace_back();
    emit inserted(int(m_entries.size() - 1));
    emit changed();
}

void RunningOrder::move(std::size_t from, std::size_t to)
{
    if (from >= m_entries.size() || to >= m_entries.size() || from == to)
        return;
    // The erase comes first, so `to` is the final index: moving 0 to 2 in A B C gives B C A.
    const auto shift = [from, to](auto& list) {
        auto item = std::move(list[from]);
        list.erase(list.begin() + std::ptrdiff_t(from));
        list.insert(list.begin() + std::ptrdiff_t(to), std::move(item));
    };
    shift(m_entries);
    shift(m_lines);
    emit moved(int(from), int(to));
    emit changed();
}

void RunningOrder::remove(std::size_t index)
{
    if (index >= m_entries.size())
        return;
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
    m_lines.erase(m_lines.begin() + std::ptrdiff_t(index));
    emit removed(int(index));
    emit changed();
}

void RunningOrder::replaceAll(std::vector<WorkspaceEntry> entries)
{
    m_entries = std::move(entries);
    m_lines.assign(m_entries.size(), QByteArray());
    emit reset();
    emit changed();
}

QByteArray RunningOrder::serviceJson() const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_lines[i].isEmpty())
            m_lines[i] = service_entry_line(m_entries[i]);
    }
    return service_from_lines(m_lines);
}
