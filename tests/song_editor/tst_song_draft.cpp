/*
 * Takes songs typed into the editor along the whole path to a file and back. sing_draft turns the
 * lyrics of a SongDraft into marks and sung text, song_file_content joins that with the draft's
 * other fields, and song_file_bytes writes the XML that parse_song_document and
 * song_draft_from_file read again. Beside that path, check_song_draft is held to its limits and
 * songbooks_in_song_file is given malformed or oversized XML. The table-driven tests take their
 * rows from the function of the same name ending in _data. The tests share only constant texts, so
 * they can run in any order.
 */
#include "app/lang_data.h"
#include "import/song/song_file_writer.h"
#include "library/song_library.h"
#include "song_editor/song_draft.h"

#include <QTest>

// The editor's fields as a song: read as the plain-text import reads a
// hymnal's text, the sung order said in words, the file it becomes, and a
// stored song written back as the hymnal form.
class TestSongDraft final : public QObject {
    Q_OBJECT

private slots:
    void secondLanguageSavedAndBack();
    void secondLanguageProblems();
    void sungOrder_data();
    void sungOrder();
    void fileContentTakesFieldsAndFooter();
    void storedSongComesBackAsTyped_data();
    void storedSongComesBackAsTyped();
    void draftProblems_data();
    void draftProblems();
    void songbooksOfHostileFiles_data();
    void songbooksOfHostileFiles();

private:
    // Built once for the whole class and never changed; the language code picks the wording at
    // each lookup.
    const LangData m_texts = make_lang_data();
};

namespace {

// Leaves every other field at its default, so a test sets the hymn number, CCLI or credits on the
// result.
SongDraft draft(const QString& title, const QString& lyrics)
{
    SongDraft d;
    d.title = title;
    d.lyrics = lyrics;
    return d;
}

} // namespace

void TestSongDraft::sungOrder_data()
{
    // One set of marks is worded in both languages, so each row carries two expected lines.
    // "Nakarat:" typed in the lyrics must come out as "Chorus" in English: the order holds the
    // kind of part, not the typed heading.
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<QString>("tr");
    QTest::addColumn<QString>("en");
    // Four typed blocks become six sung parts: a chorus written once, after verse 1, is sung again
    // after verses 2 and 3.
    QTest::newRow("chorus once after the first verse") << "1.\na\n\nNakarat:\nn\n\n2.\nb\n\n3.\nc"
                                                       << "1 · Nakarat · 2 · Nakarat · 3 · Nakarat"
                                                       << "1 · Chorus · 2 · Chorus · 3 · Chorus";
    QTest::newRow("verse numbers with parentheses") << "1)\na\n\n2)\nb"
                                                    << "1 · 2"
                                                    << "1 · 2";
    // Without headings the number comes from the position: the block "a b" is verse 1 and "c d" is
    // verse 2.
    QTest::newRow("blank lines part unnamed verses") << "a\nb\n\nc\nd"
                                                     << "1 · 2"
                                                     << "1 · 2";
    // Four blocks stay four parts. A chorus that is already written after each verse must not be
    // doubled by the repeat rule of the first row.
    QTest::newRow("chorus written out each time") << "1.\na\n\nNakarat:\nn\n\n2.\nb\n\nNakarat:\nn"
                                                  << "1 · Nakarat · 2 · Nakarat"
                                                  << "1 · Chorus · 2 · Chorus";
    // The repeat depends on where the chorus stands: ahead of verse 1 it is sung once, so three
    // blocks give three parts.
    QTest::newRow("chorus first is not repeated") << "Nakarat:\nn\n\n1.\na\n\n2.\nb"
                                                  << "Nakarat · 1 · 2"
                                                  << "Chorus · 1 · 2";
    QTest::newRow("bridge") << "1.\na\n\nKöprü:\nk\n\n2.\nb"
                            << "1 · Köprü · 2"
                            << "1 · Bridge · 2";
    // The chord line and the lyric line share one block, which counts as a single verse.
    QTest::newRow("chord lines dropped") << "D A7 G\nsöz"
                                         << "1"
                                         << "1";
    // Spaces alone make no verse, so there are no marks and both lines are empty. The title
    // comparison in the test is skipped for this row.
    QTest::newRow("nothing to sing") << "\n  \n"
                                     << ""
                                     << "";
}

