/*
 * Checks the way from a typed reference such as "Yuhanna 3:16-18" to verse records and to the
 * words shown for them. read_scripture_reference() is tested alone as a parser;
 * PassageIndex::find() is then tested on a full Bible with English and with Turkish book names,
 * and on small stores built in the tests. The Passage that find() returns goes on to title(),
 * text(), numbered_text() and passage_hint(). Its verses are positions in the vector the index was
 * built from, so they must be looked up in that same vector.
 */
#include "library/bible_books.h"
#include "library/passage_hint.h"
#include "library/passage_index.h"
#include "library/scripture_reference.h"
#include "support/shared_folder.h"
#include "support/test_files.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {

// Both paths are namespace-scope objects, set up before main() creates the application object, so
// shared_path() has to work without one.
const QString kKjvPath = shared_path(QStringLiteral("data/kjv.json"));
const QString kBookListPath = shared_path(QStringLiteral("data/bible-books.tsv"));

// english -> turkish from the shared name list, or nothing when it is absent.
QList<QPair<QString, QString>> sharedBookList()
{
    QList<QPair<QString, QString>> books;
    const QStringList lines = QString::fromUtf8(readAll(kBookListPath)).split(QLatin1Char('\n'));
    // mid(1) drops the heading line. The empty piece after a final newline has one cell, not
    // three, and is dropped as well. Any other line with a wrong number of tabs also vanishes
    // here, which then shows as a different count in tableMatchesTheSharedList().
    for (const QString& line : lines.mid(1)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() == 3)
            books << qMakePair(cells[1], cells[2]);
    }
    return books;
}

// The Turkish name as a SWORD locale writes it: the number joined to the
// name with a dot ("1.Yuhanna") and a curly apostrophe ("Mısır’dan Çıkış").
QString swordStyle(QString turkish)
{
    turkish.replace(QLatin1Char('\''), QChar(0x2019));
    // The size is tested first so that [0] and [1] are read only where they exist. "1 Yuhanna"
    // becomes "1.Yuhanna", while a name that starts with a letter keeps its spaces.
    if (turkish.size() > 2 && turkish[0].isDigit() && turkish[1] == QLatin1Char(' '))
        turkish[1] = QLatin1Char('.');
    return turkish;
}

// The stores of the table test, loaded once: the full KJV and a copy of it
// whose book names are Turkish.
struct Stores {
    // Both vectors hold the same verses in the same order and differ in kitap alone.
    std::vector<AyetKaydi> kjv;
    std::vector<AyetKaydi> turkish;
    QHash<QString, QString> turkishName; // KJV name -> name in the Turkish copy
    // The indexes are declared after the vectors they are built from, so they are destroyed before
    // them.
    std::unique_ptr<PassageIndex> kjvIndex;
    std::unique_ptr<PassageIndex> turkishIndex;
};

// The function-local static puts off reading the large file until a row first needs it, and then
// lets all rows share one load. The reference is not const, yet callers must only read through it:
// a change would reach the rows that run later.
Stores& stores()
{
    static Stores loaded = [] {
        Stores s;
        s.kjv = load_verse_file(kKjvPath);
        for (const auto& [english, turkish] : sharedBookList())
            s.turkishName.insert(english, swordStyle(turkish));
        s.turkish = s.kjv;
        // The second argument of value() keeps the English name when the list has none for it.
        // Without the name list the whole copy stays English, and inStore() below then returns its
        // labels unchanged as well.
        for (AyetKaydi& verse : s.turkish)
            verse.kitap = s.turkishName.value(verse.kitap, verse.kitap);
        // The indexes come last, once the vectors are filled and the books renamed, because the
        // Turkish index has to see the Turkish names.
        s.kjvIndex = std::make_unique<PassageIndex>(s.kjv);
        s.turkishIndex = std::make_unique<PassageIndex>(s.turkish);
        return s;
    }();
    return loaded;
}

// "John 3:16", "John 3:17", ... for the verses from..to of one chapter.
QStringList verses(const QString& book, int chapter, int from, int to)
{
    QStringList labels;
    // Both ends are included: 16 to 18 gives three labels, and 16 to 16 gives one.
    for (int verse = from; verse <= to; ++verse)
        labels << QStringLiteral("%1 %2:%3").arg(book).arg(chapter).arg(verse);
    return labels;
}

// Turns the positions in passage.verses back into labels in the order find() gave them. Comparing
// the lists therefore checks order and repeats too, not just which verses were found.
QStringList verseLabels(const std::vector<AyetKaydi>& store, const Passage& passage)
{
    QStringList labels;
    for (const std::size_t i : passage.verses)
        labels << reference_label(store[i]);
    return labels;
}

// Gives the status as a word, so that a failed comparison prints "too long" and not a bare number.
// The switch has no default, which lets a compiler warn when a new Status is added and not
// handled; such a value would come out as an empty string.
QString statusName(Passage::Status status)
{
    switch (status) {
    case Passage::Status::NotAReference:
        return QStringLiteral("none");
    case Passage::Status::NotFound:
        return QStringLiteral("not found");
    case Passage::Status::TooLong:
        return QStringLiteral("too long");
    case Passage::Status::Found:
        return QStringLiteral("found");
    }
    return {};
}

// Builds one record. Number takes an int or a string, so verse("Yuhanna", 3, 16, ...) and a verse
// number such as "018" or "14-15" go through the same helper.
AyetKaydi verse(const QString& kitap, AyetKaydi::Number bolum, AyetKaydi::Number ayet,
                const QString& metin)
{
    return {kitap, std::move(bolum), std::move(ayet), metin};
}

// Looks text up in store and compares the label and the metin of each
// record found (none: not found).
void verifyPassage(const std::vector<AyetKaydi>& store, const QString& text, const QString& label,
                   const QStringList& texts)
{
    // A failed QCOMPARE returns from this helper only, not from the test slot that called it.
    // Callers therefore make it their last statement, so that nothing runs on after a failure.
    const PassageIndex index(store);
    const Passage passage = index.find(text);
    // The label is compared for a passage that was not found too: find() still names the book and
    // the numbers it looked for.
    QCOMPARE(passage.label, label);
    QStringList found;
    for (const std::size_t i : passage.verses)
        found << store[i].metin;
    QCOMPARE(found, texts);
    QCOMPARE(passage.status, texts.isEmpty() ? Passage::Status::NotFound : Passage::Status::Found);
}

} // namespace

