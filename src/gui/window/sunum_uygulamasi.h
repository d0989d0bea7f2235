#pragma once

#include "app/lang_data.h"
#include "app/qt_text_language.h"
#include "library/hymn_numbers.h"
#include "deck/deck_options.h"
#include "library/passage_index.h"
#include "library/song_library.h"
#include "deck/bilingual_slides.h"
#include "library/two_translations.h"
#include "library/verse_store.h"
#include "seams/shell_context.h"
#include "search/search_column.h"
#include "session/workspace_entry.h"
#include "session/workspace_history.h"
#include "session/workspace_model.h"
#include "window/default_seams.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMainWindow>

#include <memory>
#include <optional>
#include <vector>

class CrashRecovery;
class OrderSheetPrinting;
class SettingsFile;
struct ChurchSettings;
struct ChurchSettings;
class WorkspaceUndo;
class TextEntryActions;
class PreviewAccess;
class PreviewWindow;
class QPushButton;
class ServiceFileActions;
class SettingsActions;
class SongCatalog;
class SongEditorActions;
class TranslationMenu;
class QMenu;
class WorkspaceList;
class WorkspacePanel;

// The main window: three panels side by side (songs, verses, workspace).
// It holds the program's state (language, text table, both stores, the
// workspace); the panels are built by their own classes, the two
// searches are one SearchColumn made twice, the service files, the recovery
// file, the own texts, undo and the preview are flows of their own, and all
// are wired here.
class SunumUygulamasi final : public QMainWindow {
    Q_OBJECT

public:
    explicit SunumUygulamasi(ShellContext context, QWidget* parent = nullptr);
    ~SunumUygulamasi() override;

public slots:
    void toggle_language();
    void open_tutorial_manually();

public:
    std::vector<AyetKaydi> kutsal_kitabi_yukle();
    std::vector<AyetKaydi> ikinci_ceviriyi_yukle(); // kutsal_kitap_2.json, loaded as the first
    std::vector<IlahiKaydi> ilahileri_yukle();

public slots:
    // The key-release handlers of the two search fields; the event is not used.
    void ilahi_ara(QKeyEvent* e = nullptr);
    void ayet_ara(QKeyEvent* e = nullptr);

public:
    // Appends one entry (display label, title, text) at the bottom of the
    // workspace; a verse when the label starts with the verse pictograph.
    void calisma_alanina_ekle(const QString& n, const QString& b, const QString& m);
    // Appends one entry at the bottom of the workspace.
    void calisma_alanina_ekle(const WorkspaceEntry& entry);

public slots:
    void sunumu_hazirla();

public:
    // Enter in the verse field: when its text reads as a Bible reference,
    // adds the passage as one workspace entry if the store holds it and it
    // is not too long, and returns true (also when nothing was added);
    // returns false for any other text, which is left to the search.
    bool addPassageFromVerseField();

    // A list of several lines pasted into either search field: each line's
    // song or passage (session/pasted_bulletin.h) is added at the bottom of
    // the workspace, all as one change (one undo step); then a box
    // names the lines that found nothing and what the bounds left out, or,
    // when every line was found, the workspace's note line says how many
    // were added.
    void addPastedList(const QString& text);

    // Every workspace entry, top to bottom.
    std::vector<WorkspaceEntry> workspace() const { return m_workspace.entries(); }
    // The workspace itself (tests and benchmarks change it directly).
    WorkspaceModel& workspaceModel() { return m_workspace; }
    // Where the workspace is kept while the program runs; empty when this
    // run keeps none (the settings folder takes no lock file).
    const QString& recoveryFile() const;
    const WorkspaceHistory& history() const;

    const QString& current_lang() const { return m_current_lang; }
    const LangData& lang_data() const { return m_lang_data; }
    const std::vector<AyetKaydi>& kutsal_kitap_verisi() const { return m_kutsal_kitap_verisi; }
    // The second translation (kutsal_kitap_2.json), empty when there is none.
    const std::vector<AyetKaydi>& ikinci_ceviri() const { return m_ikinci_ceviri; }
    const std::vector<IlahiKaydi>& ilahi_verisi() const;
    const AppPaths& paths() const { return m_context.paths; }
    MessageBoxes& messageBoxes() const { return *m_context.messageBoxes; }

    // The song editor's flow (new, edit, delete, bring back).
    SongEditorActions* songEditor() const { return m_songEditor; }

