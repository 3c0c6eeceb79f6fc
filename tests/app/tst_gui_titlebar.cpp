/*
 * Tests the title strip the main window can draw for itself. It covers both the rule for when the
 * strip is wanted, given the platform name, the frame margins and the window flags, and what
 * useOwnTitleBar does to a shown window. init and cleanup call the fixture's makeWindow and
 * dropWindow around each test. The tests check that the strip sits above an unchanged client area
 * and follows and shortens the caption. They also check that it offers only minimize and close
 * buttons that stay out of the tab order, that its close ends the program, and that it stays
 * readable under light, dark and low-contrast palettes. Readability is measured as the highest
 * contrast ratio among grabbed pixels.
 */
#include "app/widgets/contrast.h"
#include "app/widgets/mainwindow.h"
#include "app/widgets/titlebar.h"
#include "designedplaces.h"
#include "windowfixture.h"

#include <QApplication>
#include <QToolButton>
#include <QtTest>

namespace
{

// The colour in a rectangle of the image that stands out most from the background.
double strongestContrast(const QImage& image, const QRect& area, const QColor& background)
{
    // Starts at 1.0, so an area where no pixel scores higher returns 1.0; bottom and right are
    // inclusive in QRect, hence the <= loops.
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = qMax(best, ContrastRatio(QColor(image.pixel(x, y)), background));
    return best;
}

} // namespace

class TestTitleBar : public QObject, WindowFixture
{
    Q_OBJECT
  private slots:
    // Each test gets its own window and cleanup drops it, so a strip added by useOwnTitleBar does
    // not carry into the next test.
    void init() { makeWindow(); }
    void cleanup() { dropWindow(); }

    void wantsOwnTitleBar_data()
    {
        // A window with a title, minimize and close but no maximize; each row changes one thing
        // from it to show that condition alone.
        const Qt::WindowFlags fixed = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        // Nonzero margins stand for a frame Qt draws around the client; QMargins() is the row
        // where the compositor decorates instead.
        const QMargins qtDecoration(3, 30, 3, 3);
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<bool>("wanted");
        QTest::newRow("Wayland, Qt decorates") << "wayland" << qtDecoration << fixed << true;
        QTest::newRow("Wayland with EGL, Qt decorates")
            << "wayland-egl" << qtDecoration << fixed << true;
        QTest::newRow("Wayland, the compositor decorates")
            << "wayland" << QMargins() << fixed << false;
        QTest::newRow("Wayland, already frameless")
            << "wayland" << qtDecoration << (fixed | Qt::FramelessWindowHint) << false;
        QTest::newRow("Wayland, a window that maximizes")
            << "wayland" << qtDecoration << (fixed | Qt::WindowMaximizeButtonHint) << false;
        QTest::newRow("Wayland, a window with every button")
            << "wayland" << qtDecoration << Qt::WindowFlags(Qt::Window) << false;
        QTest::newRow("X11, the window manager's frame")
            << "xcb" << QMargins(1, 24, 1, 1) << fixed << false;
        QTest::newRow("offscreen") << "offscreen" << QMargins() << fixed << false;
    }
    void wantsOwnTitleBar()
    {
        QFETCH(QString, platform);
        QFETCH(QMargins, margins);
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(bool, wanted);
        // Only Wayland rows with nonzero margins, no FramelessWindowHint and no maximize button
        // expect true; X11 with a frame and offscreen expect false.
        QCOMPARE(WantsOwnTitleBar(platform, margins, flags), wanted);
    }

