/*
 * Turns text into a tip in two steps: one overload cuts the groups and hands them to the other,
 * which joins them and breaks long lines last.
 */
#include "deck/slide_tip.h"

#include "deck/slide_text.h"
#include "library/tip_lines.h"

#include <QStringList>

QString slide_tip_text(const QString& text, qsizetype columns, const DeckOptions& options)
{
    return slide_tip_text(metni_gruplara_bol(text, options), columns);
}

QString slide_tip_text(const QList<QStringList>& groups, qsizetype columns)
{
    QStringList joined;
    for (const QStringList& group : groups)
        joined << group.join(QLatin1Char('\n'));
    return break_long_lines(joined.join(QStringLiteral("\n\n")), columns);
}
