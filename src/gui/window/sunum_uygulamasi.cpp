/*
 * Builds the main window, loads settings, texts, verses and songs, and turns the workspace into a
 * deck on request. Picked results, Enter on a hymn number or a Bible reference, and pasted lists
 * all put entries into m_workspace, the one model that the list, preview, undo, recovery, service
 * files and printing are given too. Changes of language, hymnal and translations are passed on
 * from here to the panels and flows that show them. The order of the constructor matters, since
 * later steps read members set by earlier ones, while callbacks fetch texts and settings when they
 * are called.
 */
#include "window/sunum_uygulamasi.h"

#include "app/desktop_folder.h"
#include "app/settings.h"
#include "app/settings_file.h"
#include "deck/bilingual_songs.h"
#include "deck/church_settings.h"
#include "deck/deck_run.h"
#include "deck/row_tip.h"
#include "deck/translation_source.h"
#include "guidance/tutorial_window.h"
#include "library/best_match.h"
#include "library/passage_hint.h"
#include "library/same_title.h"
#include "library/song_catalog.h"
#include "library/song_index.h"
#include "library/verse_index.h"
#include "preview/preview_access.h"
#include "seams/message_boxes.h"
#include "search/result_button.h"
#include "search/search_field.h"
#include "search/song_editor_actions.h"
#include "service/crash_recovery.h"
#include "service/order_sheet_printing.h"
#include "service/service_file_actions.h"
#include "session/pasted_bulletin.h"
#include "session/song_usage_log.h"
#include "settings/settings_actions.h"
#include "widgets/fading_note.h"
#include "widgets/scroll_list.h"
#include "widgets/toggle_switch.h"
#include "window/focus_chain.h"
#include "window/main_window_style.h"
#include "workspace/text_entry_actions.h"
#include "workspace/translation_menu.h"
#include "workspace/workspace_list.h"
#include "workspace/workspace_panel.h"
#include "workspace/workspace_undo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

// Counted from the constructor, but the timer can fire only once the event loop runs, so slow
// loading does not bring the guide up before the window is built.
constexpr int kTutorialDelayMs = 500;

// The result button of songs[i], told apart from songs of the same title.
ResultButton* song_result(const std::vector<IlahiKaydi>& songs, std::size_t i)
{
    ResultButton* button = ResultButton::forSong(songs[i]);
    // The whole list goes along with the position, because telling one song from others of its
    // title takes a look at those others.
    button->setDistinction(song_distinction(songs, i));
    return button;
}

} // namespace

// The context parameter is moved from, so m_defaults is built from the member m_context instead.
// That relies on m_context being declared ahead of m_defaults in the class.
SunumUygulamasi::SunumUygulamasi(ShellContext context, QWidget* parent)
    : QMainWindow(parent), m_context(std::move(context)), m_defaults(m_context)
{
    setObjectName(QStringLiteral("SunumUygulamasi"));
    setStyleSheet(main_window_style());

    setWindowTitle(QStringLiteral("Korivel"));
    setWindowIconFromBaseDir();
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

    // Read once: the language to start in, and the settings the settings
    // flow starts from.
    m_settingsFile = std::make_unique<SettingsFile>(m_context.paths.settingsFile);
    // This copy serves the whole constructor: m_settings, which answers for the church settings
    // later, is made only in buildRightPanel().
    const ChurchSettings church = church_settings(m_settingsFile->settings());
    m_current_lang = start_language(church);
    m_qtTexts = std::make_unique<QtTextLanguage>(m_context.qtTranslationsDir);
    m_qtTexts->setLanguage(m_current_lang);
    // The texts must be in place before checkDataFolder() and tellSettingsTooLarge(), which look
    // up their messages in m_lang_data.
    m_lang_data = make_lang_data();
    checkDataFolder();
    if (m_settingsFile->tooLarge())
        tellSettingsTooLarge();
    m_kutsal_kitap_verisi = kutsal_kitabi_yukle();
    m_ikinci_ceviri = ikinci_ceviriyi_yukle();
    m_ilahi_verisi = std::make_unique<SongCatalog>(ilahileri_yukle());
    m_translations.emplace(m_kutsal_kitap_verisi, m_ikinci_ceviri);
    // Without a second translation m_bilingual stays null, and deckOptions() passes that null on.
    if (m_translations->hasSecond())
        m_bilingual = std::make_shared<StoreBilingualSource>(*m_translations);
    // m_songs is still null here, so this builds the number index without starting a search. The
    // left panel's callbacks read that index.
    chooseMainHymnal(church);
    buildLeftPanel();
    buildSongEditor();
    // The first search waits for buildSongEditor(), because the row maker attaches a result to the
    // editor only when m_songEditor is set.
    ilahi_ara();
    buildMiddlePanel();
    buildRightPanel(church);
    // This step and the tutorial timer both use m_recovery, which buildRightPanel() creates.
    markSecondInstance();
    startTutorialTimerIfAsked();
}

