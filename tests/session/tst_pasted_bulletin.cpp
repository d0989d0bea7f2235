/*
 * Checks how pasted text becomes workspace entries: the text is split into lines, each line is
 * looked up as a hymn number, a song title or a verse reference, and what names nothing is
 * reported back. Most tests go through Sources, which holds a few songs and verses with the
 * indices built over them and hands all of these to read_bulletin. The resulting PastedBulletin
 * carries the entries in line order, the lines not found, and the counts that
 * pasted_bulletin_words turns into a message. The later tests push the limits on lines, on
 * characters and on the length of a reported line.
 */
#include "app/lang_data.h"
#include "session/pasted_bulletin.h"

#include <QTest>

namespace {

// The fields are filled by position, the third left empty. A song made without numbers, such as
// "Kutsal Kutsal Kutsal", can be reached by its title only.
IlahiKaydi song(const QString& title, const QString& lyrics, std::vector<HymnNumber> numbers = {})
{
    return IlahiKaydi{title, lyrics, {}, std::move(numbers)};
}

// A small library and store, with the indices the window keeps.
struct Sources {
    // The lists must stay declared before the two indices: members are initialised in order of
    // declaration, and the indices are built from the lists.
    std::vector<IlahiKaydi> songs{
        song("Büyüksün Rab", "Büyüksün Rab sen", {{"Yeni", "317"}}),
        song("Işık Geldi", "Karanlıkta bir ışık", {{"Yeni", "12"}, {"Eski", "5"}}),
        song("Kutsal Kutsal Kutsal", "Rab yücedir"),
        song("Rab Benim Çobanım", "Hiçbir eksiğim olmaz", {{"Yeni", "23"}})};
    std::vector<AyetKaydi> verses{{"Yuhanna", 3, 16, "Tanrı dünyayı o kadar çok sevdi"},
                                  {"Yuhanna", 3, 17, "Tanrı Oğlu'nu dünyaya yargılamak için"},
                                  {"Mezmur", 23, 1, "RAB çobanımdır"}};
    // With "Yeni" as the chosen book, a bare 12 finds "Işık Geldi", but 5, which that song has in
    // "Eski" only, finds nothing.
    HymnNumberIndex numbers{songs, QStringLiteral("Yeni")};
    PassageIndex passages{verses};

    PastedBulletin read(const QString& text) const
    {
        return read_bulletin(text, {songs, numbers, passages});
    }
};

// A verse entry's title is its reference, so songs and passages can be compared in one list.
QStringList titlesOf(const PastedBulletin& bulletin)
{
    QStringList titles;
    for (const WorkspaceEntry& entry : bulletin.entries)
        titles << entry.title;
    return titles;
}

} // namespace

// A pasted service list: which lines are a list, what each line names (by
// the song field's and the verse field's own rules), the lines that name
// nothing, the bounds, and the words that report it.
class TestPastedBulletin final : public QObject {
    Q_OBJECT

private slots:
    void whatIsAList_data();
    void whatIsAList();
    void linesFound_data();
    void linesFound();
    void entriesAreWhatTheSearchesAdd();
    void titleFoundBehindManyLyrics();
    void fiveThousandLinesBounded();
    void aMegabyteBounded();
    void wordsInBothLanguages();

private:
    // Shared by the tests and const, so no test can change what the next one reads.
    const Sources m_sources;
};

// Two lines with something in them make a list. Blank lines and lines of spaces or tabs do not
// count, and a line end after a single line does not make a second one.
void TestPastedBulletin::whatIsAList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("list");
    QTest::newRow("one line") << "Büyüksün Rab" << false;
    QTest::newRow("one line and its line end") << "Büyüksün Rab\n" << false;
    QTest::newRow("one line among blank ones") << "\n  \nBüyüksün Rab\r\n\t\n" << false;
    QTest::newRow("two lines") << "Büyüksün Rab\n317" << true;
    QTest::newRow("Windows line ends") << "a\r\nb\r\n" << true;
    QTest::newRow("old Mac line ends") << "a\rb" << true;
    QTest::newRow("a line separator") << QStringLiteral("a\u2028b") << true;
    QTest::newRow("empty") << "" << false;
}

void TestPastedBulletin::whatIsAList()
{
    QFETCH(QString, text);
    QFETCH(bool, list);
    QCOMPARE(is_bulletin(text), list);
}

