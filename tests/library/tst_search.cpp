#include "library/byte_search.h"
#include "library/search_text.h"
#include "library/song_index.h"
#include "library/verse_index.h"

#include <QTest>

#include <random>
#include <string>
#include <string_view>

using Indices = QList<qsizetype>;

namespace {

Indices as_list(const std::vector<std::size_t>& found)
{
    Indices list;
    for (const std::size_t index : found)
        list << qsizetype(index);
    return list;
}

const QString kMusicalSymbol = QStringLiteral("𝄞"); // U+1D11E: D834 DD1E in UTF-16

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

} // namespace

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
    QTest::newRow("final sigma") << "ΟΔΟΣ ΚΑΙ ΣΑ" << "οδος και σα";
    QTest::newRow("capital sharp s") << "\u1E9E" << "ß";
    QTest::newRow("beyond U+FFFF") << "\U00010400" << "\U00010428";
    QTest::newRow("empty") << "" << "";
}

void TestSearch::lowerCasesWithDefaultFullMapping()
{
    QFETCH(QString, text);
    QFETCH(QString, lowered);
    QCOMPARE(search_lower(text), lowered);
    QCOMPARE(QString::fromStdString(search_lower_utf8(text)), lowered);
}

void TestSearch::findsSongs_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Indices>("expected");

    QTest::newRow("İsa") << "İsa" << Indices{0};
    QTest::newRow("İSA") << "İSA" << Indices{0};
    QTest::newRow("sa") << "sa" << Indices{0, 4};
    QTest::newRow("isa") << "isa" << Indices{};
    QTest::newRow("Isa") << "Isa" << Indices{};
    QTest::newRow("ISA") << "ISA" << Indices{};
    QTest::newRow("IŞIK") << "IŞIK" << Indices{1};
    QTest::newRow("işik") << "işik" << Indices{1};
    QTest::newRow("şik") << "şik" << Indices{1};
    QTest::newRow("ışık") << "ışık" << Indices{3};
    QTest::newRow("Işık") << "Işık" << Indices{2};
    QTest::newRow("işık") << "işık" << Indices{2};
    QTest::newRow("şık") << "şık" << Indices{2, 3};
    QTest::newRow("only in lyrics") << "çoban" << Indices{4};
    QTest::newRow("capitals find small forms") << "ŞÜKÜR" << Indices{4};
    QTest::newRow("precomposed ü") << "ü" << Indices{4};
    QTest::newRow("u with combining mark") << "u\u0308" << Indices{5};
    QTest::newRow("not across title and lyrics") << "bc" << Indices{};
    QTest::newRow("final sigma") << "ΟΔΟΣ" << Indices{7};
    QTest::newRow("medial sigma") << "οδοσ" << Indices{};
    QTest::newRow("beyond U+FFFF") << kMusicalSymbol << Indices{8};
    QTest::newRow("unpaired surrogate") << kMusicalSymbol.left(1) << Indices{};
    QTest::newRow("spaces count") << " yolu" << Indices{3};
    QTest::newRow("trailing space counts") << "yolu " << Indices{};
    QTest::newRow("empty query") << "" << Indices{0, 1, 2, 3, 4, 5, 6, 7, 8};
}

void TestSearch::findsSongs()
{
    QFETCH(QString, query);
    QFETCH(Indices, expected);
    const SongIndex index(sample_songs());
    QCOMPARE(as_list(index.find(query)), expected);
}

void TestSearch::findsVerses_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Indices>("expected");

    QTest::newRow("3:16 also finds 13:16, 3:160 and text")
        << "3:16" << Indices{0, 1, 2, 3};
    QTest::newRow("full reference") << "yuhanna 3:16" << Indices{0};
    QTest::newRow("reference prefix") << "YUHANNA 3:1" << Indices{0, 4};
    QTest::newRow("numbers held as strings") << "mezmur 3:16" << Indices{2};
    QTest::newRow("in text only") << "SEVDİ" << Indices{};
    QTest::newRow("in text only, default lower case") << "SEVDI" << Indices{0};
    QTest::newRow("one letter searches nothing") << "a" << Indices{};
    QTest::newRow("one space searches nothing") << " " << Indices{};
    QTest::newRow("lone İ is two code points") << "İ" << Indices{5};
    QTest::newRow("lone emoji is one code point") << "😀" << Indices{};
    QTest::newRow("emoji and space") << "😀 " << Indices{6};
    QTest::newRow("two spaces") << "  " << Indices{7};
    QTest::newRow("not across label and text") << "1:1e" << Indices{};
    QTest::newRow("1:1") << "1:1" << Indices{3, 5, 6};
    QTest::newRow("unpaired surrogate") << "a" + QString(QChar(0xD83D)) << Indices{};
    QTest::newRow("empty query") << "" << Indices{};
}

void TestSearch::findsVerses()
{
    QFETCH(QString, query);
    QFETCH(Indices, expected);
    const VerseIndex index(sample_verses());
    QCOMPARE(as_list(index.find(query)), expected);
}

void TestSearch::takesFirstMatchesInOrder_data()
{
    QTest::addColumn<int>("limit");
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
    const Indices expected = matching.first(qsizetype(cap));

    const SongIndex songIndex(songs);
    const VerseIndex verseIndex(verses);
    if (limit < 0) {
        QCOMPARE(as_list(songIndex.find("RAB")), expected);
        QCOMPARE(as_list(verseIndex.find("RAB")), expected);
        Indices first50;
        for (qsizetype i = 0; i < 50; ++i)
            first50 << i;
        QCOMPARE(as_list(songIndex.find("")), first50);
    } else {
        QCOMPARE(as_list(songIndex.find("RAB", cap)), expected);
        QCOMPARE(as_list(verseIndex.find("RAB", cap)), expected);
    }
}

void TestSearch::emptyStoresFindNothing()
{
    const SongIndex songs({});
    const VerseIndex verses({});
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
    const std::string alphabet = "ab\xFF";
    for (std::size_t length = 0; length < 80; ++length) {
        std::string storage(length + 1, '\0');
        for (char& c : storage)
            c = alphabet[random() % 3 == 0 ? 2 : random() % 2];
        const std::string_view haystack(storage.data() + 1, length);
        for (std::size_t needleLength = 1; needleLength <= 6; ++needleLength) {
            for (int attempt = 0; attempt < 12; ++attempt) {
                std::string needle(needleLength, 'a');
                for (char& c : needle)
                    c = alphabet[random() % 2];
                if (attempt % 3 == 0 && length >= needleLength) // one taken from the end
                    needle = std::string(haystack.substr(length - needleLength));
                const char* hit =
                    find_bytes(haystack.data(), haystack.size(), needle.data(), needle.size());
                const std::size_t expected = haystack.find(needle);
                const std::size_t got =
                    hit ? std::size_t(hit - haystack.data()) : std::string_view::npos;
                QCOMPARE(got, expected);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
