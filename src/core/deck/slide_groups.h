#pragma once

#include "deck/deck_options.h"
#include "session/workspace_entry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The slide groups of one workspace entry: the one cut that the deck plan,
// and through it the deck and the preview, and the workspace row's tip all
// take, so the three always show the same slides.

// By the entry's kind: a song's text by metni_gruplara_bol(text, options),
// an own text's by own_text_groups(text, options), a verse entry's by
// verse_slide_groups(text, n) with n the smaller of options.versesPerSlide
// and options.linesPerSlide (each clamped). Never empty; no failure.
QList<QStringList> entry_slide_groups(const WorkspaceEntry& entry, const DeckOptions& options);

// A verse entry's text (one verse, or a passage as PassageIndex numbers it)
// cut into slides that a hall can read. The text's prepared lines
// (prepared_slide_lines) are taken in verses: when the first line begins
// with a verse number (starts_with_verse_number), each such line starts a
// verse and the lines after it up to the next belong to it; otherwise every
// line is a verse of its own. A slide takes the verses in order while they
// number at most versesPerSlide (clamped into
// kMinVersesPerSlide..kMaxVersesPerSlide) and their lines stand in the
// content slide's text rectangle at full size (fit_text of slide_geometry's
// kGroupText and kGroupTextPt gives no font scale); a verse too long for
// full size on its own gets a slide of its own, shrunk by the fit as any
// group is. A verse's lines are never split over two slides. A text with no
// line left gives one group holding one empty line. The cost is one layout
// of a slide's text per verse tried.
QList<QStringList> verse_slide_groups(const QString& text, int versesPerSlide);

// Whether a prepared line begins as a passage's text numbers a verse: ASCII
// digits, optionally a colon and digits (a verse in another chapter,
// "4:1"), optionally a hyphen and digits (a bridge, "14-15"), then a space.
bool starts_with_verse_number(QStringView line);
