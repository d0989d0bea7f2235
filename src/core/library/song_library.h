#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// A song's number in a printed hymnal: the hymnal's name (empty for a
// number given without one, as a plain-text title line "317. Title" gives
// it) and the number as the file writes it ("317", also "12a").
struct HymnNumber {
    QString hymnal;
    QString number;

    friend bool operator==(const HymnNumber&, const HymnNumber&) = default;
};

struct IlahiKaydi {
    QString title;
    QString lyrics;
    // The name of the file in the song folder it was read from (no folder);
    // empty for a record read otherwise. Named in a workspace row's tip.
    QString fileName = {};
    // The `songbook` children of the root (name and entry attributes), in
    // file order, as add_hymn_number() takes them.
    std::vector<HymnNumber> hymnNumbers = {};
    // The song's credits from its file's `author` (each, in order),
    // `copyright` and `ccli` elements, bounded by bound_song_credits().
    QStringList authors = {};
    QString copyright = {};
    QString ccli = {};
    // The song in its second language: the first `title_2` and `lyrics_2`
    // children of the root (song_file_writer.h), each up to its own first
    // child; empty when the file has none. Readers that know only `title`
    // and `lyrics` pass over them.
    QString title2 = {};
    QString lyrics2 = {};
};

// The bounds of a song's hymn numbers: at most kMaxHymnNumbersPerSong are
// kept, and a hymnal name longer than kMaxHymnalNameChars or a number
// longer than kMaxHymnNumberChars (UTF-16 units, after white space is
// collapsed) is no hymn number.
inline constexpr std::size_t kMaxHymnNumbersPerSong = 16;
inline constexpr qsizetype kMaxHymnalNameChars = 200;
inline constexpr qsizetype kMaxHymnNumberChars = 16;

// Adds a songbook element's name and entry to numbers: both with white
// space collapsed (runs to one space, none at either end); passed over when
// the entry is then empty, either is over its bound, or numbers is full.
// Every reader of song files takes its songbooks through this, so they all
// give the same numbers.
void add_hymn_number(std::vector<HymnNumber>& numbers, QStringView hymnal, QStringView number);

// The most authors a song keeps, and the most characters of one author, the
// copyright or the CCLI number: the rest is dropped, so a song file cannot
// make credits of any size.
inline constexpr int kMaxSongAuthors = 16;
inline constexpr int kMaxSongCreditCharacters = 1024;

// Applies those bounds to song's credits (authors beyond the first
// kMaxSongAuthors dropped, every field cut to kMaxSongCreditCharacters
// UTF-16 units, never inside a surrogate pair) and trims each field; an
// author left empty is dropped.
void bound_song_credits(IlahiKaydi& song);

// The title of a song whose file has no title element: "İsimsiz".
const QString& untitled_song_title();

// Reads every song file directly inside folder and returns the records
// sorted by title in code-point order (stable). A missing or unreadable
// folder gives an empty library; a file that is not a readable XML
// document is left out.
std::vector<IlahiKaydi> load_song_folder(const QString& folder);

// The file name of the first record of songs (sorted as load_song_folder
// sorts them) whose title and lyrics are these; empty when none is. A
// binary search on the title, so no second table is kept.
QString song_file_of(const std::vector<IlahiKaydi>& songs, const QString& title,
                     const QString& lyrics);

// One song file; nothing when it is not a regular file or not a readable,
// well-formed XML document.
std::optional<IlahiKaydi> read_song_file(const QString& path);

// The same rules applied to the bytes of a song file.
std::optional<IlahiKaydi> parse_song_document(const QByteArray& bytes);

// The same rules applied to the decoded text of a song file by the general
// XML reader alone, which reads every form a song file may take (a document
// type declaration with internal entities, namespaces, processing
// instructions). Slower than parse_song_document(), which uses it only for
// documents outside the plain form.
std::optional<IlahiKaydi> read_song_xml(const QString& document);

// The most one entity reference of a song file may expand into (the XML
// reader's own default, named because the bound below depends on it).
inline constexpr int kSongEntityExpansionLimit = 4096;

// Whether the entity references of a song document stay within what the
// song library expands: at most 8 Mi characters added in all, or as many as
// the document holds when that is more. Any other reader of song documents
// applies the same test before it lets QXmlStreamReader expand entities,
// with kSongEntityExpansionLimit per reference.
bool song_entity_expansion_allowed(QStringView text);

// Sorts by title in code-point order; songs with equal titles keep their
// order.
void sort_by_title(std::vector<IlahiKaydi>& songs);

// True when a comes before b in Unicode code-point order (a prefix first).
bool code_point_less(QStringView a, QStringView b);
