/*
 * Gives the fixed resource path and family name of the slide font.
 */
#include "deck/bundled_font.h"

QString bundled_font_resource()
{
    return QStringLiteral(":/fonts/Gelasio-Bold.ttf");
}

QString bundled_font_family()
{
    return QStringLiteral("Gelasio");
}
