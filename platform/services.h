#pragma once

#include "platform/clock.h"
#include "platform/cursorposition.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/processlauncher.h"
#include "platform/programexit.h"
#include "platform/stylesheethost.h"

// The platform services the logic talks to, handed in by main() or by a test.
struct Services {
    Dialogs& dialogs;
    Desktop& desktop;
    ProcessLauncher& processes;
    Clock& clock;
    CursorPosition& cursor;
    EventPump& events;
    ProgramExit& programExit;
    StyleSheetHost& styleSheets;
};
