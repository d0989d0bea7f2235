/*
 * Gives the number of verses in each chapter of a book, read from tables fixed at compile time.
 * Each book has an array as long as its chapter count, and one outer table holds a view of each
 * array, so books of 1 to 150 chapters share one lookup. A call only picks a row and returns the
 * view; no counts are copied, and the data lives as long as the program. Both levels count from 0:
 * book 42 is John, and its chapter 3 is at position 2, where the value 36 stands.
 */
#include "import/bible/standard_verse_counts.h"

#include <array>

// Taken once from the King James Version (1769) as the project's shared
// data holds it (data/kjv.json: 66 books, 1,189 chapters, 31,102 verses),
// the versification most English and Turkish Protestant Bibles follow.
// One row per book in canonical order, the verse count of each chapter.
namespace {

// The number in the name is the position in kBooks below, counted from 0. The array size is
// written out by hand: one value too many does not compile, but one too few compiles and leaves a
// 0 at the end, which would read as a chapter without verses.
constexpr std::array<std::uint8_t, 50> kBook0{// Genesis
                                              31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18,
                                              24, 21, 16, 27, 33, 38, 18, 34, 24, 20, 67, 34, 35,
                                              46, 22, 35, 43, 55, 32, 20, 31, 29, 43, 36, 30, 23,
                                              23, 57, 38, 34, 34, 28, 34, 31, 22, 33, 26};
constexpr std::array<std::uint8_t, 40> kBook1{
    // Exodus
    22, 25, 22, 31, 23, 30, 25, 32, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26,
    36, 31, 33, 18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38};
constexpr std::array<std::uint8_t, 27> kBook2{// Leviticus
                                              17, 16, 17, 35, 19, 30, 38, 36, 24,
                                              20, 47, 8,  59, 57, 33, 34, 16, 30,
                                              37, 27, 24, 33, 44, 23, 55, 46, 34};
// Chapters 16 and 17 have 50 and 13 verses; Hebrew editions divide the same 63 as 35 and 28. A
// text numbered that way can hold a verse 17:28 that lies beyond the count here without being
// faulty.
constexpr std::array<std::uint8_t, 36> kBook3{// Numbers
                                              54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16,
                                              33, 45, 41, 50, 13, 32, 22, 29, 35, 41, 30, 25,
                                              18, 65, 23, 31, 40, 16, 54, 42, 56, 29, 34, 13};
constexpr std::array<std::uint8_t, 34> kBook4{// Deuteronomy
                                              46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32,
                                              18, 29, 23, 22, 20, 22, 21, 20, 23, 30, 25, 22,
                                              19, 19, 26, 68, 29, 20, 30, 52, 29, 12};
constexpr std::array<std::uint8_t, 24> kBook5{// Joshua
                                              18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24,
                                              33, 15, 63, 10, 18, 28, 51, 9,  45, 34, 16, 33};
constexpr std::array<std::uint8_t, 21> kBook6{// Judges
                                              36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40,
                                              15, 25, 20, 20, 31, 13, 31, 30, 48, 25};
constexpr std::array<std::uint8_t, 4> kBook7{// Ruth
                                             22, 23, 18, 22};
constexpr std::array<std::uint8_t, 31> kBook8{// 1 Samuel
                                              28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15,
                                              25, 23, 52, 35, 23, 58, 30, 24, 42, 15, 23,
                                              29, 22, 44, 25, 12, 25, 11, 31, 13};
constexpr std::array<std::uint8_t, 24> kBook9{// 2 Samuel
                                              27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31,
                                              39, 33, 37, 23, 29, 33, 43, 26, 22, 51, 39, 25};
constexpr std::array<std::uint8_t, 22> kBook10{// 1 Kings
                                               53, 46, 28, 34, 18, 38, 51, 66, 28, 29, 43,
                                               33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 53};
constexpr std::array<std::uint8_t, 25> kBook11{// 2 Kings
                                               18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 21, 21, 25,
                                               29, 38, 20, 41, 37, 37, 21, 26, 20, 37, 20, 30};
constexpr std::array<std::uint8_t, 29> kBook12{// 1 Chronicles
                                               54, 55, 24, 43, 26, 81, 40, 40, 44, 14,
                                               47, 40, 14, 17, 29, 43, 27, 17, 19, 8,
                                               30, 19, 32, 31, 31, 32, 34, 21, 30};
constexpr std::array<std::uint8_t, 36> kBook13{// 2 Chronicles
                                               17, 18, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16,
                                               22, 15, 19, 14, 19, 34, 11, 37, 20, 12, 21, 27,
                                               28, 23, 9,  27, 36, 27, 21, 33, 25, 33, 27, 23};
constexpr std::array<std::uint8_t, 10> kBook14{// Ezra
                                               11, 70, 13, 24, 17, 22, 28, 36, 15, 44};
constexpr std::array<std::uint8_t, 13> kBook15{// Nehemiah
                                               11, 20, 32, 23, 19, 19, 73, 18, 38, 39, 36, 47, 31};
// Ten chapters, the last of 3 verses: the longer Greek Esther is not counted here and has an entry
// of its own in the deuterocanon table.
constexpr std::array<std::uint8_t, 10> kBook16{// Esther
                                               22, 23, 15, 17, 14, 14, 10, 17, 32, 3};
constexpr std::array<std::uint8_t, 42> kBook17{
    // Job
    22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34,
    30, 17, 25, 6,  14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 24, 34, 17};
// The values reach from 2 in Psalm 117 (position 116) to 176 in Psalm 119 (position 118), the
// lowest and the highest of all the books. That still fits std::uint8_t, whose limit is 255; a
// larger constant in the braces would not compile. Psalm titles are not counted: Psalm 51 has 19
// verses, where Hebrew editions that number the title have 21. Psalm 151 is kept in the
// deuterocanon table, as AddPs.
constexpr std::array<std::uint8_t, 150> kBook18{
    // Psalms
    6,  12, 8,  8,  12, 10, 17, 9,  20,  18, 7,  8,  6,  7,  5,  11, 15, 50, 14, 9,  13, 31,
    6,  10, 22, 12, 14, 9,  11, 12, 24,  11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5,  26,
    17, 11, 9,  14, 20, 23, 19, 9,  6,   7,  23, 13, 11, 11, 17, 12, 8,  12, 11, 10, 13, 20,
    7,  35, 36, 5,  24, 20, 28, 23, 10,  12, 20, 72, 13, 19, 16, 8,  18, 12, 13, 17, 7,  18,
    52, 17, 16, 15, 5,  23, 11, 13, 12,  9,  9,  5,  8,  28, 22, 35, 45, 48, 43, 13, 31, 7,
    10, 10, 9,  8,  18, 19, 2,  29, 176, 7,  8,  9,  4,  8,  5,  6,  5,  6,  8,  8,  3,  18,
    3,  3,  21, 26, 9,  8,  24, 13, 10,  7,  12, 15, 21, 10, 20, 14, 9,  6};
constexpr std::array<std::uint8_t, 31> kBook19{// Proverbs
                                               33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31,
                                               28, 25, 35, 33, 33, 28, 24, 29, 30, 31, 29,
                                               35, 34, 28, 28, 27, 28, 27, 33, 31};
constexpr std::array<std::uint8_t, 12> kBook20{// Ecclesiastes
                                               18, 26, 22, 16, 20, 12, 29, 17, 18, 20, 10, 14};
constexpr std::array<std::uint8_t, 8> kBook21{// Song of Solomon
                                              17, 17, 11, 16, 16, 13, 13, 14};
// The 66 here is the number of Isaiah's chapters. That kBooks also has 66 entries is chance, and
// neither size depends on the other.
constexpr std::array<std::uint8_t, 66> kBook22{
    // Isaiah
    31, 22, 26, 6,  30, 13, 25, 22, 21, 34, 16, 6,  22, 32, 9,  14, 14, 7,  25, 6,  17, 25,
    18, 23, 12, 21, 13, 29, 24, 33, 9,  20, 24, 17, 10, 22, 38, 22, 8,  31, 29, 25, 28, 28,
    25, 13, 15, 22, 26, 11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 12, 25, 24};
constexpr std::array<std::uint8_t, 52> kBook23{// Jeremiah
                                               19, 37, 25, 31, 31, 30, 34, 22, 26, 25, 23, 17, 27,
                                               22, 21, 21, 27, 23, 15, 18, 14, 30, 40, 10, 38, 24,
                                               22, 17, 32, 24, 40, 44, 26, 22, 19, 32, 21, 28, 18,
                                               16, 18, 22, 13, 30, 5,  28, 7,  47, 39, 46, 64, 34};
// Chapter 3 has 66 verses, three for each of the 22 letters of the Hebrew alphabet, so the high
// value between the 22s is no slip.
constexpr std::array<std::uint8_t, 5> kBook24{// Lamentations
                                              22, 22, 66, 22, 22};
constexpr std::array<std::uint8_t, 48> kBook25{
    // Ezekiel
    28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8,  63, 24, 32, 14, 49, 32, 31, 49, 27,
    17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35};
// Chapter 3 ends at 30, without the Prayer of Azariah, and the book at chapter 12: Susanna and Bel
// are entries of their own in the deuterocanon table.
constexpr std::array<std::uint8_t, 12> kBook26{// Daniel
                                               21, 49, 30, 37, 31, 28, 28, 27, 27, 21, 45, 13};
constexpr std::array<std::uint8_t, 14> kBook27{// Hosea
                                               11, 23, 5,  19, 15, 11, 16,
                                               14, 17, 15, 12, 14, 16, 9};
// Hebrew editions have four chapters, splitting the 32 verses of chapter 2 into 27 and 5. A text
// numbered that way has a chapter 4 with no value here, so the size has to be checked before a
// chapter is looked up.
constexpr std::array<std::uint8_t, 3> kBook28{// Joel
                                              20, 32, 21};
constexpr std::array<std::uint8_t, 9> kBook29{// Amos
                                              15, 16, 15, 13, 27, 14, 17, 14, 15};
// A book of one chapter still gets an array, so callers receive a span of size 1 and need no
// special case; the count is at position 0. Philemon, 2 John, 3 John and Jude are kept the same
// way.
constexpr std::array<std::uint8_t, 1> kBook30{// Obadiah
                                              21};
constexpr std::array<std::uint8_t, 4> kBook31{// Jonah
                                              17, 10, 10, 11};
constexpr std::array<std::uint8_t, 7> kBook32{// Micah
                                              16, 13, 12, 13, 15, 16, 20};
constexpr std::array<std::uint8_t, 3> kBook33{// Nahum
                                              15, 13, 19};
constexpr std::array<std::uint8_t, 3> kBook34{// Habakkuk
                                              17, 20, 19};
constexpr std::array<std::uint8_t, 3> kBook35{// Zephaniah
                                              18, 15, 20};
constexpr std::array<std::uint8_t, 2> kBook36{// Haggai
                                              15, 23};
constexpr std::array<std::uint8_t, 14> kBook37{// Zechariah
                                               21, 13, 10, 14, 11, 15, 14,
                                               23, 17, 12, 17, 14, 9,  21};
// The last Old Testament book, at position 38. Hebrew editions join the 6 verses of chapter 4 to
// chapter 3, which then has 24 instead of 18.
constexpr std::array<std::uint8_t, 4> kBook38{// Malachi
                                              14, 17, 18, 6};
// The New Testament begins here, at position 39. A value is the highest verse number of the
// chapter, not a count of the verses a given translation prints: chapter 17 stands at 27 although
// many modern editions leave out verse 21.
constexpr std::array<std::uint8_t, 28> kBook39{// Matthew
                                               25, 23, 17, 25, 48, 34, 29, 34, 38, 42,
                                               30, 50, 58, 36, 39, 28, 27, 35, 30, 34,
                                               46, 46, 39, 51, 46, 75, 66, 20};
constexpr std::array<std::uint8_t, 16> kBook40{// Mark
                                               45, 28, 35, 41, 43, 56, 37, 38,
                                               50, 52, 33, 44, 37, 72, 47, 20};
constexpr std::array<std::uint8_t, 24> kBook41{// Luke
                                               80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59,
                                               35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53};
constexpr std::array<std::uint8_t, 21> kBook42{// John
                                               51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57,
                                               50, 38, 31, 27, 33, 26, 40, 42, 31, 25};
constexpr std::array<std::uint8_t, 28> kBook43{// Acts
                                               26, 47, 26, 37, 42, 15, 60, 40, 43, 48,
                                               30, 25, 52, 28, 41, 40, 34, 28, 41, 38,
                                               40, 30, 35, 27, 27, 32, 44, 31};
constexpr std::array<std::uint8_t, 16> kBook44{// Romans
                                               32, 29, 31, 25, 21, 23, 25, 39,
                                               33, 21, 36, 21, 14, 23, 33, 27};
constexpr std::array<std::uint8_t, 16> kBook45{// 1 Corinthians
                                               31, 16, 23, 21, 13, 20, 40, 13,
                                               27, 33, 34, 31, 13, 40, 58, 24};
constexpr std::array<std::uint8_t, 13> kBook46{// 2 Corinthians
                                               24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 14};
constexpr std::array<std::uint8_t, 6> kBook47{// Galatians
                                              24, 21, 29, 31, 26, 18};
constexpr std::array<std::uint8_t, 6> kBook48{// Ephesians
                                              23, 22, 21, 32, 33, 24};
constexpr std::array<std::uint8_t, 4> kBook49{// Philippians
                                              30, 30, 21, 23};
constexpr std::array<std::uint8_t, 4> kBook50{// Colossians
                                              29, 23, 25, 18};
constexpr std::array<std::uint8_t, 5> kBook51{// 1 Thessalonians
                                              10, 20, 13, 18, 28};
constexpr std::array<std::uint8_t, 3> kBook52{// 2 Thessalonians
                                              12, 17, 18};
constexpr std::array<std::uint8_t, 6> kBook53{// 1 Timothy
                                              20, 15, 16, 16, 25, 21};
constexpr std::array<std::uint8_t, 4> kBook54{// 2 Timothy
                                              18, 26, 17, 22};
constexpr std::array<std::uint8_t, 3> kBook55{// Titus
                                              16, 15, 15};
constexpr std::array<std::uint8_t, 1> kBook56{// Philemon
                                              25};
constexpr std::array<std::uint8_t, 13> kBook57{// Hebrews
                                               14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25};
constexpr std::array<std::uint8_t, 5> kBook58{// James
                                              27, 26, 18, 17, 20};
constexpr std::array<std::uint8_t, 5> kBook59{// 1 Peter
                                              25, 25, 22, 19, 14};
constexpr std::array<std::uint8_t, 3> kBook60{// 2 Peter
                                              21, 22, 18};
constexpr std::array<std::uint8_t, 5> kBook61{// 1 John
                                              10, 29, 24, 21, 21};
constexpr std::array<std::uint8_t, 1> kBook62{// 2 John
                                              13};
// Some modern editions divide the last verse and reach 15, so a verse one above this value is not
// by itself a mistake in the text.
constexpr std::array<std::uint8_t, 1> kBook63{// 3 John
                                              14};
constexpr std::array<std::uint8_t, 1> kBook64{// Jude
                                              25};
// The highest position, 65. Chapter 12 ends at 17; some editions count an 18th verse there, taken
// from the start of chapter 13.
constexpr std::array<std::uint8_t, 22> kBook65{// Revelation
                                               20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19,
                                               17, 18, 20, 8,  21, 18, 24, 21, 15, 27, 21};

// The order is the lookup: position i must hold the array numbered i, and two swapped rows would
// give wrong counts with no error from the compiler. The size is written out here too, so a row
// left off the end would compile and leave an empty span. Spans are used because arrays of
// different lengths are different types and could not share one table. The kBooks of
// deuterocanon.cpp does not clash with this one, as both are in unnamed namespaces.
constexpr std::array<std::span<const std::uint8_t>, 66> kBooks{
    kBook0,  kBook1,  kBook2,  kBook3,  kBook4,  kBook5,  kBook6,  kBook7,  kBook8,  kBook9,
    kBook10, kBook11, kBook12, kBook13, kBook14, kBook15, kBook16, kBook17, kBook18, kBook19,
    kBook20, kBook21, kBook22, kBook23, kBook24, kBook25, kBook26, kBook27, kBook28, kBook29,
    kBook30, kBook31, kBook32, kBook33, kBook34, kBook35, kBook36, kBook37, kBook38, kBook39,
    kBook40, kBook41, kBook42, kBook43, kBook44, kBook45, kBook46, kBook47, kBook48, kBook49,
    kBook50, kBook51, kBook52, kBook53, kBook54, kBook55, kBook56, kBook57, kBook58, kBook59,
    kBook60, kBook61, kBook62, kBook63, kBook64, kBook65,
};

} // namespace

// The position in the returned row is the chapter number minus 1. Chapters are not checked here:
// the caller must compare with the span's size first, since indexing a span past its end is
// undefined.
std::span<const std::uint8_t> standard_verse_counts(int book)
{
    // Covers the -1 that the book lookups give for a book outside the 66, as well as 66 and above.
    // The empty span has size 0, so a loop over the chapters simply does not run.
    if (book < 0 || book >= int(kBooks.size()))
        return {};
    return kBooks[std::size_t(book)];
}
