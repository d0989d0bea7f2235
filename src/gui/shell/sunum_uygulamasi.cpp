/*
 * Builds a three-column window in which songs and verses are searched, collected into a running
 * order and written out as a slide deck. The constructor loads both stores and makes their indexes
 * before it builds the panels, because the search handlers read them. A picked result, Enter in a
 * search field and a typed passage all end in m_order, and the service files, recovery, undo,
 * preview and deck writing work on that one model. Texts are looked up by the current language
 * when they are needed, so a switch sets the language first and then refreshes the panels. Closing
 * asks about unsaved entries before the recovery flow is told.
 */
#include "shell/sunum_uygulamasi.h"

#include "app/desktop_folder.h"
#include "app/settings.h"
#include "deck/deck_overwrite.h"
#include "deck/pptx/presentation.h"
#include "deck/service_deck.h"
#include "deck/slide_tip.h"
#include "guidance/tool_tip.h"
#include "guidance/tutorial_window.h"
#include "library/best_match.h"
#include "shell/calisma_ogesi.h"
#include "shell/crash_recovery.h"
#include "shell/fading_note.h"
#include "shell/file_dialogs.h"
#include "shell/focus_chain.h"
#include "shell/main_window_style.h"
#include "shell/message_boxes.h"
#include "shell/preview_window.h"
#include "shell/result_button.h"
#include "shell/running_order_undo.h"
#include "shell/scroll_list.h"
#include "shell/search_field.h"
#include "shell/search_panel.h"
#include "shell/service_file_actions.h"
#include "shell/text_dialogs.h"
#include "shell/text_entry_actions.h"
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

#include <utility>

namespace {

constexpr int kTutorialDelayMs = 500;
// A workspace row's tip is broken as a verse result's is: to about the
// width of a panel.
constexpr qsizetype kRowTipColumns = 60;

} // namespace

SunumUygulamasi::SunumUygulamasi(ShellContext context, QWidget* parent)
    : QMainWindow(parent), m_context(std::move(context))
{
    // Each of these three seams left null gets a default owned by the window, and m_context then
    // points at it. Later code can therefore use the pointers, and messageBoxes() can dereference
    // its own, without a null test.
    if (!m_context.messageBoxes) {
        m_ownBoxes = std::make_unique<QtMessageBoxes>();
        m_context.messageBoxes = m_ownBoxes.get();
    }
    if (!m_context.fileDialogs) {
        m_ownDialogs = std::make_unique<QtFileDialogs>();
        m_context.fileDialogs = m_ownDialogs.get();
    }
    if (!m_context.textDialogs) {
        m_ownTextDialogs = std::make_unique<QtTextDialogs>();
        m_context.textDialogs = m_ownTextDialogs.get();
    }
    // Calling an empty std::function throws, so a real clock is put in before the context is
    // handed on.
    if (!m_context.today)
        m_context.today = [] { return QDate::currentDate(); };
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

    // The language and the text table must be in place before checkDataFolder() and the panel
    // builders, which all take their words from them.
    m_current_lang = QStringLiteral("tr");
    m_qtTexts = std::make_unique<QtTextLanguage>(m_context.qtTranslationsDir);
    m_qtTexts->setLanguage(m_current_lang);
    m_lang_data = make_lang_data();
    checkDataFolder();
    // The stores are filled before the indexes are made from them. The searches later use the
    // positions an index returns to subscript these same vectors, so a store must not be reordered
    // or shortened without making its index again.
    m_kutsal_kitap_verisi = kutsal_kitabi_yukle();
    m_ilahi_verisi = ilahileri_yukle();
    m_verseIndex.emplace(m_kutsal_kitap_verisi);
    m_songIndex.emplace(m_ilahi_verisi);
    m_passageIndex.emplace(m_kutsal_kitap_verisi);
    buildLeftPanel();
    // Runs once with no key pressed, so the song list starts with what the index gives for the
    // field's initial text. The verse list gets no such run and stays as built until a key is
    // released in its field.
    ilahi_ara();
    buildMiddlePanel();
    buildRightPanel();
    // This and the tutorial timer's handler use m_recovery, which buildRightPanel() creates, so
    // both calls have to come after it.
    markSecondInstance();
    startTutorialTimerIfAsked();
}

