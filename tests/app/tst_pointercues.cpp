#include "app/pointercues.h"
#include "testform.h"

#include <QFile>
#include <QtTest>

Q_DECLARE_METATYPE(CueElement)
Q_DECLARE_METATYPE(ShownPointer)

namespace
{

QByteArray shippedFile(const char* name)
{
    QFile f(QStringLiteral(QUORVANE_PROGRAM_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

class TestPointerCues : public QObject
{
    Q_OBJECT
  private slots:
    // Every element of the window, from each shape the pointer can have.
    void cue_data()
    {
        QTest::addColumn<CueElement>("element");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        const struct {
            const char* name;
            CueElement element;
            int fromArrow, fromHand;
        } table[] = {
            {"button", CueElement::Button, 99, 99},
            {"background", CueElement::Background, 0, 0},
            {"frame", CueElement::Frame, 0, 0},
            {"option", CueElement::Option, 0, 0},
            {"text box", CueElement::TextBox, 0, 0},
            {"list", CueElement::List, 0, 0},
            {"optMPG/optAVI", CueElement::FormatOption, 0, 99},
            {"progress bar", CueElement::ProgressBar, 0, 99},
        };
        for (const auto& row : table) {
            QTest::addRow("%s from arrow", row.name) << row.element << 0 << row.fromArrow;
            QTest::addRow("%s from hand", row.name) << row.element << 99 << row.fromHand;
            QTest::addRow("%s while busy", row.name) << row.element << 11 << 11;
        }
    }
    void cue()
    {
        QFETCH(CueElement, element);
        QFETCH(int, before);
        QFETCH(int, after);
        TestForm t;
        t.controls().setPointer(before);
        QSignalSpy changes(&t.controls(), &FormControls::pointerChanged);

        t.form->pointerMoved(element);

        QCOMPARE(t.controls().pointer(), after);
        // Elements with a cue set the shape even when it already has that value; the others,
        // and every element while busy, leave it alone.
        const bool hasCue =
            element != CueElement::FormatOption && element != CueElement::ProgressBar;
        QCOMPARE(changes.count(), hasCue && before != 11 ? 1 : 0);
    }

    void handGoesBackToArrowOnAFrame()
    {
        TestForm t;
        t.form->pointerMoved(CueElement::Button);
        QCOMPARE(t.controls().pointer(), 99);
        t.form->pointerMoved(CueElement::ProgressBar);
        QCOMPARE(t.controls().pointer(), 99);
        t.form->pointerMoved(CueElement::Frame);
        QCOMPARE(t.controls().pointer(), 0);
    }

    // Without HAND-M.CUR the hand shape shows as the arrow.
    void shownPointer_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("handLoaded");
        QTest::addColumn<ShownPointer>("shown");
        QTest::newRow("arrow") << 0 << true << ShownPointer::Arrow;
        QTest::newRow("hand") << 99 << true << ShownPointer::Hand;
        QTest::newRow("hand without image") << 99 << false << ShownPointer::Arrow;
        QTest::newRow("busy") << 11 << true << ShownPointer::Busy;
        QTest::newRow("busy without image") << 11 << false << ShownPointer::Busy;
    }
    void shownPointer()
    {
        QFETCH(int, shape);
        QFETCH(bool, handLoaded);
        QFETCH(ShownPointer, shown);
        QCOMPARE(ShownPointerFor(shape, handLoaded), shown);
    }

    void hotspot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QPoint>("hotspot");
        QTest::newRow("shipped hand") << shippedFile("HAND-M.CUR") << QPoint(13, 2);
        QTest::newRow("icon has none") << shippedFile("drag.ico") << QPoint(-1, -1);
        QTest::newRow("empty") << QByteArray() << QPoint(-1, -1);
        QTest::newRow("too short") << QByteArray("\0\0\2\0\1\0", 6) << QPoint(-1, -1);
        QTest::newRow("not an icon") << QByteArray(64, 'x') << QPoint(-1, -1);
    }
    void hotspot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QPoint, hotspot);
        QCOMPARE(CursorHotspot(bytes), hotspot);
    }
};

QTEST_GUILESS_MAIN(TestPointerCues)
#include "tst_pointercues.moc"