// No slot leaves anything behind for the next one. The only shared state is stores(), which is
// loaded once and then read. A slot without a _data() twin runs once.
class TestScriptureReference final : public QObject {
    Q_OBJECT

private slots:
    void readsTheForms_data();
    void readsTheForms();
    void resolvesInTheFullBible_data();
    void resolvesInTheFullBible();
    void passageTextAndTitle();
    void numberedPassageText_data();
    void numberedPassageText();
    void oddStores_data();
    void oddStores();
    void bridgedVerses_data();
    void bridgedVerses();
    void numberedPassageWithBridges();
    void tableMatchesTheSharedList();
    void everyNameNamesOneBook();
    void hintNamesGapsAndUnknownBooks_data();
    void hintNamesGapsAndUnknownBooks();
};

void TestScriptureReference::readsTheForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("book");  // empty: does not read
    QTest::addColumn<QString>("spans"); // spans_label() of what was read

    QTest::newRow("verse") << "Yuhanna 3:16"
                           << "Yuhanna"
                           << "3:16";
    QTest::newRow("verse range") << "Yuhanna 3:16-18"
                                 << "Yuhanna"
                                 << "3:16-18";
    QTest::newRow("across chapters") << "Yuhanna 3:16-4:2"
                                     << "Yuhanna"
                                     << "3:16-4:2";
    QTest::newRow("chapter") << "Mezmur 23"
                             << "Mezmur"
                             << "23";
    QTest::newRow("chapter range") << "Mezmur 23-24"
                                   << "Mezmur"
                                   << "23-24";
    // A range that begins with a chapter and ends at a verse is filled in from verse 1, so
    // "23-24:3" becomes 23:1-24:3.
    QTest::newRow("chapter to a verse") << "Mezmur 23-24:3"
                                        << "Mezmur"
                                        << "23:1-24:3";
    // The bare 31 after the comma is a verse of chapter 8, because the item before it was a verse.
    QTest::newRow("verse list") << "Romalılar 8:28,31-39"
                                << "Romalılar"
                                << "8:28,31-39";
    // Naming chapter 3 again after the semicolon changes nothing: 3:21 joins the verses before it
    // and is written back with a comma and no chapter.
    QTest::newRow("list with ;") << "John 3:16-17;3:21"
                                 << "John"
                                 << "3:16-17,21";
    // A bare number after a semicolon is a chapter, even when a verse came before it. With a comma
    // in its place the 4 would be read as a verse.
    QTest::newRow("; then a chapter") << "John 3:16; 4"
                                      << "John"
                                      << "3:16; 4";
    // After a whole chapter the comma lists another chapter. spans_label() writes it with a
    // semicolon, so that its output reads back the same way.
    QTest::newRow("chapters listed") << "Mezmur 23, 24"
                                     << "Mezmur"
                                     << "23; 24";
    QTest::newRow(", then chapter:verse") << "John 3:16, 4:2"
                                          << "John"
                                          << "3:16; 4:2";
    QTest::newRow("numbered book") << "1 Korintliler 13"
                                   << "1 Korintliler"
                                   << "13";
    // The parser hands back the book as typed, dot included. Making "1.Korintliler" and "1
    // Korintliler" equal is left to the lookup, through book_name_key().
    QTest::newRow("number with a dot") << "1.Korintliler 13"
                                       << "1.Korintliler"
                                       << "13";
    QTest::newRow("number joined") << "1Korintliler 13:4"
                                   << "1Korintliler"
                                   << "13:4";
    QTest::newRow("abbreviation with a dot") << "Ps. 23"
                                             << "Ps."
                                             << "23";
    // A digit straight after a letter ends the book name, while a digit at the very start, as in
    // the row "number joined", belongs to it.
    QTest::newRow("book and chapter joined") << "Yuhanna3:16"
                                             << "Yuhanna"
                                             << "3:16";
    QTest::newRow("spaces everywhere") << "  Yuhanna  3 : 16 - 18 ,20 "
                                       << "Yuhanna"
                                       << "3:16-18,20";
    QTest::newRow("en dash") << "Yuhanna 3:16\u201318"
                             << "Yuhanna"
                             << "3:16-18";
    QTest::newRow("full stop for the colon") << "Yuhanna 3.16"
                                             << "Yuhanna"
                                             << "3:16";
    QTest::newRow("full stop in a range") << "Mezmur 23.1-3"
                                          << "Mezmur"
                                          << "23:1-3";
    // The first full stop belongs to the number of the book; only those between two numbers of the
    // reference stand for a colon.
    QTest::newRow("full stops across chapters") << "1. Yuhanna 3.16 - 4.2"
                                                << "1. Yuhanna"
                                                << "3:16-4:2";
    // A full stop is allowed after an abbreviated book, as in "Ps. 23", but after the chapter it
    // promises a verse that does not follow.
    QTest::newRow("full stop at the end") << "Mezmur 23."
                                          << ""
                                          << "";
    QTest::newRow("two full stops") << "Yuhanna 3.16.17"
                                    << ""
                                    << "";
    QTest::newRow("words and apostrophe") << "Yasa'nın Tekrarı 6:4"
                                          << "Yasa'nın Tekrarı"
                                          << "6:4";
    QTest::newRow("leading zero") << "Yuhanna 03:016"
                                  << "Yuhanna"
                                  << "3:16";
    // Nine digits are the most a number may have. 999999999 still fits a 32-bit int, while the
    // ten-digit 9999999999 further down does not and is refused.
    QTest::newRow("nine digits") << "Yuhanna 999999999:1"
                                 << "Yuhanna"
                                 << "999999999:1";

    // Chapters and verses count from 1, so a zero in either place makes the text no reference at
    // all, which is not the same as a verse that is not found.
    QTest::newRow("chapter 0") << "Yuhanna 0:1"
                               << ""
                               << "";
    QTest::newRow("verse 0") << "Yuhanna 3:0"
                             << ""
                             << "";
    // A range must not run backwards, whether in verses, in chapters or across chapters. The ends
    // are not swapped; the text is refused.
    QTest::newRow("reversed verses") << "Yuhanna 3:18-16"
                                     << ""
                                     << "";
    QTest::newRow("reversed chapters") << "Mezmur 24-23"
                                       << ""
                                       << "";
    QTest::newRow("reversed across chapters") << "Yuhanna 4:2-3:16"
                                              << ""
                                              << "";
    // One unfinished part refuses the whole text: "Yuhanna 3:16-" is not cut back to 3:16. The
    // open verse and the trailing comma follow the same rule.
    QTest::newRow("open range") << "Yuhanna 3:16-"
                                << ""
                                << "";
    QTest::newRow("open verse") << "Yuhanna 3:"
                                << ""
                                << "";
    QTest::newRow("trailing comma") << "Romalılar 8:28,"
                                    << ""
                                    << "";
    QTest::newRow("two numbers") << "Yuhanna 3 16"
                                 << ""
                                 << "";
    QTest::newRow("ten digits") << "Yuhanna 9999999999:1"
                                << ""
                                << "";
    // This number is too large even for 64 bits, and there is no book before it.
    QTest::newRow("twenty digits") << "99999999999999999999:1"
                                   << ""
                                   << "";
    QTest::newRow("no book") << "3:16"
                             << ""
                             << "";
    QTest::newRow("lone number") << "16"
                                 << ""
                                 << "";
    // The leading 1 is taken as part of the book, which leaves no number for the chapter.
    QTest::newRow("numbered book without chapter") << "1 Yuhanna"
                                                   << ""
                                                   << "";
    QTest::newRow("book without chapter") << "Yuhanna"
                                          << ""
                                          << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("emoji as book") << "\U0001F4D6 3:16"
                                   << ""
                                   << "";
    QTest::newRow("emoji after") << "Yuhanna 3:16 \U0001F64F"
                                 << ""
                                 << "";
    // The lone surrogate is appended as a QChar because a string literal may not contain one.
    // Broken UTF-16 like this is refused wherever it stands: at the end here, inside the book in
    // the next row.
    QTest::newRow("unpaired high surrogate") << QStringLiteral("Yuhanna 3:16") + QChar(0xD800) << ""
                                             << "";
    QTest::newRow("unpaired low surrogate in the book")
        << QStringLiteral("Yuh") + QChar(0xDC00) + QStringLiteral("anna 3:16") << ""
        << "";
    // QChar::isDigit() is true for these Arabic-Indic digits as well, so a parser relying on it
    // would read 3:16 here. Only 0 to 9 count.
    QTest::newRow("arabic digits") << "Yuhanna \u0663:\u0661\u0666"
                                   << ""
                                   << "";
    QTest::newRow("plain words") << "sevgi sabırlıdır"
                                 << ""
                                 << "";
}

