#include "guidance/tutorial_window.h"

#include "app/settings.h"
#include "app/settings_file.h"
#include "guidance/tool_tip.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kStyle = R"(
QLabel#lbl_title { font-size: 20px; font-weight: bold; }
QPlainTextEdit#textbox { font-size: 14px; }
QFrame#bottom_frame { background: transparent; }
QPushButton#btn_contact { background-color: #2FA572; }
QPushButton#btn_contact:hover { background-color: #1D7B50; }
)";

TutorialContext with_defaults(TutorialContext context)
{
    if (!context.openLink)
        context.openLink = desktop_link_opener();
    return context;
}

} // namespace

TutorialWindow::TutorialWindow(QWidget* master, const LangData& lang_data,
                               const QString& current_lang, TutorialContext context)
    : QWidget(master, Qt::Window), m_context(with_defaults(std::move(context))),
      m_lang(lang_data.value(current_lang))
{
    setObjectName(QStringLiteral("TutorialWindow"));
    // Closing destroys the window with its widgets and the contact
    // button's hover tip; every opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_lang.value(QStringLiteral("tut_title")));
    setFixedSize(600, 480);
    // A child window is transient for its parent; application modality
    // keeps the pointer and keyboard away from every other window.
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QString::fromLatin1(kStyle));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    buildHeading();
    buildTextBox();
    buildBottomRow();
    layout->addWidget(m_lbl_title, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addWidget(m_textbox, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addWidget(m_bottom_frame);
    layout->addStretch(1);

    show();
}

void TutorialWindow::buildHeading()
{
    m_lbl_title = new QLabel(m_lang.value(QStringLiteral("tut_title")), this);
    m_lbl_title->setObjectName(QStringLiteral("lbl_title"));
    m_lbl_title->setTextFormat(Qt::PlainText);
}

void TutorialWindow::buildTextBox()
{
    m_textbox = new QPlainTextEdit(this);
    m_textbox->setObjectName(QStringLiteral("textbox"));
    m_textbox->setFixedSize(550, 320);
    // Lines longer than the box wrap at its width; the scroll bar shows the rest.
    m_textbox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textbox->setPlainText(m_lang.value(QStringLiteral("tut_text")));
    m_textbox->setReadOnly(true);
}

void TutorialWindow::buildBottomRow()
{
    m_bottom_frame = new QFrame(this);
    m_bottom_frame->setObjectName(QStringLiteral("bottom_frame"));
    auto* row = new QHBoxLayout(m_bottom_frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_check_var = false;
    m_checkbox = new QCheckBox(m_lang.value(QStringLiteral("tut_dont_show")), m_bottom_frame);
    m_checkbox->setObjectName(QStringLiteral("checkbox"));
    m_checkbox->setChecked(m_check_var);
    connect(m_checkbox, &QCheckBox::toggled, this, [this](bool on) { m_check_var = on; });

    m_btn_ok = new QPushButton(m_lang.value(QStringLiteral("tut_ok")), m_bottom_frame);
    m_btn_ok->setObjectName(QStringLiteral("btn_ok"));
    // The stated widths are kept as the least width: a longer text in the
    // theme's font widens the button instead of being cut off.
    m_btn_ok->setMinimumWidth(120);
    // No default button: the window binds no keys.
    m_btn_ok->setAutoDefault(false);
    connect(m_btn_ok, &QPushButton::clicked, this, &TutorialWindow::close_window);

    m_btn_contact = new QPushButton(m_lang.value(QStringLiteral("tut_contact")), m_bottom_frame);
    m_btn_contact->setObjectName(QStringLiteral("btn_contact"));
    m_btn_contact->setMinimumWidth(100);
    m_btn_contact->setAutoDefault(false);
    connect(m_btn_contact, &QPushButton::clicked, this, &TutorialWindow::openSupportLink);
    new ToolTip(m_btn_contact, supportEmail());

    row->addWidget(m_checkbox);
    row->addSpacing(20);
    row->addWidget(m_btn_ok);
    row->addStretch(1);
    row->addWidget(m_btn_contact);
}

QString TutorialWindow::supportEmail()
{
    return QStringLiteral(SUPPORT_EMAIL);
}

QString TutorialWindow::supportLink()
{
    return QStringLiteral("mailto:") + supportEmail() +
           QStringLiteral("?subject=Korivel%20Support");
}

void TutorialWindow::openSupportLink()
{
    // The address goes in unchanged; the subject is already percent-encoded.
    m_context.openLink(QUrl(supportLink(), QUrl::TolerantMode));
}

void TutorialWindow::close_window()
{
    if (m_check_var) {
        const auto dontShow = [](Settings& settings) { settings["show_tutorial"] = false; };
        if (m_context.settings) {
            m_context.settings->change(dontShow);
        } else {
            SettingsFile file(m_context.settingsFile);
            file.change(dontShow);
        }
    }
    close();
}
