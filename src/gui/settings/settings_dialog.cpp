/*
 * Builds the settings window group by group and turns each accepted edit into a complete settings
 * value for its listeners. The build functions fill their widgets from m_settings, the dialog's
 * own copy, and connect the signals afterwards, so filling announces nothing. Later a handler
 * writes the new value into m_settings and calls announce(), which emits the whole copy; a refused
 * text leaves the last accepted one in place. addHymnalChoice() and setSongUsageLog() work on what
 * the constructor built. The usage report stands apart: it reads a log and writes a file without
 * touching m_settings.
 */
#include "settings/settings_dialog.h"

#include "app/desktop_folder.h"
#include "app/file_error_text.h"
#include "common/safe_save.h"
#include "deck/deck_destination.h"
#include "deck/deck_plan.h"
#include "seams/file_dialogs.h"
#include "session/song_usage_log.h"
#include "session/text_entry_check.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The selectors go by object name, so a label renamed in a build function loses its colour. The
// rule with missing="true" is more specific than the grey one for the same label and wins over it
// while the property is set.
const char* const kStyle = R"(
QLabel#lbl_ayarlar_kapanis_sorun, QLabel#lbl_ayarlar_lisans_sorun { color: #e0a050; }
QLabel#lbl_ayarlar_rapor { font-size: 12px; color: #a8a8a8; }
QLabel#lbl_ayarlar_kapanis_not, QLabel#lbl_ayarlar_klasor { font-size: 12px; color: #a8a8a8; }
QLabel#lbl_ayarlar_klasor[missing="true"] { color: #e0a050; }
)";

// The closing slide's picture in the dialog, in the slide's 16:9 shape.
constexpr QSize kPreviewSize(352, 198);

// A blank part gives back the fixed text, so only what would be shown is
// checked, by the rule of an own text entry's text.
TextEntryProblem closing_part_problem(const QString& part)
{
    if (part.trimmed().isEmpty())
        return {};
    // The part is passed for both arguments, so a problem may name either field.
    // closingWordsEdited() therefore sets the field to Text before putting it into words.
    return check_text_entry(part, part);
}

} // namespace

SettingsDialog::SettingsDialog(const ChurchSettings& start, QString dataDir, const TextMap& texts,
                               FileDialogs& fileDialogs, QWidget* parent)
    : QDialog(parent), m_settings(start), m_dataDir(std::move(dataDir)), m_texts(texts),
      m_fileDialogs(fileDialogs)
{
    setObjectName(QStringLiteral("ayarlar_penceresi"));
    setStyleSheet(QString::fromLatin1(kStyle));
    setWindowTitle(say("ayarlar_baslik"));
    // Wide enough for the fixed verse in its field, at about two lines.
    resize(900, 540);

    auto* close = new QPushButton(say("ayarlar_kapat"), this);
    name(close, "btn_ayarlar_kapat", "ayarlar_kapat");
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit could
    // then press this one and close the window. The other push buttons here turn it off for the
    // same reason.
    close->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    // Closing by reject() loses nothing: accepted edits were announced as they were made, and
    // there is no state to roll back.
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildSlides());
    left->addWidget(buildCredits());
    left->addWidget(buildReport());
    left->addWidget(buildDestination());
    left->addWidget(buildStartLanguage());
    left->addWidget(buildTranslations());
    left->addStretch(1);
    // Kept for addHymnalChoice(), which inserts its group later and counts on the stretch being
    // the last item.
    m_left = left;
    columns->addLayout(left, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(buildClosing(), 1);
    right->addWidget(buildOrderSheet());
    columns->addLayout(right, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
    // Needs the preview and note labels from buildClosing(), so it follows the building of the
    // columns.
    drawClosing();
}

QString SettingsDialog::say(const char* key) const
{
    return m_texts.value(QString::fromLatin1(key));
}

void SettingsDialog::name(QWidget* widget, const char* objectName, const char* accessibleKey)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(say(accessibleKey));
}

