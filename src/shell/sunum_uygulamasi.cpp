#include "shell/sunum_uygulamasi.h"

#include "app/settings.h"
#include "deck/pptx/presentation.h"
#include "deck/service_deck.h"
#include "guidance/tool_tip.h"
#include "guidance/tutorial_window.h"
#include "library/result_button.h"
#include "shell/message_boxes.h"
#include "shell/preview_window.h"
#include "shell/scroll_list.h"
#include "shell/search_field.h"
#include "shell/search_panel.h"
#include "shell/toggle_switch.h"
#include "shell/workspace_list.h"
#include "shell/workspace_panel.h"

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

namespace {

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
)";

} // namespace

SunumUygulamasi::SunumUygulamasi(ShellContext context, QWidget* parent)
    : QMainWindow(parent), m_context(std::move(context))
{
    if (!m_context.messageBoxes) {
        m_ownBoxes = std::make_unique<QtMessageBoxes>();
        m_context.messageBoxes = m_ownBoxes.get();
    }
    setObjectName(QStringLiteral("SunumUygulamasi"));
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

    m_current_lang = QStringLiteral("tr");
    m_qt_texts = std::make_unique<QtTextLanguage>(m_context.qtTranslationsDir);
    m_qt_texts->set_language(m_current_lang);
    m_lang_data = make_lang_data();
    m_feature_texts = make_feature_texts();
    check_data_folder();
    m_kutsal_kitap_verisi = kutsal_kitabi_yukle();
    m_ilahi_verisi = ilahileri_yukle();
    m_verseIndex.emplace(m_kutsal_kitap_verisi);
    m_songIndex.emplace(m_ilahi_verisi);
    m_passageIndex.emplace(m_kutsal_kitap_verisi);
    build_left_panel();
    ilahi_ara();
    build_middle_panel();
    build_right_panel();
    start_tutorial_timer_if_asked();
}

SunumUygulamasi::~SunumUygulamasi() = default;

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
    if (!icon.availableSizes().isEmpty())
        setWindowIcon(icon);
}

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
    m_lbl_ilahiler = m_sol_panel->heading();
    m_search_ilahiler = m_sol_panel->field();
    m_liste_ilahiler = m_sol_panel->list();
    connect(m_search_ilahiler, &SearchField::keyReleased, this, &SunumUygulamasi::ilahi_ara);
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
    m_lbl_pasaj = m_orta_panel->addHintLine(QStringLiteral("lbl_pasaj"));
    connect(m_search_ayetler, &SearchField::keyReleased, this, &SunumUygulamasi::ayet_ara);
    connect(m_search_ayetler, &QLineEdit::returnPressed, this,
            [this] { add_passage_from_verse_field(); });
    place_in_column(m_orta_panel, 1);
}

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
    place_in_column(m_sag_panel, 2);
    build_preview_access();
}

void SunumUygulamasi::start_tutorial_timer_if_asked()
{
    if (show_tutorial_requested(load_settings(m_context.paths.settingsFile)))
        QTimer::singleShot(kTutorialDelayMs, this, &SunumUygulamasi::open_tutorial_manually);
}

void SunumUygulamasi::toggle_language()
{
    m_current_lang = m_lang_switch->isChecked() ? QStringLiteral("en") : QStringLiteral("tr");
    m_qt_texts->set_language(m_current_lang);
    m_lbl_ilahiler->setText(text(QStringLiteral("ilahiler")));
    m_search_ilahiler->setPlaceholderText(text(QStringLiteral("ilahi_ara")));
    m_lbl_ayetler->setText(text(QStringLiteral("kutsal_kitap")));
    m_search_ayetler->setPlaceholderText(text(QStringLiteral("ayet_ara")));
    m_lbl_calisma->setText(text(QStringLiteral("calisma_alani")));
    m_btn_hazirla->setText(text(QStringLiteral("hazirla_btn")));
    show_passage_hint();
    update_preview_texts();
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
    for (const std::size_t i : m_songIndex->find(m_search_ilahiler->text()))
        add_result(m_liste_ilahiler, ResultButton::forSong(m_ilahi_verisi[i]));
}