void TestPastedBulletin::linesFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("notFound");
    // 23 is taken as the hymn number, not as a chapter. The blank line is neither an entry nor a
    // line not found.
    QTest::newRow("a service in order")
        << "Büyüksün Rab\nYuhanna 3:16-17\n23\n\nışık geldi\n"
        << QStringList{"Büyüksün Rab", "Yuhanna 3:16-17", "Rab Benim Çobanım", "Işık Geldi"}
        << QStringList{};
    QTest::newRow("a chat message with bullets and spaces")
        << "- Kutsal Kutsal Kutsal\n•   317  \n* Mezmur 23:1"
        << QStringList{"Kutsal Kutsal Kutsal", "Büyüksün Rab", "Mezmur 23:1"} << QStringList{};
    QTest::newRow("a beginning of a title, folded")
        << "isik\nrab benim" << QStringList{"Işık Geldi", "Rab Benim Çobanım"} << QStringList{};
    // Hymn 12 exists, so it wins although the title beside it matches no song. No song has 999, so
    // the title after the number decides.
    QTest::newRow("a numbered title: the number, else the title")
        << "12. Başka Bir Ad\n999. Kutsal Kutsal Kutsal"
        << QStringList{"Işık Geldi", "Kutsal Kutsal Kutsal"} << QStringList{};
    QTest::newRow("lines that name nothing")
        << "Hoş geldiniz\nBüyüksün Rab\nDuyurular\n"
        << QStringList{"Büyüksün Rab"} << QStringList{"Hoş geldiniz", "Duyurular"};
    QTest::newRow("only in the lyrics names nothing")
        << "yücedir\nBüyüksün Rab" << QStringList{"Büyüksün Rab"} << QStringList{"yücedir"};
    // A number must be the whole line: "12a" is not read as hymn 12. The eleven digits, more than
    // 32 bits hold, are reported as typed, and "-3" keeps its dash, which is no bullet here.
    QTest::newRow("bad numbers") << "0\n-3\n99999999999\n12a\n5" << QStringList{}
                                 << QStringList{"0", "-3", "99999999999", "12a", "5"};
    QTest::newRow("a reference the store does not hold")
        << "Romalılar 8:28\nYuhanna 3:16" << QStringList{"Yuhanna 3:16"}
        << QStringList{"Romalılar 8:28"};
    // Repeats are kept, since a service may sing a song twice; the number and the title lead to
    // the same song.
    QTest::newRow("the same song twice")
        << "317\nBüyüksün Rab" << QStringList{"Büyüksün Rab", "Büyüksün Rab"} << QStringList{};
}

void TestPastedBulletin::linesFound()
{
    QFETCH(QString, text);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, notFound);
    const PastedBulletin bulletin = m_sources.read(text);
    QCOMPARE(titlesOf(bulletin), titles);
    QCOMPARE(bulletin.notFound, notFound);
    // Each line that is not blank ends up in exactly one of the two lists, so their sizes add up
    // to the lines taken.
    QCOMPARE(bulletin.linesTaken, int(titles.size() + notFound.size()));
    QCOMPARE(bulletin.linesLeftOut, 0);
    QVERIFY(!bulletin.textCut);
}

void TestPastedBulletin::entriesAreWhatTheSearchesAdd()
{
    const PastedBulletin bulletin = m_sources.read(QStringLiteral("23\nYuhanna 3:16-17"));
    QCOMPARE(bulletin.entries.size(), std::size_t(2));
    // The entry a click on the song's result adds: its words, its hymn number
    // among its credits.
    WorkspaceEntry song = make_workspace_entry(EntryKind::Song, QStringLiteral("Rab Benim Çobanım"),
                                               QStringLiteral("Hiçbir eksiğim olmaz"));
    song.credits.hymnNumber = QStringLiteral("23");
    // Whole entries are compared, so a difference in the credits fails the test as well as one in
    // the words.
    QCOMPARE(bulletin.entries[0], song);
    QCOMPARE(bulletin.entries[1].kind, EntryKind::Verse);
    QCOMPARE(bulletin.entries[1].text,
             m_sources.passages.numbered_text(m_sources.passages.find(u"Yuhanna 3:16-17")));
}

void TestPastedBulletin::titleFoundBehindManyLyrics()
{
    // Three thousand songs sing the line before the one titled by it: the
    // title is still found, where the song search would stop at 50.
    std::vector<IlahiKaydi> songs;
    for (int i = 0; i < 3000; ++i)
        songs.push_back(song(QStringLiteral("A %1").arg(i), QStringLiteral("Rab yücedir")));
    songs.push_back(song(QStringLiteral("Rab Yücedir"), QStringLiteral("söz")));
    const HymnNumberIndex numbers(songs, std::nullopt);
    const PassageIndex passages(m_sources.verses);
    // "A 17" also begins "A 170" to "A 179" and "A 1700" to "A 1799"; the song with exactly that
    // title is the one expected.
    const PastedBulletin bulletin =
        read_bulletin(QStringLiteral("rab yücedir\nA 17"), {songs, numbers, passages});
    QCOMPARE(titlesOf(bulletin), (QStringList{"Rab Yücedir", "A 17"}));
}

