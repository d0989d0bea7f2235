// The undo history of a 1,000-entry workspace, without the window:
// recording one change and taking it back. Each entry carries a hymn of
// about 900 characters; the steps share those texts with the order. The
// memory counter is what the history holds after 10,000 changes.

#include "hymn_entries.h"
#include "session/workspace_history.h"

#include <benchmark/benchmark.h>

namespace {

using Order = WorkspaceHistory::Order;

// Remove the middle entry, record, undo: the order comes back whole.
void BM_RecordAndUndoRemoval(benchmark::State& state)
{
    Order order = bench_hymns(1000);
    WorkspaceHistory history;
    for (auto _ : state) {
        Order next = order;
        next.erase(next.begin() + 500);
        history.record(order, next);
        auto back = history.undo(std::move(next));
        if (!back || back->size() != 1000)
            state.SkipWithError("undo did not give the order back");
        order = std::move(*back);
    }
}
BENCHMARK(BM_RecordAndUndoRemoval)->Unit(benchmark::kMicrosecond);

void BM_HistoryAfterTenThousandChanges(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Order order = bench_hymns(1000);
        WorkspaceHistory history;
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            Order next = order;
            std::swap(next[std::size_t(i) % 1000], next[std::size_t(i * 7 + 3) % 1000]);
            history.record(order, next);
            order = std::move(next);
        }
        state.counters["steps"] = double(history.undoSteps());
        state.counters["history_MiB"] = double(history.bytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_HistoryAfterTenThousandChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
