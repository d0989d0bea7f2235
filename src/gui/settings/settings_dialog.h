#pragma once

#include "app/lang_data.h"
#include "deck/church_settings.h"
#include "deck/slide_painter.h"

#include <QDialog>

class FileDialogs;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QVBoxLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The church's own settings, each taking effect as it is changed: keep a
// song's sections on slides of their own, lines per slide, verses of a
// passage per slide, the closing slide's three parts (with a picture of the
// slide as the deck will show it), the songs' credits line, the church's
// CCLI licence and presenter notes, where the deck goes, the language the
// program starts in, the main hymnal, which translation a new service
// shows, and the order of service written beside each deck (and its large
// print). Every change is announced by changed() with all the settings;
// the dialog stores nothing itself. It also saves the song-usage report of
// a range of days (setSongUsageLog()).
//
// A closing part is taken only when the own-text-entry rule
// (session/text_entry_check.h) takes it, a blank part meaning the fixed
// text: a refused part is named in the problem line and the settings keep
// the last part taken. A licence number is taken when it is empty or
// is_ccli_licence() (and the own-text rule) takes it; a refused one is named
// under its field and the settings keep the last one taken. The chosen
// folder and the report's file come from the FileDialogs seam; a cancelled
// chooser leaves the destination as it was and saves no report.
//
// texts: the interface text table of the language current when it opens.
class SettingsDialog final : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(const ChurchSettings& start, QString dataDir, const TextMap& texts,
                   FileDialogs& fileDialogs, QWidget* parent = nullptr);

    const ChurchSettings& settings() const { return m_settings; }

    // Adds the choice of the main hymnal among hymnals (the window does so
    // only when the library holds several): it shows the chosen one when
    // the library holds it, else mostCommon; picking one stores it.
    void addHymnalChoice(const QStringList& hymnals, const QString& mostCommon);
    QComboBox* hymnalBox() const { return m_hymnal; }

    QCheckBox* sectionsBox() const { return m_sections; }
    QSpinBox* linesBox() const { return m_lines; }
    QLineEdit* turkishLineField() const { return m_turkishLine; }
    QLineEdit* englishLineField() const { return m_englishLine; }
    QPlainTextEdit* verseField() const { return m_verse; }
    QLabel* problemLine() const { return m_problem; }
    // The closing slide drawn from the settings as they stand.
    QLabel* closingPreview() const { return m_preview; }
    QRadioButton* desktopButton() const { return m_desktop; }
    QRadioButton* folderButton() const { return m_folder; }
    QPushButton* chooseFolderButton() const { return m_choose; }
    QLabel* folderLine() const { return m_folderLine; }
    QRadioButton* turkishStartButton() const { return m_startTurkish; }
    QRadioButton* lastUsedStartButton() const { return m_startLastUsed; }
    // The most verses of a passage on one slide.
    QSpinBox* versesBox() const { return m_versesPerSlide; }
    // The order of service beside every deck, and its large print.
    QCheckBox* orderSheetBox() const { return m_orderSheet; }
    QCheckBox* orderSheetLargeBox() const { return m_orderSheetLarge; }
    // Which translation a new service's verses show; shown only when the
    // data folder holds a second translation (kutsal_kitap_2.json).
    QComboBox* translationsBox() const { return m_translations; }
    // Which slides of a song carry its credits (CreditSlides' order), the
    // church's CCLI licence number and the line that names a refused one.
    QComboBox* creditsBox() const { return m_credits; }
    QLineEdit* licenceField() const { return m_licence; }
    QLabel* licenceProblemLine() const { return m_licenceProblem; }
    // A notes page on every content slide.
    QCheckBox* notesBox() const { return m_notes; }
    // The song-usage report: its first and last day, the button that saves
    // it (the file named through the FileDialogs seam) and the line that
    // says what became of it.
    QDateEdit* reportFromBox() const { return m_reportFrom; }
    QDateEdit* reportToBox() const { return m_reportTo; }
    QPushButton* reportButton() const { return m_reportButton; }
    QLabel* reportLine() const { return m_reportLine; }
    // The log the report is made from, and the day the range ends on by
    // default (a year back to that day).
    void setSongUsageLog(const QString& path, QDate today);

signals:
    void changed(const ChurchSettings& settings);

private:
    QString say(const char* key) const;
    QWidget* buildSlides();
    QWidget* buildClosing();
    QWidget* buildDestination();
    QWidget* buildStartLanguage();
    QWidget* buildTranslations();
    void name(QWidget* widget, const char* objectName, const char* accessibleKey);
    void closingWordsEdited();
    void folderButtonClicked();
    bool chooseFolder();
    void showFolder();
    void drawClosing();
    void announce();
    void addVersesRow(QWidget* group, QBoxLayout* layout);
    QWidget* buildOrderSheet();
    QWidget* buildCredits();
    void licenceEdited(const QString& text);
    QWidget* buildReport();
    void saveReport();

    ChurchSettings m_settings;
    QString m_dataDir;
    TextMap m_texts;
    FileDialogs& m_fileDialogs;
    SlidePictures m_pictures;

    QCheckBox* m_sections = nullptr;
    QSpinBox* m_lines = nullptr;
    QLineEdit* m_turkishLine = nullptr;
    QLineEdit* m_englishLine = nullptr;
    QPlainTextEdit* m_verse = nullptr;
    QLabel* m_problem = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_pictureNote = nullptr;
    QRadioButton* m_desktop = nullptr;
    QRadioButton* m_folder = nullptr;
    QPushButton* m_choose = nullptr;
    QLabel* m_folderLine = nullptr;
    QRadioButton* m_startTurkish = nullptr;
    QRadioButton* m_startLastUsed = nullptr;
    QSpinBox* m_versesPerSlide = nullptr;
    QCheckBox* m_orderSheet = nullptr;
    QCheckBox* m_orderSheetLarge = nullptr;
    QVBoxLayout* m_left = nullptr;
    QComboBox* m_hymnal = nullptr;
    QComboBox* m_translations = nullptr;
    QComboBox* m_credits = nullptr;
    QCheckBox* m_notes = nullptr;
    QLineEdit* m_licence = nullptr;
    QLabel* m_licenceProblem = nullptr;
    QString m_usageLog;
    QDateEdit* m_reportFrom = nullptr;
    QDateEdit* m_reportTo = nullptr;
    QPushButton* m_reportButton = nullptr;
    QLabel* m_reportLine = nullptr;
};
