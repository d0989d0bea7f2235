/*
 * Checks song credits at each hand-over: XML bytes to IlahiKaydi, IlahiKaydi to WorkspaceEntry
 * through make_song_entry, and WorkspaceEntry to service JSON and back. Two readers take the
 * decoded XML, read_plain_song and read_song_xml, and where both accept a document they must
 * agree. Limits act differently on the two kinds of input: what is too much in a song file is cut,
 * while a credits object in a service file that breaks a rule is dropped whole and its song stays.
 */
#include "library/plain_song_reader.h"
#include "library/song_library.h"
#include "library/xml_text_decoder.h"
#include "session/service_file.h"
#include "support/workspace_values.h"

#include <QTest>

// A song's credits on their way from its song file to the workspace:
// read by both song readers alike and bounded, carried by the entry, and
// kept by service files only where there are credits.

Q_DECLARE_METATYPE(SongCredits)

class TestSongCreditsStorage final : public QObject {
    Q_OBJECT

private slots:
    void songFileCredits_data();
    void songFileCredits();
    void creditsAreBounded();
    void entryCarriesTheCredits();
    void serviceKeepsTheCredits();
    void hymnNumberReachesTheEntryAndTheService();
    void serviceWithoutCreditsIsWrittenAsBefore();
    void creditsOfTheWrongShapeAreIgnored_data();
    void creditsOfTheWrongShapeAreIgnored();
};

void TestSongCreditsStorage::songFileCredits_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<SongCredits>("credits");

    QTest::newRow("none") << QByteArray("<song><title>A</title><lyrics>B</lyrics></song>")
                          << SongCredits{};
    // The literal is split after 9F because a hex escape takes in the hex digits that follow it,
    // and the e of the name is one.
    QTest::newRow("as the importer writes them")
        << QByteArray("<?xml version=\"1.0\"?>\n<song>\n  <title>A</title>\n"
                      "  <author>Ay\xC5\x9F"
                      "e Yazar</author>\n  <author>M &amp; B</author>\n"
                      "  <copyright>2001 \xC3\x96rnek</copyright>\n  <ccli>1234567</ccli>\n"
                      "  <lyrics>B</lyrics>\n</song>\n")
        << SongCredits{{QStringLiteral("Ayşe Yazar"), QStringLiteral("M & B")},
                       QStringLiteral("2001 Örnek"),
                       QStringLiteral("1234567")};
    QTest::newRow("first copyright and number, trimmed, empty authors dropped")
        << QByteArray("<song><author/><author> A </author><copyright> C1 </copyright>"
                      "<copyright>C2</copyright><ccli>1</ccli><ccli>2</ccli></song>")
        << SongCredits{{QStringLiteral("A")}, QStringLiteral("C1"), QStringLiteral("1")};
    // An element's text ends at its first child, so neither the child's x nor the y after it is
    // kept. CDATA counts as ordinary text.
    QTest::newRow("text up to a child")
        << QByteArray("<song><author>A<b>x</b>y</author><ccli><![CDATA[7]]></ccli></song>")
        << SongCredits{{QStringLiteral("A")}, {}, QStringLiteral("7")};
    // Only direct children of the song count: the author inside x is left out, the ccli beside it
    // is read.
    QTest::newRow("nested elements are not the song's")
        << QByteArray("<song><x><author>A</author></x><ccli>7</ccli></song>")
        << SongCredits{{}, {}, QStringLiteral("7")};
    QTest::newRow("general form")
        << QByteArray("<!DOCTYPE song [<!ENTITY c \"2001 X\">]><song><copyright>&c;</copyright>"
                      "<author>A</author></song>")
        << SongCredits{{QStringLiteral("A")}, QStringLiteral("2001 X"), {}};
}

void TestSongCreditsStorage::songFileCredits()
{
    QFETCH(QByteArray, document);
    QFETCH(SongCredits, credits);
    // Goes from raw bytes to the song in one call; the comparison below takes the decoding and the
    // two readers one by one.
    const std::optional<IlahiKaydi> song = parse_song_document(document);
    QVERIFY(song);
    QCOMPARE(song->authors, credits.authors);
    QCOMPARE(song->copyright, credits.copyright);
    QCOMPARE(song->ccli, credits.ccli);
    // Both readers give the same credits where both read the document.
    const std::optional<QString> text = decode_xml_document(document);
    QVERIFY(text);
    // read_plain_song may return nothing, and then there is nothing to compare. Once it returns a
    // song, read_song_xml has to read the same document too.
    if (const std::optional<IlahiKaydi> plain = read_plain_song(*text)) {
        const std::optional<IlahiKaydi> general = read_song_xml(*text);
        QVERIFY(general);
        QCOMPARE(plain->authors, general->authors);
        QCOMPARE(plain->copyright, general->copyright);
        QCOMPARE(plain->ccli, general->ccli);
    }
}

