#pragma once

#include "guidance/link_opener.h"
#include "app/lang_data.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// What a guide window needs from outside besides its texts.
class SettingsFile;

struct TutorialContext {
    QString settingsFile;
    LinkOpener openLink;            // empty: the desktop's handler
    SettingsFile* settings = nullptr; // the run's settings.json; nullptr: settingsFile read at close
};

// The first-run guide: a fixed-size window over the main window that holds
// the application's input until it is closed. It shows itself on
// construction and destroys itself when closed, by OK or by the window's
// close control; only OK with the box ticked writes the settings.
class TutorialWindow final : public QWidget {
    Q_OBJECT

public:
    TutorialWindow(QWidget* master, const LangData& lang_data, const QString& current_lang,
                   TutorialContext context);

    // "mailto:" + the build's support address + the subject.
    static QString supportLink();
    static QString supportEmail();

    bool check_var() const { return m_check_var; }

public slots:
    void close_window();

private:
    void buildHeading();
    void buildTextBox();
    void buildBottomRow();
    void openSupportLink();

    TutorialContext m_context;
    const TextMap m_lang;
    QLabel* m_lbl_title = nullptr;
    QPlainTextEdit* m_textbox = nullptr;
    QFrame* m_bottom_frame = nullptr;
    bool m_check_var = false;
    QCheckBox* m_checkbox = nullptr;
    QPushButton* m_btn_ok = nullptr;
    QPushButton* m_btn_contact = nullptr;
};
