/*
 * Builds the song editor's window and keeps its preview in step with the text. The constructor
 * fills the fields from the starting draft. From then on the widgets hold the text, and draft()
 * gathers it afresh for both the preview and the save. Edits to the title or either lyrics box
 * restart one timer, whose end runs updatePreview(): it sings the draft, words the order line,
 * plans a deck of that one song and draws its first slides. accept() checks the draft and hands it
 * to the caller's save, and only a true answer closes the window.
 */
#include "search/song_editor_dialog.h"

#include "deck/deck_plan.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// Each rule finds its label by object name, so renaming a label in the constructor without
// changing it here loses its colour and size without any error.
const char* const kStyle = R"(
QLabel#lbl_ilahi_sira { color: #8fc3f0; }
QLabel#lbl_ilahi_slayt { font-size: 12px; color: #a8a8a8; }
QLabel#lbl_ilahi_sorun { color: #e0a050; }
QLabel#lbl_ilahi_kural { font-size: 12px; color: #a8a8a8; }
)";

constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 90;

} // namespace

SongEditorDialog::SongEditorDialog(Setup setup, QWidget* parent)
    : QDialog(parent), m_setup(std::move(setup)), m_title(new QLineEdit(this)),
      m_lyrics(new QPlainTextEdit(this)), m_lyrics2(new QPlainTextEdit(this)),
      m_sung(new QLabel(this)), m_slideCount(new QLabel(this)), m_strip(new QWidget),
      m_stripLayout(new QHBoxLayout(m_strip)), m_problem(new QLabel(this)),
      m_save(new QPushButton(this)), m_replan(new QTimer(this))
{
    // The argument was moved from in the initializer list, so everything from here on reads
    // m_setup.
    const bool editing = m_setup.mode == Mode::Edit;
    const SongDraft& start = m_setup.start;
    setObjectName(QStringLiteral("ilahi_penceresi"));
    setStyleSheet(QString::fromLatin1(kStyle));
    setWindowTitle(say(editing ? "ilahi_duzenle_baslik" : "ilahi_yeni_baslik"));
    setModal(true);
    resize(860, 700);

    m_title->setObjectName(QStringLiteral("ilahi_baslik"));
    m_title->setText(start.title);
    // Longer titles are refused by name rather than cut without a word.
    m_title->setMaxLength(int(kMaxSongTitleCharacters) * 4);
    m_title->setAccessibleName(say("ilahi_alan_baslik"));
    m_lyrics->setObjectName(QStringLiteral("ilahi_sozler"));
    m_lyrics->setPlainText(start.lyrics);
    m_lyrics->setPlaceholderText(say("ilahi_sozler_ipucu"));
    // Tab moves on to the next field instead of typing a tab character, so the keyboard can leave
    // the box.
    m_lyrics->setTabChangesFocus(true);
    m_lyrics->setAccessibleName(say("ilahi_alan_sozler"));
    m_lyrics2->setObjectName(QStringLiteral("ilahi_sozler_2"));
    m_lyrics2->setPlainText(start.lyrics2);
    m_lyrics2->setTabChangesFocus(true);
    m_lyrics2->setAccessibleName(say("erisim_sarki_ikinci_dil"));
    m_lyrics2->setAccessibleDescription(say("erisim_sarki_ikinci_dil_aciklama"));
    m_lyrics2->setToolTip(say("erisim_sarki_ikinci_dil_aciklama"));
    m_sung->setObjectName(QStringLiteral("lbl_ilahi_sira"));
    // The line repeats what comes from the song; as plain text, anything in it that looks like
    // markup is shown as typed.
    m_sung->setTextFormat(Qt::PlainText);
    m_sung->setWordWrap(true);
    m_sung->setAccessibleName(say("erisim_ilahi_sira_ad"));
    m_slideCount->setObjectName(QStringLiteral("lbl_ilahi_slayt"));
    m_problem->setObjectName(QStringLiteral("lbl_ilahi_sorun"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->hide();

    auto* titleLabel = new QLabel(say("ilahi_alan_baslik"), this);
    titleLabel->setBuddy(m_title);
    auto* lyricsLabel = new QLabel(say("ilahi_alan_sozler"), this);
    lyricsLabel->setBuddy(m_lyrics);
    auto* rule = new QLabel(say("ilahi_kural"), this);
    rule->setObjectName(QStringLiteral("lbl_ilahi_kural"));
    rule->setWordWrap(true);

    // The preview: a row of small slides under the lyrics.
    m_stripLayout->setContentsMargins(0, 0, 0, 0);
    m_stripLayout->setSpacing(6);
    // This stretch stays the strip's last item: it keeps a few pictures to the left, and
    // updatePreview() counts on it when it clears and refills the row.
    m_stripLayout->addStretch(1);
    auto* scroller = m_scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("ilahi_onizleme"));
    scroller->setAccessibleName(say("erisim_ilahi_onizleme_ad"));
    // The scroll area takes ownership of the strip, which was made without a parent.
    scroller->setWidget(m_strip);
    scroller->setWidgetResizable(true);
    scroller->setFixedHeight(kThumbHeight + 24);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFocusPolicy(Qt::NoFocus);

    // The form must exist before the first addLineField(), which adds its row to it.
    m_form = new QFormLayout;
    m_number = addLineField("ilahi_numara", "ilahi_alan_numara", start.hymnNumber);
    m_authors = addLineField("ilahi_yazarlar", "ilahi_alan_yazarlar", start.authors);
    m_authors->setPlaceholderText(say("ilahi_yazarlar_ipucu"));
    m_copyright = addLineField("ilahi_telif", "ilahi_alan_telif", start.copyright);
    m_ccli = addLineField("ilahi_ccli", "ilahi_alan_ccli", start.ccli);
    m_alternative =
        addLineField("ilahi_diger_baslik", "ilahi_alan_diger_baslik", start.alternativeTitle);

    m_save->setObjectName(QStringLiteral("btn_ilahi_kaydet"));
    m_save->setText(say("ilahi_kaydet"));
    m_save->setDefault(true);
    auto* cancel = new QPushButton(say("ilahi_vazgec"), this);
    cancel->setObjectName(QStringLiteral("btn_ilahi_vazgec"));
    // A button with auto-default would become the default while it has the focus; switched off
    // here and on Delete, it leaves that role to Save.
    cancel->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_save, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    // For a new song m_delete stays null, and so does what deleteButton() returns.
    if (editing) {
        m_delete = new QPushButton(say("ilahi_sil"), this);
        m_delete->setObjectName(QStringLiteral("btn_ilahi_sil"));
        m_delete->setAutoDefault(false);
        buttons->addButton(m_delete, QDialogButtonBox::DestructiveRole);
        // The button box emits neither accepted nor rejected for this role, hence a connection of
        // its own. done() goes round accept(), so a deleted song is neither checked nor saved; the
        // dialog's result is Accepted, as after a save.
        connect(m_delete, &QPushButton::clicked, this, [this] {
            if (m_setup.remove && m_setup.remove())
                done(QDialog::Accepted);
        });
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &SongEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SongEditorDialog::reject);

    // The lyrics column, and the second language's lyrics beside it.
    auto* lyricsColumn = new QVBoxLayout;
    lyricsColumn->addWidget(lyricsLabel);
    lyricsColumn->addWidget(m_lyrics, 1);
    auto* lyricsRow = new QHBoxLayout;
    lyricsRow->addLayout(lyricsColumn, 1);
    auto* secondLabel = new QLabel(say("sarki_duzenle_ikinci_dil"), this);
    secondLabel->setBuddy(m_lyrics2);
    auto* secondColumn = new QVBoxLayout;
    secondColumn->addWidget(secondLabel);
    secondColumn->addWidget(m_lyrics2, 1);
    lyricsRow->addLayout(secondColumn, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(m_title);
    layout->addSpacing(6);
    layout->addLayout(lyricsRow, 1);
    layout->addWidget(rule);
    layout->addWidget(m_sung);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_slideCount);
    countRow->addStretch(1);
    layout->addLayout(countRow);
    layout->addWidget(scroller);
    layout->addSpacing(6);
    layout->addLayout(m_form);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);

    // Tab follows the order of creation unless told otherwise, and Save was made before the form's
    // fields; this chain puts them between the lyrics and Save.
    setTabOrder(m_title, m_lyrics);
    setTabOrder(m_lyrics, m_lyrics2);
    setTabOrder(m_lyrics2, m_number);
    setTabOrder(m_number, m_authors);
    setTabOrder(m_authors, m_copyright);
    setTabOrder(m_copyright, m_ccli);
    setTabOrder(m_ccli, m_alternative);

    // Every change starts the wait again: keys at 0, 100 and 200 ms give one preview, at 450 ms.
    m_replan->setSingleShot(true);
    m_replan->setInterval(kReplanDelayMs);
    connect(m_replan, &QTimer::timeout, this, &SongEditorDialog::updatePreview);
    connect(m_lyrics, &QPlainTextEdit::textChanged, m_replan, qOverload<>(&QTimer::start));
    connect(m_lyrics2, &QPlainTextEdit::textChanged, m_replan, qOverload<>(&QTimer::start));
    connect(m_title, &QLineEdit::textChanged, m_replan, qOverload<>(&QTimer::start));
    // Called directly so the window opens with its preview drawn. It must come after the form's
    // fields are made, because draft() reads them all.
    updatePreview();
    m_title->setFocus();
}

