#pragma once

#include "library/passage_index.h"
#include "library/service_file.h"
#include "library/song_index.h"
#include "library/song_library.h"
#include "library/verse_index.h"
#include "library/verse_store.h"
#include "library/workspace_entry.h"
#include "shell/lang_data.h"
#include "shell/qt_text_language.h"
#include "shell/shell_context.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FileDialogs;
class QFrame;
class QLabel;
class QPushButton;
class PreviewWindow;
class ResultButton;
class ScrollList;
class SearchField;
class SearchPanel;
class ToggleSwitch;
class ToolTip;
class WorkspaceList;
class WorkspacePanel;

// The main window: three panels side by side (songs, verses, workspace).
// It holds the program's state (language, text table, both stores, the
// workspace); the panels are built by their own classes and wired here.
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
    // Appends one entry (display label, title, text) at the bottom of the workspace.
    void calisma_alanina_ekle(const QString& n, const QString& b, const QString& m);

public slots:
    void sunumu_hazirla();

    // Enter in a search field: adds the field's first result, if it has one.
    // One method per field, so that a field can read what was typed first.
    void on_song_field_return();
    void on_verse_field_return();

    // Service files (Ctrl+S, Ctrl+O and the header's two buttons). Save asks
    // for a file, starting in the folder last used with the coming Sunday's
    // date as its name; open asks first when the workspace is not empty and
    // then replaces it. Every failure is an error box naming the file.
    void save_service();
    void open_service();

    // Asks once whether to bring back the entries of a recovery file that a
    // run which did not end normally left; called after the window is first
    // shown. A recovery file that holds none is removed without a word.
    void offer_recovery();

public:
    // Enter in the verse field: when its text reads as a Bible reference,
    // adds the passage as one workspace entry if the store holds it and it
    // is not too long, and returns true (also when nothing was added);
    // returns false for any other text, which is left to the search.
    bool add_passage_from_verse_field();

    // (orijinal_baslik, orijinal_metin) of every workspace entry, top to bottom.
    std::vector<std::pair<QString, QString>> workspace_entries() const;
    // Every workspace entry, top to bottom.
    std::vector<WorkspaceEntry> workspace() const;
    // Where the workspace is kept while the program runs.
    const QString& recovery_file() const { return m_recoveryFile; }

    const QString& current_lang() const { return m_current_lang; }
    const LangData& lang_data() const { return m_lang_data; }
    const LangData& feature_texts() const { return m_feature_texts; }
    const std::vector<AyetKaydi>& kutsal_kitap_verisi() const { return m_kutsal_kitap_verisi; }
    const std::vector<IlahiKaydi>& ilahi_verisi() const { return m_ilahi_verisi; }
    const AppPaths& paths() const { return m_context.paths; }
    MessageBoxes& message_boxes() const { return *m_context.messageBoxes; }

    // Slide preview: the button left of "?" and F5 open it (one window at
    // a time; a second press raises it). It follows the workspace.
    static constexpr Qt::Key kPreviewKey = Qt::Key_F5;
    void open_preview();
    PreviewWindow* preview_window() const;

protected:
    void showEvent(QShowEvent* event) override;
    // A normal close removes the recovery file; nothing else is saved.
    void closeEvent(QCloseEvent* event) override;
    // Tab order: song field, song results, verse field, verse results,
    // workspace rows, prepare button, header buttons from left to right.
    bool focusNextPrevChild(bool next) override;

private:
    void set_window_icon();
    void check_data_folder();
    void build_left_panel();
    void build_middle_panel();
    void build_right_panel();
    void place_in_column(QWidget* panel, int column);
    void start_tutorial_timer_if_asked();
    void add_result(ScrollList* list, ResultButton* button);
    void show_passage_hint();
    QString text(const QString& key) const;
    void build_preview_access();
    void update_preview_texts();
    void add_first_result(ScrollList* list);
    void focus_first_result(ScrollList* list, const QKeyEvent* released);
    void connect_search_keys(SearchField* field, ScrollList* list);
    QList<QWidget*> tab_chain() const;
    void build_service_files();
    void update_service_tips();
    void write_recovery();
    void load_recovery_once();
    QString describe(const ServiceError& error) const;
    void show_service_error(const QString& headKey, const QString& path, const ServiceError& error);
    QString service_folder() const;

    std::unique_ptr<MessageBoxes> m_ownBoxes;
    std::unique_ptr<FileDialogs> m_ownDialogs;
    ShellContext m_context;
    QWidget* m_central = nullptr;

    QString m_current_lang;
    // Qt's own texts (box buttons, context menus) follow m_current_lang.
    std::unique_ptr<QtTextLanguage> m_qt_texts;
    LangData m_lang_data;
    LangData m_feature_texts;
    std::vector<AyetKaydi> m_kutsal_kitap_verisi;
    std::vector<IlahiKaydi> m_ilahi_verisi;
    // Lower-cased copies of the stores' texts, made once after loading.
    std::optional<VerseIndex> m_verseIndex;
    std::optional<SongIndex> m_songIndex;
    std::optional<PassageIndex> m_passageIndex;
    SearchPanel* m_sol_panel = nullptr;
    QLabel* m_lbl_ilahiler = nullptr;
    SearchField* m_search_ilahiler = nullptr;
    ScrollList* m_liste_ilahiler = nullptr;
    SearchPanel* m_orta_panel = nullptr;
    QLabel* m_lbl_ayetler = nullptr;
    SearchField* m_search_ayetler = nullptr;
    QLabel* m_lbl_pasaj = nullptr; // names the passage the verse field reads as
    ScrollList* m_liste_ayetler = nullptr;
    WorkspacePanel* m_sag_panel = nullptr;
    QFrame* m_sag_ust_frame = nullptr;
    QLabel* m_lbl_calisma = nullptr;
    ToggleSwitch* m_lang_switch = nullptr;
    QPushButton* m_btn_help = nullptr;
    WorkspaceList* m_liste_calisma = nullptr;
    QPushButton* m_btn_hazirla = nullptr;
    // Slide preview.
    QPushButton* m_btn_onizleme = nullptr;
    ToolTip* m_previewTip = nullptr;
    QPointer<PreviewWindow> m_preview;
    QPushButton* m_btn_servis_kaydet = nullptr;
    QPushButton* m_btn_servis_ac = nullptr;
    QString m_recoveryFile;
    QString m_lastServiceFolder;    // empty: the home folder
    bool m_recoveryOffered = false; // the offer is scheduled
    bool m_recoveryLoaded = false;  // the last run's recovery file was read
    bool m_recoveryWritten = false; // this run wrote the recovery file
    std::vector<WorkspaceEntry> m_pendingRecovery;
};
