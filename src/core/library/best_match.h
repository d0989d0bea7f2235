#pragma once

#include <QStringList>
#include <QStringView>

// Which search result Enter in a search field adds. The results are in
// library order, so the first one is often not the one meant; these pick
// the result the typed text names best. Titles and query are compared
// after search_lower(), the lower-casing the search itself uses, and, where
// that finds no title, after search_fold(), the folding of its second rule
// ("isa'ya gel" names "İsa'ya Gel"); without trimming: the search takes the
// query as typed, so does this. Both return an index into titles, or -1
// when titles is empty.

// The song field: the first title equal to the query lower-cased, else
// the first equal to it folded, else the first that begins with it
// lower-cased, else folded, else the first title.
qsizetype best_song_match(const QStringList& titles, QStringView query);

// The verse field (after a readable reference has had its turn): the
// first label equal to the query lower-cased, else folded, else the first
// label. A beginning is not enough here: "John 3:1" begins "John 3:16".
qsizetype best_verse_match(const QStringList& labels, QStringView query);

// A line of a pasted service list: the song field's rules without the
// last one, so -1 when no title equals or begins with the query (a line
// found only in some song's lyrics names no song).
qsizetype named_song_match(const QStringList& titles, QStringView query);
