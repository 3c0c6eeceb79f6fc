/*
 * Tests the command that asks an open-files dialog for paths and appends them to the input queue.
 * Each case builds a Rig holding a FakeDialogs, an InputQueue and a DialogAdder made from both. It
 * loads the fake's openAnswers (one answer per addPickedFiles press) or its openError, then
 * presses. It then reads back what the fake recorded (open setups, messages, picks) and the
 * queue's rows and selection. Picked paths must arrive unchanged, in the dialog's order, and the
 * selection must stay where it was.
 */
#include "fakedialogs.h"
#include "filelist/dialogadder.h"
#include "filelist/inputqueue.h"
#include "platform/errorreport.h"

#include <QtTest>

namespace
{

// Members are built in declaration order, so dialogs and queue exist before adder is constructed
// from them; moving adder above them would hand it unbuilt objects.
struct Rig {
    FakeDialogs dialogs;
    InputQueue queue;
    DialogAdder adder{dialogs, queue};
};

// Compared through ErrorReport::text in otherDialogFailureIsReported, so it must match exactly,
// trailing space included.
const QString Location = "in Kelvardo2021/08/31.Form1.PushButton1_Click ";

} // namespace

class TestDialogAdder : public QObject
{
    Q_OBJECT
  private slots:
    void dialogIsSetUpAfreshAtEachPress()
    {
        Rig tf;
        // One file, two files, then an empty list as a cancel; each press must send the same
        // title, filter and pattern, never a setup left over from the press before.
        tf.dialogs.openAnswers << QStringList{"/home/u/videos/a.flv"}
                               << QStringList{"/home/u/videos/b.flv", "/home/u/videos/c.flv"}
                               << QStringList();
        for (int press = 0; press < 3; ++press)
            tf.adder.addPickedFiles();
        QCOMPARE(tf.dialogs.openCalls.size(), 3);
        for (const Dialogs::OpenFilesSetup& setup : tf.dialogs.openCalls) {
            QCOMPARE(setup.title, "Add File(s) - Hold Ctrl or Shift to select multiple files");
            QCOMPARE(setup.filterName, "FLV Files");
            QCOMPARE(setup.patterns, QStringList{"*.flv"});
        }
    }

    void results_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        QTest::newRow("cancel adds nothing")
            << QStringList{"/v/x.flv"} << none << QStringList{"/v/x.flv"};
        // The doubled separator and the space are kept as given: the adder does not normalise
        // paths.
        QTest::newRow("one file, unchanged") << none << QStringList{"/home/u//videos/a b.flv"}
                                             << QStringList{"/home/u//videos/a b.flv"};
        QTest::newRow("typed name of a missing file")
            << none << QStringList{"/nowhere/typed.flv"} << QStringList{"/nowhere/typed.flv"};
        QTest::newRow("three files in the dialog's order")
            << none
            << QStringList{"/home/u/videos/c.flv", "/home/u/videos/a.flv", "/home/u/videos/b.flv"}
            << QStringList{"/home/u/videos/c.flv", "/home/u/videos/a.flv", "/home/u/videos/b.flv"};
        QTest::newRow("files in the root folder")
            << none << QStringList{"/a.flv", "/b.flv"} << QStringList{"/a.flv", "/b.flv"};
        QTest::newRow("files in different folders")
            << none << QStringList{"/srv/x/a.flv", "/srv/y/b.flv"}
            << QStringList{"/srv/x/a.flv", "/srv/y/b.flv"};
        // Duplicates are not merged: an answer naming a listed path adds a second row.
        QTest::newRow("already listed adds a second row")
            << QStringList{"/v/a.flv"} << QStringList{"/v/a.flv"}
            << QStringList{"/v/a.flv", "/v/a.flv"};
        QTest::newRow("appends below the rows present")
            << QStringList{"/v/x.flv"} << QStringList{"/v/a.flv", "/v/x.flv"}
            << QStringList{"/v/x.flv", "/v/a.flv", "/v/x.flv"};
    }
    void results()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, answer);
        QFETCH(QStringList, expected);
        Rig tf;
        for (const QString& path : listed)
            tf.queue.addPath(path);
        tf.queue.setSelected(int(listed.size()) - 1);
        tf.dialogs.openAnswers << answer;
        tf.adder.addPickedFiles();
        QCOMPARE(tf.queue.rows(), expected);
        QCOMPARE(tf.queue.selected(), int(listed.size()) - 1);
        // None of these answers may raise a message or a folder picker.
        QVERIFY(tf.dialogs.messages.isEmpty());
        QVERIFY(tf.dialogs.picks.isEmpty());
    }

    void otherDialogFailureIsReported()
    {
        Rig tf;
        // A failing open dialog must leave the queue empty and give exactly one warning with the
        // shared caption, its text built by ErrorReport::text from the error's message and
        // Location.
        tf.dialogs.openError = AppError(AppError::PermissionDenied, "Permission denied");
        tf.adder.addPickedFiles();
        QCOMPARE(tf.queue.count(), 0);
        QCOMPARE(tf.dialogs.messages.size(), 1);
        const FakeDialogs::Message& m = tf.dialogs.messages.first();
        QCOMPARE(m.text, ErrorReport::text("Permission denied", Location, 102));
        QCOMPARE(m.caption, "Application Error");
        QCOMPARE(m.icon, Dialogs::Icon::Warning);
        // The next press works normally.
        tf.dialogs.openAnswers << QStringList{"/v/a.flv"};
        // A later press with an answer must add it, so the failure leaves nothing behind that
        // blocks the command.
        tf.adder.addPickedFiles();
        QCOMPARE(tf.queue.rows(), QStringList{"/v/a.flv"});
    }
};

QTEST_GUILESS_MAIN(TestDialogAdder)
#include "tst_dialogadder.moc"
