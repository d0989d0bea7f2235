#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The 66 books of the Protestant canon, in canonical order, with the
// English name that English verse files use as `kitap`, the name in
// common Turkish use, and the standard ids Bible files name them by.
struct BibleBook {
    QStringView english; // "John", "1 Samuel", "Song of Solomon"
    QStringView turkish; // "Yuhanna", "1 Samuel", "Ezgiler Ezgisi"
    QStringView osis;    // "John", "1Sam", "Song", "Ps"
    QStringView usfm;    // "JHN", "1SA", "SNG", "PSA"
};

std::span<const BibleBook> bible_books();

// Further spellings of a book that are not met by the folding below: a
// singular for a single psalm ("Mezmur 23", "Psalm 23"), a second English
// title, the names of the 1941 Turkish translation ("Tekvin", "Resullerin
// İşleri") and short forms that are no beginning of one name alone ("Yu",
// "Jn"). Their sources are named in bible_books_sources.md. `book` is an
// index into bible_books().
struct BookSpelling {
    int book;
    QStringView name;
};

std::span<const BookSpelling> book_spellings();

// The form in which book names are compared: letters folded by
// search_fold() after a compatibility decomposition (so İ, I, ı and i are
// all "i", ş is "s", â is "a"), apostrophes dropped, digits kept, and any run
// of other characters turned into one space between words; a leading book
// number is always followed by a space. So "1.Yuhanna", "1Yuhanna" and
// "1 yuhanna" give "1 yuhanna", and "Mısır’dan Çıkış" gives "misirdan cikis".
// A Roman number before a name is read as its figure: "I. Korintliler",
// "II Timoteos" and "III. Yuhanna" give "1 korintliler", "2 timoteos" and
// "3 yuhanna".
// Characters that are neither letters nor digits never join two words; a
// name with no letter or digit gives the empty string.
QString book_name_key(QStringView name);