// Slot 1 keeps the plain title; slot 2, for example, gives "Korivel (2)". The matching note line
// is shown by showEvent().
void SunumUygulamasi::markSecondInstance()
{
    // A second Korivel beside the first: its title says which it is, and
    // a line says once (when first shown) that another one is open.
    if (const int slot = m_recovery->instanceSlot(); slot > 1)
        setWindowTitle(QStringLiteral("Korivel (%1)").arg(slot));
}

QString SunumUygulamasi::rowTip(const WorkspaceEntry& entry) const
{
    // Songs, text and deck options are read at each call, so a tip made earlier goes stale when
    // one of them changes. That is why the handlers below call setTipText() again after such a
    // change.
    return workspace_row_tip(entry, ilahi_verisi(), text(QStringLiteral("ipucu_dosya")),
                             deckOptions());
}

void SunumUygulamasi::serviceTranslationsChanged()
{
    // A service from elsewhere keeps its choice in its file even where this
    // folder has no second translation; a value this build does not know
    // is the first, said once.
    const QString& stored = m_workspace.translations();
    const std::optional<TranslationChoice> choice = translation_choice(stored);
    // An empty value means the service names no choice, so it brings no note. The flag lasts as
    // long as the window: a second file with an unknown value falls back to the first translation
    // silently.
    if (!stored.isEmpty() && !choice && !m_unknownTranslationsSaid) {
        m_unknownTranslationsSaid = true;
        m_sag_panel->noteLine()->showNote(text(QStringLiteral("ceviri_bilinmiyor")));
    }
    // The menu is set first, because deckOptions() takes the translation choice from it; the
    // preview and the tips would otherwise still get the previous one.
    m_translationMenu->setChoice(choice.value_or(TranslationChoice::First));
    m_preview->setOptions(deckOptions());
    m_liste_calisma->setTipText([this](const WorkspaceEntry& entry) { return rowTip(entry); });
}

bool SunumUygulamasi::languagesToChoose() const
{
    // A second translation, or a song in two languages in the library or
    // the workspace.
    if (m_translations->hasSecond())
        return true;
    const std::vector<IlahiKaydi>& songs = ilahi_verisi();
    // Second lyrics made up of blanks alone do not count as a second language.
    if (std::any_of(songs.begin(), songs.end(),
                    [](const IlahiKaydi& song) { return !song.lyrics2.trimmed().isEmpty(); }))
        return true;
    const std::vector<WorkspaceEntry>& entries = m_workspace.entries();
    return std::any_of(entries.begin(), entries.end(), song_in_two_languages);
}

QMenu* SunumUygulamasi::showRowMenu(int index, const QPoint& at)
{
    // A verse row chooses its own translations, over the service's.
    const std::vector<WorkspaceEntry>& entries = m_workspace.entries();
    // The test for a negative index has to come first: cast to std::size_t, -1 would become a huge
    // number.
    if (index < 0 || std::size_t(index) >= entries.size())
        return nullptr;
    const WorkspaceEntry& row = entries[std::size_t(index)];
    // A verse row needs a second translation to have a choice, while a song in two languages
    // carries both itself and gets the menu even without one.
    if (!(m_translations->hasSecond() && row.kind == EntryKind::Verse) &&
        !song_in_two_languages(row))
        return nullptr;
    QMenu* menu = TranslationMenu::rowMenu(
        this, currentTexts(), entries[std::size_t(index)].translations,
        [this, index](const QString& chosen) {
            // The choice comes long after this function has returned, so the entries are read
            // afresh and the index is checked against their number at that moment. The change is
            // made on a copy and handed back whole through setEntries().
            std::vector<WorkspaceEntry> changed = m_workspace.entries();
            if (std::size_t(index) >= changed.size())
                return;
            changed[std::size_t(index)].translations = chosen;
            m_workspace.setEntries(std::move(changed));
        });
    menu->popup(at);
    return menu;
}