void SunumUygulamasi::ayet_ara(QKeyEvent*)
{
    m_liste_ayetler->clearRows();
    for (const std::size_t i : m_verseIndex->find(m_search_ayetler->text()))
        add_result(m_liste_ayetler, ResultButton::forVerse(m_kutsal_kitap_verisi[i]));
    show_passage_hint();
}

void SunumUygulamasi::show_passage_hint()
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
    if (m_lbl_pasaj->property("refused").toBool() != refused) {
        m_lbl_pasaj->setProperty("refused", refused);
        m_lbl_pasaj->style()->unpolish(m_lbl_pasaj);
        m_lbl_pasaj->style()->polish(m_lbl_pasaj);
    }
}

bool SunumUygulamasi::add_passage_from_verse_field()
{
    const Passage passage = m_passageIndex->find(m_search_ayetler->text());
    if (passage.status == Passage::Status::NotAReference)
        return false;
    if (passage.status == Passage::Status::Found) {
        const QString title = m_passageIndex->title(passage);
        calisma_alanina_ekle(verse_display_label(title), title, m_passageIndex->text(passage));
    }
    return true;
}

void SunumUygulamasi::add_result(ScrollList* list, ResultButton* button)
{
    connect(button, &ResultButton::picked, this, &SunumUygulamasi::calisma_alanina_ekle);
    list->appendRow(button);
    // Shown here rather than from the layout's queued call, so that the
    // rebuilt list is laid out once instead of twice.
    button->show();
}

void SunumUygulamasi::calisma_alanina_ekle(const QString& n, const QString& b, const QString& m)
{
    m_liste_calisma->append(n, b, m);
}

void SunumUygulamasi::sunumu_hazirla()
{
    // The run works from what the workspace holds and the language that is
    // current at the press, whatever happens while it runs.
    std::vector<DeckEntry> snapshot;
    for (auto& [baslik, metin] : workspace_entries())
        snapshot.push_back({std::move(baslik), std::move(metin)});
    const TextMap run = m_lang_data.value(m_current_lang);
    MessageBoxes& boxes = message_boxes();

    if (snapshot.empty()) {
        boxes.warning(this, run.value(QStringLiteral("uyari_baslik")),
                      run.value(QStringLiteral("uyari_mesaj")));
        return;
    }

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

    try {
        const QString masaustu = sunum_cikti_yolu(QDir::homePath());
        sunum_dosyasini_yaz(snapshot, paths().dataDir, masaustu);
        boxes.information(this, run.value(QStringLiteral("basarili_baslik")),
                          run.value(QStringLiteral("basarili_mesaj")) + QLatin1Char('\n') +
                              QStringLiteral("Konum: ") + masaustu);
    } catch (const pptx::Error& error) {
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
    m_btn_onizleme = m_sag_panel->previewButton();
    connect(m_btn_onizleme, &QPushButton::clicked, this, &SunumUygulamasi::open_preview);
    m_previewTip = new ToolTip(m_btn_onizleme, text(QStringLiteral("onizleme_ipucu")));
    auto* shortcut = new QShortcut(QKeySequence(kPreviewKey), this);
    connect(shortcut, &QShortcut::activated, this, &SunumUygulamasi::open_preview);
}

void SunumUygulamasi::open_preview()
{
    if (m_preview) {
        if (m_preview->isMinimized())
            m_preview->showNormal();
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    // The preview reads the workspace, never changes it.
    const auto entries = [this] {
        std::vector<DeckEntry> list;
        for (auto& [baslik, metin] : workspace_entries())
            list.push_back({std::move(baslik), std::move(metin)});
        return list;
    };
    m_preview =
        new PreviewWindow(entries, paths().dataDir, m_feature_texts.value(m_current_lang), this);
    connect(m_liste_calisma, &WorkspaceList::changed, m_preview, &PreviewWindow::workspaceChanged);
    m_preview->show();
    m_preview->activateWindow();
}

PreviewWindow* SunumUygulamasi::preview_window() const
{
    return m_preview;
}

void SunumUygulamasi::update_preview_texts()
{
    // A tip keeps its text for life: the button gets a new one.
    m_previewTip->hidetip();
    delete m_previewTip;
    m_previewTip = new ToolTip(m_btn_onizleme, text(QStringLiteral("onizleme_ipucu")));
    if (m_preview)
        m_preview->setTexts(m_feature_texts.value(m_current_lang));
}
