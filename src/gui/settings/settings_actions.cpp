/*
 * Holds the church settings in effect, opens the window that edits them and passes each edit on.
 * An edit travels from the dialog's changed signal to apply(), which merges it into m_church, has
 * store() write it and then emits changed() for the rest of the program. languageSwitched() takes
 * a shorter way: it alters one member and stores it without the signal. The hymnals given to
 * setHymnals() are only kept until open() builds the next dialog.
 */
#include "settings/settings_actions.h"

#include "app/settings.h"
#include "app/settings_file.h"
#include "guidance/tool_tip.h"
#include "session/song_usage_log.h"
#include "settings/settings_dialog.h"
#include "widgets/corner_button.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include <utility>

namespace {

// Three sliders, drawn in the ink of the other small buttons; a gear would
// be mistaken for the workspace heading's sign.
QIcon settingsIcon()
{
    // Drawn at double size in raw pixels: lines at y = 5, 12 and 19, with knobs of radius 3.5
    // reaching from 1.5 to 22.5 within the 24 rows. The ratio of 2 set at the end makes it 18 by
    // 12, the icon size given to the button; set before painting, it would scale these coordinates
    // too.
    QPixmap pixmap(36, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0xdc, 0xe4, 0xee);
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    const qreal knobs[] = {22, 12, 18};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 5 + i * 7;
        painter.drawLine(QPointF(6, y), QPointF(30, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(knobs[i], 5 + i * 7), 3.5, 3.5);
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

} // namespace

SettingsActions::SettingsActions(QWidget* window, const ShellContext& context, SettingsFile& file,
                                 CurrentTexts texts, QWidget* corner, ChurchSettings church,
                                 std::function<QString()> currentLanguage)
    : QObject(window), m_window(window), m_context(context), m_file(file),
      m_texts(std::move(texts)),
      m_currentLanguage(std::move(currentLanguage)), m_church(std::move(church)),
      // Level with the panel's heading, inside its margins; Ctrl+, is the
      // keyboard's way in.
      m_button(new CornerButton(corner, CornerButton::Corner::TopLeft, settingsIcon(),
                                QSize(18, 12)))
{
    m_button->setObjectName(QStringLiteral("btn_ayarlar"));
    connect(m_button, &QPushButton::clicked, this, &SettingsActions::open);
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), window);
    connect(key, &QShortcut::activated, this, &SettingsActions::open);
    retranslate();
}

SettingsDialog* SettingsActions::dialog() const
{
    return m_dialog;
}

void SettingsActions::retranslate()
{
    const TextMap texts = m_texts();
    replace_tool_tip(m_button, texts.value(QStringLiteral("ayarlar_ipucu")));
    m_button->setAccessibleName(texts.value(QStringLiteral("erisim_ayarlar_ad")));
    m_button->setAccessibleDescription(texts.value(QStringLiteral("erisim_ayarlar_aciklama")));
}

void SettingsActions::setHymnals(QStringList hymnals, std::optional<QString> mostCommon)
{
    m_hymnals = std::move(hymnals);
    m_mostCommonHymnal = std::move(mostCommon);
}

void SettingsActions::open()
{
    // m_dialog is a QPointer and the dialog deletes itself on closing, so it is null again
    // afterwards. The next call then builds a new dialog with the texts of the current language.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new SettingsDialog(m_church, m_context.paths.dataDir, m_texts(),
                                  *m_context.fileDialogs, m_window);
    m_dialog->setSongUsageLog(song_usage_log_path(m_context.paths),
                              m_context.today ? m_context.today() : QDate::currentDate());
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With one hymnal or none there is nothing to choose, so the group is left out.
    if (m_hymnals.size() > 1)
        m_dialog->addHymnalChoice(m_hymnals, m_mostCommonHymnal.value_or(QString()));
    connect(m_dialog, &SettingsDialog::changed, this, &SettingsActions::apply);
    m_dialog->open();
}

void SettingsActions::apply(const ChurchSettings& church)
{
    // Both old values must be read before m_church is overwritten. Example: from Turkish to
    // LastUsed while the window shows "en", the last language becomes "en"; if LastUsed was
    // already set, the recorded one stays.
    const StartLanguage before = m_church.startLanguage;
    const QString lastLanguage = m_church.lastLanguage;
    m_church = church;
    // The switch keeps the last language, not the dialog; choosing the last
    // language records the one shown now, so that it is the next start's.
    m_church.lastLanguage = lastLanguage;
    if (before != StartLanguage::LastUsed && church.startLanguage == StartLanguage::LastUsed)
        m_church.lastLanguage = m_currentLanguage();
    // Stored before the signal, so listeners run after the write was tried and read the new values
    // from church().
    store();
    emit changed();
}

void SettingsActions::languageSwitched(const QString& language)
{
    // Nothing is written when the start is fixed or the language is already the recorded one.
    if (m_church.startLanguage != StartLanguage::LastUsed || m_church.lastLanguage == language)
        return;
    m_church.lastLanguage = language;
    store();
}

void SettingsActions::store()
{
    m_file.change([this](Settings& settings) { store_church_settings(settings, m_church); });
}
