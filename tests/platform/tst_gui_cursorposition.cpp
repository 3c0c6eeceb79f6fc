#include "platform/qt/qtcursorposition.h"

#include <QCursor>
#include <QWidget>
#include <QtTest>

class TestGuiCursorPosition : public QObject
{
    Q_OBJECT
  private slots:
    // Where a point of the window lies on the screen with the window centred in the free
    // area, as the program places it at start.
    void onCentredWindow_data()
    {
        QTest::addColumn<QPoint>("inWindow");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("onScreen");
        QTest::newRow("whole screen")
            << QPoint(10, 500) << QSize(536, 520) << QRect(0, 0, 1024, 768) << QPoint(254, 624);
        QTest::newRow("panel at the top")
            << QPoint(0, 0) << QSize(536, 520) << QRect(0, 32, 1920, 1048) << QPoint(692, 296);
        QTest::newRow("second screen") << QPoint(100, 519) << QSize(536, 520)
                                       << QRect(1920, 0, 1280, 1024) << QPoint(2392, 771);
        QTest::newRow("above the window")
            << QPoint(5, -40) << QSize(536, 520) << QRect(0, 0, 1024, 768) << QPoint(249, 84);
    }
    void onCentredWindow()
    {
        QFETCH(QPoint, inWindow);
        QFETCH(QSize, window);
        QFETCH(QRect, available);
        QFETCH(QPoint, onScreen);
        QCOMPARE(QtCursorPosition::OnCentredWindow(inWindow, window, available), onScreen);
    }

    // Where the platform knows the screen position, that is what is read.
    void screenPositionWhereThePlatformGivesOne()
    {
        QVERIFY(QtCursorPosition::PlatformGivesScreenPositions());
        QWidget window;
        window.resize(536, 520);
        QtCursorPosition cursor(&window);
        QCursor::setPos(QPoint(300, 200));
        QCOMPARE(cursor.screenPos(), QCursor::pos());
        QtCursorPosition windowless;
        QCOMPARE(windowless.screenPos(), QCursor::pos());
    }
};

QTEST_MAIN(TestGuiCursorPosition)
#include "tst_gui_cursorposition.moc"
