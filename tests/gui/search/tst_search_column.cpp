/*
 * Tests a SearchColumn by itself, without the main window, over three fixed songs. songParts()
 * supplies the functions the column works through: the search gives positions in kSongs, and a row
 * is made from a position. The first test runs search() by hand and checks what Enter emits and
 * selects; the second connects searchAsked to search(), so that typing searches, and checks where
 * Down moves the focus.
 */
#include "library/best_match.h"
#include "search/result_button.h"
#include "search/search_column.h"
#include "search/search_field.h"
#include "widgets/scroll_list.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

using Taken = SearchColumn::EnterTaken;

const std::vector<IlahiKaydi> kSongs = {
    {QStringLiteral("Amazing Grace"), QStringLiteral("how sweet the sound")},
    {QStringLiteral("Grace"), QStringLiteral("grace alone")},
    {QStringLiteral("Holy"), QStringLiteral("holy, holy")},
};

// A column over kSongs that finds a song by its title, as the window's
// columns do over their stores; taken, when set, answers Enter first.
SearchColumn::Parts songParts(std::optional<Taken> taken)
{
    SearchColumn::Parts parts{{QStringLiteral("panel"), QStringLiteral("heading"),
                               QStringLiteral("field"), QStringLiteral("list")},
                              QStringLiteral("heading_key"),
                              QStringLiteral("placeholder_key"),
                              {},
                              [](const QString& query) {
                                  // Positions in kSongs, in its order; the row function below
                                  // takes them as its index. Only titles count: "ho" finds Holy
                                  // but not Amazing Grace, whose lyrics begin with "how".
                                  std::vector<std::size_t> found;
                                  for (std::size_t i = 0; i < kSongs.size(); ++i) {
                                      if (kSongs[i].title.contains(query, Qt::CaseInsensitive))
                                          found.push_back(i);
                                  }
                                  return found;
                              },
                              [](std::size_t i) { return ResultButton::forSong(kSongs[i]); },
                              best_song_match,
                              {}};
    // Without a value takeEnter stays unset, and Enter goes straight to the column's own choice.
    // The answer is captured by copy, since the function outlives this call.
    if (taken)
        parts.takeEnter = [taken] { return *taken; };
    return parts;
}

} // namespace

class TestSearchColumn final : public QObject {
    Q_OBJECT

private slots:
    void enterAddsTheBestResult_data();
    void enterAddsTheBestResult();
    void downGoesToTheFirstResultOfTheNewSearch();
};

void TestSearchColumn::enterAddsTheBestResult_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("taken"); // -1: no first taker
    QTest::addColumn<QString>("picked");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("results");

    // "grace" is in both Amazing Grace and Grace. The first is listed first, but the second equals
    // the query apart from case and wins.
    QTest::newRow("the equal title, not the first result") << "grace" << -1 << "Grace" << true << 2;
    QTest::newRow("the first result when none is equal")
        << "race" << -1 << "Amazing Grace" << true << 2;
    QTest::newRow("nothing found: nothing added") << "psalm" << -1 << "" << false << 0;
    QTest::newRow("not the taker's text") << "holy" << int(Taken::No) << "Holy" << true << 1;
    // In both taken rows the column itself picks nothing. They differ in the selection: the text
    // is selected only when the taker reports an entry.
    QTest::newRow("taken, nothing added") << "holy" << int(Taken::WithoutEntry) << "" << false << 1;
    QTest::newRow("taken and added") << "holy" << int(Taken::WithEntry) << "" << true << 1;
}

void TestSearchColumn::enterAddsTheBestResult()
{
    QFETCH(QString, query);
    QFETCH(int, taken);
    QFETCH(QString, picked);
    QFETCH(bool, selected);
    QFETCH(int, results);

    QWidget host;
    // A negative number means no taker at all, a different case from a taker that answers No.
    SearchColumn column(songParts(taken < 0 ? std::nullopt : std::optional(Taken(taken))), {},
                        &host, nullptr);
    QSignalSpy picks(&column, &SearchColumn::picked);
    column.field()->setText(query);
    // Nothing is connected to searchAsked in this test, so it starts the search itself.
    column.search();
    QTest::keyClick(column.field(), Qt::Key_Return);

    QCOMPARE(picks.size(), picked.isEmpty() ? 0 : 1);
    if (!picked.isEmpty())
        QCOMPARE(picks.first().first().value<WorkspaceEntry>().title, picked);
    QCOMPARE(column.field()->hasSelectedText(), selected);
    // The results stay until the next typing.
    QCOMPARE(column.list()->rows().size(), qsizetype(results));
}

void TestSearchColumn::downGoesToTheFirstResultOfTheNewSearch()
{
    QWidget host;
    SearchColumn column(songParts(std::nullopt), {}, &host, nullptr);
    connect(&column, &SearchColumn::searchAsked, &column, &SearchColumn::search);
    QSignalSpy searched(&column, &SearchColumn::searched);
    host.resize(400, 400);
    column.panel()->resize(400, 400);
    host.show();
    // The focus check at the end needs an active window; one that is merely exposed may have no
    // focus widget.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    column.field()->setFocus();

    QTest::keyClicks(column.field(), QStringLiteral("ho"));
    // One search for each of the two keys, the last with the whole text.
    QCOMPARE(searched.size(), 2);
    QCOMPARE(searched.last().first().toString(), QStringLiteral("ho"));
    QTest::keyClick(column.field(), Qt::Key_Down);
    const QList<QWidget*> rows = column.list()->rows();
    QCOMPARE(rows.size(), qsizetype(1));
    QCOMPARE(QApplication::focusWidget(), rows.first());
}

QTEST_MAIN(TestSearchColumn)
#include "tst_search_column.moc"