void TestSongDraft::sungOrder()
{
    QFETCH(QString, lyrics);
    QFETCH(QString, tr);
    QFETCH(QString, en);
    // Sung once and worded twice, so a difference between the two lines can only come from the
    // texts.
    const SungDraft sung = sing_draft(draft(QStringLiteral("Başlık"), lyrics));
    QCOMPARE(sung_order_line(sung.sung.marks, m_texts.value("tr")), tr);
    QCOMPARE(sung_order_line(sung.sung.marks, m_texts.value("en")), en);
    // The title field names the song, never the first lyric line.
    if (!sung.sung.marks.isEmpty())
        QCOMPARE(sung.sung.title, QStringLiteral("Başlık"));
}

void TestSongDraft::fileContentTakesFieldsAndFooter()
{
    // The outer spaces must go and the inner tab must become one space, giving "Büyük Tanrı". The
    // lyrics end in a pasted credit block that has to be told apart from a verse.
    SongDraft d = draft(QStringLiteral("  Büyük\tTanrı "),
                        QStringLiteral("1.\nsöz\n\nCCLI Song # 1234567\nA. Yazar | B. Yazar\n"
                                       "© 2001 Bir Yayınevi"));
    d.hymnNumber = QStringLiteral(" 317 ");
    // The second of these two equals the title once that is tidied, so only "Tanrı Büyük" is left
    // in the content.
    d.alternativeTitle = QStringLiteral("Tanrı Büyük; Büyük Tanrı");
    SongFileContent content = song_file_content(d, sing_draft(d));
    QCOMPARE(content.title, QStringLiteral("Büyük Tanrı"));
    // The footer leaves no trace in the lyrics: one verse under its mark is all that remains.
    QCOMPARE(content.lyrics, QStringLiteral("[V1]\nsöz"));
    // Credits the fields leave empty come from the pasted footer.
    QCOMPARE(content.ccli, QStringLiteral("1234567"));
    QCOMPARE(content.authors, QStringList({"A. Yazar", "B. Yazar"}));
    QCOMPARE(content.copyright, QStringLiteral("© 2001 Bir Yayınevi"));
    QCOMPARE(content.alternativeTitles, QStringList({"Tanrı Büyük"}));
    // The hymn number alone is enough for a songbook entry. Its name stays empty, as the written
    // name="" further down shows.
    QCOMPARE(content.songbooks.size(), size_t(1));
    QCOMPARE(content.songbooks[0].entry, QStringLiteral("317"));
    QVERIFY(content.source.isEmpty());
    // Fields win over the footer.
    d.authors = QStringLiteral("Ayşe; Can;; Old Irish, tr. Deniz");
    // Only the digits are kept, so "CCLI 99" becomes "99" and replaces the 1234567 of the footer,
    // which is still in the lyrics.
    d.ccli = QStringLiteral("CCLI 99");
    content = song_file_content(d, sing_draft(d));
    // Semicolons part the authors and the empty piece between two of them is dropped. A comma does
    // not part, so "Old Irish, tr. Deniz" stays one credit.
    QCOMPARE(content.authors, QStringList({"Ayşe", "Can", "Old Irish, tr. Deniz"}));
    QCOMPARE(content.ccli, QStringLiteral("99"));

    // The file holds the songbook after the alternative titles and reads
    // back the same title and lyrics.
    const QByteArray bytes = song_file_bytes(content);
    QVERIFY(bytes.indexOf("<alternative_title>") <
            bytes.indexOf("<songbook name=\"\" entry=\"317\"/>"));
    // The same bytes go through both readers: this one gives the library's record,
    // song_draft_from_file below gives the editor's fields.
    const std::optional<IlahiKaydi> read = parse_song_document(bytes);
    QVERIFY(read);
    QCOMPARE(read->title, content.title);
    QCOMPARE(read->lyrics, content.lyrics);
    const std::optional<SongDraft> back = song_draft_from_file(bytes);
    QVERIFY(back);
    QCOMPARE(back->hymnNumber, QStringLiteral("317"));
    QCOMPARE(back->ccli, QStringLiteral("99"));
    // Joined with "; ", the separator the field is split on, so saving again yields the same three
    // authors.
    QCOMPARE(back->authors, QStringLiteral("Ayşe; Can; Old Irish, tr. Deniz"));
}

