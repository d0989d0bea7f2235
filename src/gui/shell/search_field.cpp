/*
 * Acts on Escape at the press and marks it accepted, so the key goes no further; releases are
 * emitted after QLineEdit's own handling.
 */
#include "shell/search_field.h"

#include <QKeyEvent>

void SearchField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        clear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchField::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased(event);
}
