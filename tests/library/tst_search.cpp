/*
 * Checks song and verse search, and the lower-casing, folding and byte search beneath it, against
 * tables of expected answers. Results are compared as lists of record positions, so both the set
 * of matches and their order count. The main search tests first run a simple loop that applies the
 * lower-cased rule alone, then ask the index, which may add matches found once case and marks are
 * folded away. The sample records and the expected positions belong together: a record inserted,
 * moved or reworded can change rows far from it. Tests share no mutable state, since each builds
 * its own records and indexes.
 */
#include "library/byte_search.h"
#include "library/search_fold.h"
#include "library/search_text.h"
#include "library/song_index.h"
#include "library/verse_index.h"

#include <QTest>

#include <random>
#include <string>
#include <string_view>

using Indices = QList<qsizetype>;

namespace {

// Converts to the list type used in the data tables, keeping order and any duplicates, so a
// comparison also fails when the right records come back in the wrong order or twice.
Indices as_list(const std::vector<std::size_t>& found)
{
    Indices list;
    for (const std::size_t index : found)
        list << qsizetype(index);
    return list;
}

// Being a surrogate pair, it also supplies half a character: left(1) yields D834 alone, the query
// of the unpaired surrogate row.
const QString kMusicalSymbol = QStringLiteral("𝄞"); // U+1D11E: D834 DD1E in UTF-16

// The numbers beside the records are the positions that the rows expect. Record 8 is a trap for a
// query holding an unpaired surrogate: it contains the full pair, a question mark and U+FFFD, so a
// search by UTF-16 unit, or one that replaces the broken half with either character, would wrongly
// find it. Record 5 spells ü as u plus a combining mark, unlike record 4.
std::vector<IlahiKaydi> sample_songs()
{
    return {
        {"İsa Mesih", "Rab İsa gelir"},                    // 0
        {"IŞIK", "GÖKTEN"},                                // 1
        {"Işık", "yol"},                                   // 2
        {"ışık yolu", "karanlıkta"},                       // 3
        {"Sabah", "sözlerde ŞÜKÜR ve Çoban"},              // 4
        {"Kombine", "u\u0308 harfler"},                    // 5
        {"ab", "cd"},                                      // 6
        {"Ωδή", "ΟΔΟΣ ΚΑΙ"},                               // 7
        {"Nota " + kMusicalSymbol, "? \uFFFD"},            // 8
    };
}

// Chapter and verse are given as integers except in record 2, where they are strings; the label
// must come out alike for both. Record 6 has "a?" and "a" before U+FFFD, so that a query of "a"
// and a replaced surrogate would show up as a false match.
std::vector<AyetKaydi> sample_verses()
{
    return {
        {"Yuhanna", 3LL, 16LL, "Tanrı dünyayı çok sevdi"},         // 0
        {"Yaratılış", 13LL, 16LL, "toprak"},                       // 1
        {"Mezmur", QString("3"), QString("160"), "x"},             // 2
        {"Romalılar", 1LL, 1LL, "metin 3:16 içinde"},              // 3
        {"Yuhanna", 3LL, 1LL, "başlangıçta"},                      // 4
        {"İbraniler", 11LL, 1LL, "İman"},                          // 5
        {"Vahiy", 1LL, 1LL, "emoji 😀 burada a? a\uFFFD"},        // 6
        {"Markos", 2LL, 3LL, "iki  boşluk"},                       // 7
    };
}

// The lower-cased rule alone, written as plainly as it is said: the query,
// lower-cased, is contained in the title or the lyrics, lower-cased; the
// first 50 such songs. Stored texts are valid, so a query holding an
// unpaired surrogate is in none.
Indices plain_song_matches(const std::vector<IlahiKaydi>& songs, const QString& query)
{
    // Lower-casing can lengthen the query: "İ" becomes i followed by U+0307. That is why "isa" is
    // not contained in a lower-cased "İsa": the mark stands between i and s.
    const QString lowered = search_lower(query);
    Indices found;
    // The validity test is needed because contains compares UTF-16 units and would find D834
    // inside the whole symbol of sample record 8. An empty query is valid and contained in any
    // string, so it yields the first 50 songs.
    for (std::size_t i = 0; i < songs.size() && found.size() < 50 && lowered.isValidUtf16(); ++i) {
        // Title and lyrics are tested apart, so a match cannot run from one into the other: "bc"
        // does not find the song "ab" / "cd".
        if (search_lower(songs[i].title).contains(lowered) ||
            search_lower(songs[i].lyrics).contains(lowered))
            found << qsizetype(i);
    }
    return found;
}

// The same for verses: the reference label or the text, and a query of
// fewer than two code points after lower-casing finds nothing.
Indices plain_verse_matches(const std::vector<AyetKaydi>& verses, const QString& query)
{
    const QString lowered = search_lower(query);
    Indices found;
    // The length is taken after lower-casing and in code points, not UTF-16 units. "İ" therefore
    // passes with two (i and U+0307), while a lone emoji, two units but one code point, is turned
    // away.
    if (code_point_count(lowered) < 2 || !lowered.isValidUtf16())
        return found;
    for (std::size_t i = 0; i < verses.size() && found.size() < 50; ++i) {
        // The label is matched as plain text, not as parsed numbers, so "3:16" is also found
        // within "13:16" and "3:160".
        if (search_lower(reference_label(verses[i])).contains(lowered) ||
            search_lower(verses[i].metin).contains(lowered))
            found << qsizetype(i);
    }
    return found;
}

// Records whose folded text is longer or shorter than the text, or holds
// letters of other scripts with their marks.
std::vector<IlahiKaydi> changing_length_songs()
{
    // Record 4 loses its three closing marks when folded, and record 5 comes straight after it. A
    // search that locates hits in folded text must still assign them to the right record, although
    // the lengths before them have changed. Records 0 and 1 hold letters that must not be spelled
    // out as "ss" or "fi".
    return {
        {"Straße", "Gruß Gott"},                                    // 0
        {"ﬁnal ﬂight", "ligatures"},                                // 1
        {"Ba\u0308r", "decomposed"},                                // 2
        {"Bär", "precomposed"},                                     // 3
        {QString("ﬃß").repeated(300) + "\u0308\u0301\u0327", "x"},  // 4
        {"İsa", "after the long one"},                              // 5
        {"한국어 찬송", "Hangul, one letter becomes two or three"}, // 6
        {"שָׁלוֹם", "Hebrew with points"},                             // 7
        {"Йо́сиф", "Cyrillic with marks"},                           // 8
        {"Ἰησοῦς", "Greek with breathing and accent"},              // 9
        {"ΆΣΜΑ ΣΑΣ", "sigma at a word's end"},                      // 10
    };
}

// Records for the cap: each letter of the pattern one record, P found by
// the plain rule for "isa", F only by the folded one, N by neither; the
// suffix is added to each record.
std::vector<IlahiKaydi> patterned_songs(const QString& pattern, const QString& suffix)
{
    std::vector<IlahiKaydi> songs;
    for (const QChar kind : pattern) {
        // "İsa" lower-cases to i, U+0307, s, a, so "isa" finds it only after folding drops the
        // mark. A letter other than P or F counts as N.
        const QString word = kind == QLatin1Char('P')   ? QStringLiteral("Mesih isa")
                             : kind == QLatin1Char('F') ? QStringLiteral("Mesih İsa")
                                                        : QStringLiteral("Mesih");
        // The suffix follows the word directly, so a query of "isa" plus the same suffix still
        // matches P and F records.
        songs.push_back({word + suffix, QStringLiteral("söz")});
    }
    return songs;
}

// The end is excluded: range(1, 98, 2) gives 1, 3, ... 97, which is 49 positions. The step must be
// positive, or a range that is not empty would never reach its end.
Indices range(qsizetype from, qsizetype to, qsizetype step = 1)
{
    Indices list;
    for (qsizetype i = from; i < to; i += step)
        list << i;
    return list;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in _data
// is not a test itself; it fills the table for the slot of the same name without that ending,
// which then runs once per row. The two names must therefore stay in step, and each QFETCH must
// use a column's exact name and type.
class TestSearch final : public QObject {
    Q_OBJECT

private slots:
    void lowerCasesWithDefaultFullMapping_data();
    void lowerCasesWithDefaultFullMapping();
    void findsSongs_data();
    void findsSongs();
    void findsVerses_data();
    void findsVerses();
    void takesFirstMatchesInOrder_data();
    void takesFirstMatchesInOrder();
    void foldedMatchesFillBesideThePlainOnes_data();
    void foldedMatchesFillBesideThePlainOnes();
    void foldsAsDefined_data();
    void foldsAsDefined();
    void findsRecordsWhoseFoldingChangesTheirLength_data();
    void findsRecordsWhoseFoldingChangesTheirLength();
    void longQueries_data();
    void longQueries();
    void emptyStoresFindNothing();
    void byteSearchAgreesWithPlainSearch();
};

void TestSearch::lowerCasesWithDefaultFullMapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lowered");
    QTest::newRow("dotted capital I") << "İsa" << "i\u0307sa";
    QTest::newRow("dotless capital I") << "IŞIK" << "işik";
    QTest::newRow("mixed") << "Işık" << "işık";
    QTest::newRow("dotless small i unchanged") << "ı" << "ı";
    QTest::newRow("Turkish capitals") << "ÇĞÖŞÜ" << "çğöşü";
    QTest::newRow("ASCII") << "Rab 3:16 ABC" << "rab 3:16 abc";
    // Capital sigma depends on its place: at the end of ΟΔΟΣ it becomes ς, at the start of ΣΑ it
    // becomes σ.
    QTest::newRow("final sigma") << "ΟΔΟΣ ΚΑΙ ΣΑ" << "οδος και σα";
    QTest::newRow("capital sharp s") << "\u1E9E" << "ß";
    // In UTF-16 this letter is a surrogate pair, so lower-casing unit by unit would leave it
    // unchanged.
    QTest::newRow("beyond U+FFFF") << "\U00010400" << "\U00010428";
    QTest::newRow("empty") << "" << "";
}

void TestSearch::lowerCasesWithDefaultFullMapping()
{
    QFETCH(QString, text);
    QFETCH(QString, lowered);
    QCOMPARE(search_lower(text), lowered);
    // The UTF-8 variant must agree with the QString one; fromStdString decodes UTF-8, so the same
    // expected text serves both.
    QCOMPARE(QString::fromStdString(search_lower_utf8(text)), lowered);
}

// In these rows the second list contains the first: folding may add songs but does not remove one
// that the lower-cased rule finds.
void TestSearch::findsSongs_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Indices>("plain");    // the lower-cased rule alone
    QTest::addColumn<Indices>("expected"); // with the folded rule beside it