void TestSongCreditsStorage::creditsAreBounded()
{
    QByteArray document = "<song><title>A</title>";
    // Forty authors have to be more than kMaxSongAuthors for the cut to show. They are numbered
    // from 0, so the last one kept is kMaxSongAuthors - 1.
    for (int i = 0; i < 40; ++i)
        document += "<author>Yazar " + QByteArray::number(i) + "</author>";
    // 5,000 characters of copyright, the last a character outside the BMP
    // straddling the bound.
    document += "<copyright>" + QByteArray(kMaxSongCreditCharacters - 1, 'c') + "\xF0\x9F\x8E\xB5" +
                QByteArray(4000, 'd') + "</copyright></song>";
    // Here both readers must accept the document, so neither can leave the limits to the other.
    for (const bool plainForm : {true, false}) {
        const std::optional<QString> text = decode_xml_document(document);
        QVERIFY(text);
        const std::optional<IlahiKaydi> song =
            plainForm ? read_plain_song(*text) : read_song_xml(*text);
        QVERIFY(song);
        QCOMPARE(song->authors.size(), kMaxSongAuthors);
        QCOMPARE(song->authors.last(), QStringLiteral("Yazar %1").arg(kMaxSongAuthors - 1));
        // The character outside the BMP takes two UTF-16 units. Cutting at exactly
        // kMaxSongCreditCharacters would keep its first half, a lone surrogate, so the result is
        // one unit shorter than the limit.
        QCOMPARE(song->copyright, QString(kMaxSongCreditCharacters - 1, u'c'));
    }
}

void TestSongCreditsStorage::entryCarriesTheCredits()
{
    IlahiKaydi song{QStringLiteral("A"),   QStringLiteral("B"),   QStringLiteral("a.xml"), {},
                    {QStringLiteral("X")}, QStringLiteral("C"), QStringLiteral("1")};
    const WorkspaceEntry entry = make_song_entry(song);
    QCOMPARE(entry.kind, EntryKind::Song);
    QCOMPARE(entry.label, song_label_prefix() + QStringLiteral("A"));
    QCOMPARE(entry.text, QStringLiteral("B"));
    // The inner parentheses keep the commas between the braces from being read as separate macro
    // arguments.
    QVERIFY((entry.credits ==
             SongCredits{{QStringLiteral("X")}, QStringLiteral("C"), QStringLiteral("1")}));
}

void TestSongCreditsStorage::hymnNumberReachesTheEntryAndTheService()
{
    IlahiKaydi song{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a.xml"),
                    {{QStringLiteral("Kilise İlahileri"), QStringLiteral("317")},
                     {QStringLiteral("Other"), QStringLiteral("12")}}};
    const WorkspaceEntry entry = make_song_entry(song);
    // The song lists two numbers and the entry holds one: 317, listed first, is taken and 12 is
    // left out.
    QCOMPARE(entry.credits.hymnNumber, QStringLiteral("317"));
    const QByteArray json = service_to_json({entry});
    // A hymn number alone is enough for a credits object. ccli is written even when empty,
    // hymn_number comes last, and the closing brace in the pattern shows that nothing follows it.
    QVERIFY2(json.contains(R"("ccli": "", "hymn_number": "317"})"), json.constData());
    const ServiceRead read = parse_service(json);
    QVERIFY(!read.error.failed());
    QCOMPARE(read.entries.size(), std::size_t(1));
    QCOMPARE(read.entries[0].credits.hymnNumber, QStringLiteral("317"));
    // A song without numbers writes no member for them.
    song.hymnNumbers.clear();
    QVERIFY(!service_to_json({make_song_entry(song)}).contains("hymn_number"));
}

