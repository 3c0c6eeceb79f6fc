#include "platform/posix/coreeventpump.h"

#include <QCoreApplication>

void CoreEventPump::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