DeckOptions SunumUygulamasi::deckOptions() const
{
    // Starts from a copy of the church's options, so the three values set below do not reach the
    // stored settings. m_settings must exist by now; m_translationMenu may still be null, which
    // counts as the first translation.
    DeckOptions options = m_settings->church().deck;
    options.bilingual = m_bilingual;
    options.translations = m_translationMenu ? m_translationMenu->choice() : TranslationChoice::First;
    options.language = m_current_lang;
    return options;
}

// Defined here rather than in the header, because the unique_ptr members need the complete types
// SettingsFile and SongCatalog to delete them, and the header only declares those names.
SunumUygulamasi::~SunumUygulamasi() = default;

QString SunumUygulamasi::text(const QString& key) const
{
    return currentTexts().value(key);
}

TextMap SunumUygulamasi::currentTexts() const
{
    // Returns a copy, so a caller that keeps it, as sunumu_hazirla() does, stays in one language
    // even if the switch is toggled meanwhile.
    return m_lang_data.value(m_current_lang);
}

void SunumUygulamasi::setWindowIconFromBaseDir()
{
    // A missing or unreadable icon leaves the theme's icon of an installed
    // Korivel, else the default one, without a word.
    const QIcon icon(QDir(m_context.paths.baseDir).filePath(QStringLiteral("app_icon.ico")));
    // A QIcon made from a path is not null even when the file is missing, so the test asks for
    // sizes, which takes an image that could be read.
    if (!icon.availableSizes().isEmpty())
        setWindowIcon(icon);
    else if (const QIcon themed = QIcon::fromTheme(QStringLiteral("org.korivel.Korivel"));
             !themed.isNull())
        setWindowIcon(themed);
}

void SunumUygulamasi::checkDataFolder()
{
    // Existence only: a plain file of that name passes. The box is in the
    // language the window starts in.
    if (QFileInfo::exists(m_context.paths.dataDir))
        return;
    // The start goes on after this box: the constructor still calls the loaders with paths inside
    // the missing folder.
    m_context.messageBoxes->error(
        this, QStringLiteral("Eksik Klasör"),
        m_lang_data.value(m_current_lang).value(QStringLiteral("hata_veri_yok")));
}

void SunumUygulamasi::tellSettingsTooLarge()
{
    // Said once, at start: the file stays as it is, and no change of this
    // run is stored in it.
    m_context.messageBoxes->warning(this, text(QStringLiteral("ayarlar_buyuk_baslik")),
                                    text(QStringLiteral("ayarlar_buyuk_mesaj"))
                                        .arg(QDir::toNativeSeparators(m_context.paths.settingsFile))
                                        .arg(kMaxSettingsFileBytes / (1024 * 1024)));
}

void SunumUygulamasi::placeInColumn(QWidget* panel, int column)
{
    // The cast holds because the constructor gives m_central a QGridLayout before any panel is
    // built.
    static_cast<QGridLayout*>(m_central->layout())->addWidget(panel, 0, column);
    // Columns share the width by their stretch alone, whatever the panels hold.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
}

void SunumUygulamasi::buildLeftPanel()
{
    // A typed hymn number lists its song first, with the number in the row.
    m_songs = new SearchColumn(
        {{QStringLiteral("sol_panel"), QStringLiteral("lbl_ilahiler"),
          QStringLiteral("search_ilahiler"), QStringLiteral("liste_ilahiler")},
         QStringLiteral("ilahiler"),
         QStringLiteral("ilahi_ara"),
         {},
         [this](const QString& query) {
             // Both finds give positions in the library's song list, and the row maker below gets
             // such a position as i. Hits by number are put ahead of hits by text.
             return numbers_first(m_hymnNumbers.find(query), m_ilahi_verisi->find(query));
         },
         [this](std::size_t i) {
             ResultButton* result = song_result(ilahi_verisi(), i);
             if (const std::optional<QString>& hymnal = m_hymnNumbers.hymnal()) {
                 // A song without a number in the chosen hymnal keeps a plain row.
                 if (const QString number = hymn_number_in(ilahi_verisi()[i], *hymnal);
                     !number.isEmpty())
                     result->showHymnNumber(number);
             }
             // Null until buildSongEditor() has run, which itself needs this column's panel and
             // list and so must come second.
             if (m_songEditor)
                 m_songEditor->attachResult(result);
             return result;
         },
         best_song_match,
         [this] { return takeHymnNumber(); }},
        currentTexts(), m_central, this);
    connect(m_songs, &SearchColumn::searchAsked, this, &SunumUygulamasi::ilahi_ara);
    // calisma_alanina_ekle has two overloads, so the one taking a WorkspaceEntry has to be named
    // for connect().
    connect(m_songs, &SearchColumn::picked, this,
            qOverload<const WorkspaceEntry&>(&SunumUygulamasi::calisma_alanina_ekle));
    connect(m_songs->field(), &SearchField::linesPasted, this, &SunumUygulamasi::addPastedList);
    placeInColumn(m_songs->panel(), 0);
}

