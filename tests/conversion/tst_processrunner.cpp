#include "conversion/processrunner.h"

#include "fakeservices.h"

#include <QtTest>

#include <cerrno>

// RunAndWait on scripted processes, a virtual clock and a counting event pump.
class TestProcessRunner : public QObject
{
    Q_OBJECT

    struct Rig : FakeServices {
        FormControls bar;
        QStringList texts;    // every change of the bar's text, in order
        QList<double> values; // every change of the bar's value, in order
        QString lastText;
        double lastValue = 0;

        Rig()
        {
            restart();
            QObject::connect(&bar, &FormControls::progressChanged, &bar, [this] {
                if (bar.progressText() != lastText)
                    texts << (lastText = bar.progressText());
                if (bar.progressValue() != lastValue)
                    values << (lastValue = bar.progressValue());
            });
        }
        // Records changes from the bar's present state on.
        void restart()
        {
            texts.clear();
            values.clear();
            lastText = bar.progressText();
            lastValue = bar.progressValue();
        }
    };

  private slots:
    void endsAtOnce()
    {
        Rig rig;
        rig.bar.setProgressValue(33.3);
        rig.bar.setProgressText("Processing: clip.flv");
        rig.restart();
        rig.processes.scripts.enqueue({0, 0, 7});
        const int result = RunAndWait(rig.services, "/bin/conv", {"-i", "x"}, 0, &rig.bar,
                                      "Processing: clip.flv", 33, 3);
        QCOMPARE(result, 7);
        QCOMPARE(rig.processes.pollCount, 1);
        QCOMPARE(rig.clock.sleeps, 1);
        QCOMPARE(rig.clock.nowMs, 100);
        // Poll: after the query, after the sleep, at the end of the bar's part, at the end.
        QCOMPARE(rig.events.count, 4);
        QCOMPARE(rig.bar.progressText(), QString("Processing: clip.flv"));
        QCOMPARE(rig.bar.progressValue(), 33.3);
        QVERIFY(rig.values.isEmpty());
        QCOMPARE(rig.processes.calls.size(), 1);
        QCOMPARE(rig.processes.calls[0].program, QString("/bin/conv"));
        QCOMPARE(rig.processes.calls[0].arguments, (QStringList{"-i", "x"}));
    }

    void withoutBar()
    {
        Rig rig;
        rig.processes.scripts.enqueue({0, 80, 0});
        QCOMPARE(RunAndWait(rig.services, "/bin/conv", {}, 0, nullptr, "base", 10, 2), 0);
        QCOMPARE(rig.processes.pollCount, 81);
        // 100 ms after each poll that found it running, none after the one that found it ended.
        QCOMPARE(rig.clock.sleeps, 80);
        QCOMPARE(rig.clock.nowMs, 8000);
        QCOMPARE(rig.events.count, 2 * 81);
        QCOMPARE(rig.bar.progressText(), QString("Progress Bar"));
        QVERIFY(rig.texts.isEmpty());
    }

    void counterText_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("endText");
        QTest::newRow("with base") << "Processing: clip.flv"
                                   << "Processing: clip.flv, "
                                   << "Processing: clip.flv";
        QTest::newRow("empty base") << ""
                                    << ""
                                    << "Progress Bar";
    }
    void counterText()
    {
        QFETCH(QString, base);
        QFETCH(QString, prefix);
        QFETCH(QString, endText);
        Rig rig;
        rig.bar.setProgressText(base);
        rig.restart();
        // About six seconds: running for 60 polls, ended at the 61st.
        rig.processes.scripts.enqueue({0, 60, 0});
        QCOMPARE(RunAndWait(rig.services, "/bin/conv", {}, 0, &rig.bar, base, 33, 3), 0);
        QCOMPARE(rig.processes.pollCount, 61);
        QStringList expected;
        for (int n = 0; n <= 11; ++n)
            expected << prefix + "Please wait.. " + QString::number(n);
        expected << endText;
        QCOMPARE(rig.texts, expected);
        // The 50th poll writes the start value itself (the bar showed 0 here).
        QCOMPARE(rig.values, QList<double>{33});
        // Polls from the 50th on let events through twice more.
        QCOMPARE(rig.events.count, 4 * 61 + 2 * 12);
    }

    void creepOverTime_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("3 files from 33")
            << 3 << 33 << QList<double>{33, 36, 39, 42, 45, 48, 51, 54, 57, 60, 63};
        QTest::newRow("4 files from 25")
            << 4 << 25 << QList<double>{25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 48};
        QTest::newRow("25 files") << 25 << 4 << QList<double>{4};
        QTest::newRow("last file stays full") << 1 << 100 << QList<double>{100};
    }
    void creepOverTime()
    {
        QFETCH(int, files);
        QFETCH(int, start);
        QFETCH(QList<double>, values);
        Rig rig;
        rig.bar.setProgressValue(start);
        rig.restart();
        // 15 creep steps: polls 50, 200, ..., 2150.
        rig.processes.scripts.enqueue({0, 2200, 0});
        RunAndWait(rig.services, "/bin/conv", {}, 0, &rig.bar, "t", start, files);
        QCOMPARE(QList<double>{double(start)} + rig.values, values);
    }

    void windowStyle_data()
    {
        QTest::addColumn<int>("given"); // -100: omitted
        QTest::addColumn<int>("used");
        QTest::newRow("omitted") << -100 << 6;
        QTest::newRow("-1") << -1 << 6;
        QTest::newRow("7") << 7 << 6;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("6") << 6 << 6;
    }
    void windowStyle()
    {
        QFETCH(int, given);
        QFETCH(int, used);
        Rig rig;
        const std::optional<int> style = given == -100 ? std::nullopt : std::optional<int>(given);
        RunAndWait(rig.services, "/bin/conv", {}, style, nullptr, "", 0, 1);
        QCOMPARE(rig.processes.calls.size(), 1);
        QCOMPARE(rig.processes.calls[0].windowStyle, used);
    }

    void startFailure()
    {
        Rig rig;
        rig.bar.setProgressText("Processing: a.flv");
        rig.bar.setProgressValue(50);
        rig.restart();
        rig.processes.scripts.enqueue({ENOENT, 0, 0});
        const int result =
            RunAndWait(rig.services, "/missing", {}, 0, &rig.bar, "Processing: a.flv", 50, 2);
        QCOMPARE(result, -2147221504 + ENOENT);
        QCOMPARE(rig.processes.pollCount, 0);
        QCOMPARE(rig.clock.sleeps, 0);
        QCOMPARE(rig.events.count, 0);
        QVERIFY(rig.texts.isEmpty());
        QVERIFY(rig.values.isEmpty());
    }

    // A bar that throws on every update, or goes away mid-wait, never ends the wait early.
    void barFailuresDoNotBreakTheWait()
    {
        Rig rig;
        connect(&rig.bar, &FormControls::progressChanged, &rig.bar,
                [] { throw std::runtime_error("bar refused"); });
        rig.processes.scripts.enqueue({0, 400, 3});
        QCOMPARE(RunAndWait(rig.services, "/bin/conv", {}, 0, &rig.bar, "t", 100, 1), 3);
        QCOMPARE(rig.processes.pollCount, 401);

        Rig gone;
        auto* bar = new FormControls;
        gone.events.onProcess = [&](int count) {
            if (count == 20)
                delete bar;
        };
        gone.processes.scripts.enqueue({0, 100, 4});
        QCOMPARE(RunAndWait(gone.services, "/bin/conv", {}, 0, bar, "t", 0, 1), 4);
        QCOMPARE(gone.processes.pollCount, 101);
    }
};

QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
