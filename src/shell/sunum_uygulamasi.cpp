/*
 * Builds the three-column main window and carries out what the user does in it: searching songs
 * and verses, collecting entries, writing the presentation, previewing it, saving and reopening
 * services, and recovering after a crash. The constructor sets up language tables and stores
 * first, then the indexes over the stores, then the panels that need both. A key release in a
 * search field rebuilds its results from the index; picks, Enter and typed references go through
 * calisma_alanina_ekle into the workspace list. Presentation, preview and service files read from
 * that list, and its changed signal drives the recovery file and the open preview.
 */
#include "shell/sunum_uygulamasi.h"

#include "app/recovery_file.h"
#include "app/settings.h"
#include "deck/pptx/presentation.h"
#include "deck/service_deck.h"
#include "guidance/tool_tip.h"
#include "guidance/tutorial_window.h"
#include "library/result_button.h"
#include "shell/calisma_ogesi.h"
#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/preview_window.h"
#include "shell/scroll_list.h"
#include "shell/search_field.h"
#include "shell/search_panel.h"
#include "shell/toggle_switch.h"
#include "shell/workspace_list.h"
#include "shell/workspace_panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// Counted from the end of construction setup, so the guide opens over a window that has had time
// to appear.
constexpr int kTutorialDelayMs = 500;

// The looks the window states itself; everything else comes from the theme.
const char* const kStyle = R"(
QFrame#sol_panel, QFrame#orta_panel { background-color: #2b2b2b; border-radius: 10px; }
QFrame#sag_panel { background-color: #2b2b2b; border-radius: 10px; }
QFrame#sag_ust_frame { background: transparent; }
QLabel#lbl_ilahiler, QLabel#lbl_ayetler, QLabel#lbl_calisma { font-size: 20px; font-weight: bold; }
QPushButton#btn_help { background-color: #444444; }
QPushButton#btn_help:hover { background-color: #666666; }
QPushButton#btn_onizleme { background-color: #444444; }
QPushButton#btn_onizleme:hover { background-color: #666666; }
QScrollArea#liste_calisma { background-color: #1f1f1f; border-radius: 6px; }
QScrollArea#liste_calisma > QWidget { background-color: #1f1f1f; border-radius: 6px; }
QPushButton#btn_hazirla { background-color: #2FA572; font-size: 18px; font-weight: bold; }
QPushButton#btn_hazirla:hover { background-color: #1D7B50; }
QFrame#calisma_ogesi { background-color: #343638; border-radius: 5px; }
QPushButton#btn_sil { background-color: #c93434; }
QPushButton#btn_sil:hover { background-color: #144870; }
QPushButton#result_button { text-align: left; border: none; }
QPushButton#result_button:!hover { background-color: transparent; }
QLabel#lbl_pasaj { font-size: 12px; color: #a8a8a8; }
QLabel#lbl_pasaj[refused="true"] { color: #e0a050; }
QPushButton#btn_servis_kaydet, QPushButton#btn_servis_ac { background-color: #444444; padding: 2px 0px; }
QPushButton#btn_servis_kaydet:hover, QPushButton#btn_servis_ac:hover { background-color: #666666; }
QPushButton:focus { border: 2px solid #5dadf0; padding: 4px 8px; }
QPushButton#btn_servis_kaydet:focus, QPushButton#btn_servis_ac:focus { padding: 0px 0px; }
QPushButton#result_button:focus { border: 2px solid #5dadf0; padding: 4px 8px; }
)";

} // namespace