    QTest::newRow("İsa") << "İsa" << Indices{0} << Indices{0};
    QTest::newRow("İSA") << "İSA" << Indices{0} << Indices{0};
    QTest::newRow("sa") << "sa" << Indices{0, 4} << Indices{0, 4};
    QTest::newRow("isa") << "isa" << Indices{} << Indices{0};
    QTest::newRow("Isa") << "Isa" << Indices{} << Indices{0};
    QTest::newRow("ISA") << "ISA" << Indices{} << Indices{0};
    // Lower-cased this is "işik", which only record 1 yields, as records 2 and 3 keep a ı. Folded
    // it is "isik", and all three agree.
    QTest::newRow("IŞIK") << "IŞIK" << Indices{1} << Indices{1, 2, 3};
    QTest::newRow("işik") << "işik" << Indices{1} << Indices{1, 2, 3};
    QTest::newRow("şik") << "şik" << Indices{1} << Indices{1, 2, 3};
    QTest::newRow("ışık") << "ışık" << Indices{3} << Indices{1, 2, 3};
    QTest::newRow("Işık") << "Işık" << Indices{2} << Indices{1, 2, 3};
    QTest::newRow("işık") << "işık" << Indices{2} << Indices{1, 2, 3};
    QTest::newRow("şık") << "şık" << Indices{2, 3} << Indices{1, 2, 3};
    QTest::newRow("ISIK, Caps Lock on") << "ISIK" << Indices{} << Indices{1, 2, 3};
    QTest::newRow("only in lyrics") << "çoban" << Indices{4} << Indices{4};
    QTest::newRow("coban") << "coban" << Indices{} << Indices{4};
    QTest::newRow("sukur") << "sukur" << Indices{} << Indices{4};
    QTest::newRow("capitals find small forms") << "ŞÜKÜR" << Indices{4} << Indices{4};
    // Folded, the query is a bare u, so it also reaches "yolu" in record 3 and the decomposed
    // letter in record 5.
    QTest::newRow("precomposed ü") << "ü" << Indices{4} << Indices{3, 4, 5};
    QTest::newRow("u with combining mark") << "u\u0308" << Indices{5} << Indices{3, 4, 5};
    // The mark folds to nothing. An empty folded query must add no matches here, or it would bring
    // in all the songs; only the lower-cased rule finds record 5.
    QTest::newRow("combining mark only") << "\u0308" << Indices{5} << Indices{5};
    QTest::newRow("lone İ") << "İ" << Indices{0} << Indices{0, 1, 2, 3, 5};
    QTest::newRow("lone ı") << "ı" << Indices{2, 3} << Indices{0, 1, 2, 3, 5};
    QTest::newRow("not across title and lyrics") << "bc" << Indices{} << Indices{};
    QTest::newRow("final sigma") << "ΟΔΟΣ" << Indices{7} << Indices{7};
    // A σ typed in lower case stays as it is, even at a word's end, and folding does not equate it
    // with the ς that record 7 has there.
    QTest::newRow("medial sigma") << "οδοσ" << Indices{} << Indices{};
    QTest::newRow("Greek without its accent") << "ωδη" << Indices{} << Indices{7};
    QTest::newRow("Greek capitals with accent") << "ΩΔΉ" << Indices{7} << Indices{7};
    QTest::newRow("beyond U+FFFF") << kMusicalSymbol << Indices{8} << Indices{8};
    QTest::newRow("unpaired surrogate") << kMusicalSymbol.left(1) << Indices{} << Indices{};
    QTest::newRow("spaces count") << " yolu" << Indices{3} << Indices{3};
    // The query is not trimmed, and "yolu" ends its title, so no space follows it; the start of
    // the lyrics does not supply one.
    QTest::newRow("trailing space counts") << "yolu " << Indices{} << Indices{};
    QTest::newRow("empty query") << "" << Indices{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                 << Indices{0, 1, 2, 3, 4, 5, 6, 7, 8};
}

void TestSearch::findsSongs()
{
    QFETCH(QString, query);
    QFETCH(Indices, plain);
    QFETCH(Indices, expected);
    const auto songs = sample_songs();
    // Checking the simple loop first tells a wrong table entry apart from a fault in the index.
    QCOMPARE(plain_song_matches(songs, query), plain);
    QCOMPARE(as_list(SongIndex(songs).find(query)), expected);
}

void TestSearch::findsVerses_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Indices>("plain");    // the lower-cased rule alone
    QTest::addColumn<Indices>("expected"); // with the folded rule beside it

