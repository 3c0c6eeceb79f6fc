#include "conversion/conversionrun.h"

#include "conversion/converterfile.h"
#include "testform.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace
{

const QString Title = QStringLiteral("Quorvane Test Title");
const QString NoFiles = QStringLiteral("No files added.");
const QString NoFolder = QStringLiteral("Folder does not exist. Please select another folder.");

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// A Form1 on fakes, with the converter written into a private temporary folder. The fake
// converter "writes" its output on its first poll unless told otherwise.
struct Run {
    QTemporaryDir tmp; // TMPDIR of the run
    QTemporaryDir files;
    QByteArray savedTmpdir = qgetenv("TMPDIR");
    std::unique_ptr<TestForm> t = std::make_unique<TestForm>();
    QString in = files.filePath("in");
    QString out = files.filePath("out");
    bool makeOutputs = true;
    struct Start {
        double value;
        QString text;
        int pointer;
        bool converting;
        bool converterPresent;
    };
    QList<Start> starts;
    QList<int> pointerChanges;

    Run()
    {
        qputenv("TMPDIR", tmp.path().toUtf8());
        QDir().mkpath(in);
        QDir().mkpath(out);
        controls().setAppTitle(Title);
        controls().setText1(out);
        controls().setOption1(true);
        QObject::connect(&controls(), &FormControls::pointerChanged, &controls(),
                         [this](int shape) { pointerChanges << shape; });
        qsizetype seen = 0;
        t->clock.onSleep = [this, seen]() mutable {
            if (t->processes.calls.size() == seen)
                return;
            seen = t->processes.calls.size();
            starts << Start{controls().progressValue(), controls().progressText(),
                            controls().pointer(), t->form->conversion().IsConverting(),
                            QFileInfo::exists(t->processes.calls.last().program)};
            if (makeOutputs && t->processes.calls.last().arguments.size() == 6)
                touch(t->processes.calls.last().arguments.last());
        };
    }
    ~Run()
    {
        if (savedTmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmpdir);
    }
    FormControls& controls() { return t->controls(); }
    ListViewModel& list() { return t->list(); }
    QString input(const QString& name)
    {
        const QString path = in + "/" + name;
        touch(path);
        list().append(path);
        return path;
    }
    void press() { t->form->PushButton2_Click(); }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& m : t->dialogs.messages)
            texts << m.text;
        return texts;
    }
    QString converterPath() const { return ConverterFile::privateFolder() + "/ffmpeg"; }
};

} // namespace

