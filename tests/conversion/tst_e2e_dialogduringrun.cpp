#include "app/widgets/mainwindow.h"
#include "platform/qt/qtdialogs.h"
#include "realconversion.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace e2e;

namespace
{

// The window's own modal dialogs, on the real converter, event loop and Qt dialogs.
struct DialogRig {
    QtDialogs dialogs;
    FakeDesktop desktop;
    RecordingChild processes;
    ThreadFileCalls fileCalls;
    SystemClock clock;
    FakeCursorPosition cursor;
    CoreEventPump events;
    FakeProgramExit programExit;
    FakeStyleSheetHost styleSheets;
    FakeDesktopServices desk;
    ThreadWorker worker;
    QTemporaryDir settingsDir;
    SettingsStore settings{settingsDir.filePath("Quorvane.conf")};
    std::unique_ptr<Form1> form;
    std::unique_ptr<MainWindow> window;

    DialogRig()
    {
        form = std::make_unique<Form1>(Services{dialogs, desktop, processes, fileCalls, clock,
                                                cursor, events, programExit, styleSheets,
                                                desk.sleepInhibitor, desk.launcher, desk.notifier,
                                                desk.monotonicClock, worker},
                                       settings, settingsDir.path());
        window = std::make_unique<MainWindow>(*form);
        dialogs.setOwner(window.get());
        window->show();
    }
};

} // namespace

// A dialog left open during a run does not hold the batch: the next file starts the moment
// the one before ends, behind the dialog.
class TestE2EDialogDuringRun : public QObject
{
    Q_OBJECT
  private slots:
    void openDialogDoesNotHoldTheBatch()
    {
        QTemporaryDir files;
        const QString clip = files.filePath("clip.flv");
        QVERIFY(makeClip(clip));
        const QByteArray bytes = readRaw(clip);
        const QString out = files.filePath("out");
        QVERIFY(QDir().mkpath(out));
        DialogRig rig;
        rig.form->controls().setOutputFolder(out);
        rig.form->controls().setLocationSelected(SaveLocation::Folder, true);
        QStringList inputs;
        for (const char* name : {"a.flv", "b.flv", "c.flv"}) {
            inputs << files.filePath(name);
            QVERIFY(writeRaw(inputs.last(), bytes));
            rig.form->queue().addPath(inputs.last());
        }

        // While the first file converts, the user opens "Add FLV File(s)" and leaves it open.
        bool opened = false;
        rig.processes.onStarted = [&](qint64) {
            if (opened)
                return;
            opened = true;
            QTimer::singleShot(0, [&] { rig.form->PushButton1_Click(); });
        };
        // Behind the open dialog the run goes on to its end and shows its message; only then
        // is the dialog closed.
        int startsWhileOpen = 0;
        bool endedWhileOpen = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                endedWhileOpen = rig.window->findChild<QFileDialog*>() != nullptr;
                box->accept();
                return;
            }
            if (open != nullptr) {
                startsWhileOpen = int(rig.processes.starts.size());
                if (!rig.form->conversion().isConverting())
                    open->reject();
            }
        });
        watch.start();
        QSignalSpy ended(&rig.form->conversion(), &ConversionRun::runEnded);
        rig.form->PushButton2_Click();
        QVERIFY(ended.wait(120000));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 20000);

        QVERIFY(opened);
        QVERIFY(endedWhileOpen);
        QCOMPARE(startsWhileOpen, 3);
        QCOMPARE(namesIn(out), (QStringList{"a.mpg", "b.mpg", "c.mpg"}));
        for (const QString& name : namesIn(out))
            QVERIFY(isMpeg(out + "/" + name));
        for (const QString& input : std::as_const(inputs))
            QCOMPARE(readRaw(input), bytes);
    }
};

QTEST_MAIN(TestE2EDialogDuringRun)
#include "tst_e2e_dialogduringrun.moc"
