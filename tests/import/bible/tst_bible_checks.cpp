/*
 * Table-driven Qt Test cases that pass small Bible texts through mending, coverage counting and
 * the full import, then compare the result with exact strings. The unit cases build a BibleText or
 * VerseCoverage in memory with the helpers below and render the messages in English, so a change
 * of wording in the English texts fails them too. The import cases run import_bibles() on fixture
 * files into a temporary data folder and read back both the report and the verse file. Cases share
 * no state but the message texts, which are loaded once.
 */
#include "import/bible/bible_checks.h"
#include "import/bible/bible_import.h"
#include "import/bible/standard_verse_counts.h"
#include "import/bible/verse_file_writer.h"
#include "library/bible_books.h"
#include "library/verse_store.h"
#include "support/scratch_tmpfs.h"
#include "support/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the Bible import checks after reading: bridges written into the
// text, lone verse digits, completeness against the standard chapters and
// verses, two translations in one store; and how the verse file it
// replaces is kept.
class TestBibleChecks final : public QObject {
    Q_OBJECT

private slots:
    void standardTableMatchesTheCanon();
    // Qt Test finds the table of a test by its name plus "_data", fills it first and then runs the
    // test once per row. The pairing is by name alone, so the two slots must be renamed together.
    void bridges_data();
    void bridges();
    void loneDigits_data();
    void loneDigits();
    void digitsMendedFromHundredVerses_data();
    void digitsMendedFromHundredVerses();
    void psalmTitles_data();
    void psalmTitles();
    void apostropheStandIns_data();
    void apostropheStandIns();
    void completeness_data();
    void completeness();
    void numberingDifferences_data();
    void numberingDifferences();
    void damagedKjvReport();
    void psalmDamageReport();
    void sharedSamplesReport_data();
    void sharedSamplesReport();
    void translationsCombineOrClash_data();
    void translationsCombineOrClash();
    void storeBound();
    void backupsNeverReplaced();
    void backupOnReadOnlyDiskFailsBeforeTheStore();

private:
    // KORIVEL_TEST_DATA_DIR has to be defined by the build as a quoted string, because it is
    // joined to the literal beside it at compile time.
    static QString fixture(const QString& name)
    {
        return QStringLiteral(KORIVEL_TEST_DATA_DIR "/import/checks/") + name;
    }
};

namespace {

// Loaded on the first call and kept until the program ends, so the returned reference may be held
// by callers. The tests check English sentences, whatever language the machine is set to.
const TextMap& english()
{
    static const TextMap texts = import_texts(QStringLiteral("en"));
    return texts;
}

// Lines are joined without a newline at the end, so an empty list gives an empty string and the
// expected reports in the tables end without "\n".
QString rendered(const QList<ImportMessage>& lines)
{
    QStringList out;
    for (const ImportMessage& line : lines)
        out << render_message(line, english());
    return out.join(QLatin1Char('\n'));
}

// "14:-15 Text|15:Text": verses of Genesis 1 (or, with book -1, of a book
// "Tobit" outside the 66), each "verse:text".
BibleText chapter_text(const QString& verses, int book = 0)
{
    // The verse number ends at the first colon and the rest is text, so "1:dedi: 3 İsrail" keeps
    // its second colon. A "|" always starts a new verse and therefore cannot stand in a verse's
    // text.
    BibleText text;
    for (const QString& item : verses.split(QLatin1Char('|'))) {
        const QString number = item.section(QLatin1Char(':'), 0, 0);
        // A number with a dash is kept as text, "14-15", and a plain one as an integer. In "14:-15
        // B" the dash comes after the colon, so the number is the integer 14 and the text is "-15
        // B", which is the damage the bridge tests need.
        AyetKaydi::Number verse = number.contains(QLatin1Char('-'))
                                      ? AyetKaydi::Number{number}
                                      : AyetKaydi::Number{number.toLongLong()};
        // The stored name is "Genesis" for every index from 0 up, even when a test passes 18 for
        // the Psalms. Expected places such as "Psalms 1:2" thus show that the reported name
        // follows the index and not this field.
        text.verses.push_back({book, book < 0 ? QStringLiteral("Tobit") : QStringLiteral("Genesis"),
                               1LL, verse, item.section(QLatin1Char(':'), 1).toUtf8()});
    }
    return text;
}

// The inverse of chapter_text(), so a table can give the text before and after in the same
// notation. A range comes back as "14-15:B".
QString verses_of(const BibleText& text)
{
    QStringList out;
    for (const ImportedVerse& verse : text.verses)
        out << number_text(verse.verse) + QLatin1Char(':') + QString::fromUtf8(verse.text);
    return out.join(QLatin1Char('|'));
}

// The coverage of every standard verse, less those of the books and
// chapters named in leaveOut ("Obadiah", "Genesis 5", "Genesis 1:15").
VerseCoverage whole_bible(const QStringList& leaveOut = {})
{
    // Names are compared as whole strings: leaving out "Genesis 5" drops that chapter and does not
    // touch "Genesis 50". A misspelled entry matches nothing and leaves the Bible complete, so the
    // row's expected report would not appear.
    VerseCoverage coverage;
    const auto books = bible_books();
    for (std::size_t book = 0; book < books.size(); ++book) {
        const QString name = books[book].english.toString();
        if (leaveOut.contains(name))
            continue;
        const auto counts = standard_verse_counts(int(book));
        // Chapters count from 1 while the table of verse counts is indexed from 0, hence the
        // chapter - 1 below.
        for (std::size_t chapter = 1; chapter <= counts.size(); ++chapter) {
            const QString chapterName = name + QLatin1Char(' ') + QString::number(chapter);
            if (leaveOut.contains(chapterName))
                continue;
            for (long long verse = 1; verse <= counts[chapter - 1]; ++verse)
                if (!leaveOut.contains(chapterName + QLatin1Char(':') + QString::number(verse)))
                    coverage.add(int(book), {}, (long long)(chapter), verse);
        }
    }
    return coverage;
}

// Handed to completeness_lines() as its source of book names. The index must be one of the 66: it
// is not checked here, and -1 would turn into a huge std::size_t. Books outside the 66 carry their
// name in the coverage instead.
QString english_name(int book)
{
    return bible_books()[std::size_t(book)].english.toString();
}

} // namespace

void TestBibleChecks::standardTableMatchesTheCanon()
{
    long long chapters = 0;
    long long verses = 0;
    // The totals catch a wrong count anywhere in the table, though two errors that cancel out
    // would pass; the single chapters checked below pin the order of the books as well.
    for (int book = 0; book < 66; ++book)
        for (const std::uint8_t count : standard_verse_counts(book)) {
            ++chapters;
            verses += count;
        }
    QCOMPARE(chapters, 1189);
    QCOMPARE(verses, 31102);
    // Indices count from Genesis as 0, so the Psalms, the nineteenth book, are 18, and Psalm 119
    // is entry 118 of its list.
    QCOMPARE(standard_verse_counts(18).size(), std::size_t(150)); // Psalms
    QCOMPARE(int(standard_verse_counts(18)[118]), 176);           // Psalm 119
    QCOMPARE(int(standard_verse_counts(30).size()), 1);           // Obadiah
    // -1 is the index given to books outside the 66, and 66 is the first one past the end. Both
    // must yield an empty list, since code that loops over the counts then simply finds no
    // chapters.
    QVERIFY(standard_verse_counts(-1).empty());
    QVERIFY(standard_verse_counts(66).empty());
}

