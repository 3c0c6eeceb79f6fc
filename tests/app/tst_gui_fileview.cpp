/*
 * Drives the file list widget through synthetic mouse, key and drag events on the offscreen
 * screen, and checks both what the view shows and what the list logic holds. Each test builds a
 * Shown fixture, which fills the model through the list's own addPath and then shows the view.
 * Selection is checked in both directions: a click or key must reach the list's selected row, and
 * a setSelected call must reach the view's selection model. Removal by Delete or double click,
 * carrying a row to trade places, scrolling while carrying, and the filter that turns a dropped
 * URI list into local paths are covered, the last without any view.
 */
#include "app/droppedpaths.h"
#include "app/listmodel.h"
#include "app/widgets/fileview.h"
#include "filelist/inputqueue.h"
#include "platform/pathcodec.h"
#include "pointerfixture.h"
#include "testform.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>

namespace
{

// A list with its column set up as the load step does, shown on the offscreen screen.
struct Shown {
    // Declared before view, so it is built first and destroyed last; members are constructed in
    // declaration order, and the view binds to the form this holds.
    TestForm tf;
    FileView view{*tf.form};

    explicit Shown(const QStringList& paths = {})
    {
        // The header's title and fixed width are set before any path arrives and before the view
        // shows, so columnFontAndTip can read the width back as 467.
        tf.model().addColumn(QLatin1String(ListModel::ColumnTitle));
        tf.model().setColumnWidth(467);
        for (const QString& path : paths)
            tf.list().addPath(path);
        // The size is fixed before show, so the row rectangles that centreOf and belowTheRows read
        // stay the same for the whole test.
        view.resize(520, 169);
        view.show();
    }
    QWidget* viewport() { return view.viewport(); }
    // Gives viewport coordinates, which is what the QTest mouse calls on viewport() and sendMove
    // expect.
    QPoint centreOf(int row) { return view.visualRect(tf.model().index(row)).center(); }
    QPoint belowTheRows()
    {
        // Assumes at least one row: with an empty list, count() - 1 is -1 and the model index is
        // invalid. Callers use it only with rows present.
        const QRect last = view.visualRect(tf.model().index(tf.list().count() - 1));
        return QPoint(last.center().x(), last.bottom() + 20);
    }
};

// Expected list for every test whose outcome is that nothing was removed or moved.
const QStringList SixRows = {"/v/a.flv", "/v/b.flv", "/v/c.flv",
                             "/v/d.flv", "/v/e.flv", "/v/f.flv"};

// Builds the move by hand so the held buttons are stated explicitly; the changing button is
// NoButton because a move presses nothing. The global position is mapped from the viewport so both
// coordinates agree.
void sendMove(QWidget* viewport, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// What the window system delivers for a double click: press, release, double click, release.
void doubleClick(QWidget* viewport, const QPoint& pos)
{
    // The final release ends the sequence, so no button is left down for the key or click that a
    // test sends next.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

} // namespace

// Each private slot is one QtTest case; a slot with a _data partner runs once per row that partner
// adds.
class TestGuiFileView : public QObject
{
    Q_OBJECT
  private slots:
    void columnFontAndTip()
    {
        Shown s(SixRows);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QHeaderView* header = s.view.header();
        QCOMPARE(header->count(), 1);
        QCOMPARE(s.view.model()->headerData(0, Qt::Horizontal).toString(), "FLV File(s)");
        QCOMPARE(header->sectionSize(0), 467);
        // Without stretching, the section keeps its set width instead of filling the viewport;
        // this is what lets the resize below widen it past the right edge.
        QVERIFY(!header->stretchLastSection());
        QCOMPARE(s.view.toolTip(),
                 "Drag and drop files here. Double-click item to remove it. Move | line to right "
                 "and out of window to reveal full names.");
        QVERIFY(s.view.font().bold());
        QCOMPARE(s.view.font().pointSize(), 9);
        const QString family = QFontInfo(s.view.font()).family();
        // QFontInfo gives the family actually resolved, so either of the two metric-compatible
        // families passes.
        QVERIFY2(family == "Arial" || family == "Liberation Sans", qPrintable(family));
        QVERIFY(s.view.uniformRowHeights());
        // Qt's own drag is off; carrying a row is done by the view's press and move handling,
        // tested in carryingARowOverOthers.
        QVERIFY(!s.view.dragEnabled());
        QCOMPARE(s.view.editTriggers(), QAbstractItemView::NoEditTriggers);

        // Dragging the divider past the right edge makes the list scroll sideways.
        QCOMPARE(s.view.horizontalScrollBar()->maximum(), 0);
        header->resizeSection(0, 2000);
        // QTRY polls, because the scroll range is recomputed on a later pass of the event loop,
        // not inside resizeSection.
        QTRY_VERIFY(s.view.horizontalScrollBar()->maximum() > 0);
    }

    void keys_data()
    {
        // Key and modifiers are stored as int and cast back in keys(), so the table needs no extra
        // metatypes.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("removes");
        // Delete removes whatever modifiers are held; every other key in the table leaves the list
        // whole.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Alt+Delete")
            << int(Qt::Key_Delete) << int(Qt::ControlModifier | Qt::AltModifier) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("full stop (Qt's code is 46)")
            << int(Qt::Key_Period) << int(Qt::NoModifier) << false;
        QTest::newRow("letter") << int(Qt::Key_D) << int(Qt::NoModifier) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, removes);
        Shown s({"/v/a.flv", "/v/b.flv", "/v/c.flv"});
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // Row 1 (b.flv) is selected by a real click, so the removal is checked on a row the user
        // highlighted.
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.centreOf(1));
        QCOMPARE(s.tf.list().selected(), 1);
        // Keys go to the view itself, not its viewport, since the view handles key presses.
        QTest::keyClick(&s.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QStringList expected = removes ? QStringList{"/v/a.flv", "/v/c.flv"}
                                             : QStringList{"/v/a.flv", "/v/b.flv", "/v/c.flv"};
        QCOMPARE(s.tf.list().rows(), expected);
        if (removes) {
            // After a removal nothing stays selected, neither in the list logic nor in the view.
            QCOMPARE(s.tf.list().selected(), InputQueue::NoRow);
            QVERIFY(s.view.selectionModel()->selectedRows().isEmpty());
            // With nothing selected a second Delete removes nothing.
            QTest::keyClick(&s.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(s.tf.list().count(), 2);
        }
    }

    // Delete and Backspace act only on a highlighted row: what deselects the row on screen
    // deselects it for the logic too.
    void deselectedRowStays_data()
    {
        QTest::addColumn<QString>("deselect");
        QTest::addColumn<int>("key");
        // Two ways to deselect times two keys gives four rows.
        for (const char* how : {"ctrl+click", "ctrl+space"}) {
            QTest::addRow("%s, Delete", how) << how << int(Qt::Key_Delete);
            QTest::addRow("%s, Backspace", how) << how << int(Qt::Key_Backspace);
        }
    }
    void deselectedRowStays()
    {
        QFETCH(QString, deselect);
        QFETCH(int, key);
        Shown s(SixRows);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.centreOf(2));
        QCOMPARE(s.tf.list().selected(), 2);
        // A control click on a selected row toggles it off; Control+Space toggles the current
        // index in Qt's item views.
        if (deselect == QLatin1String("ctrl+click"))
            QTest::mouseClick(s.viewport(), Qt::LeftButton, Qt::ControlModifier, s.centreOf(2));
        else
            QTest::keyClick(&s.view, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(s.view.selectionModel()->selectedRows().isEmpty());
        QCOMPARE(s.tf.list().selected(), InputQueue::NoRow);
        // With the row deselected both ways of looking, neither key may remove anything.
        QTest::keyClick(&s.view, Qt::Key(key));
        QCOMPARE(s.tf.list().rows(), SixRows);
        // Clicking it again highlights it, and Delete takes it out.
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.centreOf(2));
        QCOMPARE(s.tf.list().selected(), 2);
        QTest::keyClick(&s.view, Qt::Key_Delete);
        QCOMPARE(s.tf.list().count(), 5);
        QVERIFY(!s.tf.list().rows().contains("/v/c.flv"));
    }

    void deleteDoesNothingWhileBusy()
    {
        Shown s(SixRows);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // The busy pointer is set first: the double click still selects row 2, but neither the
        // double click nor Delete may remove it.
        s.tf.controls().setPointer(Pointer::Busy);
        doubleClick(s.viewport(), s.centreOf(2));
        QCOMPARE(s.tf.list().selected(), 2);
        QTest::keyClick(&s.view, Qt::Key_Delete);
        QCOMPARE(s.tf.list().rows(), SixRows);
    }

    void doubleClickRemovesTheRow()
    {
        Shown s(SixRows);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // Row 3 is d.flv; the double click removes it and the rest close up.
        doubleClick(s.viewport(), s.centreOf(3));
        QCOMPARE(s.tf.list().rows(),
                 (QStringList{"/v/a.flv", "/v/b.flv", "/v/c.flv", "/v/e.flv", "/v/f.flv"}));
        QCOMPARE(s.tf.list().selected(), InputQueue::NoRow);
        // The press of the double click must not leave the carry pointer in place.
        QVERIFY(!s.tf.controls().listCarryPointer());
        // A click below the rows clears the selection, so nothing goes.
        s.tf.list().setSelected(1);
        doubleClick(s.viewport(), s.belowTheRows());
        QCOMPARE(s.tf.list().count(), 5);
        QCOMPARE(s.tf.list().selected(), InputQueue::NoRow);
    }

    void doubleClickOnEmptyList()
    {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // With no rows, the double click and Delete find no row; the check is that neither changes
        // the count nor raises a message.
        doubleClick(s.viewport(), QPoint(50, 40));
        QTest::keyClick(&s.view, Qt::Key_Delete);
        QCOMPARE(s.tf.list().count(), 0);
        QVERIFY(s.tf.dialogs.messages.isEmpty());
    }

    void selectionIsMirroredBothWays()
    {
        Shown s(SixRows);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        s.tf.list().setSelected(2);
        QCOMPARE(s.view.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(s.view.selectionModel()->selectedRows().first().row(), 2);
        QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.centreOf(0));
        QCOMPARE(s.tf.list().selected(), 0);
        QTest::keyClick(&s.view, Qt::Key_Down);
        QCOMPARE(s.tf.list().selected(), 1);
        s.tf.list().setSelected(InputQueue::NoRow);
        QVERIFY(s.view.selectionModel()->selectedRows().isEmpty());
        // The row below a removed one keeps its selection.
        s.tf.list().setSelected(4);
        // Removing row 1 shifts everything below it up by one, so the selection on row 4 follows
        // its path to row 3.
        s.tf.list().removeAt(1);
        QCOMPARE(s.tf.list().selected(), 3);
        QCOMPARE(s.view.selectionModel()->selectedRows().first().row(), 3);
    }

    void carryingARowOverOthers()
    {
        Shown s(SixRows);
        // An icon written into the program folder gives the carry pointer an image to load, which
        // is why the viewport shows a bitmap cursor after the press.
        QFile icon(s.tf.programFolder + "/drag.ico");
        QVERIFY(icon.open(QIODevice::WriteOnly));
        icon.write(tinyIcon(32));
        icon.close();
        // The fixture's cursor position is set before the window is exposed; carryScrollsTheList
        // sets a lower one so that the list scrolls.
        s.tf.cursor.pos = QPoint(0, 330);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));