    // Records 0 to 2 match by label, record 3 by its text alone, its label being that of 1:1.
    QTest::newRow("3:16 also finds 13:16, 3:160 and text")
        << "3:16" << Indices{0, 1, 2, 3} << Indices{0, 1, 2, 3};
    QTest::newRow("full reference") << "yuhanna 3:16" << Indices{0} << Indices{0};
    QTest::newRow("reference prefix") << "YUHANNA 3:1" << Indices{0, 4} << Indices{0, 4};
    QTest::newRow("numbers held as strings") << "mezmur 3:16" << Indices{2} << Indices{2};
    // The query lower-cases to "sevdi" with U+0307 at the end, which the text lacks, so only
    // folding finds it. The next row, typed with I, matches without folding.
    QTest::newRow("in text only") << "SEVDİ" << Indices{} << Indices{0};
    QTest::newRow("in text only, default lower case") << "SEVDI" << Indices{0} << Indices{0};
    QTest::newRow("book without Turkish letters") << "romalilar" << Indices{} << Indices{3};
    // Both İ of the query gain a mark when lower-cased, but the stored name has a plain i in the
    // middle, so the lower-cased rule fails even though the first letters agree.
    QTest::newRow("book typed with İ") << "İBRANİLER" << Indices{} << Indices{5};
    QTest::newRow("book typed with I") << "IBRANILER 11" << Indices{} << Indices{5};
    QTest::newRow("text without Turkish letters") << "baslangicta" << Indices{} << Indices{4};
    QTest::newRow("one letter searches nothing") << "a" << Indices{} << Indices{};
    QTest::newRow("one space searches nothing") << " " << Indices{} << Indices{};
    QTest::newRow("lone ı searches nothing") << "ı" << Indices{} << Indices{};
    // The minimum of two code points applies to each form of the query separately. Lower-cased it
    // has two and is searched; folded it is a single i, which would otherwise match nearly all the
    // verses.
    QTest::newRow("lone İ is two code points, folded one") << "İ" << Indices{5} << Indices{5};
    // Two code points are enough to search by the lower-cased rule, but no verse has these marks
    // in a row, and the folded query is empty.
    QTest::newRow("combining marks only") << "\u0307\u0308" << Indices{} << Indices{};
    QTest::newRow("lone emoji is one code point") << "😀" << Indices{} << Indices{};
    QTest::newRow("emoji and space") << "😀 " << Indices{6} << Indices{6};
    QTest::newRow("two spaces") << "  " << Indices{7} << Indices{7};
    // Record 6 has a label ending in 1:1 and a text starting with e; joining the two without a
    // separator would make this match.
    QTest::newRow("not across label and text") << "1:1e" << Indices{} << Indices{};
    QTest::newRow("1:1") << "1:1" << Indices{3, 5, 6} << Indices{3, 5, 6};
    QTest::newRow("unpaired surrogate") << "a" + QString(QChar(0xD83D)) << Indices{} << Indices{};
    QTest::newRow("empty query") << "" << Indices{} << Indices{};
}

