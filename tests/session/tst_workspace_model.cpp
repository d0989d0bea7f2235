/*
 * Drives a WorkspaceModel through appends, moves, removals and whole replacements, and compares
 * the signals it emits and the entries it ends with against lists written by hand. Signal spies or
 * recording lambdas are attached before the calls under test, because a signal emitted earlier
 * would be missed. The JSON checks take service_to_json() on the current entries as the reference
 * for serviceJson(). The table-driven test starts from the entries A, B, C, D, hands setEntries()
 * a target list and expects an exact sequence of steps.
 */
#include "session/service_file.h"
#include "session/workspace_model.h"
#include "support/workspace_values.h"

#include <QSignalSpy>
#include <QTest>

// The workspace the main window holds: each change announced once as
// what changed and once as changed(), and its service form the same bytes
// as service_to_json's however it was reached.
class TestWorkspaceModel final : public QObject {
    Q_OBJECT

private slots:
    void changesAreAnnounced();
    void outOfRangeChangesNothing();
    void serviceFormFollowsEveryChange();
    void setEntriesChangesOnlyTheDifference_data();
    void setEntriesChangesOnlyTheDifference();
};

void TestWorkspaceModel::changesAreAnnounced()
{
    WorkspaceModel order;
    QSignalSpy inserted(&order, &WorkspaceModel::inserted);
    QSignalSpy moved(&order, &WorkspaceModel::moved);
    QSignalSpy removed(&order, &WorkspaceModel::removed);
    QSignalSpy reset(&order, &WorkspaceModel::reset);
    QSignalSpy changed(&order, &WorkspaceModel::changed);

    order.append(songEntry(QStringLiteral("A"), QStringLiteral("a")));
    order.append(verseEntry(QStringLiteral("B"), QStringLiteral("b")));
    order.append(songEntry(QStringLiteral("C"), QStringLiteral("c")));
    // takeLast() reads the third append only: C lands at index 2, after A and B.
    QCOMPARE(inserted.takeLast().at(0).toInt(), 2);
    // The second argument is the index the entry has afterwards: moving 0 to 2 turns A, B, C into
    // B, C, A.
    order.move(0, 2);
    QCOMPARE(moved.takeFirst(), (QVariantList{0, 2}));
    QCOMPARE(titlesAndTexts(order.entries()),
             (std::vector<std::pair<QString, QString>>{{"B", "b"}, {"C", "c"}, {"A", "a"}}));
    // Index 1 is now C, so B and A remain and the verse B stays in front.
    order.remove(1);
    QCOMPARE(removed.takeFirst(), QVariantList{1});
    QCOMPARE(order.entries().front().kind, EntryKind::Verse);
    order.replaceAll({songEntry(QStringLiteral("D"), QStringLiteral("d"))});
    QCOMPARE(reset.size(), 1);
    // Three appends, one move, one removal and one replacement make six.
    QCOMPARE(changed.size(), 6);
    QCOMPARE(order.size(), std::size_t(1));
}

void TestWorkspaceModel::outOfRangeChangesNothing()
{
    WorkspaceModel order;
    order.append(songEntry(QStringLiteral("A"), QStringLiteral("a")));
    order.append(songEntry(QStringLiteral("B"), QStringLiteral("b")));
    QSignalSpy changed(&order, &WorkspaceModel::changed);
    order.move(1, 1);
    // With two entries the valid indexes are 0 and 1, so 2 is one past the end, for a move's
    // target as for a removal.
    order.move(0, 2);
    order.move(5, 0);
    order.remove(2);
    QVERIFY(changed.isEmpty());
    QCOMPARE(order.entries().front().title, QStringLiteral("A"));
}

void TestWorkspaceModel::serviceFormFollowsEveryChange()
{
    WorkspaceModel order;
    // Quotes, a line break, a tab and letters outside ASCII have to be written just as
    // service_to_json() writes them.
    order.append(songEntry(QStringLiteral("Rab \"Çoban\""), QStringLiteral("satır\n\tiki")));
    order.append(verseEntry(QStringLiteral("Yuhanna 3:16"), QStringLiteral("Çünkü Tanrı")));
    QCOMPARE(order.serviceJson(), service_to_json(order.entries()));
    order.append(songEntry(QStringLiteral("Son"), QString()));
    order.move(2, 0);
    // The form was already asked for before this append and move, so a result left over from then
    // would fail here.
    QCOMPARE(order.serviceJson(), service_to_json(order.entries()));
    order.remove(1);
    QCOMPARE(order.serviceJson(), service_to_json(order.entries()));
    order.replaceAll({verseEntry(QStringLiteral("Mezmur 23:1"), QStringLiteral("Rab"))});
    QCOMPARE(order.serviceJson(), service_to_json(order.entries()));
}

