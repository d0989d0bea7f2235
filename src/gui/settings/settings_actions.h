#pragma once

#include "app/lang_data.h"
#include "deck/church_settings.h"
#include "seams/shell_context.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QPushButton;
class QWidget;
class SettingsDialog;
class SettingsFile;

// The church's own settings from the main window: Ctrl+, and a small
// button in the top left corner of a panel (beside its centred heading,
// outside its layout, so nothing of the panel moves) open the settings
// window in the current interface language, one at a time. Each change
// takes effect at once: church() holds it, changed() says so, and it is
// written into settings.json (the file read anew, the members stored,
// every other member kept). A file that cannot be written leaves the
// settings in effect until the program ends.
//
// The language switch reports every switch to languageSwitched(): the
// language is recorded only when the program starts in the language last
// used, so a church that keeps the Turkish start keeps its settings.json
// as it is.
class SettingsActions final : public QObject {
    Q_OBJECT

public:
    // texts: the window's texts in its current language; corner: the panel
    // whose top left corner holds the button; church: the settings as read
    // at start; currentLanguage: the window's language now ("tr" or "en").
    // file: the run's settings.json, which the church's members are stored
    // into on every change.
    SettingsActions(QWidget* window, const ShellContext& context, SettingsFile& file,
                    CurrentTexts texts, QWidget* corner, ChurchSettings church,
                    std::function<QString()> currentLanguage);

    const ChurchSettings& church() const { return m_church; }
    QPushButton* button() const { return m_button; }
    SettingsDialog* dialog() const;

    // The library's hymnals (hymnals_of()) and the one most songs are in:
    // with several, the window offers the choice of the main hymnal.
    void setHymnals(QStringList hymnals, std::optional<QString> mostCommon);

    void open();
    void languageSwitched(const QString& language);
    // The button's hover tip and accessible texts in the current language.
    void retranslate();

signals:
    void changed();

private:
    void apply(const ChurchSettings& church);
    void store();

    QWidget* m_window;
    const ShellContext& m_context;
    SettingsFile& m_file;
    CurrentTexts m_texts;
    std::function<QString()> m_currentLanguage;
    ChurchSettings m_church;
    QPushButton* m_button;
    QPointer<SettingsDialog> m_dialog;
    QStringList m_hymnals;
    std::optional<QString> m_mostCommonHymnal;
};
