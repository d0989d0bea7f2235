#pragma once

#include "session/workspace_entry.h"

#include <QtGlobal>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

// The undo and redo steps of the workspace. A step is the whole order
// as it stood before (undo) or after (redo) one change, so every kind of
// change (add, remove, move, drag, open, recovery, edit) is undone the same
// way and no change needs an inverse of its own. A copy of an order shares
// the texts with the order it was taken from (QString is implicitly
// shared): a step costs its vector of entries plus the texts that no longer
// stand in the order next to it, such as the text of a removed entry or the
// old version of an edited one.
//
// Bounds: at most kMaxSteps steps (undo and redo together), and at most
// kMaxBytes counted as just said, each text at 2 bytes per UTF-16 unit plus
// kTextOverhead, each entry at sizeof(WorkspaceEntry). Over a bound, the
// oldest undo step goes first, then the farthest redo step. The last undo
// step (or, with none, the next redo step) stays even when it alone is
// larger, so that the change just made can always be taken back; the bytes
// are then at most kMaxBytes or that one step. The entries alone of a
// 5,000-entry order (the most a service file holds) take 400 KB a step, so
// such an order still keeps over 150 steps. The history lives in memory
// only and ends with the program.
class WorkspaceHistory final {
public:
    using Order = std::vector<WorkspaceEntry>;

    static constexpr std::size_t kMaxSteps = 200;
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
    static constexpr qint64 kTextOverhead = 32;

    // Records one change: before is the order as it stood, after as it
    // stands now. The redo steps are dropped, as in every editor. The
    // caller records real changes only; nothing here compares the orders.
    void record(Order before, const Order& after);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // The order to go back to; current (the order as it stands) becomes the
    // first redo step. Nothing, and current is dropped, when there is no step.
    std::optional<Order> undo(Order current);
    // The order to go forward to; current becomes the last undo step.
    std::optional<Order> redo(Order current);

    void clear();

    std::size_t undoSteps() const { return m_undo.size(); }
    std::size_t redoSteps() const { return m_redo.size(); }
    // The memory the steps hold, counted as stated above.
    qint64 bytes() const { return m_bytes; }

    // What keeping order costs next to neighbour, the order one step nearer
    // the present.
    static qint64 stepBytes(const Order& order, const Order& neighbour);

private:
    struct Step {
        Order order;
        qint64 bytes = 0;
    };

    // Takes the nearest step of from as the order to go to; current
    // becomes the nearest step of to.
    std::optional<Order> step(std::deque<Step>& from, std::deque<Step>& to, Order current);
    void keepWithinBounds();

    std::deque<Step> m_undo; // oldest first
    std::deque<Step> m_redo; // nearest the present last
    qint64 m_bytes = 0;
};