        s.tf.controls().setPointer(Pointer::Hand);
        QTest::mousePress(s.viewport(), Qt::LeftButton, {}, s.centreOf(1));
        QCOMPARE(s.tf.list().selected(), 1);
        QVERIFY(s.tf.controls().listCarryPointer());
        QCOMPARE(s.viewport()->cursor().shape(), Qt::BitmapCursor);
        // Each move trades the carried path with the row under the pointer: a b c d e f becomes a
        // c b d e f over row 2, a c d b e f over row 3, and a c d e b f over row 4.
        for (int row : {2, 3, 4})
            sendMove(s.viewport(), s.centreOf(row), Qt::LeftButton);
        QCOMPARE(s.tf.controls().pointer(), Pointer::Arrow);
        QTest::mouseRelease(s.viewport(), Qt::LeftButton, {}, s.centreOf(4));

        QCOMPARE(s.tf.list().rows(), (QStringList{"/v/a.flv", "/v/c.flv", "/v/d.flv", "/v/e.flv",
                                                  "/v/b.flv", "/v/f.flv"}));
        QCOMPARE(s.tf.list().selected(), 4);
        QCOMPARE(s.view.selectionModel()->selectedRows().first().row(), 4);
        QVERIFY(!s.tf.controls().listCarryPointer());
        // After the release, the viewport has no cursor of its own left set.
        QVERIFY(!s.viewport()->testAttribute(Qt::WA_SetCursor));

