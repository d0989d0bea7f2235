/*
 * Types references into the verse field of the main window and checks what follows: the hint line,
 * the result list, the workspace entries and the slides of the finished deck. init() writes a
 * small verse file into the data directory of a new fixture, and only then does a test open its
 * window with makeWindow(), so the window finds that data. Two tests use other verses: one links
 * the bundled data into a fixture of its own, the other writes a new file before it opens the
 * window. The helpers find widgets by object name and turn rows into strings and Entry values, so
 * results can be compared with literals.
 */
#include "deck_expectations.h"
#include "shell/result_button.h"
#include "library/verse_index.h"
#include "package_reader.h"
#include "support/shared_folder.h"
#include "shell/calisma_ogesi.h"
#include "support/main_window_fixture.h"
#include "shell/scroll_list.h"
#include "shell/workspace_list.h"
#include "support/test_files.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

// A Bible reference typed into the verse field: the hint under the field,
// Enter adding the passage as one entry, and the deck made from it.

namespace {

// Stands before the reference in the display label of an entry; the title of the entry holds the
// reference alone.
const QString kVersePrefix = QString::fromUtf8("\xF0\x9F\x93\x96 ");

// John 3:16-18, Psalms 23:1-6, and Psalms 119:1-201 for a passage that is
// too long; John 3:17 holds a line feed of its own.
QByteArray verseFile()
{
    QJsonArray verses;
    const auto add = [&](const QString& kitap, int bolum, int ayet, const QString& metin) {
        verses.append(
            QJsonObject{{"kitap", kitap}, {"bolum", bolum}, {"ayet", ayet}, {"metin", metin}});
    };
    // The words "so loved" may stand in this verse only: a row of the Enter test searches for them
    // and expects this verse as the result.
    add("John", 3, 16, "For God so loved the world");
    add("John", 3, 17, "For God sent not his Son\ninto the world to condemn the world");
    add("John", 3, 18, "He that believeth on him is not condemned");
    for (int verse = 1; verse <= 6; ++verse)
        add("Psalms", 23, verse, QStringLiteral("Psalm 23 verse %1").arg(verse));
    // 201 verses is one more than can be added at once, so the whole chapter is the shortest
    // passage that is refused for its length.
    for (int verse = 1; verse <= 201; ++verse)
        add("Psalms", 119, verse, QStringLiteral("Psalm 119 verse %1").arg(verse));
    return QJsonDocument(verses).toJson(QJsonDocument::Compact);
}

QLineEdit* verseField(const SunumUygulamasi& window)
{
    return window.findChild<QLineEdit*>(QStringLiteral("search_ayetler"));
}

QString hint(const SunumUygulamasi& window)
{
    return window.findChild<QLabel*>(QStringLiteral("lbl_pasaj"))->text();
}

QStringList resultTitles(const SunumUygulamasi& window)
{
    QStringList titles;
    // The titles keep the order of the rows, so a comparison with searchTitles() covers the order
    // of the results too.
    for (QWidget* row : window.findChild<ScrollList*>(QStringLiteral("liste_ayetler"))->rows())
        titles << qobject_cast<ResultButton*>(row)->title();
    return titles;
}

// The list the plain verse search gives for the field's text.
QStringList searchTitles(const SunumUygulamasi& window)
{
    QStringList titles;
    const auto& store = window.kutsal_kitap_verisi();
    // A fresh index over the window's own verses gives the expected list without going through the
    // widget. The numbers it returns are positions in that same store.
    for (const std::size_t i : VerseIndex(store).find(verseField(window)->text()))
        titles << reference_label(store[i]);
    return titles;
}

// QCOMPARE needs the equality operator, and the defaulted one compares label, title and text
// alike.
struct Entry {
    QString label, title, text;
    friend bool operator==(const Entry&, const Entry&) = default;
};

QList<Entry> entries(const SunumUygulamasi& window)
{
    QList<Entry> all;
    for (const CalismaOgesi* row :
         window.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"))->entries())
        all << Entry{row->displayLabel(), row->orijinal_baslik(), row->orijinal_metin()};
    return all;
}

void switchLanguage(SunumUygulamasi& window)
{
    // The window opens in Turkish in these tests, so one click brings English.
    QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                      Qt::LeftButton);
}

void pressEnter(QWidget* field)
{
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
// Lets a failed comparison print the entries. Qt Test frees the returned text with delete[], so it
// has to be a copy made by qstrdup() and not a pointer into the temporary string.
template <> char* toString(const Entry& entry)
{
    return qstrdup(qPrintable(entry.label + " | " + entry.title + " | " + entry.text));
}
} // namespace QTest
QT_END_NAMESPACE

class TestVersePassages final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function and, for those with a table,
    // around every row, so each row starts from new data and an empty workspace.
    void init();
    void cleanup();

