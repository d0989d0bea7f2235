#pragma once

#include "library/workspace_entry.h"
#include "shell/scroll_list.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <utility>
#include <vector>

class CalismaOgesi;
class QFrame;

// The running order of the service: workspace entries from top to bottom in
// the order of adding. No limit; the list scrolls.
//
// The operator reorders it by dragging a row (a marker line shows where it
// will land; Escape cancels) or with Alt+Up and Alt+Down on the focused row,
// and removes a row with its "X" or with Delete or Backspace. Up and Down
// move the focus between rows. Every change of the order or the entries is
// announced by changed().
class WorkspaceList final : public ScrollList {
    Q_OBJECT

public:
    explicit WorkspaceList(QWidget* parent = nullptr);

    CalismaOgesi* append(const QString& n, const QString& b, const QString& m);
    QList<CalismaOgesi*> entries() const;
    // (orijinal_baslik, orijinal_metin) of each entry, top to bottom.
    std::vector<std::pair<QString, QString>> titles_and_texts() const;
    // Every entry, top to bottom.
    std::vector<WorkspaceEntry> snapshot() const;
    // The whole list in the service file form.
    QByteArray serviceJson() const;
    // Replaces every entry at once (one changed()). The rows that fill the
    // screen are built at once, the others a batch at a time from the event
    // loop, so a long service shows and answers at once; until they are all
    // built, every reader above sees the whole list all the same, and any
    // change first builds the rest.
    void replaceAll(const std::vector<WorkspaceEntry>& entries);
    // Entries whose rows are not built yet.
    qsizetype pendingRows() const { return qsizetype(m_pending.size()); }
    // Moves entry by step places, as far as the ends allow.
    void moveEntry(CalismaOgesi* entry, int step);
    void removeEntry(CalismaOgesi* entry);

    // The marker line of a drag in progress, for tests; hidden otherwise.
    QFrame* dropMarker() const { return m_marker; }

signals:
    // The entries or their order changed: emitted after every add, remove,
    // move and replacement, for what follows the workspace (the slide
    // preview, the recovery file).
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalismaOgesi* makeRow(const WorkspaceEntry& entry);
    // Where a row dropped at the pointer (global position) would go: the
    // number of rows whose middle lies above it.
    int dropIndexAt(const QPoint& globalPos) const;
    void showMarkerAt(int index);
    void dragTo(const QPoint& globalPos);
    void finishDrag(bool drop);
    void autoScroll();
    void buildPending(qsizetype count);
    void buildAllPending();

    QFrame* m_marker;
    QPointer<CalismaOgesi> m_pressed; // the row under a held left button
    QPoint m_pressPos;
    bool m_dragging = false;
    QPoint m_lastPos;
    QTimer m_scrollTimer;
    std::deque<WorkspaceEntry> m_pending;
    QTimer m_buildTimer;
};
