// The song editor's save in the real main window, offscreen, over a copy of
// 20,000 generated songs: a new song written into the song folder through
// the editor's flow (its fields checked and sung, the title compared with
// the library's, the file written and synced, the library and its index
// changed by one song, the result list searched again), then the next
// search, for its title, finding it. The target: at most 50 ms for both.

#include "app/lang_data.h"
#include "bench_song_folder.h"
#include "shell/message_boxes.h"
#include "shell/result_button.h"
#include "shell/scroll_list.h"
#include "shell/search_field.h"
#include "shell/song_dialogs.h"
#include "shell/song_editor_actions.h"
#include "shell/sunum_uygulamasi.h"
#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QProcess>

#include <memory>

namespace {

// Saves the prepared draft at once, as an operator pressing Save would.
class SavingDialogs final : public SongDialogs {
public:
    void editSong(QWidget*, SongEditorDialog::Setup setup) override { saved = setup.save(next); }
    TitleAnswer askTitleTaken(QWidget*, const TextMap&, const QString&) override
    {
        return TitleAnswer::KeepBoth;
    }
    bool askKeepBoth(QWidget*, const TextMap&, const QString&) override { return true; }
    bool askDelete(QWidget*, const TextMap&, const QString&) override { return true; }

    SongDraft next;
    bool saved = false;
};

struct EditorBench {
    EditorBench()
    {
        // A copy: the saves write into it.
        const QString songs = base.filePath(QStringLiteral("data/ilahiler"));
        QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-r"), bench_song_folder(20000), songs});
        ShellContext context{AppPaths::fromBase(base.path()), &boxes, {}};
        context.songDialogs = &dialogs;
        window = std::make_unique<SunumUygulamasi>(context);
        window->show();
        static_cast<void>(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }

    class QuietBoxes final : public MessageBoxes {
    public:
        void warning(QWidget*, const QString&, const QString&) override {}
        void information(QWidget*, const QString&, const QString&) override {}
        void error(QWidget*, const QString&, const QString&) override {}
    };

    BenchBaseFolder base;
    QuietBoxes boxes;
    SavingDialogs dialogs;
    std::unique_ptr<SunumUygulamasi> window;
};

void BM_SaveNewSongAndFindIt(benchmark::State& state)
{
    static EditorBench bench;
    SunumUygulamasi& window = *bench.window;
    auto* field = window.findChild<SearchField*>(QStringLiteral("search_ilahiler"));
    auto* list = window.findChild<ScrollList*>(QStringLiteral("liste_ilahiler"));
    int n = 0;
    for (auto _ : state) {
        const QString title = QStringLiteral("Yeni Övgü Şarkısı %1").arg(++n);
        bench.dialogs.next.title = title;
        bench.dialogs.next.lyrics =
            QStringLiteral("1.\nRab'be övgüler olsun\nO'nun adı yücedir\n\nNakarat:\n"
                           "Hamdolsun, hamdolsun\n\n2.\nSözleri %1\n\n3.\nSon kıta")
                .arg(n);
        window.songEditor()->newSong();
        // The next search: the title typed into the song field.
        field->setText(title);
        window.ilahi_ara();
        const QList<QWidget*> rows = list->rows();
        if (!bench.dialogs.saved || rows.isEmpty() ||
            qobject_cast<ResultButton*>(rows.first())->title() != title) {
            state.SkipWithError("the saved song was not found by the next search");
            return;
        }
    }
    state.counters["songs"] = double(window.ilahi_verisi().size());
}
BENCHMARK(BM_SaveNewSongAndFindIt)->Unit(benchmark::kMillisecond)->Iterations(40);

// The editor's live line and slide pictures made again for lyrics of the
// largest size it takes (200,000 characters, some 2,000 slides): what a
// pause in typing costs.
void BM_EditorPreviewOfLongestLyrics(benchmark::State& state)
{
    QString lyrics;
    for (int verse = 1; lyrics.size() < kMaxSongLyricsCharacters - 200; ++verse)
        lyrics += QStringLiteral("%1.\nRab'be övgüler olsun, O'nun adı yücedir\n"
                                 "Göklerde ve yerde adı anılır\n\n")
                      .arg(verse);
    SongEditorDialog::Setup setup;
    setup.texts = make_lang_data().value(QStringLiteral("tr"));
    setup.start.title = QStringLiteral("Uzun");
    setup.start.lyrics = lyrics.left(kMaxSongLyricsCharacters);
    SongEditorDialog dialog(setup);
    for (auto _ : state)
        dialog.updatePreview();
    state.counters["slides"] = double(dialog.previewSlideCount());
}
BENCHMARK(BM_EditorPreviewOfLongestLyrics)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return run_window_benchmarks(argc, argv);
}
