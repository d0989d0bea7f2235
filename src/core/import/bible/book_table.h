#pragma once

#include <QString>
#include <QStringView>

// The standard ids of the 66 books (bible_books(): order, OSIS id, USFM
// code, English and Turkish name) as the importers look them up. Each
// lookup gives the index into bible_books(), or -1 for a book outside the
// 66 (the deuterocanon) or an id nobody knows.

int book_by_osis_id(QStringView id);            // "John", "1Sam", "Ps"; any case
int book_by_usfm_code(QStringView code);        // "JHN", "1SA"; any case
int book_by_zefania_number(qint64 number);      // 1 … 66, the canonical order
int book_by_name(QStringView name);             // "John", "Yuhanna", "1.Yuhanna", "Psalm"

// Which names the verse file gets.
enum class BookNames {
    Turkish, // "Yuhanna"
    English, // "John"
    Source,  // the name the file gives
};

// Turkish when the text's language is Turkish ("tr", "tur", "tr-TR",
// "Turkish", "Türkçe", "turkce", any case), otherwise English.
BookNames book_names_for_language(QStringView language);

// The name of book (an index or -1) under names; sourceName when names is
// Source (or, for a book of the 66, the English name when the file gave no
// name of its own). A book outside the 66 that deuterocanon_book() knows by
// sourceName ("Tob", "SIR", "Tobit") gets its name from that table; any
// other keeps sourceName.
QString book_name_for(int book, const QString& sourceName, BookNames names);
