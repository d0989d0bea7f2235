/*
 * Checks hymn numbers from the text a user types to the list of songs shown, with tables of values
 * held in memory. A song stores its numbers as pairs of hymnal name and number text, so "12a" and
 * "0317" survive reading as they stand. The search compares by value instead: it turns text into
 * an integer, which makes "0317" equal to 317 and leaves "12a" unfindable. The main hymnal links
 * the two halves, since a number index covers the songs of a single hymnal. Each table function
 * feeds the test of the same name, and no state passes between tests.
 */
#include "library/hymn_numbers.h"
#include "library/plain_song_reader.h"
#include "library/song_library.h"

#include <QTest>

#include <optional>

using Numbers = std::vector<HymnNumber>;
using Indices = std::vector<std::size_t>;
// Columns made with addColumn() and read with QFETCH need types known to Qt's meta-type system.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(Numbers)
Q_DECLARE_METATYPE(Indices)

namespace {

// The lyrics are a fixed filler, since the tests that use this helper look only at the hymn
// numbers.
IlahiKaydi song(const QString& title, const Numbers& numbers)
{
    return IlahiKaydi{title, QStringLiteral("words"), {}, numbers};
}

// Puts the given markup straight under the root, between title and lyrics, without escaping it, so
// a row can hold references, odd quotes or nested elements. The text is UTF-8, as the XML
// declaration says.
QByteArray songDocument(const QByteArray& songbooks)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<song>\n  <title>Rab</title>\n" +
           songbooks + "\n  <lyrics>Söz</lyrics>\n</song>\n";
}

} // namespace

// The number rules: what a typed number and a file's number stand for, a
// title line with a number, the songbooks the song library reads (in its
// one-pass reader and the general one alike), the main hymnal, and the
// number search that lists its songs first.
class TestHymnNumbers final : public QObject {
    Q_OBJECT

private slots:
    void typedNumbers_data();
    void typedNumbers();
    void titleLines_data();
    void titleLines();
    void songbooksRead_data();
    void songbooksRead();
    void mainHymnal_data();
    void mainHymnal();
    void numberSearch_data();
    void numberSearch();
};

// A typed number is made of ASCII digits, may have spaces around it, and lies between 1 and 99999.
// Anything else gives no number at all, never a part of one: "12a" is not read as 12.
void TestHymnNumbers::typedNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("number");
    const std::optional<int> none;
    QTest::newRow("a number") << "317" << std::optional<int>(317);
    QTest::newRow("spaces around") << "  42 " << std::optional<int>(42);
    QTest::newRow("leading zeros") << "012" << std::optional<int>(12);
    QTest::newRow("the highest") << "99999" << std::optional<int>(99999);
    QTest::newRow("zero") << "0" << none;
    QTest::newRow("zeros") << "000" << none;
    QTest::newRow("negative") << "-3" << none;
    QTest::newRow("plus sign") << "+3" << none;
    // This value doesn't fit in a 32-bit int, so it must be refused and not wrap round to some
    // other hymn.
    QTest::newRow("eleven digits") << "99999999999" << none;
    QTest::newRow("one past the highest") << "100000" << none;
    QTest::newRow("a letter after") << "12a" << none;
    QTest::newRow("a fraction") << "3.5" << none;
    QTest::newRow("a space inside") << "3 17" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("only spaces") << "   " << none;
    // These are real digits to Unicode, and QChar::isDigit() accepts them, so a check built on it
    // would let both rows through.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0663\u0661") << none;
    QTest::newRow("full-width digits") << QStringLiteral("\uFF13") << none;
}

void TestHymnNumbers::typedNumbers()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, number);
    QCOMPARE(hymn_number_of(text), number);
}

