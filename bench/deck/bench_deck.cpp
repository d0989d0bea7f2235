/*
 * Measures what deck making costs, from grouping one long passage up to writing whole decks. The
 * whole-deck benchmarks keep their entries in function statics and hand them to runDeck, which
 * first takes the peak memory of one write and then times repeated writes. The others time a
 * single stage: plan_deck, fit_text or verse_slide_groups. Input is prepared before the timing
 * loop, so generating songs or loading verses stays out of the times. If the song generator, its
 * manifest or the passage lookup fails, qFatal ends the whole run.
 */
#include "deck/deck_plan.h"
#include "deck/service_deck.h"
#include "deck/slide_geometry.h"
#include "deck/slide_groups.h"
#include "deck/slide_text.h"
#include "deck/text_fit.h"
#include "library/passage_index.h"
#include "library/verse_store.h"
#include "memory_peak.h"
#include "run_benchmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// The songs of a generated library, as the workspace would hold them.
std::vector<WorkspaceEntry> generatedSongs(const QString& folder, int count)
{
    const QString library = QDir(folder).filePath(QStringLiteral("ilahiler"));
    QProcess generator;
    generator.start(
        QStringLiteral(KORIVEL_SHARED_DIR "/tools/make-song-library"),
        {QStringLiteral("-n"), QString::number(count), QStringLiteral("--no-edge-cases"), library});
    // waitForFinished is false both when the generator cannot start and when it runs past two
    // minutes, so either case stops here along with a non-zero exit code.
    if (!generator.waitForFinished(120000) || generator.exitCode() != 0)
        qFatal("make-song-library failed: %s", generator.readAllStandardError().constData());
    QFile manifest(library + QStringLiteral(".manifest.json"));
    if (!manifest.open(QIODevice::ReadOnly))
        qFatal("no manifest");
    std::vector<WorkspaceEntry> entries;
    // Only manifest items marked "song" become entries, so the list can be shorter than the count
    // asked for; the "entries" counter reports the real number.
    for (const QJsonValue& value : QJsonDocument::fromJson(manifest.readAll()).array()) {
        const QJsonObject song = value.toObject();
        if (song.value(QStringLiteral("expect")).toString() == QLatin1String("song"))
            entries.push_back(make_workspace_entry(EntryKind::Song,
                                                   song.value(QStringLiteral("title")).toString(),
                                                   song.value(QStringLiteral("lyrics")).toString()));
    }
    return entries;
}

// 333 entries of three slide groups each: 999 content slides and the
// closing slide.
std::vector<WorkspaceEntry> thousandSlideEntries()
{
    std::vector<WorkspaceEntry> entries;
    for (int i = 0; i < 333; ++i) {
        // Twelve lines split into three groups of four. The entry and line numbers keep every
        // line's text distinct.
        QStringList lines;
        for (int line = 0; line < 12; ++line)
            lines << QStringLiteral(" Göklerin Kralı, yücelerde övgü sana %1.%2").arg(i).arg(line);
        entries.push_back(make_workspace_entry(
            EntryKind::Song, QStringLiteral("%1. Göklerin Kralı").arg(i + 1), lines.join(u'\n')));
    }
    return entries;
}

int slideCount(const std::vector<WorkspaceEntry>& entries)
{
    // Starts at one for the closing slide: 333 entries of three groups give 1 + 999 = 1000. The
    // groups are counted from the entries' text, not read back from the written deck.
    int slides = 1;
    for (const WorkspaceEntry& entry : entries)
        slides += int(metni_gruplara_bol(entry.text).size());
    return slides;
}

void runDeck(benchmark::State& state, const std::vector<WorkspaceEntry>& entries,
             const DeckOptions& options = {})
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("home/Desktop"));
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString output = deck_output_path(dir.filePath(QStringLiteral("home")));
    static std::map<std::size_t, long> peakKbByEntries; // measured once, on the cold first run
    // The key is even for default options and odd for others: 333 plain entries use 666, the same
    // number with notes and credits 667. Two decks of equal entry count that both differ from the
    // defaults would share one figure. A new key starts at zero, which marks it as not yet
    // measured.
    long& peakKb = peakKbByEntries[2 * entries.size() + (options == DeckOptions{} ? 0 : 1)];
    // The library may call a benchmark function several times while it settles the iteration
    // count; the static map carries the figure over to those later calls.
    if (peakKb == 0) { // once per process, on the cold first run
        MemoryPeak peak;
        write_service_deck(entries, data, output, options);
        peakKb = peak.aboveStartKb();
    }
    // Each pass writes to the same output path, and the write above has already been there once.
    for (auto _ : state)
        write_service_deck(entries, data, output, options);
    state.counters["entries"] = double(entries.size());
    state.counters["slides"] = slideCount(entries);
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
}

