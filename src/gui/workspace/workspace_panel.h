#pragma once

#include <QFrame>
#include <QMap>
#include <QString>

class FadingNote;
class QHBoxLayout;
class QLabel;
class QPushButton;
class ToggleSwitch;
class WorkspaceList;

// The right panel: a header row (heading, free space, "?", a 5-pixel gap,
// the "EN" switch), a note line, the workspace list and the prepare button.
// The small buttons of later features sit in the free space, left of "?".
class WorkspacePanel final : public QFrame {
    Q_OBJECT

public:
    WorkspacePanel(const QString& heading, const QString& prepareText, QWidget* parent = nullptr);

    // The heading and the prepare button's text in another language.
    void retranslate(const QString& heading, const QString& prepareText);
    // What a screen reader says for the header's buttons that show an icon
    // or a sign instead of words, and for the rows' "X": texts is the
    // interface text table of one language (keys erisim_*).
    void setAccessibleTexts(const QMap<QString, QString>& texts);

    // The header's widgets from left to right, as Tab reaches them.
    QList<QWidget*> headerWidgetsLeftToRight() const;
    ToggleSwitch* languageSwitch() const { return m_switch; }
    QPushButton* helpButton() const { return m_help; }
    WorkspaceList* list() const { return m_list; }
    QPushButton* prepareButton() const { return m_prepare; }
    // Slide preview: a small button left of "?", with 5 pixels between.
    // Where the header is too narrow for every small button, the leftmost
    // are hidden (their keys still work).
    QPushButton* previewButton() const { return m_preview; }

    // --- Service file buttons (save, open), left of the preview button ---
    QPushButton* saveButton() const { return m_save; }
    QPushButton* openButton() const { return m_open; }

    // The button that adds an own text entry, between the service file
    // buttons and the preview button.
    QPushButton* addTextButton() const { return m_addText; }
    // The line under the header row, in the 20 pixels above the list, for a
    // short confirmation (a save); empty otherwise.
    FadingNote* noteLine() const { return m_note; }
    // The service's translations (TranslationMenu), left of the prepare
    // button; hidden, the prepare button takes the whole width.
    QPushButton* translationsButton() const { return m_translations; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPreviewButton();
    void addServiceButtons();
    void addTextEntryButton();
    void addTranslationsButton();
    void fitTools();

    QPushButton* m_save = nullptr;
    QPushButton* m_open = nullptr;
    // --- end of service file buttons ---
    QPushButton* m_addText = nullptr;
    QPushButton* m_translations = nullptr;
    FadingNote* m_note = nullptr;

    QFrame* m_header;
    QLabel* m_heading;
    ToggleSwitch* m_switch;
    QPushButton* m_help;
    WorkspaceList* m_list;
    QPushButton* m_prepare;
    // The small buttons of later features, left of "?".
    QWidget* m_tools;
    QHBoxLayout* m_toolRow;
    QPushButton* m_preview;
};