const std::vector<IlahiKaydi>& SunumUygulamasi::ilahi_verisi() const
{
    // Result rows and the hymn number index address songs by their position in this list, so a
    // change to it makes positions taken earlier unreliable.
    return m_ilahi_verisi->songs();
}

// Needs m_songs, but runs before m_settings and m_sag_panel exist. The callbacks therefore read
// those members when called; the one for the deck options gives defaults while m_settings is null.
void SunumUygulamasi::buildSongEditor()
{
    // Saves and deletes change the library in memory; the results show it
    // at once, searched again with the field's text.
    m_songEditor = new SongEditorActions(
        {this, *m_context.songDialogs, *m_context.messageBoxes, [this] { return currentTexts(); },
         paths().dataDir, *m_ilahi_verisi, m_songs->panel(),
         [this] { return m_settings ? m_settings->church().deck : DeckOptions{}; },
         [this] { return m_hymnNumbers.hymnal().value_or(QString()); }});
    m_songEditor->attachList(m_songs->list());
    // The numbers first: the search that follows looks them up.
    connect(m_songEditor, &SongEditorActions::libraryChanged, this,
            [this] { chooseMainHymnal(m_settings->church(), true); });
    // Qt calls directly connected slots in the order they were connected, so the index is new by
    // the time this search runs. chooseMainHymnal() is told the library changed and leaves the
    // search to this connection.
    connect(m_songEditor, &SongEditorActions::libraryChanged, m_songs, &SearchColumn::search);
    connect(m_songEditor, &SongEditorActions::note, this,
            [this](const QString& words) { m_sag_panel->noteLine()->showNote(words); });
}

// Both callbacks go through m_translations, so a position from find() is turned into a verse by
// the same object's record(). Unlike the songs, the verses get no first search from the
// constructor.
void SunumUygulamasi::buildMiddlePanel()
{
    m_verses = new SearchColumn(
        {{QStringLiteral("orta_panel"), QStringLiteral("lbl_ayetler"),
          QStringLiteral("search_ayetler"), QStringLiteral("liste_ayetler")},
         QStringLiteral("kutsal_kitap"),
         QStringLiteral("ayet_ara"),
         QStringLiteral("lbl_pasaj"),
         [this](const QString& query) { return m_translations->find(query); },
         [this](std::size_t i) { return ResultButton::forVerse(m_translations->record(i)); },
         best_verse_match,
         [this] { return takePassage(); }},
        currentTexts(), m_central, this);
    connect(m_verses, &SearchColumn::searchAsked, this, &SunumUygulamasi::ayet_ara);
    // Tied to the finished search rather than to the key press, so the hint is renewed after a
    // search however it was started.
    connect(m_verses, &SearchColumn::searched, this, &SunumUygulamasi::showPassageHint);
    connect(m_verses->field(), &SearchField::linesPasted, this, &SunumUygulamasi::addPastedList);
    connect(m_verses, &SearchColumn::picked, this,
            qOverload<const WorkspaceEntry&>(&SunumUygulamasi::calisma_alanina_ekle));
    placeInColumn(m_verses->panel(), 1);
}

