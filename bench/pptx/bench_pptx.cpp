/*
 * Times how long it takes to build a slide deck in memory and save it as a .pptx file, at 100 and
 * at 1,000 slides. Each pass creates a new presentation, fills it slide by slide from the same
 * layout and writes it to one path in a temporary folder. Ahead of the timed loop, the first call
 * for a slide count does one extra build to measure peak memory, and a static map keeps that
 * figure for later calls.
 */
#include "run_benchmarks.h"
#include "deck/pptx/presentation.h"
#include "memory_peak.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace pptx;

namespace {

// One slide as the deck builder draws a content slide: background, the text
// rectangle with four lines, the drawn cross and the footer text box.
void addContentSlide(Presentation& deck, const SlideLayout& blank, int number)
{
    Slide& slide = deck.addSlide(blank);
    slide.setSolidBackground({245, 245, 220});
    // Positions and sizes are in EMU, 914,400 to the inch. The left margin is 914400, and 914400 +
    // 10362895 = 11277295 leaves the same 914400 free on a slide 12191695 wide.
    Shape& text = slide.addRectangle(914400, 457200, 10362895, 4846320);
    text.setNoFill();
    text.setNoOutline();
    TextFrame& frame = text.textFrame();
    frame.setWordWrap();
    frame.setShrinkOnOverflow();
    frame.setMiddleAnchor();
    Paragraph& lines = frame.addParagraph();
    lines.setText(QStringLiteral("Rab benim çobanımdır, eksiğim olmaz %1\n"
                                 "Beni yeşil çayırlarda yatırır\n"
                                 "Sakin suların kıyısına götürür\n"
                                 "İçimi tazeler, adı uğruna")
                      .arg(number));
    lines.setAlignment(Alignment::Center);
    lines.setCharacterProperties({42, true, QStringLiteral("Georgia"), {30, 30, 30}});
    struct Bar { Emu x, y, w, h; Rgb fill; bool beam; };
    // The first two bars are the same cross moved 27432 EMU right and down (6053328 - 6025896).
    // They are added first so that the beams lie over them like a shadow.
    static const Bar bars[] = {{6053328, 5879592, 137160, 640080, {160, 150, 130}, false},
                               {5934456, 6062472, 374904, 137160, {160, 150, 130}, false},
                               {6025896, 5852160, 137160, 640080, {139, 69, 19}, true},
                               {5907024, 6035040, 374904, 137160, {139, 69, 19}, true}};
    for (const Bar& bar : bars) {
        Shape& rect = slide.addRectangle(bar.x, bar.y, bar.w, bar.h);
        rect.setSolidFill(bar.fill);
        if (bar.beam)
            rect.setOutlineColor({90, 40, 10});
        else
            rect.setNoOutline();
    }
    Paragraph& footer = slide.addTextBox(457200, 5943600, 11277295, 731520).textFrame().addParagraph();
    footer.setText(QStringLiteral("Mezmur 23:1-3"));
    footer.setAlignment(Alignment::Right);
    footer.setCharacterProperties({22, std::nullopt, QStringLiteral("Georgia"), {100, 100, 100}});
}

void buildAndSave(int slides, const QString& path)
{
    auto deck = Presentation::create();
    deck->setSlideSize(12191695, 6858000);
    const SlideLayout& blank = deck->layout(6);
    for (int i = 0; i < slides; ++i)
        addContentSlide(*deck, blank, i);
    deck->save(path);
}

void BM_ContentDeckBuiltAndSaved(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pazar_Sunumu.pptx"));
    const int slides = int(state.range(0));
    // Measured once, on the first (cold) build of the process.
    static std::map<int, long> peakKbBySlides;
    // operator[] inserts 0 for a new slide count, so 0 means not measured yet. The library may
    // call this function several times while it settles the iteration count.
    long& peakKb = peakKbBySlides[slides];
    if (peakKb == 0) {   // once per process, on the cold first run
        MemoryPeak peak;
        buildAndSave(slides, path);
        peakKb = peak.aboveStartKb();
    }
    for (auto _ : state)
        buildAndSave(slides, path);
    state.counters["slides"] = slides;
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
    // Read while dir still exists, since its destructor deletes the folder and the deck.
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
}

} // namespace

BENCHMARK(BM_ContentDeckBuiltAndSaved)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return run_benchmarks(argc, argv);
}