// The order of the steps matters: text() needs the language and both tables, the indexes need
// loaded stores, and the panels need all of these. The first ilahi_ara() needs the left list and
// the song index, and fills the song list before anything is typed; the verse list starts empty.
SunumUygulamasi::SunumUygulamasi(ShellContext context, QWidget* parent)
    : QMainWindow(parent), m_context(std::move(context))
{
    // After this block the pointer is non-null for the life of the window, which message_boxes()
    // relies on when it dereferences it. Boxes passed in stay the caller's and must outlive the
    // window; the default ones belong to m_ownBoxes.
    if (!m_context.messageBoxes) {
        m_ownBoxes = std::make_unique<QtMessageBoxes>();
        m_context.messageBoxes = m_ownBoxes.get();
    }
    // Same arrangement as for the boxes: save_service and open_service use the pointer without
    // testing it.
    if (!m_context.fileDialogs) {
        m_ownDialogs = std::make_unique<QtFileDialogs>();
        m_context.fileDialogs = m_ownDialogs.get();
    }
    if (!m_context.today)
        m_context.today = [] { return QDate::currentDate(); };
    // Must be set before build_right_panel, which connects the workspace's changed signal to
    // write_recovery.
    m_recoveryFile = recovery_file_path(m_context.paths.settingsFile);
    setObjectName(QStringLiteral("SunumUygulamasi"));
    // The rules select by object name, so the names given to panels, buttons and labels must match
    // those in kStyle, or the widget silently falls back to the theme. Widgets added later are
    // styled too, because a style sheet applies to all descendants.
    setStyleSheet(QString::fromLatin1(kStyle));

    setWindowTitle(QStringLiteral("Korivel"));
    set_window_icon();
    resize(1200, 750);
    setMinimumSize(1000, 600);

    // Three columns sharing the width equally, one row taking all height;
    // 10 pixels around every panel.
    m_central = new QWidget(this);
    auto* grid = new QGridLayout(m_central);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(20);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    grid->setRowStretch(0, 1);
    setCentralWidget(m_central);

    // Matches the language switch in its off position, which toggle_language reads as Turkish.
    m_current_lang = QStringLiteral("tr");
    m_qt_texts = std::make_unique<QtTextLanguage>(m_context.qtTranslationsDir);
    m_qt_texts->set_language(m_current_lang);
    m_lang_data = make_lang_data();
    m_feature_texts = make_feature_texts();
    check_data_folder();
    m_kutsal_kitap_verisi = kutsal_kitabi_yukle();
    m_ilahi_verisi = ilahileri_yukle();
    // The indexes return positions in these vectors, so neither store may be changed, sorted or
    // reloaded after this point without building its indexes anew.
    m_verseIndex.emplace(m_kutsal_kitap_verisi);
    m_songIndex.emplace(m_ilahi_verisi);
    m_passageIndex.emplace(m_kutsal_kitap_verisi);
    build_left_panel();
    ilahi_ara();
    build_middle_panel();
    build_right_panel();
    start_tutorial_timer_if_asked();
}

// Defined here and not in the header because the unique_ptr members hold types that the header
// only declares; deleting them needs the full definitions included above.
SunumUygulamasi::~SunumUygulamasi() = default;

// Looks in the main table first and then in the feature table, so a key present in both takes the
// main table's text. A key found in neither gives an empty string, which shows up as a blank label
// and not as an error.
QString SunumUygulamasi::text(const QString& key) const
{
    const TextMap& texts = m_lang_data.value(m_current_lang);
    const auto found = texts.constFind(key);
    if (found != texts.constEnd())
        return *found;
    return m_feature_texts.value(m_current_lang).value(key);
}

void SunumUygulamasi::set_window_icon()
{
    // A missing or unreadable icon leaves the default one, without a word.
    const QIcon icon(QDir(m_context.paths.baseDir).filePath(QStringLiteral("app_icon.ico")));
    // Constructing a QIcon from a path reports no failure; having no available sizes is the sign
    // that nothing could be loaded.
    if (!icon.availableSizes().isEmpty())
        setWindowIcon(icon);
}

// Only warns: the constructor goes on to load the stores afterwards whether or not the folder is
// there. Needs the message boxes and m_lang_data, so it has to run after both are set.
void SunumUygulamasi::check_data_folder()
{
    // Existence only: a plain file of that name passes. The box is always
    // Turkish, as the window is at start.
    if (QFileInfo::exists(m_context.paths.dataDir))
        return;
    m_context.messageBoxes->error(
        this, QStringLiteral("Eksik Klasör"),
        m_lang_data.value(QStringLiteral("tr")).value(QStringLiteral("hata_veri_yok")));
}

void SunumUygulamasi::place_in_column(QWidget* panel, int column)
{
    // The cast holds because the constructor gives m_central a QGridLayout before any panel is
    // built; giving it another kind of layout would make this undefined behaviour.
    static_cast<QGridLayout*>(m_central->layout())->addWidget(panel, 0, column);
    // Columns share the width by their stretch alone, whatever the panels hold.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
}

void SunumUygulamasi::build_left_panel()
{
    m_sol_panel = new SearchPanel(
        {QStringLiteral("sol_panel"), QStringLiteral("lbl_ilahiler"),
         QStringLiteral("search_ilahiler"), QStringLiteral("liste_ilahiler")},
        text(QStringLiteral("ilahiler")), text(QStringLiteral("ilahi_ara")), m_central);
    // The panel creates and owns these widgets; the members are shortcuts for the search, the
    // language change and the tab order, and must not be deleted here.
    m_lbl_ilahiler = m_sol_panel->heading();
    m_search_ilahiler = m_sol_panel->field();
    m_liste_ilahiler = m_sol_panel->list();
    connect(m_search_ilahiler, &SearchField::keyReleased, this, &SunumUygulamasi::ilahi_ara);
    connect(m_search_ilahiler, &SearchField::returnPressed, this,
            &SunumUygulamasi::on_song_field_return);
    // Has to stay below the keyReleased connection to ilahi_ara. Qt calls slots in the order they
    // were connected, so the other way round Down would focus a row that the rebuild then removes.
    connect_search_keys(m_search_ilahiler, m_liste_ilahiler);
    place_in_column(m_sol_panel, 0);
}