void TestSearch::findsVerses()
{
    QFETCH(QString, query);
    QFETCH(Indices, plain);
    QFETCH(Indices, expected);
    const auto verses = sample_verses();
    QCOMPARE(plain_verse_matches(verses, query), plain);
    QCOMPARE(as_list(VerseIndex(verses).find(query)), expected);
}

void TestSearch::takesFirstMatchesInOrder_data()
{
    QTest::addColumn<int>("limit");
    // -1 stands for calling find without a limit, so that its default is what gets tested.
    QTest::newRow("default cap of 50") << -1;
    QTest::newRow("smaller limit") << 7;
    QTest::newRow("zero") << 0;
}

void TestSearch::takesFirstMatchesInOrder()
{
    QFETCH(int, limit);
    // 200 records; every third one matches, in its title or its text by turns.
    std::vector<IlahiKaydi> songs;
    std::vector<AyetKaydi> verses;
    Indices matching;
    // The matches are 0, 3, ... 198, which makes 67, more than the default cap, so the cap really
    // cuts the result. Positions 0, 6, 12 match in the title and 3, 9, 15 in the lyrics. Verses
    // carry the word in their text each time.
    for (int i = 0; i < 200; ++i) {
        const bool match = i % 3 == 0;
        const QString word = match ? QStringLiteral("Rabbim") : QStringLiteral("Tanrım");
        const bool inTitle = i % 2 == 0;
        songs.push_back({inTitle ? word : QStringLiteral("Başlık"), inTitle ? "söz" : word});
        verses.push_back({"Mezmur", 1LL, (long long)i, word});
        if (match)
            matching << i;
    }
    QCOMPARE(matching.size(), 67);
    const std::size_t cap = limit < 0 ? 50 : std::size_t(limit);
    // first needs a count no greater than the 67 matches; a larger limit row would need more
    // records. For a limit of 0 it gives an empty list.
    const Indices expected = matching.first(qsizetype(cap));

    const SongIndex songIndex(songs);
    const VerseIndex verseIndex(verses);
    if (limit < 0) {
        QCOMPARE(as_list(songIndex.find("RAB")), expected);
        QCOMPARE(as_list(verseIndex.find("RAB")), expected);
        // An empty song query takes records in order whether or not they hold the word, hence 0 to
        // 49 and not the multiples of three.
        Indices first50;
        for (qsizetype i = 0; i < 50; ++i)
            first50 << i;
        QCOMPARE(as_list(songIndex.find("")), first50);
    } else {
        QCOMPARE(as_list(songIndex.find("RAB", cap)), expected);
        QCOMPARE(as_list(verseIndex.find("RAB", cap)), expected);
    }
}

