// Undo and redo of the workspace as whole snapshots: the order comes
// back as it stood, redo is dropped by a new change, and the history stays
// within its step and byte bounds after thousands of changes, also with
// long texts edited over and over.
#include "session/workspace_history.h"

#include <QTest>

namespace {

using Order = WorkspaceHistory::Order;

WorkspaceEntry entry(const QString& title, const QString& text = QStringLiteral("söz"))
{
    return make_workspace_entry(EntryKind::Song, title, text);
}

QStringList titles(const Order& order)
{
    QStringList list;
    for (const WorkspaceEntry& e : order)
        list << e.title;
    return list;
}

} // namespace

class TestWorkspaceHistory final : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoWalkTheChanges();
    void newChangeDropsRedo();
    void nothingToUndo();
    void tenThousandChangesKeepTheLastSteps();
    void longTextsEditedStayWithinTheBytes();
    void sharedTextsCostNothing();
};

void TestWorkspaceHistory::undoAndRedoWalkTheChanges()
{
    WorkspaceHistory history;
    Order order;
    QList<Order> states{order};
    // add, add, move, remove, replace by an opened file
    const auto change = [&](Order next) {
        history.record(order, next);
        order = std::move(next);
        states << order;
    };
    change({entry("A")});
    change({entry("A"), entry("B")});
    change({entry("B"), entry("A")});
    change({entry("B")});
    change({entry("X"), entry("Y"), entry("Z")});

    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        auto back = history.undo(order);
        QVERIFY(back);
        order = std::move(*back);
        QCOMPARE(titles(order), titles(states[i]));
    }
    QVERIFY(!history.canUndo());
    for (qsizetype i = 1; i < states.size(); ++i) {
        auto forward = history.redo(order);
        QVERIFY(forward);
        order = std::move(*forward);
        QVERIFY(order == states[i]);
    }
    QVERIFY(!history.canRedo());
    QVERIFY(history.canUndo());
}

void TestWorkspaceHistory::newChangeDropsRedo()
{
    WorkspaceHistory history;
    Order order{entry("A")};
    history.record({}, order);
    order = *history.undo(order);
    QVERIFY(history.canRedo());
    const Order next{entry("C")};
    history.record(order, next);
    QVERIFY(!history.canRedo());
    QVERIFY(!history.redo(next));
    QCOMPARE(titles(*history.undo(next)), QStringList());
}

void TestWorkspaceHistory::nothingToUndo()
{
    WorkspaceHistory history;
    QVERIFY(!history.undo({entry("A")}));
    QVERIFY(!history.redo({entry("A")}));
    QCOMPARE(history.bytes(), 0);
}

void TestWorkspaceHistory::tenThousandChangesKeepTheLastSteps()
{
    WorkspaceHistory history;
    Order order;
    QList<QStringList> states{titles(order)};
    for (int i = 0; i < 10000; ++i) {
        // Adds, removes and moves, the order staying near 40 entries.
        Order next = order;
        if (i % 3 == 2 || next.size() > 40)
            next.erase(next.begin());
        else if (i % 3 == 1 && next.size() > 1)
            std::swap(next.front(), next.back());
        else
            next.push_back(entry(QString::number(i)));
        history.record(order, next);
        order = std::move(next);
        states << titles(order);
    }
    QCOMPARE(history.undoSteps(), WorkspaceHistory::kMaxSteps);
    QVERIFY(history.bytes() <= WorkspaceHistory::kMaxBytes);
    for (std::size_t i = 1; i <= WorkspaceHistory::kMaxSteps; ++i) {
        order = *history.undo(order);
        QCOMPARE(titles(order), states[states.size() - 1 - qsizetype(i)]);
    }
    QVERIFY(!history.canUndo());
    QCOMPARE(history.redoSteps(), WorkspaceHistory::kMaxSteps);
}

void TestWorkspaceHistory::longTextsEditedStayWithinTheBytes()
{
    // Each version of a text of a million code units is its own storage:
    // 2 MB a step, so the byte bound, not the step bound, decides.
    WorkspaceHistory history;
    const QString base(1000000, QLatin1Char('a'));
    Order order{entry("Duyurular", base)};
    for (int i = 0; i < 100; ++i) {
        Order next{entry("Duyurular", base + QString::number(i))};
        history.record(order, next);
        order = std::move(next);
        QVERIFY(history.bytes() <= WorkspaceHistory::kMaxBytes);
    }
    // The byte bound decided, and what it kept comes back in order.
    QVERIFY(history.undoSteps() < WorkspaceHistory::kMaxSteps);
    for (int i = 98; history.canUndo(); --i) {
        order = *history.undo(order);
        QCOMPARE(order.front().text.size(), base.size() + QString::number(i).size());
        QVERIFY(order.front().text.endsWith(QString::number(i)));
    }
    // The last edit can be taken back whatever it costs alone.
    WorkspaceHistory small;
    const QString huge(40 * 1024 * 1024, QLatin1Char('b'));
    const Order before{entry("Büyük", huge)};
    small.record(before, {});
    QVERIFY(small.bytes() > WorkspaceHistory::kMaxBytes);
    QVERIFY(*small.undo({}) == before);
}

void TestWorkspaceHistory::sharedTextsCostNothing()
{
    const Order order{entry("A", QString(5000, QLatin1Char('x'))), entry("B")};
    Order moved{order[1], order[0]};
    // The same texts in another order: only the entries themselves count.
    QCOMPARE(WorkspaceHistory::stepBytes(order, moved), qint64(2 * sizeof(WorkspaceEntry)));
    // A removed entry's texts count once each.
    const Order less{order[1]};
    const qint64 removed = WorkspaceHistory::stepBytes(order, less);
    const WorkspaceEntry& gone = order[0];
    QCOMPARE(removed, qint64(2 * sizeof(WorkspaceEntry)) +
                          (gone.label.size() + gone.title.size() + gone.text.size()) * 2 +
                          3 * WorkspaceHistory::kTextOverhead);
}

QTEST_GUILESS_MAIN(TestWorkspaceHistory)
#include "tst_workspace_history.moc"