void SunumUygulamasi::build_middle_panel()
{
    m_orta_panel = new SearchPanel(
        {QStringLiteral("orta_panel"), QStringLiteral("lbl_ayetler"),
         QStringLiteral("search_ayetler"), QStringLiteral("liste_ayetler")},
        text(QStringLiteral("kutsal_kitap")), text(QStringLiteral("ayet_ara")), m_central);
    m_lbl_ayetler = m_orta_panel->heading();
    m_search_ayetler = m_orta_panel->field();
    m_liste_ayetler = m_orta_panel->list();
    // The hint label must exist before the first ayet_ara or toggle_language, since both end in
    // show_passage_hint, which writes to it unchecked.
    m_lbl_pasaj = m_orta_panel->addHintLine(QStringLiteral("lbl_pasaj"));
    connect(m_search_ayetler, &SearchField::keyReleased, this, &SunumUygulamasi::ayet_ara);
    connect(m_search_ayetler, &SearchField::returnPressed, this,
            &SunumUygulamasi::on_verse_field_return);
    // Below the ayet_ara connection for the same reason as in the left panel: rebuild first, then
    // move the focus.
    connect_search_keys(m_search_ayetler, m_liste_ayetler);
    place_in_column(m_orta_panel, 1);
}

// Fetches the workspace panel's widgets before calling build_service_files, because that method
// connects to m_liste_calisma. The list is still empty here, so connecting the recovery writer
// causes no write by itself.
void SunumUygulamasi::build_right_panel()
{
    m_sag_panel = new WorkspacePanel(text(QStringLiteral("calisma_alani")),
                                     text(QStringLiteral("hazirla_btn")), m_central);
    m_sag_ust_frame = m_sag_panel->header();
    m_lbl_calisma = m_sag_panel->heading();
    m_lang_switch = m_sag_panel->languageSwitch();
    m_btn_help = m_sag_panel->helpButton();
    m_liste_calisma = m_sag_panel->list();
    m_btn_hazirla = m_sag_panel->prepareButton();
    connect(m_lang_switch, &ToggleSwitch::toggled, this, &SunumUygulamasi::toggle_language);
    connect(m_btn_help, &QPushButton::clicked, this, &SunumUygulamasi::open_tutorial_manually);
    connect(m_btn_hazirla, &QPushButton::clicked, this, &SunumUygulamasi::sunumu_hazirla);
    build_service_files();
    place_in_column(m_sag_panel, 2);
    build_preview_access();
}

void SunumUygulamasi::start_tutorial_timer_if_asked()
{
    // The settings are read once, at start. With this window as the timer's context object, the
    // call is dropped if the window is destroyed before the delay is over.
    if (show_tutorial_requested(load_settings(m_context.paths.settingsFile)))
        QTimer::singleShot(kTutorialDelayMs, this, &SunumUygulamasi::open_tutorial_manually);
}

void SunumUygulamasi::toggle_language()
{
    // Set before anything else, because every text() call below looks up the language in
    // m_current_lang. A widget whose text comes from the tables and is set at build time needs a
    // line here as well, or it keeps the old language.
    m_current_lang = m_lang_switch->isChecked() ? QStringLiteral("en") : QStringLiteral("tr");
    m_qt_texts->set_language(m_current_lang);
    m_lbl_ilahiler->setText(text(QStringLiteral("ilahiler")));
    m_search_ilahiler->setPlaceholderText(text(QStringLiteral("ilahi_ara")));
    m_lbl_ayetler->setText(text(QStringLiteral("kutsal_kitap")));
    m_search_ayetler->setPlaceholderText(text(QStringLiteral("ayet_ara")));
    m_lbl_calisma->setText(text(QStringLiteral("calisma_alani")));
    m_btn_hazirla->setText(text(QStringLiteral("hazirla_btn")));
    // The hint is composed text and not a fixed label, so it is worked out again from what the
    // verse field holds now.
    show_passage_hint();
    update_preview_texts();
    update_service_tips();
}

void SunumUygulamasi::open_tutorial_manually()
{
    // The guide owns itself (it is deleted when closed); no handle is kept,
    // and every call opens a new one.
    new TutorialWindow(this, m_lang_data, m_current_lang,
                       {m_context.paths.settingsFile, m_context.openLink});
}

std::vector<AyetKaydi> SunumUygulamasi::kutsal_kitabi_yukle()
{
    return load_verse_file(
        QDir(m_context.paths.dataDir).filePath(QStringLiteral("kutsal_kitap.json")));
}