void TestSearch::foldedMatchesFillBesideThePlainOnes_data()
{
    // Plain matches claim places first, folded ones fill what remains up to 50, and the result is
    // then in library order. With 40 F before 20 P, 30 places remain: F records 0 to 29 enter, 30
    // to 39 do not, and P records 40 to 59 follow.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Indices>("expected");

    const QString F30 = QString(30, QLatin1Char('F'));
    // Sixty plain matches use up all 50 places, so the 30 folded ones are left out although they
    // come earlier in the library.
    QTest::newRow("plain result of 50 kept whole")
        << F30 + QString(60, QLatin1Char('P')) << range(30, 80);
    QTest::newRow("folded additions fill the room, in library order")
        << QString(40, QLatin1Char('F')) + QString(20, QLatin1Char('P'))
        << range(0, 30) + range(40, 60);
    QTest::newRow("interleaved, plain reaches 50")
        << QStringLiteral("FP").repeated(50) << range(1, 100, 2);
    // The 49 plain matches sit at 1, 3, ... 97, leaving one place, which goes to the earliest
    // folded match, record 0.
    QTest::newRow("interleaved, plain 49: one addition")
        << QStringLiteral("FP").repeated(49) + QStringLiteral("FFFFF")
        << Indices{0} + range(1, 98, 2);
    QTest::newRow("plain 49 at the end, one addition from the start")
        << QString(60, QLatin1Char('F')) + QString(49, QLatin1Char('P'))
        << Indices{0} + range(60, 109);
    QTest::newRow("no plain match") << QString(70, QLatin1Char('F')) << range(0, 50);
    QTest::newRow("neither between") << QStringLiteral("NFNPNFN") << Indices{1, 3, 5};
    QTest::newRow("nothing") << QStringLiteral("NNN") << Indices{};
}

