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
// the group before it, so no group holds lines from both sides of a marker,
// and in a text that holds a marker a section longer than the lines per
// slide is cut into balanced groups: the fewest, their sizes differing by at
// most one, the earlier ones the larger (5 lines at four a group: 3 + 2). A
// text without a marker is cut as above. With the defaults the groups are
// exactly those of metni_gruplara_bol(text). Only options.linesPerSlide and
// options.keepSectionsTogether are used here.
QList<QStringList> metni_gruplara_bol(const QString& text, const DeckOptions& options);

// An own text's cut: metni_gruplara_bol(text, options), and with
// options.keepSectionsTogether a blank line between two kept lines also ends
// a section (two announcements a blank line apart never share a group) and
// makes the text a sectioned one, cut in balanced groups.
QList<QStringList> own_text_groups(const QString& text, const DeckOptions& options);

// The prepared lines of text in order, uncut: what the groups of
// metni_gruplara_bol(text) hold, but empty when no line is left.
QStringList prepared_slide_lines(const QString& text);

// The 29 white-space characters that trimming removes.
bool is_slide_text_space(char32_t c);

// One line trimmed of those characters at both ends, as the cut trims it.
QStringView trim_slide_text_line(QStringView line);

// For each of prepared_slide_lines(text), in order, the section marker line
// (trimmed, with its brackets: "[V2]") the text last had before it; empty
// for the lines before any marker.
QStringList prepared_line_markers(const QString& text);