QLineEdit* SongEditorDialog::addLineField(const char* objectName, const char* labelKey,
                                          const QString& value)
{
    auto* field = new QLineEdit(value, this);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setAccessibleName(say(labelKey));
    // QLineEdit cuts text at its maximum length, so the limit is four times the allowed one: a
    // value that is somewhat too long stays whole for the check on saving.
    field->setMaxLength(int(kMaxSongFieldCharacters) * 4);
    auto* label = new QLabel(say(labelKey), this);
    label->setBuddy(field);
    m_form->addRow(label, field);
    return field;
}

QString SongEditorDialog::say(const char* key) const
{
    return m_setup.texts.value(QString::fromLatin1(key));
}

SongDraft SongEditorDialog::draft() const
{
    // Starting from the opening draft carries along whatever has no field here.
    SongDraft draft = m_setup.start;
    draft.title = m_title->text();
    draft.lyrics = m_lyrics->toPlainText();
    draft.lyrics2 = m_lyrics2->toPlainText();
    draft.hymnNumber = m_number->text();
    draft.authors = m_authors->text();
    draft.copyright = m_copyright->text();
    draft.ccli = m_ccli->text();
    draft.alternativeTitle = m_alternative->text();
    return draft;
}

void SongEditorDialog::updatePreview()
{
    // A direct call makes a waiting one needless.
    m_replan->stop();
    SongDraft current = draft();
    // The slides' footer shows the title; until there is one, a dash.
    if (current.title.trimmed().isEmpty())
        current.title = QStringLiteral("-");
    const SungDraft sung = sing_draft(current);
    const QString order = sung_order_line(sung.sung.marks, m_setup.texts);
    m_sung->setText(order.isEmpty() ? say("ilahi_sira_bos") : say("ilahi_sira").arg(order));

    // Takes from the front until only the stretch is left: three pictures make four items, so
    // three rounds. Deleting a layout item leaves its widget alive, so the widget is deleted
    // first.
    while (m_stripLayout->count() > 1) {
        QLayoutItem* item = m_stripLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    // Reset before the early return, so a song with nothing to sing reports no slides.
    m_previewCount = 0;
    m_scroller->setVisible(!sung.sung.marks.isEmpty());
    if (sung.sung.marks.isEmpty()) {
        m_slideCount->clear();
        return;
    }
    const DeckPlan plan = plan_deck({song_preview_entry(song_file_content(current, sung))},
                                    m_setup.dataDir, m_setup.options);
    m_previewCount = int(plan.contentSlides.size());
    m_slideCount->setText(say("ilahi_slayt_sayisi").arg(m_previewCount));
    // The label gives the full count while the row is capped: of 20 slides 12 are drawn, 12 × 160
    // + 11 × 6 = 1986 pixels wide, which scrolls sideways.
    const int shown = std::min(m_previewCount, kPreviewSlides);
    for (int i = 0; i < shown; ++i) {
        auto* thumb = new QLabel(m_strip);
        thumb->setFixedSize(kThumbWidth, kThumbHeight);
        thumb->setPixmap(
            QPixmap::fromImage(draw_slide(plan, i, QSize(kThumbWidth, kThumbHeight), m_pictures)));
        // Position i keeps the slides in order and ahead of the stretch.
        m_stripLayout->insertWidget(i, thumb);
    }
}

QWidget* SongEditorDialog::fieldOf(SongDraftProblem::Field field) const
{
    using Field = SongDraftProblem::Field;
    switch (field) {
    case Field::Lyrics:
        return m_lyrics;
    case Field::Lyrics2:
        return m_lyrics2;
    case Field::HymnNumber:
        return m_number;
    case Field::Authors:
        return m_authors;
    case Field::Copyright:
        return m_copyright;
    case Field::Ccli:
        return m_ccli;
    case Field::AlternativeTitle:
        return m_alternative;
    // The title also takes any field not listed above, so the result is never null; a new field
    // needs its own case to get the focus.
    default:
        return m_title;
    }
}

void SongEditorDialog::accept()
{
    const SongDraft current = draft();
    const SongDraftProblem problem = check_song_draft(current);
    if (problem.failed()) {
        m_problem->setText(song_draft_problem_words(problem, m_setup.texts));
        m_problem->show();
        fieldOf(problem.field)->setFocus();
        return;
    }
    // Hidden before saving, so a problem already mended doesn't stay on view if the save is
    // refused.
    m_problem->hide();
    // With no save function set, the dialog stays open.
    if (m_setup.save && m_setup.save(current))
        QDialog::accept();
}
