#pragma once

#include "app/lang_data.h"
#include "library/hymn_numbers.h"
#include "library/passage_index.h"
#include "library/song_library.h"
#include "session/workspace_entry.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A service list pasted into a search field, as a bulletin or a chat
// message gives it: one song title, hymn number or Bible reference a line.
// Each line becomes the workspace entry it names best, and the lines that
// name nothing are listed for the operator.

// Bounds: the first kMaxBulletinChars UTF-16 units of the text are read and
// the rest is not; of its lines that are not blank the first
// kMaxBulletinLines are looked up and the others only counted; a line
// longer than kMaxBulletinLineChars (after its clean-up) names nothing.
inline constexpr qsizetype kMaxBulletinChars = 1024 * 1024;
inline constexpr int kMaxBulletinLines = 200;
inline constexpr qsizetype kMaxBulletinLineChars = 200;

// Where the lines are looked up; all must outlive the call.
struct BulletinSources {
    const std::vector<IlahiKaydi>& songs;
    const HymnNumberIndex& hymnNumbers;
    const PassageIndex& passages;
};

struct PastedBulletin {
    std::vector<WorkspaceEntry> entries; // one per line found, in the order of the lines
    // The lines found nothing for, cleaned up, in order; a line over
    // kMaxBulletinLineChars is cut there and ends in "...".
    QStringList notFound;
    int linesTaken = 0;   // lines looked up (found or not)
    int linesLeftOut = 0; // lines beyond kMaxBulletinLines, not looked up
    bool textCut = false; // the text was longer than kMaxBulletinChars
};

// Whether a pasted text is a list: at least two lines that are not blank
// (line ends: LF, CR LF, CR, U+2028, U+2029). A single line, also one with
// a line end after it, is pasted into the field as any text.
bool is_bulletin(QStringView text);

// Looks every line up. A line is first cleaned up: white space collapsed,
// a leading bullet ("-", "*", "•", "·", "–", "—" and a space) taken off.
// Then, in this order:
//   1. a hymn number ("317", hymn_number_of()): the songs of that number
//      in the main hymnal (HymnNumberIndex), the first of them; a number
//      no song has names nothing;
//   2. a numbered title ("317. Büyüksün Rab", numbered_title()): the song
//      of that number, else the title alone goes on to rule 4;
//   3. a Bible reference (PassageIndex): the passage when the store holds
//      it and it is not too long, as Enter in the verse field adds it; a
//      reference the store does not hold, or too long, names nothing;
//   4. a song title: of the titles that hold the line (by the song
//      search's two rules, titles only), named_song_match() picks the one
//      equal to the line, else one that begins with it; a line found only
//      in lyrics names nothing.
// Cost: the titles are searched by an index of them made on the first line
// that needs it (about as long as the song search's own index takes for
// the titles).
// Never fails; an empty library or store simply finds nothing.
PastedBulletin read_bulletin(QStringView text, const BulletinSources& sources);

// The lines not found that pasted_bulletin_words() names; the others are
// counted.
inline constexpr int kMaxNamedBulletinLines = 20;

// What the operator is told, in the language of texts: how many of the
// lines were added ("liste_eklendi"); then, one a line, the lines not
// found (at most kMaxNamedBulletinLines, then how many more), the lines
// left out over kMaxBulletinLines, and that the text was cut.
QString pasted_bulletin_words(const PastedBulletin& bulletin, const TextMap& texts);