void TestSearch::foldedMatchesFillBesideThePlainOnes()
{
    QFETCH(QString, pattern);
    QFETCH(Indices, expected);
    // The same records and query three ways: all of Latin letters (one scan
    // of the folded text), with a character beyond the fold table in every
    // record (each record looked at for the plain rule), and in the query
    // too (both rules one after the other).
    const QString emoji = QStringLiteral(" \U0001F64F");
    const QList<std::pair<QString, QString>> ways{{"", ""}, {emoji, ""}, {emoji, emoji}};
    for (const auto& [recordSuffix, querySuffix] : ways) {
        const auto songs = patterned_songs(pattern, recordSuffix);
        const QString query = QStringLiteral("isa") + querySuffix;
        const Indices plain = plain_song_matches(songs, query);
        const Indices found = as_list(SongIndex(songs).find(query));
        QCOMPARE(found, expected);
        // Every plain result is kept, in its order.
        Indices kept;
        // Reduces the result to its plain members. Comparing that with the whole plain list shows
        // both that none was pushed out by a folded match and that their order held.
        for (const qsizetype i : found) {
            if (plain.contains(i))
                kept << i;
        }
        QCOMPARE(kept, plain);
    }
}

void TestSearch::foldsAsDefined_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // Folding lower-cases, drops combining marks, also those inside precomposed letters, and turns
    // ı into i, so the Turkish i letters all end up the same.
    QTest::newRow("dotted capital I") << "İsa"
                                      << "isa";
    QTest::newRow("dotless capital I") << "IŞIK"
                                       << "isik";
    QTest::newRow("dotless small i") << "ışık"
                                     << "isik";
    QTest::newRow("Turkish letters") << "ÇĞÖŞÜ çğöşü"
                                     << "cgosu cgosu";
    QTest::newRow("circumflex") << "Hâkim, îman, Ûmit"
                                << "hakim, iman, umit";
    QTest::newRow("decomposed") << "u\u0308 I\u0307"
                                << "u i";
    // An empty result from a query that is not empty is a case the searches must handle, or it
    // would match each record.
    QTest::newRow("marks only") << "\u0307\u0308\u0301"
                                << "";
    QTest::newRow("sharp s stays") << "Straße ẞ"
                                   << "straße ß";
    // Only canonical decomposition takes place: a compatibility form such as this ligature is not
    // split into f and i.
    QTest::newRow("ligature stays") << "ﬁ"
                                    << "ﬁ";
    QTest::newRow("Greek") << "Ἰησοῦς ΆΣΜΑ"
                           << "ιησους ασμα";
    // The first sigma precedes a letter, the second ends its word and becomes ς, and the lone one
    // has no letter before it, so it stays σ.
    QTest::newRow("final sigma by what follows") << "ΣΑΣ Σ"
                                                 << "σας σ";
    QTest::newRow("Hebrew points") << "שָׁלוֹם"
                                   << "שלום";
    QTest::newRow("Cyrillic") << "Йо́сиф Ёлка"
                              << "иосиф елка";
    // Canonical decomposition also splits a Hangul syllable into its letters, here one code point
    // into three.
    QTest::newRow("Hangul into letters") << "한"
                                         << "\u1112\u1161\u11AB";
    QTest::newRow("beyond U+FFFF") << "\U00010400"
                                   << "\U00010428";
    // Folding passes the broken unit through and still lower-cases what follows, so refusing such
    // a query is left to the search.
    QTest::newRow("unpaired surrogate kept")
        << QString(QChar(0xD800)) + "A" << QString(QChar(0xD800)) + "a";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSearch::foldsAsDefined()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(search_fold(text), folded);
}

