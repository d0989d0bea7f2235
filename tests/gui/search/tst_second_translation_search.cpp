/*
 * Checks that verses can be searched and added in two languages at once, with the first file's
 * text preferred. init() writes a Turkish and an English verse file into a fresh data folder, and
 * each test then opens its own window with makeWindow(), so a test can still change the files
 * before they are read. The tests type into the verse field through search() and read the result
 * list and the workspace back as plain strings. The English file holds verse 3:18 and the Turkish
 * one does not; several expectations rest on that.
 */
#include "search/result_button.h"
#include "support/test_files.h"
#include "support/window_harness.h"
#include "widgets/scroll_list.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

// The verse column with a second translation beside the first: either
// language's reference finds the verse, and the search lists both texts'
// matches, each verse once.

namespace {

QByteArray verseFile(const QList<QStringList>& rows)
{
    // A row is book, chapter, verse and text, in that order. All four strings must be present;
    // chapter and verse are written as JSON numbers.
    QJsonArray verses;
    for (const QStringList& row : rows)
        verses.append(QJsonObject{{"kitap", row[0]},
                                  {"bolum", row[1].toInt()},
                                  {"ayet", row[2].toInt()},
                                  {"metin", row[3]}});
    return QJsonDocument(verses).toJson(QJsonDocument::Compact);
}

const QList<QStringList> kTurkish{{"Yuhanna", "3", "16", "Tanrı dünyayı o kadar sevdi"},
                                  {"Yuhanna", "3", "17", "Tanrı Oğlu'nu dünyaya"}};
const QList<QStringList> kEnglish{{"John", "3", "16", "For God so loved the world"},
                                  {"John", "3", "17", "For God sent not his Son"},
                                  {"John", "3", "18", "He that believeth on him"}};

QLineEdit* verseField(const SunumUygulamasi& window)
{
    return window.findChild<QLineEdit*>(QStringLiteral("search_ayetler"));
}

QStringList resultTitles(const SunumUygulamasi& window)
{
    QStringList titles;
    for (QWidget* row : window.findChild<ScrollList*>(QStringLiteral("liste_ayetler"))->rows())
        titles << qobject_cast<ResultButton*>(row)->title();
    return titles;
}

QStringList entryTitles(const SunumUygulamasi& window)
{
    QStringList titles;
    // Title and text go into one string, so a comparison shows which language the entry's words
    // came from as well as its name.
    for (const CalismaOgesi* row :
         window.findChild<WorkspaceList*>(QStringLiteral("liste_calisma"))->entries())
        titles << row->orijinal_baslik() + QStringLiteral(" | ") + row->orijinal_metin();
    return titles;
}

void search(SunumUygulamasi& window, const QString& text)
{
    QLineEdit* field = verseField(window);
    field->setFocus();
    field->clear();
    typeText(field, text);
}

} // namespace

class TestSecondTranslationSearch final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsTheSecondVerseFile();
    void searchListsBothTexts_data();
    void searchListsBothTexts();
    void eitherLanguageAddsTheSameVerse_data();
    void eitherLanguageAddsTheSameVerse();
    void aVerseOnlyTheSecondHoldsIsAdded();
    void unusableSecondFileIsNone();

private:
    std::unique_ptr<SunumUygulamasi> makeWindow();
    std::unique_ptr<WindowHarness> m_fixture;
};

void TestSecondTranslationSearch::init()
{
    m_fixture = std::make_unique<WindowHarness>();
    QVERIFY(
        writeAll(m_fixture->dataDir() + QStringLiteral("/kutsal_kitap.json"), verseFile(kTurkish)));
    QVERIFY(writeAll(m_fixture->dataDir() + QStringLiteral("/kutsal_kitap_2.json"),
                     verseFile(kEnglish)));
}

void TestSecondTranslationSearch::cleanup()
{
    m_fixture.reset();
}

std::unique_ptr<SunumUygulamasi> TestSecondTranslationSearch::makeWindow()
{
    auto window = m_fixture->makeWindow();
    window->show();
    // A window that is not exposed in time leaves a warning in the log and the test goes on.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    return window;
}

void TestSecondTranslationSearch::loadsTheSecondVerseFile()
{
    auto window = makeWindow();
    QCOMPARE(window->kutsal_kitap_verisi().size(), std::size_t(2));
    QCOMPARE(window->ikinci_ceviri().size(), std::size_t(3));
    QVERIFY(m_fixture->boxes.boxes.isEmpty());
}

void TestSecondTranslationSearch::searchListsBothTexts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first text") << "sevdi" << QStringList{"Yuhanna 3:16"};
    // The word stands in the English text alone, so the result carries the English reference.
    QTest::newRow("second text, its own reference") << "loved" << QStringList{"John 3:16"};
    // The query fits two Turkish and three English labels. Verses 16 and 17 are listed once under
    // the Turkish name, and 18, missing there, under the English one: five matches, three results.
    QTest::newRow("both labels match: once, from the first")
        << "3:1" << QStringList{"Yuhanna 3:16", "Yuhanna 3:17", "John 3:18"};
}

void TestSecondTranslationSearch::searchListsBothTexts()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    auto window = makeWindow();
    search(*window, typed);
    QCOMPARE(resultTitles(*window), expected);
}

void TestSecondTranslationSearch::eitherLanguageAddsTheSameVerse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("English name") << "John 3:16";
    QTest::newRow("Turkish name") << "Yuhanna 3:16";
    QTest::newRow("Turkish beginning") << "yuh 3:16";
}

void TestSecondTranslationSearch::eitherLanguageAddsTheSameVerse()
{
    QFETCH(QString, typed);
    auto window = makeWindow();
    search(*window, typed);
    // Enter adds the first result. Whichever name was typed, the entry takes the title and words
    // of the first text.
    QTest::keyClick(verseField(*window), Qt::Key_Return);
    QCOMPARE(entryTitles(*window),
             QStringList{QStringLiteral("Yuhanna 3:16 | Tanrı dünyayı o kadar sevdi")});
}

void TestSecondTranslationSearch::aVerseOnlyTheSecondHoldsIsAdded()
{
    auto window = makeWindow();
    // The Turkish book name is typed for a verse that the English file alone holds, so the name
    // has to lead to the other text's verse.
    search(*window, QStringLiteral("Yuhanna 3:18"));
    QVERIFY2(window->findChild<QLabel*>(QStringLiteral("lbl_pasaj"))->text().contains("John 3:18"),
             qPrintable(window->findChild<QLabel*>(QStringLiteral("lbl_pasaj"))->text()));
    QTest::keyClick(verseField(*window), Qt::Key_Return);
    QCOMPARE(entryTitles(*window),
             QStringList{QStringLiteral("John 3:18 | He that believeth on him")});
}

void TestSecondTranslationSearch::unusableSecondFileIsNone()
{
    // Overwrites the good file from init() before the window reads it: a UTF-8 byte order mark and
    // an empty array, which yields no verses.
    QVERIFY(
        writeAll(m_fixture->dataDir() + QStringLiteral("/kutsal_kitap_2.json"), "\xEF\xBB\xBF[]"));
    auto window = makeWindow();
    QVERIFY(window->ikinci_ceviri().empty());
    search(*window, QStringLiteral("3:1"));
    // The query that gave three results with both texts now gives the two Turkish ones.
    QCOMPARE(resultTitles(*window), (QStringList{"Yuhanna 3:16", "Yuhanna 3:17"}));
    // A second file without verses is passed over with no message box.
    QVERIFY(m_fixture->boxes.boxes.isEmpty());
}

QTEST_MAIN(TestSecondTranslationSearch)
#include "tst_second_translation_search.moc"