QWidget* SettingsDialog::buildSlides()
{
    auto* group = new QGroupBox(say("ayarlar_slaytlar"), this);
    m_sections = new QCheckBox(say("ayarlar_bolumler"), group);
    name(m_sections, "ayarlar_bolumler", "ayarlar_bolumler");
    m_sections->setChecked(m_settings.deck.keepSectionsTogether);
    m_sections->setToolTip(say("ayarlar_bolumler_ipucu"));
    m_lines = new QSpinBox(group);
    name(m_lines, "ayarlar_satir", "ayarlar_satir");
    m_lines->setRange(kMinLinesPerSlide, kMaxLinesPerSlide);
    // A stored count outside the range is shown clamped. The signal is connected further down, so
    // m_settings keeps the stored number until the operator changes the box.
    m_lines->setValue(clamped_lines_per_slide(m_settings.deck.linesPerSlide));
    auto* linesLabel = new QLabel(say("ayarlar_satir"), group);
    linesLabel->setBuddy(m_lines);
    connect(m_sections, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.deck.keepSectionsTogether = on;
        announce();
    });
    connect(m_lines, &QSpinBox::valueChanged, this, [this](int lines) {
        m_settings.deck.linesPerSlide = lines;
        announce();
    });
    auto* lines = new QHBoxLayout;
    lines->addWidget(linesLabel);
    lines->addWidget(m_lines);
    lines->addStretch(1);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_sections);
    layout->addLayout(lines);
    // Called after the lines box and its label exist: the new row looks up that label among the
    // group's children to match its width.
    addVersesRow(group, layout);
    return group;
}

QWidget* SettingsDialog::buildClosing()
{
    auto* group = new QGroupBox(say("ayarlar_kapanis"), this);
    const ClosingWords fixed = fixed_closing_words();
    const ClosingWords& words = m_settings.deck.closingWords;
    // The default 32,767 would cut a pasted text without a word; the check
    // names a part that is too long instead.
    const int maxLength = int(kMaxTextEntryCharacters) * 2 + 1;
    m_turkishLine = new QLineEdit(words.turkishLine, group);
    name(m_turkishLine, "ayarlar_kapanis_tr", "ayarlar_kapanis_tr");
    m_turkishLine->setPlaceholderText(fixed.turkishLine);
    // QLineEdit counts UTF-16 units, and a character may take two. With a limit of 100 characters
    // the field takes 201 units, which is at least 101 characters, so a text over the limit can
    // still be entered and reported.
    m_turkishLine->setMaxLength(maxLength);
    m_englishLine = new QLineEdit(words.englishLine, group);
    name(m_englishLine, "ayarlar_kapanis_en", "ayarlar_kapanis_en");
    m_englishLine->setPlaceholderText(fixed.englishLine);
    m_englishLine->setMaxLength(maxLength);
    m_verse = new QPlainTextEdit(words.verse, group);
    name(m_verse, "ayarlar_kapanis_ayet", "ayarlar_kapanis_ayet");
    m_verse->setPlaceholderText(fixed.verse);
    // Otherwise Tab would be typed into the verse and the keyboard could not move on to the next
    // field with it.
    m_verse->setTabChangesFocus(true);
    // Room for five lines and 12 pixels more: a line spacing of 16 gives 92. Longer verses scroll
    // inside the field.
    m_verse->setFixedHeight(m_verse->fontMetrics().lineSpacing() * 5 + 12);
    // Connected after the fields got their stored words. closingWordsEdited() reads all three
    // fields and uses the problem, preview and note labels, which do not exist yet at this point.
    connect(m_turkishLine, &QLineEdit::textChanged, this, &SettingsDialog::closingWordsEdited);
    connect(m_englishLine, &QLineEdit::textChanged, this, &SettingsDialog::closingWordsEdited);
    connect(m_verse, &QPlainTextEdit::textChanged, this, &SettingsDialog::closingWordsEdited);

    auto* rule = new QLabel(say("ayarlar_kapanis_bos"), group);
    rule->setObjectName(QStringLiteral("lbl_ayarlar_kapanis_not"));
    rule->setWordWrap(true);
    m_problem = new QLabel(group);
    m_problem->setObjectName(QStringLiteral("lbl_ayarlar_kapanis_sorun"));
    m_problem->setWordWrap(true);
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->hide();
    m_preview = new QLabel(group);
    name(m_preview, "ayarlar_kapanis_onizleme", "ayarlar_kapanis_onizleme");
    m_preview->setFixedSize(kPreviewSize);
    m_pictureNote = new QLabel(group);
    m_pictureNote->setObjectName(QStringLiteral("lbl_ayarlar_kapanis_not"));
    m_pictureNote->setWordWrap(true);
    m_pictureNote->hide();

    auto* form = new QFormLayout;
    form->addRow(say("ayarlar_kapanis_tr"), m_turkishLine);
    form->addRow(say("ayarlar_kapanis_en"), m_englishLine);
    form->addRow(say("ayarlar_kapanis_ayet"), m_verse);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(form);
    layout->addWidget(rule);
    layout->addWidget(m_problem);
    layout->addSpacing(6);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    layout->addWidget(m_pictureNote);
    layout->addStretch(1);
    return group;
}

