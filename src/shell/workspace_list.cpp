/*
 * Keeps a scrolling column of rows in two parts: rows already built as widgets, and a queue of
 * entries whose widgets come later and belong below them. Readers join both parts in that order,
 * while adding, moving, removing and the start of a drag first empty the queue, so that a row's
 * index is its place in the whole list. The rows' mouse events arrive through an event filter,
 * which runs press, move and release over shared drag state that finishDrag() resets.
 */
#include "shell/workspace_list.h"

#include "shell/calisma_ogesi.h"

#include "library/service_file.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

constexpr int kMarkerHeight = 3;
// The pointer this close to the top or bottom edge scrolls the list.
constexpr int kScrollMargin = 24;
// Pixels per tick of the scroll timer: 12 every 40 ms is about 300 pixels a second.
constexpr int kScrollStep = 12;
constexpr int kScrollIntervalMs = 40;
// Rows built at once when a whole list is replaced (more than a screen
// holds), and then per turn of the event loop.
constexpr qsizetype kRowsAtOnce = 25;
constexpr qsizetype kRowsPerBatch = 25;

} // namespace

WorkspaceList::WorkspaceList(QWidget* parent)
    : ScrollList(3, 2, parent), m_marker(new QFrame(content()))
{
    m_marker->setObjectName(QStringLiteral("drop_marker"));
    m_marker->setStyleSheet(
        QStringLiteral("QFrame#drop_marker { background-color: #5dadf0; border-radius: 1px; }"));
    m_marker->hide();
    m_scrollTimer.setInterval(kScrollIntervalMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, &WorkspaceList::autoScroll);
    // A zero interval fires once the waiting events are handled, so input and painting get their
    // turn between batches.
    m_buildTimer.setInterval(0);
    connect(&m_buildTimer, &QTimer::timeout, this, [this] { buildPending(kRowsPerBatch); });
}

void WorkspaceList::buildPending(qsizetype count)
{
    // Taken from the front to keep the list order. Of 60 entries, replaceAll() builds 25, the
    // timer then 25 and the last 10, and stops.
    for (; count > 0 && !m_pending.empty(); --count) {
        CalismaOgesi* row = makeRow(m_pending.front());
        // Popped only after makeRow() has read the entry, which it gets as a reference into the
        // queue.
        m_pending.pop_front();
        appendRow(row);
        if (content()->isVisible())
            row->show();
    }
    if (m_pending.empty())
        m_buildTimer.stop();
}

void WorkspaceList::buildAllPending()
{
    buildPending(qsizetype(m_pending.size()));
}

CalismaOgesi* WorkspaceList::makeRow(const WorkspaceEntry& entry)
{
    auto* row = new CalismaOgesi(entry.label, entry.title, entry.text);
    connect(row, &CalismaOgesi::removeRequested, this, &WorkspaceList::removeEntry);
    connect(row, &CalismaOgesi::moveRequested, this, &WorkspaceList::moveEntry);
    // The list sees the row's events before the row does, which is what makes dragging work.
    row->installEventFilter(this);
    return row;
}

CalismaOgesi* WorkspaceList::append(const QString& n, const QString& b, const QString& m)
{
    // Entries still queued belong above the new row, so they must become rows first.
    buildAllPending();
    CalismaOgesi* row = makeRow({n, b, m});
    appendRow(row);
    emit changed();
    return row;
}

QList<CalismaOgesi*> WorkspaceList::entries() const
{
    QList<CalismaOgesi*> list;
    for (QWidget* row : rows()) {
        if (auto* entry = qobject_cast<CalismaOgesi*>(row))
            list << entry;
    }
    return list;
}

std::vector<std::pair<QString, QString>> WorkspaceList::titles_and_texts() const
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const CalismaOgesi* entry : entries())
        pairs.emplace_back(entry->orijinal_baslik(), entry->orijinal_metin());
    for (const WorkspaceEntry& entry : m_pending)
        pairs.emplace_back(entry.title, entry.text);
    return pairs;
}

