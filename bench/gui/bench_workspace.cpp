// The workspace with a thousand entries, in the real main window,
// offscreen: adding the 1,000th entry (the row, the rewrite of the recovery
// file and the event processing that lays out and paints the list), and
// opening a service file of 1,000 entries (reading, checking, building the
// rows and laying them out), and undoing a change of a 1,000-entry order
// (Ctrl+Z: the order put back, the rows that differ made again, the
// recovery file rewritten, laid out and painted). Each entry carries a song
// of about 900 characters, the size of a hymn of four verses.

#include "hymn_entries.h"
#include "seams/file_dialogs.h"
#include "service/service_file_actions.h"
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "window/sunum_uygulamasi.h"
#include "window_bench.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"
#include "workspace/workspace_undo.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

// Every open dialog answers with the same file.
class FixedDialogs final : public FileDialogs {
public:
    QString path;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return path;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return path;
    }
    QString existingFolder(QWidget*, const QString&, const QString&) override { return {}; }
};

// The window whose file dialogs always answer service.korivel in its base folder.
class ServiceBench final {
public:
    ServiceBench()
        : m_bench(
              [this](const BenchBaseFolder& base) {
                  m_dialogs.path = base.filePath(QStringLiteral("service.korivel"));
              },
              &m_dialogs)
    {
        m_bench.show();
    }

    SunumUygulamasi& window() { return m_bench.window(); }
    const QString& servicePath() const { return m_dialogs.path; }

private:
    FixedDialogs m_dialogs;
    BenchWindow m_bench;
};

void BM_AddThousandthEntry(benchmark::State& state)
{
    ServiceBench bench;
    SunumUygulamasi& window = bench.window();
    for (int i = 0; i < 999; ++i) {
        const WorkspaceEntry e = bench_hymn(i);
        window.calisma_alanina_ekle(e.label, e.title, e.text);
    }
    QCoreApplication::processEvents();
    const WorkspaceEntry last = bench_hymn(999);
    double addMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.calisma_alanina_ekle(last.label, last.title, last.text);
        const auto added = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        addMs += std::chrono::duration<double, std::milli>(added - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Out of the timing: the entry goes again, and its row with it.
        window.workspaceModel().remove(window.workspaceModel().size() - 1);
        QCoreApplication::processEvents();
    }
    state.counters["entries"] = 1000;
    // Of the time above, the share before the event processing: the row
    // made and the recovery file written.
    state.counters["add_and_write_ms"] = addMs / double(state.iterations());
    state.counters["recovery_bytes"] = double(QFileInfo(window.recoveryFile()).size());
}
BENCHMARK(BM_AddThousandthEntry)->UseManualTime()->Unit(benchmark::kMillisecond);

// The part of an add that is the recovery file: 1,000 entries to JSON and
// through a temporary file and a rename.
void BM_RecoveryWriteOfThousandEntries(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.korivel"));
    const std::vector<WorkspaceEntry> entries = bench_hymns(1000);
    for (auto _ : state) {
        if (write_recovery_file(path, entries).failed())
            state.SkipWithError("the recovery file could not be written");
    }
}
BENCHMARK(BM_RecoveryWriteOfThousandEntries)->Unit(benchmark::kMillisecond);

void BM_ServiceToJsonOfThousandEntries(benchmark::State& state)
{
    const std::vector<WorkspaceEntry> entries = bench_hymns(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(service_to_json(entries));
}
BENCHMARK(BM_ServiceToJsonOfThousandEntries)->Unit(benchmark::kMillisecond);

// Until the workspace holds the service and the first screen of rows is
// laid out and painted; the rows further down are built from the event loop
// afterwards (all_rows_ms: until the last of them is built).
void BM_OpenThousandEntryService(benchmark::State& state)
{
    ServiceBench bench;
    SunumUygulamasi& window = bench.window();
    const std::vector<WorkspaceEntry> entries = bench_hymns(1000);
    if (write_service_file(bench.servicePath(), entries).failed()) {
        state.SkipWithError("the service file could not be written");
        return;
    }
    auto* list = window.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"));
    double allRowsMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.findChild<ServiceFileActions*>()->open();
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (window.workspace().size() != 1000) {
            state.SkipWithError("the service did not open");
            return;
        }
        while (list->pendingRows() > 0)
            QCoreApplication::processEvents();
        allRowsMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        // Out of the timing: back to an empty workspace, so no question is asked.
        window.workspaceModel().replaceAll({});
        QCoreApplication::processEvents();
    }
    state.counters["file_bytes"] = double(QFileInfo(bench.servicePath()).size());
    state.counters["all_rows_ms"] = allRowsMs / double(state.iterations());
}
BENCHMARK(BM_OpenThousandEntryService)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ctrl+Z after one change of a 1,000-entry order: a removal from the middle
// (range 0) or a move from the top to the bottom (range 1). An undo is timed
// until the list shows it: the undo, the events it posts, and the list's
// visible rows painted. The change it takes back is timed the same way, and
// before each the window is left to finish a paint still pending (the
// platform paints on a timer), so that neither time holds the other's.
void BM_UndoOnThousandEntries(benchmark::State& state)
{
    ServiceBench bench;
    SunumUygulamasi& window = bench.window();
    const std::vector<WorkspaceEntry> entries = bench_hymns(1000);
    window.workspaceModel().replaceAll(entries);
    auto* list = window.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"));
    while (list->pendingRows() > 0)
        QCoreApplication::processEvents();
    const auto settle = [] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
        while (std::chrono::steady_clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    const auto shown = [list] {
        QCoreApplication::processEvents();
        list->viewport()->repaint();
    };
    using Ms = std::chrono::duration<double, std::milli>;
    const bool move = state.range(0) == 1;
    state.SetLabel(move ? "undo a move" : "undo a removal");
    double undoMs = 0;
    double layoutMs = 0;
    double changeMs = 0;
    for (auto _ : state) {
        settle();
        const auto changeStart = std::chrono::steady_clock::now();
        if (move)
            window.workspaceModel().move(0, 999);
        else
            window.workspaceModel().remove(500);
        shown();
        changeMs += Ms(std::chrono::steady_clock::now() - changeStart).count();
        settle();

        const auto start = std::chrono::steady_clock::now();
        window.findChild<WorkspaceUndo*>()->undo();
        const auto undone = std::chrono::steady_clock::now();
        // The list's rows put in their places at once, to time that apart.
        list->widget()->layout()->activate();
        const auto laid = std::chrono::steady_clock::now();
        shown();
        const auto end = std::chrono::steady_clock::now();
        undoMs += Ms(undone - start).count();
        layoutMs += Ms(laid - undone).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (window.workspace() != entries) {
            state.SkipWithError("undo did not give the order back");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["entries"] = 1000;
    // Of the undo's time: the order put back, the rows changed and the
    // recovery file written; then the rows' layout; the rest is the paint.
    state.counters["undo_and_write_ms"] = undoMs / n;
    state.counters["layout_ms"] = layoutMs / n;
    // The change itself, timed the same way: what the list's rows and the
    // recovery file cost whatever makes the change.
    state.counters["change_ms"] = changeMs / n;
    state.counters["history_steps"] = double(window.history().undoSteps());
    state.counters["history_MiB"] = double(window.history().bytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UndoOnThousandEntries)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return run_window_benchmarks(argc, argv);
}