void TestBibleChecks::bridges_data()
{
    // The type of a cell must be the type of its column, or Qt Test aborts the run; plain string
    // literals are the exception, being turned into QString. In each row "before" and "after" are
    // in the notation of chapter_text().
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("mended"); // the mends listed, ", "-joined
    QTest::addColumn<int>("problems");

    // A verse whose text begins with a dash and a number is a bridge when the verses it names are
    // absent. Here 14 says "-15" and the next record is 16, so 15 is free and the two become the
    // range 14-15, with the marker taken off the text.
    QTest::newRow("inside a chapter") << "13:A|14:-15 B|16:C" << 0 << "13:A|14-15:B|16:C"
                                      << "1:14-15" << 0;
    QTest::newRow("first verse") << "1:-2 A|3:B" << 0 << "1-2:A|3:B"
                                 << "1:1-2" << 0;
    // No later verse shows that the chapter reaches 31, so the standard count decides: Genesis 1
    // has 31 verses and the range 30-31 fits.
    QTest::newRow("last verse, in the standard count") << "29:A|30:-31 B" << 0 << "29:A|30-31:B"
                                                       << "1:30-31" << 0;
    // The counterpart of the row above: 32 is past the 31 verses of Genesis 1 and no later verse
    // vouches for it. The text stays as it was and one problem is reported.
    QTest::newRow("last verse, past the standard count") << "30:A|31:-32 B" << 0 << "30:A|31:-32 B"
                                                         << "" << 1;
    QTest::newRow("several verses, all missing") << "13:A|14:-16 B|17:C" << 0 << "13:A|14-16:B|17:C"
                                                 << "1:14-16" << 0;
    // Verse 15 has a record of its own, so making 14-15 would give its number twice. A doubtful
    // bridge is reported and left alone.
    QTest::newRow("names a verse that is there") << "14:-15 B|15:C" << 0 << "14:-15 B|15:C"
                                                 << "" << 1;
    // One verse already there is enough to refuse the whole range: 15 is free, but 16 is not.
    QTest::newRow("one missing, the next there") << "14:-16 B|16:C" << 0 << "14:-16 B|16:C"
                                                 << "" << 1;
    // The end has to be greater than the verse itself; 13 after 14, and 14 after 14 in the next
    // row, are both reported.
    QTest::newRow("backwards") << "14:-13 B" << 0 << "14:-13 B"
                               << "" << 1;
    QTest::newRow("itself") << "14:-14 B" << 0 << "14:-14 B"
                            << "" << 1;
    // With no words after the number, a mend would leave an empty verse, so the text "-15" is kept
    // and reported.
    QTest::newRow("nothing after it") << "14:-15|16:C" << 0 << "14:-15|16:C"
                                      << "" << 1;
    // From here three rows begin with a dash that is no bridge at all: no number follows, or the
    // number runs into a letter as in "15a". They must pass without a problem, or ordinary
    // punctuation would fill the report.
    QTest::newRow("dash alone is punctuation") << "14:- B|15:C" << 0 << "14:- B|15:C"
                                               << "" << 0;
    QTest::newRow("dash before a word") << "14:-Bir omer|15:C" << 0 << "14:-Bir omer|15:C"
                                        << "" << 0;
    QTest::newRow("a number joined to a word") << "14:-15a B" << 0 << "14:-15a B"
                                               << "" << 0;
    QTest::newRow("en dash") << "14:\u201315 B|16:C" << 0 << "14-15:B|16:C"
                             << "1:14-15" << 0;
    // A record that is already a range is not stretched further to 13-15, even though 15 is free;
    // it is reported instead.
    QTest::newRow("a range already") << "13-14:-15 B|16:C" << 0 << "13-14:-15 B|16:C"
                                     << "" << 1;
    // Eleven digits are more than a 32-bit integer holds. The number must end as a reported
    // problem and not wrap round to some small verse.
    QTest::newRow("a number too long") << "14:-99999999999 B" << 0 << "14:-99999999999 B"
                                       << "" << 1;
    // A book outside the 66 has no standard count, so only a later verse can show that the chapter
    // goes on. Verse 5 does so for 3-4 here; in the next row nothing follows 4, and the bridge is
    // reported.
    QTest::newRow("book outside the 66, a later verse") << "3:-4 A|5:B" << -1 << "3-4:A|5:B"
                                                        << "1:3-4" << 0;
    QTest::newRow("book outside the 66, last verse") << "3:A|4:-5 B" << -1 << "3:A|4:-5 B"
                                                     << "" << 1;
    // The three rows from here hold no bridge marker. They check that ranges given by the source
    // itself are compared by the verses they cover: 14-15 holds 15, 14-16 and 16-17 share 16, and
    // 14-18 holds a 16 that stands before it.
    QTest::newRow("a range beside a verse it holds") << "14-15:A|15:B" << 0 << "14-15:A|15:B"
                                                     << "" << 1;
    QTest::newRow("overlapping ranges") << "14-16:A|16-17:B" << 0 << "14-16:A|16-17:B"
                                        << "" << 1;
    QTest::newRow("a range inside a range, out of order") << "16:A|14-18:B" << 0 << "16:A|14-18:B"
                                                          << "" << 1;
    // The first mend must not disturb the second: once 1 has become 1-2, verse 3 is still judged
    // by its own neighbours and becomes 3-4.
    QTest::newRow("two in a row") << "1:-2 A|3:-4 B|5:C" << 0 << "1-2:A|3-4:B|5:C"
                                  << "1:1-2, 1:3-4" << 0;
}

void TestBibleChecks::bridges()
{
    QFETCH(QString, before);
    QFETCH(int, book);
    QFETCH(QString, after);
    QFETCH(QString, mended);
    QFETCH(int, problems);
    BibleText text = chapter_text(before, book);
    // The text is mended in place and its problems are added to the same object, while the mends
    // made are returned. That is why both text and damage are checked below.
    const SourceDamage damage = mend_source_damage(text, BookNames::English);
    QCOMPARE(verses_of(text), after);
    QStringList places;
    for (const BridgeMend& mend : damage.bridges) {
        QCOMPARE(mend.book, book < 0 ? QStringLiteral("Tobit") : QStringLiteral("Genesis"));
        places << mend.place;
    }
    // Rows without a mend expect an empty string, which is what joining an empty list gives, so
    // this also proves that nothing was mended there.
    QCOMPARE(places.join(QStringLiteral(", ")), mended);
    QCOMPARE(int(text.problems.size()), problems);
    for (const ImportProblem& problem : text.problems)
        QVERIFY(problem.message.key == QStringLiteral("ice_aktar_sorun_kopru_belirsiz") ||
                problem.message.key == QStringLiteral("ice_aktar_sorun_ortusuyor"));
    // Every mend is listed for the operator.
    if (!mended.isEmpty())
        QVERIFY(rendered(damage_lines(QStringLiteral("x.xml"), damage))
                    .contains(QStringLiteral("  ") + text.verses.front().bookName +
                              QLatin1Char(' ') + mended));
}