QWidget* SettingsDialog::buildDestination()
{
    auto* group = new QGroupBox(say("ayarlar_hedef"), this);
    m_desktop = new QRadioButton(say("ayarlar_masaustu"), group);
    name(m_desktop, "ayarlar_masaustu", "ayarlar_masaustu");
    m_folder = new QRadioButton(say("ayarlar_klasor"), group);
    name(m_folder, "ayarlar_klasor", "ayarlar_klasor");
    m_choose = new QPushButton(say("ayarlar_klasor_sec"), group);
    name(m_choose, "btn_ayarlar_klasor_sec", "ayarlar_klasor_sec");
    m_choose->setAutoDefault(false);
    m_folderLine = new QLabel(group);
    name(m_folderLine, "lbl_ayarlar_klasor", "ayarlar_klasor_yolu");
    m_folderLine->setWordWrap(true);
    // A folder's name is shown as it is; QLabel's automatic detection could take some names for
    // rich text.
    m_folderLine->setTextFormat(Qt::PlainText);
    auto* choice = new QButtonGroup(group);
    choice->addButton(m_desktop);
    choice->addButton(m_folder);
    (m_settings.deckFolder.isEmpty() ? m_desktop : m_folder)->setChecked(true);
    // clicked comes from the operator only, not from setChecked(), so checking a button in code
    // does not run these handlers.
    connect(m_desktop, &QRadioButton::clicked, this, [this] {
        if (m_settings.deckFolder.isEmpty())
            return;
        // An empty path is what stands for the desktop. The former folder is not remembered, so
        // going back to the folder button asks for one again.
        m_settings.deckFolder.clear();
        showFolder();
        announce();
    });
    connect(m_folder, &QRadioButton::clicked, this, &SettingsDialog::folderButtonClicked);
    connect(m_choose, &QPushButton::clicked, this, &SettingsDialog::chooseFolder);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addStretch(1);
    folderRow->addWidget(m_choose);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_desktop);
    layout->addLayout(folderRow);
    layout->addWidget(m_folderLine);
    showFolder();
    return group;
}

QWidget* SettingsDialog::buildStartLanguage()
{
    auto* group = new QGroupBox(say("ayarlar_dil"), this);
    m_startTurkish = new QRadioButton(say("ayarlar_dil_tr"), group);
    name(m_startTurkish, "ayarlar_dil_tr", "ayarlar_dil_tr");
    m_startLastUsed = new QRadioButton(say("ayarlar_dil_son"), group);
    name(m_startLastUsed, "ayarlar_dil_son", "ayarlar_dil_son");
    auto* choice = new QButtonGroup(group);
    choice->addButton(m_startTurkish);
    choice->addButton(m_startLastUsed);
    (m_settings.startLanguage == StartLanguage::Turkish ? m_startTurkish : m_startLastUsed)
        ->setChecked(true);
    // clicked also comes when the button already checked is pressed again; the comparison keeps
    // that from being announced as a change. The two connections each hold a copy of this lambda,
    // so it may go out of scope here.
    const auto chosen = [this](StartLanguage language) {
        if (m_settings.startLanguage == language)
            return;
        m_settings.startLanguage = language;
        announce();
    };
    connect(m_startTurkish, &QRadioButton::clicked, this,
            [chosen] { chosen(StartLanguage::Turkish); });
    connect(m_startLastUsed, &QRadioButton::clicked, this,
            [chosen] { chosen(StartLanguage::LastUsed); });
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_startTurkish);
    layout->addWidget(m_startLastUsed);
    return group;
}

