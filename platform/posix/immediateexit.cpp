/*
 * Runs the hook, then _exit(0), which skips atexit handlers and destructors.
 */
#include "platform/posix/immediateexit.h"

#include <unistd.h>

void ImmediateExit::endNow()
{
    if (beforeEnd_)
        beforeEnd_();
    ::_exit(0);
}