using Titles = QStringList;

void TestWorkspaceModel::setEntriesChangesOnlyTheDifference_data()
{
    QTest::addColumn<Titles>("wanted");
    QTest::addColumn<QStringList>("announced"); // what changed, in order

    QTest::newRow("the same") << Titles{"A", "B", "C", "D"} << QStringList{};
    QTest::newRow("one removed") << Titles{"A", "C", "D"} << QStringList{"removed 1"};
    QTest::newRow("one added") << Titles{"A", "B", "X", "C", "D"} << QStringList{"inserted 2"};
    // An edited entry equals no old one, so it is announced as a removal and an insertion at the
    // same index.
    QTest::newRow("one edited") << Titles{"A", "B", "C2", "D"}
                                << QStringList{"removed 2", "inserted 2"};
    QTest::newRow("two swapped") << Titles{"B", "A", "C", "D"} << QStringList{"moved 0 1"};
    QTest::newRow("first to the end") << Titles{"B", "C", "D", "A"} << QStringList{"moved 0 3"};
    QTest::newRow("third to the front") << Titles{"C", "A", "B", "D"} << QStringList{"moved 2 0"};
    // No single move turns A, B, C, D into C, B, A, D. The common end D stays put; the rest is
    // removed from the highest index down, so the indexes still to come remain valid, and then
    // inserted upwards: C at 0, B at 1, A at 2.
    QTest::newRow("two changed places apart")
        << Titles{"C", "B", "A", "D"} << QStringList{"removed 2",  "removed 1",  "removed 0",
                                                     "inserted 0", "inserted 1", "inserted 2"};
    QTest::newRow("emptied") << Titles{}
                             << QStringList{"removed 3", "removed 2", "removed 1", "removed 0"};
    Titles many;
    for (int i = 0; i < 30; ++i)
        many << QString::number(i);
    // None of the 30 titles matches an old one; instead of 4 removals and 30 insertions a single
    // reset is expected.
    QTest::newRow("many new: one reset") << many << QStringList{"reset"};
}

void TestWorkspaceModel::setEntriesChangesOnlyTheDifference()
{
    QFETCH(Titles, wanted);
    QFETCH(QStringList, announced);

    WorkspaceModel order;
    for (const QString title : {"A", "B", "C", "D"})
        order.append(songEntry(title, title.toLower()));
    // One list shared by the four handlers keeps the order between different signals, which
    // separate spies would lose. They are connected after the appends, so only setEntries() is
    // heard.
    QStringList heard;
    connect(&order, &WorkspaceModel::inserted,
            [&heard](int i) { heard << QStringLiteral("inserted %1").arg(i); });
    connect(&order, &WorkspaceModel::removed,
            [&heard](int i) { heard << QStringLiteral("removed %1").arg(i); });
    connect(&order, &WorkspaceModel::reset, [&heard] { heard << QStringLiteral("reset"); });
    connect(&order, &WorkspaceModel::moved, [&heard](int from, int to) {
        heard << QStringLiteral("moved %1 %2").arg(from).arg(to);
    });
    QSignalSpy changed(&order, &WorkspaceModel::changed);
    // Lines made before, so unchanged entries keep theirs.
    static_cast<void>(order.serviceJson());

    std::vector<WorkspaceEntry> entries;
    for (const QString& title : wanted)
        entries.push_back(songEntry(title, title.toLower()));
    order.setEntries(entries);
    QCOMPARE(heard, announced);
    // However many steps were announced, changed() comes once: emptying the list gives four
    // removals and one changed(). An equal list gives none.
    QCOMPARE(changed.size(), announced.isEmpty() ? 0 : 1);
    QVERIFY(order.entries() == entries);
    QCOMPARE(order.serviceJson(), service_to_json(entries));
}

QTEST_GUILESS_MAIN(TestWorkspaceModel)
#include "tst_workspace_model.moc"