void TestScriptureReference::readsTheForms()
{
    QFETCH(QString, text);
    QFETCH(QString, book);
    QFETCH(QString, spans);

    const auto reference = read_scripture_reference(text);
    // An empty book column stands for a refusal, so this line also fails when a text that must be
    // refused is read. The spans are compared only when there is a reference to take them from.
    QCOMPARE(reference.has_value(), !book.isEmpty());
    if (reference) {
        QCOMPARE(reference->book, book);
        QCOMPARE(spans_label(reference->spans), spans);
    }
}

void TestScriptureReference::resolvesInTheFullBible_data()
{
    QTest::addColumn<QString>("store"); // "kjv" or "tr"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("label");           // with the KJV's book name
    QTest::addColumn<QStringList>("verseLabels"); // likewise

    // The rows are kept in a list first, since each is added twice, once for each store. name is a
    // plain C string because addRow() formats it with %s.
    struct Row {
        const char* name;
        QString text;
        QString status;
        QString label;
        QStringList verses;
    };
    // These words must be spelled as statusName() returns them. "none" means the text is no
    // reference to a known book; "not found" means the book is known but holds no such verse, and
    // then a label is still given.
    const QString found = QStringLiteral("found");
    const QString none = QStringLiteral("none");
    const QString notFound = QStringLiteral("not found");
    const QString tooLong = QStringLiteral("too long");
    // The limits are tested on both sides. Genesis 1 to 7 has 31+25+24+26+32+22+24 = 184 verses,
    // so 1:1-8:16 makes 200 and is found, while 8:17 makes 201 and is too long. A list is read up
    // to 200 items: 3:16 with 199 times ",16" passes, and one more gives "none". That list ends in
    // a single record, so its label shrinks to "John 3:16"; with several records the label keeps
    // the typed spans, repeats included. A found row without verses has only its count checked.
    const QList<Row> rows{
        {"verse", "Yuhanna 3:16", found, "John 3:16", verses("John", 3, 16, 16)},
        {"verse range", "Yuhanna 3:16-18", found, "John 3:16-18", verses("John", 3, 16, 18)},
        {"full stop for the colon", "yuhanna 3.16", found, "John 3:16", verses("John", 3, 16, 16)},
        {"full stop in a range", "Mezmur 23.1-3", found, "Psalms 23:1-3",
         verses("Psalms", 23, 1, 3)},
        {"dotless capital I in the book", "IBRANILER 11.1", found, "Hebrews 11:1",
         verses("Hebrews", 11, 1, 1)},
        {"across chapters", "Yuhanna 3:16-4:2", found, "John 3:16-4:2",
         verses("John", 3, 16, 36) + verses("John", 4, 1, 2)},
        {"chapter", "Mezmur 23", found, "Psalms 23", verses("Psalms", 23, 1, 6)},
        {"verse list", "Romalılar 8:28,31-39", found, "Romans 8:28,31-39",
         verses("Romans", 8, 28, 28) + verses("Romans", 8, 31, 39)},
        {"numbered book", "1 Korintliler 13", found, "1 Corinthians 13",
         verses("1 Corinthians", 13, 1, 13)},
        {"English", "John 3:16-18", found, "John 3:16-18", verses("John", 3, 16, 18)},
        {"English abbreviation", "Ps 23", found, "Psalms 23", verses("Psalms", 23, 1, 6)},
        {"prefix yuh", "yuh 3:16", found, "John 3:16", verses("John", 3, 16, 16)},
        {"prefix 1 yu", "1 yu 4:8", found, "1 John 4:8", verses("1 John", 4, 8, 8)},
        {"prefix 1.yu", "1.yu 4:8", found, "1 John 4:8", verses("1 John", 4, 8, 8)},
        {"prefix mez", "mez 117", found, "Psalms 117", verses("Psalms", 117, 1, 2)},
        {"prefix psa", "psa 117", found, "Psalms 117", verses("Psalms", 117, 1, 2)},
        {"capitals", "YUHANNA 3:16", found, "John 3:16", verses("John", 3, 16, 16)},
        {"dotted capital İ", "İBRANİLER 11:1", found, "Hebrews 11:1", verses("Hebrews", 11, 1, 1)},
        {"dotless capital I", "IBRANILER 11:1", found, "Hebrews 11:1", verses("Hebrews", 11, 1, 1)},
        {"small dotless ı", "ıbranıler 11:1", found, "Hebrews 11:1", verses("Hebrews", 11, 1, 1)},
        {"without Turkish letters", "yasanin tekrari 6:4-5", found, "Deuteronomy 6:4-5",
         verses("Deuteronomy", 6, 4, 5)},
        {"Yesaya for Yeşaya", "Yesaya 53:5", found, "Isaiah 53:5", verses("Isaiah", 53, 5, 5)},
        {"straight apostrophe", "Mısır'dan Çıkış 20:3", found, "Exodus 20:3",
         verses("Exodus", 20, 3, 3)},
        {"without circumflex", "Hakimler 6:12", found, "Judges 6:12", verses("Judges", 6, 12, 12)},
        {"chapter range", "Mezmur 1-2", found, "Psalms 1-2",
         verses("Psalms", 1, 1, 6) + verses("Psalms", 2, 1, 12)},
        {"; in the same chapter", "Yahuda 1:24; 1:25", found, "Jude 1:24,25",
         verses("Jude", 1, 24, 25)},
        {"overlap taken once", "Yuhanna 3:16-17,16-18", found, "John 3:16-17,16-18",
         verses("John", 3, 16, 18)},
        {"200 verses", "Yaratılış 1:1-8:16", found, "Genesis 1:1-8:16", {}},
        {"201 verses", "Yaratılış 1:1-8:17", tooLong, "Genesis 1:1-8:17", {}},
        {"whole book", "Mezmur 1-150", tooLong, "Psalms 1-150", {}},
        {"chapter past the end", "Yuhanna 22:1", notFound, "John 22:1", {}},
        {"verse past the end", "Yuhanna 3:37", notFound, "John 3:37", {}},
        {"range partly past the end", "Yuhanna 21:24-30", found, "John 21:24-30",
         verses("John", 21, 24, 25)},
        {"huge chapter", "Yuhanna 999999999:1", notFound, "John 999999999:1", {}},
        {"chapter 0", "Yuhanna 0:1", none, "", {}},
        {"verse 0", "Yuhanna 3:0", none, "", {}},
        {"reversed", "Yuhanna 3:18-16", none, "", {}},
        {"open range", "Yuhanna 3:16-", none, "", {}},
        {"twenty digits", "99999999999999999999:1", none, "", {}},
        {"ambiguous prefix Ye", "Ye 1:1", none, "", {}},
        {"ambiguous prefix Jo", "Jo 1:1", none, "", {}},
        {"one letter", "y 1:1", none, "", {}},
        {"unknown book", "Hezekiya 1:1", none, "", {}},
        {"no book", "3:16", none, "", {}},
        {"lone number", "16", none, "", {}},
        {"emoji", "\U0001F4D6 Yuhanna 3:16", none, "", {}},
        {"unpaired surrogate", QStringLiteral("Yuhanna 3:16") + QChar(0xDBFF), none, "", {}},
        {"10,000 characters of letters", QString(10000, QLatin1Char('a')), none, "", {}},
        {"10,000 characters of list",
         QStringLiteral("Yuhanna 3:16") + QStringLiteral(",16").repeated(2497),
         none,
         "",
         {}},
        {"200 items", QStringLiteral("Yuhanna 3:16") + QStringLiteral(",16").repeated(199), found,
         QStringLiteral("John 3:16"), verses("John", 3, 16, 16)},
        {"201 items",
         QStringLiteral("Yuhanna 3:16") + QStringLiteral(",16").repeated(200),
         none,
         "",
         {}},
        {"1941 name Tekvin", "Tekvin 1:1", found, "Genesis 1:1", verses("Genesis", 1, 1, 1)},
        {"short form Çık", "Çık 20:1-17", found, "Exodus 20:1-17", verses("Exodus", 20, 1, 17)},
        {"1941 name Çıkış", "Çıkış 20", found, "Exodus 20", verses("Exodus", 20, 1, 26)},
        {"1941 name Sayılar", "Sayılar 6:24-26", found, "Numbers 6:24-26",
         verses("Numbers", 6, 24, 26)},
        {"1941 name Tesniye", "Tesniye 6:4-5", found, "Deuteronomy 6:4-5",
         verses("Deuteronomy", 6, 4, 5)},
        {"short form Özd", "Özd 3:5-6", found, "Proverbs 3:5-6", verses("Proverbs", 3, 5, 6)},
        {"short form Özd.", "Özd. 3:5", found, "Proverbs 3:5", verses("Proverbs", 3, 5, 5)},
        {"1941 name Meseller", "Meseller 3:5-6", found, "Proverbs 3:5-6",
         verses("Proverbs", 3, 5, 6)},
        {"1941 name Neşideler Neşidesi", "Neşideler Neşidesi 2:1", found, "Song of Solomon 2:1",
         verses("Song of Solomon", 2, 1, 1)},
        {"1941 name İşaya", "İşaya 53:5", found, "Isaiah 53:5", verses("Isaiah", 53, 5, 5)},
        {"1941 name Resullerin İşleri", "Resullerin İşleri 2:1-4", found, "Acts 2:1-4",
         verses("Acts", 2, 1, 4)},
        {"1941 name Romalılara", "Romalılara 8:28", found, "Romans 8:28",
         verses("Romans", 8, 28, 28)},
        {"Roman number I.", "I. Korintliler 13:4-7", found, "1 Corinthians 13:4-7",
         verses("1 Corinthians", 13, 4, 7)},
        {"Roman number II", "II Timoteos 3:16", found, "2 Timothy 3:16",
         verses("2 Timothy", 3, 16, 16)},
        {"Roman number III.", "III. Yuhanna 1:4", found, "3 John 1:4", verses("3 John", 1, 4, 4)},
        {"1941 name I. Korintoslulara", "I. Korintoslulara 13:13", found, "1 Corinthians 13:13",
         verses("1 Corinthians", 13, 13, 13)},
        {"short form Yu", "Yu 3:16", found, "John 3:16", verses("John", 3, 16, 16)},
        {"short form Mat", "Mat 5:3-4", found, "Matthew 5:3-4", verses("Matthew", 5, 3, 4)},
        {"short form 1Ko", "1Ko 13:4", found, "1 Corinthians 13:4",
         verses("1 Corinthians", 13, 4, 4)},
        {"short form Va", "Va 21:4", found, "Revelation 21:4", verses("Revelation", 21, 4, 4)},
        {"short form Yeş", "Yeş 1:9", found, "Joshua 1:9", verses("Joshua", 1, 9, 9)},
        {"English Gen", "Gen 1:1-2", found, "Genesis 1:1-2", verses("Genesis", 1, 1, 2)},
        {"English Ex", "Ex 20:3", found, "Exodus 20:3", verses("Exodus", 20, 3, 3)},
        {"English 1 Cor", "1 Cor 13:4", found, "1 Corinthians 13:4",
         verses("1 Corinthians", 13, 4, 4)},
        {"English Jn", "Jn 3:16", found, "John 3:16", verses("John", 3, 16, 16)},
        {"English Phil", "Phil 4:13", found, "Philippians 4:13", verses("Philippians", 4, 13, 13)},
        {"Roman number on no book", "IV. Korintliler 1:1", none, "", {}},
        {"200 items of a chapter",
         QStringLiteral("Mezmur 119") + QStringLiteral(",119").repeated(199), found,
         QStringLiteral("Psalms 119") + QStringLiteral("; 119").repeated(199),
         verses("Psalms", 119, 1, 176)},
    };
    // Without the file the table gets its columns but no rows.
    if (!QFileInfo::exists(kKjvPath))
        return;
    // Every row runs on both stores, as "kjv: verse" and "tr: verse", so Turkish names must find
    // English records and English names Turkish ones.
    for (const QString& store : {QStringLiteral("kjv"), QStringLiteral("tr")}) {
        for (const Row& row : rows) {
            QTest::addRow("%s: %s", qPrintable(store), row.name)
                << store << row.text << row.status << row.label << row.verses;
        }
    }
}

