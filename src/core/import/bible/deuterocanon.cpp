/*
 * Finds a book beyond the 66 by an id or a name. The table is turned once into a hash from
 * compared keys to table positions, and a lookup tries the text as an id first and as a folded
 * name second. The result points into the constant table, so it stays valid as long as the program
 * runs and the caller has nothing to free.
 */
#include "import/bible/deuterocanon.h"

#include <QHash>
#include <QString>

#include <array>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::array kBooks{
    BibleBook{u"Tobit", u"Tobit", u"Tob", u"TOB"},
    BibleBook{u"Judith", u"Yudit", u"Jdt", u"JDT"},
    BibleBook{u"Greek Esther", u"Grekçe Ester", u"EsthGr", u"ESG"},
    BibleBook{u"Additions to Esther", u"Ester'e Ekler", u"AddEsth", u"ADE"},
    BibleBook{u"Wisdom of Solomon", u"Bilgelik", u"Wis", u"WIS"},
    BibleBook{u"Sirach", u"Sirak", u"Sir", u"SIR"},
    BibleBook{u"Baruch", u"Baruk", u"Bar", u"BAR"},
    BibleBook{u"Letter of Jeremiah", u"Yeremya'nın Mektubu", u"EpJer", u"LJE"},
    BibleBook{u"Prayer of Azariah", u"Azarya'nın Duası", u"PrAzar", u"S3Y"},
    BibleBook{u"Susanna", u"Suzanna", u"Sus", u"SUS"},
    BibleBook{u"Bel and the Dragon", u"Bel ile Ejderha", u"Bel", u"BEL"},
    BibleBook{u"Greek Daniel", u"Grekçe Daniel", u"DanGr", u"DAG"},
    BibleBook{u"Additions to Daniel", u"Daniel'e Ekler", u"AddDan", u""},
    BibleBook{u"1 Maccabees", u"1 Makabeler", u"1Macc", u"1MA"},
    BibleBook{u"2 Maccabees", u"2 Makabeler", u"2Macc", u"2MA"},
    BibleBook{u"3 Maccabees", u"3 Makabeler", u"3Macc", u"3MA"},
    BibleBook{u"4 Maccabees", u"4 Makabeler", u"4Macc", u"4MA"},
    BibleBook{u"1 Esdras", u"1 Esdras", u"1Esd", u"1ES"},
    BibleBook{u"2 Esdras", u"2 Esdras", u"2Esd", u"2ES"},
    BibleBook{u"Prayer of Manasseh", u"Manaşşe'nin Duası", u"PrMan", u"MAN"},
    BibleBook{u"Additional Psalm", u"Ek Mezmur", u"AddPs", u"PS2"},
};

// Ids and codes as they are written, names folded; built once.
const QHash<QString, int>& book_keys()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> keys;
        for (int i = 0; i < int(kBooks.size()); ++i) {
            // The prefix keeps ids and folded names apart in the one hash, so a short id cannot
            // overwrite the name of another book.
            keys.insert(u"id:"_s + kBooks[std::size_t(i)].osis.toString().toLower(), i);
            // Additions to Daniel has no USFM code here; without this test it would put a bare
            // "id:" key in the hash.
            if (!kBooks[std::size_t(i)].usfm.isEmpty())
                keys.insert(u"id:"_s + kBooks[std::size_t(i)].usfm.toString().toLower(), i);
            keys.insert(book_name_key(kBooks[std::size_t(i)].english), i);
            keys.insert(book_name_key(kBooks[std::size_t(i)].turkish), i);
        }
        return keys;
    }();
    return table;
}

} // namespace

std::span<const BibleBook> deuterocanon_books()
{
    return kBooks;
}

const BibleBook* deuterocanon_book(QStringView id)
{
    const QString trimmed = id.trimmed().toString();
    if (trimmed.isEmpty())
        return nullptr;
    // "SIR" becomes "id:sir" and gives 5, Sirach. "Tobit" is no id, so the second lookup finds it
    // by name at 0.
    int index = book_keys().value(u"id:"_s + trimmed.toLower(), -1);
    if (index < 0)
        index = book_keys().value(book_name_key(trimmed), -1);
    return index < 0 ? nullptr : &kBooks[std::size_t(index)];
}