void TestBibleChecks::loneDigits_data()
{
    // A lone digit is one figure from 1 to 9 with a space on both sides, text before it, and a
    // capital letter or an opening quotation with a capital after it. When mended, the digit and
    // the spaces around it become one newline: "çobanımdır, 2 Eksiğim" turns into
    // "çobanımdır,\nEksiğim".
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("mended");

    QTest::newRow("poetry line") << "RAB çobanımdır, 2 Eksiğim olmaz." << 1
                                 << "RAB çobanımdır,\nEksiğim olmaz.";
    QTest::newRow("two, Turkish capital")
        << "kemik, 2 Etimden alınmış, 2 Çünkü o." << 2 << "kemik,\nEtimden alınmış,\nÇünkü o.";
    // İ lies outside ASCII, so the capital test has to work on Unicode letters; a check for A to Z
    // would miss this line and the Ç above.
    QTest::newRow("dotted capital I") << "dedi: 3 İsrail" << 1 << "dedi:\nİsrail";
    QTest::newRow("English") << "The LORD is my shepherd; 2 I shall not want." << 1
                             << "The LORD is my shepherd;\nI shall not want.";
    // The search for the capital looks past both opening marks to the B. In the next row the same
    // step arrives at a small letter, and the digit stays.
    QTest::newRow("before an opening quotation")
        << "yılana, 2 \u2039\u2039Bu yaptığından" << 1 << "yılana,\n\u2039\u2039Bu yaptığından";
    QTest::newRow("before a quotation of a small letter") << "dedi 2 \"bu" << 0 << "dedi 2 \"bu";
    // The rows from here to the end must stay untouched. They hold figures that belong to the
    // sentence or lack one of the conditions, such as 12 with its two digits or 2 before the small
    // "sons".
    QTest::newRow("at the start") << "2 Eksiğim olmaz." << 0 << "2 Eksiğim olmaz.";
    QTest::newRow("two digits") << "they were 12 Men" << 0 << "they were 12 Men";
    QTest::newRow("before a small letter") << "he gave 2 sons" << 0 << "he gave 2 sons";
    QTest::newRow("at the end") << "he gave 2" << 0 << "he gave 2";
    QTest::newRow("joined to a word") << "x2 Eksiğim" << 0 << "x2 Eksiğim";
    // The 3 is followed by more figures and 023 has three of them, so neither part of the grouped
    // number 3023 counts as a lone digit.
    QTest::newRow("a number of thousands") << "yıl 3 023 Yahudi" << 0 << "yıl 3 023 Yahudi";
    QTest::newRow("zero") << "year 0 Men" << 0 << "year 0 Men";
}

// Runs the same verse three times, since the mend changes its argument: kept by choice, mended by
// choice, and with the default. Counting must not depend on the choice, so the first two runs
// expect the same number of digits.
void TestBibleChecks::loneDigits()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    QFETCH(QString, mended);
    BibleText kept = chapter_text(QStringLiteral("1:") + text);
    const SourceDamage found = mend_source_damage(kept, BookNames::Turkish, VerseDigits::Keep);
    QCOMPARE(int(found.digits), digits);
    QCOMPARE(QString::fromUtf8(kept.verses.front().text), text);
    BibleText always = chapter_text(QStringLiteral("1:") + text);
    const SourceDamage made =
        mend_source_damage(always, BookNames::Turkish, VerseDigits::MendAlways);
    QCOMPARE(int(made.digits), digits);
    // Rows with no lone digit expect their own text back, so even the forced mend may not touch
    // them.
    QCOMPARE(QString::fromUtf8(always.verses.front().text), mended);
    // One verse is too few to mend by default; the line says how to.
    BibleText few = chapter_text(QStringLiteral("1:") + text);
    const SourceDamage left = mend_source_damage(few, BookNames::Turkish);
    QCOMPARE(QString::fromUtf8(few.verses.front().text), text);
    if (digits > 0) {
        // The reference is written with the Turkish name because BookNames::Turkish was asked for,
        // although the verse itself carries "Genesis".
        QCOMPARE(found.digitReferences, QStringList{QStringLiteral("Yaratılış 1:1")});
        const QString line = render_entry(slide_changes(QStringLiteral("x.xml"), left), english())
                                 .join(QLatin1Char('\n'));
        QVERIFY2(line.contains(QStringLiteral("--drop-verse-digits makes them line breaks")),
                 qPrintable(line));
    } else {
        // An empty key is how slide_changes() says that a source has nothing to tell; a heading
        // with no lines under it would be wrong here.
        QVERIFY(slide_changes(QStringLiteral("x.xml"), left).line.key.isEmpty());
    }
}

void TestBibleChecks::digitsMendedFromHundredVerses_data()
{
    QTest::addColumn<int>("verses");
    QTest::addColumn<int>("choice"); // VerseDigits
    QTest::addColumn<bool>("mended");
    QTest::addColumn<QString>("says");

    // The choice travels through the table as an int and is cast back where mend_source_damage()
    // is called.
    const int mend = int(VerseDigits::Mend);
    const int keep = int(VerseDigits::Keep);
    const int always = int(VerseDigits::MendAlways);
    // The limit counts verses holding a lone digit: 99 are reported and kept, 100 are mended. The
    // two later rows show that an explicit choice overrides the limit in either direction.
    QTest::newRow("99 verses: reported, not mended")
        << 99 << mend << false
        << "Lone digits standing before a capital letter: 99, in verses: 99; kept in the text, "
           "being in fewer than 100 verses (--drop-verse-digits makes them line breaks)";
    QTest::newRow("100 verses: mended")
        << 100 << mend << true
        << "A poem's line numbers (lone digits standing before a capital letter) made line "
           "breaks: 100, in verses: 100 (--keep-verse-digits keeps them)";
    QTest::newRow("100 verses kept by choice")
        << 100 << keep << false
        << "Lone digits standing before a capital letter: 100, in verses: 100; kept in the text "
           "with --keep-verse-digits";
    QTest::newRow("99 verses mended by choice")
        << 99 << always << true << "made line breaks: 99, in verses: 99";
}

void TestBibleChecks::digitsMendedFromHundredVerses()
{
    QFETCH(int, verses);
    QFETCH(int, choice);
    QFETCH(bool, mended);
    QFETCH(QString, says);
    // Poems of one line number each, and a verse without one.
    QStringList items;
    // Gives every verse exactly one lone digit, so digits and verses are the same number in the
    // expected sentence. The numbers run far past the six verses of Psalm 1, which this mend does
    // not mind.
    for (int verse = 1; verse <= verses; ++verse)
        items << QStringLiteral("%1:Line one, 2 Line two.").arg(verse);
    // This verse must not count: in the first row there are 100 verses in all, but 99 with a lone
    // digit, so the limit is not reached.
    items << QStringLiteral("%1:He gave 2 sons.").arg(verses + 1);
    BibleText text = chapter_text(items.join(QLatin1Char('|')), 18);
    const SourceDamage damage =
        mend_source_damage(text, BookNames::English, static_cast<VerseDigits>(choice));
    QCOMPARE(damage.digitsMended, mended);
    QCOMPARE(QString::fromUtf8(text.verses.front().text),
             mended ? QStringLiteral("Line one,\nLine two.")
                    : QStringLiteral("Line one, 2 Line two."));
    QCOMPARE(QString::fromUtf8(text.verses.back().text), QStringLiteral("He gave 2 sons."));
    const QStringList lines =
        render_entry(slide_changes(QStringLiteral("x.xml"), damage), english());
    QCOMPARE(lines.value(0), QStringLiteral("x.xml: mends that change the slides:"));
    QVERIFY2(lines.value(1).contains(says), qPrintable(lines.join(QLatin1Char('\n'))));
    // The places follow among the details.
    QVERIFY(
        rendered(damage_lines(QStringLiteral("x.xml"), damage))
            .startsWith(
                QStringLiteral("x.xml: verses with lone digits: %1\n  Psalms 1:1, ").arg(verses)));
}

