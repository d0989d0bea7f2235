#pragma once

#include "library/scripture_reference.h"
#include "library/verse_store.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <vector>

// What a text in the verse field names, looked up in the verse store.
struct Passage {
    enum class Status {
        NotAReference, // not a reference, or no book goes by that name
        NotFound,      // a book and chapters, but the store holds none of those verses
        TooLong,       // more than PassageIndex::kMaxVerses verses
        Found,
    };

    Status status = Status::NotAReference;
    // The book as the store names it (or as the name table does, when the
    // store does not hold the book), then the chapters and verses in their
    // standard form: "John 3:16-18", "Psalms 23". A single verse found is
    // named by its own reference label, exactly as the verse search shows it.
    QString label;
    // Indices into the store, in passage order; filled when Found.
    std::vector<std::size_t> verses;
    // When Found: the verses the reference names inside what the store
    // holds of the book that no record covers ("8:39" when the source
    // merged it into 8:38 or left it out), and the records found that cover
    // several verses ("8:38-39"), each in order, at most kMaxListedGaps of
    // each (a further one is counted in moreMissing / moreJoined). A
    // chapter the store holds nothing of, inside a reference across
    // chapters, is missing as a whole ("4" in spans form).
    std::vector<VerseSpan> missing;
    std::vector<VerseSpan> joined;
    bool moreMissing = false;
    bool moreJoined = false;
    // When NotAReference because no book goes by the name: the name as
    // typed ("Xyz" of "Xyz 3:16"), else empty (also for a beginning that
    // fits several books, "Ye 1:1").
    QString unknownBook;

    static constexpr std::size_t kMaxListedGaps = 4;
};

// Finds Bible references ("Yuhanna 3:16-18", "Mezmur 23", "psa 23") in a
// verse store. Built once after the store is loaded; it keeps a pointer to
// the records, which must outlive it unchanged.
//
// Books: a reference names a book by its English or Turkish name, or by any
// further spelling the name table knows, compared in the folded form of
// book_name_key(): any case, with or without Turkish letters, the book
// number as "1 ", "1." or "1". A name that is not whole may be a beginning
// of at least two letters that fits one book only ("yuh", "1 yu", "mez");
// "Ye" fits Yeşu, Yeşaya and Yeremya and so names none. The store's `kitap`
// names are matched to the same books through either name, so English and
// Turkish verse files both work; a `kitap` the table does not know is a
// book of its own, found by its own name. Two `kitap` spellings of one book
// count as one book, named after the spelling met first.
//
// Verses: a record counts under its chapter and verse when both are whole
// numbers from 1 up, or strings of ASCII digits ("16"). A record whose verse
// is a bridge, "14-15" or "14\u201315" (digits, a hyphen or en dash, digits
// not lower than the first), covers each of those verses: a reference to
// any of them, or to a range that meets it, finds the record, once, and its
// label stays its own ("Genesis 1:14-15"). Any other record ("16a", "-1",
// "15-14", "") is left to the text search. When the store holds a verse
// (or the same bridge) twice, the record that comes first in the store is
// the one used; records that overlap (a bridge "14-15" beside "15" or
// "15-16") are all taken. A range gives the records that cover any of its
// verses, in chapter and verse order, a bridge at its first verse; a gap is
// simply passed over. Items of a list follow one another as written, and a
// record already in the passage is not taken again.
class PassageIndex final {
public:
    static constexpr std::size_t kMaxVerses = 200;

    explicit PassageIndex(const std::vector<AyetKaydi>& verses);

    // Reads the text and looks it up; never fails. The cost is that of
    // reading the text plus a binary search per item and the verses taken
    // (at most kMaxVerses + 1 before it stops).
    Passage find(QStringView text) const;

    // What a found passage puts into the workspace: its label and the
    // verses' texts in order, each starting on a new line. A single verse
    // gives exactly its record's reference label and `metin`.
    QString title(const Passage& passage) const { return passage.label; }
    QString text(const Passage& passage) const;

    // The text the workspace entry of a found passage holds: for two or
    // more verses, text() with each verse's number and a space at the
    // start of the verse's first line ("16 For God so loved", "14-15" for a
    // bridge), so that a
    // slide shows where a verse begins; a verse in another chapter than
    // the verse before it is numbered with its chapter ("4:1 After these
    // things"). A single verse gives text() unchanged, as its search
    // result does.
    QString numbered_text(const Passage& passage) const;

private:
    struct Place {
        int chapter;
        int first; // the verses the record covers; first == last but for a bridge
        int last;
        std::uint32_t record;
    };
    struct Book {
        QString storeName;         // empty when the store does not hold the book
        std::vector<Place> places; // by chapter, first and last verse; one per record kept
        int widestBridge = 0;      // the largest last - first of its places
    };
    struct Name {
        QString key;   // book_name_key() of the name
        QString shown; // the name itself
        int book;      // index into m_books
        bool main;     // a name of the table or the store, not a further spelling
    };

    // The name whose key is `key`, or the one book whose names begin with
    // it; ambiguous tells whether nothing came because several books do.
    const Name* findName(const QString& key, bool& ambiguous) const;
    void collectPlaces(const std::vector<AyetKaydi>& verses);
    void findGaps(const std::vector<Place>& places, const VerseSpan& span, Passage& passage) const;

    const std::vector<AyetKaydi>* m_verses;
    std::vector<Book> m_books; // the table's books in order, then the store's others
    std::vector<Name> m_names; // sorted by key
};