void TestPastedBulletin::fiveThousandLinesBounded()
{
    QString text;
    // Even turns add an unknown line and a blank one, odd turns a hymn number: 5000 lines with
    // text among 7500. With the bound of 200 that gives 100 entries, 100 lines not found and 4800
    // left out; had blank lines counted, the halves would not be equal.
    for (int i = 0; i < 5000; ++i)
        text += (i % 2 ? QStringLiteral("317\n") : QStringLiteral("Yok Böyle\n\n"));
    const PastedBulletin bulletin = m_sources.read(text);
    QCOMPARE(bulletin.linesTaken, kMaxBulletinLines);
    QCOMPARE(bulletin.linesLeftOut, 5000 - kMaxBulletinLines);
    QCOMPARE(bulletin.entries.size(), std::size_t(kMaxBulletinLines / 2));
    QCOMPARE(bulletin.notFound.size(), qsizetype(kMaxBulletinLines / 2));
    // The line bound and the character bound are reported apart: this text is short enough to be
    // read whole.
    QVERIFY(!bulletin.textCut);
}

void TestPastedBulletin::aMegabyteBounded()
{
    // One long line, then a song: the line names nothing and is cut in the
    // report; the text past the bound is not read at all.
    const QString longLine(300, u'x');
    QString text = longLine + QStringLiteral("\nBüyüksün Rab\n");
    // The bound falls within the run of y, as 314 characters come before it. What is left of the
    // run is still taken as the third line, and the 317 after it is never reached.
    text += QString(kMaxBulletinChars, u'y') + QStringLiteral("\n317\n");
    const PastedBulletin bulletin = m_sources.read(text);
    QVERIFY(bulletin.textCut);
    QCOMPARE(titlesOf(bulletin), QStringList{"Büyüksün Rab"});
    QCOMPARE(bulletin.linesTaken, 3);
    QCOMPARE(bulletin.notFound.size(), 2);
    QCOMPARE(bulletin.notFound[0], longLine.first(kMaxBulletinLineChars) + QStringLiteral("..."));
    // The 3 is the length of the dots added to a shortened line.
    QCOMPARE(bulletin.notFound[1].size(), kMaxBulletinLineChars + 3);
    // Neither bound splits a surrogate pair.
    QString pairs;
    // Sizes count UTF-16 units, two for this character. The single "x" in front puts each pair at
    // an odd offset in its line, so an even bound would fall between its halves.
    while (pairs.size() < kMaxBulletinChars + 2)
        pairs += QStringLiteral("\U0001F3B5");
    const PastedBulletin cut = m_sources.read(QStringLiteral("a\nx") + pairs);
    QVERIFY(cut.textCut);
    QCOMPARE(cut.notFound.size(), 2);
    // The cut steps back one unit rather than keep half a pair: "x" and whole pairs come to one
    // unit less than the bound.
    QCOMPARE(cut.notFound[1],
             QStringLiteral("x") + pairs.first(kMaxBulletinLineChars - 2) + QStringLiteral("..."));
    QVERIFY(cut.notFound[1].isValidUtf16());
}

void TestPastedBulletin::wordsInBothLanguages()
{
    const LangData table = make_lang_data();
    PastedBulletin bulletin = m_sources.read(QStringLiteral("Büyüksün Rab\nDuyurular"));
    // The Turkish sentence names the total before the number added, the English one after it, so
    // the two counts cannot be filled in by a fixed order.
    QCOMPARE(pasted_bulletin_words(bulletin, table.value("tr")),
             QStringLiteral("2 satırdan 1 tanesi çalışma alanına eklendi.\n\n"
                            "Bulunamayan satırlar:\n\u2022 Duyurular"));
    QCOMPARE(pasted_bulletin_words(bulletin, table.value("en")),
             QStringLiteral("1 of 2 lines added to the workspace.\n\nLines not found:\n"
                            "\u2022 Duyurular"));
    // None of the 250 lines names anything. 200 are taken, and of those the first 20, "Yok 0" to
    // "Yok 19", are listed; the other 180 are only counted, and the 50 beyond the bound get the
    // closing sentence.
    QString many;
    for (int i = 0; i < 250; ++i)
        many += QStringLiteral("Yok %1\n").arg(i);
    bulletin = m_sources.read(many);
    const QStringList lines = pasted_bulletin_words(bulletin, table.value("en")).split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("0 of 200 lines added to the workspace."));
    // The count compares whole lines, so "Yok 19" is not confused with "Yok 190" and those after
    // it.
    QCOMPARE(lines.count(QStringLiteral("\u2022 Yok 19")), 1);
    QCOMPARE(lines.count(QStringLiteral("\u2022 Yok 20")), 0);
    QVERIFY(lines.contains(QStringLiteral("... and 180 more")));
    QCOMPARE(lines.last(), QStringLiteral("Only the first 200 lines were taken; the other 50 "
                                          "were left out."));
}

// Runs with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestPastedBulletin)
#include "tst_pasted_bulletin.moc"