void TestBibleChecks::psalmTitles_data()
{
    // A heading is taken off when it ends the last verse of a chapter, names the psalm that comes
    // next and has text before it. What follows it must be nothing or look like a title, starting
    // with a capital or a quotation mark.
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("before"); // chapter 1 of book, as chapter_text() reads it
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("places");

    QTest::newRow("the next psalm's title at the last verse")
        << 18 << "1:A|2:He blesses them forever. Psalm 2 A Psalm by David."
        << "1:A|2:He blesses them forever."
        << "Psalms 1:2";
    // The filler belongs to the same cell, since + binds before <<. Some 300 letters still pass as
    // a title while the row with 400 further down does not, so the accepted length ends between
    // the two.
    QTest::newRow("a long title, quoted")
        << 18 << "1:A|2:Sing. Psalm 2 \"For the Chief Musician.\" " + QString(300, QLatin1Char('x'))
        << "1:A|2:Sing."
        << "Psalms 1:2";
    // "BOOK II" belongs to the heading and has to go with it; otherwise the verse would end in
    // "Amen and amen. BOOK II".
    QTest::newRow("a heading alone, with a book heading before it")
        << 18 << "1:Amen and amen. BOOK II Psalm 2"
        << "1:Amen and amen."
        << "Psalms 1:1";
    // Psalm 1 has no psalm before it, so its heading lands at the end of Job, the book just before
    // the Psalms. The table says chapter 1 because chapter_text() knows no other; the test moves
    // the verses to chapter 42.
    QTest::newRow("the first psalm's heading at the end of Job")
        << 17 << "1:So Job died. BOOK I Psalm 1"
        << "1:So Job died."
        << "Job 1:1";
    // The Turkish heading is recognised although the test asks for English book names: that choice
    // governs how places are written, not which headings are known.
    QTest::newRow("Turkish heading") << 18 << "1:Sonsuza dek. MEZMUR 2 Davut'un mezmuru."
                                     << "1:Sonsuza dek."
                                     << "Psalms 1:1";
    // Verse 2 follows, so the heading is not at the end of the chapter and may be part of the
    // text.
    QTest::newRow("not the last verse") << 18 << "1:Forever. Psalm 2 A Psalm by David.|2:B"
                                        << "1:Forever. Psalm 2 A Psalm by David.|2:B"
                                        << "";
    // After chapter 1 only Psalm 2 can come next. A mention of Psalm 24 is the verse's own.
    QTest::newRow("another psalm's number") << 18 << "1:As Psalm 24 A Psalm by David."
                                            << "1:As Psalm 24 A Psalm by David."
                                            << "";
    // "says" begins with a small letter, so the words carry the sentence on and are no title.
    QTest::newRow("the verse's own words after it") << 18 << "1:As Psalm 2 says to us."
                                                    << "1:As Psalm 2 says to us."
                                                    << "";
    QTest::newRow("a title too long to be one")
        << 18 << "1:Sing. Psalm 2 A " + QString(400, QLatin1Char('x'))
        << "1:Sing. Psalm 2 A " + QString(400, QLatin1Char('x')) << "";
    // Taking the heading off here would leave the verse empty, so it stays.
    QTest::newRow("nothing before the heading") << 18 << "1:Psalm 2 A Psalm by David."
                                                << "1:Psalm 2 A Psalm by David."
                                                << "";
    QTest::newRow("outside the Psalms") << 0 << "1:He said. Psalm 2 A Psalm by David."
                                        << "1:He said. Psalm 2 A Psalm by David."
                                        << "";
}

void TestBibleChecks::psalmTitles()
{
    QFETCH(int, book);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, places);
    BibleText text = chapter_text(before, book);
    // Has to happen before the mend, which accepts the heading of Psalm 1 in the final chapter of
    // Job. The expected places are renamed to match further down.
    if (book == 17) // the last chapter of Job
        for (ImportedVerse& verse : text.verses)
            verse.chapter = 42LL;
    const SourceDamage damage = mend_source_damage(text, BookNames::English);
    if (book == 17)
        places.replace(QStringLiteral("Job 1:"), QStringLiteral("Job 42:"));
    QCOMPARE(verses_of(text), after);
    QCOMPARE(damage.titleReferences.join(QStringLiteral(", ")), places);
    QCOMPARE(damage.titles, qint64(places.isEmpty() ? 0 : 1));
    // The title's number is no lone verse digit once it is gone.
    const bool digitLeft = places.isEmpty() && before.contains(QStringLiteral(" 2 A"));
    // Where the title stays, its 2 is a lone digit before a capital: "Psalm 2 A Psalm" counts one.
    // "Psalm 24 A" and "Psalm 2 says" do not contain " 2 A" and count none.
    QCOMPARE(damage.digits, qint64(digitLeft ? 1 : 0));
}

void TestBibleChecks::apostropheStandIns_data()
{
    // The neighbours decide which mark is made: U+2018 where a quotation opens, after a space or
    // another opening quotation mark, and U+2019 after a letter or closing punctuation. The count
    // is of characters changed, not of verses.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mended");
    QTest::addColumn<int>("count");

    QTest::newRow("inside a word") << "in Yahweh`s house; I`m"
                                   << "in Yahweh\u2019s house; I\u2019m" << 2;
    QTest::newRow("after a word") << "the brothers` sheep"
                                  << "the brothers\u2019 sheep" << 1;
    // The first backtick follows the double quotation mark and opens; the second follows a full
    // stop and closes. Treating every backtick as an apostrophe would turn the opening one the
    // wrong way.
    QTest::newRow("a quotation inside a quotation") << "He said, \"`Go.` Then\""
                                                    << "He said, \"\u2018Go.\u2019 Then\"" << 2;
    QTest::newRow("opening after a space") << "say `Peace`."
                                           << "say \u2018Peace\u2019." << 2;
    QTest::newRow("an acute accent") << "Yahweh\u00B4s"
                                     << "Yahweh\u2019s" << 1;
    // A straight apostrophe is a proper character in Turkish names with endings, so it is neither
    // changed nor counted.
    QTest::newRow("a Turkish apostrophe stays") << "İsa'nın"
                                                << "İsa'nın" << 0;
    QTest::newRow("a curly one stays") << "king\u2019s"
                                       << "king\u2019s" << 0;
}