// Slot 2 gives the title "Korivel (2)"; slot 1 or lower keeps the plain title. The note line is
// left to showEvent().
void SunumUygulamasi::markSecondInstance()
{
    // A second Korivel beside the first: its title says which it is, and
    // a line says once (when first shown) that another one is open.
    if (const int slot = m_recovery->instanceSlot(); slot > 1)
        setWindowTitle(QStringLiteral("Korivel (%1)").arg(slot));
}

// The entry's text is wrapped for the tip, and a song that can be matched to a loaded file by
// title and text also gets a line naming that file. A song without a match, and an entry of
// another kind, shows its text alone.
QString SunumUygulamasi::rowTip(const WorkspaceEntry& entry) const
{
    QString tip = slide_tip_text(entry.text, kRowTipColumns);
    if (entry.kind == EntryKind::Song) {
        const QString file = song_file_of(m_ilahi_verisi, entry.title, entry.text);
        // First, so that the cut of a long tip never takes it.
        if (!file.isEmpty())
            tip = text(QStringLiteral("ipucu_dosya")).arg(file) + QStringLiteral("\n\n") + tip;
    }
    return tip;
}

// Defined here and not in the header, where FileDialogs and TextDialogs are only declared:
// unique_ptr needs the complete types to delete them.
SunumUygulamasi::~SunumUygulamasi() = default;

QString SunumUygulamasi::text(const QString& key) const
{
    return currentTexts().value(key);
}

// Returns the table by value, so a caller that keeps the result, as sunumu_hazirla() does, goes on
// with one language even if the switch is moved meanwhile.
TextMap SunumUygulamasi::currentTexts() const
{
    return m_lang_data.value(m_current_lang);
}

void SunumUygulamasi::setWindowIconFromBaseDir()
{
    // A missing or unreadable icon leaves the default one, without a word.
    const QIcon icon(QDir(m_context.paths.baseDir).filePath(QStringLiteral("app_icon.ico")));
    if (!icon.availableSizes().isEmpty())
        setWindowIcon(icon);
}

void SunumUygulamasi::checkDataFolder()
{
    // Existence only: a plain file of that name passes. The box is always
    // Turkish, as the window is at start.
    if (QFileInfo::exists(m_context.paths.dataDir))
        return;
    // The box does not end the start: when it closes, the constructor goes on and both loaders run
    // against the missing folder.
    m_context.messageBoxes->error(
        this, QStringLiteral("Eksik Klasör"),
        m_lang_data.value(QStringLiteral("tr")).value(QStringLiteral("hata_veri_yok")));
}

void SunumUygulamasi::placeInColumn(QWidget* panel, int column)
{
    // The cast holds because the constructor gives m_central a QGridLayout before it builds a
    // panel; another layout type there would make it invalid.
    static_cast<QGridLayout*>(m_central->layout())->addWidget(panel, 0, column);
    // Columns share the width by their stretch alone, whatever the panels hold.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
}

void SunumUygulamasi::buildLeftPanel()
{
    m_sol_panel = new SearchPanel(
        {QStringLiteral("sol_panel"), QStringLiteral("lbl_ilahiler"),
         QStringLiteral("search_ilahiler"), QStringLiteral("liste_ilahiler")},
        text(QStringLiteral("ilahiler")), text(QStringLiteral("ilahi_ara")), m_central);
    m_search_ilahiler = m_sol_panel->field();
    m_liste_ilahiler = m_sol_panel->list();
    connect(m_search_ilahiler, &SearchField::keyReleased, this, &SunumUygulamasi::ilahi_ara);
    connect(m_search_ilahiler, &SearchField::returnPressed, this,
            &SunumUygulamasi::onSongFieldReturn);
    // Must stay after the ilahi_ara connection. Qt calls slots in the order they were connected,
    // so the focus would otherwise go to a row that the search then clears.
    connectSearchKeys(m_search_ilahiler, m_liste_ilahiler);
    placeInColumn(m_sol_panel, 0);
}

