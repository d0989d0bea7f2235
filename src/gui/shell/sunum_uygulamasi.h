#pragma once

#include "app/lang_data.h"
#include "app/qt_text_language.h"
#include "library/passage_index.h"
#include "library/running_order.h"
#include "library/running_order_history.h"
#include "library/song_index.h"
#include "library/song_library.h"
#include "library/unsaved_work.h"
#include "library/verse_index.h"
#include "library/verse_store.h"
#include "library/workspace_entry.h"
#include "shell/shell_context.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class CrashRecovery;
class FileDialogs;
class WorkspaceUndo;
class TextDialogs;
class TextEntryActions;
class PreviewWindow;
class QLabel;
class QPushButton;
class ResultButton;
class ScrollList;
class SearchField;
class SearchPanel;
class ServiceFileActions;
class WorkspaceList;
class WorkspacePanel;

// The main window: three panels side by side (songs, verses, workspace).
// It holds the program's state (language, text table, both stores, the
// running order); the panels are built by their own classes, the service
// files and the recovery file are flows of their own, and all are wired here.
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
    std::vector<IlahiKaydi> ilahileri_yukle();

public slots:
    // The key-release handlers of the two search fields; the event is not used.
    void ilahi_ara(QKeyEvent* e = nullptr);
    void ayet_ara(QKeyEvent* e = nullptr);

public:
    // Appends one entry (display label, title, text) at the bottom of the
    // running order; a verse when the label starts with the verse pictograph.
    void calisma_alanina_ekle(const QString& n, const QString& b, const QString& m);
    // Appends one entry at the bottom of the running order.
    void calisma_alanina_ekle(const WorkspaceEntry& entry);

public slots:
    void sunumu_hazirla();

    // Enter in a search field: adds the result the typed text names best
    // (best_match.h), then selects the field's text, so the next typing
    // replaces it while the results stay until then. One method per field,
    // so that a field can read what was typed first.
    void onSongFieldReturn();
    void onVerseFieldReturn();

    // Ctrl+O: the service-file dialog and its reading (ServiceFileActions).
    void openService();

    // Own text entries (TextEntryActions): Ctrl+T and the header's button
    // add one; Enter or a double click on a text entry's row edits it.
    void addTextEntry();
    // Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y (WorkspaceUndo).
    void undo();
    void redo();

public:
    // Enter in the verse field: when its text reads as a Bible reference,
    // adds the passage as one workspace entry if the store holds it and it
    // is not too long, and returns true (also when nothing was added);
    // returns false for any other text, which is left to the search.
    bool addPassageFromVerseField();

    // Every workspace entry, top to bottom.
    std::vector<WorkspaceEntry> workspace() const { return m_order.entries(); }
    // The running order itself (tests and benchmarks change it directly).
    WorkspaceModel& workspaceModel() { return m_order; }
    // Where the workspace is kept while the program runs; empty when this
    // run keeps none (the settings folder takes no lock file).
    const QString& recoveryFile() const;
    const WorkspaceHistory& history() const;

    const QString& current_lang() const { return m_current_lang; }
    const LangData& lang_data() const { return m_lang_data; }
    const std::vector<AyetKaydi>& kutsal_kitap_verisi() const { return m_kutsal_kitap_verisi; }
    const std::vector<IlahiKaydi>& ilahi_verisi() const { return m_ilahi_verisi; }
    const AppPaths& paths() const { return m_context.paths; }
    MessageBoxes& messageBoxes() const { return *m_context.messageBoxes; }

    // Slide preview: the button left of "?" and F5 open it (one window at
    // a time; a second press raises it). It follows the workspace.
    static constexpr Qt::Key kPreviewKey = Qt::Key_F5;
    void openPreview();
    PreviewWindow* previewWindow() const;

protected:
    void showEvent(QShowEvent* event) override;
    // With unsaved work (UnsavedWork) the operator is asked first: save
    // (the usual save, then close; a failed or cancelled save keeps the
    // window), close without saving, or cancel. The recovery file stays
    // until the answer; a normal close removes it.
    void closeEvent(QCloseEvent* event) override;
    // Tab order: song field, song results, verse field, verse results,
    // workspace rows, prepare button, header buttons from left to right.
    bool focusNextPrevChild(bool next) override;

private:
    void setWindowIconFromBaseDir();
    void checkDataFolder();
    void buildLeftPanel();
    void buildMiddlePanel();
    void buildRightPanel();
    void buildPreviewAccess();
    void placeInColumn(QWidget* panel, int column);
    void startTutorialTimerIfAsked();
    void onTutorialTimer();
    void updateAccessibleTexts();
    void selectFieldText(SearchField* field);
    QString text(const QString& key) const;
    TextMap currentTexts() const;
    void addResult(ScrollList* list, ResultButton* button);
    void addFirstResult(ScrollList* list);
    void focusFirstResult(ScrollList* list, const QKeyEvent* released);
    void connectSearchKeys(SearchField* field, ScrollList* list);
    void showPassageHint();
    void updatePreviewTexts();
    bool mayClose();
    QString rowTip(const WorkspaceEntry& entry) const;
    void markSecondInstance();
    QList<QWidget*> tabChain() const;

    std::unique_ptr<MessageBoxes> m_ownBoxes;
    std::unique_ptr<FileDialogs> m_ownDialogs;
    std::unique_ptr<TextDialogs> m_ownTextDialogs;
    ShellContext m_context;
    QWidget* m_central = nullptr;

    // State.
    QString m_current_lang;
    // Qt's own texts (box buttons, context menus) follow m_current_lang.
    std::unique_ptr<QtTextLanguage> m_qtTexts;
    LangData m_lang_data;
    std::vector<AyetKaydi> m_kutsal_kitap_verisi;
    std::vector<IlahiKaydi> m_ilahi_verisi;
    // Lower-cased copies of the stores' texts, made once after loading.
    std::optional<VerseIndex> m_verseIndex;
    std::optional<SongIndex> m_songIndex;
    std::optional<PassageIndex> m_passageIndex;
    WorkspaceModel m_order;

    // Panels and the widgets the handlers read.
    SearchPanel* m_sol_panel = nullptr;
    SearchField* m_search_ilahiler = nullptr;
    ScrollList* m_liste_ilahiler = nullptr;
    SearchPanel* m_orta_panel = nullptr;
    SearchField* m_search_ayetler = nullptr;
    QLabel* m_lbl_pasaj = nullptr; // names the passage the verse field reads as
    ScrollList* m_liste_ayetler = nullptr;
    WorkspacePanel* m_sag_panel = nullptr;
    WorkspaceList* m_liste_calisma = nullptr;
    QPushButton* m_btn_hazirla = nullptr;
    QPushButton* m_btn_onizleme = nullptr;
    QPointer<PreviewWindow> m_preview;

    // Flows of their own.
    ServiceFileActions* m_serviceFiles = nullptr;
    CrashRecovery* m_recovery = nullptr;
    WorkspaceUndo* m_undo = nullptr;
    TextEntryActions* m_textEntries = nullptr;
    UnsavedWork m_unsaved;
    bool m_shownOnce = false;
    // The deck this window wrote last and its file's time then: a deck
    // found there with another time was written by another Korivel.
    QString m_lastDeck;
    QDateTime m_lastDeckTime;
    bool m_guideWaiting = false; // the guide's time came while the recovery question stood
};