void TestScriptureReference::resolvesInTheFullBible()
{
    // This has to come before the first QFETCH: Qt Test calls the slot once even when its table
    // has no rows, and there would be no data to fetch.
    KORIVEL_SKIP_WITHOUT_SHARED("data/kjv.json");
    QFETCH(QString, store);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(QString, label);
    QFETCH(QStringList, verseLabels);

    // records and index must be chosen by the same flag, because the positions find() returns mean
    // nothing in the other pairing.
    Stores& s = stores();
    const bool turkish = store == QLatin1String("tr");
    const auto& records = turkish ? s.turkish : s.kjv;
    const PassageIndex& index = turkish ? *s.turkishIndex : *s.kjvIndex;
    // The Turkish copy names each book as its own file does.
    const auto inStore = [&](const QString& kjvLabel) {
        if (!turkish || kjvLabel.isEmpty())
            return kjvLabel;
        for (auto it = s.turkishName.cbegin(); it != s.turkishName.cend(); ++it) {
            // The space and the digit make sure that the whole book name has matched, so the
            // unordered walk through the hash cannot settle on a shorter name. For "John 3:16" the
            // key "John" has 4 characters, at(5) is the 3, and mid(4) keeps " 3:16" to go after
            // the Turkish name.
            if (kjvLabel.startsWith(it.key() + QLatin1Char(' ')) &&
                kjvLabel.at(it.key().size() + 1).isDigit())
                return it.value() + kjvLabel.mid(it.key().size());
        }
        return kjvLabel;
    };

    const Passage passage = index.find(text);
    QCOMPARE(statusName(passage.status), status);
    QCOMPARE(passage.label, inStore(label));
    // Such a row sits exactly at the limit, so the number of verses must equal kMaxVerses. Its
    // verses are not compared one by one.
    if (status == QLatin1String("found") && verseLabels.isEmpty()) {
        QCOMPARE(passage.verses.size(), PassageIndex::kMaxVerses);
        return;
    }
    QStringList expected;
    for (const QString& verseLabel : verseLabels)
        expected << inStore(verseLabel);
    // The leading :: is needed because QFETCH has declared a local variable verseLabels, which
    // hides the function of that name.
    QCOMPARE(::verseLabels(records, passage), expected);
}