    // Where the platform decorates (here: offscreen, as X11), the window is as it was.
    void windowKeepsThePlatformsDecoration()
    {
        showWindow();
        QVERIFY(!w_->findChild<TitleBar*>());
        QVERIFY(!(w_->windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(w_->size(), QSize(MainWindow::ClientWidth, MainWindow::ClientHeight));
    }

    // The strip lies above the client area, which keeps its size and its controls' places.
    void clientAreaKeepsItsPlaces()
    {
        showWindow();
        // Qt hides a shown window when its flags change, and the strip makes it frameless, so the
        // test waits for it to be exposed again before reading geometry.
        w_->useOwnTitleBar();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        auto* bar = w_->findChild<TitleBar*>();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        const int strip = bar->height();
        QVERIFY(strip >= bar->fontMetrics().height());
        QCOMPARE(bar->geometry(), QRect(0, 0, MainWindow::ClientWidth, strip));
        // The window grows by exactly the strip; for example a strip of 24 makes it ClientHeight +
        // 24 tall while keeping ClientWidth.
        QCOMPARE(w_->size(), QSize(MainWindow::ClientWidth, MainWindow::ClientHeight + strip));
        // Minimum equal to maximum fixes the size, matching the missing maximize button.
        QCOMPARE(w_->minimumSize(), w_->maximumSize());
        QVERIFY(w_->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(w_->windowFlags() & Qt::WindowMaximizeButtonHint));
        for (const DesignedPlace& place : DesignedPlaces) {
            QWidget* widget = control(place.name);
            // Only controls placed directly on Form1 move down by the strip; those inside a
            // container keep coordinates relative to it.
            const bool onWindow = qstrcmp(place.container, "Form1") == 0;
            QCOMPARE(widget->geometry(), place.pixels.translated(0, onWindow ? strip : 0));
        }
        // A second call changes nothing.
        w_->useOwnTitleBar();
        QCOMPARE(w_->findChildren<TitleBar*>().size(), 1);
        // ListView1's designed y is 8, so after two calls it sits one strip lower, not two.
        QCOMPARE(control("ListView1")->y(), 8 + strip);
    }

    // The title is the window's, as it changes, cut short where it does not fit.
    void titleFollowsTheWindow()
    {
        w_->useOwnTitleBar();
        auto* bar = w_->findChild<TitleBar*>();
        t_->controls().setCaption(QStringLiteral("Quorvane"));
        QCOMPARE(bar->shownTitle(), QStringLiteral("Quorvane"));
        const QImage before = bar->grab().toImage();
        t_->controls().setCaption(QStringLiteral("Quorvane - clip.flv"));
        QCOMPARE(bar->shownTitle(), QStringLiteral("Quorvane - clip.flv"));
        QVERIFY(bar->grab().toImage() != before);
        // 200 'x' characters cannot fit, so shownTitle must keep the start and end with U+2026,
        // the ellipsis.
        const QString longTitle = QStringLiteral("Quorvane ") + QString(200, QLatin1Char('x'));
        t_->controls().setCaption(longTitle);
        const QString shown = bar->shownTitle();
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(shown.startsWith(QStringLiteral("Quorvane ")));
        auto* minimize = bar->findChild<QToolButton*>(QStringLiteral("TitleBarMinimize"));
        // The shortened title must end before the minimize button's left edge.
        QVERIFY(bar->fontMetrics().horizontalAdvance(shown) < minimize->x());
    }

    // Minimize and close, no maximize; neither takes a place in the keyboard's order.
    void buttons()
    {
        // Collects twelve focus names starting from ListView1; the same cycle before and after the
        // strip shows its buttons add no stops.
        const auto tabCycle = [this] {
            showWindow();
            control("ListView1")->setFocus();
            QStringList cycle;
            for (int i = 0; i < 12; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                cycle << QApplication::focusWidget()->objectName();
            }
            return cycle;
        };
        const QStringList withoutStrip = tabCycle();
        w_->useOwnTitleBar();
        QCOMPARE(tabCycle(), withoutStrip);

        auto* bar = w_->findChild<TitleBar*>();
        QStringList names;
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>()) {
            names << b->accessibleName();
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            // Every button must be shown and lie wholly inside the strip, and the names must be
            // exactly Minimize then Close, so a maximize button would fail here.
            QVERIFY(b->isVisible());
            QVERIFY(bar->rect().contains(b->geometry()));
        }
        QCOMPARE(names, QStringList({QStringLiteral("Minimize"), QStringLiteral("Close")}));
    }

    void minimizeAndClose()
    {
        showWindow();
        w_->useOwnTitleBar();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        auto* bar = w_->findChild<TitleBar*>();
        QTest::mouseClick(bar->findChild<QToolButton*>(QStringLiteral("TitleBarMinimize")),
                          Qt::LeftButton);
        // Polled because minimizing goes through the window system; no exit yet proves minimize
        // does not end the program.
        QTRY_VERIFY(w_->isMinimized());
        QCOMPARE(t_->programExit.ended, 0);
        w_->showNormal();
        QTest::mouseClick(bar->findChild<QToolButton*>(QStringLiteral("TitleBarClose")),
                          Qt::LeftButton);
        // The window's own close: what closing does (ending the program) runs.
        QCOMPARE(t_->programExit.ended, 1);
    }

    // The strip takes the desktop's window colour, and its title and marks read on it
    // whatever the palette gives for text.
    void readableOnEveryPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("windowText");
        QTest::newRow("light") << QColor(239, 239, 239) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(42, 46, 50) << QColor(252, 252, 252);
        QTest::newRow("faint text") << QColor(128, 128, 128) << QColor(150, 150, 150);
    }
    void readableOnEveryPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, windowText);
        const QPalette desktop = QApplication::palette();
        QPalette palette = desktop;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, windowText);
        // Set application-wide before the window is made again, so the new window and its strip
        // are built under this palette.
        QApplication::setPalette(palette);
        dropWindow();
        makeWindow();
        t_->controls().setCaption(QStringLiteral("Quorvane"));
        w_->useOwnTitleBar();
        auto* bar = w_->findChild<TitleBar*>();
        const QImage shot = bar->grab().toImage();
        // Restored before any check, since a failing check returns early and would leave the test
        // palette for later tests.
        QApplication::setPalette(desktop);
        // Near the corner, away from title and buttons, the strip must show the palette's window
        // colour exactly.
        QCOMPARE(QColor(shot.pixel(2, 2)), window);
        auto* minimize = bar->findChild<QToolButton*>(QStringLiteral("TitleBarMinimize"));
        const QRect title(0, 0, minimize->x(), bar->height() - 1);
        // Some pixel of the title must reach TextContrast even on the faint-text row, where the
        // palette's text colour is close to the window's.
        QVERIFY2(strongestContrast(shot, title, window) >= TextContrast,
                 qPrintable(QString::number(strongestContrast(shot, title, window))));
        // Each button's mark must reach MarkContrast within that button's own rectangle.
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            QVERIFY(strongestContrast(shot, b->geometry(), window) >= MarkContrast);
    }
};

QTEST_MAIN(TestTitleBar)

#include "tst_gui_titlebar.moc"
