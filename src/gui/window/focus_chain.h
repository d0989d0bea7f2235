#pragma once

#include <QList>

class QWidget;

// Moves the keyboard focus one step along chain inside window, wrapping at
// the ends: from the member holding the focus (or the member the focused
// widget sits in), or from the first (next) or last member when none does.
// A member inside a scroll list is scrolled into view. chain must not be
// empty.
void move_focus_along(QWidget* window, const QList<QWidget*>& chain, bool next);