// Creates the flows in an order they depend on: the preview is given deckOptions() at once, which
// needs m_settings and reads m_translationMenu, so both are made before it. Callbacks that mention
// m_settings earlier on are only stored here and must not be called until it is set.
void SunumUygulamasi::buildRightPanel(const ChurchSettings& church)
{
    m_sag_panel = new WorkspacePanel(text(QStringLiteral("calisma_alani")),
                                     text(QStringLiteral("hazirla_btn")), m_central);
    m_liste_calisma = m_sag_panel->list();
    m_liste_calisma->setWorkspace(&m_workspace);
    m_liste_calisma->setTipText([this](const WorkspaceEntry& entry) { return rowTip(entry); });
    m_btn_hazirla = m_sag_panel->prepareButton();
    // Set before toggled is connected; otherwise starting in English would run toggle_language()
    // while m_settings, m_preview and others are still null.
    m_sag_panel->languageSwitch()->setChecked(m_current_lang == QStringLiteral("en"));
    connect(m_liste_calisma, &WorkspaceList::moveRequested, this,
            [this](int from, int to) { m_workspace.move(std::size_t(from), std::size_t(to)); });
    connect(m_liste_calisma, &WorkspaceList::removeRequested, this,
            [this](int index) { m_workspace.remove(std::size_t(index)); });
    connect(m_sag_panel->languageSwitch(), &ToggleSwitch::toggled, this,
            &SunumUygulamasi::toggle_language);
    connect(m_sag_panel->helpButton(), &QPushButton::clicked, this,
            &SunumUygulamasi::open_tutorial_manually);
    connect(m_btn_hazirla, &QPushButton::clicked, this, &SunumUygulamasi::sunumu_hazirla);
    // The flows get a function instead of a map, so each call gives the texts of the language
    // current at that time.
    const auto texts = [this] { return currentTexts(); };
    m_serviceFiles = new ServiceFileActions(this, m_context, m_workspace, texts,
                                            m_sag_panel->saveButton(), m_sag_panel->openButton());
    m_recovery = new CrashRecovery(this, m_context.paths.stateDir, *m_context.messageBoxes,
                                   m_workspace, texts);
    m_undo = new WorkspaceUndo(this, m_workspace);
    m_textEntries = new TextEntryActions(this, *m_context.textDialogs, m_workspace, texts,
                                         m_sag_panel->addTextButton(), m_liste_calisma,
                                         [this] { return m_settings->church().deck; });
    m_settings = new SettingsActions(this, m_context, *m_settingsFile, texts, m_songs->panel(), church,
                                     [this] { return m_current_lang; });
    connect(m_serviceFiles, &ServiceFileActions::saved, this, [this](const QString& path) {
        m_sag_panel->noteLine()->showNote(
            text(QStringLiteral("servis_kaydedildi")).arg(QFileInfo(path).fileName()));
    });
    placeInColumn(m_sag_panel, 2);
    m_translationMenu = new TranslationMenu(m_sag_panel->translationsButton(), currentTexts(),
                                            church.deck.translations, languagesToChoose(), this);
    m_preview = new PreviewAccess(this, m_sag_panel->previewButton(), kPreviewKey, m_workspace,
                                  paths().dataDir, texts, deckOptions());
    connect(m_settings, &SettingsActions::changed, m_preview,
            [this] { m_preview->setOptions(deckOptions()); });
    // The choice goes into the workspace, not straight to the preview: translationsChanged then
    // leads to serviceTranslationsChanged(), which updates menu, preview and tips. A choice loaded
    // with a service thus takes the same path as one made in the menu.
    connect(m_translationMenu, &TranslationMenu::changed, this, [this](TranslationChoice choice) {
        // The first is the default, which a service file never names.
        m_workspace.setTranslations(choice == TranslationChoice::First
                                    ? QString()
                                    : translation_choice_name(choice));
    });
    connect(&m_workspace, &WorkspaceModel::translationsChanged, this,
            &SunumUygulamasi::serviceTranslationsChanged);
    connect(m_liste_calisma, &WorkspaceList::menuRequested, this, &SunumUygulamasi::showRowMenu);
    // Comes after the translationsChanged connection above, so that a starting choice other than
    // the first reaches the preview and the tips as well.
    if (languagesToChoose() && m_translationMenu->choice() != TranslationChoice::First)
        m_workspace.setTranslations(translation_choice_name(m_translationMenu->choice()));
    // A song in two languages added to the workspace brings the choice: the
    // service's own when it names one, else the settings' for a new service.
    connect(&m_workspace, &WorkspaceModel::changed, this, [this] {
        if (!m_translationMenu->setAvailable(languagesToChoose()))
            return;
        // A service that names its choice keeps it, and the menu, preview and tips are only
        // brought in line. The settings' choice is written into the workspace only when the
        // service names none.
        if (!m_workspace.translations().isEmpty())
            serviceTranslationsChanged();
        else if (m_translationMenu->startChoice() != TranslationChoice::First)
            m_workspace.setTranslations(translation_choice_name(m_translationMenu->startChoice()));
    });
    // Tips already made show the slides of the settings as they were.
    connect(m_settings, &SettingsActions::changed, m_liste_calisma, [this] {
        m_liste_calisma->setTipText([this](const WorkspaceEntry& entry) { return rowTip(entry); });
    });
    m_printing = new OrderSheetPrinting(this, *m_context.printDialogs, *m_context.messageBoxes,
                                        m_workspace, paths().dataDir, texts,
                                        [this] { return m_settings->church(); });
    // The second value is what main_hymnal() gives without a configured hymnal, that is, the
    // default for this library. chooseMainHymnal() sends the same pair again when the library
    // changes.
    m_settings->setHymnals(hymnals_of(ilahi_verisi()), main_hymnal(ilahi_verisi(), {}));
    connect(m_settings, &SettingsActions::changed, this,
            [this] { chooseMainHymnal(m_settings->church()); });
    m_sag_panel->setAccessibleTexts(currentTexts());
}

