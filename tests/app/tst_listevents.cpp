/*
 * Drives ListEvents against a TestForm that has a fake list, controls, cursor and dialogs. It
 * covers removing the selected row by Delete or double-click, clearing the list, and carrying a
 * row so it trades places with each row it passes over. A carry runs in a fixed order:
 * startCarrying for the press, selecting a row, pickUpSelected for the item click, carryTo for
 * each move, and endCarrying for the release. The carried path outlives the release until a
 * removal or a clear drops it. The tests also cover scrolling, the pointer shown, and drag.ico as
 * the carry image.
 */
#include "app/listevents.h"
#include "app/listmodel.h"
#include "filelist/inputqueue.h"
#include "pointerfixture.h"
#include "testform.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

namespace
{

// Rows are added in order and duplicates are kept, which the twin tests rely on.
void fill(TestForm& tf, const QStringList& paths)
{
    for (const QString& path : paths)
        tf.list().addPath(path);
}

// Press on a row, keep the button down and move over each target in turn.
void carry(TestForm& tf, int row, const QList<int>& targets)
{
    ListEvents& events = tf.form->listEvents();
    // Press, select and pick-up run in the order of a real click on a row: the button goes down
    // before the item click reports the row.
    events.startCarrying();
    tf.list().setSelected(row);
    events.pickUpSelected();
    for (int target : targets)
        events.carryTo(target);
    events.endCarrying();
}

// Key actions are encoded as "key " plus the Qt key code, which removal parses back.
const QString Delete = "key " + QString::number(Qt::Key_Delete);
const QString Backspace = "key " + QString::number(Qt::Key_Backspace);
const QString Letter = "key " + QString::number(Qt::Key_A);

const QStringList SixRows = {"/v/a.flv", "/v/b.flv", "/v/c.flv",
                             "/v/d.flv", "/v/e.flv", "/v/f.flv"};

} // namespace

class TestListEvents : public QObject
{
    Q_OBJECT
  private slots:
    void removal_data()
    {
        QTest::addColumn<QString>("action"); // "key <code>" or "dblclick"
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QStringList>("expected");
        const QStringList abc = {"/v/a.flv", "/v/b.flv", "/v/c.flv"};
        const QStringList ac = {"/v/a.flv", "/v/c.flv"};
        const int none = InputQueue::NoRow;
        QTest::newRow("delete removes the selected row") << Delete << 3 << 1 << false << ac;
        QTest::newRow("double-click removes the selected row")
            << "dblclick" << 3 << 1 << false << ac;
        QTest::newRow("delete last row")
            << Delete << 3 << 2 << false << QStringList{"/v/a.flv", "/v/b.flv"};
        QTest::newRow("delete on empty list") << Delete << 0 << none << false << QStringList();
        QTest::newRow("double-click on empty list")
            << "dblclick" << 0 << none << false << QStringList();
        QTest::newRow("delete without selection") << Delete << 3 << none << false << abc;
        QTest::newRow("double-click without selection") << "dblclick" << 3 << none << false << abc;
        QTest::newRow("delete while busy") << Delete << 3 << 1 << true << abc;
        QTest::newRow("double-click while busy") << "dblclick" << 3 << 1 << true << abc;
        QTest::newRow("backspace") << Backspace << 3 << 1 << false << abc;
        QTest::newRow("letter") << Letter << 3 << 1 << false << abc;
        QTest::newRow("unmapped key") << "key 0" << 3 << 1 << false << abc;
    }
    void removal()
    {
        QFETCH(QString, action);
        QFETCH(int, rows);
        QFETCH(int, selected);
        QFETCH(bool, busy);
        QFETCH(QStringList, expected);
        TestForm tf;
        // mid(0, rows) keeps the first rows paths, so rows 0 gives an empty list.
        fill(tf, QStringList{"/v/a.flv", "/v/b.flv", "/v/c.flv"}.mid(0, rows));
        tf.list().setSelected(selected);
        if (busy)
            tf.controls().setPointer(Pointer::Busy);
        if (action == "dblclick")
            tf.form->listEvents().removeSelectedRow();
        else
            tf.form->listEvents().keyPressed(action.mid(4).toInt());
        QCOMPARE(tf.list().rows(), expected);
        QVERIFY(tf.dialogs.messages.isEmpty());
        // No removal case shows a message, and the pointer is left as it was.
        QCOMPARE(tf.controls().pointer(), busy ? Pointer::Busy : Pointer::Arrow);
    }

