#include "app/listmodel.h"
#include "filelist/inputqueue.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// The list's rows as the logic and as a view see them, inside and outside a batch.
class TestListModel : public QObject
{
    Q_OBJECT

    struct Rig {
        InputQueue queue;
        ListModel model{queue};
        // Fails the test on any breach of the model contract views rely on.
        QAbstractItemModelTester tester{&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest};
        QSignalSpy inserted{&model, &QAbstractItemModel::rowsInserted};
        int viewRows() const { return model.rowCount(); }
        void add(int from, int to)
        {
            for (int i = from; i <= to; ++i)
                queue.addPath(QStringLiteral("/v/%1.flv").arg(i));
        }
    };

  private slots:
    void appendsOutsideABatchShowAtOnce()
    {
        Rig rig;
        rig.add(1, 3);
        QCOMPARE(rig.viewRows(), 3);
        QCOMPARE(rig.inserted.size(), 3);
    }

    // The logic reads every row at once; views hear of them together at the batch's end.
    void batchShowsItsRowsAtTheEnd()
    {
        Rig rig;
        rig.add(1, 2);
        {
            const InputQueue::Batch outer(rig.queue);
            rig.add(3, 5);
            {
                const InputQueue::Batch inner(rig.queue);
                rig.add(6, 7);
            }
            QCOMPARE(rig.queue.count(), 7);
            QCOMPARE(rig.queue.text(6), QStringLiteral("/v/7.flv"));
            QCOMPARE(rig.queue.rows().size(), 7);
            QCOMPARE(rig.viewRows(), 2);
            QVERIFY(!rig.model.index(3, 0).isValid());
        }
        QCOMPARE(rig.viewRows(), 7);
        QCOMPARE(rig.inserted.size(), 3);
        QCOMPARE(rig.inserted.last().at(1).toInt(), 2);
        QCOMPARE(rig.inserted.last().at(2).toInt(), 6);
        QCOMPARE(rig.model.data(rig.model.index(6, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("/v/7.flv"));
    }

    // A batch that lets the event loop run shows its rows while it lasts.
    void batchShowsRowsAsTheLoopTurns()
    {
        Rig rig;
        const InputQueue::Batch batch(rig.queue);
        rig.add(1, 4);
        QCOMPARE(rig.viewRows(), 0);
        QTRY_COMPARE(rig.viewRows(), 4);
        rig.add(5, 5);
        QTRY_COMPARE(rig.viewRows(), 5);
    }

    // Anything else done to the list during a batch first shows the pending rows, so the view
    // and the logic agree on positions.
    void otherChangesShowPendingRowsFirst_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("viewRows");
        QTest::addColumn<QStringList>("rows");
        const QStringList all{"/v/1.flv", "/v/2.flv", "/v/3.flv", "/v/4.flv"};
        QTest::newRow("set text") << 0 << 4 << QStringList{"/v/1.flv", "/v/2.flv", "x", "/v/4.flv"};
        QTest::newRow("remove") << 1 << 3 << QStringList{"/v/1.flv", "/v/2.flv", "/v/4.flv"};
        QTest::newRow("select") << 2 << 4 << all;
        QTest::newRow("scroll to") << 3 << 4 << all;
        QTest::newRow("clear") << 4 << 0 << QStringList{};
    }
    void otherChangesShowPendingRowsFirst()
    {
        QFETCH(int, change);
        QFETCH(int, viewRows);
        QFETCH(QStringList, rows);
        Rig rig;
        rig.add(1, 1);
        const InputQueue::Batch batch(rig.queue);
        rig.add(2, 4);
        QSignalSpy selected(&rig.model, &ListModel::selectedChanged);
        QSignalSpy scrolled(&rig.model, &ListModel::ensureVisibleRequested);
        const std::function<void()> changes[] = {
            [&] { rig.queue.setText(2, "x"); }, [&] { rig.queue.removeAt(2); },
            [&] { rig.queue.setSelected(3); }, [&] { rig.model.ensureVisible(3); },
            [&] { rig.queue.clearAll(); }};
        changes[change]();
        QCOMPARE(rig.viewRows(), viewRows);
        QCOMPARE(rig.queue.rows(), rows);
        if (change == 2) {
            QCOMPARE(rig.queue.selected(), 3);
            QCOMPARE(selected.size(), 1);
        }
        if (change == 3)
            QCOMPARE(scrolled.size(), 1);
        // Rows appended after the change wait for the batch again.
        rig.add(9, 9);
        QCOMPARE(rig.viewRows(), viewRows);
        QCOMPARE(rig.queue.count(), rows.size() + 1);
    }
};

QTEST_GUILESS_MAIN(TestListModel)
#include "tst_listmodel.moc"