void SunumUygulamasi::buildMiddlePanel()
{
    m_orta_panel = new SearchPanel(
        {QStringLiteral("orta_panel"), QStringLiteral("lbl_ayetler"),
         QStringLiteral("search_ayetler"), QStringLiteral("liste_ayetler")},
        text(QStringLiteral("kutsal_kitap")), text(QStringLiteral("ayet_ara")), m_central);
    m_search_ayetler = m_orta_panel->field();
    m_liste_ayetler = m_orta_panel->list();
    // Has to exist before the first verse search or language switch, since showPassageHint()
    // writes to this label without a null test.
    m_lbl_pasaj = m_orta_panel->addHintLine(QStringLiteral("lbl_pasaj"));
    connect(m_search_ayetler, &SearchField::keyReleased, this, &SunumUygulamasi::ayet_ara);
    connect(m_search_ayetler, &SearchField::returnPressed, this,
            &SunumUygulamasi::onVerseFieldReturn);
    connectSearchKeys(m_search_ayetler, m_liste_ayetler);
    placeInColumn(m_orta_panel, 1);
}

void SunumUygulamasi::buildRightPanel()
{
    m_sag_panel = new WorkspacePanel(text(QStringLiteral("calisma_alani")),
                                     text(QStringLiteral("hazirla_btn")), m_central);
    m_liste_calisma = m_sag_panel->list();
    // The list gets the address of the window's own model. Its move and remove requests come back
    // as signals, and the handlers below make the change in m_order.
    m_liste_calisma->setOrder(&m_order);
    m_liste_calisma->setTipText([this](const WorkspaceEntry& entry) { return rowTip(entry); });
    m_btn_hazirla = m_sag_panel->prepareButton();
    // The casts would turn a negative index into a huge one, so the list must send real row
    // numbers.
    connect(m_liste_calisma, &WorkspaceList::moveRequested, this,
            [this](int from, int to) { m_order.move(std::size_t(from), std::size_t(to)); });
    connect(m_liste_calisma, &WorkspaceList::removeRequested, this,
            [this](int index) { m_order.remove(std::size_t(index)); });
    connect(m_sag_panel->languageSwitch(), &ToggleSwitch::toggled, this,
            &SunumUygulamasi::toggle_language);
    connect(m_sag_panel->helpButton(), &QPushButton::clicked, this,
            &SunumUygulamasi::open_tutorial_manually);
    connect(m_btn_hazirla, &QPushButton::clicked, this, &SunumUygulamasi::sunumu_hazirla);
    // Looks the table up at each call instead of holding a copy, so the helpers that receive it
    // get the language current at that moment.
    const auto texts = [this] { return currentTexts(); };
    m_serviceFiles = new ServiceFileActions(this, m_context, m_order, texts,
                                            m_sag_panel->saveButton(), m_sag_panel->openButton());
    m_recovery = new CrashRecovery(this, m_context.paths.settingsFile, *m_context.messageBoxes,
                                   m_order, texts);
    m_undo = new WorkspaceUndo(this, m_order);
    m_textEntries = new TextEntryActions(this, *m_context.textDialogs, m_order, texts,
                                         m_sag_panel->addTextButton());
    connect(m_liste_calisma, &WorkspaceList::editRequested, m_textEntries, &TextEntryActions::edit);
    connect(m_textEntries, &TextEntryActions::edited, this, [this](int index) {
        // The edited row was made again: the keyboard goes back to it.
        const QList<CalismaOgesi*> rows = m_liste_calisma->entries();
        if (index < rows.size())
            rows[index]->setFocus(Qt::OtherFocusReason);
    });
    // Entries brought back from the recovery file are not settled: that file
    // is their only copy, and closing removes it.
    connect(m_serviceFiles, &ServiceFileActions::opened, this,
            [this] { m_unsaved.settle(m_order.entries()); });
    // Saving settles the entries just as opening does, so mayClose() has nothing to ask about
    // until the order differs from what was saved. The note shows the file name without its
    // folder.
    connect(m_serviceFiles, &ServiceFileActions::saved, this, [this](const QString& path) {
        m_unsaved.settle(m_order.entries());
        m_sag_panel->noteLine()->showNote(
            text(QStringLiteral("servis_kaydedildi")).arg(QFileInfo(path).fileName()));
    });
    // The exchange clears the flag as it reads it, so a second settled signal does not open the
    // guide again. With the flag unset, because the timer has not fired yet or no guide was asked
    // for, nothing happens here.
    connect(m_recovery, &CrashRecovery::settled, this, [this] {
        if (std::exchange(m_guideWaiting, false))
            open_tutorial_manually();
    });
    placeInColumn(m_sag_panel, 2);
    // Needs m_sag_panel, from which it takes the preview button.
    buildPreviewAccess();
    updateAccessibleTexts();
}

