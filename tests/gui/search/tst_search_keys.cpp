// The keyboard in the search panels, through the window's events: Enter
// and Space on results, arrows between them, Escape, and the tab order.
#include "deck_reader.h"
#include "guidance/tool_tip.h"
#include "search/result_button.h"
#include "session/recovery_file.h"
#include "session/service_file.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_message_boxes.h"
#include "support/scratch_tmpfs.h"
#include "support/song_files.h"
#include "support/test_files.h"
#include "support/four_songs_window.h"
#include "support/workspace_values.h"
#include "widgets/scroll_list.h"
#include "window/sunum_uygulamasi.h"
#include "workspace/calisma_ogesi.h"
#include "workspace/workspace_list.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#include <sys/stat.h>


using Harness = FourSongsHarness;

// Drives the song and verse search columns by key presses and checks what lands in the workspace
// and where the focus goes. QTest calls init() before and cleanup() after each test function and
// each of its data rows, so no test sees entries or typed text that another one left.
class TestSearchKeys final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Keyboard
    void enterAddsTheFirstResult_data();
    void enterAddsTheFirstResult();
    void arrowsWalkTheResults();
    void enterAndSpaceOnAResultAddIt();
    void escapeClearsAndRebuilds();
    void tabOrder();

private:
    std::unique_ptr<Harness> m_harness;
};

void TestSearchKeys::init()
{
    m_harness = std::make_unique<Harness>();
}

void TestSearchKeys::cleanup()
{
    // QTest calls this after a failed check too, so the next row still starts from a new harness.
    m_harness.reset();
}

// --- Keyboard ------------------------------------------------------------------

void TestSearchKeys::enterAddsTheFirstResult_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("song") << "search_ilahiler"
                          << "rab" << QStringList{"Büyüksün"};
    // An empty song query lists the whole library, so Enter takes its first title.
    QTest::newRow("song, empty field") << "search_ilahiler"
                                       << "" << QStringList{"Amin"};
    QTest::newRow("song, no result") << "search_ilahiler"
                                     << "zzz" << QStringList{};
    QTest::newRow("verse") << "search_ayetler"
                           << "3:17" << QStringList{"Yuhanna 3:17"};
    // One letter is too short for the verse column; escapeClearsAndRebuilds() gets three results
    // from the two letters "yu".
    QTest::newRow("verse, one letter lists nothing") << "search_ayetler"
                                                     << "y" << QStringList{};
}

void TestSearchKeys::enterAddsTheFirstResult()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QStringList, added);

    auto w = m_harness->window();
    QLineEdit* edit = field(*w, qPrintable(fieldName));
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    key(*w, Qt::Key_Return);
    QCOMPARE(titles(*w), added);
    // The field keeps its text and the focus; Enter again adds again.
    QCOMPARE(edit->text(), typed);
    QVERIFY(edit->hasFocus());
    // The keypad's Enter is a key code of its own, Key_Enter beside Key_Return, so this press
    // checks the second code as well as the second add. For "rab" the workspace then holds
    // "Büyüksün" twice: a duplicate is kept.
    key(*w, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(titles(*w), added + added);
}

void TestSearchKeys::arrowsWalkTheResults()
{
    auto w = m_harness->window();
    QLineEdit* edit = field(*w, "search_ilahiler");
    edit->setFocus();
    // A QPointer turns null when its button is destroyed, which is how the test sees that the list
    // was rebuilt; a plain pointer would dangle. It has to be taken before the first key.
    const QPointer<ResultButton> old = results(*w, "liste_ilahiler").first();

    key(*w, Qt::Key_Down);
    // The release rebuilt the list as every key does, then the focus went
    // to the new first result.
    QVERIFY(old.isNull());
    // Fetched after the rebuild. The same four pointers serve for the rest of the walk, so the
    // arrows between results must move the focus without rebuilding the list.
    const QList<ResultButton*> found = results(*w, "liste_ilahiler");
    QCOMPARE(found.size(), 4);
    QVERIFY(found[0]->hasFocus());
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Down);
    QVERIFY(found[2]->hasFocus());
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Down); // the last stays
    QVERIFY(found[3]->hasFocus());
    key(*w, Qt::Key_Up);
    QVERIFY(found[2]->hasFocus());
    key(*w, Qt::Key_Up);
    key(*w, Qt::Key_Up);
    QVERIFY(found[0]->hasFocus());
    key(*w, Qt::Key_Up); // back to the field
    QVERIFY(edit->hasFocus());
    QVERIFY(titles(*w).isEmpty());

    // Down with nothing listed keeps the focus in the field.
    QTest::keyClicks(edit, QStringLiteral("zzz"));
    key(*w, Qt::Key_Down);
    QVERIFY(edit->hasFocus());
}