void TestSongDraft::storedSongComesBackAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the editor's text for the stored song
    // The stored order has six parts, with the chorus after each of the three verses. The editor
    // folds them back to four blocks, which the repeat rule unfolds again on the next save.
    QTest::newRow("chorus after every verse: written once")
        << "1.\na\n\nNakarat:\nn\n\n2.\nb\n\n3.\nc"
        << "1.\na\n\nNakarat:\nn\n\n2.\nb\n\n3.\nc";
    QTest::newRow("verses only") << "1.\na\nb\n\n2.\nc"
                                 << "1.\na\nb\n\n2.\nc";
    // The one row where the shown text differs from the typed one: the file keeps marks such as
    // [V1], so the verses come back with numbers.
    QTest::newRow("unnamed verses get numbers") << "a\nb\n\nc\nd"
                                                << "1.\na\nb\n\n2.\nc\nd";
    // The second chorus follows the bridge, not verse 2. Written only once after verse 1, the text
    // could not tell this order, so every part stays where it is sung.
    QTest::newRow("chorus twice, not after every verse: written as sung")
        << "1.\na\n\nNakarat:\nn\n\n2.\nb\n\nKöprü:\nk\n\nNakarat:\nn"
        << "1.\na\n\nNakarat:\nn\n\n2.\nb\n\nKöprü:\nk\n\nNakarat:\nn";
}

void TestSongDraft::storedSongComesBackAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const SongDraft d = draft(QStringLiteral("Şarkı"), typed);
    const SongFileContent content = song_file_content(d, sing_draft(d));
    const std::optional<SongDraft> back = song_draft_from_file(song_file_bytes(content));
    QVERIFY(back);
    QCOMPARE(back->title, QStringLiteral("Şarkı"));
    QCOMPARE(back->lyrics, shown);
    // Saved again unchanged, it is the same file.
    QCOMPARE(song_file_content(*back, sing_draft(*back)).lyrics, content.lyrics);
}

void TestSongDraft::draftProblems_data()
{
    using F = SongDraftProblem::Field;
    using K = SongDraftProblem::Kind;
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lyrics");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("ccli");
    // Field and kind travel as int, which QTest can store and print without knowing the enums; the
    // test casts its result the same way.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("kind");
    const QString ok = QStringLiteral("söz");
    QTest::newRow("fine") << "Ad" << ok << "317"
                          << "12345" << int(F::None) << int(K::None);
    // Slashes inside a title are accepted; a title made of nothing else counts as blank, as a row
    // below has it.
    QTest::newRow("slash and backslash") << "a/b\\c" << ok << ""
                                         << "" << int(F::None) << int(K::None);
    // A line feed passes where the bell below fails, so not every control character is refused in
    // a title.
    QTest::newRow("line feed in title") << "a\nb" << ok << ""
                                        << "" << int(F::None) << int(K::None);
    QTest::newRow("only spaces") << "   " << ok << ""
                                 << "" << int(F::Title) << int(K::Blank);
    QTest::newRow("only slashes") << "//" << ok << ""
                                  << "" << int(F::Title) << int(K::Blank);
    QTest::newRow("bell") << "a\ab" << ok << ""
                          << "" << int(F::Title) << int(K::BadCharacter);
    QTest::newRow("300 characters") << QString(300, u'ş') << ok << ""
                                    << "" << int(F::Title) << int(K::TooLong);
    // The letter takes two bytes in UTF-8, so these 200 characters are 400 bytes and still pass:
    // the limit counts characters. It lies somewhere from 200 up to 299.
    QTest::newRow("200 characters") << QString(200, u'ş') << ok << ""
                                    << "" << int(F::None) << int(K::None);
    QTest::newRow("lyrics of 200,001") << "Ad" << QString(200001, u'x') << ""
                                       << "" << int(F::Lyrics) << int(K::TooLong);
    // With the row above this pins the limit exactly: 200,000 is the last length allowed.
    QTest::newRow("lyrics of 200,000") << "Ad" << QString(200000, u'x') << ""
                                       << "" << int(F::None) << int(K::None);
    QTest::newRow("control in lyrics") << "Ad"
                                       << "a\x01"
                                       << ""
                                       << "" << int(F::Lyrics) << int(K::BadCharacter);
    // Headings are not lyric lines, so a verse and a chorus without words are as blank as an empty
    // box.
    QTest::newRow("no lyric line") << "Ad"
                                   << "1.\n\nNakarat:"
                                   << ""
                                   << "" << int(F::Lyrics) << int(K::Blank);
    // Zero, a negative number, one too large for 32 bits and digits followed by a letter are
    // refused alike. An empty number is fine, as the rows above show.
    for (const char* number : {"0", "-3", "99999999999", "12a"})
        QTest::newRow(qPrintable(QStringLiteral("hymn number ") + number))
            << "Ad" << ok << number << "" << int(F::HymnNumber) << int(K::NotANumber);
    // Words around a number are tolerated in this field, as with "CCLI 99" above, but some digits
    // have to be there.
    QTest::newRow("ccli words") << "Ad" << ok << ""
                                << "yok" << int(F::Ccli) << int(K::NotANumber);
}