void TestSongCreditsStorage::serviceKeepsTheCredits()
{
    WorkspaceEntry song = songEntry(QStringLiteral("A"), QStringLiteral("B"));
    song.credits = {{QStringLiteral("Ayşe \"Y\""), QStringLiteral("M")},
                    QStringLiteral("© 2001"),
                    QStringLiteral("12")};
    WorkspaceEntry onlyNumber = songEntry(QStringLiteral("C"), QStringLiteral("D"));
    onlyNumber.credits.ccli = QStringLiteral("7");
    const std::vector<WorkspaceEntry> entries{song, onlyNumber,
                                              verseEntry(QStringLiteral("E"), QStringLiteral("F"))};
    const QByteArray json = service_to_json(entries);
    // Two layers of escapes: quotes in the author's name stand in the file as backslash and quote,
    // while the letters outside ASCII stay UTF-8 bytes and are not turned into JSON escapes.
    const QByteArray member = "\"credits\": {\"authors\": [\"Ay\xC5\x9F"
                              "e \\\"Y\\\"\", "
                              "\"M\"], \"copyright\": \"\xC2\xA9 2001\", \"ccli\": \"12\"}";
    QVERIFY2(json.contains(member), json.constData());
    const ServiceRead read = parse_service(json);
    QVERIFY(!read.error.failed());
    QVERIFY(read.entries == entries);
    // Still version 1: an older build reads the words and ignores the rest.
    QVERIFY(json.startsWith(R"({"format": "korivel-service", "version": 1,)"));
}

void TestSongCreditsStorage::serviceWithoutCreditsIsWrittenAsBefore()
{
    const std::vector<WorkspaceEntry> entries{songEntry(QStringLiteral("A"), QStringLiteral("B")),
                                              verseEntry(QStringLiteral("E"), QStringLiteral("F"))};
    // The layout is fixed to the byte: a header line, one line for each entry with a comma after
    // all but the last, then the closing line with its line feed.
    QCOMPARE(service_to_json(entries),
             QByteArray(R"({"format": "korivel-service", "version": 1, "entries": [)"
                        "\n"
                        R"({"kind": "song", "title": "A", "text": "B"},)"
                        "\n"
                        R"({"kind": "verse", "title": "E", "text": "F"})"
                        "\n]}\n"));
    // Credits on a verse are never the verse's: not written.
    std::vector<WorkspaceEntry> credited = entries;
    credited[1].credits.ccli = QStringLiteral("1");
    QCOMPARE(service_to_json(credited), service_to_json(entries));
}

void TestSongCreditsStorage::creditsOfTheWrongShapeAreIgnored_data()
{
    QTest::addColumn<QByteArray>("credits");
    QTest::newRow("a string") << QByteArray(R"("X")");
    QTest::newRow("authors a string")
        << QByteArray(R"({"authors": "X", "copyright": "", "ccli": ""})");
    QTest::newRow("an author a number")
        << QByteArray(R"({"authors": [1], "copyright": "", "ccli": ""})");
    QTest::newRow("no ccli") << QByteArray(R"({"authors": [], "copyright": "C"})");
    QTest::newRow("a control character")
        << QByteArray(R"({"authors": ["\u0007"], "copyright": "", "ccli": ""})");
    // Too many authors are not cut down as they are in a song file; the whole object is refused.
    QTest::newRow("17 authors") << QByteArray(
        R"({"authors": ["a","a","a","a","a","a","a","a","a","a","a","a","a","a","a","a","a"], "copyright": "", "ccli": ""})");
    QTest::newRow("a long copyright") << QByteArray(R"({"authors": [], "copyright": ")") +
                                             QByteArray(2000, 'c') +
                                             QByteArray(R"(", "ccli": ""})");
}

void TestSongCreditsStorage::creditsOfTheWrongShapeAreIgnored()
{
    QFETCH(QByteArray, credits);
    // The row is pasted in as raw JSON, so it can also be something other than an object, like the
    // string in the first row.
    const QByteArray file = R"({"format": "korivel-service", "version": 1, "entries": [)"
                            R"({"kind": "song", "title": "A", "text": "B", "credits": )" +
                            credits + "}]}";
    const ServiceRead read = parse_service(file);
    // Bad credits do not fail the read: the song keeps its title and loses only the credits.
    QVERIFY(!read.error.failed());
    QCOMPARE(read.entries.size(), std::size_t(1));
    QCOMPARE(read.entries[0].title, QStringLiteral("A"));
    QVERIFY(read.entries[0].credits.isEmpty());
}

QTEST_GUILESS_MAIN(TestSongCreditsStorage)
#include "tst_song_credits_storage.moc"