void TestSearch::findsRecordsWhoseFoldingChangesTheirLength_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Indices>("plain");
    QTest::addColumn<Indices>("expected");
    QTest::newRow("ß is not ss") << "STRASSE" << Indices{} << Indices{};
    QTest::newRow("ß") << "straße" << Indices{0} << Indices{0};
    QTest::newRow("capital sharp s") << "GRUẞ" << Indices{0} << Indices{0};
    QTest::newRow("ligature is not its letters") << "fin" << Indices{} << Indices{};
    QTest::newRow("ligature itself") << "ﬁnal" << Indices{1} << Indices{1};
    // Each spelling of ä finds only its own record by the lower-cased rule; folded, both queries
    // become "bar" and find both records.
    QTest::newRow("precomposed finds both") << "bär" << Indices{3} << Indices{2, 3};
    QTest::newRow("decomposed finds both") << "ba\u0308r" << Indices{2} << Indices{2, 3};
    QTest::newRow("neither form") << "BAR" << Indices{} << Indices{2, 3};
    // The hit lies just past the long record 4, whose folded text is shorter than the original, so
    // a wrong offset would name a neighbouring record.
    QTest::newRow("after a record that folds shorter") << "isa" << Indices{} << Indices{5};
    // Folded, the query is "ß" alone: the record with Straße comes in.
    QTest::newRow("marks after the long record")
        << "ß\u0308\u0301\u0327" << Indices{4} << Indices{0, 4};
    QTest::newRow("Hangul syllable") << "찬송" << Indices{6} << Indices{6};
    QTest::newRow("Hebrew without points") << "שלום" << Indices{} << Indices{7};
    QTest::newRow("Cyrillic without marks") << "иосиф" << Indices{} << Indices{8};
    QTest::newRow("Cyrillic as written") << "ЙО́СИФ" << Indices{8} << Indices{8};
    QTest::newRow("Greek without marks") << "ιησους" << Indices{} << Indices{9};
    QTest::newRow("Greek medial sigma") << "ΣΑΣ" << Indices{10} << Indices{10};
    QTest::newRow("Greek accent dropped") << "ασμα" << Indices{} << Indices{10};
    // Each word occurs in some record, but the query is one unbroken text, not a set of words, so
    // no record matches.
    QTest::newRow("mixed scripts") << "İsa Ἰησοῦς שָׁלוֹם" << Indices{} << Indices{};
}