void TestScriptureReference::passageTextAndTitle()
{
    // The last record holds its numbers as strings, one with a leading zero. It must be found as
    // verse 18 all the same.
    const std::vector<AyetKaydi> store{
        verse("Yuhanna", 3, 16, "Tanrı dünyayı o kadar çok sevdi ki"),
        verse("Yuhanna", 3, 17, "Tanrı Oğlu'nu dünyaya\nyargılamak için göndermedi"),
        verse("Yuhanna", QStringLiteral("3"), QStringLiteral("018"), "Ona iman eden yargılanmaz"),
    };
    const PassageIndex index(store);

    const Passage three = index.find(u"John 3:16-18");
    // The book is typed in English but the title takes the name from the store. With several
    // verses the numbers come from what was typed, so the 018 of the last record does not show.
    QCOMPARE(index.title(three), QStringLiteral("Yuhanna 3:16-18"));
    // Verses are joined by one line break, and a break inside a verse is kept, so three verses
    // make four lines here.
    QCOMPARE(index.text(three), QStringLiteral("Tanrı dünyayı o kadar çok sevdi ki\n"
                                               "Tanrı Oğlu'nu dünyaya\nyargılamak için göndermedi\n"
                                               "Ona iman eden yargılanmaz"));
    // One verse is the very entry its search result gives: its own label.
    const Passage one = index.find(u"yuhanna 3:18");
    QCOMPARE(index.title(one), QStringLiteral("Yuhanna 3:018"));
    QCOMPARE(index.text(one), store[2].metin);
    // A range from a verse to itself is one record, and its title drops the range.
    const Passage gapToOne = index.find(u"Yuhanna 3:17-17");
    QCOMPARE(index.title(gapToOne), QStringLiteral("Yuhanna 3:17"));
}

void TestScriptureReference::numberedPassageText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("numbered");

    // The number goes before the first line of a record only; the second line of verse 17 gets
    // none. The stored "018" is written as 18.
    QTest::newRow("range, a verse of two lines")
        << "Yuhanna 3:16-18"
        << "16 Tanrı dünyayı o kadar çok sevdi ki\n"
           "17 Tanrı Oğlu'nu dünyaya\nyargılamak için göndermedi\n"
           "18 Ona iman eden yargılanmaz";
    // The typed order decides, not the order in the store or in the Bible.
    QTest::newRow("list in its own order") << "Yuhanna 3:18,16"
                                           << "18 Ona iman eden yargılanmaz\n"
                                              "16 Tanrı dünyayı o kadar çok sevdi ki";
    // The chapter is written only where it changes: 4:1 carries it and the 2 after it does not.
    // The very first verse goes without it, since there is nothing before it to differ from.
    QTest::newRow("into the next chapter") << "Yuhanna 3:36-4:2"
                                           << "36 Oğul'a iman eden\n"
                                              "4:1 İsa öğrendi\n"
                                              "2 Aslında vaftiz eden";
    // A change of chapter counts in either direction, so going back from 4 to 3 gives "3:36".
    QTest::newRow("back to an earlier chapter") << "Yuhanna 4:1,3:36"
                                                << "1 İsa öğrendi\n"
                                                   "3:36 Oğul'a iman eden";
    // A single record gets no number.
    QTest::newRow("one verse stays as its result") << "Yuhanna 3:17"
                                                   << "Tanrı Oğlu'nu dünyaya\n"
                                                      "yargılamak için göndermedi";
    // The number comes first in the stored order of the characters, and nothing else is put
    // between it and right-to-left text.
    QTest::newRow("right-to-left and emoji text")
        << "Mezmur 1:1-2" << "1 אשרי האיש\n"
                             "2 \U0001F64F";
}

