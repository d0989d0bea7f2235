#pragma once

#include "library/song_library.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <vector>

// Hymn numbers: finding a song by its number in the church's printed
// hymnal. A song may be in several hymnals, with a number in each
// (IlahiKaydi::hymnNumbers); a typed number looks in one of them, the main
// hymnal.

// The highest number a hymnal has; a longer number is no hymn number.
inline constexpr int kMaxHymnNumber = 99999;

// The number text stands for: ASCII digits only, white space around them
// allowed, leading zeros too ("012" is 12), from 1 to kMaxHymnNumber.
// Nothing for anything else: "", "0", "-3", "+3", "99999999999", "12a",
// "3.5", Arabic-Indic digits. Used for typed queries and for the numbers a
// song file gives alike, so a number "12a" in a file is shown but never
// found by typing.
std::optional<int> hymn_number_of(QStringView text);

// The hymnals the songs have numbers in, each name once, in code-point
// order; the unnamed hymnal ("") among them when a song has a number
// without a hymnal name.
QStringList hymnals_of(const std::vector<IlahiKaydi>& songs);

// The hymnal a typed number is looked up in: chosen when it is set and
// some song has a number in it; otherwise the hymnal most songs have a
// number in (a tie goes to the name first in code-point order). Nothing
// when no song has a number.
std::optional<QString> main_hymnal(const std::vector<IlahiKaydi>& songs,
                                   const std::optional<QString>& chosen);

// The song's first number in hymnal, or an empty string when it has none.
QString hymn_number_in(const IlahiKaydi& song, const QString& hymnal);

// The songs by their numbers in one hymnal. Built once per library and
// main hymnal; keeps no link to the records.
class HymnNumberIndex final {
public:
    HymnNumberIndex() = default;
    HymnNumberIndex(const std::vector<IlahiKaydi>& songs, std::optional<QString> hymnal);

    const std::optional<QString>& hymnal() const { return m_hymnal; }

    // Indices (into the songs given to the constructor, in their order) of
    // the songs whose number in the hymnal is the number query stands for
    // (hymn_number_of()); none when query is no number or no song has it.
    std::vector<std::size_t> find(QStringView query) const;

private:
    std::optional<QString> m_hymnal;
    QHash<int, std::vector<std::size_t>> m_songs;
};

// A title line as a hymnal prints it: the hymn's number, a full stop, a
// space, the title ("317. Büyüksün Rab").
struct NumberedTitle {
    QString number; // the digits as written ("317")
    QString title;  // the rest, white space collapsed ("Büyüksün Rab")
};

// The number and title of line when it has that form: ASCII digits that
// hymn_number_of() takes (1 to kMaxHymnNumber), directly followed by "."
// and at least one space, then a title that is not empty. Nothing for any
// other line: "317 Büyüksün Rab", "317.Büyüksün", "317.", "0. Rab",
// "99999999999. Rab", "12a. Rab", "3.5 Rab".
//
// Whether such a first line of a song is its title with a number or the
// first line of a numbered stanza ("1. Rab benim çobanımdır" followed by the
// stanza's other lines) is for the reader to decide from the line after it,
// as the plain-text song reader does.
std::optional<NumberedTitle> numbered_title(QStringView line);

// The song results for a typed text: the songs its number names first,
// then the text search's results in their order without those, at most
// limit in all.
std::vector<std::size_t> numbers_first(const std::vector<std::size_t>& numberHits,
                                       const std::vector<std::size_t>& searchHits,
                                       std::size_t limit = 50);