std::vector<WorkspaceEntry> WorkspaceList::snapshot() const
{
    std::vector<WorkspaceEntry> all;
    const QList<CalismaOgesi*> rows = entries();
    all.reserve(std::size_t(rows.size()));
    for (const CalismaOgesi* row : rows)
        all.push_back(row->entry());
    all.insert(all.end(), m_pending.begin(), m_pending.end());
    return all;
}

QByteArray WorkspaceList::serviceJson() const
{
    // Queued entries are turned into lines directly, so saving during a build does not wait for
    // the remaining widgets.
    std::vector<QByteArray> lines;
    const QList<CalismaOgesi*> rows = entries();
    lines.reserve(std::size_t(rows.size()));
    for (const CalismaOgesi* row : rows)
        lines.push_back(row->service_line());
    for (const WorkspaceEntry& entry : m_pending)
        lines.push_back(service_entry_line(entry));
    return service_from_lines(lines);
}

void WorkspaceList::replaceAll(const std::vector<WorkspaceEntry>& entries)
{
    // Ends a drag without a drop while its row still exists, so that cursor, timer and marker are
    // reset before the rows go.
    finishDrag(false);
    m_pending.clear();
    // One layout pass for the rows built now instead of one per row.
    content()->setUpdatesEnabled(false);
    content()->hide();
    clearRows();
    m_pending.assign(entries.begin(), entries.end());
    // Also stops a timer still running from an earlier replacement when the new list is empty or
    // fits into this batch.
    buildPending(kRowsAtOnce);
    content()->show();
    content()->setUpdatesEnabled(true);
    verticalScrollBar()->setValue(0);
    if (!m_pending.empty())
        m_buildTimer.start();
    emit changed();
}

void WorkspaceList::moveEntry(CalismaOgesi* entry, int step)
{
    buildAllPending();
    const QList<CalismaOgesi*> all = entries();
    const qsizetype from = all.indexOf(entry);
    // Clamped to the list: of 5 rows, the one at 4 moved by 1 stays at 4, which is no move and
    // emits nothing.
    const qsizetype to = qBound<qsizetype>(0, from + step, all.size() - 1);
    if (from < 0 || to == from)
        return;
    moveRow(entry, int(to));
    // The layout places the row later; its new place is known once it ran.
    content()->layout()->activate();
    ensureWidgetVisible(entry, 0, 0);
    emit changed();
}

void WorkspaceList::removeEntry(CalismaOgesi* entry)
{
    buildAllPending();
    const QList<CalismaOgesi*> all = entries();
    const qsizetype at = all.indexOf(entry);
    if (at < 0)
        return;
    if (m_pressed == entry)
        finishDrag(false);
    // A removed row that held the focus hands it to its neighbour, so the
    // keyboard can go on removing or moving.
    if (entry->isAncestorOf(QApplication::focusWidget()) || entry->hasFocus()) {
        // The row below is preferred; the last row passes the focus to the one above.
        if (at + 1 < all.size())
            all[at + 1]->setFocus(Qt::OtherFocusReason);
        else if (at > 0)
            all[at - 1]->setFocus(Qt::OtherFocusReason);
    }
    removeRow(entry);
    emit changed();
}

// A left press only arms the drag. It starts once the pointer has travelled the platform's drag
// distance, so a slightly shaky click moves nothing. Returning true keeps the event from the row.
bool WorkspaceList::eventFilter(QObject* watched, QEvent* event)
{
    auto* row = qobject_cast<CalismaOgesi*>(watched);
    if (!row)
        return ScrollList::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // The drop index counts built rows only, so all must exist before a drag can start.
        buildAllPending();
        m_pressed = row;
        // Global positions stay comparable while the row scrolls beneath the pointer.
        m_pressPos = mouse->globalPosition().toPoint();
        event->accept();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressed != row || !(mouse->buttons() & Qt::LeftButton))
            break;
        const QPoint pos = mouse->globalPosition().toPoint();
        if (!m_dragging &&
            (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = true;
            row->setCursor(Qt::ClosedHandCursor);
            // A timer, because a pointer resting near an edge sends no move events.
            m_scrollTimer.start();
        }
        if (m_dragging)
            dragTo(pos);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressed != row || mouse->button() != Qt::LeftButton)
            break;
        m_lastPos = mouse->globalPosition().toPoint();
        finishDrag(m_dragging);
        return true;
    }
    case QEvent::KeyPress:
        if (m_dragging && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            finishDrag(false);
            return true;
        }
        break;
    default:
        break;
    }
    return ScrollList::eventFilter(watched, event);
}