void TestBibleChecks::apostropheStandIns()
{
    QFETCH(QString, text);
    QFETCH(QString, mended);
    QFETCH(int, count);
    // The text goes into verse 2 behind an unharmed verse 1, so the reference "Genesis 1:2" proves
    // that the place is taken from the verse that was mended.
    BibleText source = chapter_text(QStringLiteral("1:A|2:") + text);
    const SourceDamage damage = mend_source_damage(source, BookNames::English);
    QCOMPARE(QString::fromUtf8(source.verses.back().text), mended);
    QCOMPARE(int(damage.apostrophes), count);
    // Two marks in one verse still make one verse, so this number and the count of characters must
    // be kept apart.
    QCOMPARE(int(damage.apostropheVerses), count > 0 ? 1 : 0);
    const QStringList lines =
        render_entry(slide_changes(QStringLiteral("x.xml"), damage), english());
    if (count > 0) {
        QCOMPARE(damage.apostropheReferences, QStringList{QStringLiteral("Genesis 1:2")});
        QVERIFY2(lines.value(1).contains(QStringLiteral("made U+2019 (U+2018 where a quotation "
                                                        "opens): %1, in verses: 1")
                                             .arg(count)),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    } else {
        QVERIFY(slide_changes(QStringLiteral("x.xml"), damage).line.key.isEmpty());
    }
}

void TestBibleChecks::completeness_data()
{
    // Each row starts from a complete Bible, takes away what "leaveOut" names and adds what
    // "extra" names. The report is compared whole, so an unexpected extra line fails the row.
    QTest::addColumn<QStringList>("leaveOut");
    QTest::addColumn<QStringList>("extra"); // "book chapter verse", book -1 for "Tobit"
    QTest::addColumn<QString>("report");

    QTest::newRow("complete") << QStringList{} << QStringList{}
                              << "Complete: all 66 books, with the standard chapters and verses.";
    QStringList oldTestament;
    QStringList newTestament;
    // Indices 0 to 38 are the Old Testament and 39 to 65 the New. With one of them left out
    // entirely the report must say so in one line and not list 39 or 27 missing books.
    for (int book = 0; book < 66; ++book)
        (book < 39 ? oldTestament : newTestament) << english_name(book);
    QTest::newRow("New Testament alone")
        << oldTestament << QStringList{} << "A New Testament alone (no Old Testament book given).";
    QTest::newRow("Old Testament alone")
        << newTestament << QStringList{} << "An Old Testament alone (no New Testament book given).";
    QTest::newRow("with a deuterocanon")
        << QStringList{} << QStringList{"-1 1 1", "-1 1 2"}
        << "Complete: all 66 books, with the standard chapters and verses.\n"
           "Books beyond the 66 (a deuterocanon), kept under their own names: 1\n  Tobit";
    // A gap is told once, at its highest level: Obadiah as a book, without its chapter, and
    // Genesis 5 as a chapter, without its verses. Neighbouring verses are joined for print but
    // counted singly, so 1:15-16 and John 3:16 make 3. Malachi has four chapters, so both verses
    // of a chapter 5 are beyond the standard.
    QTest::newRow("missing and beyond")
        << QStringList{"Obadiah", "Genesis 5", "Genesis 1:15", "Genesis 1:16", "John 3:16"}
        << QStringList{"18 119 177", "38 5 1", "38 5 2"}
        << "Books missing: 1\n  Obadiah\nChapters missing: 1\n  Genesis 5\n"
           "Verses missing inside chapters: 3\n  Genesis 1:15-16, John 3:16\n"
           "Verses beyond the standard count: 3\n  Psalms 119:177, Malachi 5:1-2";
    // Even verses from 2 to 40 never touch, so they cannot be drawn together into ranges and make
    // 20 entries. Ten are printed and the other ten are summed up.
    QStringList many;
    for (int verse = 1; verse <= 20; ++verse)
        many << QStringLiteral("Psalms 119:%1").arg(verse * 2);
    QTest::newRow("a long list summed up")
        << many << QStringList{}
        << "Verses missing inside chapters: 20\n  Psalms 119:2, Psalms 119:4, Psalms 119:6, "
           "Psalms 119:8, Psalms 119:10, Psalms 119:12, Psalms 119:14, Psalms 119:16, Psalms "
           "119:18, Psalms 119:20, ... and 10 more";
}

void TestBibleChecks::completeness()
{
    QFETCH(QStringList, leaveOut);
    QFETCH(QStringList, extra);
    QFETCH(QString, report);
    VerseCoverage coverage = whole_bible(leaveOut);
    for (const QString& item : extra) {
        const QStringList parts = item.split(QLatin1Char(' '));
        // "Tobit" is passed for every extra verse, also for the Psalms and Malachi. The report
        // must still name those two by their index, and use the given name for book -1 alone.
        coverage.add(parts[0].toInt(), QStringLiteral("Tobit"), parts[1].toLongLong(),
                     parts[2].toLongLong());
    }
    // Called after the last add() and before the report is made, here and in
    // numberingDifferences().
    coverage.join();
    QCOMPARE(rendered(completeness_lines(coverage, english_name)), report);
}

// "Joel 2:28-32" as "Joel 2:28", ... "Joel 2:32"; "Malachi 4" as it is.
QStringList expanded(const QStringList& places)
{
    // Splitting "28-32" gives two ends and splitting "5" gives one, which then serves as first and
    // last, so single verses need no case of their own. A range stays within one chapter.
    QStringList out;
    for (const QString& place : places) {
        const qsizetype colon = place.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            out << place;
            continue;
        }
        const QStringList range = place.mid(colon + 1).split(QLatin1Char('-'));
        for (int verse = range.first().toInt(); verse <= range.last().toInt(); ++verse)
            out << place.left(colon + 1) + QString::number(verse);
    }
    return out;
}