// Called once the dialog is built, when there are hymnals to choose from. The item's text is what
// is read, its data the real name: an unnamed hymnal shows a substitute text but is stored as an
// empty string.
void SettingsDialog::addHymnalChoice(const QStringList& hymnals, const QString& mostCommon)
{
    auto* group = new QGroupBox(say("ayarlar_ilahi_kitabi"), this);
    m_hymnal = new QComboBox(group);
    name(m_hymnal, "ayarlar_ana_kitap", "ayarlar_ana_kitap");
    for (const QString& hymnal : hymnals)
        m_hymnal->addItem(hymnal.isEmpty() ? say("ayarlar_adsiz_kitap") : hymnal, hymnal);
    // The stored hymnal is shown only if the library still has it; otherwise the most common one
    // stands in for it. This alters the display alone, and m_settings.mainHymnal stays as it was.
    const QString shown = m_settings.mainHymnal && hymnals.contains(*m_settings.mainHymnal)
                              ? *m_settings.mainHymnal
                              : mostCommon;
    // indexOf() gives -1 when even the most common hymnal is not in the list, and the first row is
    // then shown.
    m_hymnal->setCurrentIndex(std::max<qsizetype>(0, hymnals.indexOf(shown)));
    connect(m_hymnal, &QComboBox::activated, this, [this](int index) {
        const QString chosen = m_hymnal->itemData(index).toString();
        // mainHymnal is optional, and an unset one equals no name. Picking the row that was shown
        // by default therefore counts as a choice and is stored, while picking the stored one
        // again changes nothing.
        if (m_settings.mainHymnal == chosen)
            return;
        m_settings.mainHymnal = chosen;
        announce();
    });
    auto* label = new QLabel(say("ayarlar_ana_kitap"), group);
    label->setBuddy(m_hymnal);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(label);
    layout->addWidget(m_hymnal, 1);
    // Above the stretch that ends the column.
    m_left->insertWidget(m_left->count() - 1, group);
}

void SettingsDialog::closingWordsEdited()
{
    // The order matters twice: the first part with a problem is the one named, and the closing
    // words are filled from the parts by position.
    const std::pair<QString, const char*> parts[] = {
        {m_turkishLine->text(), "ayarlar_kapanis_tr"},
        {m_englishLine->text(), "ayarlar_kapanis_en"},
        {m_verse->toPlainText(), "ayarlar_kapanis_ayet"},
    };
    for (const auto& [part, label] : parts) {
        const TextEntryProblem problem = closing_part_problem(part);
        if (!problem.failed())
            continue;
        // Checked as a text: the words speak of the text, never the title.
        TextEntryProblem asText = problem;
        asText.field = TextEntryProblem::Field::Text;
        // The two-argument arg() fills both places in one pass, so a percent sign with a digit
        // inside the label is not taken for a place to fill.
        m_problem->setText(
            QStringLiteral("%1: %2").arg(say(label), text_entry_problem_words(asText, m_texts)));
        m_problem->show();
        // One bad part holds back all three. If the English line is too long, an edit of the
        // Turkish one is not announced either; it goes out with the edit that mends the English
        // line, since the fields are all read anew each time.
        return;
    }
    m_problem->hide();
    m_problem->clear();
    // The words are stored as typed, outer spaces included; a blank part goes in as it is.
    m_settings.deck.closingWords = {parts[0].first, parts[1].first, parts[2].first};
    drawClosing();
    announce();
}

void SettingsDialog::folderButtonClicked()
{
    // The folder button means a folder: without one yet, it is asked for,
    // and a cancelled chooser leaves the desktop.
    if (m_settings.deckFolder.isEmpty() && !chooseFolder())
        m_desktop->setChecked(true);
}

