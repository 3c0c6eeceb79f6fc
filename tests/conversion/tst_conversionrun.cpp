#include "conversion/convertercommand.h"
#include "fakerun.h"

using namespace fakerun;

class TestConversionRun : public QObject
{
    Q_OBJECT
  private slots:
    void refusals_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("option");     // 1, 2 or 0 for neither
        QTest::addColumn<QString>("folder"); // "out", "missing" or ""
        QTest::addColumn<bool>("found");     // ffmpeg on PATH
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << 0 << 1 << "out" << true << NoFiles;
        QTest::newRow("empty list beside inputs") << 0 << 2 << "missing" << true << NoFiles;
        QTest::newRow("missing folder") << 2 << 1 << "missing" << true << NoFolder;
        QTest::newRow("empty folder text") << 2 << 1 << "" << true << NoFolder;
        QTest::newRow("missing folder, neither option") << 2 << 0 << "missing" << true << NoFolder;
        QTest::newRow("no ffmpeg") << 2 << 1 << "out" << false << NotFound;
    }
    void refusals()
    {
        QFETCH(int, rows);
        QFETCH(int, option);
        QFETCH(QString, folder);
        QFETCH(bool, found);
        QFETCH(QString, message);
        Run run;
        for (int i = 0; i < rows; ++i)
            run.input(QString("c%1.flv").arg(i));
        run.controls().setOutputFolder(folder == "out"    ? run.out
                                       : folder.isEmpty() ? QString()
                                                          : run.files.filePath("gone"));
        run.controls().setLocationSelected(SaveLocation::Folder, option == 1);
        run.controls().setLocationSelected(SaveLocation::BesideInput, option == 2);
        if (!found)
            run.child().foundProgram.clear();
        QVERIFY(run.press());

        QCOMPARE(run.t->dialogs.messages.size(), 1);
        const auto& m = run.t->dialogs.messages[0];
        QCOMPARE(m.text, message);
        QCOMPARE(m.caption, Title);
        QCOMPARE(m.icon, Dialogs::Icon::None);
        QCOMPARE(m.buttons, Dialogs::Buttons::Ok);
        QVERIFY(run.child().calls.isEmpty());
        QCOMPARE(run.child().lookedUp, found ? QStringList{} : QStringList{"ffmpeg"});
        // Without ffmpeg the busy pointer shows only while it is looked for.
        QCOMPARE(run.pointerChanges,
                 found ? QList<Pointer>{} : (QList<Pointer>{Pointer::Busy, Pointer::Arrow}));
        QCOMPARE(run.controls().progressText(), QString("Progress Bar"));
        QCOMPARE(run.controls().progressValue(), 0.0);
        QVERIFY(!run.conversion().isConverting());
        QCOMPARE(entries(run.out), QStringList{});
    }

    void threeFiles()
    {
        Run run;
        run.controls().setFormatSelected(OutputFormat::Mpeg, true);
        const QString a = run.input("a.flv");
        const QString b = run.input("my.trip.flv");
        const QString c = run.input("c d.flv");
        QVERIFY(run.press());

        QCOMPARE(run.messageTexts(), QStringList{"Done."});
        QCOMPARE(run.t->dialogs.messages[0].caption, Title);
        const auto& calls = run.child().calls;
        QCOMPARE(calls.size(), 3);
        QCOMPARE(run.child().lookedUp, QStringList{"ffmpeg"});
        const QStringList inputs{a, b, c};
        const QStringList names{"a.flv", "my.trip.flv", "c d.flv"};
        const QList<double> values{100.0 / 3, 200.0 / 3, 100.0};
        QCOMPARE(run.starts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(calls[i].program, Ffmpeg);
            // The converter starts in a private, hidden work folder in the output's folder, and
            // writes there a file with the output's extension, named from there.
            QCOMPARE(calls[i].arguments,
                     MakeConverterCommand(Ffmpeg, inputs[i], "result.mpg").arguments);
            const QFileInfo work(QFileInfo(run.starts[i].temporary).path());
            QCOMPARE(work.path(), run.out);
            QVERIFY(work.fileName().startsWith(".quorvane-"));
            QCOMPARE(run.starts[i].workMode, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadUser |
                                                 QFile::WriteUser | QFile::ExeUser);
            QVERIFY(qFuzzyCompare(run.starts[i].value, values[i]));
            QCOMPARE(run.starts[i].text, "Processing: " + names[i]);
            QCOMPARE(run.starts[i].pointer, Pointer::Busy);
            QVERIFY(run.starts[i].converting);
        }
        // Only the results are left, under their own names.
        QCOMPARE(entries(run.out), (QStringList{"a.mpg", "c d.mpg", "my.trip.mpg"}));
        QCOMPARE(readRaw(run.out + "/a.mpg"), QByteArray("converted"));
        QCOMPARE(run.controls().progressValue(), 0.0);
        QCOMPARE(run.controls().progressText(), QString("Progress Bar"));
        QCOMPARE(run.controls().pointer(), Pointer::Arrow);
        QVERIFY(!run.controls().converting());
        QVERIFY(!run.conversion().isConverting());
        // Inputs are only read.
        for (const QString& path : inputs)
            QCOMPARE(readRaw(path), QByteArray("x"));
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
        run.controls().setOutputFolder(run.out + folderSuffix);
        run.controls().setLocationSelected(SaveLocation::Folder, option == 1);
        run.controls().setLocationSelected(SaveLocation::BesideInput, option == 2);
        run.controls().setFormatSelected(OutputFormat::Avi, avi);
        const QString input = run.input(name);
        QVERIFY(run.press());
        QCOMPARE(run.child().calls.size(), 1);
        QCOMPARE(inputOf(run.child().calls[0].arguments), input);
        QCOMPARE(readRaw((besideInput ? run.in : run.out) + "/" + expectedName),
                 QByteArray("converted"));
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
    }

    // Options changed during a run apply from the next file on.
    void optionsChangedMidRun()
    {
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        run.controls().setFormatSelected(OutputFormat::Avi, true);
        run.answer = [&](int index, const FakeChildProcess::Call& call) {
            if (index == 0)
                run.controls().setFormatSelected(OutputFormat::Mpeg, true);
            run.convert(call);
        };
        QVERIFY(run.press());
        QCOMPARE(entries(run.out), (QStringList{"a.avi", "b.mpg"}));
    }

    // Start pressed again during a run is refused; the running file goes on.
    void secondPressIgnored()
    {
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        run.answer = [&](int, const FakeChildProcess::Call& call) {
            run.t->form->PushButton2_Click();
            run.convert(call);
        };
        QVERIFY(run.press());
        QCOMPARE(run.child().calls.size(), 2);
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
        // A later press runs again.
        run.answer = nullptr;
        QVERIFY(run.press());
        QCOMPARE(run.child().calls.size(), 4);
    }

    // The run converts the rows queued when Start was pressed, each once, in that order,
    // whatever happens to the list meanwhile.
    void listChangedDuringRun_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rows removed") << "remove";
        QTest::newRow("rows added") << "add";
        QTest::newRow("last row carried to the top") << "carry";
        QTest::newRow("list cleared") << "clear";
    }
    void listChangedDuringRun()
    {
        QFETCH(QString, change);
        Run run;
        const QStringList queued{run.input("a.flv"), run.input("b.flv"), run.input("c.flv")};
        run.answer = [&](int index, const FakeChildProcess::Call& call) {
            if (index == 0) {
                if (change == "remove") {
                    run.list().removeAt(2);
                    run.list().removeAt(0);
                } else if (change == "add") {
                    run.input("d.flv");
                } else if (change == "carry") {
                    const QString last = run.list().text(2);
                    run.list().setText(2, run.list().text(0));
                    run.list().setText(0, last);
                } else {
                    run.list().clearAll();
                }
            }
            run.convert(call);
        };
        QVERIFY(run.press());
        QStringList converted;
        for (const auto& call : std::as_const(run.child().calls))
            converted << inputOf(call.arguments);
        QCOMPARE(converted, queued);
        QVERIFY(qFuzzyCompare(run.starts[1].value, 200.0 / 3));
        QCOMPARE(run.messageTexts(), QStringList{"Done."});
        QCOMPARE(entries(run.out), (QStringList{"a.mpg", "b.mpg", "c.mpg"}));
    }

    // A folder gone or a box emptied after the check: the next files fail with their reason
    // and nothing lands anywhere else.
    void outputFolderGoneMidRun_data()
    {
        QTest::addColumn<bool>("emptied");
        QTest::newRow("folder removed") << false;
        QTest::newRow("box emptied") << true;
    }
    void outputFolderGoneMidRun()
    {
        QFETCH(bool, emptied);
        Run run;
        run.input("a.flv");
        const QString b = run.input("b.flv");
        const QString c = run.input("c.flv");
        // As the second file begins, after the first one's result is in place.
        bool gone = false;
        QObject::connect(&run.controls(), &FormState::progressChanged, &run.controls(), [&] {
            if (gone || run.controls().progressText() != "Processing: b.flv")
                return;
            gone = true;
            if (emptied)
                run.controls().setOutputFolder(QString());
            else
                QDir(run.out).removeRecursively();
        });
        QVERIFY(run.press());
        QCOMPARE(run.child().calls.size(), 1);
        const QString reason = ": the output folder does not exist";
        QCOMPARE(run.messageTexts(), QStringList{run.failed(3, {b + reason, c + reason})});
        QVERIFY(!QFileInfo::exists("/b.mpg"));
    }

    // Escape mid-file: the converter is asked to end, its temporary file goes, and no
    // further file starts.
    void stop()
    {
        Run run;
        run.input("a.flv");
        run.input("b.flv");
        run.input("c.flv");
        QString temporary;
        run.answer = [&](int index, const FakeChildProcess::Call& call) {
            if (index == 0) {
                run.convert(call);
                return;
            }
            temporary = call.pathOf(call.arguments.last());
            QVERIFY(writeRaw(temporary, "half"));
            run.t->form->Form_Escape();
            QCOMPARE(run.child().stopGraces, QList<int>{2000});
            ChildProcess::Ended stopped;
            stopped.signalled = true;
            stopped.signal = 15;
            run.child().finish(stopped);
        };
        QVERIFY(run.press());
        QCOMPARE(run.child().calls.size(), 2);
        QCOMPARE(run.messageTexts(), QStringList{"Stopped.\n1 of 3 files converted."});
        QVERIFY(!QFileInfo::exists(temporary));
        QCOMPARE(entries(run.out), QStringList{"a.mpg"});
        QCOMPARE(run.controls().pointer(), Pointer::Arrow);
        // Escape outside a run does nothing; a new run starts normally.
        run.t->form->Form_Escape();
        run.answer = nullptr;
        QVERIFY(run.press());
        QCOMPARE(run.messageTexts().last(), QString("Done."));
        QCOMPARE(entries(run.out), (QStringList{"a.mpg", "b.mpg", "c.mpg"}));
    }

    // Closing the window mid-file kills the converter at once and removes its temporary file.
    void endNow()
    {
        Run run;
        run.input("a.flv");
        run.t->form->PushButton2_Click();
        QTRY_COMPARE(run.child().calls.size(), 1);
        const QString temporary =
            run.child().calls[0].pathOf(run.child().calls[0].arguments.last());
        QVERIFY(writeRaw(temporary, "half"));
        run.t->form->Form_Unload();
        QCOMPARE(run.child().killNowCount, 1);
        QCOMPARE(run.t->programExit.ended, 1);
        QVERIFY(!QFileInfo::exists(temporary));
        QCOMPARE(entries(run.out), QStringList{});
    }

    // A call to the file system that does not come back (a mount that stopped answering) holds
    // only the run: Escape ends it with "Stopped." at once, the call is given up, and whatever
    // it made is removed once it does come back. A renaming call given up renames nothing.
    void stopWhileTheFileSystemHangs_data()
    {
        QTest::addColumn<int>("heldCall"); // 0: the run's first look-up, 1: preparing the
                                           // first file, 2: settling the first file
        QTest::newRow("looking up the queue") << 0;
        QTest::newRow("preparing the output") << 1;
        QTest::newRow("renaming the result") << 2;
    }
    void stopWhileTheFileSystemHangs()
    {
        QFETCH(int, heldCall);
        Run run;
        const QString a = run.input("a.flv");
        run.input("b.flv");
        FakeFileCalls& calls = run.t->fileCalls;
        calls.hold = heldCall == 0;
        run.t->form->PushButton2_Click();
        if (heldCall >= 1) {
            // Held from the next call on: the file's preparation, or its settling once
            // ffmpeg has written.
            if (heldCall == 1) {
                calls.hold = true;
            } else {
                QTRY_COMPARE(run.child().calls.size(), 1);
                calls.hold = true;
                run.convert(run.child().calls[0]);
            }
        }
        QTRY_COMPARE(calls.held.size(), 1);
        QVERIFY(run.conversion().isConverting());
        run.t->form->Form_Escape();

        QVERIFY(!run.conversion().isConverting());
        QCOMPARE(calls.abandoned, 1);
        QCOMPARE(run.messageTexts(), QStringList{"Stopped.\n0 of 2 files converted."});
        QCOMPARE(run.controls().pointer(), Pointer::Arrow);
        QCOMPARE(run.controls().progressText(), QString("Progress Bar"));
        // The given-up call came back meanwhile (the fake lets it end): nothing of the file is
        // left, and no further file started.
        QCoreApplication::processEvents();
        QCOMPARE(entries(run.out), QStringList{});
        QCOMPARE(run.child().calls.size(), heldCall == 2 ? 1 : 0);
        QCOMPARE(readRaw(a), QByteArray("x"));
        // The next run goes as usual.
        run.answer = nullptr;
        QVERIFY(run.press());
        QCOMPARE(run.messageTexts().last(), QString("Done."));
        QCOMPARE(entries(run.out), (QStringList{"a.mpg", "b.mpg"}));
    }

    // The tool tip's state follows the run.
    void convertingState()
    {
        Run run;
        run.input("a.flv");
        QList<bool> changes;
        QObject::connect(&run.controls(), &FormState::convertingChanged, &run.controls(),
                         [&](bool on) { changes << on; });
        QVERIFY(run.press());
        QCOMPARE(changes, (QList<bool>{true, false}));
        QVERIFY(run.starts[0].converting);
    }
};

QTEST_GUILESS_MAIN(TestConversionRun)
#include "tst_conversionrun.moc"
