#pragma once

#include "deck/deck_options.h"

#include <QList>
#include <QString>
#include <QStringList>

// The hover tip of a workspace row: the entry's text as its slides will
// show it (metni_gruplara_bol: dropped lines gone, "//" removed), one slide
// group after another with an empty line between them, every line longer
// than columns broken at spaces (break_long_lines). A group's empty line
// (a line that was only "//") stays an empty line. No failure. options
// give the groups of metni_gruplara_bol(text, options), a song's cut; a
// workspace row's tip takes the groups of its entry instead (below), so that
// it shows the slides the deck will hold.
QString slide_tip_text(const QString& text, qsizetype columns, const DeckOptions& options = {});

// The same tip of groups already cut (entry_slide_groups()).
QString slide_tip_text(const QList<QStringList>& groups, qsizetype columns);