    void hintNamesThePassage_data();
    void hintNamesThePassage();
    void hintFollowsTheLanguageSwitch();
    void hintLineLeavesTheListInPlace();
    void enterAddsThePassageAsOneEntry_data();
    void enterAddsThePassageAsOneEntry();
    void enterAddsASingleVerseAsItsResultDoes();
    void deckHoldsThePassageSlides();
    void bundledDataAnswersTheFieldsExample();
    void bridgedVerseIsFoundByEachOfItsVerses();

private:
    std::unique_ptr<SunumUygulamasi> makeWindow();

    std::unique_ptr<MainWindowFixture> m_fixture;
    SideChecks m_sideChecks;
};

void TestVersePassages::init()
{
    // The fixture has to exist before the file is written, as it is the one that names the data
    // directory.
    m_fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(writeAll(m_fixture->dataDir() + QStringLiteral("/kutsal_kitap.json"), verseFile()));
}

void TestVersePassages::cleanup()
{
    // The window is a local of the test function and is already gone here, so it never outlives
    // the fixture it came from. The reset stands before the macro so that it happens whatever the
    // macro does.
    m_fixture.reset();
    KORIVEL_SKIP_MISSED_SIDE_CHECKS(m_sideChecks);
}

std::unique_ptr<SunumUygulamasi> TestVersePassages::makeWindow()
{
    auto window = m_fixture->makeWindow();
    window->show();
    // QVERIFY returns without a value when it fails and so cannot stand in a function that returns
    // a window; a warning is logged and the test goes on.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    verseField(*window)->setFocus();
    return window;
}

void TestVersePassages::hintNamesThePassage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("english");

    // The arrow stands only before a passage that Enter would add. Refused passages, unknown books
    // and text that is no reference go without it.
    const QString dot = QStringLiteral(" \u00B7 ");
    const QString enter = QStringLiteral("\u21B5 ");
    // The name typed is Turkish, but the hint shows the name the store uses, in both languages;
    // only the words around it change.
    QTest::newRow("range") << "Yuhanna 3:16-18" << enter + "John 3:16-18" + dot + "3 ayet"
                           << enter + "John 3:16-18" + dot + "3 verses";
    QTest::newRow("one verse") << "Yuhanna 3:16" << enter + "John 3:16" + dot + "1 ayet"
                               << enter + "John 3:16" + dot + "1 verse";
    QTest::newRow("chapter") << "Mezmur 23" << enter + "Psalms 23" + dot + "6 ayet"
                             << enter + "Psalms 23" + dot + "6 verses";
    // Five verses are asked for and the store has 16, 17 and 18, so the count is 3 and the
    // remaining two are named as a range.
    QTest::newRow("gap counts what is there and names what is not")
        << "John 3:16-20" << enter + "John 3:16-20" + dot + "3 ayet; 3:19-20 yok"
        << enter + "John 3:16-20" + dot + "3 verses; 3:19-20 missing";
    QTest::newRow("not in the store")
        << "Yuhanna 30:1"
        << "John 30:1" + dot + QStringLiteral("bulunamadı") << "John 30:1" + dot + "not found";
    // "Romalılar" is known as a book, but the store has no verse of it and so no name to show: the
    // hint keeps the Turkish one even in English.
    QTest::newRow("book not in the store")
        << "Romalılar 8:28" << QStringLiteral("Romalılar 8:28") + dot + QStringLiteral("bulunamadı")
        << QStringLiteral("Romalılar 8:28") + dot + "not found";
    QTest::newRow("over 200 verses")
        << "Mezmur 119"
        << "Psalms 119" + dot + QStringLiteral("200 ayetten uzun, tek seferde eklenemez")
        << "Psalms 119" + dot + "over 200 verses, too long to add at once";
    QTest::newRow("reversed") << "Yuhanna 3:18-16"
                              << ""
                              << "";
    QTest::newRow("open range") << "Yuhanna 3:16-"
                                << ""
                                << "";
    QTest::newRow("unknown book") << "Xyz 3:16"
                                  << "'Xyz' bir kitap adı olarak bilinmiyor"
                                  << "'Xyz' is not known as the name of a book";
    QTest::newRow("short form") << "Yu 3:16-17" << enter + "John 3:16-17" + dot + "2 ayet"
                                << enter + "John 3:16-17" + dot + "2 verses";
    // A short form that fits more than one book gives no hint at all, unlike "Xyz" above, which
    // fits none and is named as unknown.
    QTest::newRow("ambiguous book") << "Ye 1:1"
                                    << ""
                                    << "";
    QTest::newRow("no book") << "3:16"
                             << ""
                             << "";
    QTest::newRow("words") << "so loved"
                           << ""
                           << "";
    // An emoji before the numbers is not reported as an unknown book either; the hint stays empty.
    QTest::newRow("emoji") << "\U0001F64F 3:16"
                           << ""
                           << "";
}

