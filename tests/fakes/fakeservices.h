/*
 * Holds one instance of each fake, with a Services bundle built from references to them.
 */
#pragma once

#include "fakechildprocess.h"
#include "fakedesktopservices.h"
#include "fakedialogs.h"
#include "fakefilecalls.h"
#include "fakeplatform.h"
#include "fakeworker.h"
#include "platform/services.h"

// Every platform service as a scripted fake, bundled as the logic receives them.
struct FakeServices {
    FakeDialogs dialogs;
    FakeDesktop desktop;
    FakeChildProcess child;
    FakeFileCalls fileCalls;
    FakeClock clock;
    FakeCursorPosition cursor;
    FakeEventPump events;
    FakeProgramExit programExit;
    FakeStyleSheetHost styleSheets;
    FakeSleepInhibitor sleepInhibitor;
    FakeLauncherProgress launcher;
    FakeNotifier notifier;
    FakeMonotonicClock monotonicClock;
    FakeWorker worker;
    // Declared after every fake, so each fake it refers to is built before it and destroyed after
    // it.
    Services services{dialogs,  desktop,  child,          fileCalls,   clock,
                      cursor,   events,   programExit,    styleSheets, sleepInhibitor,
                      launcher, notifier, monotonicClock, worker};
};