class TestConversionRun : public QObject
{
    Q_OBJECT
  private slots:
    void refusals_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("option");     // 1, 2 or 0 for neither
        QTest::addColumn<QString>("folder"); // "out", "missing" or ""
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << 0 << 1 << "out" << NoFiles;
        QTest::newRow("empty list beside inputs") << 0 << 2 << "missing" << NoFiles;
        QTest::newRow("missing folder") << 2 << 1 << "missing" << NoFolder;
        QTest::newRow("empty folder text") << 2 << 1 << "" << NoFolder;
        QTest::newRow("missing folder, neither option") << 2 << 0 << "missing" << NoFolder;
    }
    void refusals()
    {
        QFETCH(int, rows);
        QFETCH(int, option);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        Run run;
        for (int i = 0; i < rows; ++i)
            run.input(QString("c%1.flv").arg(i));
        run.controls().setText1(folder == "out"    ? run.out
                                : folder.isEmpty() ? QString()
                                                   : run.files.filePath("gone"));
        run.controls().setOption1(option == 1);
        run.controls().setOption2(option == 2);
        run.press();

        QCOMPARE(run.t->dialogs.messages.size(), 1);
        const auto& m = run.t->dialogs.messages[0];
        QCOMPARE(m.text, message);
        QCOMPARE(m.caption, Title);
        QCOMPARE(m.icon, Dialogs::Icon::None);
        QCOMPARE(m.buttons, Dialogs::Buttons::Ok);
        QVERIFY(run.t->processes.calls.isEmpty());
        QVERIFY(run.pointerChanges.isEmpty());
        QCOMPARE(run.controls().progressText(), QString("Progress Bar"));
        QCOMPARE(run.controls().progressValue(), 0.0);
        QVERIFY(!QFileInfo::exists(ConverterFile::privateFolder()));
        QVERIFY(!run.t->form->conversion().IsConverting());
    }

    void threeFiles()
    {
        Run run;
        run.controls().setOptMPG(true);
        const QString a = run.input("a.flv");
        const QString b = run.input("my.trip.flv");
        const QString c = run.input("c d.flv");
        run.press();

        QCOMPARE(run.messageTexts(), QStringList{"Done."});
        QCOMPARE(run.t->dialogs.messages[0].caption, Title);
        const auto& calls = run.t->processes.calls;
        QCOMPARE(calls.size(), 3);
        const QStringList inputs{a, b, c};
        const QStringList outputs{run.out + "/a.mpg", run.out + "/my.trip.mpg",
                                  run.out + "/c d.mpg"};
        const QStringList names{"a.flv", "my.trip.flv", "c d.flv"};
        const QList<double> values{100.0 / 3, 200.0 / 3, 100.0};
        QCOMPARE(run.starts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(calls[i].program, run.converterPath());
            QCOMPARE(calls[i].arguments,
                     (QStringList{"-i", inputs[i], "-r", "29.97", "-y", outputs[i]}));
            QCOMPARE(calls[i].windowStyle, 0);
            QVERIFY(qFuzzyCompare(run.starts[i].value, values[i]));
            QCOMPARE(run.starts[i].text, "Processing: " + names[i]);
            QCOMPARE(run.starts[i].pointer, int(FormControls::PointerBusy));
            QVERIFY(run.starts[i].converting);
            QVERIFY(run.starts[i].converterPresent);
        }
        QCOMPARE(run.controls().progressValue(), 0.0);
        QCOMPARE(run.controls().progressText(), QString("Progress Bar"));
        QCOMPARE(run.controls().pointer(), int(FormControls::PointerArrow));
        QVERIFY(!QFileInfo::exists(run.converterPath()));
        QVERIFY(!run.t->form->conversion().IsConverting());
        // Inputs are only read.
        for (const QString& path : inputs)
            QCOMPARE(QFileInfo(path).size(), 1);
    }

    void converterFileDuringRun()
    {
        Run run;
        run.input("a.flv");
        QByteArray written;
        QFile::Permissions permissions;
        run.t->clock.onSleep = [&] {
            QFile f(run.converterPath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            written = f.readAll();
            permissions = f.permissions();
        };
        run.press();
        QCOMPARE(written, ConverterFile::embeddedBytes());
        QVERIFY(!written.isEmpty());
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(ConverterFile::privateFolder()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0700);
        QCOMPARE(permissions & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QVERIFY(!QFileInfo::exists(run.converterPath()));
    }

    void outputPaths_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("avi");
        QTest::addColumn<QString>("folderSuffix");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<bool>("besideInput");
        QTest::newRow("folder, avi") << 1 << true << ""
                                     << "clip.flv"
                                     << "clip.avi" << false;
        QTest::newRow("folder with /, avi") << 1 << true << "/"
                                            << "clip.flv"
                                            << "clip.avi" << false;
        QTest::newRow("beside, mpg") << 2 << false << ""
                                     << "clip.flv"
                                     << "clip.mpg" << true;
        QTest::newRow("beside, avi") << 2 << true << ""
                                     << "clip.flv"
                                     << "clip.avi" << true;
        QTest::newRow("no dot") << 1 << true << ""
                                << "clip"
                                << "clip.avi" << false;
        QTest::newRow("ends in dot") << 1 << false << ""
                                     << "clip."
                                     << "clip.mpg" << false;
    }
    void outputPaths()
    {
        QFETCH(int, option);
        QFETCH(bool, avi);
        QFETCH(QString, folderSuffix);
        QFETCH(QString, name);
        QFETCH(QString, expectedName);
        QFETCH(bool, besideInput);
        Run run;
        run.controls().setText1(run.out + folderSuffix);
        run.controls().setOption1(option == 1);
        run.controls().setOption2(option == 2);
        run.controls().setOptAVI(avi);
        const QString input = run.input(name);
        run.press();
        QCOMPARE(run.t->processes.calls.size(), 1);
        QCOMPARE(run.t->processes.calls[0].arguments.last(),
                 (besideInput ? run.in : run.out) + "/" + expectedName);
        QCOMPARE(run.t->processes.calls[0].arguments[1], input);
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
    }

    // Options changed during a run apply from the next file on.
    void optionsChangedMidRun()
    {
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        run.controls().setOptAVI(true);
        run.t->events.onProcess = [&](int) {
            if (run.t->processes.calls.size() == 1)
                run.controls().setOptMPG(true);
        };
        run.press();
        QCOMPARE(run.t->processes.calls.size(), 2);
        QCOMPARE(run.t->processes.calls[0].arguments.last(), run.out + "/a.avi");
        QCOMPARE(run.t->processes.calls[1].arguments.last(), run.out + "/b.mpg");
    }

    void secondPressIgnored()
    {
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        int presses = 0;
        run.t->events.onProcess = [&](int) {
            if (presses < 5) {
                ++presses;
                run.press();
            }
        };
        run.press();
        QCOMPARE(presses, 5);
        QCOMPARE(run.t->processes.calls.size(), 2);
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
        QVERIFY(!run.t->form->conversion().IsConverting());
        // A later press runs again.
        run.t->events.onProcess = nullptr;
        run.press();
        QCOMPARE(run.t->processes.calls.size(), 4);
    }

    void failures_data()
    {
        QTest::addColumn<int>("startError");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("makesOutput");
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("started");
        QTest::newRow("cannot start") << ENOENT << 0 << false << 1 << true;
        QTest::newRow("exits non-zero") << 0 << 1 << true << 1 << true;
        QTest::newRow("killed") << 0 << 137 << false << 1 << true;
        QTest::newRow("no output left") << 0 << 0 << false << 1 << true;
        QTest::newRow("neither option") << 0 << 0 << true << 0 << false;
    }
    void failures()
    {
        QFETCH(int, startError);
        QFETCH(int, exitCode);
        QFETCH(bool, makesOutput);
        QFETCH(int, option);
        QFETCH(bool, started);
        Run run;
        run.controls().setOption1(option == 1);
        run.controls().setOption2(option == 2);
        run.input("good.flv");
        const QString bad = run.input("bad.flv");
        run.input("good2.flv");
        if (option == 0) {
            // Neither option: every file is skipped, none reuses another's output path.
            run.press();
            QVERIFY(run.t->processes.calls.isEmpty());
            QCOMPARE(run.messageTexts().size(), 1);
            QVERIFY(run.messageTexts()[0].startsWith("Done.\r\n3 of 3 files failed:"));
            QVERIFY(!run.t->form->conversion().IsConverting());
            return;
        }
        run.t->processes.scripts << FakeProcessLauncher::Script{}
                                 << FakeProcessLauncher::Script{startError, 0, exitCode}
                                 << FakeProcessLauncher::Script{};
        run.t->clock.onSleep = [&, inner = run.t->clock.onSleep] {
            run.makeOutputs = run.t->processes.calls.size() != 2 || makesOutput;
            inner();
        };
        run.press();
        QCOMPARE(run.t->processes.calls.size(), started ? 3 : 0);
        QCOMPARE(run.messageTexts(), QStringList{"Done.\r\n1 of 3 files failed:\r\n" + bad});
        QVERIFY(QFileInfo::exists(run.out + "/good.mpg"));
        QVERIFY(QFileInfo::exists(run.out + "/good2.mpg"));
        QCOMPARE(run.controls().pointer(), int(FormControls::PointerArrow));
        QVERIFY(!run.t->form->conversion().IsConverting());
    }

    void neitherOptionWithFolder()
    {
        Run run;
        run.controls().setOption1(false);
        run.controls().setOption2(false);
        const QString a = run.input("a.flv");
        run.press();
        QVERIFY(run.t->processes.calls.isEmpty());
        QCOMPARE(run.messageTexts(), QStringList{"Done.\r\n1 of 1 file failed:\r\n" + a});
    }

    void outputOntoInput_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("same text") << false;
        QTest::newRow("through a linked folder") << true;
    }
    void outputOntoInput()
    {
        QFETCH(bool, throughLink);
        Run run;
        run.controls().setOptAVI(true);
        const QString own = run.input("clip.avi");
        const QString other = run.input("other.flv");
        if (throughLink) {
            QVERIFY(QFile::link(run.in, run.files.filePath("link")));
            run.controls().setText1(run.files.filePath("link"));
        } else {
            run.controls().setOption2(true);
        }
        run.press();
        QCOMPARE(run.t->processes.calls.size(), 1);
        QCOMPARE(run.t->processes.calls[0].arguments[1], other);
        QCOMPARE(run.messageTexts(), QStringList{"Done.\r\n1 of 2 files failed:\r\n" + own});
        QCOMPARE(QFileInfo(own).size(), 1);
    }

    // clip.flv would be converted onto clip.avi, which waits in the queue itself: clip.flv
    // fails and clip.avi keeps its bytes (it then fails too, being its own output).
    void outputOntoAnotherQueuedInput()
    {
        Run run;
        run.controls().setOptAVI(true);
        run.controls().setOption2(true);
        const QString flv = run.input("clip.flv");
        const QString avi = run.input("clip.avi");
        const QString fine = run.input("fine.flv");
        run.press();
        QCOMPARE(run.t->processes.calls.size(), 1);
        QCOMPARE(run.t->processes.calls[0].arguments[1], fine);
        QCOMPARE(run.messageTexts(),
                 QStringList{"Done.\r\n2 of 3 files failed:\r\n" + flv + "\r\n" + avi});
        QCOMPARE(QFileInfo(avi).size(), 1);
    }

    void sameInputTwice()
    {
        Run run;
        const QString a = run.input("a.flv");
        run.list().append(a);
        run.press();
        QCOMPARE(run.t->processes.calls.size(), 2);
        QCOMPARE(run.t->processes.calls[0].arguments, run.t->processes.calls[1].arguments);
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
    }

    void rowsRemovedDuringRun_data()
    {
        QTest::addColumn<int>("removeDuringFile");
        QTest::addColumn<QList<int>>("rowsToRemove"); // positions, removed in this order
        QTest::addColumn<QStringList>("converted");
        QTest::addColumn<QString>("message");
        QTest::newRow("all after the first")
            << 1 << QList<int>{3, 2} << QStringList{"a.flv"} << "Done.";
        QTest::newRow("the last one")
            << 1 << QList<int>{3} << QStringList{"a.flv", "b.flv"} << "Done.";
        QTest::newRow("the first one")
            << 1 << QList<int>{1} << QStringList{"a.flv", "c.flv"} << "Done.";
        QTest::newRow("all") << 2 << QList<int>{3, 2, 1} << QStringList{"a.flv", "b.flv"}
                             << "Done.";
    }
    void rowsRemovedDuringRun()
    {
        QFETCH(int, removeDuringFile);
        QFETCH(QList<int>, rowsToRemove);
        QFETCH(QStringList, converted);
        QFETCH(QString, message);
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        run.input("c.flv");
        bool done = false;
        run.t->events.onProcess = [&](int) {
            if (!done && run.t->processes.calls.size() == removeDuringFile) {
                done = true;
                for (int position : std::as_const(rowsToRemove))
                    run.list().removeAt(position);
            }
        };
        run.press();
        QStringList names;
        QStringList outputs;
        for (const auto& call : std::as_const(run.t->processes.calls)) {
            names << QFileInfo(call.arguments[1]).fileName();
            outputs << call.arguments.last();
        }
        QCOMPARE(names, converted);
        // Every output belongs to its own input.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(QFileInfo(outputs[i]).completeBaseName(),
                     QFileInfo(names[i]).completeBaseName());
        QCOMPARE(run.messageTexts(), QStringList{message});
        QVERIFY(!run.t->form->conversion().IsConverting());
    }

    void rowsAddedDuringRun()
    {
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        run.input("c.flv");
        bool added = false;
        run.t->events.onProcess = [&](int) {
            if (!added && run.t->processes.calls.size() == 1) {
                added = true;
                run.input("d.flv");
            }
        };
        run.press();
        QCOMPARE(run.t->processes.calls.size(), 3);
        QCOMPARE(run.starts.size(), 3);
        QVERIFY(qFuzzyCompare(run.starts[0].value, 100.0 / 3));
        QVERIFY(qFuzzyCompare(run.starts[1].value, 50.0));
        QVERIFY(qFuzzyCompare(run.starts[2].value, 75.0));
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
    }

    // Nothing safe to run: the step is reported, every start fails, and the run still ends.
    void converterCannotBeWritten()
    {
        Run run;
        const QString notAFolder = run.tmp.filePath("file");
        touch(notAFolder);
        qputenv("TMPDIR", notAFolder.toUtf8());
        const QString a = run.input("a.flv");
        run.t->processes.scripts << FakeProcessLauncher::Script{ENOENT, 0, 0};
        run.press();
        QCOMPARE(run.t->dialogs.messages.size(), 2);
        QCOMPARE(run.t->dialogs.messages[0].caption, QString("Application Error"));
        QVERIFY(run.t->dialogs.messages[0].text.contains(QString(ConversionRun::Location) +
                                                         "at line 112\r\r"));
        QCOMPARE(run.t->processes.calls.size(), 1);
        QCOMPARE(run.t->processes.calls[0].program, QString());
        QCOMPARE(run.t->dialogs.messages[1].text, "Done.\r\n1 of 1 file failed:\r\n" + a);
        QCOMPARE(run.controls().pointer(), int(FormControls::PointerArrow));
        QVERIFY(!run.t->form->conversion().IsConverting());
    }

    // A folder missing after the check makes its files fail; the folder is checked once.
    void folderGoneMidRun()
    {
        Run run;
        run.input("a.flv");
        const QString b = run.input("b.flv");
        run.t->clock.onSleep = [&, inner = run.t->clock.onSleep] {
            if (run.t->processes.calls.size() == 2 && run.makeOutputs) {
                QDir(run.out).removeRecursively();
                run.makeOutputs = false;
            }
            inner();
        };
        run.press();
        QCOMPARE(run.t->processes.calls.size(), 2);
        QCOMPARE(run.messageTexts(), QStringList{"Done.\r\n1 of 2 files failed:\r\n" + b});
    }
};

QTEST_GUILESS_MAIN(TestConversionRun)
#include "tst_conversionrun.moc"