void TestBibleChecks::numberingDifferences_data()
{
    // In these rows the same text is divided otherwise: what is missing in one place stands in
    // another, in equal number. Such a pair is reported as numbering and the Bible still counts as
    // complete.
    QTest::addColumn<QStringList>("leaveOut"); // as whole_bible() takes them, with ranges
    QTest::addColumn<QStringList>("extra");    // "Book chapter:first-last"
    QTest::addColumn<QString>("report");

    const QString complete =
        QStringLiteral("Complete: all 66 books, with the standard chapters and verses.\n");
    const QString numbered =
        QStringLiteral("Numbered otherwise than the standard (no verse missing or beyond): ");
    // Malachi 3 has 18 standard verses and chapter 4 has 6, so the extra 3:19-24 holds exactly the
    // six verses that chapter 4 lacks.
    QTest::newRow("Malachi as the Hebrew text")
        << QStringList{"Malachi 4"} << QStringList{"Malachi 3:19-24"}
        << complete + numbered + "1\n  Malachi 4:1-6 numbered as 3:19-24";
    // Two shifts follow on each other. Joel 2:28-32 makes five verses that become chapter 3, which
    // pushes the standard chapter 3 with its 21 verses to 4.
    QTest::newRow("Joel as the Hebrew text")
        << QStringList{"Joel 2:28-32", "Joel 3"} << QStringList{"Joel 3:1-5", "Joel 4:1-21"}
        << complete + numbered +
               "2\n  Joel 2:28-32 numbered as 3:1-5\n  Joel 3:1-21 numbered as 4:1-21";
    QTest::newRow("Romans 16:25-27 after 14:23")
        << QStringList{"Romans 16:25-27"} << QStringList{"Romans 14:24-26"}
        << complete + numbered + "1\n  Romans 16:25-27 numbered as 14:24-26";
    // Nothing is missing here: Revelation 12 has 17 standard verses and chapter 13 is whole. The
    // extra verse is explained as 13:1 split in two, the first half counted as 12:18.
    QTest::newRow("Revelation 12:18")
        << QStringList{} << QStringList{"Revelation 12:18"}
        << complete + numbered + "1\n  Revelation 13:1 numbered as 12:18-13:1";
    QTest::newRow("3 John 15") << QStringList{} << QStringList{"3 John 1:15"}
                               << complete + numbered + "1\n  3 John 1:14 numbered as 1:14-15";
    // The opposite of a split: verse 14 is absent and none is added, because three verses were
    // drawn together into two.
    QTest::newRow("2 Corinthians 13:13 closing")
        << QStringList{"2 Corinthians 13:14"} << QStringList{}
        << complete + numbered + "1\n  2 Corinthians 13:12-14 numbered as 13:12-13";
    // Psalm 3 has 8 standard verses and gains one, Psalm 51 has 19 and gains two. All such psalms
    // share one entry, so the count is 1 while the line itself says 2 psalms.
    QTest::newRow("psalm titles as verses")
        << QStringList{} << QStringList{"Psalms 3:9", "Psalms 51:20-21"}
        << complete + numbered +
               "1\n  Psalms 3, 51: the title counted as a verse, the verses one or two on (2 "
               "psalms)";
    // The moved verse pushes the whole next chapter on by one: 12:32 and the 18 verses of chapter
    // 13 make the 19 now numbered 13:1-19.
    QTest::newRow("a chapter's last verse opening the next")
        << QStringList{"Deuteronomy 12:32"} << QStringList{"Deuteronomy 13:19"}
        << complete + numbered + "1\n  Deuteronomy 12:32-13:18 numbered as 13:1-19";
    // Exodus 8:1-4 stands as 7:26-29 and 8:5-32 as 8:1-28, so the 32 verses are all there,
    // although the gap appears at the end of chapter 8.
    QTest::newRow("the next chapter's first verses closing one")
        << QStringList{"Exodus 8:29-32"} << QStringList{"Exodus 7:26-29"}
        << complete + numbered + "1\n  Exodus 8:1-32 numbered as 7:26-8:28";
    // A recognised shift must not hide a true gap. With Malachi 1:5 absent, the line saying
    // "Complete" has to go while the numbering line stays.
    QTest::newRow("a difference beside a real gap")
        << QStringList{"Malachi 4", "Malachi 1:5"} << QStringList{"Malachi 3:19-24"}
        << numbered + "1\n  Malachi 4:1-6 numbered as 3:19-24\n"
                      "Verses missing inside chapters: 1\n  Malachi 1:5";
    // Four extra verses cannot stand for the six of chapter 4, so nothing is explained away, and
    // both the missing chapter and the verses beyond are reported.
    QTest::newRow("a difference not whole")
        << QStringList{"Malachi 4"} << QStringList{"Malachi 3:19-22"}
        << "Chapters missing: 1\n  Malachi 4\nVerses beyond the standard count: 4\n"
           "  Malachi 3:19-22";
    // Psalm 3 with a ninth verse looks like a counted title, but verse 4 is absent. The shift is
    // accepted only for a psalm without gaps.
    QTest::newRow("a titled psalm with a gap")
        << QStringList{"Psalms 3:4"} << QStringList{"Psalms 3:9"}
        << "Verses missing inside chapters: 1\n  Psalms 3:4\n"
           "Verses beyond the standard count: 1\n  Psalms 3:9";
    // Verse 12:32 is missing just as in the row above on Deuteronomy, but chapter 13 did not grow,
    // so the verse is truly gone.
    QTest::newRow("a shorter chapter, the next not longer")
        << QStringList{"Deuteronomy 12:32"} << QStringList{}
        << "Verses missing inside chapters: 1\n  Deuteronomy 12:32";
}

void TestBibleChecks::numberingDifferences()
{
    QFETCH(QStringList, leaveOut);
    QFETCH(QStringList, extra);
    QFETCH(QString, report);
    VerseCoverage coverage = whole_bible(expanded(leaveOut));
    for (const QString& item : expanded(extra)) {
        // Names such as "2 Corinthians" hold a space themselves, so the name ends at the last one.
        const qsizetype space = item.lastIndexOf(QLatin1Char(' '));
        const QString name = item.left(space);
        int book = 0;
        // The loop stops on a match alone, so the tables must spell each name just as
        // bible_books() has it.
        while (english_name(book) != name)
            ++book;
        const QStringList numbers = item.mid(space + 1).split(QLatin1Char(':'));
        coverage.add(book, {}, numbers[0].toLongLong(), numbers[1].toLongLong());
    }
    coverage.join();
    QCOMPARE(rendered(completeness_lines(coverage, english_name)), report);
}

void TestBibleChecks::damagedKjvReport()
{
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.names = BookNames::English;
    const QString source = fixture(QStringLiteral("kjv-damaged.zefania.xml"));
    const ImportReport report = import_bibles({source}, options);
    // Damage and problems in a source do not stop the import: sound verses are written and the
    // rest is reported.
    QCOMPARE(report.exit, ImportExit::Written);
    const QString out = render_report(report, english());
    // Each text must occur somewhere in the report; their order is not checked here. The line
    // numbers, such as 65 for John 3:16, are those of the fixture and move when lines are added to
    // it. An empty verse is left out and so counts as missing too: John 3:16 appears in both
    // messages. Psalm 23 has six verses, which is why "-7" in 23:6 is reported and not mended.
    for (const QString& line : {
             source +
                 QStringLiteral(": bridges written into the text (\"-15 ...\" at the start of a "
                                "verse) made into one record each: 4"),
             QStringLiteral("  Genesis 1:1-2, 1:14-15, 1:20-22, 1:30-31"),
             source + QStringLiteral(": mends that change the slides:\n  Lone digits standing "
                                     "before a capital letter: 1, in verses: 1; kept in the text, "
                                     "being in fewer than 100 verses (--drop-verse-digits makes "
                                     "them line breaks)"),
             source + QStringLiteral(": verses with lone digits: 1\n  Psalms 23:1"),
             QStringLiteral("Psalms 23:6: The text begins \"-7\" like a bridge"),
             QStringLiteral("John 3:16, line 65: The verse is empty; left out."),
             QStringLiteral("John 3:17, line 67: The same verse a second time"),
             QStringLiteral("John 3:20, line 72: Verse out of order"),
             QStringLiteral("Books missing: 63"),
             QStringLiteral("Verses missing inside chapters: 2\n  John 3:10, John 3:16"),
             QStringLiteral("Verses beyond the standard count: 1\n  John 3:37"),
         })
        QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + out));
    // The mended bridges are found in the verse file as ranges.
    QFile file(QDir(data.path()).filePath(QStringLiteral("kutsal_kitap.json")));
    // The file stays open until the end of the test, which is why the second reading further down
    // uses another QFile on the same path.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A range is written as a string, "14-15", where a single verse is written as a bare number.
    QVERIFY(
        bytes.contains("{\"kitap\":\"Genesis\",\"bolum\":1,\"ayet\":\"14-15\",\"metin\":\"And God "
                       "said, Let there be lights"));
    QVERIFY(bytes.contains("The LORD is my shepherd; 2 I shall not want."));

    // The slide changes open the report, before the problems.
    QVERIFY2(out.indexOf(QStringLiteral("mends that change the slides")) <
                 out.indexOf(QStringLiteral("The verse is empty")),
             qPrintable(out));

    // With --drop-verse-digits the digit becomes a line break, however few.
    options.verseDigits = VerseDigits::MendAlways;
    // The second import goes into the same folder and replaces the verse file of the first.
    const QString dropped = render_report(import_bibles({source}, options), english());
    QVERIFY2(dropped.contains(QStringLiteral("made line breaks: 1, in verses: 1")),
             qPrintable(dropped));
    QFile again(file.fileName());
    QVERIFY(again.open(QIODevice::ReadOnly));
    QVERIFY(again.readAll().contains("The LORD is my shepherd;\\u000aI shall not want."));
}

