#pragma once

// Helpers for the end-to-end conversion tests: Form1 on the real converter process and event
// loop, with the shared file and clip helpers.

#include "app/form1.h"
#include "clips.h"
#include "converterarguments.h"
#include "fakedialogs.h"
#include "fakeplatform.h"
#include "fakeservices.h"
#include "platform/pathcodec.h"
#include "platform/posix/immediateexit.h"
#include "platform/posix/posixchildprocess.h"
#include "platform/qt/coreeventpump.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/systemclock.h"
#include "platform/qt/threadfilecalls.h"
#include "platform/qt/threadworker.h"
#include "rawfiles.h"

#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e
{

using namespace support;

inline const QString Title = QStringLiteral("Quorvane");

// Starts the real converter and notes the bar's state as each file starts.
class RecordingChild : public PosixChildProcess
{
  public:
    struct Start {
        QString program;
        QStringList arguments;
        double value;
        QString text;
        int pointer;
        QString workFolder; // where the converter started, as it stood then
        // The path the converter's output had then.
        QString output() const { return workFolder + QLatin1Char('/') + arguments.last(); }
    };
    FormState* bar = nullptr;
    QList<Start> starts;
    // Called once each converter has started, with its process id.
    std::function<void(qint64)> onStarted;

    using ChildProcess::start;
    Started start(const QString& program, const QStringList& arguments, int workingFolder,
                  std::function<void(const Ended&)> onEnded) override
    {
        starts << Start{program,
                        arguments,
                        bar ? bar->progressValue() : -1,
                        bar ? bar->progressText() : QString(),
                        bar ? int(bar->pointer()) : -1,
                        workingFolder < 0
                            ? QString()
                            : QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(workingFolder))};
        const Started started =
            PosixChildProcess::start(program, arguments, workingFolder, std::move(onEnded));
        if (started.ok && onStarted)
            onStarted(processId());
        return started;
    }
};

// Form1 on the real converter process and event loop; dialogs are answered by the test.
struct RealForm {
    FakeDialogs dialogs;
    FakeDesktop desktop;
    RecordingChild processes;
    ThreadFileCalls fileCalls;
    SystemClock clock;
    FakeCursorPosition cursor;
    CoreEventPump events;
    FakeProgramExit fakeExit;
    ImmediateExit immediateExit;
    FakeStyleSheetHost styleSheets;
    FakeDesktopServices desk;
    ThreadWorker worker;
    QTemporaryDir settingsDir;
    SettingsStore settings{settingsDir.filePath("Quorvane.conf")};
    std::unique_ptr<Form1> form;

    explicit RealForm(bool realExit = false)
    {
        ProgramExit& exit = realExit ? static_cast<ProgramExit&>(immediateExit) : fakeExit;
        form = std::make_unique<Form1>(Services{dialogs, desktop, processes, fileCalls, clock,
                                                cursor, events, exit, styleSheets,
                                                desk.sleepInhibitor, desk.launcher, desk.notifier,
                                                desk.monotonicClock, worker},
                                       settings, settingsDir.path());
        processes.bar = &form->controls();
        form->controls().setAppTitle(Title);
    }
    FormState& controls() { return form->controls(); }
    InputQueue& list() { return form->queue(); }

    // Lets the event loop run until the folder walks under way have queued their last row.
    bool walksEnded()
    {
        return QTest::qWaitFor([this] { return !form->walks().isWalking(); }, 60000);
    }

    // Presses "Start Converting" and waits for the run to end; false when it did not end in
    // time.
    bool convert(int timeoutMs = 300000)
    {
        QSignalSpy ended(&form->conversion(), &ConversionRun::runEnded);
        form->PushButton2_Click();
        return !form->conversion().isConverting() || ended.wait(timeoutMs);
    }
};

} // namespace e2e
