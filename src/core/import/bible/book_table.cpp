#include "import/bible/book_table.h"

#include "import/bible/deuterocanon.h"
#include "library/bible_books.h"

#include <QHash>

int book_by_osis_id(QStringView id)
{
    const auto books = bible_books();
    for (std::size_t i = 0; i < books.size(); ++i)
        if (books[i].osis.compare(id, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int book_by_usfm_code(QStringView code)
{
    const auto books = bible_books();
    for (std::size_t i = 0; i < books.size(); ++i)
        if (books[i].usfm.compare(code, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int book_by_zefania_number(qint64 number)
{
    return number >= 1 && number <= qint64(bible_books().size()) ? int(number - 1) : -1;
}

namespace {

// The compared form of every name and spelling the table knows, worked out
// once: a file of many unknown book names would otherwise fold the whole
// table again for each. A key two books share goes to the first, as a
// search in table order would give.
const QHash<QString, int>& name_keys()
{
    static const QHash<QString, int> keys = [] {
        QHash<QString, int> all;
        const auto keep = [&all](QStringView name, int book) {
            const QString key = book_name_key(name);
            if (!all.contains(key))
                all.insert(key, book);
        };
        const auto books = bible_books();
        for (std::size_t i = 0; i < books.size(); ++i) {
            keep(books[i].english, int(i));
            keep(books[i].turkish, int(i));
        }
        for (const BookSpelling& spelling : book_spellings())
            keep(spelling.name, spelling.book);
        return all;
    }();
    return keys;
}

} // namespace

int book_by_name(QStringView name)
{
    const QString key = book_name_key(name);
    if (key.isEmpty())
        return -1;
    return name_keys().value(key, -1);
}

BookNames book_names_for_language(QStringView language)
{
    // "Türkçe" as "turkce": the language named in Turkish letters.
    QString folded = language.trimmed().left(16).toString().toLower();
    folded.replace(QChar(0xFC), QLatin1Char('u')).replace(QChar(0xE7), QLatin1Char('c'));
    const QStringView primary = QStringView(folded).left(3);
    if (primary.compare(u"tur", Qt::CaseInsensitive) == 0)
        return BookNames::Turkish;
    if (primary.left(2).compare(u"tr", Qt::CaseInsensitive) == 0 &&
        (primary.size() == 2 || !primary.at(2).isLetter()))
        return BookNames::Turkish;
    return BookNames::English;
}

QString book_name_for(int book, const QString& sourceName, BookNames names)
{
    const BibleBook* known = book >= 0 && book < int(bible_books().size())
                                 ? &bible_books()[std::size_t(book)]
                                 : deuterocanon_book(sourceName);
    if (!known || (book < 0 && names == BookNames::Source))
        return sourceName;
    const BibleBook& entry = *known;
    switch (names) {
    case BookNames::Turkish:
        return entry.turkish.toString();
    case BookNames::English:
        return entry.english.toString();
    case BookNames::Source:
        break;
    }
    return sourceName.isEmpty() ? entry.english.toString() : sourceName;
}