void TestVersePassages::hintNamesThePassage()
{
    QFETCH(QString, typed);
    QFETCH(QString, turkish);
    QFETCH(QString, english);

    auto window = makeWindow();
    typeText(verseField(*window), typed);
    QCOMPARE(hint(*window), turkish);
    // The list below is the plain search's, reference or not.
    QCOMPARE(resultTitles(*window), searchTitles(*window));

    // What Enter would refuse reads in the warning colour.
    const bool refused = english.endsWith(QStringLiteral("not found")) ||
                         english.contains(QStringLiteral("too long"));
    // The expected flag is read from the English column: "John 30:1" ends in "not found" and is
    // refused, while the unknown book is not, as Enter leaves that text to the search. A new kind
    // of refusal needs its wording added to the condition.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lbl_pasaj"))->property("refused").toBool(),
             refused);

    switchLanguage(*window);
    QCOMPARE(hint(*window), english);
    // Left changes no text, but its release makes the window work out the hint again. The result
    // has to match what the language switch had put there.
    QTest::keyClick(verseField(*window), Qt::Key_Left);
    QCOMPARE(hint(*window), english);
}

void TestVersePassages::hintFollowsTheLanguageSwitch()
{
    auto window = makeWindow();
    QCOMPARE(hint(*window), QString());
    typeText(verseField(*window), QStringLiteral("Yuhanna 3:16"));
    QCOMPARE(hint(*window), QStringLiteral("\u21B5 John 3:16 \u00B7 1 ayet"));
    // On the way to "3:16-17" the range is open, then runs backwards.
    typeText(verseField(*window), QStringLiteral("-1"));
    QCOMPARE(hint(*window), QString());
    typeText(verseField(*window), QStringLiteral("7"));
    QCOMPARE(hint(*window), QStringLiteral("\u21B5 John 3:16-17 \u00B7 2 ayet"));
    switchLanguage(*window);
    QCOMPARE(hint(*window), QStringLiteral("\u21B5 John 3:16-17 \u00B7 2 verses"));
    // A text set without a key release shows at the next one, as the list does.
    verseField(*window)->clear();
    QCOMPARE(hint(*window), QStringLiteral("\u21B5 John 3:16-17 \u00B7 2 verses"));
    // Shift types nothing, so only the release of the key can have emptied the hint.
    QTest::keyClick(verseField(*window), Qt::Key_Shift);
    QCOMPARE(hint(*window), QString());
}

void TestVersePassages::hintLineLeavesTheListInPlace()
{
    auto window = makeWindow();
    // The positions are measured with a hint on show, so a line that pushes the list down once it
    // has text would be noticed.
    typeText(verseField(*window), QStringLiteral("Yuhanna 3:16-18"));
    const auto* songList = window->findChild<QWidget*>(QStringLiteral("liste_ilahiler"));
    const auto* verseList = window->findChild<QWidget*>(QStringLiteral("liste_ayetler"));
    const auto* line = window->findChild<QWidget*>(QStringLiteral("lbl_pasaj"));
    // The line sits in the 20 pixels between field and list, as in the song panel.
    QCOMPARE(verseList->geometry().top(), songList->geometry().top());
    QCOMPARE(verseList->height(), songList->height());
    // QRect::bottom() is the last pixel row inside the field, so one more is the first row below
    // it. geometry() counts from the parent widget, so the comparison relies on line and field
    // having the same parent.
    QCOMPARE(line->geometry().top(), verseField(*window)->geometry().bottom() + 1);
    QCOMPARE(line->height(), 20);
}

