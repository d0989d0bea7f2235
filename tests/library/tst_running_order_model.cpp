/*
 * Drives a RunningOrder through append, move, remove and replaceAll while signal spies record what
 * it announces. The first test pairs each change with its own signal and arguments, the second
 * shows that calls without effect stay silent, and the third compares serviceJson() with a fresh
 * service_to_json() after changes of each kind. Every test builds its own order, so nothing
 * carries over.
 */
#include "library/running_order.h"
#include "library/service_file.h"
#include "support/workspace_values.h"

#include <QSignalSpy>
#include <QTest>

// The running order the main window holds: each change announced once as
// what changed and once as changed(), and its service form the same bytes
// as service_to_json's however it was reached.
class TstRunningOrderModel final : public QObject {
    Q_OBJECT

private slots:
    void changesAreAnnounced();
    void outOfRangeChangesNothing();
    void serviceFormFollowsEveryChange();
};

void TstRunningOrderModel::changesAreAnnounced()
{
    RunningOrder order;
    QSignalSpy inserted(&order, &RunningOrder::inserted);
    QSignalSpy moved(&order, &RunningOrder::moved);
    QSignalSpy removed(&order, &RunningOrder::removed);
    QSignalSpy reset(&order, &RunningOrder::reset);
    QSignalSpy changed(&order, &RunningOrder::changed);

    order.append(songEntry(QStringLiteral("A"), QStringLiteral("a")));
    order.append(verseEntry(QStringLiteral("B"), QStringLiteral("b")));
    order.append(songEntry(QStringLiteral("C"), QStringLiteral("c")));
    // The argument is the new entry's index, 2 for the third of three appends.
    QCOMPARE(inserted.takeLast().at(0).toInt(), 2);
    // The target is the index the entry has afterwards: A leaves 0 and ends at 2, giving B, C, A.
    order.move(0, 2);
    QCOMPARE(moved.takeFirst(), (QVariantList{0, 2}));
    QCOMPARE(titlesAndTexts(order.entries()),
             (std::vector<std::pair<QString, QString>>{{"B", "b"}, {"C", "c"}, {"A", "a"}}));
    // Index 1 is C by now, so B and A remain and the verse B stays in front.
    order.remove(1);
    QCOMPARE(removed.takeFirst(), QVariantList{1});
    QCOMPARE(order.entries().front().kind, EntryKind::Verse);
    order.replaceAll({songEntry(QStringLiteral("D"), QStringLiteral("d"))});
    QCOMPARE(reset.size(), 1);
    // Three appends, one move, one remove and one replaceAll make six; replacing the whole list
    // counts once.
    QCOMPARE(changed.size(), 6);
    QCOMPARE(order.size(), std::size_t(1));
}

void TstRunningOrderModel::outOfRangeChangesNothing()
{
    RunningOrder order;
    order.append(songEntry(QStringLiteral("A"), QStringLiteral("a")));
    order.append(songEntry(QStringLiteral("B"), QStringLiteral("b")));
    // The spy is made after the appends, so it has to stay empty to the end.
    QSignalSpy changed(&order, &RunningOrder::changed);
    // A move onto its own place is no change. With two entries the valid indexes are 0 and 1, so 2
    // is out of range as target and for remove, as is 5 as source.
    order.move(1, 1);
    order.move(0, 2);
    order.move(5, 0);
    order.remove(2);
    QVERIFY(changed.isEmpty());
    QCOMPARE(order.entries().front().title, QStringLiteral("A"));
}

void TstRunningOrderModel::serviceFormFollowsEveryChange()
{
    RunningOrder order;
    // Quotes, a line feed, a tab and letters outside ASCII are in the entries because JSON has to
    // escape or encode them.
    order.append(songEntry(QStringLiteral("Rab \"Çoban\""), QStringLiteral("satır\n\tiki")));
    order.append(verseEntry(QStringLiteral("Yuhanna 3:16"), QStringLiteral("Çünkü Tanrı")));
    QCOMPARE(order.serviceJson(), service_to_json(order.entries()));
    order.append(songEntry(QStringLiteral("Son"), QString()));
    // The entry just appended goes to the front, so the form must follow the new order and not the
    // order of arrival.
    order.move(2, 0);
    QCOMPARE(order.serviceJson(), service_to_json(order.entries()));
    order.remove(1);
    QCOMPARE(order.serviceJson(), service_to_json(order.entries()));
    order.replaceAll({verseEntry(QStringLiteral("Mezmur 23:1"), QStringLiteral("Rab"))});
    QCOMPARE(order.serviceJson(), service_to_json(order.entries()));
}

QTEST_GUILESS_MAIN(TstRunningOrderModel)
#include "tst_running_order_model.moc"