std::vector<IlahiKaydi> SunumUygulamasi::ilahileri_yukle()
{
    return load_song_folder(QDir(m_context.paths.dataDir).filePath(QStringLiteral("ilahiler")));
}

void SunumUygulamasi::ilahi_ara(QKeyEvent*)
{
    // The old buttons go at once, and with them their hover tips: an open
    // tip closes and a pending one never opens.
    m_liste_ilahiler->clearRows();
    // Each search makes new buttons from the store's records. No button pointer may be kept across
    // a key release, since the next search clears the rows.
    for (const std::size_t i : m_songIndex->find(m_search_ilahiler->text()))
        add_result(m_liste_ilahiler, ResultButton::forSong(m_ilahi_verisi[i]));
}

void SunumUygulamasi::ayet_ara(QKeyEvent*)
{
    m_liste_ayetler->clearRows();
    for (const std::size_t i : m_verseIndex->find(m_search_ayetler->text()))
        add_result(m_liste_ayetler, ResultButton::forVerse(m_kutsal_kitap_verisi[i]));
    // Runs on every key release, also when the word search finds nothing, so that a typed
    // reference gets its hint independently of the result list.
    show_passage_hint();
}

void SunumUygulamasi::show_passage_hint()
{
    // The hint and add_passage_from_verse_field ask the same index about the same field, so what
    // the hint promises is what Enter does.
    const Passage passage = m_passageIndex->find(m_search_ayetler->text());
    QString hint;
    switch (passage.status) {
    case Passage::Status::NotAReference:
        // Ordinary search words leave the hint empty, which also wipes the hint of an earlier
        // reference.
        break;
    case Passage::Status::NotFound:
        hint = text(QStringLiteral("pasaj_bulunamadi")).arg(passage.label);
        break;
    case Passage::Status::TooLong:
        // The two-argument arg() fills both places in one pass, so a percent sign and digit inside
        // the label would not be taken for the second place.
        hint = text(QStringLiteral("pasaj_cok_uzun"))
                   .arg(passage.label, QString::number(PassageIndex::kMaxVerses));
        break;
    case Passage::Status::Found:
        hint = passage.verses.size() == 1
                   ? text(QStringLiteral("pasaj_ipucu_tek")).arg(passage.label)
                   : text(QStringLiteral("pasaj_ipucu"))
                         .arg(passage.label, QString::number(passage.verses.size()));
        break;
    }
    m_lbl_pasaj->setText(hint);
    // A passage that Enter would not add reads in a warning colour.
    const bool refused =
        passage.status == Passage::Status::NotFound || passage.status == Passage::Status::TooLong;
    // Style sheet selectors on a dynamic property are not evaluated again when the property
    // changes, hence the unpolish and polish. The comparison limits that work to real changes: an
    // unset property reads as false, so typing plain words from the start never restyles.
    if (m_lbl_pasaj->property("refused").toBool() != refused) {
        m_lbl_pasaj->setProperty("refused", refused);
        m_lbl_pasaj->style()->unpolish(m_lbl_pasaj);
        m_lbl_pasaj->style()->polish(m_lbl_pasaj);
    }
}

bool SunumUygulamasi::add_passage_from_verse_field()
{
    const Passage passage = m_passageIndex->find(m_search_ayetler->text());
    // False tells on_verse_field_return to use the first search result instead.
    if (passage.status == Passage::Status::NotAReference)
        return false;
    if (passage.status == Passage::Status::Found) {
        const QString title = m_passageIndex->title(passage);
        // The whole passage becomes one entry, however many verses it has. The title is worked out
        // once and serves both as the entry's title and as the source of its display label.
        calisma_alanina_ekle(verse_display_label(title), title, m_passageIndex->text(passage));
    }
    // True also for a reference that was not found or is too long. Returning false there would
    // make Enter add an unrelated first search result in place of the passage the user asked for.
    return true;
}

void SunumUygulamasi::add_result(ScrollList* list, ResultButton* button)
{
    // A pick lands in the same slot that Enter reaches through add_first_result, so both ways add
    // an entry alike.
    connect(button, &ResultButton::picked, this, &SunumUygulamasi::calisma_alanina_ekle);
    list->appendRow(button);
    // Shown here rather than from the layout's queued call, so that the
    // rebuilt list is laid out once instead of twice.
    button->show();
}

// Common path for picks, Enter and passages. No check for duplicates is made here: picking the
// same song twice asks the list to append it twice.
void SunumUygulamasi::calisma_alanina_ekle(const QString& n, const QString& b, const QString& m)
{
    m_liste_calisma->append(n, b, m);
}

