/*
 * Joins the lines of each slide group with line feeds, separates the groups by an empty line, and
 * breaks long lines last, so that breaking cannot alter the grouping.
 */
#include "deck/slide_tip.h"

#include "deck/slide_text.h"
#include "library/tip_lines.h"

#include <QStringList>

QString slide_tip_text(const QString& text, qsizetype columns, const DeckOptions& options)
{
    QStringList groups;
    for (const QStringList& group : metni_gruplara_bol(text, options))
        groups << group.join(QLatin1Char('\n'));
    return break_long_lines(groups.join(QStringLiteral("\n\n")), columns);
}