// A numbered title is a number, a full stop, white space and some words, in that order. Each row
// that breaks the form expects no result, so the line would not be split at all.
void TestHymnNumbers::titleLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("number"); // empty: no numbered title
    QTest::addColumn<QString>("title");
    QTest::newRow("hymnal style") << "317. Büyüksün Rab"
                                  << "317"
                                  << "Büyüksün Rab";
    QTest::newRow("spaces collapsed") << "  12.   Rab   benim "
                                      << "12"
                                      << "Rab benim";
    // The number stays text here, zeros included, while typedNumbers() expects 012 to become 12.
    QTest::newRow("leading zero kept") << "007. Rab"
                                       << "007"
                                       << "Rab";
    QTest::newRow("a tab after the stop") << "5.\tRab"
                                          << "5"
                                          << "Rab";
    QTest::newRow("no full stop") << "317 Büyüksün Rab"
                                  << ""
                                  << "";
    QTest::newRow("no space") << "317.Büyüksün"
                              << ""
                              << "";
    QTest::newRow("no title") << "317."
                              << ""
                              << "";
    QTest::newRow("only spaces after") << "317.   "
                                       << ""
                                       << "";
    // Zero is refused here just as it is when typed.
    QTest::newRow("zero") << "0. Rab"
                          << ""
                          << "";
    QTest::newRow("too long a number") << "99999999999. Rab"
                                       << ""
                                       << "";
    QTest::newRow("a letter in the number") << "12a. Rab"
                                            << ""
                                            << "";
    // The full stop is followed by a digit and not by white space, so the 3 is not taken for a
    // hymn number.
    QTest::newRow("a decimal") << "3.5 Rab"
                               << ""
                               << "";
    QTest::newRow("a parenthesis") << "2) Rab"
                                   << ""
                                   << "";
    QTest::newRow("words first") << "Rab 317. Büyük"
                                 << ""
                                 << "";
}

void TestHymnNumbers::titleLines()
{
    QFETCH(QString, line);
    QFETCH(QString, number);
    QFETCH(QString, title);
    const std::optional<NumberedTitle> numbered = numbered_title(line);
    // An empty number in the table stands for a line without a numbered title. The test then ends
    // early, because there is no result to look into.
    QCOMPARE(numbered.has_value(), !number.isEmpty());
    if (!numbered)
        return;
    QCOMPARE(numbered->number, number);
    QCOMPARE(numbered->title, title);
}