void SunumUygulamasi::sunumu_hazirla()
{
    // The run works from what the workspace holds and the language that is
    // current at the press, whatever happens while it runs.
    std::vector<DeckEntry> snapshot;
    // workspace_entries() returns its own vector, so moving the strings out empties that temporary
    // and not the workspace.
    for (auto& [baslik, metin] : workspace_entries())
        snapshot.push_back({std::move(baslik), std::move(metin)});
    // A copy of the table, so the outcome box keeps the language of the press even if the switch
    // is toggled during processEvents below.
    const TextMap run = m_lang_data.value(m_current_lang);
    MessageBoxes& boxes = message_boxes();

    // Checked before the button is touched, so this way out has nothing to restore.
    if (snapshot.empty()) {
        boxes.warning(this, run.value(QStringLiteral("uyari_baslik")),
                      run.value(QStringLiteral("uyari_mesaj")));
        return;
    }

    m_btn_hazirla->setText(run.value(QStringLiteral("hazirlaniyor")));
    m_btn_hazirla->setEnabled(false);
    // Lets the busy text and the disabled state be painted before the writing blocks the event
    // loop. It can also run other user actions, which is why the entries are copied beforehand and
    // the button is disabled first: a second click cannot start a nested run.
    QCoreApplication::processEvents();

    // The button comes back on every way out, after the outcome box closed.
    struct RestoreButton {
        // Declared before the try block, so its destructor runs after the handlers, on success, on
        // a caught error and on an exception that leaves the method.
        QPushButton* button;
        QString text;
        ~RestoreButton()
        {
            button->setText(text);
            button->setEnabled(true);
        }
    } restore{m_btn_hazirla, run.value(QStringLiteral("hazirla_btn"))};

    try {
        // Inside the try block, so a failure in working out the output path is reported like a
        // failure in writing.
        const QString masaustu = sunum_cikti_yolu(QDir::homePath());
        sunum_dosyasini_yaz(snapshot, paths().dataDir, masaustu);
        boxes.information(this, run.value(QStringLiteral("basarili_baslik")),
                          run.value(QStringLiteral("basarili_mesaj")) + QLatin1Char('\n') +
                              QStringLiteral("Konum: ") + masaustu);
    } catch (const pptx::Error& error) {
        // Listed ahead of the general handler so that presentation errors are shown with their own
        // description.
        boxes.error(this, run.value(QStringLiteral("hata_baslik")), error.description());
    } catch (const std::exception& error) {
        // Anything else the run meets (out of memory, say) is reported the
        // same way rather than ending the program.
        boxes.error(this, run.value(QStringLiteral("hata_baslik")),
                    QString::fromLocal8Bit(error.what()));
    }
}

std::vector<std::pair<QString, QString>> SunumUygulamasi::workspace_entries() const
{
    return m_liste_calisma->titles_and_texts();
}

// Slide preview ------------------------------------------------------------

void SunumUygulamasi::build_preview_access()
{
    // The tip member set here is dereferenced unchecked by update_preview_texts, so this must have
    // run before the language can be toggled.
    m_btn_onizleme = m_sag_panel->previewButton();
    connect(m_btn_onizleme, &QPushButton::clicked, this, &SunumUygulamasi::open_preview);
    m_previewTip = new ToolTip(m_btn_onizleme, text(QStringLiteral("onizleme_ipucu")));
    auto* shortcut = new QShortcut(QKeySequence(kPreviewKey), this);
    connect(shortcut, &QShortcut::activated, this, &SunumUygulamasi::open_preview);
}