void SunumUygulamasi::startTutorialTimerIfAsked()
{
    // The recovery question comes first: the guide would stand over it.
    if (show_tutorial_requested(m_settingsFile->settings()))
        QTimer::singleShot(kTutorialDelayMs, this, [this] {
            m_recovery->afterQuestion([this] { open_tutorial_manually(); });
        });
}

void SunumUygulamasi::toggle_language()
{
    // Must come first: text(), currentTexts() and deckOptions(), used by the calls below, all read
    // m_current_lang.
    m_current_lang =
        m_sag_panel->languageSwitch()->isChecked() ? QStringLiteral("en") : QStringLiteral("tr");
    m_qtTexts->setLanguage(m_current_lang);
    m_songs->retranslate(currentTexts());
    m_verses->retranslate(currentTexts());
    m_sag_panel->retranslate(text(QStringLiteral("calisma_alani")),
                             text(QStringLiteral("hazirla_btn")));
    // The hint's words were made from the previous language's texts, so they are worked out again
    // from the text in the verse field.
    showPassageHint();
    m_preview->retranslate();
    m_serviceFiles->retranslate();
    m_textEntries->retranslate();
    m_songEditor->retranslate();
    m_settings->retranslate();
    m_settings->languageSwitched(m_current_lang);
    m_translationMenu->retranslate(currentTexts());
    // Tips hold translated words and depend on the language in deckOptions(), so they are asked
    // for anew.
    m_liste_calisma->setTipText([this](const WorkspaceEntry& entry) { return rowTip(entry); });
    m_sag_panel->setAccessibleTexts(currentTexts());
}

void SunumUygulamasi::open_tutorial_manually()
{
    // The guide owns itself (it is deleted when closed); no handle is kept,
    // and every call opens a new one.
    new TutorialWindow(this, m_lang_data, m_current_lang,
                       {m_context.paths.settingsFile, m_context.openLink, m_settingsFile.get()});
}

// The three loaders return a new list and leave the window's own data as it is; the constructor
// does the storing. Calling one later does not refresh the searches.
std::vector<AyetKaydi> SunumUygulamasi::kutsal_kitabi_yukle()
{
    return load_verse_file(
        QDir(m_context.paths.dataDir).filePath(QStringLiteral("kutsal_kitap.json")));
}

std::vector<AyetKaydi> SunumUygulamasi::ikinci_ceviriyi_yukle()
{
    return load_verse_file(
        QDir(m_context.paths.dataDir).filePath(QStringLiteral("kutsal_kitap_2.json")));
}

std::vector<IlahiKaydi> SunumUygulamasi::ilahileri_yukle()
{
    return load_song_folder(QDir(m_context.paths.dataDir).filePath(QStringLiteral("ilahiler")));
}

void SunumUygulamasi::ilahi_ara(QKeyEvent*)
{
    m_songs->search();
}

void SunumUygulamasi::ayet_ara(QKeyEvent*)
{
    m_verses->search();
}

void SunumUygulamasi::showPassageHint()
{
    // Uses the same findPassage() call as takePassage(), so the hint and the Enter key judge a
    // reference alike.
    const PassageHint hint =
        passage_hint(m_translations->findPassage(m_verses->field()->text()).passage,
                     currentTexts());
    m_verses->showHint(hint.text, hint.refused);
}

