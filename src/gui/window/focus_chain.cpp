/*
 * Finds the focused widget's place in the chain by climbing its parents, steps with wrap-around,
 * then scrolls the nearest enclosing ScrollList to the target.
 */
#include "window/focus_chain.h"

#include "widgets/scroll_list.h"

#include <QWidget>

void move_focus_along(QWidget* window, const QList<QWidget*>& chain, bool next)
{
    // The widget holding the focus, or the chain member it sits in.
    QWidget* focus = window->focusWidget();
    qsizetype at = -1;
    for (QWidget* w = focus; w && at < 0 && w != window; w = w->parentWidget())
        at = chain.indexOf(w);
    const qsizetype size = chain.size();
    // Adding size keeps the step back from going negative: in a chain of 4, back from 0 gives (0 -
    // 1 + 4) % 4 = 3.
    const qsizetype to = at < 0 ? (next ? 0 : size - 1) : (at + (next ? 1 : -1) + size) % size;
    QWidget* target = chain[to];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget* w = target->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (auto* list = qobject_cast<ScrollList*>(w)) {
            list->ensureWidgetVisible(target, 0, 0);
            break;
        }
    }
}