        // Moving without a button down trades nothing.
        sendMove(s.viewport(), s.centreOf(0), Qt::NoButton);
        QCOMPARE(s.tf.list().text(0), "/v/a.flv");

        // A press below the rows, then a move over the first row: the last carried path comes up.
        QTest::mousePress(s.viewport(), Qt::LeftButton, {}, s.belowTheRows());
        sendMove(s.viewport(), s.centreOf(0), Qt::LeftButton);
        QTest::mouseRelease(s.viewport(), Qt::LeftButton, {}, s.centreOf(0));
        QCOMPARE(s.tf.list().rows(), (QStringList{"/v/b.flv", "/v/c.flv", "/v/d.flv", "/v/e.flv",
                                                  "/v/a.flv", "/v/f.flv"}));
    }

    // Only a row under the pointer inside the list's visible area is a target: the pointer
    // above or below the list, or beside it over other controls, names no row, even where a
    // row scrolled out of sight lies in that direction.
    void carryingOutsideTheListTradesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("above") << "above";
        QTest::newRow("below") << "below";
        QTest::newRow("right, over the buttons") << "right";
        QTest::newRow("left") << "left";
        QTest::newRow("far below") << "far below";
    }
    void carryingOutsideTheListTradesNothing()
    {
        QFETCH(QString, where);
        QStringList thirty;
        // Thirty rows are more than the viewport shows, so rows lie out of sight both above and
        // below once it is scrolled to the middle.
        for (int i = 1; i <= 30; ++i)
            thirty << QStringLiteral("/v/%1.flv").arg(i);
        Shown s(thirty);
        s.tf.cursor.pos = QPoint(0, 330);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // Rows are hidden both above and below.
        s.view.scrollTo(s.tf.model().index(14), QAbstractItemView::PositionAtCenter);
        const int firstShown = s.view.indexAt(QPoint(5, 1)).row();
        const int lastShown = s.view.indexAt(QPoint(5, s.viewport()->height() - 2)).row();
        // Proves the premise: some rows are hidden above the first shown one and some below the
        // last shown one.
        QVERIFY(firstShown > 1 && lastShown < 28);
        const int scrolled = s.view.verticalScrollBar()->value();

        const QRect area = s.viewport()->rect();
        QPoint outside;
        if (where == QLatin1String("above"))
            outside = QPoint(area.center().x(), -5);
        else if (where == QLatin1String("below"))
            outside = QPoint(area.center().x(), area.bottom() + 6);
        else if (where == QLatin1String("right"))
            outside = QPoint(area.right() + 40, s.centreOf(firstShown + 1).y());
        else if (where == QLatin1String("left"))
            outside = QPoint(-30, s.centreOf(firstShown + 1).y());
        else
            outside = QPoint(area.center().x(), area.bottom() + 400);
        // The row just below the first shown one is fully inside the viewport, so the press surely
        // hits it.
        const int carried = firstShown + 1;
        QTest::mousePress(s.viewport(), Qt::LeftButton, {}, s.centreOf(carried));
        QCOMPARE(s.tf.list().selected(), carried);
        sendMove(s.viewport(), outside, Qt::LeftButton);
        QTest::mouseRelease(s.viewport(), Qt::LeftButton, {}, outside);
        QCOMPARE(s.tf.list().rows(), thirty);
        QCOMPARE(s.tf.list().selected(), carried);
        // The scroll position is unchanged, so a pointer outside the list did not scroll toward a
        // hidden row either.
        QCOMPARE(s.view.verticalScrollBar()->value(), scrolled);

        // The same carry over a shown row trades places.
        QTest::mousePress(s.viewport(), Qt::LeftButton, {}, s.centreOf(carried));
        sendMove(s.viewport(), s.centreOf(carried + 1), Qt::LeftButton);
        QTest::mouseRelease(s.viewport(), Qt::LeftButton, {}, s.centreOf(carried + 1));
        // Carried one row down, the two paths trade places, which shows the outside cases failed
        // only because of where the pointer was.
        QCOMPARE(s.tf.list().text(carried + 1), thirty[carried]);
        QCOMPARE(s.tf.list().text(carried), thirty[carried + 1]);
    }

    void carryScrollsTheList()
    {
        QStringList many;
        for (int i = 1; i <= 200; ++i)
            many << QStringLiteral("/v/%1.flv").arg(i);
        Shown s(many);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        // The cursor is placed well below, which makes the carry scroll so that the row under the
        // target comes into view.
        s.tf.cursor.pos = QPoint(0, 900); // below the band: the row under the target shows
        const int lastVisible = s.view.indexAt(QPoint(5, s.viewport()->height() - 2)).row();
        QVERIFY(lastVisible > 1 && lastVisible < 199);
        // Carrying the next-to-last shown row onto the last shown one moves the selection to a row
        // at the bottom edge, which is where scrolling is needed.
        QTest::mousePress(s.viewport(), Qt::LeftButton, {}, s.centreOf(lastVisible - 1));
        sendMove(s.viewport(), s.centreOf(lastVisible), Qt::LeftButton);
        QTest::mouseRelease(s.viewport(), Qt::LeftButton, {}, s.centreOf(lastVisible));
        QCOMPARE(s.tf.list().selected(), lastVisible);
        QVERIFY(s.view.verticalScrollBar()->value() > 0);
        const QRect next = s.view.visualRect(s.tf.model().index(lastVisible + 1));
        // The row after the target is now wholly inside the viewport, so the list scrolled at
        // least one row.
        QVERIFY(s.viewport()->rect().contains(next));
    }

    void localPaths_data()
    {
        QTest::addColumn<QByteArray>("uriList");
        QTest::addColumn<QStringList>("expected");
        // A text/uri-list is separated by CRLF; %20 is turned into a space, and order is kept.
        QTest::newRow("files in order")
            << QByteArray("file:///tmp/b.flv\r\nfile:///tmp/a%20b.flv\r\n")
            << QStringList{"/tmp/b.flv", "/tmp/a b.flv"};
        // Addresses with schemes other than file are skipped, not turned into paths.
        QTest::newRow("web address skipped")
            << QByteArray("https://example.com/x.flv\r\nfile:///srv/x.flv\r\n")
            << QStringList{"/srv/x.flv"};
        // A percent-escaped byte that is not valid UTF-8 goes through PathCodec, so the expected
        // path is built with the same codec.
        QTest::newRow("name that is not UTF-8") << QByteArray("file:///tmp/%FFclip.flv\r\n")
                                                << QStringList{PathCodec::decode("/tmp/\xff"
                                                                                 "clip.flv")};
        // A folder comes through with its trailing slash.
        QTest::newRow("folder") << QByteArray("file:///home/u/videos/\r\n")
                                << QStringList{"/home/u/videos/"};
        // When no entry is local, the result is an empty list, not an error.
        QTest::newRow("nothing local") << QByteArray("https://example.com/\r\n") << QStringList();
    }
    void localPaths()
    {
        QFETCH(QByteArray, uriList);
        QFETCH(QStringList, expected);
        QMimeData data;
        data.setData("text/uri-list", uriList);
        QCOMPARE(DroppedLocalPaths(&data), expected);
    }

    void dropsAcceptOnlyLocalFiles()
    {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile("/tmp/a.flv")});
        QMimeData text;
        text.setText("/tmp/a.flv");
        const QPoint at(40, 40);
        // A drag carrying file URLs is accepted on entry.
        QDragEnterEvent enterFiles(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.viewport(), &enterFiles);
        QVERIFY(enterFiles.isAccepted());
        // Plain text naming a path is refused both on entry and on move, so it cannot be dropped.
        QDragEnterEvent enterText(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.viewport(), &enterText);
        QVERIFY(!enterText.isAccepted());
        QDragMoveEvent moveText(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.viewport(), &moveText);
        QVERIFY(!moveText.isAccepted());
    }
};

QTEST_MAIN(TestGuiFileView)
#include "tst_gui_fileview.moc"
