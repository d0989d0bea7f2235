#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;
class ToggleSwitch;
class WorkspaceList;

// The right panel: a header row (heading, free space, the preview button,
// "?", a 5-pixel gap, the "EN" switch), the workspace list and the prepare
// button.
class WorkspacePanel final : public QFrame {
    Q_OBJECT

public:
    WorkspacePanel(const QString& heading, const QString& prepareText, QWidget* parent = nullptr);

    QFrame* header() const { return m_header; }
    QLabel* heading() const { return m_heading; }
    ToggleSwitch* languageSwitch() const { return m_switch; }
    QPushButton* helpButton() const { return m_help; }
    WorkspaceList* list() const { return m_list; }
    QPushButton* prepareButton() const { return m_prepare; }
    // Slide preview: a small button left of "?", with 5 pixels between.
    QPushButton* previewButton() const { return m_preview; }

private:
    void addPreviewButton(QHBoxLayout* row);

    QFrame* m_header;
    QLabel* m_heading;
    ToggleSwitch* m_switch;
    QPushButton* m_help;
    WorkspaceList* m_list;
    QPushButton* m_prepare;
    QPushButton* m_preview;
};
