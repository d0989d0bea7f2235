#include "session/workspace_history.h"

#include <QSet>

namespace {

// The storage of a text, by which two copies of one text are known.
const void* storage_of(const QString& text)
{
    return text.isEmpty() ? nullptr : static_cast<const void*>(text.constData());
}

template <typename Visit>
void for_each_text(const WorkspaceEntry& entry, Visit visit)
{
    visit(entry.label);
    visit(entry.title);
    visit(entry.text);
}

} // namespace

qint64 WorkspaceHistory::stepBytes(const Order& order, const Order& neighbour)
{
    QSet<const void*> shared;
    shared.reserve(qsizetype(neighbour.size() * 3));
    for (const WorkspaceEntry& entry : neighbour)
        for_each_text(entry, [&shared](const QString& text) { shared.insert(storage_of(text)); });

    qint64 bytes = qint64(order.size() * sizeof(WorkspaceEntry));
    // A text that stands twice in the order (a song added twice) is one
    // storage: counted once.
    QSet<const void*> counted;
    for (const WorkspaceEntry& entry : order) {
        for_each_text(entry, [&](const QString& text) {
            const void* storage = storage_of(text);
            if (!storage || shared.contains(storage) || counted.contains(storage))
                return;
            counted.insert(storage);
            bytes += qint64(text.size()) * qint64(sizeof(QChar)) + kTextOverhead;
        });
    }
    return bytes;
}

void WorkspaceHistory::record(Order before, const Order& after)
{
    for (const Step& step : m_redo)
        m_bytes -= step.bytes;
    m_redo.clear();
    const qint64 bytes = stepBytes(before, after);
    m_undo.push_back({std::move(before), bytes});
    m_bytes += bytes;
    keepWithinBounds();
}

std::optional<WorkspaceHistory::Order> WorkspaceHistory::undo(Order current)
{
    return step(m_undo, m_redo, std::move(current));
}

std::optional<WorkspaceHistory::Order> WorkspaceHistory::redo(Order current)
{
    return step(m_redo, m_undo, std::move(current));
}

std::optional<WorkspaceHistory::Order> WorkspaceHistory::step(std::deque<Step>& from,
                                                              std::deque<Step>& to, Order current)
{
    if (from.empty())
        return std::nullopt;
    Step taken = std::move(from.back());
    from.pop_back();
    m_bytes -= taken.bytes;
    const qint64 bytes = stepBytes(current, taken.order);
    to.push_back({std::move(current), bytes});
    m_bytes += bytes;
    keepWithinBounds();
    return std::move(taken.order);
}

void WorkspaceHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_bytes = 0;
}

void WorkspaceHistory::keepWithinBounds()
{
    // The steps farthest from the present go first. The last undo step
    // stays, whatever it costs, so the change just made can be taken back.
    const auto over = [this] {
        return m_undo.size() + m_redo.size() > kMaxSteps || m_bytes > kMaxBytes;
    };
    while (over()) {
        std::deque<Step>* from = nullptr;
        if (m_undo.size() > 1)
            from = &m_undo;
        else if (!m_redo.empty() && (m_redo.size() > 1 || !m_undo.empty()))
            from = &m_redo;
        if (!from)
            break;
        m_bytes -= from->front().bytes;
        from->pop_front();
    }
}