void TestVersePassages::enterAddsThePassageAsOneEntry_data()
{
    QTest::addColumn<QString>("typed");
    // Tells whether the text reads as a reference, not whether anything is added: "Yuhanna 30:1"
    // reads as one and adds nothing.
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QList<Entry>>("added");

    // In a passage each verse begins with its number. The second line of verse 17 has none, since
    // it comes from the line feed inside that verse.
    QTest::newRow("range") << "Yuhanna 3:16-18" << true
                           << QList<Entry>{{kVersePrefix + "John 3:16-18", "John 3:16-18",
                                            "16 For God so loved the world\n"
                                            "17 For God sent not his Son\n"
                                            "into the world to condemn the world\n"
                                            "18 He that believeth on him is not condemned"}};
    // The verses stay in the order typed, 18 before 16, in the title as well as in the text.
    QTest::newRow("verses in list order")
        << "john 3:18,16" << true
        << QList<Entry>{{kVersePrefix + "John 3:18,16", "John 3:18,16",
                         "18 He that believeth on him is not "
                         "condemned\n16 For God so loved the world"}};
    QTest::newRow("not found") << "Yuhanna 30:1" << true << QList<Entry>{};
    QTest::newRow("over 200 verses") << "Mezmur 119" << true << QList<Entry>{};
    // Text that is no reference is left to the search: Enter adds its first
    // result, here the one verse that holds the words, and for the reversed
    // range none, since the list is empty.
    QTest::newRow("not a reference")
        << "so loved" << false
        << QList<Entry>{{kVersePrefix + "John 3:16", "John 3:16", "For God so loved the world"}};
    QTest::newRow("reversed") << "Yuhanna 3:18-16" << false << QList<Entry>{};
}

void TestVersePassages::enterAddsThePassageAsOneEntry()
{
    QFETCH(QString, typed);
    QFETCH(bool, reads);
    QFETCH(QList<Entry>, added);

    auto window = makeWindow();
    typeText(verseField(*window), typed);
    const QStringList listBefore = resultTitles(*window);
    const QString hintBefore = hint(*window);

    pressEnter(verseField(*window));
    QCOMPARE(entries(*window), added);
    // Adding leaves the list, the hint and the typed text alone, so a second Enter would find the
    // same reference in the field.
    QCOMPARE(resultTitles(*window), listBefore);
    QCOMPARE(hint(*window), hintBefore);
    QCOMPARE(verseField(*window)->text(), typed);
    // Called again directly, as the Enter handler of the field does first:
    // it adds the passage again, and leaves other text alone.
    QCOMPARE(window->addPassageFromVerseField(), reads);
    // The same passage added twice makes two equal entries, as nothing is merged. For "Yuhanna
    // 30:1" the list doubled is still empty, and for "so loved" the entry that Enter added stays
    // the only one.
    QCOMPARE(entries(*window), reads ? added + added : added);
}

void TestVersePassages::enterAddsASingleVerseAsItsResultDoes()
{
    auto window = makeWindow();
    typeText(verseField(*window), QStringLiteral("John 3:17"));
    const auto results = window->findChild<ScrollList*>(QStringLiteral("liste_ayetler"))->rows();
    // The row is taken with first() below, so the list must be known to hold one.
    QCOMPARE(results.size(), 1);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(results.first()), Qt::LeftButton);
    pressEnter(verseField(*window));

    const QList<Entry> both = entries(*window);
    QCOMPARE(both.size(), 2);
    // The click adds the verse through its result row and Enter through the reference, and the two
    // ways must agree in label, title and text. A single verse therefore carries no number in its
    // text.
    QCOMPARE(both[1], both[0]);
    QCOMPARE(both[0].title, QStringLiteral("John 3:17"));
}

void TestVersePassages::deckHoldsThePassageSlides()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Desktop")));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    // A failed check returns from the function at once, so a guard puts HOME back on every way
    // out. It is declared after the temporary directory and before the window: the window goes
    // first, then HOME is restored, then the directory is removed.
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });

    auto window = makeWindow();
    typeText(verseField(*window), QStringLiteral("mez 23:1-5"));
    pressEnter(verseField(*window));
    window->sunumu_hazirla();
    // One box of the kind "information" is the sign that the deck was made. The count comes first
    // because first() needs an element.
    QCOMPARE(m_fixture->boxes.boxes.size(), 1);
    QCOMPARE(m_fixture->boxes.boxes.first().kind, QStringLiteral("information"));

    const QString deck = home.path() + QStringLiteral("/Desktop/Pazar_Sunumu.pptx");
    PackageReader package(deck);
    QVERIFY(package.isOpen());
    const auto slides = readSlides(package);
    // Five verses at four to a slide fill one slide and put the fifth on a second; the closing
    // slide makes three. Both verse slides carry the reference of the whole passage as their
    // footer.
    QCOMPARE(slides.size(), std::size_t(3));
    const QString footer = QStringLiteral("Psalms 23:1-5");
    verifyContentSlide(
        slides[0],
        {"1 Psalm 23 verse 1", "2 Psalm 23 verse 2", "3 Psalm 23 verse 3", "4 Psalm 23 verse 4"},
        footer, QString());
    verifyContentSlide(slides[1], {"5 Psalm 23 verse 5"}, footer, QString());
    verifyClosingTextSlide(slides[2]);
    // The outside checker runs only where it is available. Otherwise the checks above still count,
    // and cleanup() passes m_sideChecks on to report what was missed.
    if (m_sideChecks.available(QStringLiteral("tools/pptx-check")))
        QVERIFY(passesPptxCheck(deck));
}

