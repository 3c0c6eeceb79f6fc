#include "platform/posix/immediateexit.h"

#include <unistd.h>

void ImmediateExit::endNow()
{
    ::_exit(0);
}
