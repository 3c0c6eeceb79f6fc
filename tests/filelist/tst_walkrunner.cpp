#include "filelist/walkrunner.h"

#include "fakedialogs.h"
#include "fakeworker.h"
#include "filelist/inputqueue.h"
#include "platform/qt/threadworker.h"
#include "testform.h"
#include "treegen.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <future>

namespace
{

const QString Location = QStringLiteral("in Somewhere.Step ");

// The runner on its own, with the queue and dialogs it fills.
template <typename W> struct Rig {
    W worker;
    FakeDialogs dialogs;
    InputQueue queue;
    WalkRunner walks{worker, dialogs, queue};
    int ended = 0;
    bool done()
    {
        return QTest::qWaitFor([this] { return !walks.isWalking(); }, 30000);
    }
    void run(WalkRunner::Work work)
    {
        walks.run(std::move(work), [this] { ++ended; });
    }
};

QStringList relative(const TestTree& tree, const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths)
        out << path.mid(tree.root().size() + 1);
    return out;
}

} // namespace

class TestWalkRunner : public QObject
{
    Q_OBJECT
  private slots:
    // Rows and reports reach the window in the order the work found them; a report shows
    // with the rows before it queued and the rows after it not yet.
    void rowsAndReportsInTheOrderFound()
    {
        Rig<FakeWorker> rig;
        QList<QStringList> queuedAtReport;
        rig.dialogs.onMessage = [&](const FakeDialogs::Message&) {
            queuedAtReport << rig.queue.rows();
        };
        QSignalSpy idle(&rig.walks, &WalkRunner::walksEnded);
        rig.run([](WalkOutput& out) {
            out.addPath("a");
            out.addPath("b");
            out.turn();
            out.report("It failed", Location, 124);
            out.addPath("c");
            out.turn();
            out.addPath("d");
        });
        QVERIFY(rig.walks.isWalking());
        QVERIFY(rig.done());
        QCOMPARE(rig.queue.rows(), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(queuedAtReport, (QList<QStringList>{{"a", "b"}}));
        QVERIFY(
            rig.dialogs.messages[0].text.startsWith("It failed\nin Somewhere.Step at line 124"));
        QCOMPARE(rig.ended, 1);
        QCOMPARE(idle.size(), 1);
        QVERIFY(!rig.queue.inBatch());
    }

    // Work asked while other work runs starts once that has ended, so rows keep their order.
    void laterWorkWaitsForTheWorkBefore()
    {
        Rig<FakeWorker> rig;
        QStringList seenByTheSecond;
        rig.run([](WalkOutput& out) {
            for (int i = 0; i < 3; ++i) {
                out.addPath(QString::number(i));
                out.turn();
            }
        });
        rig.run([&](WalkOutput& out) {
            seenByTheSecond = rig.queue.rows();
            out.addPath("x");
        });
        QCOMPARE(rig.worker.started, 1);
        QVERIFY(rig.done());
        QCOMPARE(rig.worker.started, 2);
        QCOMPARE(seenByTheSecond, (QStringList{"0", "1", "2"}));
        QCOMPARE(rig.queue.rows(), (QStringList{"0", "1", "2", "x"}));
        QCOMPARE(rig.ended, 2);
    }

    // A walk stuck in a call (a mount that stopped answering) holds neither the rows it found
    // nor the window; stopping it does not wait for the call, and nothing it finds later is
    // queued.
    void stoppingStuckWorkKeepsWhatWasFound()
    {
        Rig<ThreadWorker> rig;
        std::promise<void> go;
        std::shared_future<void> released = go.get_future().share();
        auto finished = std::make_shared<std::promise<void>>();
        std::future<void> workEnded = finished->get_future();
        rig.run([released, finished](WalkOutput& out) {
            // Told once the work is over, however it ends.
            const std::shared_ptr<void> atEnd(nullptr,
                                              [finished](void*) { finished->set_value(); });
            out.addPath("found 1");
            out.addPath("found 2");
            out.turn();
            released.wait();
            out.addPath("late");
            out.turn();
            out.addPath("later");
        });
        QTRY_COMPARE(rig.queue.rows(), (QStringList{"found 1", "found 2"}));
        QVERIFY(rig.walks.isWalking());
        QSignalSpy idle(&rig.walks, &WalkRunner::walksEnded);
        rig.walks.stop();
        QVERIFY(!rig.walks.isWalking());
        QCOMPARE(rig.ended, 1);
        QCOMPARE(idle.size(), 1);
        QVERIFY(!rig.queue.inBatch());

        go.set_value();
        workEnded.wait();
        QTest::qWait(50);
        QCOMPARE(rig.queue.rows(), (QStringList{"found 1", "found 2"}));

        // The next walk runs as usual.
        rig.run([](WalkOutput& out) { out.addPath("next"); });
        QVERIFY(rig.done());
        QCOMPARE(rig.queue.rows(), (QStringList{"found 1", "found 2", "next"}));
        QCOMPARE(rig.ended, 2);
    }

    // Escape during "Add All": the files queued before it stay, the rest of the tree is not
    // read, a drop that waited for the walk never starts, and the busy pointer goes back.
    void escapeDuringAddAll()
    {
        TestTree tree;
        for (const char* rel : {"a.flv", "b.flv", "c.flv", "one/d.flv", "two/e.flv", "two/f.flv",
                                "three/g.flv", "one/deep/h.flv"})
            QVERIFY(tree.file(rel));
        QStringList walkList;
        const int walkYields = WalkYields(tree.root() + '/', &walkList);
        QCOMPARE(walkList.size(), 5);
        TestForm form;
        QList<Pointer> pointers;
        form.worker.onTurn = [&](int turn) {
            pointers << form.controls().pointer();
            if (turn == 1)
                form.form->ListView1_OLEDragDrop({tree.path("one")});
            // Before the third folder's files: those of the root and "one" were found.
            if (turn == walkYields + 3)
                form.form->Form_Escape();
        };
        form.dialogs.inputAnswers.enqueue("flv");
        form.dialogs.pickAnswers.enqueue(tree.root());
        form.form->PushButton3_Click();
        QCOMPARE(form.controls().pointer(), Pointer::Busy);
        QVERIFY(form.walksEnded());
        QCOMPARE(relative(tree, form.list().rows()),
                 (QStringList{"a.flv", "b.flv", "c.flv", "one/d.flv"}));
        QCOMPARE(form.worker.turns, walkYields + 3);
        QCOMPARE(form.worker.started, 1);
        QCOMPARE(pointers.count(Pointer::Busy), pointers.size());
        QCOMPARE(form.controls().pointer(), Pointer::Arrow);
        QVERIFY(form.dialogs.messages.isEmpty());
        // Nothing comes after.
        QTest::qWait(20);
        QCOMPARE(form.list().count(), 4);

        // Escape with no walk going changes nothing; the next walk runs in full.
        form.form->Form_Escape();
        form.form->ListView1_OLEDragDrop({tree.path("two")});
        QVERIFY(form.walksEnded());
        QCOMPARE(relative(tree, form.list().rows()).mid(4),
                 (QStringList{"two/e.flv", "two/f.flv"}));
    }
};

QTEST_GUILESS_MAIN(TestWalkRunner)
#include "tst_walkrunner.moc"