// Has three kinds of caller. The constructor gets the index alone. A settings change rebuilds and
// searches again, but only if the hymnal differs. A library change rebuilds even with the same
// hymnal, offers the hymnals anew and leaves the search to the connection made in
// buildSongEditor().
void SunumUygulamasi::chooseMainHymnal(const ChurchSettings& church, bool libraryChanged)
{
    std::optional<QString> hymnal = main_hymnal(ilahi_verisi(), church.mainHymnal);
    // The test of m_songs lets the constructor's call through: with no hymnal to choose, the value
    // could equal that of the still unbuilt index, which would then never be filled.
    if (m_songs && !libraryChanged && hymnal == m_hymnNumbers.hymnal())
        return;
    // The index holds positions in the library: a changed library is
    // indexed again, and its hymnals offered anew.
    m_hymnNumbers = HymnNumberIndex(ilahi_verisi(), std::move(hymnal));
    if (libraryChanged && m_settings)
        m_settings->setHymnals(hymnals_of(ilahi_verisi()), main_hymnal(ilahi_verisi(), {}));
    if (m_songs && !libraryChanged)
        ilahi_ara(); // the rows show the numbers of the hymnal now chosen
}

SearchColumn::EnterTaken SunumUygulamasi::takeHymnNumber()
{
    // A typed number adds its song, the first result.
    const std::vector<std::size_t> found = m_hymnNumbers.find(m_songs->field()->text());
    if (found.empty())
        return SearchColumn::EnterTaken::No;
    const IlahiKaydi& song = ilahi_verisi()[found.front()];
    calisma_alanina_ekle(make_song_entry(song));
    return SearchColumn::EnterTaken::WithEntry;
}

void SunumUygulamasi::addPastedList(const QString& text)
{
    // The flag is the one findPassage() returns as "second", so false means that pasted references
    // are looked up in the first translation, whatever the service has chosen.
    const PastedBulletin list =
        read_bulletin(text, {ilahi_verisi(), m_hymnNumbers, m_translations->passages(false)});
    if (!list.entries.empty()) {
        // The found entries go to the end of a copy, which is set once; appending them one at a
        // time would make several changes of one paste. A paste that found nothing leaves the
        // workspace untouched.
        std::vector<WorkspaceEntry> entries = m_workspace.entries();
        entries.insert(entries.end(), list.entries.begin(), list.entries.end());
        m_workspace.setEntries(std::move(entries));
    }
    // Everything found: a line under the header says so; anything not
    // found or left out is named in a box, which stays until read.
    const TextMap texts = currentTexts();
    const QString words = pasted_bulletin_words(list, texts);
    // One miss is enough for the box: with four lines found and one not, the four are already
    // added and the box reports on the whole paste.
    if (list.notFound.isEmpty() && list.linesLeftOut == 0 && !list.textCut)
        m_sag_panel->noteLine()->showNote(words);
    else
        messageBoxes().information(this, texts.value(QStringLiteral("liste_baslik")), words);
}

bool SunumUygulamasi::addPassageFromVerseField()
{
    return takePassage() != SearchColumn::EnterTaken::No;
}

SearchColumn::EnterTaken SunumUygulamasi::takePassage()
{
    // A typed reference ("Yuhanna 3:16-18") adds its passage, or nothing
    // when the hint refuses it; any other text is left to the search.
    const TwoTranslations::FoundPassage found =
        m_translations->findPassage(m_verses->field()->text());
    const Passage& passage = found.passage;
    // A passage belongs to the index it was found in, so title and text must come from the
    // translation that findPassage() names.
    const PassageIndex& index = m_translations->passages(found.second);
    if (passage.status == Passage::Status::NotAReference)
        return SearchColumn::EnterTaken::No;
    // A refused reference still counts as taken: Enter adds nothing, and the text is not handed to
    // the search as ordinary words would be.
    if (passage.status != Passage::Status::Found)
        return SearchColumn::EnterTaken::WithoutEntry;
    calisma_alanina_ekle(make_workspace_entry(EntryKind::Verse, index.title(passage),
                                              index.numbered_text(passage)));
    return SearchColumn::EnterTaken::WithEntry;
}

void SunumUygulamasi::calisma_alanina_ekle(const QString& n, const QString& b, const QString& m)
{
    m_workspace.append(entry_from_strings(n, b, m));
}

void SunumUygulamasi::calisma_alanina_ekle(const WorkspaceEntry& entry)
{
    m_workspace.append(entry);
}

