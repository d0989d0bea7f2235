#pragma once

#include "app/lang_data.h"
#include "search/search_panel.h"
#include "session/workspace_entry.h"

#include <QObject>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class ResultButton;

// One search column of the main window: its panel (heading, field, result
// list, optionally a hint line), the search over one store, and Enter on
// the field. The window makes it once for songs and once for verses; what
// differs between them comes in as Parts, so nothing here asks which store
// it searches.
//
// Keys on the field: each release asks for a search (searchAsked), then
// Down moves the focus to the first result. Enter gives the text first to
// Parts::takeEnter (when set), then adds the result the typed text names
// best and selects the field's text, so the next typing replaces it while
// the results stay until then.
class SearchColumn final : public QObject {
    Q_OBJECT

public:
    // What Parts::takeEnter did with the typed text.
    enum class EnterTaken {
        No,           // not its text: the best result is added
        WithoutEntry, // its text, but nothing was added; the field stays as it is
        WithEntry,    // an entry was added; the field's text is selected
    };

    struct Parts {
        SearchPanelNames names;
        QString headingKey;
        QString placeholderKey;
        // The object name of a one-line label between field and list; empty
        // for none.
        QString hintLineName;
        // The store's records the field's whole text finds, in store order.
        std::function<std::vector<std::size_t>(const QString&)> find;
        // The result button of one record found.
        std::function<ResultButton*(std::size_t)> makeResult;
        // Which result Enter adds (best_match.h), or -1 for none.
        std::function<qsizetype(const QStringList&, QStringView)> bestMatch;
        // Optional: a first look at the text on Enter.
        std::function<EnterTaken()> takeEnter;
    };

    // The panel is made as a child of panelParent, with the texts of texts.
    SearchColumn(Parts parts, const TextMap& texts, QWidget* panelParent, QObject* parent);

    SearchPanel* panel() const { return m_panel; }
    SearchField* field() const { return m_panel->field(); }
    ScrollList* list() const { return m_panel->list(); }

    // Rebuilds the result list from the field's whole text. The old buttons
    // go at once, and with them their hover tips: an open tip closes and a
    // pending one never opens.
    void search();
    // The hint line's text; a refused one reads in a warning colour. Only
    // for a column made with a hint line.
    void showHint(const QString& text, bool refused);
    void retranslate(const TextMap& texts);

signals:
    // A key release in the field (the event may be used by no one).
    void searchAsked(QKeyEvent* released);
    // After every search, with the text searched for.
    void searched(const QString& text);
    // A result clicked, or the one Enter chose.
    void picked(const WorkspaceEntry& entry);

private:
    void focusFirstResult(const QKeyEvent* released);
    void onReturn();
    void addBestResult();

    Parts m_parts;
    SearchPanel* m_panel;
    QLabel* m_hintLine = nullptr;
};