void TestBibleChecks::psalmDamageReport()
{
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.names = BookNames::English;
    const QString source = fixture(QStringLiteral("psalms-damaged.zefania.xml"));
    const ImportReport report = import_bibles({source}, options);
    QCOMPARE(report.exit, ImportExit::Written);
    // Split into lines because the position matters here: the changes to the slides must begin at
    // the third line, after two lines on the source.
    const QStringList lines = render_report(report, english()).split(QLatin1Char('\n'));
    // What changes the slides comes right after the source's lines.
    QCOMPARE(lines.mid(2, 3),
             (QStringList{source + QStringLiteral(": mends that change the slides:"),
                          QStringLiteral("  The next psalm's title (\"Psalm 24 ...\") taken off "
                                         "the end of the verse before: 1"),
                          QStringLiteral("  Backticks or acute accents standing for apostrophes "
                                         "made U+2019 (U+2018 where a quotation opens): 6, in "
                                         "verses: 5")}));
    const QString out = lines.join(QLatin1Char('\n'));
    for (const QString& line : {
             source + QStringLiteral(": verses whose end lost the next psalm's title: 1\n"
                                     "  Psalms 23:6"),
             QStringLiteral("Numbered otherwise than the standard (no verse missing or beyond): "
                            "1\n  Malachi 4:1-6 numbered as 3:19-24\nBooks missing: 37"),
         })
        QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + out));
    // The newline in the search text matters: "Malachi 4:1-6 numbered as" is expected in the
    // report, while an entry ending in "Malachi 4" would mean that the chapter was also called
    // missing.
    QVERIFY2(!out.contains(QStringLiteral("Malachi 4\n")), qPrintable(out));
    // Read back through the store's own loader, so the check covers what a reader of the verse
    // file gets and not just its bytes.
    const std::vector<AyetKaydi> written =
        load_verse_file(QDir(data.path()).filePath(QStringLiteral("kutsal_kitap.json")));
    const auto text = [&](const QString& book, int chapter, int verse) {
        for (const AyetKaydi& record : written)
            if (record.kitap == book && record.bolum == AyetKaydi::Number{chapter} &&
                record.ayet == AyetKaydi::Number{verse})
                return record.metin;
        // A verse that is not found gives an empty string, which fails both checks below.
        return QString();
    };
    QCOMPARE(text(QStringLiteral("Psalms"), 23, 6),
             QStringLiteral("Surely goodness and mercy shall follow me all the days of my life: "
                            "and I will dwell in the house of the LORD for ever."));
    QVERIFY(text(QStringLiteral("Psalms"), 23, 3).contains(QStringLiteral("his name\u2019s sake")));
}

void TestBibleChecks::sharedSamplesReport_data()
{
    QTest::addColumn<QString>("sample");
    // Each entry must occur in the report. In the ASV row three books are present, so 63 are
    // missing, and the 217 chapters are 48 of Genesis, 149 of the Psalms and 20 of John.
    QTest::addColumn<QStringList>("lines");

    // The ASV file carries the next psalm's title at the end of Psalm 23
    // and backticks for apostrophes ("mother`s womb").
    QTest::newRow("ASV, both testaments")
        << "zefania/asv.gen1-2.ps23.john3.zefania.xml"
        << QStringList{
               "Books missing: 63", "Chapters missing: 217\n  Genesis 3, Genesis 4",
               ": mends that change the slides:\n  The next psalm's title (\"Psalm 24 ...\") "
               "taken off the end of the verse before: 1\n  Backticks or acute accents "
               "standing for apostrophes made U+2019 (U+2018 where a quotation opens): 4, "
               "in verses: 4",
               ": verses whose end lost the next psalm's title: 1\n  Psalms 23:6",
               ": verses with apostrophes mended: 4\n  Psalms 23:3, John 3:4, John 3:25, "
               "John 3:29"};
    // With one testament wholly absent, missing books are counted within the other alone: 39 less
    // the Psalms gives 38 here, and 27 less Romans gives 26 in the next row.
    QTest::newRow("KJV psalms, Old Testament alone")
        << "zefania/kjv.ps3-4.ps23.captions.zefania.xml"
        << QStringList{"An Old Testament alone", "Books missing: 38"};
    QTest::newRow("WEB Romans, its own versification")
        << "usfm/web.45-ROM.usfm"
        << QStringList{"A New Testament alone", "Books missing: 26",
                       "Numbered otherwise than the standard (no verse missing or beyond): 1\n"
                       "  Romans 16:25-27 numbered as 14:24-26"};
    QTest::newRow("UST 3 John")
        << "usfm/ust.65-3JN.usfm"
        << QStringList{"Numbered otherwise than the standard (no verse missing or beyond): 1\n"
                       "  3 John 1:14 numbered as 1:14-15"};
    // Ruth and Philemon lie in different testaments, so neither is absent as a whole and the count
    // is taken from all 66.
    QTest::newRow("OEB Ruth and Philemon, milestones")
        << "osis-milestone/oeb-us.ruth.phlm.osis.xml" << QStringList{"Books missing: 64"};
}

void TestBibleChecks::sharedSamplesReport()
{
    QFETCH(QString, sample);
    QFETCH(QStringList, lines);
    // The samples lie outside the test's own fixtures and may not be present. A non-empty answer
    // is the reason to show, and the skip ends this row alone.
    const QString missing = shared_missing(QStringLiteral("data/import-samples/bibles/") + sample);
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    // A dry run makes the report without writing a verse file; this test reads nothing back.
    options.dryRun = true;
    options.names = BookNames::English;
    const QString out = render_report(
        import_bibles({shared_path(QStringLiteral("data/import-samples/bibles/") + sample)},
                      options),
        english());
    for (const QString& line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + out));
    // These public files carry no damage of the known kinds.
    QVERIFY2(!out.contains(QStringLiteral("bridges written")), qPrintable(out));
    QVERIFY2(!out.contains(QStringLiteral("lone digits")), qPrintable(out));
    // A numbering difference is no verse missing or beyond.
    QVERIFY2(!out.contains(QStringLiteral("beyond the standard count")), qPrintable(out));
    // The ASV sample is the one whose text needs mending, so the other samples must not announce
    // any change to the slides.
    if (!sample.startsWith(QStringLiteral("zefania/asv")))
        QVERIFY2(!out.contains(QStringLiteral("change the slides")), qPrintable(out));
}