// The last column tells whether the one-pass reader accepts the document. Where it is false, that
// reader must return nothing, and the general one must still find the expected numbers.
void TestHymnNumbers::songbooksRead_data()
{
    QTest::addColumn<QByteArray>("songbooks");
    QTest::addColumn<Numbers>("numbers");
    QTest::addColumn<bool>("plainForm"); // the one-pass reader takes the document
    const QString yeni = QStringLiteral("Yeni İlahiler");
    QTest::newRow("none") << QByteArray() << Numbers{} << true;
    QTest::newRow("one") << QByteArray(R"(<songbook name="Yeni İlahiler" entry="317"/>)")
                         << Numbers{{yeni, "317"}} << true;
    // The hymnals keep the order of the file, B before A, and an entry such as 12a is kept
    // although it isn't a plain number.
    QTest::newRow("two hymnals in file order")
        << QByteArray(R"(<songbook name="B" entry="2"/><songbook name="A" entry="12a"/>)")
        << Numbers{{"B", "2"}, {"A", "12a"}} << true;
    QTest::newRow("attributes the other way round, single quotes")
        << QByteArray("<songbook entry='5' name='A'></songbook>") << Numbers{{"A", "5"}} << true;
    // A missing name gives an empty hymnal name and the number is kept, while a missing or blank
    // entry drops the whole songbook.
    QTest::newRow("no name: the hymnal without one")
        << QByteArray(R"(<songbook entry="9"/>)") << Numbers{{"", "9"}} << true;
    QTest::newRow("no entry: no number")
        << QByteArray(R"(<songbook name="A"/>)") << Numbers{} << true;
    QTest::newRow("an empty entry")
        << QByteArray(R"(<songbook name="A" entry="  "/>)") << Numbers{} << true;
    QTest::newRow("white space collapsed")
        << QByteArray("<songbook name=\" Yeni \t İlahiler \" entry=\"\n 31 \"/>")
        << Numbers{{yeni, "31"}} << true;
    // The references must be resolved: &#51; is the character 3 and &amp; is a plain ampersand.
    QTest::newRow("a reference in a value (general reader)")
        << QByteArray(R"(<songbook name="A &amp; B" entry="&#51;"/>)") << Numbers{{"A & B", "3"}}
        << false;
    // The nested songbook gives no number, yet the document as a whole still suits the one-pass
    // reader.
    QTest::newRow("not a child of the root")
        << QByteArray(R"(<meta><songbook name="A" entry="1"/></meta>)") << Numbers{} << true;
    QTest::newRow("in a namespace")
        << QByteArray(R"(<x:songbook xmlns:x="urn:x" name="A" entry="1"/>)") << Numbers{} << false;
    // The longest name allowed has 200 characters. The one with 201 is dropped whole, not cut
    // short, and the songbook after it is still read.
    QTest::newRow("a name over the bound")
        << QByteArray("<songbook name=\"" + QByteArray(201, 'a') +
                      "\" entry=\"1\"/>"
                      "<songbook name=\"" +
                      QByteArray(200, 'a') + "\" entry=\"2\"/>")
        << Numbers{{QString(200, 'a'), "2"}} << true;
    QTest::newRow("a number over the bound")
        << QByteArray(R"(<songbook name="A" entry="12345678901234567"/>)") << Numbers{} << true;
    QByteArray many;
    Numbers kept;
    // Builds 20 songbooks and expects the first ones up to the limit. The expected list follows
    // the constant, so the row tests the cut only while the constant is below 20.
    for (int i = 1; i <= 20; ++i) {
        many += "<songbook name=\"A\" entry=\"" + QByteArray::number(i) + "\"/>";
        if (i <= int(kMaxHymnNumbersPerSong))
            kept.push_back({"A", QString::number(i)});
    }
    QTest::newRow("more than a song keeps") << many << kept << true;
}

void TestHymnNumbers::songbooksRead()
{
    QFETCH(QByteArray, songbooks);
    QFETCH(Numbers, numbers);
    QFETCH(bool, plainForm);
    const QByteArray document = songDocument(songbooks);
    const std::optional<IlahiKaydi> read = parse_song_document(document);
    QVERIFY(read);
    // Title and lyrics are checked as well, so that reading the songbooks can't disturb the
    // elements around them.
    QCOMPARE(read->title, QStringLiteral("Rab"));
    QCOMPARE(read->lyrics, QStringLiteral("Söz"));
    QCOMPARE(read->hymnNumbers, numbers);
    // Both readers give the same numbers.
    const QString text = QString::fromUtf8(document);
    // Calling the general reader directly covers it even for documents that the one-pass reader
    // accepts.
    const std::optional<IlahiKaydi> general = read_song_xml(text);
    QVERIFY(general);
    QCOMPARE(general->hymnNumbers, numbers);
    const std::optional<IlahiKaydi> plain = read_plain_song(text);
    // A refusal where the table expects acceptance fails too, so the one-pass reader can't quietly
    // stop taking a form it should handle.
    QCOMPARE(plain.has_value(), plainForm);
    if (plain)
        QCOMPARE(plain->hymnNumbers, numbers);
}

// An empty optional means that there is no main hymnal, while name("") means the hymnal without a
// name. The two must not be mixed up.
void TestHymnNumbers::mainHymnal_data()
{
    QTest::addColumn<std::vector<IlahiKaydi>>("songs");
    QTest::addColumn<std::optional<QString>>("chosen");
    QTest::addColumn<std::optional<QString>>("main");
    const std::optional<QString> none;
    const auto name = [](const char* n) { return std::optional<QString>(QString::fromUtf8(n)); };
    // Yeni is in three songs (a, b, d) with three numbers; Eski is in two songs (b, c), also with
    // three numbers. Counting songs makes Yeni win 3 to 2, while counting numbers would give a
    // tie.
    const std::vector<IlahiKaydi> twoHymnals{
        song("a", {{"Yeni", "1"}}), song("b", {{"Yeni", "2"}, {"Eski", "7"}}),
        song("c", {{"Eski", "8"}, {"Eski", "9"}}), song("d", {{"Yeni", "3"}})};
    QTest::newRow("no numbers") << std::vector<IlahiKaydi>{song("a", {})} << none << none;
    // A choice counts only if some song has a number in that hymnal, so here it yields nothing.
    QTest::newRow("no numbers, one chosen")
        << std::vector<IlahiKaydi>{song("a", {})} << name("Yeni") << none;
    QTest::newRow("the only hymnal")
        << std::vector<IlahiKaydi>{song("a", {{"Eski", "1"}}), song("b", {})} << none
        << name("Eski");
    QTest::newRow("the only one, unnamed")
        << std::vector<IlahiKaydi>{song("a", {{"", "317"}})} << none << name("");
    QTest::newRow("most songs, not most numbers") << twoHymnals << none << name("Yeni");
    QTest::newRow("chosen") << twoHymnals << name("Eski") << name("Eski");
    // Falls back to the hymnal with the most songs, as if nothing had been chosen.
    QTest::newRow("chosen but not in the library") << twoHymnals << name("Kayıp") << name("Yeni");
    // Each hymnal has one song. Müjde wins by name although Zafer comes first in the library, so
    // the result doesn't hang on the order of the songs.
    QTest::newRow("a tie goes to the first name")
        << std::vector<IlahiKaydi>{song("a", {{"Zafer", "1"}}), song("b", {{"Müjde", "1"}})} << none
        << name("Müjde");
}

void TestHymnNumbers::mainHymnal()
{
    QFETCH(std::vector<IlahiKaydi>, songs);
    QFETCH(std::optional<QString>, chosen);
    QFETCH(std::optional<QString>, main);
    QCOMPARE(main_hymnal(songs, chosen), main);
}

// The values are positions in the song list of numberSearch(). The searchHits column stands in for
// the result of a text search; it is given by the table and not computed, so only the number
// lookup and the merging are tested.
void TestHymnNumbers::numberSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Indices>("numberHits");
    QTest::addColumn<Indices>("searchHits");
    QTest::addColumn<Indices>("shown");
    // Song 2 is in both lists: {2} and {0, 2, 3} merge into {2, 0, 3}, with the song moved to the
    // front and not repeated.
    QTest::newRow("a number first, then the search without it")
        << "317" << Indices{2} << Indices{0, 2, 3} << Indices{2, 0, 3};
    QTest::newRow("two songs of one number, in library order")
        << "5" << Indices{1, 3} << Indices{3} << Indices{1, 3};
    QTest::newRow("leading zeros find the same") << "0317" << Indices{2} << Indices{} << Indices{2};
    QTest::newRow("no song of that number") << "8" << Indices{} << Indices{0} << Indices{0};
    QTest::newRow("zero") << "0" << Indices{} << Indices{1} << Indices{1};
    QTest::newRow("negative") << "-3" << Indices{} << Indices{} << Indices{};
    QTest::newRow("too long") << "99999999999" << Indices{} << Indices{} << Indices{};
    QTest::newRow("12a is no number even where a file has it")
        << "12a" << Indices{} << Indices{} << Indices{};
    // 77 belongs to song c in Eski, but the index is built for Yeni.
    QTest::newRow("another hymnal's number") << "77" << Indices{} << Indices{} << Indices{};
}

