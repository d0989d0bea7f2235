#include "workspace/workspace_list.h"

#include "workspace/calisma_ogesi.h"

#include "guidance/tool_tip.h"

#include "session/workspace_model.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

constexpr int kMarkerHeight = 3;
// The pointer this close to the top or bottom edge scrolls the list.
constexpr int kScrollMargin = 24;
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
    m_buildTimer.setInterval(0);
    connect(&m_buildTimer, &QTimer::timeout, this, [this] { buildPending(kRowsPerBatch); });
}

void WorkspaceList::setWorkspace(const WorkspaceModel* workspace)
{
    m_workspace = workspace;
    connect(workspace, &WorkspaceModel::inserted, this, &WorkspaceList::rowInserted);
    connect(workspace, &WorkspaceModel::moved, this, &WorkspaceList::rowMoved);
    connect(workspace, &WorkspaceModel::removed, this, &WorkspaceList::rowRemoved);
    connect(workspace, &WorkspaceModel::reset, this, &WorkspaceList::rowsReset);
}

qsizetype WorkspaceList::pendingRows() const
{
    return m_workspace ? qsizetype(m_workspace->size()) - m_built : 0;
}

void WorkspaceList::buildPending(qsizetype count)
{
    for (; count > 0 && pendingRows() > 0; --count) {
        CalismaOgesi* row = makeRow(int(m_built));
        ++m_built;
        appendRow(row);
        if (content()->isVisible())
            row->show();
    }
    if (pendingRows() == 0)
        m_buildTimer.stop();
}

void WorkspaceList::buildAllPending()
{
    buildPending(pendingRows());
}

CalismaOgesi* WorkspaceList::makeRow(int index)
{
    auto* row = new CalismaOgesi(m_workspace->entries()[std::size_t(index)]);
    connect(row, &CalismaOgesi::removeRequested, this, &WorkspaceList::removeEntry);
    connect(row, &CalismaOgesi::moveRequested, this, &WorkspaceList::moveEntry);
    // The built rows are the first of the order, so a row's place among
    // them is its entry's index.
    connect(row, &CalismaOgesi::editRequested, this, [this](CalismaOgesi* edited) {
        if (const qsizetype at = entries().indexOf(edited); at >= 0)
            emit editRequested(int(at));
    });
    row->setRemoveButtonTexts(m_removeName, m_removeDescription);
    row->setEditedMarkTexts(m_markName, m_markDescription);
    row->installEventFilter(this);
    return row;
}

void WorkspaceList::setEditedMarkTexts(const QString& name, const QString& description)
{
    m_markName = name;
    m_markDescription = description;
    for (CalismaOgesi* row : entries())
        row->setEditedMarkTexts(name, description);
}

void WorkspaceList::setTipText(TipText tipText)
{
    m_tipText = std::move(tipText);
    const QList<CalismaOgesi*> rows = entries();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i]->findChild<ToolTip*>(QString(), Qt::FindDirectChildrenOnly))
            replace_tool_tip(rows[i], m_tipText(m_workspace->entries()[std::size_t(i)]));
    }
}

void WorkspaceList::giveTip(CalismaOgesi* row, QEvent* enter)
{
    // Made when the pointer first comes over the row: building a long
    // service's rows then costs no tip text and no timer per row.
    if (!m_tipText || row->findChild<ToolTip*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const qsizetype index = entries().indexOf(row);
    if (index < 0)
        return;
    auto* tip = new ToolTip(row, m_tipText(m_workspace->entries()[std::size_t(index)]));
    // The tip watches the row from now on; this entering it has to be told.
    tip->enter(enter);
}

void WorkspaceList::setRemoveButtonTexts(const QString& name, const QString& description)
{
    m_removeName = name;
    m_removeDescription = description;
    for (CalismaOgesi* row : entries())
        row->setRemoveButtonTexts(name, description);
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

void WorkspaceList::rowInserted(int index)
{
    if (index > m_built) {
        // Rows still to be built come before it: they are built with it.
        buildAllPending();
        return;
    }
    insertRow(makeRow(index), index);
    ++m_built;
}

void WorkspaceList::rowsReset()
{
    finishDrag(false);
    m_buildTimer.stop();
    m_built = 0;
    // One layout pass for the rows built now instead of one per row.
    content()->setUpdatesEnabled(false);
    content()->hide();
    clearRows();
    buildPending(kRowsAtOnce);
    content()->show();
    content()->setUpdatesEnabled(true);
    verticalScrollBar()->setValue(0);
    if (pendingRows() > 0)
        m_buildTimer.start();
}

void WorkspaceList::rowMoved(int from, int to)
{
    if (from >= m_built || to >= m_built) {
        // Not drawn yet on one side: draw the whole order again.
        rowsReset();
        return;
    }
    moveRow(entries().at(from), to);
}

void WorkspaceList::rowRemoved(int index)
{
    if (index >= m_built)
        return;
    const QList<CalismaOgesi*> all = entries();
    CalismaOgesi* entry = all.at(index);
    if (m_pressed == entry)
        finishDrag(false);
    // A removed row that held the focus hands it to its neighbour, so the
    // keyboard can go on removing or moving.
    if (entry->isAncestorOf(QApplication::focusWidget()) || entry->hasFocus()) {
        if (index + 1 < all.size())
            all[index + 1]->setFocus(Qt::OtherFocusReason);
        else if (index > 0)
            all[index - 1]->setFocus(Qt::OtherFocusReason);
    }
    --m_built;
    removeRow(entry);
}

void WorkspaceList::moveEntry(CalismaOgesi* entry, int step)
{
    buildAllPending();
    const QList<CalismaOgesi*> all = entries();
    const qsizetype from = all.indexOf(entry);
    const qsizetype to = qBound<qsizetype>(0, from + step, all.size() - 1);
    if (from < 0 || to == from)
        return;
    emit moveRequested(int(from), int(to));
    // The layout places the row later; its new place is known once it ran.
    content()->layout()->activate();
    ensureWidgetVisible(entry, 0, 0);
}

void WorkspaceList::removeEntry(CalismaOgesi* entry)
{
    buildAllPending();
    const qsizetype at = entries().indexOf(entry);
    if (at >= 0)
        emit removeRequested(int(at));
}

bool WorkspaceList::eventFilter(QObject* watched, QEvent* event)
{
    auto* row = qobject_cast<CalismaOgesi*>(watched);
    if (!row)
        return ScrollList::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        giveTip(row, event);
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        buildAllPending();
        m_pressed = row;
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
    case QEvent::ContextMenu:
        if (const qsizetype at = entries().indexOf(row); at >= 0) {
            emit menuRequested(int(at), static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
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
    m_lastPos = globalPos;
    const QPoint inView = viewport()->mapFromGlobal(globalPos);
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
    if (bar->value() != before)
        dragTo(m_lastPos);
}

void WorkspaceList::finishDrag(bool drop)
{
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
    if (from < 0 || to == from)
        return;
    emit moveRequested(int(from), to);
}