void TestSearchKeys::enterAndSpaceOnAResultAddIt()
{
    auto w = m_harness->window();
    QLineEdit* edit = field(*w, "search_ayetler");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("yuhanna"));
    // The first Down leaves the field for result 0, the second reaches result 1, which Enter adds
    // as 3:17. One more Down reaches result 2, which Space adds as 3:18.
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Return);
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Space);
    QCOMPARE(titles(*w), (QStringList{"Yuhanna 3:17", "Yuhanna 3:18"}));
    QCOMPARE(w->workspace().front(),
             verseEntry(QStringLiteral("Yuhanna 3:17"), QStringLiteral("Ayet 2")));
    // The list is as it was, the focus still on the result.
    QCOMPARE(results(*w, "liste_ayetler").size(), 3);
    QVERIFY(results(*w, "liste_ayetler")[2]->hasFocus());
}

void TestSearchKeys::escapeClearsAndRebuilds()
{
    auto w = m_harness->window();
    QLineEdit* edit = field(*w, "search_ilahiler");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("amin"));
    QCOMPARE(results(*w, "liste_ilahiler").size(), 1);
    // Escape empties the field and searches again with the empty text, which takes the song list
    // from one result back to its four.
    key(*w, Qt::Key_Escape);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(results(*w, "liste_ilahiler").size(), 4);

    QLineEdit* verses = field(*w, "search_ayetler");
    verses->setFocus();
    QTest::keyClicks(verses, QStringLiteral("yu"));
    QCOMPARE(results(*w, "liste_ayetler").size(), 3);
    key(*w, Qt::Key_Escape);
    QCOMPARE(verses->text(), QString());
    // For verses an empty query lists nothing, unlike the songs, so the same key leaves this list
    // empty.
    QVERIFY(results(*w, "liste_ayetler").isEmpty());
}

void TestSearchKeys::tabOrder()
{
    auto w = m_harness->window();
    fill(*w, {"A", "B"});
    QLineEdit* songs = field(*w, "search_ilahiler");
    QLineEdit* verses = field(*w, "search_ayetler");
    verses->setFocus();
    QTest::keyClicks(verses, QStringLiteral("3:1"));
    QCOMPARE(results(*w, "liste_ayetler").size(), 3);

    // The expected chain is read from the live widgets, column by column, and closes with the song
    // field to prove that Tab goes round.
    QStringList expected{describe(songs)};
    for (ResultButton* b : results(*w, "liste_ilahiler"))
        expected << describe(b);
    expected << describe(verses);
    for (ResultButton* b : results(*w, "liste_ayetler"))
        expected << describe(b);
    for (CalismaOgesi* row : rows(*w))
        expected << describe(row);
    // At the starting width the header holds three of its four small
    // buttons: the leftmost, the text button, gives way (Ctrl+T still adds).
    expected << "btn_hazirla"
             << "btn_servis_kaydet"
             << "btn_servis_ac"
             << "btn_onizleme"
             << "btn_help"
             << "lang_switch" << describe(songs); // and round again

    songs->setFocus();
    // The starting widget is written down first and the loop starts at 1, so size - 1 presses give
    // a list as long as the expected one.
    QStringList visited{describe(QApplication::focusWidget())};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        key(*w, Qt::Key_Tab);
        visited << describe(QApplication::focusWidget());
    }
    QCOMPARE(visited, expected);

    // The forward walk ended on the song field, so the way back starts there. Shift+Tab reaches a
    // widget as Key_Backtab. Reversed, the stops must match the forward order.
    QStringList back{describe(QApplication::focusWidget())};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        key(*w, Qt::Key_Backtab, Qt::ShiftModifier);
        back << describe(QApplication::focusWidget());
    }
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, expected);
}

QTEST_MAIN(TestSearchKeys)
#include "tst_search_keys.moc"