void SunumUygulamasi::startTutorialTimerIfAsked()
{
    // The timer is bound to this window, so it does nothing if the window is destroyed within the
    // half second.
    if (show_tutorial_requested(load_settings(m_context.paths.settingsFile)))
        QTimer::singleShot(kTutorialDelayMs, this, &SunumUygulamasi::onTutorialTimer);
}

void SunumUygulamasi::onTutorialTimer()
{
    // The recovery question comes first: the guide would stand over it.
    if (m_recovery->questionAhead()) {
        // The guide is put off, not dropped: the settled handler in buildRightPanel() sees the
        // flag and opens it then.
        m_guideWaiting = true;
        return;
    }
    open_tutorial_manually();
}

// The language is read from the switch and not flipped, so a call without a moved switch sets the
// same language again. m_current_lang has to change first, because every text() below looks its
// words up by it.
void SunumUygulamasi::toggle_language()
{
    m_current_lang =
        m_sag_panel->languageSwitch()->isChecked() ? QStringLiteral("en") : QStringLiteral("tr");
    m_qtTexts->setLanguage(m_current_lang);
    m_sol_panel->retranslate(text(QStringLiteral("ilahiler")), text(QStringLiteral("ilahi_ara")));
    m_orta_panel->retranslate(text(QStringLiteral("kutsal_kitap")),
                              text(QStringLiteral("ayet_ara")));
    m_sag_panel->retranslate(text(QStringLiteral("calisma_alani")),
                             text(QStringLiteral("hazirla_btn")));
    showPassageHint();
    updatePreviewTexts();
    m_serviceFiles->retranslate();
    m_textEntries->retranslate();
    // The file line in a song's tip is translated, so the tip function is handed over again once
    // the language has changed.
    m_liste_calisma->setTipText([this](const WorkspaceEntry& entry) { return rowTip(entry); });
    updateAccessibleTexts();
}

void SunumUygulamasi::updateAccessibleTexts()
{
    m_sag_panel->setAccessibleTexts(currentTexts());
}

void SunumUygulamasi::open_tutorial_manually()
{
    // The guide owns itself (it is deleted when closed); no handle is kept,
    // and every call opens a new one.
    new TutorialWindow(this, m_lang_data, m_current_lang,
                       {m_context.paths.settingsFile, m_context.openLink});
}

// Reads the file and returns the verses without touching the window's state. Calling it again
// refreshes neither m_kutsal_kitap_verisi nor the indexes made from it.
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
    // The index gives positions in m_ilahi_verisi, and the rows are appended in the order it
    // returns them.
    for (const std::size_t i : m_songIndex->find(m_search_ilahiler->text()))
        addResult(m_liste_ilahiler, ResultButton::forSong(m_ilahi_verisi[i]));
}

void SunumUygulamasi::ayet_ara(QKeyEvent*)
{
    m_liste_ayetler->clearRows();
    for (const std::size_t i : m_verseIndex->find(m_search_ayetler->text()))
        addResult(m_liste_ayetler, ResultButton::forVerse(m_kutsal_kitap_verisi[i]));
    // The hint follows the same text as the results, so both are renewed on every release.
    showPassageHint();
}