void TestVersePassages::bundledDataAnswersTheFieldsExample()
{
    MainWindowFixture fixture(MainWindowFixture::Data::Missing);
    // QFile::link() does not replace an existing name, so this fixture has to start without a data
    // directory. The one made by init() plays no part here.
    QVERIFY(QFile::link(QStringLiteral(KORIVEL_SOURCE_DIR "/data"), fixture.dataDir()));
    auto window = fixture.makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    verseField(*window)->setFocus();

    typeText(verseField(*window), QStringLiteral("Yuhanna 3:16"));
    QCOMPARE(hint(*window), QStringLiteral("\u21B5 John 3:16 \u00B7 1 ayet"));
    pressEnter(verseField(*window));
    const QList<Entry> added = entries(*window);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added[0].label, kVersePrefix + QStringLiteral("John 3:16"));
    // Only the opening words are compared, so the rest of the verse in the bundled data may read
    // differently.
    QVERIFY(added[0].text.startsWith(QStringLiteral("For God so loved the world")));
}

// A source that joins Genesis 1:14 and 15 gives one record "14-15": a
// reference to either verse, or to a passage across it, finds it.
void TestVersePassages::bridgedVerseIsFoundByEachOfItsVerses()
{
    QJsonArray verses;
    // The verse is passed as a JSON value because the file holds a plain number for a single verse
    // and a string such as "14-15" for a joined one.
    const auto add = [&](const QJsonValue& ayet, const QString& metin) {
        verses.append(
            QJsonObject{{"kitap", "Genesis"}, {"bolum", 1}, {"ayet", ayet}, {"metin", metin}});
    };
    add(13, QStringLiteral("And the evening"));
    add(QStringLiteral("14-15"), QStringLiteral("Let there be lights"));
    add(16, QStringLiteral("And God made two great lights"));
    // Takes the place of the file from init(), and has to be written before the window is made
    // from that data.
    QVERIFY(writeAll(m_fixture->dataDir() + QStringLiteral("/kutsal_kitap.json"),
                     QJsonDocument(verses).toJson(QJsonDocument::Compact)));
    auto window = makeWindow();

    typeText(verseField(*window), QStringLiteral("Yaratılış 1:15"));
    // Only verse 15 was asked for, but the reference widens to the whole record, which counts as
    // one verse.
    QCOMPARE(hint(*window), QStringLiteral("\u21B5 Genesis 1:14-15 \u00B7 1 ayet"));
    // The list below is the plain search's, reference or not.
    QCOMPARE(resultTitles(*window), searchTitles(*window));
    pressEnter(verseField(*window));

    // typeText() adds to what the field holds, so without clear() the second reference would be
    // typed behind the first.
    verseField(*window)->clear();
    typeText(verseField(*window), QStringLiteral("Yaratılış 1:13-16"));
    // Verses 13 to 16 are four numbers but three records, so the count is 3 and the joined pair is
    // named after it. Neither 14 nor 15 is reported as missing.
    QCOMPARE(hint(*window),
             QStringLiteral("\u21B5 Genesis 1:13-16 \u00B7 3 ayet; 1:14-15 birleşik"));
    pressEnter(verseField(*window));

    // Alone, the joined record is added without a number, like any single verse; inside the
    // passage it is led by "14-15".
    const QList<Entry> expected{
        {kVersePrefix + "Genesis 1:14-15", "Genesis 1:14-15", "Let there be lights"},
        {kVersePrefix + "Genesis 1:13-16", "Genesis 1:13-16",
         "13 And the evening\n14-15 Let there be lights\n16 And God made two great lights"}};
    QCOMPARE(entries(*window), expected);

    // The search list shows the record under its own label, as before.
    verseField(*window)->clear();
    typeText(verseField(*window), QStringLiteral("lights"));
    // The word stands in the joined record and in verse 16 but not in verse 13, and the joined
    // record is listed once, not once for each of its verses.
    QCOMPARE(resultTitles(*window), (QStringList{"Genesis 1:14-15", "Genesis 1:16"}));
}

QTEST_MAIN(TestVersePassages)
#include "tst_verse_passages.moc"
