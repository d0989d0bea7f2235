/*
 * Holds the order of the service and, at the same index beside each entry, that entry's line of
 * the service file. Both lists are resized and reordered together before a signal goes out, so a
 * listener finds them in step. setEntries() compares a wanted order with the present one and
 * reaches it by a move, by single removals and insertions, or by a full replacement. serviceJson()
 * fills the lines still empty and joins them, so an entry that only moved keeps its line.
 */
#include "session/workspace_model.h"

#include "session/service_file.h"

#include <algorithm>
#include <iterator>

namespace {

// Equal entries; an undo gives back copies that share their texts with the
// entries they were taken from, which are then known equal without reading
// the texts.
bool same_text(const QString& a, const QString& b)
{
    return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
}

bool same_entry(const WorkspaceEntry& a, const WorkspaceEntry& b)
{
    return a.kind == b.kind && same_text(a.label, b.label) && same_text(a.title, b.title) &&
           same_text(a.text, b.text) && a.translations == b.translations &&
           same_text(a.title2, b.title2) && same_text(a.text2, b.text2);
}

} // namespace

WorkspaceModel::WorkspaceModel(QObject* parent) : QObject(parent) {}

void WorkspaceModel::append(WorkspaceEntry entry)
{
    m_entries.push_back(std::move(entry));
    m_lines.emplace_back();
    emit inserted(int(m_entries.size() - 1));
    emit changed();
}

void WorkspaceModel::move(std::size_t from, std::size_t to)
{
    if (from >= m_entries.size() || to >= m_entries.size() || from == to)
        return;
    // The target is an index in the finished list, so it needs no correction after the erase.
    // Moving 0 to 2 in A, B, C leaves B, C, then inserts at 2 and gives B, C, A.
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

void WorkspaceModel::remove(std::size_t index)
{
    if (index >= m_entries.size())
        return;
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
    m_lines.erase(m_lines.begin() + std::ptrdiff_t(index));
    emit removed(int(index));
    emit changed();
}

void WorkspaceModel::replaceAll(std::vector<WorkspaceEntry> entries)
{
    // Handing over the present translations makes them compare equal below, so no
    // translationsChanged() is emitted.
    replaceAll(std::move(entries), m_translations);
}

void WorkspaceModel::replaceAll(std::vector<WorkspaceEntry> entries, const QString& translations)
{
    m_entries = std::move(entries);
    m_lines.assign(m_entries.size(), QByteArray());
    // Compared before the assignment, and announced only once both the entries and the
    // translations are in place.
    const bool translationsChange = translations != m_translations;
    m_translations = translations;
    emit reset();
    if (translationsChange)
        emit translationsChanged();
    emit changed();
}

void WorkspaceModel::setEntries(std::vector<WorkspaceEntry> entries)
{
    const std::size_t have = m_entries.size();
    const std::size_t want = entries.size();
    std::size_t head = 0;
    while (head < have && head < want && same_entry(m_entries[head], entries[head]))
        ++head;
    std::size_t tail = 0;
    // Subtracting the head keeps an entry from being counted at both ends. Going from A, A to A,
    // the head takes one, the tail none, and one removal is left.
    while (tail < have - head && tail < want - head &&
           same_entry(m_entries[have - 1 - tail], entries[want - 1 - tail]))
        ++tail;
    const std::size_t gone = have - head - tail;
    const std::size_t coming = want - head - tail;
    if (gone == 0 && coming == 0)
        return;
    // One entry taken from one end of the changed span to the other: a
    // move, however long the span (an undone drag from the top to the end).
    if (gone == coming && gone > 1) {
        const auto same = [&](std::size_t mine, std::size_t theirs) {
            return same_entry(m_entries[mine], entries[theirs]);
        };
        const std::size_t last = head + gone - 1;
        bool down = same(head, last); // the first went to the end
        bool up = same(last, head);   // the last went to the front
        // For A, B, C becoming B, C, A the first equals the new last, and each later entry equals
        // the one wanted a place earlier, so down holds. Two swapped entries satisfy both
        // directions, and down is taken.
        for (std::size_t i = head; (down || up) && i < last; ++i) {
            down = down && same(i + 1, i);
            up = up && same(i, i + 1);
        }
        if (down || up) {
            // move() emits changed() itself, so this path returns without a second one.
            move(down ? head : last, down ? last : head);
            return;
        }
    }
    if (std::max(gone, coming) > kStepwiseLimit) {
        replaceAll(std::move(entries));
        return;
    }
    // From the bottom of the changed span up, so each index stays valid.
    for (std::size_t i = head + gone; i-- > head;) {
        m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
        m_lines.erase(m_lines.begin() + std::ptrdiff_t(i));
        emit removed(int(i));
    }
    // Rising order makes each index the entry's final place. An entry is moved out of the wanted
    // list once and not read again.
    for (std::size_t i = head; i < head + coming; ++i) {
        m_entries.insert(m_entries.begin() + std::ptrdiff_t(i), std::move(entries[i]));
        m_lines.insert(m_lines.begin() + std::ptrdiff_t(i), QByteArray());
        emit inserted(int(i));
    }
    emit changed();
}

QByteArray WorkspaceModel::serviceJson() const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_lines[i].isEmpty())
            m_lines[i] = service_entry_line(m_entries[i]);
    }
    return service_from_lines(m_lines, m_translations);
}

void WorkspaceModel::setTranslations(const QString& translations)
{
    if (translations == m_translations)
        return;
    m_translations = translations;
    emit translationsChanged();
    emit changed();
}