void TestSearch::findsRecordsWhoseFoldingChangesTheirLength()
{
    QFETCH(QString, query);
    QFETCH(Indices, plain);
    QFETCH(Indices, expected);
    const auto songs = changing_length_songs();
    QCOMPARE(plain_song_matches(songs, query), plain);
    QCOMPARE(as_list(SongIndex(songs).find(query)), expected);
}

// Queries far longer than any sample record must simply find nothing. The marks row also folds
// from 10,000 characters to none. The lyrics row matches only by folding, because the İ in "GELİR"
// gains a mark that the stored "gelir" lacks.
void TestSearch::longQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Indices>("songs");
    QTest::addColumn<Indices>("verses");
    QTest::newRow("10,000 letters") << QString(10000, QLatin1Char('a')) << Indices{} << Indices{};
    QTest::newRow("10,000 dotted capitals")
        << QStringLiteral("İ").repeated(10000) << Indices{} << Indices{};
    QTest::newRow("10,000 marks") << QStringLiteral("\u0308").repeated(10000) << Indices{}
                                  << Indices{};
    QTest::newRow("10,000 unpaired surrogates")
        << QString(10000, QChar(0xDC00)) << Indices{} << Indices{};
    // A whole lyrics typed in: found by itself.
    QTest::newRow("whole lyrics") << "RAB İSA GELİR" << Indices{0} << Indices{};
}

void TestSearch::longQueries()
{
    QFETCH(QString, query);
    QFETCH(Indices, songs);
    QFETCH(Indices, verses);
    // The index is a temporary that lives until the comparison ends, and as_list has copied the
    // positions by then.
    QCOMPARE(as_list(SongIndex(sample_songs()).find(query)), songs);
    QCOMPARE(as_list(VerseIndex(sample_verses()).find(query)), verses);
}

void TestSearch::emptyStoresFindNothing()
{
    const SongIndex songs({});
    const VerseIndex verses({});
    // An empty query otherwise returns the first songs, so with no records it needs its own check.
    QVERIFY(songs.find("").empty());
    QVERIFY(songs.find("rab").empty());
    QVERIFY(verses.find("rab").empty());
}

void TestSearch::byteSearchAgreesWithPlainSearch()
{
    // Haystacks of every length up to a few blocks, from a two-letter
    // alphabet so that near misses abound, plus the 0xFF field separator;
    // each is searched at an unaligned address too.
    std::mt19937 random(7);
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    const std::string alphabet = "ab\xFF";
    for (std::size_t length = 0; length < 80; ++length) {
        // One spare byte at the front lets the haystack start at offset 1 of the buffer. It also
        // keeps the pointer valid when the length is 0.
        std::string storage(length + 1, '\0');
        for (char& c : storage)
            c = alphabet[random() % 3 == 0 ? 2 : random() % 2];
        const std::string_view haystack(storage.data() + 1, length);
        for (std::size_t needleLength = 1; needleLength <= 6; ++needleLength) {
            for (int attempt = 0; attempt < 12; ++attempt) {
                std::string needle(needleLength, 'a');
                for (char& c : needle)
                    c = alphabet[random() % 2];
                // On attempts 0, 3, 6 and 9 the needle is the haystack's tail, so a match surely
                // exists and may lie flush with the last byte, where a block-wise search can stop
                // short. Such a needle may contain 0xFF; the random ones do not.
                if (attempt % 3 == 0 && length >= needleLength) // one taken from the end
                    needle = std::string(haystack.substr(length - needleLength));
                const char* hit =
                    find_bytes(haystack.data(), haystack.size(), needle.data(), needle.size());
                const std::size_t expected = haystack.find(needle);
                // A null result means not found and is mapped to npos, so it compares directly
                // with what string_view reports. The first occurrence is required, not just any.
                const std::size_t got =
                    hit ? std::size_t(hit - haystack.data()) : std::string_view::npos;
                QCOMPARE(got, expected);
            }
        }
    }
}

// Supplies main with a QCoreApplication, so the tests run without a display. The moc include below
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