    void clearList_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("expected");
        QTest::newRow("clears every row") << 6 << false << 0;
        QTest::newRow("empty list") << 0 << false << 0;
        QTest::newRow("busy keeps the rows") << 6 << true << 6;
    }
    void clearList()
    {
        QFETCH(int, rows);
        QFETCH(bool, busy);
        QFETCH(int, expected);
        TestForm tf;
        fill(tf, SixRows.mid(0, rows));
        tf.list().setSelected(rows > 0 ? 0 : InputQueue::NoRow);
        if (busy)
            tf.controls().setPointer(Pointer::Busy);
        // PushButton7 is Clear List; while busy it leaves all six rows.
        tf.form->PushButton7_Click();
        QCOMPARE(tf.list().count(), expected);
        QVERIFY(tf.dialogs.messages.isEmpty());
        // The list goes on working after a clear.
        tf.list().addPath("/v/new.flv");
        // The new path lands right after whatever is left: row 0 after a clear, or row 6 when busy
        // kept the rows.
        QCOMPARE(tf.list().text(expected), "/v/new.flv");
    }

    void carryingTravelsThroughTheList()
    {
        TestForm tf;
        fill(tf, SixRows);
        // Per scrollRule, a screen y from 305 to 364 is the band where a carry does not scroll.
        tf.cursor.pos = QPoint(100, 330); // inside the band: no scrolling
        QSignalSpy scrolls(&tf.model(), &ListModel::ensureVisibleRequested);
        ListEvents& events = tf.form->listEvents();

        events.startCarrying();
        tf.list().setSelected(1);
        events.pickUpSelected();
        // From pickUpSelected until endCarrying, the list shows the carry pointer.
        QVERIFY(tf.controls().listCarryPointer());
        for (int target : {2, 3, 4}) {
            events.carryTo(target);
            QCOMPARE(tf.list().selected(), target);
        }
        events.endCarrying();

        // b is carried from row 1 over rows 2, 3 and 4; each move swaps it one place down, so c, d
        // and e each shift up one.
        QCOMPARE(tf.list().rows(), (QStringList{"/v/a.flv", "/v/c.flv", "/v/d.flv", "/v/e.flv",
                                                "/v/b.flv", "/v/f.flv"}));
        QCOMPARE(tf.list().selected(), 4);
        QVERIFY(!tf.controls().listCarryPointer());
        // Carrying ended with the release: a later move trades nothing.
        events.carryTo(0);
        QCOMPARE(tf.list().selected(), 4);
        // No move scrolled, since y 330 stays inside the band.
        QCOMPARE(scrolls.count(), 0);
        QVERIFY(tf.dialogs.messages.isEmpty());
    }

    void carryingUpAndDuringBusyWork()
    {
        TestForm tf;
        fill(tf, SixRows);
        tf.cursor.pos = QPoint(0, 340);
        // A conversion run does not stop the reorder.
        tf.controls().setPointer(Pointer::Busy);
        // e at row 4 is carried up to row 0, pushing a to d down one place each.
        carry(tf, 4, {3, 2, 1, 0});
        QCOMPARE(tf.list().rows(), (QStringList{"/v/e.flv", "/v/a.flv", "/v/b.flv", "/v/c.flv",
                                                "/v/d.flv", "/v/f.flv"}));
        QCOMPARE(tf.list().selected(), 0);
        // The carry leaves the busy pointer in place.
        QCOMPARE(tf.controls().pointer(), Pointer::Busy);
    }

    void equalTextsNeverTradePlaces()
    {
        TestForm tf;
        fill(tf, {"/v/x.flv", "/v/y.flv", "/v/y.flv", "/v/z.flv"});
        tf.cursor.pos = QPoint(0, 330);
        ListEvents& events = tf.form->listEvents();
        events.startCarrying();
        tf.list().setSelected(1);
        events.pickUpSelected();
        // A move over its own row and a move over a row with the same text both leave the list and
        // the selection unchanged.
        events.carryTo(1);
        events.carryTo(2);
        QCOMPARE(tf.list().rows(), (QStringList{"/v/x.flv", "/v/y.flv", "/v/y.flv", "/v/z.flv"}));
        QCOMPARE(tf.list().selected(), 1);
        // Past the twin, the carried path moves on from its own row.
        events.carryTo(3);
        // The carried y at row 1 swaps straight with z at row 3, leaving the twin at row 2.
        QCOMPARE(tf.list().rows(), (QStringList{"/v/x.flv", "/v/z.flv", "/v/y.flv", "/v/y.flv"}));
        QCOMPARE(tf.list().selected(), 3);
    }

    void scrollRule_data()
    {
        QTest::addColumn<int>("screenY");
        QTest::addColumn<int>("carried");
        QTest::addColumn<int>("target"); // 0: no row under the pointer (rows from 1 here)
        QTest::addColumn<bool>("twin");  // the target holds the carried path already
        QTest::addColumn<bool>("swaps");
        QTest::addColumn<int>("scrolled"); // row scrolled into view (from 1), 0 for none
        // Eight rows.
        QTest::newRow("304 swap with row 1") << 304 << 2 << 1 << false << true << 0;
        QTest::newRow("304 swap with row 6") << 304 << 7 << 6 << false << true << 5;
        QTest::newRow("0 swap with row 2") << 0 << 1 << 2 << false << true << 1;
        QTest::newRow("305 in band") << 305 << 3 << 4 << false << true << 0;
        QTest::newRow("330 in band") << 330 << 7 << 6 << false << true << 0;
        QTest::newRow("364 in band") << 364 << 3 << 4 << false << true << 0;
        QTest::newRow("365 swap with row 4") << 365 << 3 << 4 << false << true << 5;
        QTest::newRow("365 swap with last row") << 365 << 7 << 8 << false << true << 0;
        QTest::newRow("2000 swap with row 7") << 2000 << 8 << 7 << false << true << 8;
        QTest::newRow("304 no swap, twin") << 304 << 3 << 4 << true << false << 0;
        QTest::newRow("365 no swap, twin") << 365 << 3 << 4 << true << false << 0;
        QTest::newRow("304 no row under pointer") << 304 << 3 << 0 << false << false << 0;
        QTest::newRow("365 past the last row") << 365 << 3 << 9 << false << false << 0;
        QTest::newRow("304 over the carried row") << 304 << 3 << 3 << false << false << 0;
    }
    void scrollRule()
    {
        QFETCH(int, screenY);
        QFETCH(int, carried);
        QFETCH(int, target);
        QFETCH(bool, twin);
        QFETCH(bool, swaps);
        QFETCH(int, scrolled);
        TestForm tf;
        QStringList rows;
        for (int i = 1; i <= 8; ++i)
            rows << QStringLiteral("/v/%1.flv").arg(i);
        // A twin copies the carried path into the target row, so no swap is expected.
        if (twin)
            rows[target - 1] = rows[carried - 1];
        fill(tf, rows);
        tf.cursor.pos = QPoint(50, screenY);
        QSignalSpy scrolls(&tf.model(), &ListModel::ensureVisibleRequested);

        ListEvents& events = tf.form->listEvents();
        // The table counts rows from 1 as the user does; the program from 0.
        events.startCarrying();
        tf.list().setSelected(carried - 1);
        events.pickUpSelected();
        events.carryTo(target - 1);

        QStringList expected = rows;
        if (swaps)
            expected.swapItemsAt(carried - 1, target - 1);
        QCOMPARE(tf.list().rows(), expected);
        // The selection follows the carried path: it moves to the target on a swap, and otherwise
        // stays on the carried row.
        QCOMPARE(tf.list().selected() + 1, swaps ? target : carried);
        QCOMPARE(scrolls.count(), scrolled ? 1 : 0);
        if (scrolled)
            QCOMPARE(scrolls.first().first().toInt() + 1, scrolled);
    }

    void carriedItemIsKeptAfterRelease()
    {
        TestForm tf;
        fill(tf, SixRows);
        tf.cursor.pos = QPoint(0, 330);
        // b goes from row 1 to row 2 and stays the carried path after the release.
        carry(tf, 1, {2});
        ListEvents& events = tf.form->listEvents();
        // Without a press the moves do nothing.
        events.carryTo(4);
        QCOMPARE(tf.list().text(4), "/v/e.flv");
        // A press on empty space (no item click) then a move over the fifth row.
        events.startCarrying();
        // The remembered b at row 2 swaps with e at row 4, giving a c e d b f.
        events.carryTo(4);
        events.endCarrying();
        QCOMPARE(tf.list().rows(), (QStringList{"/v/a.flv", "/v/c.flv", "/v/e.flv", "/v/d.flv",
                                                "/v/b.flv", "/v/f.flv"}));
        QCOMPARE(tf.list().selected(), 4);
    }

    void carriedItemFollowsRemovals()
    {
        TestForm tf;
        fill(tf, SixRows);
        tf.cursor.pos = QPoint(0, 330);
        ListEvents& events = tf.form->listEvents();

        // Taking out a row above the carried one: it is still the same path that moves.
        carry(tf, 3, {});
        tf.list().setSelected(0);
        events.keyPressed(Qt::Key_Delete);
        events.startCarrying();
        events.carryTo(0);
        events.endCarrying();
        QCOMPARE(tf.list().rows(),
                 (QStringList{"/v/d.flv", "/v/c.flv", "/v/b.flv", "/v/e.flv", "/v/f.flv"}));

        // Taking out the carried row itself: later moves do nothing.
        events.removeSelectedRow(); // the first row is selected and carried
        const QStringList left = tf.list().rows();
        events.startCarrying();
        events.carryTo(1);
        events.endCarrying();
        // With the carried row gone and no new pick-up, the move over row 1 changes nothing.
        QCOMPARE(tf.list().rows(), left);

        // Clearing forgets it too, also while the button is still down.
        fill(tf, {"/v/g.flv"});
        events.startCarrying();
        tf.list().setSelected(tf.list().count() - 1);
        events.pickUpSelected();
        // Clear List runs between the pick-up and the release, and the moves that follow over the
        // new rows must trade nothing.
        tf.form->PushButton7_Click();
        fill(tf, {"/v/1.flv", "/v/2.flv"});
        events.carryTo(0);
        events.carryTo(1);
        events.endCarrying();
        QCOMPARE(tf.list().rows(), (QStringList{"/v/1.flv", "/v/2.flv"}));
        QVERIFY(tf.dialogs.messages.isEmpty());
    }

    void pointerCueAndDragPointer()
    {
        TestForm tf;
        fill(tf, SixRows);
        ListEvents& events = tf.form->listEvents();

        // Moving over the list ends the hand pointer, but never the busy one.
        tf.controls().setPointer(Pointer::Hand);
        // A move over no row (NoRow) still turns the hand pointer back to an arrow.
        events.carryTo(InputQueue::NoRow);
        QCOMPARE(tf.controls().pointer(), Pointer::Arrow);
        tf.controls().setPointer(Pointer::Busy);
        events.carryTo(2);
        QCOMPARE(tf.controls().pointer(), Pointer::Busy);
        tf.controls().setPointer(Pointer::Arrow);

        // Without drag.ico the carry still works and nothing is shown.
        events.startCarrying();
        tf.list().setSelected(0);
        events.pickUpSelected();
        QVERIFY(tf.controls().listCarryPointer());
        // No drag.ico exists in the program folder yet, so the carry image stays empty.
        QVERIFY(tf.controls().dragCursorImage().isEmpty());
        events.endCarrying();
        QVERIFY(!tf.controls().listCarryPointer());

        // A FIFO in its place is not waited on: the carry goes on with the fallback pointer.
        const QByteArray fifo = QFile::encodeName(tf.programFolder + "/drag.ico");
        // mkfifo returns 0 when the named pipe is created under the drag.ico name.
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        events.startCarrying();
        events.pickUpSelected();
        QVERIFY(tf.controls().listCarryPointer());
        QVERIFY(tf.controls().dragCursorImage().isEmpty());
        events.endCarrying();
        // The FIFO is removed so that a regular file can take its name.
        QVERIFY(QFile::remove(tf.programFolder + "/drag.ico"));

        // Bytes that are no pointer image are not shown either.
        QFile file(tf.programFolder + "/drag.ico");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given explicitly so the embedded zero bytes are written rather than ending
        // the string.
        file.write(QByteArray("\0\0\1\0not an icon", 15));
        file.close();
        events.startCarrying();
        events.pickUpSelected();
        QVERIFY(tf.controls().dragCursorImage().isEmpty());
        events.endCarrying();

        // With it, its bytes become the carry pointer's image on the next item click.
        const QByteArray icon = tinyIcon();
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(icon);
        file.close();
        events.startCarrying();
        events.pickUpSelected();
        // The stored image must equal the file's bytes exactly.
        QCOMPARE(tf.controls().dragCursorImage(), icon);
        events.endCarrying();
        // None of the pointer and image cases showed a message.
        QVERIFY(tf.dialogs.messages.isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs with a QCoreApplication, so these tests need no GUI application.
QTEST_GUILESS_MAIN(TestListEvents)
#include "tst_listevents.moc"
