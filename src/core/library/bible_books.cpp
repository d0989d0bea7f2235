#include "library/bible_books.h"

#include <QList>

#include <array>

namespace {

// Book names from the project's list of English and Turkish names (written
// by hand from public book lists; names are facts, free to use). The English
// names are exactly the `kitap` names of the KJV verse files.
constexpr std::array<BibleBook, 66> kBooks{{
    {u"Genesis", u"Yaratılış"},
    {u"Exodus", u"Mısır'dan Çıkış"},
    {u"Leviticus", u"Levililer"},
    {u"Numbers", u"Çölde Sayım"},
    {u"Deuteronomy", u"Yasa'nın Tekrarı"},
    {u"Joshua", u"Yeşu"},
    {u"Judges", u"Hâkimler"},
    {u"Ruth", u"Rut"},
    {u"1 Samuel", u"1 Samuel"},
    {u"2 Samuel", u"2 Samuel"},
    {u"1 Kings", u"1 Krallar"},
    {u"2 Kings", u"2 Krallar"},
    {u"1 Chronicles", u"1 Tarihler"},
    {u"2 Chronicles", u"2 Tarihler"},
    {u"Ezra", u"Ezra"},
    {u"Nehemiah", u"Nehemya"},
    {u"Esther", u"Ester"},
    {u"Job", u"Eyüp"},
    {u"Psalms", u"Mezmurlar"},
    {u"Proverbs", u"Süleyman'ın Özdeyişleri"},
    {u"Ecclesiastes", u"Vaiz"},
    {u"Song of Solomon", u"Ezgiler Ezgisi"},
    {u"Isaiah", u"Yeşaya"},
    {u"Jeremiah", u"Yeremya"},
    {u"Lamentations", u"Ağıtlar"},
    {u"Ezekiel", u"Hezekiel"},
    {u"Daniel", u"Daniel"},
    {u"Hosea", u"Hoşea"},
    {u"Joel", u"Yoel"},
    {u"Amos", u"Amos"},
    {u"Obadiah", u"Ovadya"},
    {u"Jonah", u"Yunus"},
    {u"Micah", u"Mika"},
    {u"Nahum", u"Nahum"},
    {u"Habakkuk", u"Habakkuk"},
    {u"Zephaniah", u"Sefanya"},
    {u"Haggai", u"Hagay"},
    {u"Zechariah", u"Zekeriya"},
    {u"Malachi", u"Malaki"},
    {u"Matthew", u"Matta"},
    {u"Mark", u"Markos"},
    {u"Luke", u"Luka"},
    {u"John", u"Yuhanna"},
    {u"Acts", u"Elçilerin İşleri"},
    {u"Romans", u"Romalılar"},
    {u"1 Corinthians", u"1 Korintliler"},
    {u"2 Corinthians", u"2 Korintliler"},
    {u"Galatians", u"Galatyalılar"},
    {u"Ephesians", u"Efesliler"},
    {u"Philippians", u"Filipililer"},
    {u"Colossians", u"Koloseliler"},
    {u"1 Thessalonians", u"1 Selanikliler"},
    {u"2 Thessalonians", u"2 Selanikliler"},
    {u"1 Timothy", u"1 Timoteos"},
    {u"2 Timothy", u"2 Timoteos"},
    {u"Titus", u"Titus"},
    {u"Philemon", u"Filimon"},
    {u"Hebrews", u"İbraniler"},
    {u"James", u"Yakup"},
    {u"1 Peter", u"1 Petrus"},
    {u"2 Peter", u"2 Petrus"},
    {u"1 John", u"1 Yuhanna"},
    {u"2 John", u"2 Yuhanna"},
    {u"3 John", u"3 Yuhanna"},
    {u"Jude", u"Yahuda"},
    {u"Revelation", u"Vahiy"},
}};

constexpr std::array<BookSpelling, 3> kSpellings{{
    {18, u"Mezmur"},
    {18, u"Psalm"},
    {21, u"Song of Songs"},
}};

bool is_apostrophe(char32_t c)
{
    return c == U'\'' || c == U'`' || c == 0x2018 || c == 0x2019 || c == 0x02BC || c == 0x00B4;
}

} // namespace

std::span<const BibleBook> bible_books()
{
    return kBooks;
}

std::span<const BookSpelling> book_spellings()
{
    return kSpellings;
}

QString book_name_key(QStringView name)
{
    // Decomposed, a letter's accents are separate marks that can be left out.
    const QString decomposed = name.toString().normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size() + 1);
    bool pendingSpace = false;
    bool lastWasDigit = false;
    for (const char32_t c : QStringView(decomposed).toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing || is_apostrophe(c))
            continue;
        const bool digit = c >= U'0' && c <= U'9';
        if (!digit && !QChar::isLetter(c)) {
            pendingSpace = true;
            continue;
        }
        // A word never starts right after a number: "1Samuel" is "1 samuel".
        if ((pendingSpace || (lastWasDigit && !digit)) && !key.isEmpty())
            key += QLatin1Char(' ');
        pendingSpace = false;
        lastWasDigit = digit;
        // ı (U+0131) has no decomposition and lower-cases to itself.
        const char32_t lower = c == 0x0131 ? U'i' : QChar::toLower(c);
        key += QString::fromUcs4(&lower, 1);
    }
    return key;
}