    // Slide preview (PreviewAccess): the button left of "?" and F5 open it.
    static constexpr Qt::Key kPreviewKey = Qt::Key_F5;
    PreviewWindow* previewWindow() const;

protected:
    void showEvent(QShowEvent* event) override;
    // With unsaved work the operator is asked first
    // (ServiceFileActions::mayClose); a failed or cancelled save keeps the
    // window. The recovery file stays until the answer; a normal close
    // removes it.
    void closeEvent(QCloseEvent* event) override;
    // Tab order: song field, song results, verse field, verse results,
    // workspace rows, prepare button, header buttons from left to right.
    bool focusNextPrevChild(bool next) override;

private:
    void setWindowIconFromBaseDir();
    void checkDataFolder();
    void tellSettingsTooLarge();
    void buildLeftPanel();
    void buildSongEditor();
    void buildMiddlePanel();
    SearchColumn::EnterTaken takePassage();
    void buildRightPanel(const ChurchSettings& church);
    void placeInColumn(QWidget* panel, int column);
    void startTutorialTimerIfAsked();
    QString text(const QString& key) const;
    TextMap currentTexts() const;
    void showPassageHint();
    QString rowTip(const WorkspaceEntry& entry) const;
    // The church's deck options with this service's translations.
    DeckOptions deckOptions() const;
    void serviceTranslationsChanged();

public:
    // The translations menu of the workspace row at index (a verse row, with
    // a second translation, or a song in two languages), opened at a global
    // position; null for none.
    QMenu* showRowMenu(int index, const QPoint& at);
    // Whether the service's choice of languages has anything to choose: a
    // second translation, or a song in two languages in the library or the
    // workspace.
    bool languagesToChoose() const;

private:
    void markSecondInstance();
    QList<QWidget*> tabChain() const;
    SearchColumn::EnterTaken takeHymnNumber();
    // Builds the number index for the hymnal church chooses (when it is
    // another, or the library changed); the song list shows it.
    void chooseMainHymnal(const ChurchSettings& church, bool libraryChanged = false);

    ShellContext m_context;
    DefaultSeams m_defaults;
    QWidget* m_central = nullptr;

    // State.
    QString m_current_lang;
    // Qt's own texts (box buttons, context menus) follow m_current_lang.
    // settings.json, read once at the start; the settings flow and the guide
    // write through it (neither writes while it is being deleted).
    std::unique_ptr<SettingsFile> m_settingsFile;
    std::unique_ptr<QtTextLanguage> m_qtTexts;
    LangData m_lang_data;
    std::vector<AyetKaydi> m_kutsal_kitap_verisi;
    // The song library, changed one song at a time by the song editor.
    std::unique_ptr<SongCatalog> m_ilahi_verisi;
    std::vector<AyetKaydi> m_ikinci_ceviri;
    std::optional<TwoTranslations> m_translations;
    std::shared_ptr<const BilingualSource> m_bilingual; // only with a second translation
    WorkspaceModel m_workspace;

    // Panels and the widgets the handlers read. The columns hold the panels
    // sol_panel (songs) and orta_panel (verses) with their fields and lists.
    SearchColumn* m_songs = nullptr;
    SearchColumn* m_verses = nullptr;
    WorkspacePanel* m_sag_panel = nullptr;
    WorkspaceList* m_liste_calisma = nullptr;
    QPushButton* m_btn_hazirla = nullptr;

    // Flows of their own.
    ServiceFileActions* m_serviceFiles = nullptr;
    CrashRecovery* m_recovery = nullptr;
    WorkspaceUndo* m_undo = nullptr;
    TextEntryActions* m_textEntries = nullptr;
    SettingsActions* m_settings = nullptr;
    OrderSheetPrinting* m_printing = nullptr;
    PreviewAccess* m_preview = nullptr;
    SongEditorActions* m_songEditor = nullptr;
    TranslationMenu* m_translationMenu = nullptr;
    bool m_unknownTranslationsSaid = false;
    bool m_shownOnce = false;
    // The songs by their numbers in the main hymnal (built anew when the
    // settings choose another hymnal or the library changes).
    HymnNumberIndex m_hymnNumbers;
    // The deck this window wrote last and its file's time then: a deck
    // found there with another time was written by another Korivel.
    QString m_lastDeck;
    QDateTime m_lastDeckTime;
};