void SunumUygulamasi::sunumu_hazirla()
{
    // The run works from what the workspace holds and the language that is
    // current at the press, whatever happens while it runs.
    const std::vector<WorkspaceEntry> snapshot = m_workspace.entries();
    const TextMap run = currentTexts();
    MessageBoxes& boxes = messageBoxes();

    if (snapshot.empty()) {
        boxes.warning(this, run.value(QStringLiteral("uyari_baslik")),
                      run.value(QStringLiteral("uyari_mesaj")));
        return;
    }

    m_btn_hazirla->setText(run.value(QStringLiteral("hazirlaniyor")));
    m_btn_hazirla->setEnabled(false);
    // Lets the button show its new label before run_deck() occupies this thread. The button is
    // disabled first, so a second click delivered here cannot start another run.
    QCoreApplication::processEvents();

    // The button comes back on every way out, after the outcome box closed.
    struct RestoreButton {
        QPushButton* button;
        QString text;
        ~RestoreButton()
        {
            button->setText(text);
            button->setEnabled(true);
        }
    } restore{m_btn_hazirla, run.value(QStringLiteral("hazirla_btn"))};

    DeckRunInput input;
    input.entries = snapshot;
    input.dataDir = paths().dataDir;
    input.church = m_settings->church();
    // Must follow the line above, which would otherwise overwrite the service's own translations
    // and the language with the church's stored options.
    input.church.deck = deckOptions();
    input.homeDir = QDir::homePath();
    input.desktop = find_desktop_folder(input.homeDir, qEnvironmentVariable("XDG_CONFIG_HOME"));
    input.lastDeck = m_lastDeck;
    input.lastDeckTime = m_lastDeckTime;
    input.now = QDateTime::currentDateTime();
    input.texts = run;
    input.usageLog = song_usage_log_path(m_context.paths);
    // When the context supplies a day, it is joined with the real time of day, so runs on a
    // supplied day still differ in their time.
    input.usageTime = m_context.today ? QDateTime(m_context.today(), QTime::currentTime())
                                      : QDateTime::currentDateTime();
    const DeckRunOutcome outcome = run_deck(input);
    // A run that saved no deck keeps the earlier path and time, so the next run can still
    // recognise the deck this window wrote before.
    if (outcome.deckSaved) {
        m_lastDeck = outcome.deckPath;
        m_lastDeckTime = outcome.deckTime;
    }
    const QString words = deck_run_words(outcome, run);
    if (outcome.written())
        boxes.information(this, run.value(outcome.titleKey), words);
    else
        boxes.error(this, run.value(outcome.titleKey), words);
}

PreviewWindow* SunumUygulamasi::previewWindow() const
{
    return m_preview->preview();
}

// Worked out anew on each call, since result and workspace rows come and go with searches and
// edits.
QList<QWidget*> SunumUygulamasi::tabChain() const
{
    QList<QWidget*> chain;
    const auto take = [&chain, this](QWidget* w) {
        // isVisibleTo(this) asks whether the widget would show if the window did, so the chain is
        // right even before the window is on screen. Widgets that take focus by click alone are
        // left out.
        if (w && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain << w;
    };
    for (const SearchColumn* column : {m_songs, m_verses}) {
        take(column->field());
        for (QWidget* row : column->list()->rows())
            take(row);
    }
    for (QWidget* row : m_liste_calisma->rows())
        take(row);
    // The translations button comes between the workspace rows and the prepare button; while it is
    // hidden or disabled, take() passes over it.
    take(m_sag_panel->translationsButton());
    take(m_btn_hazirla);
    // Whatever the header holds, left to right.
    for (QWidget* w : m_sag_panel->headerWidgetsLeftToRight())
        take(w);
    return chain;
}

bool SunumUygulamasi::focusNextPrevChild(bool next)
{
    const QList<QWidget*> chain = tabChain();
    // With nothing to step to, Qt's own order decides; otherwise the move is reported as done, so
    // Qt does not make a second one.
    if (chain.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    move_focus_along(this, chain, next);
    return true;
}

const QString& SunumUygulamasi::recoveryFile() const
{
    return m_recovery->path();
}

const WorkspaceHistory& SunumUygulamasi::history() const
{
    return m_undo->history();
}

void SunumUygulamasi::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_recovery->windowShown();
    // Show events can come again, after the window was hidden for instance. std::exchange stands
    // first in the condition so that the flag is set at the first one, and the note cannot appear
    // at a later one.
    if (!std::exchange(m_shownOnce, true) && m_recovery->instanceSlot() > 1)
        m_sag_panel->noteLine()->showNote(text(QStringLiteral("ikinci_korivel")));
}

void SunumUygulamasi::closeEvent(QCloseEvent* event)
{
    // Asked before anything is closed: on a refusal the event is ignored, and neither the base
    // class nor the recovery is told of a close.
    if (!m_serviceFiles->mayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // The base handler gets its say first, and windowClosed() runs only if the event is still
    // accepted, so a window that stays open keeps its recovery going.
    if (event->isAccepted())
        m_recovery->windowClosed();
}