// Serves the choose button and folderButtonClicked() alike. False means that the chooser was
// cancelled, with settings and radio buttons untouched; the second caller uses it to go back to
// the desktop.
bool SettingsDialog::chooseFolder()
{
    const QString start =
        m_settings.deckFolder.isEmpty() ? QDir::homePath() : m_settings.deckFolder;
    const QString folder =
        m_fileDialogs.existingFolder(this, say("ayarlar_klasor_penceresi"), start);
    if (folder.isEmpty())
        return false;
    // Stored absolute and without detours: /a/b/../c becomes /a/c. The path then does not depend
    // on the program's working directory.
    m_settings.deckFolder = QDir::cleanPath(QDir(folder).absolutePath());
    // Needed when the choose button is pressed while the desktop is selected. It emits no clicked,
    // so folderButtonClicked() is not entered again.
    m_folder->setChecked(true);
    showFolder();
    announce();
    return true;
}

void SettingsDialog::showFolder()
{
    const QString& folder = m_settings.deckFolder;
    bool missing = false;
    if (folder.isEmpty()) {
        m_folderLine->setText(say("ayarlar_klasor_yok_secilmedi"));
    } else {
        // Where the deck would go now: a folder gone or closed to writing
        // sends it to the desktop, and the line says so before the run does.
        missing = deck_destination(folder, DesktopFolder{}, QDir::homePath()).fellBack;
        const QString shown = QDir::toNativeSeparators(folder);
        m_folderLine->setText(missing ? say("ayarlar_klasor_kullanilamaz").arg(shown) : shown);
    }
    // A style sheet's property selector is not evaluated again when the property changes, so the
    // label is unpolished and polished to take on the other colour. The property is unset at
    // first, which reads as false, and a usable folder at the start skips the work.
    if (m_folderLine->property("missing").toBool() != missing) {
        m_folderLine->setProperty("missing", missing);
        m_folderLine->style()->unpolish(m_folderLine);
        m_folderLine->style()->polish(m_folderLine);
    }
}

void SettingsDialog::drawClosing()
{
    // The plan holds a closing slide and nothing else, so slide 0 is the one drawn. It is drawn at
    // the label's fixed size and needs no scaling. The words come from m_settings, which means
    // that a refused text never reaches the preview.
    DeckPlan plan;
    plan.closing = plan_closing_slide(m_dataDir, m_settings.deck.closingWords);
    m_preview->setPixmap(QPixmap::fromImage(draw_slide(plan, 0, kPreviewSize, m_pictures)));
    // What takes the fields' place on the slide is said under it.
    QString note;
    // The picture is tested first, so its note is the one shown if both conditions hold.
    if (plan.closing.picturePath)
        note = say("ayarlar_kapanis_resim");
    else if (plan.closing.fromKapanisFile)
        note = say("ayarlar_kapanis_dosya");
    m_pictureNote->setText(note);
    m_pictureNote->setVisible(!note.isEmpty());
}

// The whole copy goes out, not the member that changed, so m_settings must be up to date before
// this is called.
void SettingsDialog::announce()
{
    emit changed(m_settings);
}

// Adds the second count to the group of buildSlides(). It relies on m_lines being set and on its
// label being a child of group with m_lines as buddy; without that label the row still works, but
// the boxes may not line up.
void SettingsDialog::addVersesRow(QWidget* group, QBoxLayout* layout)
{
    m_lines->setToolTip(say("ayarlar_satir_ipucu"));
    m_versesPerSlide = new QSpinBox(group);
    name(m_versesPerSlide, "ayarlar_ayet", "ayarlar_ayet");
    m_versesPerSlide->setRange(kMinVersesPerSlide, kMaxVersesPerSlide);
    m_versesPerSlide->setValue(clamped_verses_per_slide(m_settings.deck.versesPerSlide));
    m_versesPerSlide->setToolTip(say("ayarlar_ayet_ipucu"));
    auto* label = new QLabel(say("ayarlar_ayet"), group);
    label->setBuddy(m_versesPerSlide);
    connect(m_versesPerSlide, &QSpinBox::valueChanged, this, [this](int verses) {
        m_settings.deck.versesPerSlide = verses;
        announce();
    });
    // The two counts' boxes stand one under the other.
    for (QLabel* other : group->findChildren<QLabel*>()) {
        if (other->buddy() != m_lines)
            continue;
        // Both labels get the wider one's width: hints of 80 and 110 make both at least 110, and
        // the boxes behind them start at the same place.
        const int width = std::max(other->sizeHint().width(), label->sizeHint().width());
        other->setMinimumWidth(width);
        label->setMinimumWidth(width);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_versesPerSlide);
    row->addStretch(1);
    layout->addLayout(row);
}