// Looks the passage up again instead of keeping the last one, so toggle_language() can call it to
// get the same hint in the new words. Text that is no reference leaves the hint empty, which
// clears an earlier one.
void SunumUygulamasi::showPassageHint()
{
    const Passage passage = m_passageIndex->find(m_search_ayetler->text());
    QString hint;
    switch (passage.status) {
    case Passage::Status::NotAReference:
        break;
    case Passage::Status::NotFound:
        hint = text(QStringLiteral("pasaj_bulunamadi")).arg(passage.label);
        break;
    case Passage::Status::TooLong:
        // The label and the number go into one arg() call, so a percent sign in the label is not
        // taken for a place marker.
        hint = text(QStringLiteral("pasaj_cok_uzun"))
                   .arg(passage.label, QString::number(PassageIndex::kMaxVerses));
        break;
    case Passage::Status::Found:
        // A single verse has its own wording without a count. A reference to verses 16-18 with all
        // three in the store fills the other text with the label and 3.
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
    // Qt does not restyle a widget when a property used in a style sheet changes, so the label is
    // unpolished and polished by hand. This is done just when the state flips, not on each key; a
    // property not yet set reads as false.
    if (m_lbl_pasaj->property("refused").toBool() != refused) {
        m_lbl_pasaj->setProperty("refused", refused);
        m_lbl_pasaj->style()->unpolish(m_lbl_pasaj);
        m_lbl_pasaj->style()->polish(m_lbl_pasaj);
    }
}

bool SunumUygulamasi::addPassageFromVerseField()
{
    // Uses the same lookup on the same text as the hint, so Enter adds the passage the hint
    // announced. NotFound and TooLong skip the append but still return true, which keeps the
    // caller from adding a search result in their place.
    const Passage passage = m_passageIndex->find(m_search_ayetler->text());
    if (passage.status == Passage::Status::NotAReference)
        return false;
    if (passage.status == Passage::Status::Found) {
        calisma_alanina_ekle(make_workspace_entry(EntryKind::Verse, m_passageIndex->title(passage),
                                                  m_passageIndex->numbered_text(passage)));
    }
    return true;
}

void SunumUygulamasi::addResult(ScrollList* list, ResultButton* button)
{
    // calisma_alanina_ekle has two forms, so qOverload has to name the one that takes a whole
    // entry.
    connect(button, &ResultButton::picked, this,
            qOverload<const WorkspaceEntry&>(&SunumUygulamasi::calisma_alanina_ekle));
    list->appendRow(button);
    // Shown here rather than from the layout's queued call, so that the
    // rebuilt list is laid out once instead of twice.
    button->show();
}

void SunumUygulamasi::calisma_alanina_ekle(const QString& n, const QString& b, const QString& m)
{
    m_order.append(entry_from_strings(n, b, m));
}

void SunumUygulamasi::calisma_alanina_ekle(const WorkspaceEntry& entry)
{
    m_order.append(entry);
}

void SunumUygulamasi::sunumu_hazirla()
{
    // The run works from what the workspace holds and the language that is
    // current at the press, whatever happens while it runs.
    const std::vector<WorkspaceEntry> snapshot = m_order.entries();
    const TextMap run = currentTexts();
    MessageBoxes& boxes = messageBoxes();

    if (snapshot.empty()) {
        boxes.warning(this, run.value(QStringLiteral("uyari_baslik")),
                      run.value(QStringLiteral("uyari_mesaj")));
        return;
    }

    // The write below runs in this thread and blocks painting, so processEvents() lets the new
    // label appear first. It also delivers other waiting events, which is why the entries and
    // texts were copied before, and why the button is disabled: a second click cannot start a run
    // inside this one.
    m_btn_hazirla->setText(run.value(QStringLiteral("hazirlaniyor")));
    m_btn_hazirla->setEnabled(false);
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

    // Without a desktop folder the save fails as it always did, and the
    // box then also names the folders looked for.
    const QString home = QDir::homePath();
    const DesktopFolder desktop =
        find_desktop_folder(home, qEnvironmentVariable("XDG_CONFIG_HOME"));
    // Stays empty when a desktop folder was found, so the error box can append it without a test.
    QString notFound;
    if (desktop.folder.isEmpty()) {
        QStringList looked;
        for (const QString& folder : desktop.lookedFor)
            looked << QDir::toNativeSeparators(folder);
        notFound = QStringLiteral("\n\n") +
                   run.value(QStringLiteral("masaustu_bulunamadi")).arg(looked.join(u'\n'));
    }
    try {
        const QString masaustu = deck_output_path(desktop, home);
        // Must be asked before the write, which replaces the file and its time. The remembered
        // time is passed just for the same path; for another path, or on the first run, an invalid
        // QDateTime stands for no earlier deck of this window.
        const bool othersDeck = deck_written_by_other_recently(
            masaustu, masaustu == m_lastDeck ? m_lastDeckTime : QDateTime(),
            QDateTime::currentDateTime());
        write_service_deck(snapshot, paths().dataDir, masaustu);
        // Reached when the write did not throw, so a failed run keeps the earlier path and time.
        // The time is read back from the file, not taken from the clock, because the next run
        // compares it with what the file system reports.
        m_lastDeck = masaustu;
        m_lastDeckTime = QFileInfo(masaustu).lastModified();
        QString words = run.value(QStringLiteral("basarili_mesaj")) + QLatin1Char('\n') +
                        QStringLiteral("Konum: ") + masaustu;
        if (othersDeck)
            words += QStringLiteral("\n\n") + run.value(QStringLiteral("sunum_baskasi_yazmisti"));
        boxes.information(this, run.value(QStringLiteral("basarili_baslik")), words);
    } catch (const pptx::Error& error) {
        boxes.error(this, run.value(QStringLiteral("hata_baslik")), error.description() + notFound);
    } catch (const std::exception& error) {
        // Anything else the run meets (out of memory, say) is reported the
        // same way rather than ending the program.
        boxes.error(this, run.value(QStringLiteral("hata_baslik")),
                    QString::fromLocal8Bit(error.what()));
    }
}

// Slide preview ------------------------------------------------------------

void SunumUygulamasi::buildPreviewAccess()
{
    m_btn_onizleme = m_sag_panel->previewButton();
    connect(m_btn_onizleme, &QPushButton::clicked, this, &SunumUygulamasi::openPreview);
    replace_tool_tip(m_btn_onizleme, text(QStringLiteral("onizleme_ipucu")));
    // The shortcut belongs to the window, so F5 works whichever of its fields or rows has the
    // focus.
    auto* shortcut = new QShortcut(QKeySequence(kPreviewKey), this);
    connect(shortcut, &QShortcut::activated, this, &SunumUygulamasi::openPreview);
}

void SunumUygulamasi::openPreview()
{
    // A QPointer turns null when its window is deleted, so the next press then builds a new
    // preview. An existing one is restored first if minimized, since raise() alone does not bring
    // it back.
    if (m_preview) {
        if (m_preview->isMinimized())
            m_preview->showNormal();
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    // The preview reads the running order, never changes it.
    const auto entries = [this] { return m_order.entries(); };
    m_preview = new PreviewWindow(entries, paths().dataDir, currentTexts(), this);
    // Each change of the order reaches the preview, which can then fetch the entries through the
    // function it was given. Qt drops the connection when the preview is deleted.
    connect(&m_order, &WorkspaceModel::changed, m_preview, &PreviewWindow::workspaceChanged);
    m_preview->show();
    m_preview->activateWindow();
}

PreviewWindow* SunumUygulamasi::previewWindow() const
{
    return m_preview;
}

void SunumUygulamasi::updatePreviewTexts()
{
    replace_tool_tip(m_btn_onizleme, text(QStringLiteral("onizleme_ipucu")));
    if (m_preview)
        m_preview->setTexts(currentTexts());
}

// --- Keyboard ------------------------------------------------------------------

void SunumUygulamasi::connectSearchKeys(SearchField* field, ScrollList* list)
{
    // After the list was rebuilt for the released key (connected first).
    connect(field, &SearchField::keyReleased, this,
            [this, list](QKeyEvent* released) { focusFirstResult(list, released); });
}

void SunumUygulamasi::focusFirstResult(ScrollList* list, const QKeyEvent* released)
{
    // Keypad arrows carry KeypadModifier, so that one is masked out; Shift+Down or Ctrl+Down
    // leaves the focus in the field. The null test covers a search handler's default argument
    // type, where no event is given.
    if (!released || released->key() != Qt::Key_Down ||
        (released->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    const QList<QWidget*> results = list->rows();
    if (results.isEmpty())
        return;
    results.first()->setFocus(Qt::TabFocusReason);
    list->ensureWidgetVisible(results.first(), 0, 0);
}

// results and titles grow together, row by row, so the position the matcher picks among the titles
// is also valid in results. A row that is no ResultButton enters neither list.
void SunumUygulamasi::addFirstResult(ScrollList* list)
{
    // The results are in library order; Enter adds the one the typed text
    // names best (an equal title, then for songs a beginning), else the first.
    QList<ResultButton*> results;
    QStringList titles;
    for (QWidget* row : list->rows()) {
        if (auto* result = qobject_cast<ResultButton*>(row)) {
            results << result;
            titles << result->entry().title;
        }
    }
    const bool songs = list == m_liste_ilahiler;
    SearchField* field = songs ? m_search_ilahiler : m_search_ayetler;
    const qsizetype chosen =
        songs ? best_song_match(titles, field->text()) : best_verse_match(titles, field->text());
    // A negative choice means no row was picked, as with an empty list; the typed text then stays
    // unselected.
    if (chosen < 0)
        return;
    calisma_alanina_ekle(results[chosen]->entry());
    selectFieldText(field);
}

// Selecting does not change text(), so the search that runs on the release of Enter gives the same
// results again.
void SunumUygulamasi::selectFieldText(SearchField* field)
{
    // The next typing replaces the text; the results stay until then.
    field->selectAll();
}

void SunumUygulamasi::onSongFieldReturn()
{
    addFirstResult(m_liste_ilahiler);
}

void SunumUygulamasi::onVerseFieldReturn()
{
    // A typed reference ("Yuhanna 3:16-18") adds its passage, or nothing
    // when the hint refuses it; any other text adds the best result.
    const std::size_t before = m_order.size();
    if (addPassageFromVerseField()) {
        if (m_order.size() > before)
            selectFieldText(m_search_ayetler);
        return;
    }
    addFirstResult(m_liste_ayetler);
}

// Built anew at each call, because search results and workspace rows come and go.
QList<QWidget*> SunumUygulamasi::tabChain() const
{
    QList<QWidget*> chain;
    // isVisibleTo(this) leaves out widgets hidden inside the window without asking whether the
    // window itself is shown. A disabled widget is passed over, as the prepare button is during a
    // run.
    const auto take = [&chain, this](QWidget* w) {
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
    for (QWidget* w : m_sag_panel->headerWidgetsLeftToRight())
        take(w);
    return chain;
}

// Qt calls this for Tab with true and for Shift+Tab with false. Returning true tells it that the
// focus was handled; Qt's own order is used when the chain is empty.
bool SunumUygulamasi::focusNextPrevChild(bool next)
{
    const QList<QWidget*> chain = tabChain();
    if (chain.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    move_focus_along(this, chain, next);
    return true;
}

// --- Service files and recovery ---------------------------------------------

void SunumUygulamasi::openService()
{
    m_serviceFiles->open();
}

const QString& SunumUygulamasi::recoveryFile() const
{
    return m_recovery->path();
}

const WorkspaceHistory& SunumUygulamasi::history() const
{
    return m_undo->history();
}

void SunumUygulamasi::addTextEntry()
{
    m_textEntries->add();
}

void SunumUygulamasi::undo()
{
    m_undo->undo();
}

void SunumUygulamasi::redo()
{
    m_undo->redo();
}

void SunumUygulamasi::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_recovery->windowShown();
    // The exchange stands on the left so that the flag is set on the first show whatever the slot
    // is. Hiding and showing the window later does not repeat the note.
    if (!std::exchange(m_shownOnce, true) && m_recovery->instanceSlot() > 1)
        m_sag_panel->noteLine()->showNote(text(QStringLiteral("ikinci_korivel")));
}

bool SunumUygulamasi::mayClose()
{
    if (!m_unsaved.unsaved(m_order.entries()))
        return true;
    switch (m_context.messageBoxes->askBeforeClose(
        this, text(QStringLiteral("kapat_soru_baslik")), text(QStringLiteral("kapat_soru_mesaj")),
        {text(QStringLiteral("kapat_kaydet")), text(QStringLiteral("kapat_kaydetmeden")),
         text(QStringLiteral("kapat_vazgec"))})) {
    case MessageBoxes::CloseAnswer::Save:
        // The save's own result decides, so a cancelled or failed save also stops the close.
        return m_serviceFiles->save();
    case MessageBoxes::CloseAnswer::Discard:
        return true;
    case MessageBoxes::CloseAnswer::Cancel:
        return false;
    }
    // Reached just for a value outside the enum; the window then stays open and no work is lost.
    return false;
}

void SunumUygulamasi::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // The base class has the last word on the event. The recovery flow is told after that, because
    // its file has to outlive a close that was refused.
    if (event->isAccepted())
        m_recovery->windowClosed();
}
