#pragma once

#include "app/lang_data.h"
#include "deck/deck_options.h"

#include <QObject>

#include <functional>

class QPushButton;
class QWidget;
class WorkspaceModel;
class TextDialogs;
class WorkspaceList;

// Own text entries of the running order (announcements, a prayer, a song
// not in the library): the header's button and Ctrl+T ask for a title and
// a text through the TextDialogs seam and append the entry; an edit request
// on a text entry's row asks again with its words and puts the edited entry
// in its place (one change of the order). A song or verse row is edited
// the same way, for this service only: the entry keeps its kind (and so its
// pictograph) and is marked edited; the library is never written. A
// cancelled dialog, or words left as they were, change nothing.
class TextEntryActions final : public QObject {
    Q_OBJECT

public:
    // texts: the window's texts in its current language; rows: the
    // running order's list, whose edit requests come here and whose edited
    // row takes the keyboard back; cut: the deck's options when a dialog
    // opens, for its slide rule.
    TextEntryActions(QWidget* window, TextDialogs& dialogs, WorkspaceModel& order, CurrentTexts texts,
                     QPushButton* addButton, WorkspaceList* rows,
                     std::function<DeckOptions()> cut);

    void add();
    void edit(int index);
    // The button's hover tip in the current language.
    void retranslate();

private:
    QWidget* m_window;
    TextDialogs& m_dialogs;
    WorkspaceModel& m_order;
    CurrentTexts m_texts;
    QPushButton* m_addButton;
    WorkspaceList* m_rows;
    std::function<DeckOptions()> m_cut;
};