QWidget* SettingsDialog::buildTranslations()
{
    // The group is built and filled even when it will be hidden, so the stored choice stays in
    // m_settings and is announced unchanged with other edits.
    auto* group = new QGroupBox(say("ayarlar_ceviri"), this);
    m_translations = new QComboBox(group);
    name(m_translations, "ayarlar_ceviri", "ayarlar_ceviri");
    const std::pair<TranslationChoice, const char*> choices[] = {
        {TranslationChoice::First, "ceviri_birinci"},
        {TranslationChoice::Second, "ceviri_ikinci"},
        {TranslationChoice::Both, "ceviri_ikisi"},
    };
    for (const auto& [choice, key] : choices) {
        // The first item added to an empty combo box becomes the current one and emits
        // currentIndexChanged. Were the handler connected before this loop, a stored Both would be
        // overwritten with First before its own row was compared.
        m_translations->addItem(say(key), int(choice));
        if (choice == m_settings.deck.translations)
            m_translations->setCurrentIndex(m_translations->count() - 1);
    }
    connect(m_translations, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_settings.deck.translations = TranslationChoice(m_translations->itemData(index).toInt());
        announce();
    });
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_translations);
    // Shown only when the data folder holds the second translation's file. This is looked up once,
    // as the dialog is built, so a file added later appears in the next dialog.
    group->setVisible(
        QFileInfo(QDir(m_dataDir).filePath(QStringLiteral("kutsal_kitap_2.json"))).isFile());
    return group;
}

QWidget* SettingsDialog::buildOrderSheet()
{
    auto* group = new QGroupBox(say("ayarlar_program"), this);
    m_orderSheet = new QCheckBox(say("ayarlar_program_pdf"), group);
    name(m_orderSheet, "chk_program_pdf", "ayarlar_program_pdf");
    m_orderSheet->setToolTip(say("ayarlar_program_pdf_ipucu"));
    m_orderSheet->setChecked(m_settings.orderSheet);
    m_orderSheetLarge = new QCheckBox(say("ayarlar_program_buyuk"), group);
    name(m_orderSheetLarge, "chk_program_buyuk", "ayarlar_program_buyuk");
    m_orderSheetLarge->setChecked(m_settings.orderSheetLargePrint);
    // The two boxes are independent: large print can be set while the sheet is off, and it is
    // kept.
    connect(m_orderSheet, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.orderSheet = on;
        announce();
    });
    connect(m_orderSheetLarge, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.orderSheetLargePrint = on;
        announce();
    });
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_orderSheet);
    layout->addWidget(m_orderSheetLarge);
    return group;
}

QWidget* SettingsDialog::buildCredits()
{
    auto* group = new QGroupBox(say("ayarlar_kunye"), this);
    m_credits = new QComboBox(group);
    name(m_credits, "ayarlar_kunye_slayt", "ayarlar_kunye_slayt");
    for (const char* key :
         {"ayarlar_kunye_yok", "ayarlar_kunye_ilk", "ayarlar_kunye_son", "ayarlar_kunye_her"})
        m_credits->addItem(say(key));
    // Rows and CreditSlides are matched by number alone: the first row is CreditSlides(0), the
    // fourth CreditSlides(3). Reordering the keys above or the enumerators would change what a
    // stored choice means. The handler is connected below, after the rows are in, so that adding
    // the first does not reset the choice.
    m_credits->setCurrentIndex(int(m_settings.deck.songCredits));
    m_credits->setToolTip(say("ayarlar_kunye_ipucu"));
    auto* creditsLabel = new QLabel(say("ayarlar_kunye_slayt"), group);
    creditsLabel->setBuddy(m_credits);
    connect(m_credits, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Qt reports -1 when no row is current, which is no value of CreditSlides.
        if (index < 0)
            return;
        m_settings.deck.songCredits = CreditSlides(index);
        announce();
    });
    m_licence = new QLineEdit(m_settings.deck.ccliLicence, group);
    name(m_licence, "ayarlar_lisans", "ayarlar_lisans");
    // A pasted text of any length is named, not cut without a word.
    m_licence->setMaxLength(int(kMaxTextEntryCharacters) * 2 + 1);
    m_licence->setPlaceholderText(say("ayarlar_lisans_ornek"));
    auto* licenceLabel = new QLabel(say("ayarlar_lisans"), group);
    licenceLabel->setBuddy(m_licence);
    m_licenceProblem = new QLabel(group);
    m_licenceProblem->setObjectName(QStringLiteral("lbl_ayarlar_lisans_sorun"));
    m_licenceProblem->setWordWrap(true);
    m_licenceProblem->setTextFormat(Qt::PlainText);
    m_licenceProblem->hide();
    connect(m_licence, &QLineEdit::textChanged, this, &SettingsDialog::licenceEdited);
    auto* form = new QFormLayout;
    form->addRow(creditsLabel, m_credits);
    form->addRow(licenceLabel, m_licence);
    m_notes = new QCheckBox(say("ayarlar_notlar"), group);
    name(m_notes, "ayarlar_notlar", "ayarlar_notlar");
    m_notes->setChecked(m_settings.deck.slideNotes);
    m_notes->setToolTip(say("ayarlar_notlar_ipucu"));
    connect(m_notes, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.deck.slideNotes = on;
        announce();
    });
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(form);
    layout->addWidget(m_licenceProblem);
    layout->addWidget(m_notes);
    return group;
}

