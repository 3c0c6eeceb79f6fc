#pragma once

#include "platform/childprocess.h"
#include "platform/clock.h"
#include "platform/cursorposition.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/filecalls.h"
#include "platform/launcherprogress.h"
#include "platform/monotonicclock.h"
#include "platform/notifier.h"
#include "platform/programexit.h"
#include "platform/sleepinhibitor.h"
#include "platform/stylesheethost.h"
#include "platform/worker.h"

// The platform services that main() (or a test) hands the window's logic when it builds it.
// Only that composition root sees them together; every piece gets just the ones it uses.
struct Services {
    Dialogs& dialogs;
    Desktop& desktop;
    ChildProcess& child;
    FileCalls& fileCalls;
    Clock& clock;
    CursorPosition& cursor;
    EventPump& events;
    ProgramExit& programExit;
    StyleSheetHost& styleSheets;
    // The desktop around the window.
    SleepInhibitor& sleepInhibitor;
    LauncherProgress& launcher;
    Notifier& notifier;
    MonotonicClock& monotonicClock;
    // The folder walks' threads.
    Worker& worker;
};
