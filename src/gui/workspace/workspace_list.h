#pragma once

#include "widgets/scroll_list.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

struct WorkspaceEntry;

class CalismaOgesi;
class QFrame;
class WorkspaceModel;

// Draws the workspace of the service (a WorkspaceModel the window owns)
// as rows from top to bottom; no limit, the list scrolls. It changes the
// order never itself: it reports the operator's moves, and redraws when the
// order announces a change.
//
// The operator reorders it by dragging a row (a marker line shows where it
// will land; Escape cancels) or with Alt+Up and Alt+Down on the focused row,
// and removes a row with its "X" or with Delete or Backspace. Up and Down
// move the focus between rows.
//
// When the whole order is replaced, the rows that fill the screen are built
// at once, the others a batch at a time from the event loop, so a long
// service shows and answers at once; a gesture first builds the rest.
class WorkspaceList final : public ScrollList {
    Q_OBJECT

public:
    explicit WorkspaceList(QWidget* parent = nullptr);

    // The order to draw; set once, before the first change. It must outlive the list.
    void setWorkspace(const WorkspaceModel* workspace);

    // The rows built so far, top to bottom.
    QList<CalismaOgesi*> entries() const;
    // Entries whose rows are not built yet.
    qsizetype pendingRows() const;
    // The operator's gestures on a row, as the row's keys and "X" make them:
    // moves entry by step places, as far as the ends allow; removes it.
    void moveEntry(CalismaOgesi* entry, int step);
    void removeEntry(CalismaOgesi* entry);

    // What a screen reader says for the "X" of every row, now and later.
    void setRemoveButtonTexts(const QString& name, const QString& description);
    // The same for the mark of an edited entry.
    void setEditedMarkTexts(const QString& name, const QString& description);
    // The hover tip of a row, made from its entry when the pointer first
    // comes over the row; set again (a new language), it replaces the tips
    // already made.
    using TipText = std::function<QString(const WorkspaceEntry&)>;
    void setTipText(TipText tipText);

    // The marker line of a drag in progress, for tests; hidden otherwise.
    QFrame* dropMarker() const { return m_marker; }

signals:
    // The operator asks to move the entry at from to index to.
    void moveRequested(int from, int to);
    // The operator asks to remove the entry at index.
    void removeRequested(int index);
    // The operator asks to edit the entry at index (Enter or a double click).
    void editRequested(int index);
    // The operator asks for the menu of the entry at index (right button,
    // the menu key), at globalPos.
    void menuRequested(int index, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalismaOgesi* makeRow(int index);
    void giveTip(CalismaOgesi* row, QEvent* enter);
    void rowInserted(int index);
    void rowMoved(int from, int to);
    void rowRemoved(int index);
    void rowsReset();
    // Where a row dropped at the pointer (global position) would go: the
    // number of rows whose middle lies above it.
    int dropIndexAt(const QPoint& globalPos) const;
    void showMarkerAt(int index);
    void dragTo(const QPoint& globalPos);
    void finishDrag(bool drop);
    void autoScroll();
    void buildPending(qsizetype count);
    void buildAllPending();

    const WorkspaceModel* m_workspace = nullptr;
    QFrame* m_marker;
    QPointer<CalismaOgesi> m_pressed; // the row under a held left button
    QPoint m_pressPos;
    bool m_dragging = false;
    QPoint m_lastPos;
    QTimer m_scrollTimer;
    qsizetype m_built = 0; // rows built: the order's first m_built entries
    QTimer m_buildTimer;
    QString m_removeName;
    QString m_removeDescription;
    QString m_markName;
    QString m_markDescription;
    TipText m_tipText;
};