void TestScriptureReference::numberedPassageText()
{
    QFETCH(QString, typed);
    QFETCH(QString, numbered);

    const std::vector<AyetKaydi> store{
        verse("Yuhanna", 3, 16, "Tanrı dünyayı o kadar çok sevdi ki"),
        verse("Yuhanna", 3, 17, "Tanrı Oğlu'nu dünyaya\nyargılamak için göndermedi"),
        verse("Yuhanna", QStringLiteral("3"), QStringLiteral("018"), "Ona iman eden yargılanmaz"),
        verse("Yuhanna", 3, 36, "Oğul'a iman eden"),
        verse("Yuhanna", 4, 1, "İsa öğrendi"),
        verse("Yuhanna", 4, 2, "Aslında vaftiz eden"),
        verse("Mezmur", 1, 1, "אשרי האיש"),
        verse("Mezmur", 1, 2, "\U0001F64F"),
    };
    const PassageIndex index(store);
    const Passage passage = index.find(typed);
    QCOMPARE(passage.status, Passage::Status::Found);
    QCOMPARE(index.numbered_text(passage), numbered);
}

void TestScriptureReference::oddStores_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("texts"); // the metin of each verse found

    // The store has 3:16 twice, and the record that comes earlier in the vector wins.
    QTest::newRow("same verse twice: the first counts")
        << "Yuhanna 3:16-17"
        << "Yuhanna 3:16-17" << QStringList{"first 16", "17"};
    // Verse 18 is not in the store. It is passed over without an error, and the label still shows
    // the range as typed.
    QTest::newRow("gap inside a range") << "Yuhanna 3:16-19"
                                        << "Yuhanna 3:16-19" << QStringList{"first 16", "17", "19"};
    QTest::newRow("numbers as strings")
        << "Mezmur 23:1-2"
        << "Mezmurlar 23:1-2" << QStringList{"string 1", "string 2"};
    // The store holds "3a", "-3" and a verse 3 with an empty chapter. None of them reads as verse
    // 23:3, so the passage is not found.
    QTest::newRow("16a is left to the text search") << "Mezmur 23:3"
                                                    << "Mezmurlar 23:3" << QStringList{};
    // Both spellings fold to the same key and are searched as one book. The label uses the
    // spelling met first, and the second 1:1, stored under "1.Samuel", gives way to the earlier
    // one.
    QTest::newRow("two spellings of one book")
        << "1 Samuel 1:1-2"
        << "1 Samuel 1:1-2" << QStringList{"1 Samuel 1:1", "1.Samuel 1:2"};
    // A name missing from bible_books() can still be typed when the store has it, and the next row
    // shows that its beginning is enough.
    QTest::newRow("book the table does not know") << "Juan 3:16"
                                                  << "Juan 3:16" << QStringList{"Juan"};
    QTest::newRow("its prefix") << "jua 3:16"
                                << "Juan 3:16" << QStringList{"Juan"};
    QTest::newRow("accented store name") << "Genesis 1:1"
                                         << "Génesis 1:1" << QStringList{"Génesis"};
    // The store has verse 21 before verse 20, so the result has to be ordered by number and not by
    // position.
    QTest::newRow("out of order in the store") << "Vahiy 22:20-21"
                                               << "Vahiy 22:20-21" << QStringList{"22:20", "22:21"};
    // With no record to lend its name, the label keeps the language that was typed: "Markos" here
    // and "Mark" in the next row.
    QTest::newRow("book not in the store") << "Markos 1:1"
                                           << "Markos 1:1" << QStringList{};
    QTest::newRow("English name of a book not in the store") << "Mark 1:1"
                                                             << "Mark 1:1" << QStringList{};
}

void TestScriptureReference::oddStores()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QStringList, texts);

    // The last two records have a book name that is empty or has no letters. No row finds them,
    // but building the index must get past them each time.
    const std::vector<AyetKaydi> store{
        verse("Yuhanna", 3, 16, "first 16"),
        verse("Yuhanna", 3, 17, "17"),
        verse("Yuhanna", 3, 16, "second 16"),
        verse("Yuhanna", 3, 19, "19"),
        verse("Mezmurlar", QStringLiteral("23"), QStringLiteral("1"), "string 1"),
        verse("Mezmurlar", QStringLiteral("23"), QStringLiteral("2"), "string 2"),
        verse("Mezmurlar", QStringLiteral("23"), QStringLiteral("3a"), "3a"),
        verse("Mezmurlar", QStringLiteral("23"), QStringLiteral("-3"), "-3"),
        verse("Mezmurlar", QStringLiteral(""), QStringLiteral("3"), "no chapter"),
        verse("1 Samuel", 1, 1, "1 Samuel 1:1"),
        verse("1.Samuel", 1, 2, "1.Samuel 1:2"),
        verse("1.Samuel", 1, 1, "1.Samuel 1:1"),
        verse("Juan", 3, 16, "Juan"),
        verse("Génesis", 1, 1, "Génesis"),
        verse("Vahiy", 22, 21, "22:21"),
        verse("Vahiy", 22, 20, "22:20"),
        verse("", 1, 1, "no book"),
        verse("\U0001F4D6", 1, 1, "emoji book"),
    };
    verifyPassage(store, text, label, texts);
}

// A store whose sources join verses: "14-15" and "18\u201320" in chapter 1,
// a bridge written backwards in chapter 3, bridges that overlap in chapter
// 4, a dash without a second number in chapter 5, a wide bridge in chapter 6.
std::vector<AyetKaydi> bridgedStore()
{
    const auto bridge = [](int chapter, const char* range, const QString& metin) {
        return verse(QStringLiteral("Yaratılış"), chapter, QString::fromUtf8(range), metin);
    };
    const QString genesis = QStringLiteral("Yaratılış");
    // Records repeated with the same range count once: "second 1:14-15" must not appear in any
    // result. Records whose ranges merely overlap, like the three that cover 4:2, all count.
    return {
        verse(genesis, 1, 13, "1:13"),
        bridge(1, "14-15", "1:14-15"),
        verse(genesis, 1, 16, "1:16"),
        verse(genesis, 1, 17, "1:17"),
        bridge(1, "18\u201320", "1:18-20"),
        bridge(1, "14-15", "second 1:14-15"),
        verse(genesis, 2, 1, "2:1"),
        bridge(3, "5-4", "3:5-4"),
        verse(genesis, 3, 4, "3:4"),
        bridge(4, "2-3", "4:2-3"),
        bridge(4, "1-2", "4:1-2"),
        verse(genesis, 4, 2, "4:2"),
        bridge(5, "1-", "5:1-"),
        bridge(5, "-", "5:-"),
        bridge(6, "1-30", "6:1-30"),
        verse(genesis, 6, 31, "6:31"),
    };
}