void TestBibleChecks::translationsCombineOrClash_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("says");

    const QString oldPart = fixture(QStringLiteral("old-testament-part.zefania.xml"));
    const QString newPart = fixture(QStringLiteral("new-testament-part.zefania.xml"));
    const QString damaged = fixture(QStringLiteral("kjv-damaged.zefania.xml"));
    QTest::newRow("Old and New Testament combine")
        << QStringList{oldPart, newPart} << true << "5 verses written to";
    // Sources are compared by the verses they hold and not by their paths, so a file given twice
    // clashes with itself in both of its verses.
    QTest::newRow("the same file twice")
        << QStringList{newPart, newPart} << false
        << newPart + " and " + newPart +
               " give the same verses, the first John 3:16 (verses given twice: 2).";
    // The first source holds Genesis 1:1-2 as one mended range and the second holds 1:1 singly.
    // They clash because a range is compared by the verses it covers.
    QTest::newRow("a bridge meets a verse")
        << QStringList{damaged, oldPart} << false
        << damaged + " and " + oldPart +
               " give the same verses, the first Genesis 1:1 (verses given twice: 3).";
}

void TestBibleChecks::translationsCombineOrClash()
{
    QFETCH(QStringList, sources);
    QFETCH(bool, written);
    QFETCH(QString, says);
    QTemporaryDir data;
    const QString store = QDir(data.path()).filePath(QStringLiteral("kutsal_kitap.json"));
    // A store is put in place first, so that a refused import can be shown to leave its bytes
    // alone and an accepted one to replace them.
    const QByteArray before =
        "[\n{\"kitap\":\"Genesis\",\"bolum\":1,\"ayet\":1,\"metin\":\"Old.\"}\n]\n";
    QFile file(store);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();
    BibleImportOptions options;
    options.dataFolder = data.path();
    options.names = BookNames::English;
    const ImportReport report = import_bibles(sources, options);
    const QString out = render_report(report, english());
    QVERIFY2(out.contains(says), qPrintable(out));
    QCOMPARE(report.exit, written ? ImportExit::Written : ImportExit::NothingImported);
    // Opening again goes by the path, so this reads whatever file the import left there.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll() == before, !written);
    if (!written) {
        QVERIFY(out.contains(QStringLiteral("nothing was written, ") + store +
                             QStringLiteral(" is left as it was.")));
        // One file means that a refused import leaves neither a backup nor a half-written file
        // beside the store.
        QCOMPARE(QDir(data.path()).entryList(QDir::Files).size(), 1);
    }
}

void TestBibleChecks::storeBound()
{
    QTemporaryDir data;
    BibleImportOptions options;
    options.dataFolder = data.path();
    // The bound applies to the verses of all sources together. In the message below, 600 bytes
    // come out as 0 in whole megabytes.
    options.maxVerseFileBytes = 600; // the Old Testament part fits, both do not
    const QString oldPart = fixture(QStringLiteral("old-testament-part.zefania.xml"));
    const QString newPart = fixture(QStringLiteral("new-testament-part.zefania.xml"));
    const ImportReport report = import_bibles({oldPart, newPart}, options);
    QCOMPARE(report.exit, ImportExit::NothingImported);
    const QString out = render_report(report, english());
    QVERIFY2(out.contains(QStringLiteral("With ") + newPart +
                          QStringLiteral(" the verse file would pass its bound of 0 MB")),
             qPrintable(out));
    // The first source would have fitted, yet it is not written alone: an import is taken whole or
    // not at all.
    QVERIFY(QDir(data.path()).isEmpty());
    options.maxVerseFileBytes = kMaxVerseFileBytes;
    // The same sources with the usual bound succeed, which shows that the bound alone caused the
    // refusal.
    QCOMPARE(import_bibles({oldPart, newPart}, options).exit, ImportExit::Written);
}

void TestBibleChecks::backupsNeverReplaced()
{
    QTemporaryDir data;
    const QDir folder(data.path());
    // One fixed time for all writes makes every backup ask for the same name, which is the case to
    // be tested.
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 30, 5));
    QCOMPARE(verse_backup_name(now), QStringLiteral("kutsal_kitap-20261213-093005.json.bak"));
    QStringList names;
    // Run 0 finds no file and so makes no backup. Run 1 moves "0" into the plain name, run 2 moves
    // "1" into "-2" and run 3 moves "2" into "-3", leaving "3" in the store.
    for (int run = 0; run < 4; ++run) {
        const VerseFileWrite write = write_verse_file(data.path(), QByteArray::number(run), now);
        QCOMPARE(write.problem, VerseFileWrite::Problem::None);
        QCOMPARE(write.backup.isEmpty(), run == 0);
        if (run > 0)
            names << QFileInfo(write.backup).fileName();
    }
    QCOMPARE(names, QStringList({"kutsal_kitap-20261213-093005.json.bak",
                                 "kutsal_kitap-20261213-093005-2.json.bak",
                                 "kutsal_kitap-20261213-093005-3.json.bak"}));
    // Backup number n must still hold the bytes of write n; a reused name would show a later
    // number here.
    for (int run = 0; run < 3; ++run) {
        QFile backup(folder.filePath(names[run]));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), QByteArray::number(run));
    }
    // The same bytes again: nothing written, no backup.
    const VerseFileWrite same = write_verse_file(data.path(), QByteArray::number(3), now);
    QVERIFY(same.unchanged);
    QVERIFY(same.backup.isEmpty());
    // The store and its three backups: the unchanged write added none, and no working file was
    // left behind.
    QCOMPARE(folder.entryList(QDir::Files).size(), 4);
}

void TestBibleChecks::backupOnReadOnlyDiskFailsBeforeTheStore()
{
    ScratchTmpfs disk(256 * 1024);
    // A small file system cannot be mounted on every machine or by every user, so a failure to do
    // so skips the test and does not fail it.
    if (!disk.error().isEmpty())
        QSKIP(qPrintable(disk.error()));
    const QDir folder(disk.workFolder());
    const QByteArray old = "[\n]\n";
    QFile file(folder.filePath(QStringLiteral("kutsal_kitap.json")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    // Must come before the remount: Linux refuses to make a file system read-only while a file on
    // it is open for writing.
    file.close();
    QVERIFY(disk.remountReadOnly());
    BibleImportOptions options;
    options.dataFolder = folder.path();
    const ImportReport report =
        import_bibles({fixture(QStringLiteral("old-testament-part.zefania.xml"))}, options);
    QCOMPARE(report.exit, ImportExit::NothingImported);
    const QString out = render_report(report, english());
    // The backup is the first thing written, so its failure stops the import before the store is
    // touched, and the message has to name that step.
    QVERIFY2(
        out.contains(QStringLiteral("the previous verse file could not be kept first (the disk "
                                    "is read-only); the previous file is unchanged.")),
        qPrintable(out));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Checks the folder as well as the bytes: no empty or partial backup may remain.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{"kutsal_kitap.json"});
}

// Runs without a display, since no widgets are used. The class with Q_OBJECT is defined in this
// source file, so its moc output has to be included below, under the name of this file.
QTEST_GUILESS_MAIN(TestBibleChecks)
#include "tst_bible_checks.moc"