void TestSongDraft::draftProblems()
{
    QFETCH(QString, title);
    QFETCH(QString, lyrics);
    QFETCH(QString, number);
    QFETCH(QString, ccli);
    QFETCH(int, field);
    QFETCH(int, kind);
    SongDraft d = draft(title, lyrics);
    d.hymnNumber = number;
    d.ccli = ccli;
    const SongDraftProblem problem = check_song_draft(d);
    QCOMPARE(int(problem.field), field);
    QCOMPARE(int(problem.kind), kind);
    // Words exist exactly when there is a problem: a fine draft gives empty text in both
    // languages, and each failing row must be worded in both.
    for (const char* lang : {"tr", "en"})
        QCOMPARE(song_draft_problem_words(problem, m_texts.value(lang)).isEmpty(),
                 !problem.failed());
}

void TestSongDraft::songbooksOfHostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::newRow("plain") << QByteArray(
                                  R"(<song><title>a</title><songbook name="H" entry="3"/></song>)")
                           << 1;
    // &amp; is predefined in XML and needs no declaration, so it must not be caught by whatever
    // refuses the next row.
    QTest::newRow("entity in the value")
        << QByteArray(R"(<song><songbook name="A &amp; B" entry="3"/></song>)") << 1;
    // Nested entities multiply: each a is a run of letters, b is a long row of a, and the name is
    // several b. The expected result is no entry at all, not a shortened name.
    QTest::newRow("entities beyond the allowance")
        << QByteArray(
               R"(<!DOCTYPE song [<!ENTITY a "aaaaaaaaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]><song><songbook name="&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;" entry="1"/></song>)")
        << 0;
    // The songbook element is never closed, and the entry that stood before the error is not kept
    // either.
    QTest::newRow("not well-formed")
        << QByteArray("<song><songbook name='a' entry='1'></song>") << 0;
    QByteArray many = "<song>";
    for (int i = 0; i < 100; ++i)
        many += "<songbook name=\"h\" entry=\"" + QByteArray::number(i) + "\"/>";
    // The file is not refused, its list is cut at kMaxSongbookEntries. With 100 entries written,
    // the row only holds while that constant is at most 100.
    QTest::newRow("too many") << many + "</song>" << int(kMaxSongbookEntries);
    // The local name matches, but an element in a foreign namespace is not a songbook of the song.
    QTest::newRow("in a namespace")
        << QByteArray(R"(<song xmlns:x="urn:x"><x:songbook name="a" entry="1"/></song>)") << 0;
}