void TestScriptureReference::bridgedVerses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("texts"); // the metin of each record found

    // The label expected whenever the first bridge is the only record found, whichever of its
    // verses was typed.
    const QString bridge = QStringLiteral("Yaratılış 1:14-15");
    QTest::newRow("a verse inside a bridge")
        << "Yaratılış 1:15" << bridge << QStringList{"1:14-15"};
    QTest::newRow("the first verse of a bridge")
        << "Yaratılış 1:14" << bridge << QStringList{"1:14-15"};
    QTest::newRow("the bridge itself") << "Yaratılış 1:14-15" << bridge << QStringList{"1:14-15"};
    // The typed dash does not reach the label; the record's own hyphen does. The next row shows
    // the reverse, where the record itself holds an en dash.
    QTest::newRow("the bridge typed with an en dash")
        << QStringLiteral("yaratilis 1:14\u201315") << bridge << QStringList{"1:14-15"};
    QTest::newRow("a range inside a bridge")
        << "Gen 1:19-20" << QStringLiteral("Yaratılış 1:18\u201320") << QStringList{"1:18-20"};
    // With more than one record the label keeps the typed span, 1:15-16, although the first record
    // found begins at verse 14.
    QTest::newRow("a range across the end of a bridge")
        << "Yaratılış 1:15-16"
        << "Yaratılış 1:15-16" << QStringList{"1:14-15", "1:16"};
    QTest::newRow("a range across the start of a bridge")
        << "Yaratılış 1:17-18"
        << "Yaratılış 1:17-18" << QStringList{"1:17", "1:18-20"};
    QTest::newRow("a passage across a bridge")
        << "Yaratılış 1:13-16"
        << "Yaratılış 1:13-16" << QStringList{"1:13", "1:14-15", "1:16"};
    QTest::newRow("the whole chapter")
        << "Yaratılış 1"
        << "Yaratılış 1" << QStringList{"1:13", "1:14-15", "1:16", "1:17", "1:18-20"};
    QTest::newRow("into the next chapter") << "Yaratılış 1:19-2:1"
                                           << "Yaratılış 1:19-2:1" << QStringList{"1:18-20", "2:1"};
    // Verses 14 and 15 both lead to the same record, which is taken once.
    QTest::newRow("a list naming one bridge twice")
        << "Yaratılış 1:14,15,16"
        << "Yaratılış 1:14,15,16" << QStringList{"1:14-15", "1:16"};
    QTest::newRow("a verse after a bridge") << "Yaratılış 1:16"
                                            << "Yaratılış 1:16" << QStringList{"1:16"};
    // "5-4" is not turned round into 4-5, so it covers neither verse.
    QTest::newRow("a backward bridge is left to the text search")
        << "Yaratılış 3:5"
        << "Yaratılış 3:5" << QStringList{};
    // Only 3:4 is found of the two verses asked for, and a single record gives its own label, so
    // the typed range is gone from it.
    QTest::newRow("beside a backward bridge") << "Yaratılış 3:4-5"
                                              << "Yaratılış 3:4" << QStringList{"3:4"};
    // The records come sorted by first verse and then by last: 1-2, 2, 2-3. In the store they
    // stand as 2-3, 1-2, 2.
    QTest::newRow("overlapping bridges: every record that covers the verse")
        << "Yaratılış 4:2"
        << "Yaratılış 4:2" << QStringList{"4:1-2", "4:2", "4:2-3"};
    QTest::newRow("overlapping bridges: the one that covers the verse")
        << "Yaratılış 4:3"
        << "Yaratılış 4:2-3" << QStringList{"4:2-3"};
    QTest::newRow("a dash without its numbers is no bridge") << "Yaratılış 5:1"
                                                             << "Yaratılış 5:1" << QStringList{};
    // Verse 30 is covered by a record that begins 29 verses earlier, so a search that looks only
    // at records starting near the wanted verse would miss it.
    QTest::newRow("the end of a wide bridge")
        << "Yaratılış 6:30-31"
        << "Yaratılış 6:30-31" << QStringList{"6:1-30", "6:31"};
    QTest::newRow("after a wide bridge") << "Yaratılış 6:31"
                                         << "Yaratılış 6:31" << QStringList{"6:31"};
}

void TestScriptureReference::bridgedVerses()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QStringList, texts);

    verifyPassage(bridgedStore(), text, label, texts);
}

void TestScriptureReference::numberedPassageWithBridges()
{
    const std::vector<AyetKaydi> store = bridgedStore();
    const PassageIndex index(store);
    // The metin of each record here is its own reference, so "13 1:13" is the number 13 followed
    // by the text "1:13". A bridge is numbered with its whole range.
    QCOMPARE(index.numbered_text(index.find(u"Yaratılış 1:13-16")),
             QStringLiteral("13 1:13\n14-15 1:14-15\n16 1:16"));
    // The bridge is stored with an en dash but numbered with a plain hyphen. The last line opens
    // with 2:1 because the chapter changes there.
    QCOMPARE(index.numbered_text(index.find(u"Yaratılış 1:17-2:1")),
             QStringLiteral("17 1:17\n18-20 1:18-20\n2:1 2:1"));
    // One record stays its own text, as its search result gives it.
    QCOMPARE(index.numbered_text(index.find(u"Yaratılış 1:15")), QStringLiteral("1:14-15"));
}

void TestScriptureReference::tableMatchesTheSharedList()
{
    KORIVEL_SKIP_WITHOUT_SHARED("data/bible-books.tsv");
    const auto shared = sharedBookList();
    // The counts are compared first because a failure ends the test, which keeps the index in the
    // loop below inside both lists.
    QCOMPARE(qsizetype(bible_books().size()), shared.size());
    for (qsizetype i = 0; i < shared.size(); ++i) {
        // Compared position by position, so the order of the books counts as well as their names.
        QCOMPARE(bible_books()[std::size_t(i)].english.toString(), shared[i].first);
        QCOMPARE(bible_books()[std::size_t(i)].turkish.toString(), shared[i].second);
    }
}

