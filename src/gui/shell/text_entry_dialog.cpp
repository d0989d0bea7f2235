/*
 * Builds the form for a title and a text, reports the lines the slides will not show as typed, and
 * closes with a result only after check_text_entry() passes. Each change of the text field runs
 * showHiddenLines(), which rewrites one label and never blocks acceptance. The accept button leads
 * to accept(), which reads the fields through ownText(); a refusal fills the problem label and
 * leaves the dialog open.
 */
#include "shell/text_entry_dialog.h"

#include "deck/hidden_lines.h"
#include "session/text_entry_check.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The selectors match object names given in the constructor; renaming a label in one place only
// would drop its colour and size.
const char* const kStyle = R"(
QLabel#lbl_metin_kural { font-size: 12px; color: #a8a8a8; }
QLabel#lbl_metin_sorun { color: #e0a050; }
QLabel#lbl_metin_gizli { font-size: 12px; color: #e0a050; }
)";

} // namespace

TextEntryDialog::TextEntryDialog(const OwnText& start, Mode mode,
                                 const QMap<QString, QString>& texts, QWidget* parent,
                                 const DeckOptions& cut)
    : QDialog(parent), m_texts(texts), m_title(new QLineEdit(start.title, this)),
      m_text(new QPlainTextEdit(this)), m_problem(new QLabel(this)), m_hidden(new QLabel(this)),
      m_accept(new QPushButton(this))
{
    setObjectName(QStringLiteral("metin_penceresi"));
    setStyleSheet(QString::fromLatin1(kStyle));
    setWindowTitle(say(mode == Mode::Add ? "metin_ekle_baslik" : "metin_duzenle_baslik"));
    setModal(true);
    resize(560, 460);

    m_title->setObjectName(QStringLiteral("metin_baslik"));
    // The default 32,767 would cut a pasted title without a word; the
    // check below names a title that is too long instead.
    m_title->setMaxLength(int(kMaxTextEntryCharacters) * 2 + 1);
    m_text->setObjectName(QStringLiteral("metin_metin"));
    // Set before textChanged is connected, so filling in an existing entry does not run
    // showHiddenLines() yet; the call at the end of the constructor does that once.
    m_text->setPlainText(start.text);
    // Tab moves on to the buttons, as everywhere else in the window.
    m_text->setTabChangesFocus(true);
    m_problem->setObjectName(QStringLiteral("lbl_metin_sorun"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    m_hidden->setObjectName(QStringLiteral("lbl_metin_gizli"));
    m_hidden->setWordWrap(true);
    // Typed lines are shown as words, never as markup.
    m_hidden->setTextFormat(Qt::PlainText);
    m_hidden->hide();
    connect(m_text, &QPlainTextEdit::textChanged, this, &TextEntryDialog::showHiddenLines);
    auto* titleLabel = new QLabel(say("metin_baslik_etiket"), this);
    titleLabel->setBuddy(m_title);
    auto* textLabel = new QLabel(say("metin_metin_etiket"), this);
    textLabel->setBuddy(m_text);
    m_rule = new QLabel(slideRule(cut, m_texts), this);
    m_rule->setObjectName(QStringLiteral("lbl_metin_kural"));
    m_rule->setWordWrap(true);

    m_accept->setObjectName(QStringLiteral("btn_metin_tamam"));
    m_accept->setText(say(mode == Mode::Add ? "metin_ekle_dugme" : "metin_kaydet_dugme"));
    m_accept->setDefault(true);
    auto* cancel = new QPushButton(say("metin_vazgec_dugme"), this);
    cancel->setObjectName(QStringLiteral("btn_metin_vazgec"));
    // A push button in a dialog is auto-default unless told otherwise and would become the default
    // while focused; this leaves Enter with the accept button.
    cancel->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_accept, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TextEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TextEntryDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(m_title);
    layout->addSpacing(6);
    layout->addWidget(textLabel);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_rule);
    layout->addWidget(m_hidden);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    m_title->setFocus();
    showHiddenLines();
}

void TextEntryDialog::showHiddenLines()
{
    const HiddenLines hidden = hidden_lines(m_text->toPlainText(), kNamedHiddenLines);
    QStringList left;
    QStringList changed;
    for (const HiddenLine& line : hidden.lines) {
        switch (line.reason) {
        case HiddenLine::Reason::FullStop:
            // The typed words go in last: a "%1" among them would otherwise be taken as a place
            // marker by the next arg().
            left << say("gizli_nokta").arg(line.number).arg(line.beginning);
            break;
        case HiddenLine::Reason::Bracket:
            left << say("gizli_kose").arg(line.number).arg(line.beginning);
            break;
        case HiddenLine::Reason::SlashesRemoved:
            changed << say("gizli_egik").arg(line.number).arg(line.beginning);
            break;
        }
    }
    // count covers the lines that are not named as well: with 9 hidden lines and 6 of them named,
    // more is 3.
    const qsizetype more = hidden.count - qsizetype(hidden.lines.size());
    // The sentence about changed lines comes last in the label when there is one, so the remainder
    // joins that list and ends the whole message.
    if (more > 0)
        (changed.isEmpty() ? left : changed) << say("gizli_daha").arg(more);
    QStringList words;
    if (!left.isEmpty())
        words << say("gizli_satirlar").arg(left.join(QStringLiteral("; ")));
    if (!changed.isEmpty())
        words << say("gizli_satirlar_degisen").arg(changed.join(QStringLiteral("; ")));
    m_hidden->setText(words.join(QLatin1Char('\n')));
    m_hidden->setVisible(!words.isEmpty());
}

QString TextEntryDialog::say(const char* key) const
{
    // A key missing from the table gives an empty string, so the label stays blank.
    return m_texts.value(QString::fromLatin1(key));
}

OwnText TextEntryDialog::ownText() const
{
    return {m_title->text(), m_text->toPlainText()};
}

void TextEntryDialog::accept()
{
    const OwnText entered = ownText();
    const TextEntryProblem problem = check_text_entry(entered.title, entered.text);
    if (!problem.failed()) {
        // The base call closes the dialog; an unqualified accept() would call this override again
        // without end.
        QDialog::accept();
        return;
    }
    const bool inTitle = problem.field == TextEntryProblem::Field::Title;
    m_problem->setText(text_entry_problem_words(problem, m_texts));
    m_problem->show();
    if (inTitle)
        m_title->setFocus();
    else
        m_text->setFocus();
}

QString TextEntryDialog::slideRule(const DeckOptions& cut, const QMap<QString, QString>& texts)
{
    // The clamped count is part of the key, so each count the clamp lets through needs its own
    // phrase: 4 looks up metin_kural_satir_4, and that phrase then fills the marker in the rule
    // sentence.
    const QString lines = texts.value(
        QStringLiteral("metin_kural_satir_%1").arg(clamped_lines_per_slide(cut.linesPerSlide)));
    return texts
        .value(cut.keepSectionsTogether ? QStringLiteral("metin_kural_bolumlu")
                                        : QStringLiteral("metin_kural"))
        .arg(lines);
}