void BM_HundredGeneratedSongs(benchmark::State& state)
{
    // The folder has to be declared before the songs, whose initializer uses its path. Being
    // static, both are made on the first call and reused by later ones.
    static QTemporaryDir folder;
    static const std::vector<WorkspaceEntry> songs = generatedSongs(folder.path(), 100);
    runDeck(state, songs);
}

void BM_ThousandSlideDeck(benchmark::State& state)
{
    static const std::vector<WorkspaceEntry> entries = thousandSlideEntries();
    runDeck(state, entries);
}

// The same deck with a credits line on every slide of every song and a
// notes page on every content slide: at most 1.3 times the plain deck's time.
void BM_ThousandSlideDeckWithNotesAndCredits(benchmark::State& state)
{
    static const std::vector<WorkspaceEntry> entries = [] {
        std::vector<WorkspaceEntry> credited = thousandSlideEntries();
        for (WorkspaceEntry& entry : credited)
            entry.credits = {{QStringLiteral("Ayşe Yazar"), QStringLiteral("Mehmet Besteci")},
                             QStringLiteral("2001 Örnek Müzik Yayınları"),
                             QStringLiteral("1234567")};
        return credited;
    }();
    // These settings differ from the defaults, so runDeck keeps this deck's peak apart from the
    // plain deck's despite the equal entry count.
    DeckOptions options;
    options.songCredits = CreditSlides::Every;
    options.ccliLicence = QStringLiteral("998877");
    options.slideNotes = true;
    runDeck(state, entries, options);
}

// 1,000 slide groups of four lines each: short lines that fit at full size,
// or long ones (about 170 characters) that each need a smaller scale.
std::vector<std::vector<FitParagraph>> thousandGroups(bool longLines)
{
    std::vector<std::vector<FitParagraph>> groups;
    groups.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        QStringList lines;
        for (int line = 0; line < 4; ++line) {
            QString text =
                QStringLiteral(" Göklerin Kralı, yücelerde övgü sana %1.%2").arg(i).arg(line);
            lines << (longLines ? text.repeated(4) : text);
        }
        // A group is one paragraph holding its four lines joined by newlines, not four paragraphs.
        groups.push_back({{lines.join(u'\n'), slide_geometry::kGroupTextPt}});
    }
    return groups;
}

void BM_FitThousandGroups(benchmark::State& state)
{
    const bool longLines = state.range(0) != 0;
    const std::vector<std::vector<FitParagraph>> groups = thousandGroups(longLines);
    int shrunk = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the groups shrunk in one pass, at most 1000,
        // however many passes are timed.
        shrunk = 0;
        for (const auto& group : groups)
            shrunk += fit_text(group, slide_geometry::kGroupText).fontScale ? 1 : 0;
        benchmark::DoNotOptimize(shrunk);
    }
    state.counters["shrunk"] = shrunk;
}

// The plan alone (groups, fitting, sections) of the 1,000-slide deck.
void BM_PlanThousandSlideDeck(benchmark::State& state)
{
    static const std::vector<WorkspaceEntry> entries = thousandSlideEntries();
    QTemporaryDir dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(plan_deck(entries, dir.path()).slideCount());
}

// The longest passage a reference takes (PassageIndex::kMaxVerses, 200
// verses: Psalm 119's 176 and the first 24 of Psalm 120-122) grouped by
// fit: what a passage's row tip and its slides in the plan cost.
void BM_GroupLongestPassage(benchmark::State& state)
{
    // The verses must be declared before the index, which is constructed from them.
    static const std::vector<AyetKaydi> kjv =
        load_verse_file(QStringLiteral(KORIVEL_SHARED_DIR "/data/kjv.json"));
    static const PassageIndex index(kjv);
    // The verses add up to the limit exactly: 176 + 7 + 8 + 9 = 200. A longer reference would go
    // past it.
    const Passage passage = index.find(QStringLiteral("Psalms 119:1-120:7; 121; 122:1-9"));
    if (passage.status != Passage::Status::Found)
        qFatal("the passage is not in the shared KJV");
    // The numbered text is made once, ahead of the loop, so the time covers the grouping alone.
    const QString text = index.numbered_text(passage);
    qsizetype slides = 0;
    for (auto _ : state) {
        slides = verse_slide_groups(text, kMaxVersesPerSlide).size();
        benchmark::DoNotOptimize(slides);
    }
    state.counters["verses"] = double(passage.verses.size());
    state.counters["slides"] = double(slides);
}

} // namespace

BENCHMARK(BM_GroupLongestPassage)->Unit(benchmark::kMillisecond);
// Argument 0 runs the short lines and 1 the long ones.
BENCHMARK(BM_FitThousandGroups)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanThousandSlideDeck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredGeneratedSongs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandSlideDeck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandSlideDeckWithNotesAndCredits)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return run_benchmarks(argc, argv);
}
