/*
 * Checks the exact text ErrorReport builds, and GuardedRoutine, which runs the numbered steps of
 * one routine and turns any exception from a step into one warning dialog naming that step's line.
 * A failing step reports and returns false, and the routine goes on with its next step. test()
 * runs a condition the same way but treats a throwing condition as true. FakeDialogs records each
 * message, so the tests count reports and compare their text with ErrorReport::text built from the
 * same description, location and line.
 */
#include "fakedialogs.h"
#include "platform/errorreport.h"
#include "platform/guardedroutine.h"

#include <QtTest>

namespace
{
// The trailing space belongs to the location: ErrorReport::text puts "at line N" straight after
// it, leaving exactly one space between the two.
const QString FormLoad = QStringLiteral("in Kelvardo2021/08/31.Form1.Form_Load ");

// Builds the error a step throws; tests that only count reports keep the default number and text.
AppError failure(int number = 76, const QString& text = QStringLiteral("Path not found"))
{
    return AppError(number, text);
}
} // namespace

class TestGuardedRoutine : public QObject
{
    Q_OBJECT
  private slots:
    void reportTextIsExact_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("expected");
        // Expected layout: the description, a newline, the location followed by "at line" and the
        // number, a blank line, then a fixed closing request.
        QTest::newRow("load 136") << "Invalid procedure call or argument" << FormLoad << 136
                                  << QByteArray("Invalid procedure call or argument\n"
                                                "in Kelvardo2021/08/31.Form1.Form_Load at line 136"
                                                "\n\nPlease email screenshot of this message to "
                                                "support@pellimor.com");
        QTest::newRow("folder walk")
            << "Permission denied"
            << "in BrenwickTitle2021/08/31.AddFolder.GetSubDirectories2016 " << 1000
            << QByteArray("Permission denied\nin BrenwickTitle2021/08/31."
                          "AddFolder.GetSubDirectories2016 at line 1000\n\n"
                          "Please email screenshot of this message to "
                          "support@pellimor.com");
        // An empty description still keeps its line, so the text starts with the newline.
        QTest::newRow("empty description")
            << "" << FormLoad << 100
            << QByteArray("\nin Kelvardo2021/08/31.Form1.Form_Load "
                          "at line 100\n\nPlease email screenshot of "
                          "this message to support@pellimor.com");
    }
    void reportTextIsExact()
    {
        QFETCH(QString, description);
        QFETCH(QString, location);
        QFETCH(int, line);
        QFETCH(QByteArray, expected);
        const QString text = ErrorReport::text(description, location, line);
        QCOMPARE(text.toUtf8(), expected);
        // Together with the next check, this pins the single space that the location's trailing
        // space supplies.
        QVERIFY(text.contains(QStringLiteral(" at line ")));
        QVERIFY(!text.contains(QStringLiteral("  at line ")));
    }

    void reportIsWarningWithOk()
    {
        FakeDialogs dialogs;
        // show passes that same text to a dialog with the "Application Error" caption, a warning
        // icon and only an Ok button.
        ErrorReport::show(dialogs, QStringLiteral("Boom"), FormLoad, 106);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Application Error"));
        QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Warning);
        QCOMPARE(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
        QCOMPARE(dialogs.messages[0].text,
                 ErrorReport::text(QStringLiteral("Boom"), FormLoad, 106));
    }

    void failingStepReportsAndRoutineGoesOn()
    {
        FakeDialogs dialogs;
        GuardedRoutine g(dialogs, FormLoad);
        QStringList ran;
        QVERIFY(g.step(100, [&] { ran << "100"; }));
        QVERIFY(!g.step(102, [&] {
            ran << "102";
            throw failure(53, QStringLiteral("File not found"));
            ran << "after throw";
        }));
        QVERIFY(g.step(104, [&] { ran << "104"; }));
        QCOMPARE(ran, QStringList({"100", "102", "104"}));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 ErrorReport::text(QStringLiteral("File not found"), FormLoad, 102));
    }

    void lastStepFailingEndsNormally()
    {
        FakeDialogs dialogs;
        GuardedRoutine g(dialogs, FormLoad);
        g.step(100, [] {});
        // A failure in the last step reports once and raises nothing out of the routine; the line
        // number is followed directly by the blank line.
        g.step(146, [] { throw failure(); });
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("at line 146\n\n")));
    }

    void severalFailingStepsGiveOneReportEach()
    {
        FakeDialogs dialogs;
        GuardedRoutine g(dialogs, FormLoad);
        for (int line : {100, 102, 104, 106})
            g.step(line, [line] {
                if (line != 102)
                    throw failure(5, QStringLiteral("Fault %1").arg(line));
            });
        QCOMPARE(dialogs.messages.size(), 3);
        QCOMPARE(dialogs.messages[0].text, ErrorReport::text("Fault 100", FormLoad, 100));
        QCOMPARE(dialogs.messages[1].text, ErrorReport::text("Fault 104", FormLoad, 104));
        QCOMPARE(dialogs.messages[2].text, ErrorReport::text("Fault 106", FormLoad, 106));
    }

    void failingTestCountsAsPassed_data()
    {
        QTest::addColumn<int>("outcome"); // 0 false, 1 true, 2 throws
        QTest::addColumn<bool>("bodyRuns");
        QTest::addColumn<int>("reports");
        QTest::newRow("false") << 0 << false << 0;
        QTest::newRow("true") << 1 << true << 0;
        QTest::newRow("test fails") << 2 << true << 1;
    }
    void failingTestCountsAsPassed()
    {
        QFETCH(int, outcome);
        QFETCH(bool, bodyRuns);
        QFETCH(int, reports);
        FakeDialogs dialogs;
        GuardedRoutine g(dialogs, FormLoad);
        bool ran = false;
        if (g.test(104, [&] {
                if (outcome == 2)
                    throw failure();
                return outcome == 1;
            }))
            g.step(106, [&] { ran = true; });
        QCOMPARE(ran, bodyRuns);
        QCOMPARE(dialogs.messages.size(), reports);
        if (reports)
            QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("at line 104")));
    }

    void errorInsideCalledRoutineReportsCallersStep()
    {
        FakeDialogs dialogs;
        GuardedRoutine g(dialogs, FormLoad);
        const auto nested = [] { throw failure(); };
        // The report carries the line of the step that was running, not the place the throw came
        // from, since only step() is given a line.
        g.step(110, [&] { nested(); });
        QVERIFY(dialogs.messages.value(0).text.contains(QStringLiteral("at line 110")));
    }

    void loopGoesOnAfterAFailure()
    {
        FakeDialogs dialogs;
        GuardedRoutine g(dialogs, FormLoad);
        int done = 0;
        // Each pass through the loop is its own step at the same line. The throw at i == 1 skips
        // only that pass's increment, so done reaches 3 of 4 with one report.
        for (int i = 0; i < 4; ++i)
            g.step(112, [&] {
                if (i == 1)
                    throw failure();
                ++done;
            });
        QCOMPARE(done, 3);
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void standardExceptionsAreReportedToo()
    {
        FakeDialogs dialogs;
        GuardedRoutine g(dialogs, FormLoad);
        // Exceptions other than AppError are caught too: std::runtime_error's what() becomes the
        // description, and std::bad_alloc is described as "Out of memory".
        g.step(100, [] { throw std::runtime_error("disk on fire"); });
        g.step(102, [] { throw std::bad_alloc(); });
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages[0].text.startsWith(QStringLiteral("disk on fire\n")));
        QVERIFY(dialogs.messages[1].text.startsWith(QStringLiteral("Out of memory\n")));
    }

    void reportWaitsForTheUser()
    {
        // The routine's state survives the report: the next step sees what came before.
        FakeDialogs dialogs;
        GuardedRoutine g(dialogs, FormLoad);
        int value = 1;
        bool reportOpenWhileValueWas1 = false;
        // onMessage runs while the report is shown. It sees value still at 1, so the report ends
        // before step 102 runs.
        dialogs.onMessage = [&](const FakeDialogs::Message&) {
            reportOpenWhileValueWas1 = value == 1;
        };
        g.step(100, [] { throw failure(); });
        g.step(102, [&] { value = 2; });
        QVERIFY(reportOpenWhileValueWas1);
        QCOMPARE(value, 2);
    }
};

QTEST_GUILESS_MAIN(TestGuardedRoutine)
#include "tst_guardedroutine.moc"