void TestHymnNumbers::numberSearch()
{
    QFETCH(QString, query);
    QFETCH(Indices, numberHits);
    QFETCH(Indices, searchHits);
    QFETCH(Indices, shown);
    // Song c has 317 and 0317 in the same hymnal. Both have the value 317, and a search must still
    // list the song once.
    const std::vector<IlahiKaydi> songs{
        song("a", {}), song("b", {{"Yeni", "5"}}),
        song("c", {{"Yeni", "317"}, {"Eski", "77"}, {"Yeni", "0317"}}),
        song("d", {{"Yeni", "5"}, {"Yeni", "12a"}})};
    const HymnNumberIndex index(songs, QStringLiteral("Yeni"));
    QCOMPARE(index.find(query), numberHits);
    QCOMPARE(numbers_first(index.find(query), searchHits), shown);
    // At most the limit, the number's songs first.
    QCOMPARE(numbers_first({3, 1}, {0, 1, 2}, 3), (Indices{3, 1, 0}));
    // The limit cuts the number's own songs too, so song 1 is dropped here. The brackets around
    // Indices{...} keep commas inside the braces from splitting the macro's arguments.
    QCOMPARE(numbers_first({3, 1}, {0, 1, 2}, 1), (Indices{3}));
    // Without a main hymnal nothing is indexed, so 5 finds no song although songs b and d have it.
    QVERIFY(HymnNumberIndex(songs, std::nullopt).find(QStringLiteral("5")).empty());
}

// The tested functions work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestHymnNumbers)
#include "tst_hymn_numbers.moc"
