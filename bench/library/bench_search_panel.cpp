// One key release in a search field of the real main window, offscreen, with
// 20,000 generated songs (and the KJV) loaded: the handler that rebuilds the
// 50 result buttons with their hover tips, and the same followed by the
// event processing that lays out, shows and paints the new buttons.

#include "bench_song_folder.h"
#include "search/result_button.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"
#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

namespace {

// The main window over a base folder whose data folder links to the
// generated songs and the KJV. Built once: loading takes about a second.
BenchWindow& searchBench()
{
    static BenchWindow bench([](const BenchBaseFolder& base) {
        QFile::link(bench_song_folder(20000), base.filePath(QStringLiteral("data/ilahiler")));
        QFile::link(QStringLiteral(KORIVEL_SHARED_DIR "/data/kjv.json"),
                    base.filePath(QStringLiteral("data/kutsal_kitap.json")));
    });
    static const bool shown = (bench.show(), true);
    static_cast<void>(shown);
    return bench;
}

struct Panel {
    const char* field;
    const char* list;
};
const Panel kSongs{"search_ilahiler", "liste_ilahiler"};
const Panel kVerses{"search_ayetler", "liste_ayetler"};

void release_key(QLineEdit* field)
{
    // A key that changes nothing still runs the whole search.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &release);
}

void run(benchmark::State& state, const Panel& panel, const QString& query, bool settle)
{
    SunumUygulamasi& window = searchBench().window();
    auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(panel.field));
    auto* list = window.findChild<ScrollList*>(QString::fromLatin1(panel.list));
    field->setText(query);
    release_key(field);
    QCoreApplication::processEvents();
    if (list->rows().size() != 50) {
        state.SkipWithError("the query was meant to give 50 results");
        return;
    }
    for (auto _ : state) {
        release_key(field);
        // What the event loop does next: layout, show and paint.
        if (settle)
            QCoreApplication::processEvents();
    }
    state.counters["buttons"] = double(list->rows().size());
}

// The handler alone: remove the old buttons, search, build 50 new ones.
void BM_SongKeyRelease(benchmark::State& state, const char* query)
{
    run(state, kSongs, QString::fromUtf8(query), false);
}
BENCHMARK_CAPTURE(BM_SongKeyRelease, empty_field, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongKeyRelease, rab, "rab")->Unit(benchmark::kMillisecond);

// Up to the list on the screen: the handler, then layout, show and paint.
void BM_SongKeyReleaseToPaintedList(benchmark::State& state, const char* query)
{
    run(state, kSongs, QString::fromUtf8(query), true);
}
BENCHMARK_CAPTURE(BM_SongKeyReleaseToPaintedList, empty_field, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongKeyReleaseToPaintedList, rab, "rab")->Unit(benchmark::kMillisecond);

void BM_VerseKeyReleaseToPaintedList(benchmark::State& state, const char* query)
{
    run(state, kVerses, QString::fromUtf8(query), true);
}
BENCHMARK_CAPTURE(BM_VerseKeyReleaseToPaintedList, lord, "lord")->Unit(benchmark::kMillisecond);
// A reference: 50 results, and the line under the field naming John 3.
BENCHMARK_CAPTURE(BM_VerseKeyReleaseToPaintedList, john_3, "John 3")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return run_window_benchmarks(argc, argv);
}
