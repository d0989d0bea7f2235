#include "library/bible_books.h"

#include "library/search_fold.h"

#include <QList>

#include <array>
#include <utility>

namespace {

// Book names from the project's list of English and Turkish names (written
// by hand from public book lists; names are facts, free to use). The English
// names are exactly the `kitap` names of the KJV verse files. The OSIS ids
// are those CrossWire's mod2osis writes; the USFM codes come from the USFM
// 3.1 book identifier table (identifiers are facts, free to use).
constexpr std::array<BibleBook, 66> kBooks{{
    {u"Genesis", u"Yaratılış", u"Gen", u"GEN"},
    {u"Exodus", u"Mısır'dan Çıkış", u"Exod", u"EXO"},
    {u"Leviticus", u"Levililer", u"Lev", u"LEV"},
    {u"Numbers", u"Çölde Sayım", u"Num", u"NUM"},
    {u"Deuteronomy", u"Yasa'nın Tekrarı", u"Deut", u"DEU"},
    {u"Joshua", u"Yeşu", u"Josh", u"JOS"},
    {u"Judges", u"Hâkimler", u"Judg", u"JDG"},
    {u"Ruth", u"Rut", u"Ruth", u"RUT"},
    {u"1 Samuel", u"1 Samuel", u"1Sam", u"1SA"},
    {u"2 Samuel", u"2 Samuel", u"2Sam", u"2SA"},
    {u"1 Kings", u"1 Krallar", u"1Kgs", u"1KI"},
    {u"2 Kings", u"2 Krallar", u"2Kgs", u"2KI"},
    {u"1 Chronicles", u"1 Tarihler", u"1Chr", u"1CH"},
    {u"2 Chronicles", u"2 Tarihler", u"2Chr", u"2CH"},
    {u"Ezra", u"Ezra", u"Ezra", u"EZR"},
    {u"Nehemiah", u"Nehemya", u"Neh", u"NEH"},
    {u"Esther", u"Ester", u"Esth", u"EST"},
    {u"Job", u"Eyüp", u"Job", u"JOB"},
    {u"Psalms", u"Mezmurlar", u"Ps", u"PSA"},
    {u"Proverbs", u"Süleyman'ın Özdeyişleri", u"Prov", u"PRO"},
    {u"Ecclesiastes", u"Vaiz", u"Eccl", u"ECC"},
    {u"Song of Solomon", u"Ezgiler Ezgisi", u"Song", u"SNG"},
    {u"Isaiah", u"Yeşaya", u"Isa", u"ISA"},
    {u"Jeremiah", u"Yeremya", u"Jer", u"JER"},
    {u"Lamentations", u"Ağıtlar", u"Lam", u"LAM"},
    {u"Ezekiel", u"Hezekiel", u"Ezek", u"EZK"},
    {u"Daniel", u"Daniel", u"Dan", u"DAN"},
    {u"Hosea", u"Hoşea", u"Hos", u"HOS"},
    {u"Joel", u"Yoel", u"Joel", u"JOL"},
    {u"Amos", u"Amos", u"Amos", u"AMO"},
    {u"Obadiah", u"Ovadya", u"Obad", u"OBA"},
    {u"Jonah", u"Yunus", u"Jonah", u"JON"},
    {u"Micah", u"Mika", u"Mic", u"MIC"},
    {u"Nahum", u"Nahum", u"Nah", u"NAM"},
    {u"Habakkuk", u"Habakkuk", u"Hab", u"HAB"},
    {u"Zephaniah", u"Sefanya", u"Zeph", u"ZEP"},
    {u"Haggai", u"Hagay", u"Hag", u"HAG"},
    {u"Zechariah", u"Zekeriya", u"Zech", u"ZEC"},
    {u"Malachi", u"Malaki", u"Mal", u"MAL"},
    {u"Matthew", u"Matta", u"Matt", u"MAT"},
    {u"Mark", u"Markos", u"Mark", u"MRK"},
    {u"Luke", u"Luka", u"Luke", u"LUK"},
    {u"John", u"Yuhanna", u"John", u"JHN"},
    {u"Acts", u"Elçilerin İşleri", u"Acts", u"ACT"},
    {u"Romans", u"Romalılar", u"Rom", u"ROM"},
    {u"1 Corinthians", u"1 Korintliler", u"1Cor", u"1CO"},
    {u"2 Corinthians", u"2 Korintliler", u"2Cor", u"2CO"},
    {u"Galatians", u"Galatyalılar", u"Gal", u"GAL"},
    {u"Ephesians", u"Efesliler", u"Eph", u"EPH"},
    {u"Philippians", u"Filipililer", u"Phil", u"PHP"},
    {u"Colossians", u"Koloseliler", u"Col", u"COL"},
    {u"1 Thessalonians", u"1 Selanikliler", u"1Thess", u"1TH"},
    {u"2 Thessalonians", u"2 Selanikliler", u"2Thess", u"2TH"},
    {u"1 Timothy", u"1 Timoteos", u"1Tim", u"1TI"},
    {u"2 Timothy", u"2 Timoteos", u"2Tim", u"2TI"},
    {u"Titus", u"Titus", u"Titus", u"TIT"},
    {u"Philemon", u"Filimon", u"Phlm", u"PHM"},
    {u"Hebrews", u"İbraniler", u"Heb", u"HEB"},
    {u"James", u"Yakup", u"Jas", u"JAS"},
    {u"1 Peter", u"1 Petrus", u"1Pet", u"1PE"},
    {u"2 Peter", u"2 Petrus", u"2Pet", u"2PE"},
    {u"1 John", u"1 Yuhanna", u"1John", u"1JN"},
    {u"2 John", u"2 Yuhanna", u"2John", u"2JN"},
    {u"3 John", u"3 Yuhanna", u"3John", u"3JN"},
    {u"Jude", u"Yahuda", u"Jude", u"JUD"},
    {u"Revelation", u"Vahiy", u"Rev", u"REV"},
}};

// Further names and short forms, beside the two names of kBooks. Where
// they come from (all facts of public translations and reference works,
// written by hand; see bible_books_sources.md beside this file):
// - singulars for a single psalm and a second English title;
// - the book names of the 1941 Turkish translation (Kitabı Mukaddes) and its
//   later printings, a numbered book written with its number in Arabic
//   figures (book_name_key() reads "I.", "II", "III" the same way);
// - short forms that are no beginning of one name only: the abbreviations
//   the 2001 Turkish translation cites by ("Yu", "Yeş", "Yşa", "Va", "Flp",
//   "Flm") and the English ones of common handbooks ("Jn", "Mt", "Phil",
//   "Phlm"). A beginning that fits one book ("Çık", "Özd", "Mat", "1Ko",
//   "Gen", "Ex", "1 Cor") needs no row: the lookup takes it.
constexpr BookSpelling kSpellings[] = {
    {18, u"Mezmur"},
    {18, u"Psalm"},
    {21, u"Song of Songs"},
    // 1941 translation and the common shorter names
    {0, u"Tekvin"},
    {1, u"Çıkış"},
    {3, u"Sayılar"},
    {4, u"Tesniye"},
    {17, u"Eyub"},
    {19, u"Süleymanın Meselleri"},
    {19, u"Meseller"},
    {19, u"Özdeyişler"},
    {21, u"Neşideler Neşidesi"},
    {22, u"İşaya"},
    {24, u"Yeremyanın Mersiyeleri"},
    {24, u"Mersiyeler"},
    {30, u"Obadya"},
    {35, u"Tsefanya"},
    {36, u"Haggay"},
    {37, u"Zekarya"},
    {43, u"Resullerin İşleri"},
    {44, u"Romalılara"},
    {44, u"Romalılara Mektup"},
    {45, u"1 Korintoslulara"},
    {46, u"2 Korintoslulara"},
    {47, u"Galatyalılara"},
    {48, u"Efesoslulara"},
    {49, u"Filipililere"},
    {50, u"Koloselilere"},
    {51, u"1 Selaniklilere"},
    {52, u"2 Selaniklilere"},
    {53, u"1 Timoteosa"},
    {54, u"2 Timoteosa"},
    {55, u"Titusa"},
    {56, u"Filimona"},
    {57, u"İbranilere"},
    {58, u"Yakubun Mektubu"},
    {58, u"Yakubun"},
    {59, u"1 Petrusun"},
    {60, u"2 Petrusun"},
    {61, u"1 Yuhannanın"},
    {62, u"2 Yuhannanın"},
    {63, u"3 Yuhannanın"},
    {64, u"Yahudanın"},
    // Turkish short forms that are no beginning of one name
    {5, u"Yeş"},
    {22, u"Yşa"},
    {42, u"Yu"},
    {49, u"Flp"},
    {56, u"Flm"},
    {65, u"Va"},
    // English short forms that are no beginning of one name
    {4, u"Dt"},
    {6, u"Jdg"},
    {10, u"1 Kgs"},
    {11, u"2 Kgs"},
    {18, u"Pss"},
    {25, u"Ezk"},
    {39, u"Mt"},
    {40, u"Mk"},
    {41, u"Lk"},
    {42, u"Jn"},
    {49, u"Phil"},
    {49, u"Php"},
    {56, u"Phlm"},
    {56, u"Phm"},
    {58, u"Jas"},
    {61, u"1 Jn"},
    {62, u"2 Jn"},
    {63, u"3 Jn"},
};

// A leading Roman number of a numbered book, as its Arabic figure.
constexpr std::pair<QStringView, QStringView> kRomanNumbers[] = {
    {u"iii ", u"3 "},
    {u"ii ", u"2 "},
    {u"i ", u"1 "},
};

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
    // Letters folded as the search folds them, after the compatibility
    // forms are taken apart ("ﬁ" is "fi" in a book's name).
    const QString folded = search_fold(name.toString().normalized(QString::NormalizationForm_KD));
    QString key;
    key.reserve(folded.size() + 1);
    bool pendingSpace = false;
    bool lastWasDigit = false;
    for (const char32_t c : QStringView(folded).toUcs4()) {
        if (is_apostrophe(c))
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
        key += QString::fromUcs4(&c, 1);
    }
    // "I. Korintliler", "II Timoteos": a Roman number before a name.
    for (const auto& [roman, arabic] : kRomanNumbers) {
        if (key.startsWith(roman) && key.size() > roman.size() &&
            QChar::isLetter(key.at(roman.size()).unicode())) {
            key.replace(0, roman.size(), arabic.toString());
            break;
        }
    }
    return key;
}
