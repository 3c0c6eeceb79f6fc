/*
 * Checks which pointer shape the form shows as the pointer moves over each kind of window element,
 * and how hotspots are read from cursor file bytes. FormState in a TestForm holds the pointer; the
 * form's pointerMoved sets it from each element's cue, and FormState emits pointerChanged on every
 * set. In the table, Busy is never replaced by a move. CursorHotspot is checked against a shipped
 * cursor, a shipped icon and malformed input, with (-1, -1) meaning no hotspot.
 */
#include "app/pointercues.h"
#include "app/pointerimage.h"
#include "testform.h"

#include <QFile>
#include <QtTest>

// Registers both enums as metatypes so QTest::addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(CueElement)
Q_DECLARE_METATYPE(Pointer)

namespace
{

// Reads a file from the folder named by the QUORVANE_PROGRAM_DIR build define; a file that cannot
// be opened yields an empty array, so a missing shipped file makes its row fail instead of
// crashing.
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
        QTest::addColumn<Pointer>("before");
        QTest::addColumn<Pointer>("after");
        // For each element, the shape expected after a move from Arrow and after a move from Hand.
        // Format options and the progress bar have no cue and keep what was there, so Hand stays
        // Hand.
        const struct {
            const char* name;
            CueElement element;
            Pointer fromArrow, fromHand;
        } table[] = {
            {"button", CueElement::Button, Pointer::Hand, Pointer::Hand},
            {"background", CueElement::Background, Pointer::Arrow, Pointer::Arrow},
            {"frame", CueElement::Frame, Pointer::Arrow, Pointer::Arrow},
            {"option", CueElement::Option, Pointer::Arrow, Pointer::Arrow},
            {"text box", CueElement::TextBox, Pointer::Arrow, Pointer::Arrow},
            {"list", CueElement::List, Pointer::Arrow, Pointer::Arrow},
            {"optMPG/optAVI", CueElement::FormatOption, Pointer::Arrow, Pointer::Hand},
            {"progress bar", CueElement::ProgressBar, Pointer::Arrow, Pointer::Hand},
        };
        for (const auto& row : table) {
            QTest::addRow("%s from arrow", row.name)
                << row.element << Pointer::Arrow << row.fromArrow;
            QTest::addRow("%s from hand", row.name) << row.element << Pointer::Hand << row.fromHand;
            QTest::addRow("%s while busy", row.name)
                << row.element << Pointer::Busy << Pointer::Busy;
        }
    }
    void cue()
    {
        QFETCH(CueElement, element);
        QFETCH(Pointer, before);
        QFETCH(Pointer, after);
        TestForm t;
        t.controls().setPointer(before);
        QSignalSpy changes(&t.controls(), &FormState::pointerChanged);

        t.form->pointerMoved(element);

        QCOMPARE(t.controls().pointer(), after);
        // Elements with a cue set the shape even when it already has that value; the others,
        // and every element while busy, leave it alone.
        const bool hasCue =
            element != CueElement::FormatOption && element != CueElement::ProgressBar;
        // A cue counts as a change even when the value is unchanged: Button from Hand emits once,
        // while FormatOption from Arrow emits nothing.
        QCOMPARE(changes.count(), hasCue && before != Pointer::Busy ? 1 : 0);
    }

    // The progress bar keeps the Hand a button left behind; only an element with its own cue, here
    // a frame, turns it back to Arrow.
    void handGoesBackToArrowOnAFrame()
    {
        TestForm t;
        t.form->pointerMoved(CueElement::Button);
        QCOMPARE(t.controls().pointer(), Pointer::Hand);
        t.form->pointerMoved(CueElement::ProgressBar);
        QCOMPARE(t.controls().pointer(), Pointer::Hand);
        t.form->pointerMoved(CueElement::Frame);
        QCOMPARE(t.controls().pointer(), Pointer::Arrow);
    }

    // (-1, -1) means no hotspot was found: for an icon file, no data, a too-short header, or bytes
    // that are not an icon.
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
