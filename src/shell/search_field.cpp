/*
 * Hands each key release to the line edit first, then announces it.
 */
#include "shell/search_field.h"

void SearchField::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased(event);
}