int WorkspaceList::dropIndexAt(const QPoint& globalPos) const
{
    const int y = content()->mapFromGlobal(globalPos).y();
    int index = 0;
    // Rows run from top to bottom, so the first middle below the pointer ends the count. With
    // middles at 20, 60 and 100, y 70 gives 2 and y 150 gives 3, the gap after the last row.
    for (const CalismaOgesi* row : entries()) {
        if (y < row->geometry().center().y())
            break;
        ++index;
    }
    return index;
}

void WorkspaceList::showMarkerAt(int index)
{
    const QList<CalismaOgesi*> all = entries();
    if (all.isEmpty())
        return;
    // Halfway between the rows either side of the gap, or just outside the
    // first or last row.
    int y = 0;
    // bottom() is the last pixel line inside a row. Between a row ending at 39 and one starting at
    // 45, y is (39 + 45 + 1 - 3) / 2 = 41, so the marker covers 41 to 43 of the gap 40 to 44.
    if (index <= 0)
        y = all.first()->geometry().top() - kMarkerHeight;
    else if (index >= all.size())
        y = all.last()->geometry().bottom() + 1;
    else
        y = (all[index - 1]->geometry().bottom() + all[index]->geometry().top() + 1 -
             kMarkerHeight) /
            2;
    const QRect first = all.first()->geometry();
    m_marker->setGeometry(first.left(), qMax(0, y), first.width(), kMarkerHeight);
    m_marker->raise();
    m_marker->show();
}

void WorkspaceList::dragTo(const QPoint& globalPos)
{
    // Kept even outside the list, since autoScroll() works from it.
    m_lastPos = globalPos;
    const QPoint inView = viewport()->mapFromGlobal(globalPos);
    // Only the sides count as outside; above or below, the marker stays so that the list can
    // scroll. A hidden marker makes finishDrag() drop nothing.
    if (inView.x() < 0 || inView.x() >= viewport()->width()) {
        // Outside the list: nothing would happen on release.
        m_marker->hide();
        return;
    }
    showMarkerAt(dropIndexAt(globalPos));
}

void WorkspaceList::autoScroll()
{
    if (!m_dragging)
        return;
    const int y = viewport()->mapFromGlobal(m_lastPos).y();
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    if (y < kScrollMargin)
        bar->setValue(before - kScrollStep);
    else if (y > viewport()->height() - kScrollMargin)
        bar->setValue(before + kScrollStep);
    // The bar clamps its value, so at either end nothing changes. After a real scroll other rows
    // lie under the resting pointer and the marker is placed anew.
    if (bar->value() != before)
        dragTo(m_lastPos);
}

void WorkspaceList::finishDrag(bool drop)
{
    // The state is read before it is reset below; the marker's visibility in particular is lost
    // once it is hidden.
    const QPointer<CalismaOgesi> row = m_pressed;
    const bool dropped = drop && m_dragging && m_marker->isVisible();
    const QPoint at = m_lastPos;
    m_pressed = nullptr;
    m_dragging = false;
    m_scrollTimer.stop();
    m_marker->hide();
    if (!row)
        return;
    row->unsetCursor();
    if (!dropped)
        return;
    const qsizetype from = entries().indexOf(row);
    int to = dropIndexAt(at);
    // The index counts the row itself while it is still in place.
    if (to > from)
        --to;
    // Letting go in either gap beside the row leaves it in place: from 1, index 1 stays 1 and
    // index 2 becomes 1.
    if (from < 0 || to == from)
        return;
    moveRow(row, to);
    emit changed();
}
