#pragma once

#include "deck/deck_options.h"

#include <QList>
#include <QString>
#include <QStringList>

// Cuts the text of one workspace entry into slide groups of at most four
// prepared lines. Lines are split at line feeds only; each is trimmed of
// white space; blank lines and lines whose first character is "." or "["
// are dropped; every "//" is removed from the lines kept. Never empty: a
// text with no line left gives one group holding one empty line.
QList<QStringList> metni_gruplara_bol(const QString& text);

// The same cut with options.linesPerSlide lines a group (clamped into
// kMinLinesPerSlide..kMaxLinesPerSlide). With options.keepSectionsTogether a
// dropped line whose first character is "[" (a section marker) also ends
// the group before it, so no group holds lines from both sides of a marker;
// a section longer than the lines per slide is cut as above. With the
// defaults the groups are exactly those of metni_gruplara_bol(text). Only
// options.closingWords is not used here.
QList<QStringList> metni_gruplara_bol(const QString& text, const DeckOptions& options);

// The 29 white-space characters that trimming removes.
bool is_slide_text_space(char32_t c);

// One line trimmed of those characters at both ends, as the cut trims it.
QStringView trim_slide_text_line(QStringView line);