// Runs at every keystroke. A number that breaks a rule shows its problem and leaves the last
// accepted licence in m_settings; an empty field passes and clears it.
void SettingsDialog::licenceEdited(const QString& text)
{
    const QString licence = text.trimmed();
    QString problem;
    if (!licence.isEmpty()) {
        // The general text rule comes first, so an overlong text is reported as that and not as a
        // malformed number.
        TextEntryProblem rule = check_text_entry(licence, licence);
        rule.field = TextEntryProblem::Field::Text;
        if (rule.failed())
            problem = text_entry_problem_words(rule, m_texts);
        else if (!is_ccli_licence(licence))
            problem = say("ayarlar_lisans_gecersiz").arg(kMaxCcliLicenceDigits);
    }
    if (!problem.isEmpty()) {
        m_licenceProblem->setText(QStringLiteral("%1: %2").arg(say("ayarlar_lisans"), problem));
        m_licenceProblem->show();
        return;
    }
    m_licenceProblem->hide();
    m_licenceProblem->clear();
    // Compared after trimming: typing a space behind 123 still gives 123, and nothing is
    // announced.
    if (m_settings.deck.ccliLicence == licence)
        return;
    m_settings.deck.ccliLicence = licence;
    announce();
}

QWidget* SettingsDialog::buildReport()
{
    auto* group = new QGroupBox(say("ayarlar_rapor"), this);
    const QDate today = QDate::currentDate();
    // The past year up to today, until setSongUsageLog() puts its own date in. addYears() keeps to
    // real days: from 29 February it gives 28 February of the year before.
    m_reportFrom = new QDateEdit(today.addYears(-1), group);
    name(m_reportFrom, "ayarlar_rapor_bas", "ayarlar_rapor_bas");
    m_reportFrom->setCalendarPopup(true);
    m_reportFrom->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_reportTo = new QDateEdit(today, group);
    name(m_reportTo, "ayarlar_rapor_son", "ayarlar_rapor_son");
    m_reportTo->setCalendarPopup(true);
    m_reportTo->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_reportButton = new QPushButton(say("ayarlar_rapor_kaydet"), group);
    name(m_reportButton, "btn_ayarlar_rapor", "ayarlar_rapor_kaydet");
    m_reportButton->setAutoDefault(false);
    m_reportButton->setToolTip(say("ayarlar_rapor_ipucu"));
    m_reportLine = new QLabel(group);
    name(m_reportLine, "lbl_ayarlar_rapor", "ayarlar_rapor");
    m_reportLine->setWordWrap(true);
    m_reportLine->setTextFormat(Qt::PlainText);
    // Takes no room until saveReport() has something to say.
    m_reportLine->hide();
    connect(m_reportButton, &QPushButton::clicked, this, &SettingsDialog::saveReport);
    auto* range = new QHBoxLayout;
    auto* fromLabel = new QLabel(say("ayarlar_rapor_bas"), group);
    fromLabel->setBuddy(m_reportFrom);
    auto* toLabel = new QLabel(say("ayarlar_rapor_son"), group);
    toLabel->setBuddy(m_reportTo);
    range->addWidget(fromLabel);
    range->addWidget(m_reportFrom);
    range->addWidget(toLabel);
    range->addWidget(m_reportTo);
    range->addStretch(1);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(range);
    layout->addWidget(m_reportButton, 0, Qt::AlignLeft);
    layout->addWidget(m_reportLine);
    return group;
}