void SunumUygulamasi::open_preview()
{
    // m_preview is a QPointer: it turns null by itself when the preview object is deleted, and the
    // next call then makes a new one.
    if (m_preview) {
        // Raising alone does not bring a minimized window back, so it is restored first.
        if (m_preview->isMinimized())
            m_preview->showNormal();
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    // The preview reads the workspace, never changes it.
    const auto entries = [this] {
        // Runs anew at each call, so the preview gets the entries as they are then, not as they
        // were when it opened. Capturing this is sound because the preview is a child of this
        // window.
        std::vector<DeckEntry> list;
        for (auto& [baslik, metin] : workspace_entries())
            list.push_back({std::move(baslik), std::move(metin)});
        return list;
    };
    m_preview =
        new PreviewWindow(entries, paths().dataDir, m_feature_texts.value(m_current_lang), this);
    // Qt drops this connection when the preview is deleted, so opening it again does not pile up
    // connections to old windows.
    connect(m_liste_calisma, &WorkspaceList::changed, m_preview, &PreviewWindow::workspaceChanged);
    m_preview->show();
    m_preview->activateWindow();
}

PreviewWindow* SunumUygulamasi::preview_window() const
{
    return m_preview;
}

// The button tip is replaced whether or not a preview is open; an open preview gets the new texts
// in place and stays open.
void SunumUygulamasi::update_preview_texts()
{
    // A tip keeps its text for life: the button gets a new one.
    m_previewTip->hidetip();
    delete m_previewTip;
    m_previewTip = new ToolTip(m_btn_onizleme, text(QStringLiteral("onizleme_ipucu")));
    if (m_preview)
        m_preview->setTexts(m_feature_texts.value(m_current_lang));
}

std::vector<WorkspaceEntry> SunumUygulamasi::workspace() const
{
    return m_liste_calisma->snapshot();
}

// --- Keyboard ------------------------------------------------------------------

void SunumUygulamasi::connect_search_keys(SearchField* field, ScrollList* list)
{
    // After the list was rebuilt for the released key (connected first).
    connect(field, &SearchField::keyReleased, this,
            [this, list](QKeyEvent* released) { focus_first_result(list, released); });
}

void SunumUygulamasi::focus_first_result(ScrollList* list, const QKeyEvent* released)
{
    // Plain Down alone moves on; Shift+Down or Ctrl+Down leaves a modifier bit and returns. The
    // keypad bit is masked out because the keypad's Down, and arrow keys on macOS, carry it: with
    // only that bit set the remainder is zero and the focus moves.
    if (!released || released->key() != Qt::Key_Down ||
        (released->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    const QList<QWidget*> results = list->rows();
    // With no results the focus stays in the field, so typing can go on.
    if (results.isEmpty())
        return;
    results.first()->setFocus(Qt::TabFocusReason);
    list->ensureWidgetVisible(results.first(), 0, 0);
}

void SunumUygulamasi::add_first_result(ScrollList* list)
{
    const QList<QWidget*> results = list->rows();
    // An empty list, or a first row that is not a ResultButton, gives a null pointer, and Enter
    // then adds nothing.
    if (auto* first = results.isEmpty() ? nullptr : qobject_cast<ResultButton*>(results.first()))
        calisma_alanina_ekle(first->display_label(), first->title(), first->body());
}

void SunumUygulamasi::on_song_field_return()
{
    add_first_result(m_liste_ilahiler);
}

void SunumUygulamasi::on_verse_field_return()
{
    // A typed reference ("Yuhanna 3:16-18") adds its passage, or nothing
    // when the hint refuses it; any other text adds the first result.
    if (add_passage_from_verse_field())
        return;
    add_first_result(m_liste_ayetler);
}

// Built afresh at each Tab press, because result and workspace rows come and go while the window
// is open.
QList<QWidget*> SunumUygulamasi::tab_chain() const
{
    QList<QWidget*> chain;
    const auto take = [&chain, this](QWidget* w) {
        // Visibility is asked relative to this window, so a row scrolled out of its list's view
        // still counts and can be reached. Hidden or disabled widgets, such as the prepare button
        // during a run, are left out.
        if (w && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain << w;
    };
    take(m_search_ilahiler);
    for (QWidget* row : m_liste_ilahiler->rows())
        take(row);
    take(m_search_ayetler);
    for (QWidget* row : m_liste_ayetler->rows())
        take(row);
    for (QWidget* row : m_liste_calisma->rows())
        take(row);
    take(m_btn_hazirla);
    // Whatever the header holds, left to right.
    QList<QWidget*> header = m_sag_ust_frame->findChildren<QWidget*>();
    // x() is measured from a widget's parent. The stable sort keeps the order of creation for
    // widgets with the same position.
    std::stable_sort(header.begin(), header.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* w : header)
        take(w);
    return chain;
}

// Replaces Qt's own tab order, which follows widget creation and would put freshly built result
// rows last.
bool SunumUygulamasi::focusNextPrevChild(bool next)
{
    const QList<QWidget*> chain = tab_chain();
    if (chain.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    // The widget holding the focus, or the chain member it sits in.
    QWidget* focus = focusWidget();
    // Climbs from the focused widget towards the window until it meets a chain member. If none is
    // met, at stays -1 and the step below starts from an end of the chain.
    qsizetype at = -1;
    for (QWidget* w = focus; w && at < 0 && w != this; w = w->parentWidget())
        at = chain.indexOf(w);
    const qsizetype size = chain.size();
    // Adding size keeps the dividend from going negative, as % keeps the sign in C++. With five
    // members, back from 0 gives (0 - 1 + 5) % 5 = 4, and on from 4 gives (4 + 1 + 5) % 5 = 0.
    // With no current member, forward starts at 0 and back at 4.
    const qsizetype to = at < 0 ? (next ? 0 : size - 1) : (at + (next ? 1 : -1) + size) % size;
    QWidget* target = chain[to];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Setting the focus does not scroll, so the nearest enclosing list is told to bring the target
    // into view. Targets outside a list reach the window and need nothing.
    for (QWidget* w = target->parentWidget(); w && w != this; w = w->parentWidget()) {
        if (auto* list = qobject_cast<ScrollList*>(w)) {
            list->ensureWidgetVisible(target, 0, 0);
            break;
        }
    }
    // True tells Qt that the focus was moved and that it need not look further.
    return true;
}

// --- Service files -------------------------------------------------------------

void SunumUygulamasi::build_service_files()
{
    m_btn_servis_kaydet = m_sag_panel->saveButton();
    m_btn_servis_ac = m_sag_panel->openButton();
    connect(m_btn_servis_kaydet, &QPushButton::clicked, this, &SunumUygulamasi::save_service);
    connect(m_btn_servis_ac, &QPushButton::clicked, this, &SunumUygulamasi::open_service);
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &SunumUygulamasi::save_service);
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &SunumUygulamasi::open_service);
    // Each reported workspace change rewrites the recovery file, so a crash loses at most what
    // came after the last one.
    connect(m_liste_calisma, &WorkspaceList::changed, this, &SunumUygulamasi::write_recovery);
    update_service_tips();
}

void SunumUygulamasi::update_service_tips()
{
    // A tip's text is fixed when it is made: a new language makes new tips.
    const std::pair<QPushButton*, const char*> tips[] = {
        {m_btn_servis_kaydet, "servis_kaydet_ipucu"}, {m_btn_servis_ac, "servis_ac_ipucu"}};
    // The old tip is found as the button's direct child, which relies on a tip being parented to
    // its button. On the first call there is none, and deleting the null result does nothing.
    for (const auto& [button, key] : tips) {
        delete button->findChild<ToolTip*>(QString(), Qt::FindDirectChildrenOnly);
        new ToolTip(button, text(QString::fromLatin1(key)));
    }
}

QString SunumUygulamasi::service_folder() const
{
    // Tested at each use, because the remembered folder may have been deleted or its drive removed
    // since; the home folder then takes its place.
    if (!m_lastServiceFolder.isEmpty() && QFileInfo(m_lastServiceFolder).isDir())
        return m_lastServiceFolder;
    return QDir::homePath();
}

void SunumUygulamasi::save_service()
{
    const QString start =
        QDir(service_folder()).filePath(default_service_file_name(m_context.today()));
    const QString path =
        m_context.fileDialogs->saveFileName(this, text(QStringLiteral("servis_kaydet_baslik")),
                                            start, text(QStringLiteral("servis_filtre")));
    // An empty path means the dialog was cancelled: nothing is written and the remembered folder
    // stays.
    if (path.isEmpty())
        return;
    // Remembered before the outcome is known, so after a failed write the next dialog still opens
    // in the chosen folder. Opening does the same.
    m_lastServiceFolder = QFileInfo(path).absolutePath();
    const ServiceError error = write_service_file(path, workspace());
    if (error.failed())
        show_service_error(QStringLiteral("servis_kaydedilemedi"), path, error);
}

void SunumUygulamasi::open_service()
{
    const QString path = m_context.fileDialogs->openFileName(
        this, text(QStringLiteral("servis_ac_baslik")), service_folder(),
        text(QStringLiteral("servis_filtre")));
    if (path.isEmpty())
        return;
    m_lastServiceFolder = QFileInfo(path).absolutePath();
    // The file is read in full before the question is asked. A file that cannot be used is thus
    // reported without asking to give anything up, and the workspace stays as it was.
    ServiceRead read = read_service_file(path);
    if (read.error.failed()) {
        show_service_error(QStringLiteral("servis_acilamadi"), path, read.error);
        return;
    }
    const std::size_t count = workspace_entries().size();
    // With an empty workspace the short-circuit skips the question. On a refusal the entries
    // already read are dropped.
    if (count > 0 && !message_boxes().question(
                         this, text(QStringLiteral("servis_degistir_baslik")),
                         text(QStringLiteral("servis_degistir_mesaj")).arg(count),
                         text(QStringLiteral("soru_evet")), text(QStringLiteral("soru_hayir"))))
        return;
    m_liste_calisma->replaceAll(read.entries);
}

void SunumUygulamasi::show_service_error(const QString& headKey, const QString& path,
                                         const ServiceError& error)
{
    message_boxes().error(this, text(QStringLiteral("hata_baslik")),
                          text(headKey) + QLatin1Char('\n') + QDir::toNativeSeparators(path) +
                              QStringLiteral("\n\n") + describe(error));
}

// Turns an error into one sentence in the current language. The meaning of number depends on the
// problem: bytes, a position, a line, a count, a version or a character code.
QString SunumUygulamasi::describe(const ServiceError& error) const
{
    using Problem = ServiceError::Problem;
    const auto say = [this](const char* key) { return text(QString::fromLatin1(key)); };
    switch (error.problem) {
    case Problem::None:
        return {};
    case Problem::NotFound:
        return say("servis_hata_bulunamadi");
    case Problem::NoPermission:
        return say("servis_hata_izin");
    case Problem::NotAFile:
        return say("servis_hata_dosya_degil");
    case Problem::TooLarge:
        // Whole mebibytes, rounded down: 5767168 bytes, which is 5.5 MiB, reads as 5.
        return say("servis_hata_buyuk").arg(error.number / (1024 * 1024));
    case Problem::Utf16:
        return say("servis_hata_utf16");
    case Problem::NotUtf8:
        // Shown one higher than stored, so the first position, 0, reads as 1.
        return say("servis_hata_utf8").arg(error.number + 1);
    case Problem::NotJson:
        // Kept at 1 or above, so a number of 0 does not show up as place 0.
        return say("servis_hata_json").arg(qMax<qint64>(error.number, 1));
    case Problem::NotAService:
        return say("servis_hata_bicim");
    case Problem::NewerVersion:
        return say("servis_hata_surum").arg(error.number).arg(kServiceVersion);
    case Problem::BadEntry:
        // With no member named, the entry as a whole is at fault, and the text speaks of the entry
        // alone.
        if (error.member.isEmpty())
            return say("servis_hata_oge_nesne").arg(error.entry);
        return say("servis_hata_oge").arg(error.entry).arg(error.member);
    case Problem::TooManyEntries:
        return say("servis_hata_cok_oge").arg(error.number).arg(kMaxServiceEntries);
    case Problem::BadCharacter:
        // The code is padded to at least four hexadecimal digits and upper-cased: 31 becomes 001f
        // and then U+001F. Longer codes keep all their digits.
        return say("servis_hata_karakter")
            .arg(error.entry)
            .arg(error.member)
            .arg(QStringLiteral("U+%1").arg(error.number, 4, 16, QLatin1Char('0')).toUpper());
    case Problem::DiskFull:
        return say("servis_hata_disk_dolu");
    case Problem::ReadOnlyDisk:
        return say("servis_hata_salt_okunur");
    case Problem::Failed:
        // The system's own message, passed on without translation.
        return error.system;
    }
    return {};
}

// --- Crash recovery ------------------------------------------------------------

void SunumUygulamasi::load_recovery_once()
{
    // Both write_recovery and offer_recovery call this, and whichever comes first does the
    // reading. A later read would find this run's entries and offer them as if a crashed run had
    // left them.
    if (m_recoveryLoaded)
        return;
    m_recoveryLoaded = true;
    m_pendingRecovery = take_recovery_entries(m_recoveryFile);
}

void SunumUygulamasi::write_recovery()
{
    // What the last run left is read before the first write replaces it.
    load_recovery_once();
    // Set even if the write below fails. From here on offer_recovery no longer deletes the file
    // when the user declines.
    m_recoveryWritten = true;
    // A failure (full disk, read-only folder) costs only the recovery file:
    // the workspace itself is in memory and stays as it is.
    write_recovery_file(m_recoveryFile, m_liste_calisma->serviceJson());
}

void SunumUygulamasi::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window can be shown more than once, for example after being hidden; the flag keeps the
    // offer to the first time.
    if (!m_recoveryOffered) {
        m_recoveryOffered = true;
        // Once the window is on the screen, so the question stands over it.
        QTimer::singleShot(0, this, &SunumUygulamasi::offer_recovery);
    }
}

void SunumUygulamasi::offer_recovery()
{
    load_recovery_once();
    // Takes the entries out of the member, so a second call finds nothing to offer and the memory
    // is not held for the rest of the run.
    std::vector<WorkspaceEntry> entries = std::exchange(m_pendingRecovery, {});
    if (entries.empty())
        return;
    if (message_boxes().question(this, text(QStringLiteral("kurtarma_baslik")),
                                 text(QStringLiteral("kurtarma_mesaj")).arg(entries.size()),
                                 text(QStringLiteral("soru_evet")),
                                 text(QStringLiteral("soru_hayir")))) {
        // Anything added before the answer stays, after the recovered entries.
        for (WorkspaceEntry& entry : workspace())
            entries.push_back(std::move(entry));
        // With three recovered entries and one added meanwhile, the list ends up with four, the
        // recovered ones on top.
        m_liste_calisma->replaceAll(entries);
    } else if (!m_recoveryWritten) {
        // Declining discards what the last run left. If this run has already written, the file
        // holds the current workspace instead and has to stay for the next crash.
        remove_recovery_file(m_recoveryFile);
    }
}

void SunumUygulamasi::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // Asked after the base class has handled the event: a refused close leaves the window running
    // and its recovery file still needed. A crash does not come through here, which is how the
    // file survives for the next start.
    if (event->isAccepted())
        remove_recovery_file(m_recoveryFile);
}
