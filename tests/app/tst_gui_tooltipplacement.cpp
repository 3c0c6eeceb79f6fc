/*
 * Checks the list tooltip's layout. PlaceToolTip must wrap the text into lines that fit the
 * window, and place the tip so it stays inside the window at the pointer's height. WrapText must
 * break text at spaces to fit a given pixel width. Each data row gives a pointer position and a
 * font size, and the test measures the wrapped lines itself with that same font.
 */
#include "app/widgets/fileview.h"
#include "app/widgets/tooltipplacement.h"

#include <QFontMetrics>
#include <QtTest>

class TestGuiToolTipPlacement : public QObject
{
    Q_OBJECT
  private slots:
    // The list's tip, wherever the pointer is over a window of the program's width, lies
    // inside the window in lines that fit it, and says every word.
    void staysOnTheWindow_data()
    {
        QTest::addColumn<int>("pointerX");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("left edge, 9 points") << 250 << 9;
        QTest::newRow("middle, 9 points") << 500 << 9;
        QTest::newRow("right edge, 9 points") << 775 << 9;
        QTest::newRow("right edge, 16 points") << 775 << 16;
    }
    void staysOnTheWindow()
    {
        QFETCH(int, pointerX);
        QFETCH(int, pointSize);
        QFont font;
        font.setPointSize(pointSize);
        // The window spans x 244 to 780, so pointer x 250 is near its left edge and 775 near its
        // right.
        const QRect window(244, 124, 536, 520);
        const QString text = QLatin1String(FileView::ToolTipText);
        const ToolTipPlacement tip = PlaceToolTip(text, font, QPoint(pointerX, 200), window);
        // Rejoining the lines with spaces must rebuild the text, so wrapping only turns spaces
        // into line breaks and drops no word.
        QCOMPARE(tip.text.split(QLatin1Char('\n')).join(QLatin1Char(' ')), text);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : tip.text.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        QVERIFY(widest + ToolTipFrame <= window.width());
        QVERIFY(tip.position.x() >= window.left());
        QVERIFY(tip.position.x() + ToolTipOffset + widest + ToolTipFrame <=
                window.left() + window.width());
        QCOMPARE(tip.position.y(), 200);
        if (pointerX == 250)
            QCOMPARE(tip.position.x(), 250);
    }

    void wrapping()
    {
        QFont font;
        const QFontMetrics metrics(font);
        const int word = metrics.horizontalAdvance(QStringLiteral("aaaa"));
        QCOMPARE(WrapText(QStringLiteral("aaaa aaaa aaaa"), font, word), "aaaa\naaaa\naaaa");
        QCOMPARE(WrapText(QStringLiteral("aaaa  aaaa"), font, 10 * word), "aaaa aaaa");
        // A word wider than the limit is kept whole on its own line rather than split.
        QCOMPARE(WrapText(QStringLiteral("aaaaaaaaaaaa b"), font, word), "aaaaaaaaaaaa\nb");
        QCOMPARE(WrapText(QString(), font, word), QString());
    }
};

QTEST_MAIN(TestGuiToolTipPlacement)
#include "tst_gui_tooltipplacement.moc"
