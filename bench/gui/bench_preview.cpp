// The slide preview of a 100-slide workspace, offscreen: from the press of
// its key to the window shown and painted (planning, fitting and drawing
// the slides in view), and one entry added while it is open.

#include "preview/preview_window.h"
#include "window/sunum_uygulamasi.h"
#include "window_bench.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

namespace {

constexpr int kSlides = 100;

// Song-like lines of 3 to 12 words; every fifth entry is one long verse
// that has to be shrunk.
QString entryText(QRandomGenerator& random, int entry)
{
    static const QStringList words{"Rab",   "çobanım", "eksiğim", "olmaz",    "yeşil", "çayır",
                                   "sevgi", "İsa",     "ışık",    "güçlü",    "şükür", "övgü",
                                   "yürek", "kutsal",  "Tanrı",   "göklerin", "yerin", "ve"};
    const auto line = [&](int count) {
        QStringList picked;
        for (int i = 0; i < count; ++i)
            picked << words[random.bounded(int(words.size()))];
        return picked.join(u' ');
    };
    if (entry % 5 == 0)
        return line(95);
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << line(3 + random.bounded(10));
    return lines.join(u'\n');
}

// The window with a 100-slide workspace, built once.
BenchWindow& previewBench()
{
    static BenchWindow bench;
    static const bool filled = [] {
        QRandomGenerator random(11);
        // One slide per entry: the content slides and the closing slide make 100.
        for (int i = 0; i < kSlides - 1; ++i)
            bench.window().calisma_alanina_ekle(QStringLiteral("A"),
                                                QStringLiteral("Giriş %1").arg(i),
                                                entryText(random, i));
        bench.show();
        return true;
    }();
    static_cast<void>(filled);
    return bench;
}

void pressPreviewKey(SunumUygulamasi& window)
{
    // Through the window system's path, where the shortcut is found; the
    // shortcut belongs to the active window.
    window.activateWindow();
    QCoreApplication::processEvents();
    QTest::keyClick(window.windowHandle(), SunumUygulamasi::kPreviewKey);
}

void closePreview(SunumUygulamasi& window)
{
    if (PreviewWindow* preview = window.previewWindow())
        delete preview;
    QCoreApplication::processEvents();
}

// The same, once, as the first press after start: the slide font is
// registered and every glyph cache is cold. Registered first so it runs
// first; a repetition of it is no longer a first press.
void BM_PreviewFirstOpen(benchmark::State& state)
{
    SunumUygulamasi& window = previewBench().window();
    for (auto _ : state) {
        pressPreviewKey(window);
        if (!window.previewWindow()) {
            state.SkipWithError("the key opened no preview");
            return;
        }
        QCoreApplication::processEvents();
        window.previewWindow()->repaint();
        state.PauseTiming();
        closePreview(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreviewFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

// The key press to the painted window: a new window each time.
void BM_PreviewOpenedAndPainted(benchmark::State& state)
{
    SunumUygulamasi& window = previewBench().window();
    int slides = 0;
    int drawn = 0;
    for (auto _ : state) {
        pressPreviewKey(window);
        PreviewWindow* preview = window.previewWindow();
        if (!preview) {
            state.SkipWithError("the key opened no preview");
            return;
        }
        // Layout, show and the first paint of the grid and the large view.
        QCoreApplication::processEvents();
        preview->repaint();
        slides = preview->slideCount();
        drawn = preview->drawCount();
        state.PauseTiming();
        closePreview(window);
        state.ResumeTiming();
    }
    state.counters["slides"] = slides;
    state.counters["drawn"] = drawn;
}
BENCHMARK(BM_PreviewOpenedAndPainted)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One entry added and then removed by its "X" while the preview is open,
// each followed by the new plan and the repaint.
void BM_PreviewFollowsAnAddAndARemove(benchmark::State& state)
{
    SunumUygulamasi& window = previewBench().window();
    pressPreviewKey(window);
    QCoreApplication::processEvents();
    PreviewWindow* preview = window.previewWindow();
    auto* list = window.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"));
    for (auto _ : state) {
        window.calisma_alanina_ekle(QStringLiteral("B"), QStringLiteral("Yeni"),
                                    QStringLiteral("Bir satır\nİki satır"));
        QCoreApplication::processEvents();
        preview->repaint();
        list->entries().back()->findChild<QPushButton*>()->click();
        QCoreApplication::processEvents();
        preview->repaint();
    }
    state.counters["slides"] = preview->slideCount();
    closePreview(window);
}
BENCHMARK(BM_PreviewFollowsAnAddAndARemove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return run_window_benchmarks(argc, argv);
}