// To be called before the report is asked for, since saveReport() reads the log from this path. An
// invalid date leaves the range from buildReport() as it is.
void SettingsDialog::setSongUsageLog(const QString& path, QDate today)
{
    m_usageLog = path;
    if (today.isValid()) {
        m_reportFrom->setDate(today.addYears(-1));
        m_reportTo->setDate(today);
    }
}

// Reads the log, asks for a file and writes the report, collecting what there is to say in notes.
// These appear together in the line under the button, which replaces the words of the run before.
void SettingsDialog::saveReport()
{
    const QDate from = m_reportFrom->date();
    const QDate to = m_reportTo->date();
    const auto show = [this](const QString& words) {
        m_reportLine->setText(words);
        m_reportLine->show();
    };
    // Only a reversed range is refused; the same day at both ends is accepted.
    if (to < from) {
        show(say("kullanim_ters_aralik"));
        return;
    }
    // Read anew each time, so uses logged while the dialog is open are counted.
    const SongUsageLog log = read_song_usage_log(m_usageLog);
    QStringList notes;
    // None of these problems ends the run: each adds a note at most, and the report is made from
    // whatever uses were read. A missing log gets no note.
    switch (log.problem) {
    case SongUsageLog::Problem::None:
    case SongUsageLog::Problem::Missing:
        break;
    case SongUsageLog::Problem::NotAFile:
        notes << say("kullanim_dosya_degil").arg(QDir::toNativeSeparators(m_usageLog));
        break;
    case SongUsageLog::Problem::TooLarge:
        notes << say("kullanim_cok_buyuk").arg(QDir::toNativeSeparators(m_usageLog));
        break;
    case SongUsageLog::Problem::Unreadable:
        notes << say("kullanim_okunamadi")
                     .arg(QDir::toNativeSeparators(m_usageLog),
                          file_error_words(log.systemError, m_texts));
        break;
    }
    if (log.badLines > 0)
        notes << say("kullanim_bozuk_satir").arg(log.badLines);
    // Worked out before the file dialog opens, so the rows match the dates checked above.
    const std::vector<SongUsageReportRow> rows = song_usage_report(log.uses, from, to);
    const QString start =
        QDir(QDir::homePath())
            .filePath(QStringLiteral("song_usage_%1_%2.csv")
                          .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
    const QString path = m_fileDialogs.saveFileName(this, say("ayarlar_rapor_penceresi"), start,
                                                    say("ayarlar_rapor_suzgec"));
    // Cancelled: nothing is written, but what was wrong with the log is still told. With no notes
    // the line keeps its earlier words.
    if (path.isEmpty()) {
        if (!notes.isEmpty())
            show(notes.join(u'\n'));
        return;
    }
    const QStringList columns{say("kullanim_sutun_baslik"), say("kullanim_sutun_yazarlar"),
                              say("kullanim_sutun_telif"),  say("kullanim_sutun_ccli"),
                              say("kullanim_sutun_numara"), say("kullanim_sutun_sayi")};
    const int error =
        save_file_atomically(path, song_usage_report_csv(rows, columns), Durability::Synced);
    // The result goes before the notes on the log, so it is read first. On success the count is
    // filled in before the path: the path comes last, so a percent sign with a digit in a folder's
    // name is not filled by a later arg().
    if (error != 0)
        notes.prepend(say("kullanim_rapor_yazilamadi")
                          .arg(QDir::toNativeSeparators(path), file_error_words(error, m_texts)));
    else
        notes.prepend(say("kullanim_rapor_kaydedildi")
                          .arg(int(rows.size()))
                          .arg(QDir::toNativeSeparators(path)));
    show(notes.join(u'\n'));
}
