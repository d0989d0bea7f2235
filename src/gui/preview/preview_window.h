#pragma once

#include "app/lang_data.h"
#include "deck/deck_options.h"
#include "deck/slide_images.h"
#include "session/workspace_entry.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class SlideGrid;
class SlideView;

// The slides the deck will hold, in order, drawn from the same plan the
// deck file is written from: a grid of small pictures with their numbers
// and titles, and the selected slide large beside it. It reads the
// workspace through `entries` and the data folder's pictures and
// kapanis.txt; it changes nothing and writes no file. The owner calls
// workspaceChanged() whenever the workspace changes; the slides are planned
// again once the events of the moment are handled.
class PreviewWindow final : public QWidget {
    Q_OBJECT

public:
    using EntrySource = std::function<std::vector<WorkspaceEntry>()>;

    // options: how the deck is cut and closed, as the deck run will do it.
    PreviewWindow(EntrySource entries, QString dataDir, const TextMap& texts,
                  QWidget* parent = nullptr, const DeckOptions& options = {});

    // The texts of the interface language (title, count, closing caption).
    void setTexts(const TextMap& texts);
    // Other deck options: the slides are planned again.
    void setOptions(const DeckOptions& options);

    const DeckPlan& plan() const { return m_images.plan(); }
    int slideCount() const { return m_images.slideCount(); }
    // Slides drawn so far (the cells and the large view): drawing is lazy.
    int drawCount() const { return m_images.drawCount(); }
    SlideGrid* grid() const { return m_grid; }
    SlideView* view() const { return m_view; }

public slots:
    void workspaceChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void replan();
    void updateTexts();
    void showSelected(int index);
    // The slide's entry title, or the closing slide's name.
    QString captionOf(int index) const;
    QStringList captions() const;

    EntrySource m_entries;
    QString m_dataDir;
    DeckOptions m_options;
    TextMap m_texts;
    SlideImages m_images;
    QLabel* m_count;
    SlideGrid* m_grid;
    SlideView* m_view;
    QLabel* m_viewCaption;
    bool m_replanPending = false;
};