void TestScriptureReference::everyNameNamesOneBook()
{
    // Folded, no two books may share a name, or a store's name could not be
    // told apart.
    QHash<QString, int> bookOfKey;
    const auto books = bible_books();
    for (int i = 0; i < int(books.size()); ++i) {
        // The English and the Turkish name of one book may fold to the same key; what is refused
        // is a key shared by two books.
        for (const QStringView name : {books[i].english, books[i].turkish}) {
            const QString key = book_name_key(name);
            QVERIFY2(!key.isEmpty(), qPrintable(name.toString()));
            // value() falls back to i for a key not seen before, so a new key passes and a known
            // key passes only if it was stored for this same book.
            QVERIFY2(bookOfKey.value(key, i) == i, qPrintable(key));
            bookOfKey.insert(key, i);
        }
    }
    // spelling.book is a position in bible_books(), the same number as the i stored above. A short
    // or older spelling may equal a full name only when both belong to one book.
    for (const BookSpelling& spelling : book_spellings())
        QVERIFY2(bookOfKey.value(book_name_key(spelling.name), spelling.book) == spelling.book,
                 qPrintable(spelling.name.toString()));
    // These pin the folding: a dot after the number becomes a space, apostrophes go, double spaces
    // shrink to one, and letters lose case and marks. The capital İ must end as a plain i; Unicode
    // lower case alone would leave a combining dot behind it.
    QCOMPARE(book_name_key(u"1.Yuhanna"), QStringLiteral("1 yuhanna"));
    QCOMPARE(book_name_key(u"Mısır\u2019dan  Çıkış"), QStringLiteral("misirdan cikis"));
    QCOMPARE(book_name_key(u"İBRANİLER"), QStringLiteral("ibraniler"));
    QCOMPARE(book_name_key(u"Hâkimler"), QStringLiteral("hakimler"));
}

void TestScriptureReference::hintNamesGapsAndUnknownBooks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("english");

    const QString found = QStringLiteral("\u21B5 Romalılar ");
    // 28 to 38 are 11 records. 39 was typed outright, so it is named as missing.
    QTest::newRow("a verse left out at the range's end")
        << "Romalılar 8:28-39" << found + "8:28-39 \u00B7 11 ayet; 8:39 yok"
        << found + "8:28-39 \u00B7 11 verses; 8:39 missing";
    QTest::newRow("nothing missing") << "Romalılar 8:28-38" << found + "8:28-38 \u00B7 11 ayet"
                                     << found + "8:28-38 \u00B7 11 verses";
    // The count is of records, not of verse numbers: 9:1, 9:3-4, 9:5 and 9:6 make 4.
    QTest::newRow("a bridge inside the range")
        << "Romalılar 9:1-6" << found + "9:1-6 \u00B7 4 ayet; 9:2 yok; 9:3-4 birleşik"
        << found + "9:1-6 \u00B7 4 verses; 9:2 missing; 9:3-4 joined";
    // Where a chapter ends is not known: 8:39 is not named missing here.
    QTest::newRow("a gap and a bridge, across chapters")
        << "Romalılar 8:37-9:4" << found + "8:37-9:4 \u00B7 4 ayet; 9:2 yok; 9:3-4 birleşik"
        << found + "8:37-9:4 \u00B7 4 verses; 9:2 missing; 9:3-4 joined";
    // Only the gap between two held verses, 10:1 and 10:5, is known to be missing. Nothing is said
    // about verses after 5.
    QTest::newRow("a chapter held in part")
        << "Romalılar 10" << found + "10 \u00B7 2 ayet; 10:2-4 yok"
        << found + "10 \u00B7 2 verses; 10:2-4 missing";
    // Chapter 11 has no record at all and is named by its chapter number alone. The three records
    // are 10:1, 10:5 and 12:1.
    QTest::newRow("a chapter not held between two")
        << "Romalılar 10-12" << found + "10-12 \u00B7 3 ayet; 10:2-4; 11 yok"
        << found + "10-12 \u00B7 3 verses; 10:2-4; 11 missing";
    // The label shrinks to the one record found, but the missing part is still worked out from the
    // typed range.
    QTest::newRow("one verse found of a range")
        << "Romalılar 12:1-3" << found + "12:1 \u00B7 1 ayet; 12:2-3 yok"
        << found + "12:1 \u00B7 1 verse; 12:2-3 missing";
    QTest::newRow("a bridge alone names itself")
        << "Romalılar 9:4" << found + "9:3-4 \u00B7 1 ayet" << found + "9:3-4 \u00B7 1 verse";
    QTest::newRow("unknown book") << "Xyz 3:16"
                                  << "'Xyz' bir kitap adı olarak bilinmiyor"
                                  << "'Xyz' is not known as the name of a book";
    // 50 letters are cut to the first 40, and three dots mark the cut.
    QTest::newRow("a long unknown name is cut")
        << QString(50, QLatin1Char('q')) + QStringLiteral(" 1:1")
        << "'" + QString(40, QLatin1Char('q')) + "...' bir kitap adı olarak bilinmiyor"
        << "'" + QString(40, QLatin1Char('q')) + "...' is not known as the name of a book";
    // Several books begin with "Ye", so it is neither a known book nor an unknown one, and the
    // hint stays empty.
    QTest::newRow("a beginning of several books") << "Ye 1:1"
                                                  << ""
                                                  << "";
    QTest::newRow("no reference") << "Romalılar"
                                  << ""
                                  << "";
}

void TestScriptureReference::hintNamesGapsAndUnknownBooks()
{
    QFETCH(QString, typed);
    QFETCH(QString, turkish);
    QFETCH(QString, english);

    // Romans 8:28-38 (8:39 merged into 8:38 by the source), 9:1, 9:2
    // missing, 9:3-4 as one record, 9:5-6, 10:1 and 10:5, chapter 11
    // missing, 12:1.
    std::vector<AyetKaydi> store;
    // The text of each verse is just "r" because the expected hints use the book and the numbers
    // alone.
    for (int v = 28; v <= 38; ++v)
        store.push_back(verse("Romalılar", 8, v, "r"));
    store.push_back(verse("Romalılar", 9, 1, "r"));
    store.push_back(verse("Romalılar", 9, QStringLiteral("3-4"), "r"));
    store.push_back(verse("Romalılar", 9, 5, "r"));
    store.push_back(verse("Romalılar", 9, 6, "r"));
    store.push_back(verse("Romalılar", 10, 1, "r"));
    store.push_back(verse("Romalılar", 10, 5, "r"));
    store.push_back(verse("Romalılar", 12, 1, "r"));
    const PassageIndex index(store);
    const LangData texts = make_lang_data();
    const Passage passage = index.find(typed);
    // One Passage serves both languages: the language table affects the wording of the hint and
    // not what is found.
    QCOMPARE(passage_hint(passage, texts.value(QStringLiteral("tr"))).text, turkish);
    QCOMPARE(passage_hint(passage, texts.value(QStringLiteral("en"))).text, english);
    // refused stays false in every row, even for an unknown book.
    QVERIFY(!passage_hint(passage, texts.value(QStringLiteral("tr"))).refused);
}

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestScriptureReference)
#include "tst_scripture_reference.moc"