void TestSongDraft::songbooksOfHostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    const std::vector<SongbookEntry> books = songbooks_in_song_file(bytes);
    QCOMPARE(int(books.size()), count);
    // A second bound beside the count: whatever entry gets through, its name may not have grown
    // huge.
    for (const SongbookEntry& book : books)
        QVERIFY(book.name.size() < 100000);
}

// The second box: sung after the first's marks, kept in lyrics_2, and given
// back to the box when the file is edited again.
void TestSongDraft::secondLanguageSavedAndBack()
{
    // This local hides the helper draft() for the rest of the function, so the fields are set one
    // by one.
    SongDraft draft;
    draft.title = QStringLiteral("Sabah");
    draft.lyrics = QStringLiteral("1.\nSabah geldi\n\nNakarat:\nŞükür\n\n2.\nAkşam indi");
    // "Chorus:" here pairs with "Nakarat:" in the first box, as both mean the mark [C]. Verse 2 is
    // left out on purpose of the next comparison.
    draft.lyrics2 = QStringLiteral("1.\nMorning came\n\nChorus:\nThanks be\nto you");
    QVERIFY(!check_song_draft(draft).failed());
    const SungDraft sung = sing_draft(draft);
    // The first box sings V1, C, V2, C, and the second text follows it part by part. V2 has no
    // words but keeps its mark, and the chorus typed once appears twice.
    QCOMPARE(sung.sung.lyrics2, QStringLiteral("[V1]\nMorning came\n\n[C]\nThanks be\nto you\n\n"
                                               "[V2]\n\n[C]\nThanks be\nto you"));
    const SongFileContent content = song_file_content(draft, sung);
    QVERIFY(content.language2.isEmpty()); // the editor's own keys are never written
    const QByteArray bytes = song_file_bytes(content);
    QVERIFY(bytes.contains("<lyrics_2>"));
    const std::optional<IlahiKaydi> record = parse_song_document(bytes);
    QVERIFY(record);
    QCOMPARE(record->lyrics, sung.sung.lyrics);
    QCOMPARE(record->lyrics2, sung.sung.lyrics2);
    const WorkspaceEntry entry = song_preview_entry(content);
    QCOMPARE(entry.text2, sung.sung.lyrics2);

    const std::optional<SongDraft> again = song_draft_from_file(bytes);
    QVERIFY(again);
    // Compared as sung, not as typed, so the box may show the text in another form as long as it
    // sings the same.
    QCOMPARE(sing_draft(*again).sung.lyrics2, sung.sung.lyrics2);
    // Without the second box the file is a song in one language.
    draft.lyrics2.clear();
    // Neither the title nor the lyrics contain "_2", so finding it would mean that a
    // second-language key was written.
    QVERIFY(!song_file_bytes(song_file_content(draft, sing_draft(draft))).contains("_2"));
}

void TestSongDraft::secondLanguageProblems()
{
    SongDraft draft;
    draft.title = QStringLiteral("Sabah");
    // The first box is in order, so a reported problem can only come from the second.
    draft.lyrics = QStringLiteral("Sabah geldi");
    draft.lyrics2 = QString(200001, u'a');
    SongDraftProblem problem = check_song_draft(draft);
    QCOMPARE(problem.field, SongDraftProblem::Field::Lyrics2);
    QCOMPARE(problem.kind, SongDraftProblem::Kind::TooLong);
    // The second box has the same limit as the first: 200,000 characters pass and 200,001 do not.
    draft.lyrics2 = QString(200000, u'a');
    QVERIFY(!check_song_draft(draft).failed());
    draft.lyrics2 = QStringLiteral("a\u0001b");
    problem = check_song_draft(draft);
    QCOMPARE(problem.field, SongDraftProblem::Field::Lyrics2);
    QCOMPARE(problem.kind, SongDraftProblem::Kind::BadCharacter);
    const LangData texts = make_lang_data();
    QVERIFY(song_draft_problem_words(problem, texts.value(QStringLiteral("en")))
                .contains(QStringLiteral("second language")));
}

// Makes a main() with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestSongDraft)
#include "tst_song_draft.moc"
