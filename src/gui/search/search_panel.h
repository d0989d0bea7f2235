#pragma once

#include <QFrame>

class QLabel;
class QSpacerItem;
class ScrollList;
class SearchField;

// The object names of one search panel's widgets.
struct SearchPanelNames {
    QString panel;
    QString heading;
    QString field;
    QString list;
};

// A panel of the main window: heading, search field, result list. Up on
// the first result goes back to the field.
class SearchPanel final : public QFrame {
    Q_OBJECT

public:
    SearchPanel(const SearchPanelNames& names, const QString& heading, const QString& placeholder,
                QWidget* parent = nullptr);

    // Puts a one-line label into the space between the field and the list,
    // which keeps its height, so the list does not move.
    QLabel* addHintLine(const QString& objectName);

    // The heading and the field's placeholder in another language.
    void retranslate(const QString& heading, const QString& placeholder);

    SearchField* field() const { return m_field; }
    ScrollList* list() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kFieldToListSpace = 20;

    QLabel* m_heading;
    SearchField* m_field;
    ScrollList* m_list;
    QSpacerItem* m_fieldToList;
};
